#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/engine.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 16;

// A small dog: Dog / Body / LegFL, plus a ring and a sprite, with an animator on the root.
// "Run" swings the leg and bounces the body over 1 s, "Idle" wags the tail, "Rise" lifts the
// body in 0.5 s and fades into "Idle".
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest()
      : dog(SceneObject::Create("Dog")),
        body(SceneObject::Create("Body", &dog)),
        leg(SceneObject::Create("LegFL", &body)),
        tail(SceneObject::Create("Tail", &body)) {
    InstallEngine(rt);
    body.GetTransform().SetLocalPosition({1, 0, 2});
    run->Curve("Body/LegFL", AnimProperty::LocalEulerX, AnimationCurve::Polyline({{0, 0}, {1, 90}}))
        .Curve("Body", AnimProperty::LocalPositionY, AnimationCurve::Polyline({{0, 0}, {1, 4}}));
    idle->Curve("Body/Tail", AnimProperty::LocalEulerY, AnimationCurve::Polyline({{0, 0}, {1, 30}}));
    rise->Curve("Body", AnimProperty::LocalPositionY, AnimationCurve::Constant(1));
    controller->AddState("Idle", idle);
    controller->AddState("Run", run);
    controller->AddState("Fast", run, 2);
    controller->AddState("Rise", rise).Then("Idle", 1, 0.25f);
    animator = &dog.Add<Animator>();
    animator->SetController(controller);
  }

  void Run(float seconds) {
    for (long i = std::lround(seconds / kFrame); i > 0; --i) rt.Step(kFrame);
  }
  float LegAngle() const { return leg.GetTransform().LocalEuler().x; }
  float BodyY() const { return body.GetTransform().LocalPosition().y; }

  Runtime rt;
  SceneObject& dog;
  SceneObject& body;
  SceneObject& leg;
  SceneObject& tail;
  std::shared_ptr<AnimationClip> run = std::make_shared<AnimationClip>("Run", 1, true);
  std::shared_ptr<AnimationClip> idle = std::make_shared<AnimationClip>("Idle", 1, true);
  std::shared_ptr<AnimationClip> rise = std::make_shared<AnimationClip>("Rise", 0.5f, false);
  std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
  Animator* animator = nullptr;
  std::vector<std::string> log;
};

}  // namespace

TEST_F(AnimatorTest, CurvesDriveTheirPathsAndLoop) {
  EXPECT_TRUE(animator->IsInState("Idle"));  // the entry state
  animator->Play("Run");
  Run(0.25f);
  EXPECT_NEAR(LegAngle(), 22.5f, 1e-3f);
  EXPECT_FLOAT_EQ(BodyY(), 1);
  // Axes no curve drives keep their values.
  EXPECT_EQ(body.GetTransform().LocalPosition().x, 1);
  EXPECT_EQ(body.GetTransform().LocalPosition().z, 2);
  Run(1);
  EXPECT_NEAR(LegAngle(), 22.5f, 1e-3f);
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.25f);
}

TEST_F(AnimatorTest, PlayingTheStateAlreadyPlayingGoesOnUnlessAStartTimeIsGiven) {
  animator->Play("Run");
  Run(0.5f);
  struct Case {
    const char* state;
    float normalizedTime;
    float expected;  // normalised time after one more frame
  } cases[] = {
      {"Run", Animator::KeepTime, 0.5f + kFrame},  // asked every frame: no restart
      {"Run", 0, 0},                               // from the start
      {"Run", 0.5f, 0.5f},
      {"Idle", Animator::KeepTime, 0},  // another state starts at its start
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    // Asked during the frame: the state shows its pose at that time in this frame.
    Disposable ask = rt.EveryFrame([&] { animator->Play(c.state, 0, c.normalizedTime); });
    rt.Step(kFrame);
    ask.Dispose();
    EXPECT_TRUE(animator->IsInState(c.state));
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), c.expected);
    Run(0.5f);
    animator->Play("Run", 0, 0.5f - kFrame);
    rt.Step(kFrame);
  }
}

TEST_F(AnimatorTest, ExitTimeLeadsOnWithACrossFade) {
  animator->Play("Rise");
  Run(0.5f);  // the rise ends and the fade into Idle begins
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_TRUE(animator->IsInTransition());
  Run(0.125f);
  EXPECT_FLOAT_EQ(BodyY(), 0.5f);  // halfway from the rise's 1 to the rest pose
  Run(0.125f);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_EQ(BodyY(), 0);
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.25f);
}

TEST_F(AnimatorTest, CrossFadeBlendsPoses) {
  animator->Play("Run", 0, 0.5f);
  rt.Step(kFrame);
  float before = BodyY();
  animator->CrossFade("Rise", 0.5f, 0, 0);
  EXPECT_EQ(BodyY(), before);  // poses are set in the animation phase
  Run(0.25f);
  // Half way: the run's body height (its time running on) meets the rise's 1.
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_NEAR(BodyY(), 0.5f * (4 * (0.5f + kFrame + 0.25f)) + 0.5f * 1, 1e-4f);
}

