// The obedience school with its own template: lanes, walks, coaches and looks.
#include "park/training/training_object_obedience.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/people/coach_model.h"
#include "data/state/player_data_system.h"
#include "data/tables/route_tables.h"
#include "data/tables/training_tables.h"
#include "engine/graphics/animation.h"
#include "park/training/training_fixture.h"

using namespace dogpark;
using dogpark::test_support::TrainingPark;

namespace {

// The constructor writes the levels of T1 before InitPark runs, so the school comes up with the
// wanted places and reward and needs no further call. A test that changes the reward later goes
// through SetReward.
struct SchoolPark : TrainingPark {
  explicit SchoolPark(int places = 1, int reward = 1) {
    Facility("Yard", "T2");
    Facility("Pool", "T3");
    PlayerDataSystem::Instance().GetTrainingValueState("T1").SpaceLevel = places;
    PlayerDataSystem::Instance().GetTrainingValueState("T1").RewardLevel = reward;
    InitPark();
  }
  // The cast is to a reference, so it throws std::bad_cast when T1 was built as another kind of
  // facility, and the test ends there instead of going on with a wrong object.
  TrainingObject_Obedience& School() { return dynamic_cast<TrainingObject_Obedience&>(At("T1")); }
  // Frames until the dog's state is not state any more; at most limit.
  int FramesWhile(const Dog& dog, eDogState state, int limit = 600) {
    // Returns 0 without stepping a frame when the dog has already left the state. A result equal
    // to limit can mean that the state did not change at all, so the tests look at the state again
    // after the wait.
    int n = 0;
    while (Now(dog) == state && n < limit) {
      rt.Step(Frame);
      ++n;
    }
    return n;
  }
  // Changing the stored level does not by itself move the look of the school; CheckRewardLevel is
  // what makes the school read the new value. Keep the two lines in this order.
  void SetReward(int reward) {
    PlayerDataSystem::Instance().GetTrainingValueState("T1").RewardLevel = reward;
    School().CheckRewardLevel();
  }
};

// Position is used rather than LocalPosition, because path points, training places and route nodes
// hang under different parents and are compared with one another.
glm::vec3 PointAt(const engine::Ref<engine::SceneObject>& point) { return point->GetTransform().Position(); }

// band must be 0 to 4 and is not checked. The list runs in the same order as school.Levels, which
// the template test below proves.
const engine::Animator& CoachOf(const ObedienceElement& lane, int band) { return *lane.AnimatorsCoach[band]; }

// The margin only takes up rounding: a dog 1.55 too low, standing on the floor instead of on the
// stage, is far outside it.
bool SamePlace(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 1e-4f; }

// The comparison is by content and exact. "Idle" gives false, so a dog that reached its place
// without picking a trick is caught.
bool IsTrick(const std::string& name) {
  static const char* tricks[] = {"Circle", "Down", "Roll", "Shake", "Stand"};
  return std::any_of(std::begin(tricks), std::end(tricks), [&](const char* t) { return name == t; });
}

}  // namespace

