// The obstacle course with its own template: the walk to the start, the lap on the course
// spot, the hand-back at the end point, and the look by band.
#include "park/training/training_object_obstacle.h"

#include <gtest/gtest.h>

#include <string>

#include "content/dogs/dog_templates.h"
#include "content/park/training/obstacle_course.h"
#include "data/state/player_data_system.h"
#include "data/tables/route_tables.h"
#include "data/wallet/value_system.h"
#include "engine/graphics/animation.h"
#include "park/training/training_fixture.h"

using namespace dogpark;
using dogpark::test_support::TrainingPark;
using dogpark::test_support::TrainingRow;

namespace {

// Only T2 carries the course's template. T1 and T3 are its neighbours, linked through the third
// column in the order T1, T2, T3, None.
std::string CourseTable() {
  return "{" + TrainingRow("T1", "Plain", "T2", "0") + ", " +
         TrainingRow("T2", "Training_Obstacle", "T3", "0") + ", " + TrainingRow("T3", "Pool", "None", "100") +
         "}";
}

// Reward levels at the start of each band in the fixture's value table.
constexpr int kBandReward[5] = {1, 10, 25, 50, 75};

// band is an index into kBandReward, so it must be 0 to 4; band 3, for example, stores reward 50.
// The clips, the unlocking and both levels come before InitPark, so that the course is set up with
// them.
struct CoursePark : TrainingPark {
  explicit CoursePark(int places = 1, int band = 0) : TrainingPark(CourseTable()) {
    Facility("Plain", "T1");
    Facility("Pool", "T3");
    // The dogs' course clips, as the game registers them.
    content::RegisterDogTemplates(rt.Service<engine::AssetStore>(), content::ObstacleCourses());
    PlayerDataSystem::Instance().UnlockTraining("T2");
    auto& state = PlayerDataSystem::Instance().GetTrainingValueState("T2");
    state.SpaceLevel = places;
    state.RewardLevel = kBandReward[band];
    InitPark();
  }
  // Throws std::bad_cast when T2 is not an obstacle course, so a wrong table row shows up here.
  TrainingObject_Obstacle& Course() { return dynamic_cast<TrainingObject_Obstacle&>(At("T2")); }
  // Gives up after limit frames without reporting it, so a test that depends on the new state has
  // to check it afterwards.
  int FramesWhile(const Dog& dog, eDogState state, int limit = 600) {
    int n = 0;
    while (Now(dog) == state && n < limit) {
      rt.Step(Frame);
      ++n;
    }
    return n;
  }
  // Takes a band, not a reward: SetBand(4) stores 75 and then has the course read it.
  void SetBand(int band) {
    PlayerDataSystem::Instance().GetTrainingValueState("T2").RewardLevel = kBandReward[band];
    Course().CheckRewardLevel();
  }
  // While a dog trains, this differs from TrainingPark::Pos: the dog's root stays at the start
  // point and only its model is put on the course spot.
  static glm::vec3 ModelPos(const Dog& dog) { return dog.TransformDogRoot->Position(); }
  // Where the model's body is drawn: the course clip carries it away from the model's root.
  static glm::vec3 BodyPos(const Dog& dog) {
    // Needs a child named "Body" in the model. Neither the root nor the model's root can tell how
    // far a lap has come, since both stand still during it.
    return dog.ObjectModel->Find("Body")->GetTransform().Position();
  }
};

bool SamePlace(glm::vec3 a, glm::vec3 b, float within = 1e-3f) { return glm::distance(a, b) < within; }

}  // namespace

