/*
 * Steps a runtime with the engine installed in frames of one length and checks tweens and
 * sequences at chosen times: the value written, the callbacks run and the state of the handle.
 * Tweens read and write test variables through getter and setter lambdas, so a captured variable
 * has to outlive its tween, and the loops over cases end theirs before the next pass. A handle
 * tests false once its tween is over, whether it finished, was killed or lost its target.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace {

// A sixteenth of a second: exact in binary, so tween times add up without rounding.
constexpr float kFrame = 1.0f / 16;

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() { InstallEngine(rt); }

  // Turns seconds into whole frames, rounding to the nearest: 0.4375 s is 7 steps and 0 s is none.
  void Run(float seconds) {
    for (long i = std::lround(seconds / kFrame); i > 0; --i) rt.Step(kFrame);
  }
  // A linear tween of a float.
  static TweenHandle Linear(float& v, float end, float seconds) {
    // Both lambdas refer to v itself. With a linear ease the expected values are plain
    // proportions: 0 to 10 in 1 s stands at 2.5 after 0.25 s.
    return Tween::To([&v] { return v; }, [&v](float x) { v = x; }, end, seconds).SetEase(Ease::Linear);
  }

  Runtime rt;
  float value = 0;
  std::vector<std::string> log;
};

struct Plain : Component {};

}  // namespace

TEST_F(TweenTest, RunsFromWhereTheValueStandsAndLandsExactlyOnItsEnd) {
  value = 2;
  TweenHandle t = Linear(value, 10, 1);
  EXPECT_EQ(Tweens::Count(), 1u);
  Run(0.5f);
  EXPECT_FLOAT_EQ(value, 6);
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
  Run(0.5f);
  EXPECT_EQ(value, 10);
  EXPECT_FALSE(t);
  EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, MadeInsideAFrameItIsSetAtOnceAndItsTimeCountsFromTheNextFrame) {
  value = 1;
  TweenHandle t;
  Disposable once = rt.EveryFrame([&] {
    if (t.IsActive() || value != 1) return;
    value = 3;  // where it stands when the tween is made
    t = Linear(value, 5, 0.5f).OnStart([&] { log.push_back("start " + std::to_string(value)); });
  });
  rt.Step(kFrame);
  once.Dispose();
  EXPECT_EQ(log, std::vector<std::string>{"start 3.000000"});
  EXPECT_EQ(value, 3);
  Run(0.25f);
  // Four of eight frames take 3 to 4. Had the frame that made the tween counted, it would be five
  // and the value 4.25.
  EXPECT_FLOAT_EQ(value, 4);
}

TEST_F(TweenTest, TheStartIsReadWhenTheDelayIsOver) {
  TweenHandle t = Linear(value, 10, 1).SetDelay(0.5f);
  Run(0.25f);
  EXPECT_EQ(value, 0);
  value = 4;  // moved by someone else during the delay
  Run(0.25f);
  EXPECT_EQ(value, 4);
  Run(0.5f);
  // Half of the way from 4 to 10; a start read when the tween was made would give 5. Elapsed
  // leaves the delay out: 1 s has passed, 0.5 s of it in the tween.
  EXPECT_FLOAT_EQ(value, 7);
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
}

TEST_F(TweenTest, Loops) {
  // Loops are 1 s long and counted from 0, and under Yoyo the odd ones run back: at 1.25 s the
  // second loop is a quarter done, 2.5 after a restart or 10 - 2.5 = 7.5 going back. Three Yoyo
  // loops end on a forward one, so on 10. A count of -1 never ends.
  struct Case {
    int loops;
    LoopType type;
    float at;
    float expected;
    bool active;
  } cases[] = {
      {2, LoopType::Restart, 1.25f, 2.5f, true}, {2, LoopType::Yoyo, 1.25f, 7.5f, true},
      {2, LoopType::Yoyo, 2, 0, false},  // back at the start when it ends
      {3, LoopType::Yoyo, 3, 10, false},         {-1, LoopType::Restart, 10.5f, 5, true},
      {-1, LoopType::Yoyo, 11.25f, 7.5f, true},  // loop 11 runs back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    float v = 0;
    TweenHandle t = Linear(v, 10, 1).SetLoops(c.loops, c.type);
    Run(c.at);
    EXPECT_NEAR(v, c.expected, 1e-5f);
    EXPECT_EQ(t.IsActive(), c.active);
    t.Kill();
  }
}

TEST_F(TweenTest, RelativeEndAndRealTime) {
  value = 3;
  Linear(value, 5, 1).SetRelative();
  float real = 0, scaled = 0;
  rt.SetTimeScale(0);
  Linear(real, 1, 0.5f).SetUnscaled();
  Linear(scaled, 1, 0.5f);
  Run(1);
  EXPECT_EQ(value, 3);  // game time stands still
  EXPECT_EQ(real, 1);
  EXPECT_EQ(scaled, 0);
  rt.SetTimeScale(1);
  Run(1);
  EXPECT_EQ(value, 8);
  EXPECT_EQ(scaled, 1);
}

TEST_F(TweenTest, CallbacksRunOnceEachInOrder) {
  int updates = 0;
  Linear(value, 1, 0.25f)
      .OnStart([&] { log.push_back("start"); })
      .OnUpdate([&] { ++updates; })
      .OnComplete([&] { log.push_back("complete"); })
      .OnKill([&] { log.push_back("kill"); });
  Run(1);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "kill"}));
  // 0.25 s is four frames, and the one that completes the tween counts as an update too; the other
  // twelve add none.
  EXPECT_EQ(updates, 4);
}

TEST_F(TweenTest, KillWhereItStandsOrCompleted) {
  // Each case ends a tween that stands at 2.5. Kill() leaves the value there and skips OnComplete;
  // Kill(true) and Complete() set the end value first, Complete() even for an endless tween.
  // OnKill comes last in each case.
  struct Case {
    const char* name;
    int loops;
    void (*end)(TweenHandle&);
    float expected;
    std::vector<std::string> calls;
  } cases[] = {
      {"kill", 1, [](TweenHandle& t) { t.Kill(); }, 2.5f, {"kill"}},
      {"kill completing", 1, [](TweenHandle& t) { t.Kill(true); }, 10, {"complete", "kill"}},
      {"complete", 1, [](TweenHandle& t) { t.Complete(); }, 10, {"complete", "kill"}},
      {"complete endless", -1, [](TweenHandle& t) { t.Complete(); }, 10, {"complete", "kill"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    float v = 0;
    log.clear();
    TweenHandle t =
        Linear(v, 10, 1).SetLoops(c.loops).OnComplete([&] { log.push_back("complete"); }).OnKill([&] {
          log.push_back("kill");
        });
    Run(0.25f);
    c.end(t);
    EXPECT_FALSE(t);
    EXPECT_EQ(v, c.expected);
    Run(1);
    EXPECT_EQ(v, c.expected);
    EXPECT_EQ(log, c.calls);
  }
}

TEST_F(TweenTest, GotoJumpsAndPlaysOnOrWaits) {
  // The delivery car: a 7 s drive jumped to 4.5 s arrives 2.5 s later.
  TweenHandle car = Linear(value, 7, 7);
  car.Goto(4.5f, true);
  EXPECT_FLOAT_EQ(value, 4.5f);
  bool arrived = false;
  car.OnComplete([&] { arrived = true; });
  Run(2.5f - kFrame);
  EXPECT_FALSE(arrived);
  Run(kFrame);
  EXPECT_TRUE(arrived);
  EXPECT_EQ(value, 7);

  float held = 0;
  TweenHandle paused = Linear(held, 10, 1);
  // Without the second argument the tween waits at the new time: still active, but not playing.
  paused.Goto(0.25f);
  Run(1);
  EXPECT_FLOAT_EQ(held, 2.5f);
  EXPECT_TRUE(paused.IsActive());
  EXPECT_FALSE(paused.IsPlaying());
  paused.Play();
  Run(0.75f);
  EXPECT_EQ(held, 10);

  float past = 0;
  bool done = false;
  TweenHandle t = Linear(past, 10, 1).OnComplete([&] { done = true; });
  // A time past the end counts as the end: the tween completes inside the call, callback included.
  t.Goto(5);
  EXPECT_TRUE(done);
  EXPECT_EQ(past, 10);
  EXPECT_FALSE(t);
}

TEST_F(TweenTest, ChangeEndValue) {
  // Snapped: starts again from where it stands and lands on time.
  TweenHandle snap = Linear(value, 10, 1);
  Run(0.5f);
  // With true, the 5 reached at 0.5 s becomes the start and the time left stays 0.5 s, so half of
  // that later the value is 5 + 15 * 0.5 = 12.5.
  snap.ChangeEndValue(20.0f, true);
  Run(0.25f);
  EXPECT_FLOAT_EQ(value, 12.5f);
  Run(0.25f);
  EXPECT_EQ(value, 20);
  EXPECT_FALSE(snap);

  // Not snapped: the same start and time, a new end.
  float bend = 0;
  TweenHandle t = Linear(bend, 10, 1);
  Run(0.5f);
  // Start and elapsed time stay, so the value jumps: 0.5625 of the way from 0 to 20 is 11.25,
  // where one frame earlier it was 5.
  t.ChangeEndValue(20.0f);
  Run(0.0625f);
  EXPECT_FLOAT_EQ(bend, 11.25f);

  // Another value type is refused.
  Log::SetQuiet(true);
  int errors = Log::ErrorCount();
  t.ChangeEndValue(glm::vec3(1));
  Log::SetQuiet(false);
  EXPECT_EQ(Log::ErrorCount(), errors + 1);
  Run(0.4375f);
  EXPECT_EQ(bend, 20);
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
  TweenHandle t = Linear(value, 10, 1);
  Run(0.25f);
  t.Pause();
  Run(1);
  EXPECT_FLOAT_EQ(value, 2.5f);
  t.Play();
  Run(0.75f);
  EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, EndsSilentlyWhenItsTargetOrOwnerDies) {
  // LocalMove ties its tween to the object by itself; the plain tweens are tied by SetTarget or
  // SetOwner. Only those two count their setter calls in sets.
  struct Case {
    const char* name;
    bool destroyComponent;  // else the object
    TweenHandle (*make)(SceneObject&, Plain&, int& sets);
  } cases[] = {
      {"shortcut", false,
       [](SceneObject& o, Plain&, int&) {
         return Tween::LocalMove(o.GetTransform(), {5, 0, 0}, 1);
       }},
      {"target", false,
       [](SceneObject& o, Plain&, int& sets) {
         return Tween::To([] { return 0.0f; }, [&sets](float) { ++sets; }, 1.0f, 1).SetTarget(&o);
       }},
      {"owner", true,
       [](SceneObject&, Plain& p, int& sets) {
         return Tween::To([] { return 0.0f; }, [&sets](float) { ++sets; }, 1.0f, 1).SetOwner(&p);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& obj = SceneObject::Create("Panel");
    Plain& plain = obj.Add<Plain>();
    int sets = 0;
    bool called = false;
    TweenHandle t =
        c.make(obj, plain, sets).OnComplete([&] { called = true; }).OnKill([&] { called = true; });
    Run(0.25f);
    int setsBefore = sets;
    // Destroyed during the frame, before the tweens run.
    Disposable d = rt.EveryFrame([&] {
      if (c.destroyComponent)
        SceneObject::Destroy(&plain);
      else
        SceneObject::Destroy(&obj);
    });
    rt.Step(kFrame);
    // Ends the callback before the next step, which would otherwise destroy the same object a
    // second time.
    d.Dispose();
    EXPECT_FALSE(t);
    // Not even one last write: the tween is over in the very frame of the destruction, though the
    // object itself is only freed at the end of it.
    EXPECT_EQ(sets, setsBefore);
    EXPECT_FALSE(called);
    EXPECT_EQ(Tweens::Count(), 0u);
    // In the owner case only the component died, so the object still has to go; the step after
    // this lets that deferred destruction happen before the next pass.
    if (c.destroyComponent) SceneObject::Destroy(&obj);
    rt.Step(kFrame);
  }
}

TEST_F(TweenTest, KillAllCutsOffASlideSoItsActionNeverRuns) {
  SceneObject& panel = SceneObject::Create("Panel");
  SceneObject& other = SceneObject::Create("Other");
  Transform& t = panel.GetTransform();
  int shown = 0, hidden = 0;
  t.SetLocalPosition({0, -960, 0});
  Tween::LocalMoveY(t, 0, 0.25f).OnComplete([&] { ++shown; });
  TweenHandle fade = Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 0.25f).SetTarget(&panel);
  TweenHandle elsewhere = Tween::LocalMoveX(other.GetTransform(), 3, 5);
  Run(0.125f);
  EXPECT_TRUE(Tweens::IsTweening(&panel));

  // The hide cuts the show off: jump to the resting place, stop, slide out.
  t.SetLocalPosition({0, 0, 0});
  // Finds tweens by the object they belong to: the slide on its transform and the fade given it as
  // target, but not the one on the other object.
  EXPECT_EQ(Tweens::KillAll(&panel), 2);
  EXPECT_FALSE(fade);
  Tween::LocalMoveY(t, -960, 0.4f).OnComplete([&] { ++hidden; });
  Run(1);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(t.LocalPosition().y, -960);
  EXPECT_TRUE(elsewhere);

  // Completing instead runs each action at its end.
  int done = 0;
  Tween::LocalMoveY(t, 5, 1).OnComplete([&] { ++done; });
  EXPECT_EQ(Tweens::KillAll(&panel, true), 1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(t.LocalPosition().y, 5);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensTheirOwnIncluded) {
  // Captures on the heap: a freed closure would show under the sanitizers.
  std::string tag(64, 'x');
  TweenHandle self, later, chained;
  float a = 0, b = 0, c = 0, d = 0;
  int dCompleted = 0, dKilled = 0;
  // Both self and later are due in frame 4. The one made first runs first, which lets it kill the
  // other before that completes: dKilled is 1 and dCompleted 0.
  self = Linear(a, 1, 0.25f).OnComplete([&, tag] {
    self.Kill();   // ends itself again: nothing happens
    later.Kill();  // a tween further down the list, due the same frame
    chained = Linear(c, 1, 0.25f).OnComplete([&, tag] { log.push_back("chained " + tag.substr(0, 1)); });
    log.push_back("self " + tag.substr(0, 1));
  });
  later = Linear(d, 1, 0.25f).OnComplete([&] { ++dCompleted; }).OnKill([&] { ++dKilled; });
  int updates = 0;
  TweenHandle quitter;
  // Killed in its third update, at 0.1875 s, ahead of the others at 0.25 s, so "quit x" comes
  // first. The tag is read after Kill(), so the closure must live until it returns.
  quitter = Linear(b, 1, 1).OnUpdate([&, tag] {
    if (++updates == 3) {
      quitter.Kill();
      log.push_back("quit " + tag.substr(0, 1));
    }
  });
  Run(1);
  EXPECT_EQ(log, (std::vector<std::string>{"quit x", "self x", "chained x"}));
  EXPECT_EQ(dCompleted, 0);
  EXPECT_EQ(dKilled, 1);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(c, 1);
  EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, AFailureEndsThatTweenAlone) {
  Log::SetQuiet(true);
  int failures = Log::ExceptionCount();
  int calls = 0;
  TweenHandle bad = Tween::To([] { return 0.0f; },
                              [&calls](float) {
                                if (++calls == 3) throw std::runtime_error("broken setter");
                              },
                              1.0f, 1);
  // Made after the failing tween and so run after it in the same frame, where the throw must not
  // reach it.
  TweenHandle good = Linear(value, 1, 1);
  Run(1);
  Log::SetQuiet(false);
  EXPECT_EQ(Log::ExceptionCount(), failures + 1);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(bad);
  EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, TweensRunInTheOrderTheyWereMade) {
  std::vector<int> order;
  auto make = [&](int id) {
    Tween::To([] { return 0.0f; },
              [&, id](float v) {
                value = v * id;
                order.push_back(id);
              },
              1.0f, 1)
        .SetEase(Ease::Linear);
  };
  make(1);
  make(2);
  make(3);
  Run(2 * kFrame);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 1, 2, 3}));
  EXPECT_FLOAT_EQ(value, 3 * 0.125f);  // the one made last has the last word
}

TEST_F(TweenTest, TransformShortcuts) {
  SceneObject& parent = SceneObject::Create("DogParent");  // at the origin
  SceneObject& car = SceneObject::Create("Car", &parent);
  Transform& t = car.GetTransform();
  t.SetPosition({144, 0, -380});
  Tween::Move(t, {144, 0, -1}, 7).SetEase(AnimationCurve::EaseInOut(0, 0, 1, 1));
  Run(7);
  EXPECT_EQ(t.Position(), glm::vec3(144, 0, -1));  // exactly: walks end on a point

  // Axes side by side, each with its own ease.
  t.SetLocalPosition({0, 0, 0});
  // Two tweens share one position, so each may change its own axis only, or the later would undo
  // the earlier. Halfway, OutSine has done sin(45 degrees) = 0.707 of the way and InSine 1 - 0.707
  // = 0.293: z is about 10.6 and x about -4.4.
  Tween::LocalMoveZ(t, 15, 0.5f).SetRelative().SetEase(Ease::OutSine);
  Tween::LocalMoveX(t, -15, 0.5f).SetRelative().SetEase(Ease::InSine);
  Run(0.25f);
  EXPECT_NEAR(t.LocalPosition().z, 15 * std::sin(3.14159265f / 4), 1e-4f);
  EXPECT_NEAR(t.LocalPosition().x, -15 * (1 - std::cos(3.14159265f / 4)), 1e-4f);
  Run(0.25f);
  EXPECT_EQ(t.LocalPosition(), glm::vec3(-15, 0, 15));

  // The shorter arc: from -90 (270) to 0 passes 315, not 135.
  t.SetLocalEuler({0, 270, 0});
  Tween::LocalRotate(t, {0, 0, 0}, 1).SetEase(Ease::Linear);
  Run(0.5f);
  EXPECT_NEAR(t.LocalEuler().y, 315, 1e-3f);
  Run(0.5f);
  // A quaternion and its negative are the same rotation, hence the absolute value; 1 means no turn
  // is left.
  EXPECT_NEAR(glm::abs(glm::dot(t.LocalRotation(), glm::quat(1, 0, 0, 0))), 1, 1e-6f);

  // Relative, a whole turn runs in full.
  Tween::Rotate(t, {0, 360, 0}, 1).SetRelative().SetEase(Ease::Linear);
  // The end rotation equals the start, so a shorter-arc tween would stand still; here half the
  // time gives half the turn.
  Run(0.5f);
  EXPECT_NEAR(t.Euler().y, 180, 1e-3f);

  Tween::Scale(t, 3, 1).SetEase(Ease::Linear);
  Run(0.5f);
  EXPECT_FLOAT_EQ(t.LocalScale().x, 2);
  EXPECT_FLOAT_EQ(t.LocalScale().z, 2);
}

TEST_F(TweenTest, VectorsColoursAndRotations) {
  glm::vec4 colour(1, 1, 1, 0);
  Tween::To([&] { return colour; }, [&](glm::vec4 c) { colour = c; }, glm::vec4(0, 0.5f, 1, 1), 1)
      .SetEase(Ease::Linear);
  glm::quat q(1, 0, 0, 0);
  Tween::To([&] { return q; }, [&](glm::quat r) { q = r; },
            glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)), 1)
      .SetEase(Ease::Linear);
  Run(0.5f);
  EXPECT_FLOAT_EQ(colour.x, 0.5f);
  EXPECT_FLOAT_EQ(colour.y, 0.75f);
  EXPECT_FLOAT_EQ(colour.a, 0.5f);
  EXPECT_NEAR(glm::degrees(glm::angle(q)), 45, 1e-3f);
}

// ---------------------------------------------------------------- sequences

TEST_F(TweenTest, SequencePlacesItemsOnOneTimeline) {
  float x = 0, y = 0;
  SequenceHandle seq = Tween::Sequence();
  // x runs from 0 to 1 s with y beside it from 0 to 0.5 s, the interval lasts until 1.5 s, the
  // callback runs there, and the second x tween goes from 10 to 15 until 2.5 s.
  seq.Append(Linear(x, 10, 1))
      .Join(Linear(y, 4, 0.5f))
      .AppendInterval(0.5f)
      .AppendCallback([&] { log.push_back("callback at x " + std::to_string(int(x))); })
      .Append(Linear(x, 5, 1).SetRelative());  // starts where the first left x
  seq.OnComplete([&] { log.push_back("done"); });
  EXPECT_EQ(Tweens::Count(), 1u);  // the sequence runs its items

  struct Step {
    float at;
    float x, y;
    size_t logged;
  } steps[] = {{0.5f, 5, 4, 0}, {1, 10, 4, 0}, {1.5f, 10, 4, 1}, {2, 12.5f, 4, 1}, {2.5f, 15, 4, 2}};
  float now = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.at);
    Run(s.at - now);
    now = s.at;
    EXPECT_FLOAT_EQ(x, s.x);
    EXPECT_FLOAT_EQ(y, s.y);
    EXPECT_EQ(log.size(), s.logged);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"callback at x 10", "done"}));
  EXPECT_FALSE(seq);
  EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, SequenceInsertAndPrependInterval) {
  float x = 0, y = 0;
  SequenceHandle seq = Tween::Sequence();
  // Insert takes a time on the timeline, whatever was appended before, and PrependInterval moves
  // all that is already there back by 0.5 s.
  seq.Append(Linear(x, 1, 1)).Insert(0.5f, Linear(y, 1, 1)).PrependInterval(0.5f);
  // Now x runs from 0.5 s to 1.5 s and y from 1 s to 2 s.
  struct Step {
    float x, y;
  } steps[] = {{0, 0}, {0.5f, 0}, {1, 0.5f}, {1, 1}};
  for (const Step& s : steps) {
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, s.x);
    EXPECT_FLOAT_EQ(y, s.y);
  }
  EXPECT_FALSE(seq);
}

TEST_F(TweenTest, SequenceLoops) {
  // The callback sits at time 0. A restarted loop passes it again, which makes 2 calls; a Yoyo
  // loop running back does not call it, so the count stays 1 even at 2 s.
  struct Case {
    LoopType type;
    float at;
    float x;
    int callbacks;
  } cases[] = {
      {LoopType::Restart, 1.25f, 2.5f, 2},  // rewound, and its callback armed again
      {LoopType::Yoyo, 1.25f, 7.5f, 1},
      {LoopType::Yoyo, 2, 0, 1},
  };
  for (const Case& c : cases) {
    float x = 0;
    int calls = 0;
    SequenceHandle seq = Tween::Sequence();
    seq.AppendCallback([&] { ++calls; }).Append(Linear(x, 10, 1));
    seq.SetLoops(2, c.type);
    Run(c.at);
    EXPECT_FLOAT_EQ(x, c.x) << c.at;
    EXPECT_EQ(calls, c.callbacks) << c.at;
    // Cases that stop at 1.25 s are still running and write to locals of this pass.
    seq.Kill();
  }
}

TEST_F(TweenTest, SequenceGotoKillAndComplete) {
  float x = 0, y = 0;
  int firstDone = 0, secondDone = 0;
  auto make = [&] {
    x = y = 0;
    SequenceHandle seq = Tween::Sequence();
    seq.Append(Linear(x, 10, 1).OnComplete([&] { ++firstDone; })).Append(Linear(y, 10, 1).OnComplete([&] {
      ++secondDone;
    }));
    return seq;
  };

  SequenceHandle jumped = make();
  // Skips over the whole first item, which still gets its end value and its OnComplete; y is then
  // half done.
  jumped.Goto(1.5f, true);
  EXPECT_EQ(x, 10);
  EXPECT_FLOAT_EQ(y, 5);
  EXPECT_EQ(firstDone, 1);
  Run(0.5f);
  EXPECT_EQ(y, 10);
  EXPECT_EQ(secondDone, 1);

  SequenceHandle killed = make();
  Run(0.5f);
  killed.Kill();
  Run(2);
  EXPECT_FLOAT_EQ(x, 5);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(firstDone, 1);

  SequenceHandle completed = make();
  Run(0.5f);
  // Finishes both items in the call, each with its OnComplete, so both counters go from 1 to 2.
  completed.Complete();
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 10);
  EXPECT_EQ(firstDone, 2);
  EXPECT_EQ(secondDone, 2);
  EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, SequenceRunsOnWhenOneItemsTargetDies) {
  SceneObject& gone = SceneObject::Create("Gone");
  int sets = 0;
  float x = 0;
  bool done = false;
  SequenceHandle seq = Tween::Sequence();
  seq.Append(Tween::To([] { return 0.0f; }, [&](float) { ++sets; }, 1.0f, 1).SetTarget(&gone))
      .Join(Linear(x, 1, 2))
      .OnComplete([&] { done = true; });
  Run(0.5f);
  int before = sets;
  SceneObject::Destroy(&gone);
  Run(2);
  EXPECT_EQ(sets, before);
  EXPECT_EQ(x, 1);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, AnEmptySequenceCompletesOnItsFirstRun) {
  SequenceHandle seq = Tween::Sequence();
  // With no items its length is zero, yet it lives until a frame runs it.
  EXPECT_TRUE(seq);
  rt.Step(kFrame);
  EXPECT_FALSE(seq);
}