TEST(ObedienceSchool, TheTemplateHoldsALanePerPlaceWithMatchingPathsAndCoachesInsideTheBands) {
  SchoolPark run;
  TrainingObject_Obedience& school = run.School();
  // The maximum comes from the table and not from a number here, so adding a place to the table
  // without adding a lane to the template fails this test.
  const int spaceMax = school.TrainingTable->SpaceMax("T1");
  EXPECT_GE(static_cast<int>(school.Path.size()), spaceMax);
  // The same bound as for Path, written the other way round: with a maximum of 8, more than 7
  // means at least 8.
  EXPECT_GT(static_cast<int>(school.TrainingPos.size()), spaceMax - 1);
  // The loop runs over the lanes but also indexes TrainingPos with i, so that list must be at
  // least as long as Path.
  for (size_t i = 0; i < school.Path.size(); ++i) {
    SCOPED_TRACE("lane " + std::to_string(i));
    const ObedienceElement& lane = school.Path[i];
    // A dog that set out on the lower path can end on the stage path when the band rises on the
    // way, so both variants are held to the same number of points.
    EXPECT_EQ(lane.Level1_4Path_Start.size(), lane.Level5Path_Start.size());
    EXPECT_EQ(lane.Level1_4Path_End.size(), lane.Level5Path_End.size());
    // The way in ends on the place; on the stage, at its height above it.
    const glm::vec3 place = school.TrainingPos[i]->Position();
    EXPECT_TRUE(SamePlace(PointAt(lane.Level1_4Path_Start.back()), place));
    EXPECT_TRUE(SamePlace(PointAt(lane.Level5Path_Start.back()), place + glm::vec3(0, 1.55f, 0)));
    // The way out ends exactly on the exit node, where the dog's next route starts.
    EXPECT_TRUE(SamePlace(PointAt(lane.Level1_4Path_End.back()), school.PathNodeTable->Pos("T1E")));
    // This has to be an ASSERT: the loop below reads five entries and would run past the end of a
    // shorter list.
    ASSERT_EQ(lane.AnimatorsCoach.size(), 5u);
    for (size_t band = 0; band < 5; ++band)
      EXPECT_EQ(lane.AnimatorsCoach[band]->Owner().Parent()->Parent(), school.Levels[band]);
  }
  // Child i of a band belongs to place i. The test of the bought places counts on that when it
  // compares a child's index with the number of places.
  for (engine::SceneObject* band : school.Levels) EXPECT_EQ(static_cast<int>(band->ChildCount()), spaceMax);
  // Every trick a dog may pick is a state of the coach.
  const auto coach = content::CoachTrickController();
  // The coach is told to play the trick by the name the dog picked, so a name it lacks would leave
  // it without a matching state. The temporary Dog lives until the loop ends, since the range is
  // bound to its member.
  for (const std::string& trick : Dog().AnimateObedience) EXPECT_GE(coach->FindState(trick), 0) << trick;
  EXPECT_GE(coach->FindState("Idle"), 0);
}

TEST(ObedienceSchool, DogsTakeTheFirstFreeLanesWalkInFacingTheirCoachAndTrainWithIt) {
  SchoolPark run(2);
  TrainingObject_Obedience& school = run.School();
  Dog& first = run.Arrive();
  Dog& second = run.Arrive();
  // find gives a null pointer for a dog without a lane, and the lines below dereference it, hence
  // ASSERT.
  ASSERT_NE(school.UsedElement.find(&first), nullptr);
  ASSERT_NE(school.UsedElement.find(&second), nullptr);
  EXPECT_TRUE(*school.UsedElement.find(&first) == school.Path[0]);
  EXPECT_TRUE(*school.UsedElement.find(&second) == school.Path[1]);
  EXPECT_EQ(TrainingPark::Now(first), eDogState::MoveToTrainingSpot);
  EXPECT_TRUE(school.TrainingPosRoutines.contains(&first));

  // Either walk may be the longer one, so both are waited for. If the first dog is already
  // training when the second arrives, the second wait takes no frame.
  run.FramesWhile(second, eDogState::MoveToTrainingSpot);
  run.FramesWhile(first, eDogState::MoveToTrainingSpot);
  for (int i = 0; i < 2; ++i) {
    Dog& dog = i == 0 ? first : second;
    SCOPED_TRACE("dog " + std::to_string(i));
    EXPECT_EQ(TrainingPark::Now(dog), eDogState::DoTraining);
    EXPECT_TRUE(SamePlace(TrainingPark::Pos(dog), school.TrainingPos[i]->Position()));
    // Both vectors have length 1, so a distance near 0 means the same direction: the dog looks
    // along plus x.
    EXPECT_LT(glm::distance(dog.TransformDogRoot->Forward(), glm::vec3(1, 0, 0)), 1e-4f) << "faces its coach";
    EXPECT_FALSE(school.TrainingPosRoutines.contains(&dog));
    EXPECT_TRUE(IsTrick(dog.AnimatePlayNow)) << dog.AnimatePlayNow;
    const ObedienceElement& lane = school.Path[i];
    // The trick is one of several, so the test compares the coach with what this dog picked and
    // not with a fixed name. Band 0 is the shown one because the reward is 1.
    EXPECT_EQ(CoachOf(lane, 0).CurrentStateName(), dog.AnimatePlayNow) << "the shown band's coach";
    EXPECT_EQ(CoachOf(lane, 1).CurrentStateName(), "Idle") << "the hidden bands' coaches stay";
  }
}

