// The facility base: pay, training time, the line and admission, with a plain facility whose
// dogs train where they stand.
#include "park/training/training_object.h"

#include <gtest/gtest.h>

#include "ui/station/ui_station.h"

#include "data/state/player_data_system.h"
#include "data/wallet/value_system.h"
#include "engine/graphics/animation.h"
#include "engine/ui/event_system.h"
#include "meta/offers/skip_systems.h"
#include "park/training/training_fixture.h"

using namespace dogpark;
using dogpark::test_support::TrainingPark;

namespace {

struct PlainPark : TrainingPark {
  PlainPark() : TrainingPark(test_support::PlainTrainingTable()) {
    Facility("Plain", "T1");
    Facility("Yard", "T2");
    Facility("Pool", "T3");
    InitPark();
  }
  TrainingObject& T1() { return At("T1"); }
  // Frames until the dog's state is no longer state; at most limit.
  int FramesWhile(const Dog& dog, eDogState state, int limit = 400) {
    int n = 0;
    // The state is read before each step, so a dog that is not in the state gives 0 without a
    // frame being run. A dog that stays in it gives limit, so a stuck dog makes a test fail and
    // not hang.
    while (Now(dog) == state && n < limit) {
      rt.Step(Frame);
      ++n;
    }
    return n;
  }
};

// The line holds pointers, so this asks for this very dog and not for one that looks alike.
bool InLine(const TrainingObject& t, const Dog& dog) {
  return std::find(t.LineUp.begin(), t.LineUp.end(), &dog) != t.LineUp.end();
}

// The three axes are checked separately with EXPECT, so one wrong position reports every axis that
// is off and the test goes on.
void ExpectAt(glm::vec3 a, glm::vec3 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

}  // namespace

TEST(TrainingObject, PayIsTheTableFormulaCountedDoubleAndDoubledAgainByTheBoost) {
  // The pay is worked out from the levels: reward level 3 gives 10 + 2 x 2 = 14, doubled to 28.
  // With forever level 1 it is 14 x 1.1 x 2 = 30.8, cut to 30. Level 100 gives (10 + 2 x 99) x 3 x
  // 2 = 1248.
  struct Case {
    int reward, forever;
    bool boost;
    int pay;
  } cases[] = {
      {3, 0, false, 28},      // (10 + 2 x 2) x 2
      {3, 0, true, 56},       // and the doubled-profit boost
      {3, 1, false, 30},      // floor(14 x 1.1 x 2)
      {100, 0, false, 1248},  // the rank of level 100 multiplies by 3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "reward " << c.reward << " forever " << c.forever << " boost "
                                    << c.boost);
    // A new park for each case. The third case expects pay without the boost right after a boosted
    // one, so the boost must not outlast the park it was set in.
    PlainPark run;
    PlayerDataSystem& game = PlayerDataSystem::Instance();
    game.GetTrainingValueState("T1").RewardLevel = c.reward;
    game.GetTrainingForeverValueState("T1").RewardLevel = c.forever;
    // The boost is stored as an end time, so it has to be measured from the runtime's own clock;
    // an hour ahead keeps it running for the whole case.
    if (c.boost) game.SetProfit2XEndTime(run.rt.WallClock().Now() + engine::TimeSpan::FromHours(1));
    // The wallet is read first because the check is on the difference: AddMoney both returns the
    // pay and credits it, and the two must agree.
    const BigNumber before = ValueSystem::Instance().Money();
    EXPECT_EQ(run.T1().AddMoney().ToString(), std::to_string(c.pay));
    EXPECT_EQ(ValueSystem::Instance().Money().ToString(), (before + BigNumber(c.pay)).ToString());
  }
}

