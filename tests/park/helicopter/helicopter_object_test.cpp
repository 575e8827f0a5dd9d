// The sponsor's helicopter: the timings of its flights, what it shows, and the tap rule.
#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/animation_clip.h"
#include "engine/scene/scene_object.h"
#include "foundation/game_system.h"
#include "meta/meta_fixture.h"
#include "meta/offers/sponsor_system.h"
#include "park/helicopter/helicopter_object.h"

namespace dogpark {
namespace {

using S = eCoolDownStateNow;
using H = eHelicopterState;

// Rest has no clip, while the two named states each get a clip of length 1. The names passed in
// are the ones Heli() and Role() later compare, so they must match the states the helicopter
// plays.
std::shared_ptr<const engine::AnimatorController> Controller(const char* a, const char* b) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddState("Rest", nullptr);
  for (const char* name : {a, b})
    c->AddState(name, std::make_shared<engine::AnimationClip>(name, 1.0f, false));
  return c;
}

// A game root with its sponsor offer, and the helicopter with the sponsor on board.
struct HelicopterPark : test_support::MetaRun {
  static constexpr float Step = 0.05f;
  HelicopterObject* helicopter = nullptr;
  SponsorClick* sponsorClick = nullptr;
  engine::SceneObject* body = nullptr;
  engine::SceneObject* sponsor = nullptr;