TEST(ObedienceSchool, ALeavingDogFreesItsLaneForTheNextWhileItWalksOutToTheExit) {
  SchoolPark run(1);
  TrainingObject_Obedience& school = run.School();
  Dog& first = run.Arrive();
  Dog& second = run.Arrive();
  EXPECT_EQ(TrainingPark::Now(second), eDogState::WaitTrainingLine);
  // Two waits, one per state, take the first dog through its walk and its training. The second
  // wait stops right after the frame in which the training ended, so the checks below see the
  // handover as that frame left it.
  run.FramesWhile(first, eDogState::MoveToTrainingSpot);
  run.FramesWhile(first, eDogState::DoTraining);
  // The same frame: the first walks out, the second has its lane.
  EXPECT_TRUE(school.TrainingEnterPosRoutines.contains(&first));
  EXPECT_EQ(school.UsedElement.find(&first), nullptr);
  ASSERT_NE(school.UsedElement.find(&second), nullptr);
  EXPECT_TRUE(*school.UsedElement.find(&second) == school.Path[0]);
  EXPECT_EQ(first.CurrentNodeKey, "T1") << "unchanged until the walk out ends";
  // The lane already belongs to the second dog, but that one is still walking in, so the coach has
  // to be back at rest and not carry on with the first dog's trick.
  EXPECT_EQ(CoachOf(school.Path[0], 0).CurrentStateName(), "Idle");

  run.FramesWhile(first, eDogState::MoveToTrainingEnter);
  EXPECT_EQ(first.CurrentNodeKey, "T1E");
  EXPECT_TRUE(SamePlace(TrainingPark::Pos(first), school.PathNodeTable->Pos("T1E")));
  EXPECT_EQ(TrainingPark::Now(first), eDogState::MoveToStation) << "on with its plan";
  EXPECT_FALSE(school.TrainingEnterPosRoutines.contains(&first));
}

TEST(ObedienceSchool, AtBandFourATrainingDogRisesOntoTheStageAndAWalkingOneTakesTheStagePath) {
  SchoolPark run(2);
  TrainingObject_Obedience& school = run.School();
  Dog& trainee = run.Arrive();
  run.FramesWhile(trainee, eDogState::MoveToTrainingSpot);
  run.rt.Step(TrainingPark::Frame);  // its state shows DoTraining from its next update
  Dog& walker = run.Arrive();
  // Five frames put the walker on its way but not yet at its place. The ASSERT keeps the test from
  // passing on a dog that had already arrived.
  run.Frames(5);
  ASSERT_EQ(TrainingPark::Now(walker), eDogState::MoveToTrainingSpot);

  // 75 is the lowest reward of band four. Both dogs are in the middle of their visit when the band
  // changes.
  run.SetReward(75);
  const glm::vec3 place = school.TrainingPos[0]->Position();
  EXPECT_FLOAT_EQ(TrainingPark::Pos(trainee).y, 1.55f);
  EXPECT_FLOAT_EQ(TrainingPark::Pos(trainee).x, place.x);
  EXPECT_FLOAT_EQ(TrainingPark::Pos(trainee).z, place.z);
  EXPECT_FLOAT_EQ(TrainingPark::Pos(walker).y, 0) << "a dog on its way is not lifted";
  // The walker set out under band 0, yet it must end on the last point of the stage path of lane
  // 1, so the change reaches a walk already under way.
  run.FramesWhile(walker, eDogState::MoveToTrainingSpot);
  EXPECT_TRUE(SamePlace(TrainingPark::Pos(walker), PointAt(school.Path[1].Level5Path_Start.back())));
}

