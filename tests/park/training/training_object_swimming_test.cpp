// The pool with its own template: the line, the walk in, the swim on the pool spot, the
// walk out and the hand-back, the look by band, and what ends a walk early.
#include "park/training/training_object_swimming.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "content/dogs/dog_templates.h"
#include "content/park/training/swimming_pool.h"
#include "data/state/player_data_system.h"
#include "data/tables/route_tables.h"
#include "data/wallet/value_system.h"
#include "engine/graphics/animation.h"
#include "park/training/training_fixture.h"

using namespace dogpark;
using dogpark::test_support::TrainingPark;
using dogpark::test_support::TrainingRow;

namespace {

// Builds the training table as one JSON object of four rows, with each row's third argument naming
// the row that follows: T1, T2, T3, then T4, which ends the chain with "None". T4 is the pool
// under test, and the fixture looks it up by that id.
std::string PoolTable() {
  return "{" + TrainingRow("T1", "Plain", "T2", "0") + ", " + TrainingRow("T2", "Yard", "T3", "0") + ", " +
         TrainingRow("T3", "Lanes", "T4", "0") + ", " + TrainingRow("T4", "Training_Swimming", "None", "0") +
         "}";
}

// Reward levels at the start of each band in the fixture's value table.
constexpr int kBandReward[5] = {1, 10, 25, 50, 75};
// The breeds of the fixture's dog table by size: small, medium, large.
constexpr const char* kBreeds[3] = {"D2", "D1", "D3"};

struct PoolPark : TrainingPark {
  explicit PoolPark(int places = 1, int band = 0) : TrainingPark(PoolTable()) {
    Facility("Plain", "T1");
    Facility("Yard", "T2");
    Facility("Lanes", "T3");
    // The dogs' swim clips, as the game registers them.
    content::RegisterDogTemplates(rt.Service<engine::AssetStore>(), content::SwimmingCourses());
    // T4 is unlocked and its value state filled in while the park is not yet initialised.
    PlayerDataSystem::Instance().UnlockTraining("T4");
    auto& state = PlayerDataSystem::Instance().GetTrainingValueState("T4");
    state.SpaceLevel = places;
    state.RewardLevel = kBandReward[band];
    InitPark();
  }
  // The cast is to a reference, so a facility of another type at T4 throws std::bad_cast and does
  // not yield a null pointer.
  TrainingObject_Swimming& Pool() { return dynamic_cast<TrainingObject_Swimming&>(At("T4")); }
  // Steps the park one frame at a time and returns the number of steps taken: 0 if the dog is
  // already in another state, the limit if it never leaves this one. The limit keeps a stuck dog
  // from hanging the run, but reaching it is no failure here, so callers check the state
  // afterwards.
  int FramesWhile(const Dog& dog, eDogState state, int limit = 600) {
    int n = 0;
    while (Now(dog) == state && n < limit) {
      rt.Step(Frame);
      ++n;
    }
    return n;
  }
  // Frames until the dog has been handed back by the pool.
  void UntilHandedBack(const Dog& dog) {
    // Gives up after 600 frames without reporting it, so a caller has to check the node key
    // itself.
    for (int guard = 0; dog.CurrentNodeKey != "T4E" && guard < 600; ++guard) rt.Step(Frame);
  }
  // Writing the level is followed by CheckRewardLevel, so the pool acts on it straight away, in a
  // park that is already running.
  void SetBand(int band) {
    PlayerDataSystem::Instance().GetTrainingValueState("T4").RewardLevel = kBandReward[band];
    Pool().CheckRewardLevel();
  }
  // A dog has three positions in these tests: its own root (Pos), the root of its model (this one)
  // and the animated body (BodyPos). During a swim all three differ: deck, pool spot and somewhere
  // in the water.
  static glm::vec3 ModelPos(const Dog& dog) { return dog.TransformDogRoot->Position(); }
  // Where the model's body is drawn: the swim carries it away from the model's root.
  static glm::vec3 BodyPos(const Dog& dog) {
    return dog.ObjectModel->Find("Body")->GetTransform().Position();
  }
  // The index is not checked. Callers that pass size() - 1 need a path with at least one point.
  glm::vec3 Point(const training_walks::Points& path, size_t i) { return path[i]->GetTransform().Position(); }
  // Index 0 is used whatever the capacity, because swimming dogs share a single spot.
  glm::vec3 Spot() { return Pool().TrainingPos[0]->Position(); }
};

bool SamePlace(glm::vec3 a, glm::vec3 b, float within = 1e-3f) { return glm::distance(a, b) < within; }
// Leaves out y, so the drop from deck to water does not count as distance: (0, 0, 0) and (3, 5, 4)
// are 5 apart.
float FlatDistance(glm::vec3 a, glm::vec3 b) {
  return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

}  // namespace

// Follows one dog through MoveToTrainingSpot, DoTraining and MoveToTrainingEnter to the hand-back,
// checking at each change where the root and the model stand and which routine map holds the dog.
TEST(SwimmingPool, ADogWalksInSwimsOnThePoolSpotIsPaidOnceAndIsHandedBackAtTheEndOfTheExitPath) {
  PoolPark run;
  TrainingObject_Swimming& pool = run.Pool();
  // Both paths must have points before the checks below take size() - 1, which would wrap round on
  // an empty path.
  ASSERT_FALSE(pool.EnterPath.empty());
  ASSERT_FALSE(pool.EndPath.empty());
  Dog& dog = run.Arrive("T4");
  EXPECT_EQ(TrainingPark::Now(dog), eDogState::MoveToTrainingSpot);
  EXPECT_TRUE(pool.TrainingPosRoutines.contains(&dog));
  // Read while the dog is still walking in, so that the payment made by the time training starts
  // shows up as a difference.
  const BigNumber before = ValueSystem::Instance().Money();

  run.FramesWhile(dog, eDogState::MoveToTrainingSpot);
  ASSERT_EQ(TrainingPark::Now(dog), eDogState::DoTraining);
  // The walk's entry is removed once the walk is over, which is how a running walk is told from a
  // finished one.
  EXPECT_FALSE(pool.TrainingPosRoutines.contains(&dog));
  EXPECT_TRUE(SamePlace(TrainingPark::Pos(dog), run.Point(pool.EnterPath, pool.EnterPath.size() - 1)))
      << "the root stays on the deck";
  EXPECT_TRUE(SamePlace(PoolPark::ModelPos(dog), run.Spot())) << "the model is in the water";
  // Turning the local forward axis +z by the model's rotation gives the direction it looks in; -x
  // points into the pool.
  const glm::vec3 facing = dog.TransformDogRoot->Rotation() * glm::vec3(0, 0, 1);
  EXPECT_TRUE(SamePlace(facing, glm::vec3(-1, 0, 0))) << "into the pool";
  EXPECT_EQ(dog.AnimatePlayNow, "Pool1");
  const BigNumber paid = ValueSystem::Instance().Money() - before;
  EXPECT_GT(paid, BigNumber(0));

  // Half way through the swim the body is far out in the pool.
  run.Frames(80);
  EXPECT_GT(FlatDistance(PoolPark::BodyPos(dog), run.Spot()), 8.0f);

  run.FramesWhile(dog, eDogState::DoTraining);
  ASSERT_EQ(TrainingPark::Now(dog), eDogState::MoveToTrainingEnter);
  // Put at the exit path's start, and already one step along it: a walk's first step runs at once.
  EXPECT_TRUE(SamePlace(TrainingPark::Pos(dog), run.Point(pool.EndPath, 0),
                        Dog::MoveSpeed * TrainingPark::Frame + 1e-3f));
  // For the swim the model was moved off to the pool spot. A local position of zero shows it is
  // back on the dog's own root, so the walk out moves both together.
  EXPECT_TRUE(SamePlace(dog.TransformDogRoot->LocalPosition(), glm::vec3(0)));
  EXPECT_EQ(dog.CurrentNodeKey, "T4") << "the facility is still found under its id";
  EXPECT_TRUE(pool.TrainingEnterPosRoutines.contains(&dog));

  run.UntilHandedBack(dog);
  EXPECT_EQ(dog.CurrentNodeKey, "T4E");
  EXPECT_TRUE(SamePlace(TrainingPark::Pos(dog), run.Point(pool.EndPath, pool.EndPath.size() - 1), 0.7f))
      << "it walked the exit path to its end";
  EXPECT_TRUE(SamePlace(run.Point(pool.EndPath, pool.EndPath.size() - 1), dog.PathNodeTable->Pos("T4E")))
      << "which is the exit node: the dog walks on from there";
  EXPECT_FALSE(pool.TrainingEnterPosRoutines.contains(&dog));
  EXPECT_NE(TrainingPark::Now(dog), eDogState::MoveToTrainingEnter) << "on with its plan";
  // Measured from the same starting balance as the first payment, so a second one during the swim,
  // the walk out or the hand-back would make the two differ.
  EXPECT_EQ((ValueSystem::Instance().Money() - before).ToString(), paid.ToString()) << "paid once";
}

TEST(SwimmingPool, TheLineRunsAlongXFromTheNodeAndItsHeadLooksIntoThePool) {
  PoolPark run;
  TrainingObject_Swimming& pool = run.Pool();
  const glm::vec3 w = pool.WaitPos;
  // Place 2 lies 6 along +x from WaitPos, which makes the places 3 apart.
  EXPECT_TRUE(SamePlace(pool.GetLinePos(2), {w.x + 6, 0, w.z}));
  // The pool has one place here. This dog takes it, so the next two arrivals form the line.
  run.Arrive("T4");
  Dog& head = run.Arrive("T4");
  Dog& second = run.Arrive("T4");
  EXPECT_EQ(TrainingPark::Now(head), eDogState::WaitTrainingLine);
  // Gives both dogs time to reach their places and the head time to turn before positions and
  // facing are compared.
  run.Frames(30);
  EXPECT_TRUE(SamePlace(TrainingPark::Pos(head), pool.GetLinePos(0)));
  EXPECT_TRUE(SamePlace(TrainingPark::Pos(second), pool.GetLinePos(1)));
  const glm::vec3 facing = head.TransformDogRoot->Rotation() * glm::vec3(0, 0, 1);
  EXPECT_TRUE(SamePlace(facing, glm::vec3(-1, 0, 0), 0.02f));
}

TEST(SwimmingPool, EverySwimRunsFromTheEntryEdgeThroughTheWaterToTheExitEdge) {
  // Each band's clip for each size, on a model standing as a training dog's does: it starts
  // where the root stands, stays at the water line inside the pool, and ends where the exit
  // path starts, so neither the leap in nor the hand-back jumps.
  PoolPark run(3);
  TrainingObject_Swimming& pool = run.Pool();
  const glm::vec3 centre = pool.Owner().GetTransform().Position();
  for (int size = 0; size < 3; ++size) {
    Dog& dog = run.Arrive("T4", kBreeds[size]);
    run.FramesWhile(dog, eDogState::MoveToTrainingSpot);
    ASSERT_EQ(TrainingPark::Now(dog), eDogState::DoTraining);
    engine::Animator& animator = *dog.AnimatorDog;
    for (int band = 0; band < 5; ++band) {
      SCOPED_TRACE("size " + std::to_string(size) + ", band " + std::to_string(band));
      const std::string state = "Pool" + std::to_string(band + 1);
      // Poses the body at a fraction of the clip, 0 for its start and nearly 1 for its end. The
      // zero-length step runs the scene without moving game time on, so the dog's training does
      // not advance while its clips are sampled.
      auto bodyAt = [&](float part) {
        animator.speed = 1;
        animator.Play(state, 0, part);
        run.rt.Step(0);
        return PoolPark::BodyPos(dog);
      };
      engine::SceneObject& ripple = *dog.ObjectModel->Find("Body/Ripple");
      // Compared with the dog's root on the deck, not with the model's root, which already stands
      // at the pool spot.
      EXPECT_LT(FlatDistance(bodyAt(0), TrainingPark::Pos(dog)), 0.05f);
      EXPECT_FALSE(ripple.ActiveSelf()) << "no ring on the water while on the deck";
      for (float part : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
        // Taken relative to the pool's own position, so the water height and the bounds below are
        // in the pool's coordinates.
        const glm::vec3 body = bodyAt(part) - centre;
        EXPECT_NEAR(body.y, content::kPoolWaterY, 0.01f) << "at " << part;
        EXPECT_TRUE(body.x > -12.5f && body.x < 9.5f && std::abs(body.z) < 8.0f) << "at " << part;
        EXPECT_TRUE(ripple.ActiveSelf()) << "at " << part;
      }
      // Sampled just short of the end, where the body has to be within 0.15 of the exit path's
      // first point, the place the dog is then put.
      EXPECT_LT(FlatDistance(bodyAt(0.999f), run.Point(pool.EndPath, 0)), 0.15f);
    }
  }
}

TEST(SwimmingPool, EachBandShowsItsOwnLookAlonePlaysItsOwnSwimAndSmallMediumAndLargeDogsAllSwim) {
  PoolPark run;
  TrainingObject_Swimming& pool = run.Pool();
  for (int band = 0; band < 5; ++band) {
    SCOPED_TRACE("band " + std::to_string(band));
    run.SetBand(band);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(pool.Levels[k]->ActiveSelf(), k == band) << "Levels " << k;
    // The remainder cycles through the sizes: bands 0 to 4 get D2, D1, D3, D2, D1. Each dog is
    // handed back before the next band starts, so the single place is free again.
    Dog& dog = run.Arrive("T4", kBreeds[band % 3]);
    run.FramesWhile(dog, eDogState::MoveToTrainingSpot);
    EXPECT_EQ(dog.AnimatePlayNow, "Pool" + std::to_string(band + 1));
    // AnimatePlayNow is the name the dog holds, CurrentStateName the state its animator is really
    // in. They agree only if the model has a state of that name.
    EXPECT_EQ(dog.AnimatorDog->CurrentStateName(), dog.AnimatePlayNow) << "a state of the dog's model";
    run.UntilHandedBack(dog);
    EXPECT_EQ(dog.CurrentNodeKey, "T4E");
  }
}

TEST(SwimmingPool, AtFullCapacityEveryDogSwimsFromTheOneSpotAndTheNextWaits) {
  for (int places : {1, content::kSwimmingSpots}) {
    SCOPED_TRACE("places " + std::to_string(places));
    PoolPark run(places);
    TrainingObject_Swimming& pool = run.Pool();
    std::vector<Dog*> dogs;
    // Runs to places inclusive, so one dog more than fits arrives. The 15 frames between arrivals
    // stagger the starts, which later keeps the bodies apart although the spot is shared.
    for (int i = 0; i <= places; ++i) {
      dogs.push_back(&run.Arrive("T4", kBreeds[i % 3]));
      run.Frames(15);
    }
    // Refers to the dog itself and not to the vector's slot, so it stays valid when pop_back
    // removes the pointer.
    Dog& last = *dogs.back();
    EXPECT_EQ(TrainingPark::Now(last), eDogState::WaitTrainingLine);
    dogs.pop_back();
    // The back is now the last dog to have been given a place. Once it has started, the earlier
    // ones should be swimming too.
    run.FramesWhile(*dogs.back(), eDogState::MoveToTrainingSpot);
    for (Dog* dog : dogs) {
      ASSERT_EQ(TrainingPark::Now(*dog), eDogState::DoTraining);
      EXPECT_TRUE(SamePlace(PoolPark::ModelPos(*dog), run.Spot()));
    }
    if (dogs.size() > 1) {
      EXPECT_GT(glm::distance(PoolPark::BodyPos(*dogs[0]), PoolPark::BodyPos(*dogs[1])), 2.0f)
          << "spread round the pool by when they started";
    }
    // The first out frees a place for the one waiting.
    run.FramesWhile(*dogs[0], eDogState::DoTraining);
    // No extra frame is run in between: the waiting dog has its place as soon as the first swimmer
    // leaves DoTraining.
    EXPECT_EQ(TrainingPark::Now(last), eDogState::MoveToTrainingSpot);
    for (Dog* dog : dogs) run.UntilHandedBack(*dog);
    run.UntilHandedBack(last);
    EXPECT_EQ(last.CurrentNodeKey, "T4E");
    EXPECT_TRUE(pool.Train.empty());
    EXPECT_TRUE(pool.TrainingPosRoutines.empty());
    EXPECT_TRUE(pool.TrainingEnterPosRoutines.empty());
  }
}

TEST(SwimmingPool, UpgradesInTheMiddleOfAVisitStrandNobody) {
  // A dog walking in, one swimming and one waiting; then the band and the capacity rise.
  PoolPark run(1);
  TrainingObject_Swimming& pool = run.Pool();
  Dog& swimmer = run.Arrive("T4");
  run.FramesWhile(swimmer, eDogState::MoveToTrainingSpot);
  Dog& waiting = run.Arrive("T4");
  EXPECT_EQ(TrainingPark::Now(waiting), eDogState::WaitTrainingLine);
  run.SetBand(4);
  PlayerDataSystem::Instance().GetTrainingValueState("T4").SpaceLevel = 2;
  // CheckSpace gives out the new place during the call, so the waiting dog's state is checked
  // without stepping a frame.
  pool.CheckSpace();
  EXPECT_EQ(TrainingPark::Now(waiting), eDogState::MoveToTrainingSpot) << "the new place takes it";
  // The clip is picked when a swim starts. The swimmer began at band 0 and keeps Pool1, while the
  // dog that starts after SetBand(4) gets Pool5.
  EXPECT_EQ(swimmer.AnimatePlayNow, "Pool1") << "a swim under way keeps its band";
  run.FramesWhile(waiting, eDogState::MoveToTrainingSpot);
  EXPECT_EQ(waiting.AnimatePlayNow, "Pool5") << "a swim begun now is the new band's";
  for (Dog* dog : {&swimmer, &waiting}) {
    run.UntilHandedBack(*dog);
    EXPECT_EQ(dog->CurrentNodeKey, "T4E");
  }
  EXPECT_TRUE(pool.Train.empty());
  EXPECT_TRUE(pool.TrainingPosRoutines.empty());
  EXPECT_TRUE(pool.TrainingEnterPosRoutines.empty());
}

TEST(SwimmingPool, ASpotGoneDuringTheWalkInEndsTheWalkWithoutAStateChange) {
  PoolPark run;
  TrainingObject_Swimming& pool = run.Pool();
  Dog& dog = run.Arrive("T4");
  ASSERT_TRUE(pool.TrainingPosRoutines.contains(&dog));
  // Removes the walk's target while the dog is on its way. The walk has to drop its own map entry
  // and end there, without moving the model or starting training.
  engine::SceneObject::Destroy(&pool.TrainingPos[0]->Owner());
  run.Frames(60);
  EXPECT_FALSE(pool.TrainingPosRoutines.contains(&dog)) << "the walk ended";
  EXPECT_EQ(TrainingPark::Now(dog), eDogState::MoveToTrainingSpot);
  EXPECT_TRUE(SamePlace(dog.TransformDogRoot->LocalPosition(), glm::vec3(0))) << "the model stays on the dog";
}

// Two places, so that the clear meets one dog in the water and another still walking in.
TEST(SwimmingPool, ARenovationStopsEveryWalk) {
  PoolPark run(2);
  TrainingObject_Swimming& pool = run.Pool();
  Dog& swimmer = run.Arrive("T4");
  run.FramesWhile(swimmer, eDogState::MoveToTrainingSpot);
  Dog& walking = run.Arrive("T4");
  ASSERT_TRUE(pool.TrainingPosRoutines.contains(&walking));
  pool.ClearTraining();
  EXPECT_TRUE(pool.TrainingPosRoutines.empty());
  EXPECT_TRUE(pool.TrainingEnterPosRoutines.empty());
  EXPECT_TRUE(pool.Train.empty());
  // A walk that outlived the clear could still move its dog on to DoTraining during these frames.
  run.Frames(30);
  EXPECT_EQ(TrainingPark::Now(walking), eDogState::MoveToTrainingSpot) << "no training after the clear";
}

TEST(SwimmingPool, OneSwimLastsTheDefaultTrainingOfTheGamesTimeTable) {
  std::ifstream file(std::string(DOGPARK_ASSET_DIR) + "/Table/TrainingTimeTable.json");
  ASSERT_TRUE(file.good());
  std::stringstream text;
  text << file.rdbuf();
  const nlohmann::json table = nlohmann::json::parse(text.str());
  // Ties the lap length in the content code to the shipped table, so that neither can be changed
  // alone. A missing key makes at() throw, which also fails the test.
  EXPECT_FLOAT_EQ(table.at("1_T4").at("Time").get<float>(), content::kSwimmingLapSeconds);
}