TEST(ObstacleCourse, ADogRunsToTheStartDoesItsLapIsPaidOnceAndLeavesFromTheEndPoint) {
  CoursePark run;
  TrainingObject_Obstacle& course = run.Course();
  ASSERT_TRUE(course.TransformStartPos && course.TransformEndPos);
  Dog& dog = run.Arrive("T2");
  EXPECT_EQ(TrainingPark::Now(dog), eDogState::MoveToTrainingSpot);
  EXPECT_TRUE(course.TrainingPosRoutines.contains(&dog));
  // Taken before the dog reaches the course, so the difference read later holds the payment for
  // this visit alone.
  const BigNumber before = ValueSystem::Instance().Money();

  run.FramesWhile(dog, eDogState::MoveToTrainingSpot);
  ASSERT_EQ(TrainingPark::Now(dog), eDogState::DoTraining);
  EXPECT_FALSE(course.TrainingPosRoutines.contains(&dog));
  // The margin is wider than for the model below: the root comes here by walking and may stop a
  // little off the point, while the model is placed on the spot.
  EXPECT_TRUE(SamePlace(TrainingPark::Pos(dog), course.TransformStartPos->Position(), 0.05f));
  EXPECT_TRUE(SamePlace(CoursePark::ModelPos(dog), course.TrainingPos[0]->Position()));
  EXPECT_EQ(dog.AnimatePlayNow, "Obstacle1");
  // Read as soon as the training state shows, so the payment falls at the beginning of the lap and
  // not at its end.
  const BigNumber paid = ValueSystem::Instance().Money() - before;
  EXPECT_GT(paid, BigNumber(0));

  // Half way round the model's body is far out on the track, not at the start.
  run.Frames(50);
  EXPECT_GT(glm::distance(CoursePark::BodyPos(dog), course.TransformStartPos->Position()), 8.0f);

  run.FramesWhile(dog, eDogState::DoTraining);
  ASSERT_EQ(TrainingPark::Now(dog), eDogState::MoveToTrainingEnter);
  // At the end of the lap the root is brought to the end point and the model's offset goes back to
  // zero. Both must happen together, or the drawn dog would stand away from the place its next
  // walk starts from.
  EXPECT_TRUE(SamePlace(TrainingPark::Pos(dog), course.TransformEndPos->Position()));
  EXPECT_TRUE(SamePlace(dog.TransformDogRoot->LocalPosition(), glm::vec3(0)));
  EXPECT_EQ(dog.CurrentNodeKey, "T2") << "the facility is still found under its id";
  EXPECT_TRUE(course.TrainingEnterPosRoutines.contains(&dog));
  // One frame is enough for the way out, because the root already stands at the end point. Only
  // then does the node change from T2 to T2E.
  run.Frames(1);
  EXPECT_EQ(dog.CurrentNodeKey, "T2E");
  EXPECT_LT(glm::distance(CoursePark::BodyPos(dog), TrainingPark::Pos(dog)), 0.5f)
      << "the body is back on the dog";
  EXPECT_FALSE(course.TrainingEnterPosRoutines.contains(&dog));
  EXPECT_NE(TrainingPark::Now(dog), eDogState::MoveToTrainingEnter) << "on with its plan";
  // The money is read again after the lap and the exit, so a second payment at either of them
  // would make the two texts differ.
  EXPECT_EQ((ValueSystem::Instance().Money() - before).ToString(), paid.ToString()) << "paid once";
}

TEST(ObstacleCourse, AtTheEndOfALapTheBodyIsAtTheEndPointSoTheHandBackDoesNotJump) {
  // Run every band's clip to its end on a model standing as a training dog's does.
  CoursePark run;
  TrainingObject_Obstacle& course = run.Course();
  Dog& dog = run.Arrive("T2");
  run.FramesWhile(dog, eDogState::MoveToTrainingSpot);
  ASSERT_EQ(TrainingPark::Now(dog), eDogState::DoTraining);
  // The dog is used as a posed figure from here on: it stands on the course spot, and the test
  // drives its animator directly.
  engine::Animator& animator = *dog.AnimatorDog;
  for (int band = 0; band < 5; ++band) {
    SCOPED_TRACE("band " + std::to_string(band));
    animator.speed = 1;
    animator.Play("Obstacle" + std::to_string(band + 1), 0);
    // A step of length 0 applies the pose just requested without moving the clip forward, so the
    // body is measured exactly at the requested point of the lap.
    run.rt.Step(0);
    EXPECT_TRUE(SamePlace(CoursePark::BodyPos(dog), course.TrainingPos[0]->Position(), 0.05f));
    // 0.999 is just short of the clip's end, where the body is still on its last stretch. The
    // wider margin of 0.3 allows for the small remainder of the way.
    animator.Play("Obstacle" + std::to_string(band + 1), 0, 0.999f);
    run.rt.Step(0);
    EXPECT_TRUE(SamePlace(CoursePark::BodyPos(dog), course.TransformEndPos->Position(), 0.3f));
  }
}