TEST(TrainingObject, ACoachHalvesTheTrainingAndTheSkipBoostRunsItTwiceAsFast) {
  // The animator speed is the default ten seconds divided by the time the dog really trains: 10 /
  // 10 = 1, 10 / 5 = 2 and 10 / 2.5 = 4.
  struct Case {
    bool coach, skip;
    float seconds;  // what the facility gives
    float lasts;    // how long the dog trains
    float animatorSpeed;
  } cases[] = {
      {false, false, 10, 10, 1},
      {true, false, 5, 5, 2},
      {true, true, 5, 2.5f, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "coach " << c.coach << " skip " << c.skip);
    PlainPark run;
    PlayerDataSystem::Instance().GetTrainingForeverValueState("T1").HaveCoach = c.coach;
    if (c.skip) {
      GameSystem::TrainingSkipSystem().Init();
      GameSystem::TrainingSkipSystem().SetState(eCoolDownStateNow::Active);
      // Stops here if the boost did not start; otherwise the failure would only show up later as a
      // wrong duration.
      ASSERT_TRUE(GameSystem::TrainingSkipSystem().IsAct());
    }
    // The coach changes the time the facility gives, the skip boost does not: it stays 5 in the
    // last case although the dog is done in 2.5. The default time ignores both.
    EXPECT_FLOAT_EQ(run.T1().GetTrainingTime(), c.seconds);
    EXPECT_FLOAT_EQ(run.T1().GetDefaultTrainingTime(), 10);
    Dog& dog = run.Arrive();
    ASSERT_EQ(TrainingPark::Now(dog), eDogState::DoTraining);
    // The animator speed is read after one frame of training. That frame is the 1 added to the
    // count below.
    run.rt.Step(TrainingPark::Frame);
    ASSERT_NE(dog.AnimatorDog, nullptr);
    EXPECT_FLOAT_EQ(dog.AnimatorDog->speed, c.animatorSpeed);
    const float trained = TrainingPark::Frame * float(1 + run.FramesWhile(dog, eDogState::DoTraining));
    // Training ends on a whole frame, so the measured time may be off by up to one frame, plus a
    // little for rounding.
    EXPECT_NEAR(trained, c.lasts, TrainingPark::Frame + 1e-3f);
    EXPECT_FLOAT_EQ(dog.AnimatorDog->speed, 1) << "back to normal pace";
  }
}

TEST(TrainingObject, WithOnePlaceDogsQueueUpToSixAndTheSeventhWalksOn) {
  PlainPark run;
  TrainingObject& t1 = run.T1();
  Dog& trainee = run.Arrive();
  EXPECT_EQ(TrainingPark::Now(trainee), eDogState::DoTraining);
  // The counter is also the length the line must have before the next dog comes. Dogs 0 to 5 join
  // it; the one that finds six waiting is turned away and the line stays at six.
  for (int waiting = 0; waiting <= 6; ++waiting) {
    SCOPED_TRACE(testing::Message() << waiting << " waiting");
    ASSERT_EQ(static_cast<int>(t1.LineUp.size()), waiting);
    Dog& dog = run.Arrive();
    if (waiting < 6) {
      EXPECT_EQ(TrainingPark::Now(dog), eDogState::WaitTrainingLine);
      EXPECT_TRUE(InLine(t1, dog));
    } else {
      EXPECT_TRUE(t1.IsFull());
      EXPECT_FALSE(InLine(t1, dog));
      EXPECT_EQ(TrainingPark::Now(dog), eDogState::MoveToStation) << "skipped, and off with its plan";
    }
  }
}

TEST(TrainingObject, WithTwoPlacesAndOneTrainingAnArrivingDogGoesStraightToAPlace) {
  PlainPark run;
  // The level is raised before anyone arrives, so the second dog finds a free place and must not
  // pass through the line at all.
  PlayerDataSystem::Instance().GetTrainingValueState("T1").SpaceLevel = 2;
  run.Arrive();
  Dog& second = run.Arrive();
  EXPECT_EQ(TrainingPark::Now(second), eDogState::DoTraining);
  EXPECT_TRUE(run.T1().LineUp.empty());
}