  // The engine is installed on rt before any scene object is created, and every reference of the
  // helicopter is filled in before Init. Init leaves it put away: the first test finds both body
  // and sponsor hidden straight after this constructor.
  HelicopterPark() {
    engine::InstallEngine(rt);
    GameSystem& game = engine::SceneObject::Create("GameSystem").Add<GameSystem>();
    engine::SceneObject& root = engine::SceneObject::Create("HelicopterObject");
    helicopter = &root.Add<HelicopterObject>();
    body = &engine::SceneObject::Create("Helicopter", &root);
    helicopter->ObjectHelicopter = body;
    helicopter->AnimatorHelicopter = &body->Add<engine::Animator>();
    helicopter->AnimatorHelicopter->SetController(Controller("Fly1", "Fly2"));
    sponsor = &engine::SceneObject::Create("Sponsor", &root);
    helicopter->AnimatorRole = &sponsor->Add<engine::Animator>();
    helicopter->AnimatorRole->SetController(Controller("GetOff", "Back"));
    sponsorClick = &sponsor->Add<SponsorClick>();
    game.HelicopterObject = helicopter;
    helicopter->Init();
    GameSystem::SponsorSystem().SetState(S::CoolDown);
  }
  void Run(float seconds) {
    // The added 0.5 rounds to the nearest step count. 8.9 / 0.05 may come out just under 178 in
    // floats, and a plain cast would then drop a step.
    for (int i = 0; i < static_cast<int>(seconds / Step + 0.5f); ++i) rt.Step(Step);
  }
  // Returns the simulated seconds that passed, 0 if the state already holds. When the state never
  // comes it gives up at about limit, so a caller has to check the time or the state. The result
  // can be a step late, hence the 0.06 tolerance in the tests.
  float Until(H state, float limit) {
    float t = 0;
    while (helicopter->StateNow() != state && t < limit) {
      rt.Step(Step);
      t += Step;
    }
    return t;
  }
  // A tap (or a drag) on the helicopter or the sponsor: did it ask the offer?
  bool Tap(bool onSponsor, float moved = 0) {
    // Put back before each tap, so an Asking left by an earlier tap can't be taken for the answer
    // to this one.
    GameSystem::SponsorSystem().SetState(S::CoolDown);
    engine::PointerEventData press;
    press.pressPosition = {200, 300};
    press.position = {200 + moved, 300};
    if (onSponsor)
      sponsorClick->OnPointerClick(press);
    else
      helicopter->OnPointerClick(press);
    return GameSystem::SponsorSystem().StateNow() == S::Asking;
  }
  const std::string& Heli() const { return helicopter->AnimatorHelicopter->CurrentStateName(); }
  const std::string& Role() const { return helicopter->AnimatorRole->CurrentStateName(); }
};

TEST(HelicopterObject, LandsInTwentyFourSecondsAndLeavesInTwentyFive) {
  HelicopterPark park;
  EXPECT_FALSE(park.body->ActiveSelf());
  EXPECT_FALSE(park.sponsor->ActiveSelf());

  park.helicopter->SetState(H::MoveIn);
  EXPECT_TRUE(park.body->ActiveSelf());
  EXPECT_EQ(park.Heli(), "Fly1");
  // 178 steps end just before the 9 s mark and the next 0.2 s crosses it, which pins the sponsor's
  // appearance between 8.9 and 9.1 s. Adding 13.9 s gives 23 s, and the last second up to Wait
  // makes the 24 of the test's name.
  park.Run(8.9f);
  EXPECT_FALSE(park.sponsor->ActiveSelf());  // still flying in
  park.Run(0.2f);
  EXPECT_TRUE(park.sponsor->ActiveSelf());
  EXPECT_EQ(park.Role(), "GetOff");
  park.Run(13.9f);  // 23 s: not landed, a tap does nothing
  EXPECT_EQ(park.helicopter->StateNow(), H::MoveIn);
  EXPECT_FALSE(park.Tap(false));
  EXPECT_NEAR(park.Until(H::Wait, 5), 1, 0.06f);
  EXPECT_TRUE(park.Tap(false));

  park.Run(60);  // it waits without a limit
  EXPECT_EQ(park.helicopter->StateNow(), H::Wait);
  park.helicopter->SetState(H::MoveOut);
  EXPECT_EQ(park.Role(), "Back");
  // The same bracketing on the way out: Fly1 still plays at 14.9 s and Fly2 at 15.1 s. The
  // remaining 9.9 s bring the total to 25.
  park.Run(14.9f);
  EXPECT_EQ(park.Heli(), "Fly1");
  park.Run(0.2f);
  EXPECT_EQ(park.Heli(), "Fly2");
  EXPECT_TRUE(park.sponsor->ActiveSelf());  // visible until the end
  EXPECT_NEAR(park.Until(H::Idle, 15), 9.9f, 0.06f);
  EXPECT_FALSE(park.body->ActiveSelf());
  EXPECT_FALSE(park.sponsor->ActiveSelf());
}

TEST(HelicopterObject, OnlyATapWhileLandedAsksTheSponsorOnEitherReceiver) {
  // The distance edge lies between 10, still a tap, and 10.5, already a drag. The other states are
  // tried with no movement, so only the state can refuse them.
  struct Case {
    H state;
    float moved;
    bool asks;
  } cases[] = {{H::Wait, 0, true},    {H::Wait, 10, true},    {H::Wait, 10.5f, false}, {H::Wait, 60, false},
               {H::MoveIn, 0, false}, {H::MoveOut, 0, false}, {H::Idle, 0, false}};
  for (const Case& c : cases)
    for (bool onSponsor : {false, true}) {
      // Each case and receiver gets its own park, so no state or offer carries over. SetState
      // jumps straight to the state under test without flying there.
      HelicopterPark park;
      park.helicopter->SetState(c.state);
      EXPECT_EQ(park.Tap(onSponsor, c.moved), c.asks)
          << "state " << static_cast<int>(c.state) << " moved " << c.moved << " sponsor " << onSponsor;
    }
}

TEST(HelicopterObject, ARenovationDuringAFlightPutsItAwayForGood) {
  for (H flight : {H::MoveIn, H::MoveOut}) {
    HelicopterPark park;
    park.helicopter->SetState(H::MoveIn);
    // Flying out is reached through a whole landing, which takes 24 of the 30 s allowed, so steps
    // of both flights have been scheduled by then.
    if (flight == H::MoveOut) {
      park.Until(H::Wait, 30);
      park.helicopter->SetState(H::MoveOut);
    }
    // 12 s is in the middle of either flight: the sponsor is already out on the way in, and Fly2
    // hasn't begun on the way out.
    park.Run(12);
    park.helicopter->Init();
    EXPECT_FALSE(park.body->ActiveSelf());
    EXPECT_FALSE(park.sponsor->ActiveSelf());
    // Longer than what was left of either flight, 24 - 12 = 12 s or 25 - 12 = 13 s, so a step that
    // survived Init would show up here.
    park.Run(40);  // no pending step of the flight comes back
    EXPECT_EQ(park.helicopter->StateNow(), H::Idle);
    EXPECT_FALSE(park.sponsor->ActiveSelf());
    // None is no state to enter: the request leaves the helicopter Idle.
    park.helicopter->SetState(H::None);
    EXPECT_EQ(park.helicopter->StateNow(), H::Idle);
  }
}

}  // namespace
}  // namespace dogpark