TEST(ObedienceSchool, ARewardChangeTellsEachLanesCoachWhatItsDogIsDoing) {
  SchoolPark run(2);
  TrainingObject_Obedience& school = run.School();
  Dog& trainee = run.Arrive();
  run.FramesWhile(trainee, eDogState::MoveToTrainingSpot);
  run.rt.Step(TrainingPark::Frame);
  Dog& walker = run.Arrive();
  run.rt.Step(TrainingPark::Frame);
  // Both coaches belong to band 1 while band 0 is still shown, so they are taken from the hidden
  // band before it takes over.
  engine::Animator& trainersCoach = *school.Path[0].AnimatorsCoach[1];
  engine::Animator& walkersCoach = *school.Path[1].AnimatorsCoach[1];
  // A coach at rest shows "Idle" anyway. Starting it on "Stand" means that the "Idle" found below
  // can only come from the reward change.
  walkersCoach.Play("Stand");
  run.SetReward(10);  // band 1: its coaches take over
  EXPECT_EQ(trainersCoach.CurrentStateName(), trainee.AnimatePlayNow);
  EXPECT_EQ(walkersCoach.CurrentStateName(), "Idle");
  EXPECT_TRUE(school.Levels[1]->ActiveSelf());
  EXPECT_FALSE(school.Levels[0]->ActiveSelf());
  (void)walker;
}

TEST(ObedienceSchool, TheBandLookFollowsTheRewardLevelFromTheTopDown) {
  // The pairs 9 and 10, 49 and 50, 74 and 75 stand on both sides of a threshold, so an off-by-one
  // in the comparison shows.
  struct Case {
    int reward, band;
  } cases[] = {{1, 0}, {9, 0}, {10, 1}, {25, 2}, {49, 2}, {50, 3}, {74, 3}, {75, 4}, {100, 4}};
  SchoolPark run;
  // One park goes through all cases, so a step from 9 to 10 must also hide the band shown before:
  // exactly one of the five may be active.
  for (const Case& c : cases) {
    run.SetReward(c.reward);
    EXPECT_EQ(run.School().RewardBand(), c.band) << "reward " << c.reward;
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(run.School().Levels[k]->ActiveSelf(), k == c.band) << "reward " << c.reward;
  }
}

TEST(ObedienceSchool, TheSchoolhouseFollowsTheRenovationsAndTheRewardsOfTheFifthAndSeventhPlace) {
  // The table asks reward 18 before the fifth place and 40 before the seventh.
  struct Case {
    int renovations, reward;
    // The entry equals the number of renovations and the look depends on the reward alone: 17
    // gives look 1, 18 gives look 2, 40 gives look 3 and also switches the text. Six renovations
    // lead past the last of the six entries, so none is shown.
    int entry, look;  // entry -1: no look shown
    int text;
  } cases[] = {
      {0, 1, 0, 1, 0}, {0, 17, 0, 1, 0}, {0, 18, 0, 2, 0}, {0, 39, 0, 2, 0}, {0, 40, 0, 3, 1},
      {1, 1, 1, 1, 0}, {2, 60, 2, 3, 1}, {3, 1, 3, 1, 0},  {5, 60, 5, 3, 1}, {6, 1, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "renovations " << c.renovations << " reward " << c.reward);
    SchoolPark run;
    // Renovations can only be added here, not set, so a new park is made for each case. SetReward
    // follows them, because its check is what brings the schoolhouse up to date.
    for (int i = 0; i < c.renovations; ++i) PlayerDataSystem::Instance().AddRenovateTimes();
    run.SetReward(c.reward);
    TrainingObject_Obedience& school = run.School();
    ASSERT_EQ(school.MainLevels.size(), 6u);
    for (size_t j = 0; j < school.MainLevels.size(); ++j) {
      const ObedienceMainLevel& m = school.MainLevels[j];
      // With entry -1 this is false for each j, which demands that all three looks of all six
      // entries are off.
      const bool here = static_cast<int>(j) == c.entry;
      EXPECT_EQ(m.Level1->ActiveSelf(), here && c.look == 1) << "entry " << j;
      EXPECT_EQ(m.Level2->ActiveSelf(), here && c.look == 2) << "entry " << j;
      EXPECT_EQ(m.Level3->ActiveSelf(), here && c.look == 3) << "entry " << j;
    }
    EXPECT_EQ(school.ObjectsText[0]->ActiveSelf(), c.text == 0);
    EXPECT_EQ(school.ObjectsText[1]->ActiveSelf(), c.text == 1);
  }
}

