// The spa with its own template: the walk to a unit, the dog laid on the bed, pampered by
// band while coach and effects follow its pace, the sparkle, the walk out; the line, the
// reservation of units, the looks by band and by capacity, and what happens when the
// sparkle is late, missing, or the spa is cleared.
#include "park/training/training_object_spa.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/park/training/spa_house.h"
#include "data/state/player_data_system.h"
#include "data/wallet/value_system.h"
#include "engine/graphics/animation.h"
#include "meta/offers/skip_systems.h"
#include "park/effects/particle_with_text.h"
#include "park/training/training_fixture.h"

using namespace dogpark;
using dogpark::test_support::TrainingPark;
using dogpark::test_support::TrainingRow;

namespace {

// The spa's row as the game has it: six places at most.
std::string SpaTable() {
  // The 13 characters replaced are the whole text "SpaceMax": 8 with its quotes. If the row were
  // written differently, find would return npos and replace would throw std::out_of_range, so a
  // changed fixture does not slip by with the wrong maximum.
  std::string spa = TrainingRow("T6", "Training_Spa", "None", "0");
  spa.replace(spa.find("\"SpaceMax\": 8"), 13, "\"SpaceMax\": 6");
  return "{" + TrainingRow("T1", "Plain", "T6", "0") + ", " + spa + "}";
}

// Reward levels at the start of each band in the fixture's value table.
constexpr int kBandReward[5] = {1, 10, 25, 50, 75};

// How the pool can answer for the finishing sparkle.
enum class Sparkle { Cached, Late, WithoutParticle, Missing };

// The four kinds of sparkle differ in what is registered and when: Cached and WithoutParticle
// before InitPark, Late after it, and Missing not at all.
struct SpaPark : TrainingPark {
  std::vector<engine::SceneObject*> sparkles;  // every sparkle the template made

  explicit SpaPark(int places = 1, int reward = kBandReward[0], Sparkle sparkle = Sparkle::Cached)
      : TrainingPark(SpaTable()) {
    Facility("Plain", "T1");
    PlayerDataSystem::Instance().UnlockTraining("T6");
    auto& state = PlayerDataSystem::Instance().GetTrainingValueState("T6");
    state.SpaceLevel = places;
    state.RewardLevel = reward;
    if (sparkle == Sparkle::Cached || sparkle == Sparkle::WithoutParticle) RegisterSparkle(sparkle);
    InitPark();
    // Registered after the preload: the pool has to load it, which takes frames.
    if (sparkle == Sparkle::Late) RegisterSparkle(sparkle);
  }
  void RegisterSparkle(Sparkle sparkle) {
    const bool particle = sparkle != Sparkle::WithoutParticle;
    // The callback keeps a pointer to this park and runs whenever a sparkle is built, so the park
    // must outlive the store's use of it. The pointers it collects do not own the objects.
    rt.Service<engine::AssetStore>().RegisterPrefab("Prefab/Particle/ParticleDone.prefab",
                                                    [this, particle](engine::SceneObject& root) {
                                                      if (particle) root.Add<Particle>();
                                                      sparkles.push_back(&root);
                                                    });
  }