TEST(ObstacleCourse, DogsOnTheCourseShareTheSpotAndAreSpreadAlongTheTrackByTheirStart) {
  CoursePark run(3);
  TrainingObject_Obstacle& course = run.Course();
  Dog& first = run.Arrive("T2");
  // The 15 frames between arrivals are the only thing that sets these dogs apart, since all three
  // use the same spot and run the same clip.
  run.Frames(15);
  Dog& second = run.Arrive("T2");
  run.Frames(15);
  Dog& third = run.Arrive("T2");
  run.FramesWhile(third, eDogState::MoveToTrainingSpot);
  for (Dog* dog : {&first, &second, &third}) {
    ASSERT_EQ(TrainingPark::Now(*dog), eDogState::DoTraining);
    EXPECT_TRUE(SamePlace(CoursePark::ModelPos(*dog), course.TrainingPos[0]->Position()));
  }
  run.Frames(5);
  // Only neighbours are compared, first with second and second with third. The model positions
  // above are equal, so the gap can come only from how far each lap has run.
  EXPECT_GT(glm::distance(CoursePark::BodyPos(first), CoursePark::BodyPos(second)), 3.0f);
  EXPECT_GT(glm::distance(CoursePark::BodyPos(second), CoursePark::BodyPos(third)), 3.0f);
}

TEST(ObstacleCourse, ADogAlreadyOnTheStartTrainsWithinTheCallAndNoWalkStaysBehind) {
  CoursePark run;
  TrainingObject_Obstacle& course = run.Course();
  Dog& dog = run.Arrive("T2");
  run.FramesWhile(dog, eDogState::MoveToTrainingSpot);
  // A second visit, from the start point itself.
  course.MoveOutTrain(&dog);
  // The root is put exactly on the start and the model's offset is cleared, so there is no
  // distance left to walk.
  dog.TransformRoot->SetPosition(course.TransformStartPos->Position());
  dog.TransformDogRoot->SetLocalPosition(glm::vec3(0));
  // The state is set back by hand, so that finding DoTraining below proves that AddInTrain itself
  // started the training.
  dog.SetState(eDogState::MoveToTrainingSpot);
  // No frame is stepped between this call and the checks. A walk that ends inside the call must
  // not leave its entry in TrainingPosRoutines, where nothing would be running any more.
  course.AddInTrain(&dog);
  EXPECT_EQ(TrainingPark::Now(dog), eDogState::DoTraining);
  EXPECT_FALSE(course.TrainingPosRoutines.contains(&dog));
}