TEST_F(AnimatorTest, EventsFireAtTheirTimesAndOnEntryAtTimeZero) {
  // The coin text's idle clip calls back at time 0 once the rise has led into it.
  animator->AddEvent("Idle", 0, [&] { log.push_back("idle entered"); });
  idle->Event(0.5f, "Wag");
  Disposable listen = animator->OnEvent([&](const std::string& name) { log.push_back(name); });
  animator->Play("Rise");
  Run(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"idle entered"}));
  Run(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"idle entered", "Wag"}));
  Run(1);  // a second loop: each event once more
  EXPECT_EQ(log, (std::vector<std::string>{"idle entered", "Wag", "idle entered", "Wag"}));

  // Played from the start, the time-zero event fires again; an event that switches state
  // stops the rest of the old state's events.
  log.clear();
  idle->Event(0.5f, "Switch", [](Animator& a) { a.Play("Run"); });
  idle->Event(0.5f, "AfterSwitch");
  animator->Play("Idle", 0, 0);
  Run(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"idle entered", "Wag"}));
  EXPECT_TRUE(animator->IsInState("Run"));
}

TEST_F(AnimatorTest, PropertiesNoLongerDrivenGoBackToRestAndRebindRestoresAll) {
  leg.GetTransform().SetLocalEuler({10, 0, 0});
  animator->Play("Run");
  Run(0.5f);
  EXPECT_NEAR(LegAngle(), 45, 1e-3f);
  animator->Play("Idle");
  rt.Step(kFrame);
  EXPECT_NEAR(LegAngle(), 10, 1e-3f);  // the rest noted when first bound
  EXPECT_EQ(BodyY(), 0);

  animator->Play("Run");
  Run(0.5f);
  animator->Rebind();
  EXPECT_NEAR(LegAngle(), 10, 1e-3f);
  EXPECT_EQ(BodyY(), 0);
  EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsItsPoseAndSpeedScalesTime) {
  animator->Play("Run");
  Run(0.25f);
  animator->SetEnabled(false);
  Run(0.5f);
  EXPECT_NEAR(LegAngle(), 22.5f, 1e-3f);
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.25f);
  animator->SetEnabled(true);

  struct Case {
    const char* state;
    float speed;
    float after;  // normalised time after 0.25 s
  } cases[] = {{"Run", 0, 0}, {"Run", 0.5f, 0.125f}, {"Fast", 1, 0.5f}, {"Fast", 0.5f, 0.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    animator->Play(c.state, 0, 0);
    animator->speed = c.speed;
    Run(0.25f);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), c.after);
  }
}

TEST_F(AnimatorTest, ActiveFlagsAndFloatChannels) {
  SceneObject& ring = SceneObject::Create("Ring", &dog);
  SceneObject& sprite = SceneObject::Create("Sprite", &dog);
  auto blink = std::make_shared<AnimationClip>("Blink", 1, true);
  blink->Curve("Ring", AnimProperty::Active, AnimationCurve::Steps({{0, 1}, {0.5f, 0}}))
      .Float("Sprite", "alpha", AnimationCurve::Linear(0, 0, 1, 1));
  controller->AddState("Blink", blink);
  animator->Play("Blink");
  Run(0.25f);
  EXPECT_TRUE(ring.ActiveSelf());
  ASSERT_NE(sprite.Get<AnimatedFloats>(), nullptr);
  EXPECT_FLOAT_EQ(sprite.Get<AnimatedFloats>()->Get("alpha", -1), 0.25f);
  Run(0.5f);
  EXPECT_FALSE(ring.ActiveSelf());
  // Leaving the state: the flag goes back, and the channel, never set before, is cleared.
  animator->Play("Idle");
  rt.Step(kFrame);
  EXPECT_TRUE(ring.ActiveSelf());
  EXPECT_EQ(sprite.Get<AnimatedFloats>()->Get("alpha", -1), -1);
}

TEST_F(AnimatorTest, ABoundChildThatDiesIsLeftAloneAndItsSuccessorBoundOnTheNextState) {
  animator->Play("Run");
  Run(0.25f);
  SceneObject::Destroy(&leg);
  Run(0.25f);  // the leg is gone; the body still bounces
  EXPECT_FLOAT_EQ(BodyY(), 2);
  SceneObject& newLeg = SceneObject::Create("LegFL", &body);
  Run(0.25f);
  EXPECT_EQ(newLeg.GetTransform().LocalEuler().x, 0);  // bindings hold until the state changes
  animator->Play("Idle");
  animator->Play("Run", 0, 0.5f);
  rt.Step(kFrame);
  EXPECT_NEAR(newLeg.GetTransform().LocalEuler().x, 90 * (0.5f + kFrame), 1e-3f);
}