TEST(ObedienceSchool, EachBoughtPlaceShowsItsLaneInEveryBandAndTheHintStandsAtTheNext) {
  // The hint depends on the reward too: with two places it shows at 5 and not at 4. With eight
  // places nothing is left to buy, so even 99 does not bring it up.
  struct Case {
    int places, reward;
    bool hint;
  } cases[] = {{1, 1, true}, {2, 5, true}, {2, 4, false}, {7, 55, true}, {8, 99, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.places << " places");
    SchoolPark run(c.places, c.reward);
    TrainingObject_Obedience& school = run.School();
    // The hidden bands are checked as well, since they must already have the right lanes when a
    // later reward change shows them.
    for (engine::SceneObject* band : school.Levels)
      for (size_t spot = 0; spot < band->ChildCount(); ++spot)
        EXPECT_EQ(band->Child(spot)->ActiveSelf(), static_cast<int>(spot) < c.places) << "spot " << spot;
    EXPECT_EQ(school.ObjectBuySpaceTip->ActiveSelf(), c.hint);
    // Places count from 0, so with two bought the next one is TrainingPos[2]. With eight there is
    // no next place to look up.
    if (c.places < 8) {
      EXPECT_TRUE(SamePlace(school.ObjectBuySpaceTip->GetTransform().Position(),
                            school.TrainingPos[c.places]->Parent()->Position()));
    }
  }
}

TEST(ObedienceSchool, ClearingStopsEveryWalkFreesTheLanesAndRemovesTheSchool) {
  SchoolPark run(3);
  TrainingObject_Obedience& school = run.School();
  Dog& out = run.Arrive();
  // The first dog is taken past its training and only then does the second arrive, so one walk out
  // and one walk in run at the same moment.
  run.FramesWhile(out, eDogState::MoveToTrainingSpot);
  run.FramesWhile(out, eDogState::DoTraining);
  Dog& in = run.Arrive();
  run.Frames(2);
  ASSERT_TRUE(school.TrainingEnterPosRoutines.contains(&out));
  ASSERT_TRUE(school.TrainingPosRoutines.contains(&in));
  // The handles are copied because clearing empties both maps; afterwards they are the only way to
  // ask whether the walks were stopped.
  engine::Disposable walkOut = *school.TrainingEnterPosRoutines.find(&out);
  engine::Disposable walkIn = *school.TrainingPosRoutines.find(&in);
  // This reference does not keep the school alive: it turns false once the object is gone, which
  // is what the end of the test checks.
  engine::Ref<TrainingObject> alive = &school;

  school.ClearTraining();
  run.park->TrainingObjects.erase("T1");
  EXPECT_FALSE(walkOut.IsRunning());
  EXPECT_FALSE(walkIn.IsRunning());
  // These fields are read before the next frame. The object is gone after the frames below, so
  // school must not be used from there on.
  EXPECT_TRUE(school.TrainingPosRoutines.empty());
  EXPECT_TRUE(school.TrainingEnterPosRoutines.empty());
  EXPECT_TRUE(school.UsedElement.empty());
  const glm::vec3 at = TrainingPark::Pos(in);
  run.Frames(3);
  EXPECT_FALSE(alive);
  // Compared exactly, without a margin, because a dog that nobody moves keeps the very same
  // numbers.
  EXPECT_EQ(TrainingPark::Pos(in), at) << "nobody walks it any more";
}