TEST(TrainingObject, TheLineRunsFromTheNodeAlongXAtGroundHeight) {
  PlainPark run;
  TrainingObject& t1 = run.T1();
  ExpectAt(t1.WaitPos, {97, 0, -16}, "the node of T1");
  // Round numbers replace the node's position. The height of 2 shows that slots are put at height
  // 0 whatever the node's height is, and slots lie 3 apart along x: slot 3 is at 10 + 3 x 3 = 19.
  t1.WaitPos = {10, 2, 20};
  struct Case {
    int slot;
    glm::vec3 at;
  } cases[] = {{0, {10, 0, 20}}, {1, {13, 0, 20}}, {3, {19, 0, 20}}};
  for (const Case& c : cases) ExpectAt(t1.GetLinePos(c.slot), c.at, "slot " + std::to_string(c.slot));
}

TEST(TrainingObject, WhenATrainingEndsTheHeadTakesThePlaceAtOnceAndTheOthersStepUp) {
  PlainPark run;
  TrainingObject& t1 = run.T1();
  Dog& trainee = run.Arrive();
  // The elements of a braced list are evaluated from left to right, so waiting[0] is the first to
  // arrive and the head of the line.
  Dog* waiting[3] = {&run.Arrive(), &run.Arrive(), &run.Arrive()};
  run.Frames(40);
  for (int i = 0; i < 3; ++i) {
    ExpectAt(TrainingPark::Pos(*waiting[i]), t1.GetLinePos(i), "waiting on slot " + std::to_string(i));
    EXPECT_EQ(waiting[i]->AnimatePlayNow, "Idle");
  }
  // The others face the node once on their slots; the head turns to the line's fixed heading.
  const glm::vec3 facing = waiting[2]->TransformDogRoot->Forward();
  EXPECT_LT(glm::distance(facing, glm::vec3(-1, 0, 0)), 0.02f);
  EXPECT_LT(glm::distance(waiting[0]->TransformDogRoot->Forward(), glm::vec3(0, 0, 1)), 0.02f);

  // Returns straight after the step in which the state changed. The checks that follow therefore
  // see that same frame, and a head that took the place a frame later would fail them.
  run.FramesWhile(trainee, eDogState::DoTraining);
  // In the frame the training ended.
  EXPECT_EQ(TrainingPark::Now(*waiting[0]), eDogState::DoTraining);
  // An ASSERT, because the next line reads the first element.
  ASSERT_EQ(t1.LineUp.size(), 2u);
  EXPECT_EQ(t1.LineUp[0], waiting[1]);
  EXPECT_EQ(waiting[1]->AnimatePlayNow, "Run") << "walking up";
  run.Frames(10);
  ExpectAt(TrainingPark::Pos(*waiting[1]), t1.GetLinePos(0), "one slot up");
  ExpectAt(TrainingPark::Pos(*waiting[2]), t1.GetLinePos(1), "one slot up");
}

TEST(TrainingObject, ABoughtPlaceTakesExactlyOneDogFromTheLine) {
  PlainPark run;
  TrainingObject& t1 = run.T1();
  run.Arrive();
  for (int i = 0; i < 3; ++i) run.Arrive();
  // Raises the saved level; CheckSpace then makes the facility act on it. One training and three
  // waiting become two and two, so no dog is lost and no second one slips in.
  PlayerDataSystem::Instance().TrainingValueState_Space_AddOne("T1");
  t1.CheckSpace();
  EXPECT_EQ(t1.Train.size(), 2u);
  EXPECT_EQ(t1.LineUp.size(), 2u);
}