  TrainingObject_Spa& Spa() { return dynamic_cast<TrainingObject_Spa&>(At("T6")); }
  // Gives the index of the unit the dog holds, or -1 when it holds none. The map stores the
  // element itself, so the index is found by comparing it with the entries of SpaElements.
  int UnitOf(Dog& dog) {
    const SpaElement* held = Spa().UsedElement.find(&dog);
    for (size_t j = 0; held && j < Spa().SpaElements.size(); ++j)
      if (Spa().SpaElements[j] == *held) return static_cast<int>(j);
    return -1;
  }
  void FramesWhile(const Dog& dog, eDogState state, int limit = 400) {
    for (int n = 0; Now(dog) == state && n < limit; ++n) rt.Step(Frame);
  }
  // Waits for the node and not for a state: the node turns to T6E only when the walk out is over,
  // and so this also covers a dog held back on its bed.
  void FramesUntilOut(const Dog& dog, int limit = 400) {
    for (int n = 0; dog.CurrentNodeKey != "T6E" && n < limit; ++n) rt.Step(Frame);
  }
  // Goes through CheckRewardLevel so that a running spa changes its look. band must be 0 to 4.
  void SetBand(int band) {
    PlayerDataSystem::Instance().GetTrainingValueState("T6").RewardLevel = kBandReward[band];
    Spa().CheckRewardLevel();
  }
};

bool Near(glm::vec3 a, glm::vec3 b, float within = 1e-3f) { return glm::distance(a, b) < within; }
// A quaternion and its negative are the same rotation, hence the absolute value. Equal turns give
// 1; the limit of 1 - 1e-5 lets about half a degree through. The angles are in degrees.
bool SameTurn(glm::quat a, glm::vec3 euler) {
  return std::abs(glm::dot(a, engine::Transform::FromEuler(euler))) > 1 - 1e-5f;
}
// In the tests this gives an object's place in the world. Inside SpaPark the name At means the
// fixture's lookup by facility id instead.
glm::vec3 At(const engine::Ref<engine::SceneObject>& object) { return object->GetTransform().Position(); }
// The pace is compared exactly because 1 is a value that is set, not one that is worked out.
bool IdleAtPaceOne(const engine::Ref<engine::Animator>& animator) {
  return animator->CurrentStateName() == "Idle" && animator->speed == 1;
}

}  // namespace