TEST_F(AnimatorTest, ARigPosedWhenDrawnShowsTheSamePosesAndSparesTheStepsBetween) {
  // A twin of the small dog whose animator poses only when a frame is drawn, led through
  // the same plays: switches that leave a property undriven, a fade that ends unseen, an
  // exit into a fade, and the game placing a part no state drives any more.
  SceneObject& twin = SceneObject::Create("Twin");
  SceneObject& twinBody = SceneObject::Create("Body", &twin);
  SceneObject& twinLeg = SceneObject::Create("LegFL", &twinBody);
  SceneObject& twinTail = SceneObject::Create("Tail", &twinBody);
  twinBody.GetTransform().SetLocalPosition({1, 0, 2});
  Animator& late = twin.Add<Animator>();
  late.poseWhenDrawn = true;
  late.SetController(controller);
  Graphics& graphics = rt.Service<Graphics>();
  auto same = [](const SceneObject& a, const SceneObject& b) {
    const Transform &x = a.GetTransform(), &y = b.GetTransform();
    return x.LocalPosition() == y.LocalPosition() && x.LocalRotation() == y.LocalRotation() &&
           x.LocalScale() == y.LocalScale();
  };
  struct Step {
    const char* play;  // or null
    float fade;
    float seconds;  // stepped without drawing, then one frame drawn
  };
  const Step steps[] = {
      {"Run", 0, 0.5f}, {"Idle", 0, 0.25f}, {"Run", 0.25f, 1},   {"Rise", 0, 0.125f},
      {nullptr, 0, 1},  {"Fast", 0.5f, 0},  {nullptr, 0, 0.25f}, {"Idle", 0.125f, 0.5f},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.play ? s.play : "on");
    if (s.play) {
      animator->CrossFade(s.play, s.fade);
      late.CrossFade(s.play, s.fade);
    }
    graphics.SetDrawEnabled(false);
    glm::quat heldLeg = twinLeg.GetTransform().LocalRotation();
    Run(s.seconds);
    if (s.seconds > 0 && !s.play) {
      EXPECT_EQ(twinLeg.GetTransform().LocalRotation(), heldLeg);
    }
    graphics.SetDrawEnabled(true);
    rt.Step(kFrame);
    EXPECT_TRUE(same(body, twinBody));
    EXPECT_TRUE(same(leg, twinLeg));
    EXPECT_TRUE(same(tail, twinTail));
    // Undriven now, so the game's own place for it stays.
    if (animator->IsInState("Idle") && !animator->IsInTransition()) {
      leg.GetTransform().SetLocalPosition({0, 0, 3});
      twinLeg.GetTransform().SetLocalPosition({0, 0, 3});
    }
  }
}

TEST_F(AnimatorTest, AnimatorsRunInWakeOrderHoweverTheyAreHiddenShownOrAddedMidFrame) {
  // Each rig logs its name once a frame; what its event does is set per frame.
  auto tick = std::make_shared<AnimationClip>("Tick", kFrame, true);
  auto ticking = std::make_shared<AnimatorController>();
  ticking->AddState("Tick", tick);
  std::vector<std::function<void()>> then(4);
  std::vector<SceneObject*> rigs;
  auto rig = [&](const std::string& name, int index) {
    SceneObject& o = SceneObject::Create(name);
    Animator& a = o.Add<Animator>();
    a.SetController(ticking);
    a.AddEvent("Tick", 0, [&, name, index] {
      log.push_back(name);
      if (index >= 0 && then[index]) std::exchange(then[index], nullptr)();
    });
    rigs.push_back(&o);
  };
  for (int i = 0; i < 4; ++i) rig(std::string(1, char('A' + i)), i);
  auto frame = [&] {
    log.clear();
    rt.Step(kFrame);
    std::string order;
    for (auto& s : log) order += s;
    return order;
  };
  frame();  // the first frame also fires the entry's time-zero event
  EXPECT_EQ(frame(), "ABCD");
  rigs[1]->SetActive(false);
  EXPECT_EQ(frame(), "ACD");
  rigs[1]->SetActive(true);
  EXPECT_EQ(frame(), "ABCD");  // back in its place, not at the end
  // Mid-frame: A hides B, C hides itself, D shows B again (too late for this frame) and
  // wakes E, which runs after it.
  then[0] = [&] { rigs[1]->SetActive(false); };
  then[2] = [&] { rigs[2]->SetActive(false); };
  then[3] = [&] {
    rigs[1]->SetActive(true);
    rig("E", -1);
  };
  EXPECT_EQ(frame(), "ACDE");
  EXPECT_EQ(frame(), "ABDE");
  rigs[0]->Get<Animator>()->SetEnabled(false);
  EXPECT_EQ(frame(), "BDE");
  // Destroyed mid-frame by the one before it: skipped at once, and gone for good once freed.
  size_t live = rt.Service<Animators>().LiveCount();
  then[1] = [&] { SceneObject::Destroy(rigs[3]); };
  EXPECT_EQ(frame(), "BE");
  EXPECT_EQ(frame(), "BE");
  EXPECT_EQ(rt.Service<Animators>().LiveCount(), live - 1);
}