TEST(TrainingObject, ARenovationStopsTheLineAfterItsPassAndClearingMovesNobody) {
  // Declared before the park so that it outlives it. The shared link holds a plain pointer to it,
  // which is why the test sets that back to null at its end.
  struct Renovating : IRenovationState {
    bool DoingRenovate() const override { return true; }
  } renovating;
  PlainPark run;
  TrainingObject& t1 = run.T1();
  run.Arrive();
  Dog& a = run.Arrive();
  Dog& b = run.Arrive();
  EXPECT_TRUE(t1.LineUpPos.IsRunning());
  MetaLink::Current().RenovateSystem = &renovating;
  // Taken before the step while b is still on its way to its slot, so a changed position proves
  // that the last pass moved the dogs.
  const glm::vec3 before = TrainingPark::Pos(b);
  run.rt.Step(TrainingPark::Frame);
  EXPECT_FALSE(t1.LineUpPos.IsRunning()) << "its pass done, the routine ends";
  EXPECT_TRUE(t1.LineUpPos.IsEmpty());
  EXPECT_NE(TrainingPark::Pos(b), before) << "the pass still ran";
  // Ref tells whether its object still exists, which the plain reference t1 cannot. After the next
  // step t1 refers to a destroyed facility and must not be used.
  engine::Ref<TrainingObject> facility = &t1;
  // The lists are emptied within the call, but the facility is gone only after the next step, so
  // they can still be read here. The dogs keep their waiting state.
  t1.ClearTraining();
  EXPECT_TRUE(t1.Train.empty());
  EXPECT_TRUE(t1.LineUp.empty());
  EXPECT_EQ(TrainingPark::Now(a), eDogState::WaitTrainingLine);
  EXPECT_EQ(TrainingPark::Now(b), eDogState::WaitTrainingLine);
  run.rt.Step(TrainingPark::Frame);
  EXPECT_FALSE(facility) << "the facility destroys itself";
  MetaLink::Current().RenovateSystem = nullptr;
}

TEST(TrainingObject, TheBuySpaceHintShowsWhileAPlaceMayBeBought) {
  // Each case sits at an edge: with two places the hint is hidden at reward level 4 and shown at
  // 5, and with eight places even level 99 does not bring it up.
  struct Case {
    int space, reward;
    bool shown;
  } cases[] = {{1, 1, true}, {2, 4, false}, {2, 5, true}, {7, 55, true}, {8, 99, false}};
  PlainPark run;
  TrainingObject& t1 = run.T1();
  engine::SceneObject& hint = engine::SceneObject::Create("Hint");
  t1.ObjectBuySpaceTip = &hint;
  for (const Case& c : cases) {
    PlayerDataSystem::Instance().GetTrainingValueState("T1").SpaceLevel = c.space;
    PlayerDataSystem::Instance().GetTrainingValueState("T1").RewardLevel = c.reward;
    t1.CheckShowSpaceTip();
    EXPECT_EQ(hint.ActiveSelf(), c.shown) << "space " << c.space << " reward " << c.reward;
  }
}

TEST(TrainingObject, ATapOpensButADragDoesNot) {
  // Counts vibrations as the sign that a press was taken as a tap. It is declared before the park,
  // which holds a pointer to it, so that it lives longer.
  struct CountingDevice : test_support::FakeDevice {
    int vibrations = 0;
    void Vibrate(int) override { ++vibrations; }
  } device;
  PlainPark run;
  run.rt.Service<engine::Devices>().Set(&device, &run.settings, nullptr);
  // A movement of exactly 10 is still a tap; 10.5 is already a drag.
  struct Case {
    float moved;
    int vibrations;
  } cases[] = {{0, 1}, {10, 1}, {10.5f, 0}, {40, 0}};
  for (const Case& c : cases) {
    device.vibrations = 0;
    engine::PointerEventData press;
    press.pressPosition = {100, 100};
    press.position = {100 + c.moved, 100};
    run.T1().OnPointerClick(press);
    EXPECT_EQ(device.vibrations, c.vibrations) << "moved " << c.moved;
    // A tap queues the facility's popup; withdrawn so that the next tap is not refused.
    EXPECT_EQ(UIStation::IsLiningUp(eUI::Training), c.vibrations == 1) << "moved " << c.moved;
    UIStation::RemoveAction(eUI::Training);
  }
}