TEST(ObstacleCourse, TheBandDecorationsAddUpAndTheCourseObjectsFollowTheBand) {
  struct Case {
    int band;
    bool turnon1, turnon2, turnon3;
  };
  // Turnon1 goes off from band 3 on, Turnon2 is on in band 0 only, and Turnon3 goes off in band 4.
  const Case cases[] = {{0, true, true, true},
                        {1, true, false, true},
                        {2, true, false, true},
                        {3, false, false, true},
                        {4, false, false, false}};
  CoursePark run;
  TrainingObject_Obstacle& course = run.Course();
  for (const Case& c : cases) {
    SCOPED_TRACE("band " + std::to_string(c.band));
    run.SetBand(c.band);
    // The decorations pile up instead of replacing one another: band 2 shows Levels 0, 1 and 2 and
    // hides 3 and 4.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(course.Levels[k]->ActiveSelf(), k <= c.band) << "Levels " << k;
    EXPECT_EQ(course.Turnon1->ActiveSelf(), c.turnon1);
    EXPECT_EQ(course.Turnon2->ActiveSelf(), c.turnon2);
    EXPECT_EQ(course.Turnon3->ActiveSelf(), c.turnon3);
    Dog& dog = run.Arrive("T2");
    run.FramesWhile(dog, eDogState::MoveToTrainingSpot);
    // Clip names count from 1 and bands from 0, so band 2 runs "Obstacle3".
    EXPECT_EQ(dog.AnimatePlayNow, "Obstacle" + std::to_string(c.band + 1));
    EXPECT_EQ(dog.AnimatorDog->CurrentStateName(), dog.AnimatePlayNow) << "a state of the dog's model";
    // The park has a single place, so this dog must finish its lap before the next case brings
    // another, which would otherwise have to wait in line.
    run.FramesWhile(dog, eDogState::DoTraining);
    run.Frames(2);
  }
}

TEST(ObstacleCourse, UpgradesInTheMiddleOfAVisitStrandNobody) {
  // A dog walking in, one training and one waiting; then the band and the capacity rise.
  CoursePark run(1);
  TrainingObject_Obstacle& course = run.Course();
  Dog& trainee = run.Arrive("T2");
  run.FramesWhile(trainee, eDogState::MoveToTrainingSpot);
  Dog& waiting = run.Arrive("T2");
  EXPECT_EQ(TrainingPark::Now(waiting), eDogState::WaitTrainingLine);
  run.SetBand(4);
  auto& state = PlayerDataSystem::Instance().GetTrainingValueState("T2");
  state.SpaceLevel = 2;
  // The new capacity is only stored until CheckSpace reads it; the waiting dog is then taken in
  // within this call, before a frame passes.
  course.CheckSpace();
  EXPECT_EQ(TrainingPark::Now(waiting), eDogState::MoveToTrainingSpot) << "the new place takes it";
  EXPECT_EQ(trainee.AnimatePlayNow, "Obstacle1") << "a lap under way keeps its course";
  run.FramesWhile(waiting, eDogState::MoveToTrainingSpot);
  EXPECT_EQ(waiting.AnimatePlayNow, "Obstacle5") << "a lap begun now runs the new course";
  for (Dog* dog : {&trainee, &waiting}) {
    // The guard ends the loop after 600 frames, so a stranded dog fails the check below instead of
    // hanging the run.
    int guard = 0;
    while (dog->CurrentNodeKey != "T2E" && guard++ < 600) run.Frames(1);
    EXPECT_EQ(dog->CurrentNodeKey, "T2E");
  }
  EXPECT_TRUE(course.Train.empty());
  EXPECT_TRUE(course.TrainingPosRoutines.empty());
  EXPECT_TRUE(course.TrainingEnterPosRoutines.empty());
}

TEST(ObstacleCourse, ARenovationStopsEveryWalk) {
  CoursePark run(2);
  TrainingObject_Obstacle& course = run.Course();
  Dog& trainee = run.Arrive("T2");
  run.FramesWhile(trainee, eDogState::MoveToTrainingSpot);
  // The first dog is already training and has no walk left, so a second one is sent in to give the
  // clearing a walk to stop. The ASSERT below makes sure that it is there.
  run.Arrive("T2");
  ASSERT_FALSE(course.TrainingPosRoutines.empty());
  course.ClearTraining();
  EXPECT_TRUE(course.TrainingPosRoutines.empty());
  EXPECT_TRUE(course.TrainingEnterPosRoutines.empty());
  EXPECT_TRUE(course.Train.empty());
}