TEST(Spa, ADogIsLaidOnItsBedPamperedByItsCoachAndLeavesByTheExitWithTheSparkleAboveTheBed) {
  // The breeds are of different size, and the same bed, exit and sparkle positions must hold for
  // all of them.
  for (const char* breed : {"D2", "D1", "D3"}) {  // small, medium and large
    SCOPED_TRACE(breed);
    SpaPark run;
    TrainingObject_Spa& spa = run.Spa();
    // A copy of the element, so the test can still reach the coach and the effects after the dog
    // has given the unit back.
    const SpaElement unit = spa.SpaElements[0];
    const BigNumber before = ValueSystem::Instance().Money();
    Dog& dog = run.Arrive("T6", breed);
    EXPECT_EQ(TrainingPark::Now(dog), eDogState::MoveToTrainingSpot);
    EXPECT_EQ(run.UnitOf(dog), 0);
    EXPECT_TRUE(spa.TrainingPosRoutines.contains(&dog));

    run.FramesWhile(dog, eDogState::MoveToTrainingSpot);
    ASSERT_EQ(TrainingPark::Now(dog), eDogState::DoTraining);
    EXPECT_FALSE(spa.TrainingPosRoutines.contains(&dog));
    EXPECT_TRUE(Near(TrainingPark::Pos(dog), At(unit.StartPath.back()))) << "the root stays at the foot";
    // Root and model part here: the root stays on the last point of the way in, while the model is
    // moved to where the coach's object stands.
    EXPECT_TRUE(Near(dog.TransformDogRoot->Position(), At(unit.TransformCoach)))
        << "the model lies on the bed";
    EXPECT_TRUE(SameTurn(dog.TransformDogRoot->Rotation(), {0, -90, 0}));
    EXPECT_EQ(dog.AnimatePlayNow, "Spa1-3");
    // The coach turns to 180 degrees for the treatment and must be back at -90 after it.
    EXPECT_TRUE(SameTurn(unit.TransformCoach->GetTransform().Rotation(), {0, 180, 0}));
    EXPECT_EQ(unit.AnimatorCoach->CurrentStateName(), "Spa");
    // Effect k plays the state numbered k + 1, so the first one plays "Spa1".
    for (size_t k = 0; k < unit.AnimatorSpa.size(); ++k)
      EXPECT_EQ(unit.AnimatorSpa[k]->CurrentStateName(), "Spa" + std::to_string(k + 1));
    // Both routines are stored under the dog they follow. They must be gone when the treatment
    // ends, or they would go on driving a unit that may already serve another dog.
    EXPECT_TRUE(spa.UpdateAnimatorSpaRoutines.contains(&dog));
    EXPECT_TRUE(spa.UpdateAnimatorCoachRoutines.contains(&dog));
    const BigNumber paid = ValueSystem::Instance().Money() - before;
    EXPECT_GT(paid, BigNumber(0));

    run.FramesWhile(dog, eDogState::DoTraining);
    ASSERT_EQ(TrainingPark::Now(dog), eDogState::MoveToTrainingEnter);
    // Exactly one sparkle per visit. The ASSERT also protects the access to the first entry below.
    ASSERT_EQ(run.sparkles.size(), 1u);
    EXPECT_TRUE(
        Near(run.sparkles[0]->GetTransform().Position(), At(unit.TransformCoach) + glm::vec3(0, 3, 2.7f)));
    // The model's offset is back to zero before the walk out, so the dog seen and the dog walking
    // are in one place again.
    EXPECT_TRUE(Near(dog.TransformDogRoot->LocalPosition(), glm::vec3(0))) << "back on its root";
    EXPECT_TRUE(SameTurn(unit.TransformCoach->GetTransform().Rotation(), {0, -90, 0}));
    EXPECT_TRUE(IdleAtPaceOne(unit.AnimatorCoach));
    for (const auto& effect : unit.AnimatorSpa) EXPECT_TRUE(IdleAtPaceOne(effect));
    EXPECT_TRUE(spa.UsedElement.empty());
    EXPECT_TRUE(spa.UpdateAnimatorSpaRoutines.empty());
    EXPECT_TRUE(spa.UpdateAnimatorCoachRoutines.empty());
    EXPECT_TRUE(spa.TrainingEnterPosRoutines.contains(&dog));

    run.FramesUntilOut(dog);
    EXPECT_EQ(dog.CurrentNodeKey, "T6E");
    // The margin is wide because the dog is handed on close to the last point of the path rather
    // than exactly on it.
    EXPECT_TRUE(Near(TrainingPark::Pos(dog), At(unit.EndPath.back()), 0.7f))
        << "handed back at the exit, " << glm::distance(TrainingPark::Pos(dog), At(unit.EndPath.back()));
    EXPECT_FALSE(spa.TrainingEnterPosRoutines.contains(&dog));
    EXPECT_EQ((ValueSystem::Instance().Money() - before).ToString(), paid.ToString()) << "paid once";
  }
}

TEST(Spa, TheLineRunsAlongPlusZFromTheNodeAndItsHeadFacesMinusZ) {
  SpaPark run(1);
  TrainingObject_Spa& spa = run.Spa();
  const glm::vec3 w = spa.WaitPos;
  // Place 2 lies 6 beyond the wait position, which is a step of 3 for each dog: places 0, 1 and 2
  // are at 0, 3 and 6 along z. The height is 0 whatever WaitPos holds.
  EXPECT_TRUE(Near(spa.GetLinePos(2), {w.x, 0, w.z + 6}));
  // This dog takes the only unit, so the three after it have to line up.
  run.Arrive("T6");
  std::vector<Dog*> waiting;
  for (int i = 0; i < 3; ++i) waiting.push_back(&run.Arrive("T6"));
  // Gives all three time to reach their places, while the first dog must still hold its unit;
  // otherwise the line would already have moved up.
  run.Frames(40);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(TrainingPark::Now(*waiting[static_cast<size_t>(i)]), eDogState::WaitTrainingLine);
    EXPECT_TRUE(Near(TrainingPark::Pos(*waiting[static_cast<size_t>(i)]), spa.GetLinePos(i)))
        << "place " << i;
  }
  EXPECT_TRUE(SameTurn(waiting[0]->TransformDogRoot->Rotation(), {0, 180, 0}));
}

TEST(Spa, ADogTakesTheFirstFreeUnitAndALeavingDogFreesItsUnitForTheNextInLine) {
  // Three places: A, B, C take units 0, 1, 2. Unit 1 is the farthest walk, so A leaves
  // first, then C, then B: D takes 0, E takes 2, and F, with 0 and 2 held, takes 1.
  SpaPark run(3);
  std::vector<Dog*> dogs;
  for (int i = 0; i < 6; ++i) {
    dogs.push_back(&run.Arrive("T6"));
    // The three frames between arrivals keep the dogs apart in time, so that one unit becomes free
    // at a time and the order of leaving is fixed.
    run.Frames(3);
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(run.UnitOf(*dogs[static_cast<size_t>(i)]), i);
  EXPECT_EQ(TrainingPark::Now(*dogs[3]), eDogState::WaitTrainingLine);
  // Entry k names both the dog that leaves and the unit it held, since dogs 0 to 2 hold units 0 to
  // 2. Dog 3 + k is the one that moves up: for k = 1, dog 2 leaves and dog 4 gets unit 2.
  const int leaving[] = {0, 2, 1};
  for (int k = 0; k < 3; ++k) {
    Dog& out = *dogs[static_cast<size_t>(leaving[k])];
    Dog& in = *dogs[static_cast<size_t>(3 + k)];
    // Returns at once for a dog that is already training, so the pair of waits works wherever the
    // dog stands in its visit.
    run.FramesWhile(out, eDogState::MoveToTrainingSpot);
    run.FramesWhile(out, eDogState::DoTraining);
    EXPECT_EQ(TrainingPark::Now(in), eDogState::MoveToTrainingSpot) << "in the same frame";
    EXPECT_EQ(run.UnitOf(in), leaving[k]);
  }
}

TEST(Spa, OneAndSixPlacesUseThatManyUnitsAndTheNextDogWaits) {
  for (int places : {1, 6}) {
    SCOPED_TRACE(testing::Message() << places << " places");
    SpaPark run(places);
    std::vector<Dog*> dogs;
    // The loop runs up to and including places, which makes one dog more than there are units:
    // seven dogs for six places.
    for (int i = 0; i <= places; ++i) {
      dogs.push_back(&run.Arrive("T6", i % 2 ? "D2" : "D3"));
      run.Frames(1);
    }
    // Waits for the last dog that got a unit. The earlier ones must still be in treatment by then,
    // as the loop below expects all of them to train together.
    run.FramesWhile(*dogs[static_cast<size_t>(places - 1)], eDogState::MoveToTrainingSpot);
    for (int i = 0; i < places; ++i) {
      EXPECT_EQ(TrainingPark::Now(*dogs[static_cast<size_t>(i)]), eDogState::DoTraining);
      EXPECT_EQ(run.UnitOf(*dogs[static_cast<size_t>(i)]), i);
    }
    Dog& last = *dogs.back();
    EXPECT_EQ(TrainingPark::Now(last), eDogState::WaitTrainingLine);
    // The first dog's unit is 0, so that is the one the waiting dog must receive, also when six
    // units are in use.
    run.FramesWhile(*dogs[0], eDogState::DoTraining);
    EXPECT_EQ(run.UnitOf(last), 0);
    run.FramesWhile(last, eDogState::MoveToTrainingSpot);
    EXPECT_EQ(TrainingPark::Now(last), eDogState::DoTraining);
  }
}

TEST(Spa, TheBandChoosesTheDogsTreatmentAndTheDecorationThatStandsInPlace) {
  struct Case {
    int reward, band;
    const char* state;
  };
  // Reward 0 lies below the first band's start and still counts as band 0. The first three bands
  // share one treatment; only 50 and 75 bring another.
  const Case cases[] = {{0, 0, "Spa1-3"},  {1, 0, "Spa1-3"}, {10, 1, "Spa1-3"},
                        {25, 2, "Spa1-3"}, {50, 3, "Spa4"},  {75, 4, "Spa5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "reward " << c.reward);
    SpaPark run(1, c.reward);
    TrainingObject_Spa& spa = run.Spa();
    // The decorations are not switched off but moved 10000 down, so the test reads their position.
    // ActiveSelf would say nothing about which one stands in place.
    for (int k = 0; k < 5; ++k)
      EXPECT_TRUE(Near(spa.Levels[static_cast<size_t>(k)]->GetTransform().LocalPosition(),
                       k == c.band ? glm::vec3(0) : glm::vec3(0, -10000, 0)))
          << "Levels " << k;
    Dog& dog = run.Arrive("T6");
    run.FramesWhile(dog, eDogState::MoveToTrainingSpot);
    EXPECT_EQ(dog.AnimatePlayNow, c.state);
    // rfind with start 0 succeeds only at the very beginning, so this asks whether the animator's
    // state starts with the treatment's name. The state may carry more text after it.
    EXPECT_EQ(dog.AnimatorDog->CurrentStateName().rfind(c.state, 0), 0u) << "a state of the dog's model";
  }
}

TEST(Spa, BoughtPlacesShowTheirBedsAndCoachesAndTheHintStandsAtTheNextUnit) {
  // None, some and all of the six places.
  for (int space : {0, 2, 6}) {
    SCOPED_TRACE(testing::Message() << "space " << space);
    SpaPark run(space);
    TrainingObject_Spa& spa = run.Spa();
    for (engine::SceneObject* band : spa.Levels) {
      // Child c stands for unit c, so there must be six of them before the loop reads them. The
      // decorations moved away are checked as well, because a band change only moves them back.
      ASSERT_EQ(band->ChildCount(), 6u);
      for (size_t c = 0; c < 6; ++c) EXPECT_EQ(band->Child(c)->ActiveSelf(), static_cast<int>(c) < space);
    }
    // The coaches do not hang under the bands' children checked above, so their visibility has to
    // be checked separately.
    for (size_t j = 0; j < 6; ++j)
      EXPECT_EQ(spa.SpaElements[j].TransformCoach->ActiveSelf(), static_cast<int>(j) < space)
          << "coach " << j;
    EXPECT_EQ(spa.ObjectBuySpaceTip->ActiveSelf(), space < 6);
    // With two places bought the next unit has index 2. The hint stands 0.1 above the parent of
    // that training place, not at the place itself.
    if (space == 2) {
      EXPECT_TRUE(Near(spa.ObjectBuySpaceTip->GetTransform().Position(),
                       spa.TrainingPos[2]->Parent()->Position() + glm::vec3(0, 0.1f, 0)));
    }
  }
}

TEST(Spa, CoachAndEffectsKeepTheDogsPaceAndGoBackToPaceOneAfterIt) {
  SpaPark run(1);
  // A coach halves the time and the training-skip boost doubles the pace: four times as fast.
  PlayerDataSystem::Instance().GetTrainingForeverValueState("T6").HaveCoach = true;
  GameSystem::TrainingSkipSystem().Init();
  GameSystem::TrainingSkipSystem().SetState(eCoolDownStateNow::Active);
  const SpaElement unit = run.Spa().SpaElements[0];
  Dog& dog = run.Arrive("T6");
  run.FramesWhile(dog, eDogState::MoveToTrainingSpot);
  // Two more frames let the routines that follow the dog hand its pace on to the coach and the
  // effects.
  run.Frames(2);
  ASSERT_EQ(TrainingPark::Now(dog), eDogState::DoTraining);
  // Two for the coach times two for the boost. The values below must match it, or the coach would
  // still be moving when the dog is done, or stop before it.
  EXPECT_FLOAT_EQ(dog.NowAnimateSpeed(), 4);
  EXPECT_FLOAT_EQ(unit.AnimatorCoach->speed, 4);
  for (const auto& effect : unit.AnimatorSpa) EXPECT_FLOAT_EQ(effect->speed, 4);
  run.FramesWhile(dog, eDogState::DoTraining);
  // The extra frames would show a routine that outlived the visit, since it would set the pace to
  // 4 again.
  run.Frames(2);
  EXPECT_TRUE(IdleAtPaceOne(unit.AnimatorCoach));
  for (const auto& effect : unit.AnimatorSpa) EXPECT_TRUE(IdleAtPaceOne(effect));
}

TEST(Spa, WithoutASparkleToBeHadTheDogStillLeavesAndFreesItsUnit) {
  // Two ways to get no sparkle: the template exists but has no Particle on it, or there is no
  // template at all. Neither may keep the dog on the bed or the unit taken.
  for (Sparkle sparkle : {Sparkle::WithoutParticle, Sparkle::Missing}) {
    SCOPED_TRACE(sparkle == Sparkle::Missing ? "no template" : "no particle on it");
    SpaPark run(1, kBandReward[0], sparkle);
    TrainingObject_Spa& spa = run.Spa();
    const SpaElement unit = spa.SpaElements[0];
    Dog& dog = run.Arrive("T6");
    run.FramesWhile(dog, eDogState::MoveToTrainingSpot);
    run.FramesWhile(dog, eDogState::DoTraining);
    run.FramesUntilOut(dog);
    EXPECT_EQ(dog.CurrentNodeKey, "T6E");
    EXPECT_TRUE(spa.UsedElement.empty());
    EXPECT_TRUE(IdleAtPaceOne(unit.AnimatorCoach));
    int told = 0;
    // Adds 1 for each error line that contains "sparkle". The expected 1 rules out both silence
    // and a message repeated in each frame.
    for (const std::string& line : run.logs.errors) told += line.find("sparkle") != std::string::npos;
    EXPECT_EQ(told, 1) << "the missing sparkle is logged";
  }
}

TEST(Spa, ALateSparkleKeepsTheDogOnItsBedAndANewcomerWithNoBoughtUnitFreeGoesOn) {
  SpaPark run(1, kBandReward[0], Sparkle::Late);
  TrainingObject_Spa& spa = run.Spa();
  const SpaElement unit = spa.SpaElements[0];
  // The spa has a single bought place, which this dog holds until its sparkle has been dealt with.
  Dog& leaving = run.Arrive("T6");
  run.FramesWhile(leaving, eDogState::MoveToTrainingSpot);
  Dog& next = run.Arrive("T6", "D2");
  ASSERT_EQ(TrainingPark::Now(next), eDogState::WaitTrainingLine);
  // The state leaves DoTraining as usual, but the load takes frames, and until it is done the dog
  // stays on the bed and keeps its unit.
  run.FramesWhile(leaving, eDogState::DoTraining);
  ASSERT_TRUE(run.sparkles.empty()) << "the sparkle is still loading";
  EXPECT_TRUE(Near(leaving.TransformDogRoot->Position(), At(unit.TransformCoach))) << "still on the bed";
  EXPECT_EQ(run.UnitOf(leaving), 0);
  // The freed place went to the next dog, but unit 0 is held and unit 1 is not bought.
  EXPECT_EQ(run.UnitOf(next), -1);
  // The leaving dog no longer counts as training although it still holds unit 0, and the next dog
  // was not added, because it got no unit. A unit and a place in Train are given up at different
  // moments.
  EXPECT_TRUE(spa.Train.empty());
  EXPECT_NE(TrainingPark::Now(next), eDogState::MoveToTrainingSpot);
  // The walk out begins once the sparkle has loaded, so this wait covers the rest of the load and
  // the way to the exit.
  run.FramesUntilOut(leaving);
  EXPECT_EQ(leaving.CurrentNodeKey, "T6E");
  ASSERT_EQ(run.sparkles.size(), 1u);
  EXPECT_TRUE(
      Near(run.sparkles[0]->GetTransform().Position(), At(unit.TransformCoach) + glm::vec3(0, 3, 2.7f)));
  EXPECT_TRUE(spa.UsedElement.empty());
}

TEST(Spa, ClearingTheSpaStopsEveryWalkAndRoutineAndNobodyTrainsAfterIt) {
  SpaPark run(2);
  TrainingObject_Spa& spa = run.Spa();
  Dog& trainee = run.Arrive("T6");
  // The first dog reaches its bed before the second arrives, so the clearing meets both cases at
  // once: a dog with pace routines and a dog on its way in.
  run.FramesWhile(trainee, eDogState::MoveToTrainingSpot);
  Dog& walking = run.Arrive("T6");
  run.Frames(3);
  // Without these two checks the empty maps below would prove nothing.
  ASSERT_TRUE(spa.TrainingPosRoutines.contains(&walking));
  ASSERT_TRUE(spa.UpdateAnimatorSpaRoutines.contains(&trainee));
  spa.ClearTraining();
  EXPECT_TRUE(spa.TrainingPosRoutines.empty());
  EXPECT_TRUE(spa.TrainingEnterPosRoutines.empty());
  EXPECT_TRUE(spa.UpdateAnimatorSpaRoutines.empty());
  EXPECT_TRUE(spa.UpdateAnimatorCoachRoutines.empty());
  EXPECT_TRUE(spa.UsedElement.empty());
  const glm::vec3 stoppedAt = TrainingPark::Pos(walking);
  // Sixty frames would carry a walk that had survived well past its next step, so an unchanged
  // position means that nothing moves the dog any more.
  run.Frames(60);
  EXPECT_NE(TrainingPark::Now(walking), eDogState::DoTraining);
  EXPECT_TRUE(Near(TrainingPark::Pos(walking), stoppedAt)) << "its walk stopped before its next step";
}

TEST(Spa, UpgradesInTheMiddleOfAVisitStrandNobody) {
  // One dog pampered, one waiting; then the band and the capacity rise.
  SpaPark run(1);
  TrainingObject_Spa& spa = run.Spa();
  Dog& trainee = run.Arrive("T6");
  run.FramesWhile(trainee, eDogState::MoveToTrainingSpot);
  Dog& waiting = run.Arrive("T6");
  ASSERT_EQ(TrainingPark::Now(waiting), eDogState::WaitTrainingLine);
  // The band rises while the dog is on the bed. Its treatment was chosen when it began, so only
  // the decoration changes now.
  run.SetBand(4);
  EXPECT_TRUE(Near(spa.Levels[4]->GetTransform().LocalPosition(), glm::vec3(0)));
  PlayerDataSystem::Instance().GetTrainingValueState("T6").SpaceLevel = 2;
  // CheckSpace reads the stored number and takes the waiting dog in before it returns, which is
  // why no frame is stepped ahead of the check.
  spa.CheckSpace();
  EXPECT_EQ(TrainingPark::Now(waiting), eDogState::MoveToTrainingSpot) << "the new place takes it";
  // Unit 0 is still held by the first dog, so the waiting one gets the unit just bought, whose
  // coach must be visible by now.
  EXPECT_EQ(run.UnitOf(waiting), 1);
  EXPECT_TRUE(spa.SpaElements[1].TransformCoach->ActiveSelf());
  EXPECT_EQ(trainee.AnimatePlayNow, "Spa1-3") << "a treatment under way keeps its state";
  run.FramesWhile(waiting, eDogState::MoveToTrainingSpot);
  EXPECT_EQ(waiting.AnimatePlayNow, "Spa5") << "a treatment begun now is the new band's";
  // Both visits must end at the exit although band and capacity changed in the middle. After that,
  // nobody may be left in Train, in a unit or on a walk.
  for (Dog* dog : {&trainee, &waiting}) {
    run.FramesUntilOut(*dog);
    EXPECT_EQ(dog->CurrentNodeKey, "T6E");
  }
  EXPECT_TRUE(spa.Train.empty());
  EXPECT_TRUE(spa.UsedElement.empty());
  EXPECT_TRUE(spa.TrainingPosRoutines.empty());
  EXPECT_TRUE(spa.TrainingEnterPosRoutines.empty());
}
