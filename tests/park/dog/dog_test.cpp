// The dog: spawn, walking and facing, the SetState contract, the registry, the timer ring,
// the animations and the timed stays.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/graphics/animation.h"
#include "engine/graphics/radial_fill_renderer.h"
#include "park/dog/dog_fixture.h"
#include "park/dog/dog_states.h"

namespace dogpark {
namespace {

using test_support::DogPark;
using test_support::Node;
using test_support::Route;

// The turn that takes b to a, in degrees. Comparing by angle lets a test state one tolerance in
// degrees instead of one for each quaternion component. The product is normalised first because
// glm::angle expects a unit quaternion.
float Angle(glm::quat a, glm::quat b) {
  return glm::degrees(glm::angle(glm::normalize(a * glm::inverse(b))));
}

// Spawn returns with the dog already placed, registered and walking, so the first block of checks
// needs no frame in between. The frame counts at the end then pin down the moment of arrival.
TEST(DogSpawn, StandsOnItsStartWithItsModelAndWalksToTheGateChoice) {
  DogPark park;
  Dog& dog = park.Spawn("D1");
  EXPECT_EQ(dog.ID, "D1");
  EXPECT_EQ(dog.CurrentNodeKey, "Start1");
  EXPECT_EQ(DogPark::Pos(dog), glm::vec3(0, 0, 0));
  EXPECT_EQ(DogPark::Now(dog), eDogState::MoveToGateChoose);
  EXPECT_TRUE(UpdateSystem::Instance().Contains(&dog));
  ASSERT_EQ(DogManager::Instance().Dogs.size(), 1u);
  EXPECT_EQ(DogManager::Instance().TransformFirstDog(), dog.TransformRoot);
  // The ring belongs to the timed stays, so it is hidden while the dog walks.
  EXPECT_FALSE(dog.ObjectCD->ActiveSelf());
  EXPECT_EQ(dog.TransformRoot->Parent(), &GameSystem::DogParent());

  // The model: under the inner root, at its origin, turned so that +x becomes the facing.
  ASSERT_TRUE(dog.ObjectModel);
  EXPECT_EQ(dog.ObjectModel->Name(), "Dog_Beagle");
  EXPECT_EQ(dog.ObjectModel->Parent(), &dog.TransformDogRoot->Owner());
  EXPECT_EQ(dog.ObjectModel->GetTransform().LocalPosition(), glm::vec3(0));
  EXPECT_NEAR(
      Angle(dog.ObjectModel->GetTransform().LocalRotation(), engine::Transform::FromEuler({0, -90, 0})), 0,
      0.01f);
  ASSERT_NE(dog.AnimatorDog, nullptr);
  EXPECT_EQ(dog.AnimatorDog->CurrentStateName(), "Run");

  // 6 units at 0.6 a frame: on G_Choose after ten frames (equal within the tolerance that
  // the sum of ten single-precision steps needs).
  park.Frames(9);
  // Nine frames make 9 x 0.6 = 5.4 of the 6 units, so neither the state nor the node key may have
  // moved on yet.
  EXPECT_EQ(DogPark::Now(dog), eDogState::MoveToGateChoose);
  EXPECT_NE(dog.CurrentNodeKey, "G_Choose");
  park.Frames(1);
  EXPECT_TRUE(Dog::SamePos(DogPark::Pos(dog), glm::vec3(-6, 0, 0)));
  EXPECT_EQ(dog.CurrentNodeKey, "G_Choose");
}

// The ship flag makes Start2 the start node instead of Start1; the model comes from the row of the
// id, here D2.
TEST(DogSpawn, AShipDogStartsAtTheQuay) {
  DogPark park;
  Dog& dog = park.Spawn("D2", true);
  EXPECT_EQ(dog.CurrentNodeKey, "Start2");
  EXPECT_EQ(DogPark::Pos(dog), glm::vec3(0, 0, -10));
  EXPECT_EQ(dog.ObjectModel->Name(), "Dog_Pug");
}

// Without gates nobody is admitted: the dog turns to the station, and without a station it
// leaves the park. Either way it goes back to the pool and frees its place in the pump.
TEST(DogSpawn, WithoutGatesOrStationTheDogLeavesAndReturnsToThePool) {
  DogPark park;
  Dog& dog = park.Spawn();
  // The tenth frame puts the dog on G_Choose, and the rest of the chain runs inside that same
  // frame: no gate, on to the station, no station, back to the pool.
  park.Frames(10);
  EXPECT_TRUE(park.Pooled(dog));
  EXPECT_TRUE(DogManager::Instance().Dogs.empty());
  EXPECT_FALSE(UpdateSystem::Instance().Contains(&dog));
  EXPECT_TRUE(park.Logged("No gate for dog D1 at G_Choose"));
  EXPECT_TRUE(park.Logged("No station for dog D1"));
  park.Frames(1);
  EXPECT_EQ(dog.StateNow, eDogState::MoveOutGame);  // as refreshed by its last update
}

TEST(DogSpawn, ARespawnKeepsTheTablesAndReturnsTheOldModel) {
  DogPark park;
  Dog& first = park.Spawn("D1");
  auto tables = first.PathTable;
  engine::SceneObject* beagle = first.ObjectModel.Get();
  // The dog has to be back in the pool before the next spawn, or the pool would have to hand out a
  // second object and the identity check below would fail.
  first.MoveOut(true);
  Dog& again = park.Spawn("D3");
  ASSERT_EQ(&again, &first);  // the pool hands the same object out again
  EXPECT_EQ(again.PathTable, tables);
  EXPECT_EQ(again.ObjectModel->Name(), "Dog_Husky");
  // The old model is a pooled object of its own: when the dog takes another breed, it must go back
  // to its own pool, switched off, and not stay under the dog.
  EXPECT_FALSE(beagle->ActiveSelf());
  EXPECT_EQ(PoolSystem::Instance().IdleCount("Dog_Beagle"), 1u);
  // D3 has Size 2 in the dog table, which reads as L.
  EXPECT_EQ(again.DogSize(), eDogSize::L);
}

// ---------------------------------------------------------------- walking and facing

struct StepCase {
  glm::vec3 from, to;
  int frames;        // frames of 0.1 s
  glm::vec3 expect;  // where the dog stands then
};

// Each call of MoveToTarget covers 0.6 units at most, and a shorter rest is taken whole. In the
// third case the point is 5 away, so one step gives 0.6 x (3/5, 4/5) = (0.36, 0.48). In the fourth
// it is about 8.15 away: 13 full steps make 7.8 and the 14th covers what is left.
TEST(DogWalk, AStepNeverPassesItsPointAndEndsExactlyOnIt) {
  const std::vector<StepCase> cases = {
      {{0, 0, 0}, {0.6f, 0, 0}, 1, {0.6f, 0, 0}},                 // exactly one step
      {{0, 0, 0}, {0.25f, 0, 0}, 1, {0.25f, 0, 0}},               // closer than a step: lands on it
      {{0, 0, 0}, {3, 0, 4}, 1, {0.36f, 0, 0.48f}},               // straight towards it
      {{1.1f, 0, 7.3f}, {-2.9f, 0, 0.2f}, 14, {-2.9f, 0, 0.2f}},  // ends exactly, never past
      {{5, 0, 5}, {5, 0, 5}, 1, {5, 0, 5}},
  };
  DogPark park;
  Dog& dog = park.Spawn();
  // No state may steer the dog here; the test calls the movement itself, without running frames in
  // between.
  dog.SetState(eDogState::None);
  for (const StepCase& c : cases) {
    dog.TransformRoot->SetPosition(c.from);
    for (int i = 0; i < c.frames; ++i) dog.MoveToTarget(c.to);
    EXPECT_NEAR(glm::distance(DogPark::Pos(dog), c.expect), 0, 1e-5f) << c.to.x << "," << c.to.z;
    // An arrival is compared exactly, not within a tolerance: the last step must put the dog on
    // the point itself, so that rounding does not build up from node to node. The case that stops
    // half way is left out.
    if (c.expect == c.to) {
      EXPECT_EQ(DogPark::Pos(dog), c.to);
      EXPECT_TRUE(Dog::SamePos(DogPark::Pos(dog), c.to));
    }
  }
}

// The limit is 1e-10 on the squared distance, that is 1e-5 units. A gap of 9e-6 squares to about
// 8e-11 and counts as equal; 2e-5 squares to 4e-10 and does not.
TEST(DogWalk, EqualMeansASquaredDistanceBelowOneTenBillionth) {
  EXPECT_TRUE(Dog::SamePos({1, 0, 1}, {1 + 9e-6f, 0, 1}));
  EXPECT_FALSE(Dog::SamePos({1, 0, 1}, {1 + 2e-5f, 0, 1}));
}

TEST(DogWalk, FacingTurnsAFractionOfTheWayAndNotForPointsOnTopOfEachOther) {
  DogPark park;
  Dog& dog = park.Spawn();
  dog.SetState(eDogState::None);
  const glm::quat start = dog.TransformDogRoot->Rotation();
  // The points are 5e-6 apart, which is too close to give a direction, so the rotation must stay
  // exactly as it was.
  dog.FaceDirect({0, 0, 0}, {0, 0, 5e-6f});
  EXPECT_EQ(dog.TransformDogRoot->Rotation(), start);

  // Towards -x from facing +z: a quarter turn, of which 4 x 0.1 is taken in one step.
  dog.TransformDogRoot->SetRotation(glm::quat(1, 0, 0, 0));
  dog.FaceDirect({0, 0, 0}, {-10, 0, 0});
  // The whole turn is 90 degrees, and 0.4 of it is 36.
  EXPECT_NEAR(Angle(dog.TransformDogRoot->Rotation(), glm::quat(1, 0, 0, 0)), 36, 0.05f);
  // If each call takes 0.4 of the angle still left, 60 calls leave 90 x 0.6^60 degrees, which is
  // nothing a float can show here. The turn closes in on its direction without swinging past it.
  for (int i = 0; i < 60; ++i) dog.FaceDirect({0, 0, 0}, {-10, 0, 0});
  EXPECT_NEAR(glm::dot(dog.TransformDogRoot->Forward(), glm::vec3(-1, 0, 0)), 1, 1e-4f);
}

TEST(DogWalk, ARouteOfOneNodeEndsTheWalkWithinTheCall) {
  DogPark park({}, {Route("A", "A", {"A"})});
  Dog& dog = park.Spawn();
  // A key that stands in no table: finding "A" afterwards proves that the walk itself set the
  // node, although there was no leg to walk.
  dog.CurrentNodeKey = "X";
  dog.Trainings = {"A"};
  dog.SetState(eDogState::MoveToTraining, "A", "A");
  // Arrived at once: the check finds no facility "A", drops it and walks on to the station.
  EXPECT_EQ(DogPark::Now(dog), eDogState::MoveToStation);
  EXPECT_EQ(dog.CurrentNodeKey, "A");
  EXPECT_TRUE(dog.Trainings.empty());
}

// A missing route counts as an arrival at its goal. The dog is therefore taken to be at T9, finds
// no facility there, drops the entry and asks for the way from T9 to Station, which is missing
// too. All of this happens within the one call, so no frame is needed before the checks.
TEST(DogWalk, AMissingRouteIsLoggedWithBothNodesAndTheDogGoesOn) {
  DogPark park;
  Dog& dog = park.Spawn();
  dog.Trainings = {"T9"};
  dog.CurrentNodeKey = "Nowhere";
  dog.CheckTrainingEnd(false);
  EXPECT_TRUE(park.Logged("No route from Nowhere to T9"));
  EXPECT_TRUE(park.Logged("No route from T9 to Station"));
  // Still nothing found at the end: the dog is told to join the station, which is absent.
  EXPECT_TRUE(park.Pooled(dog));
}

TEST(DogWalk, AWalkTurnsAtEveryNodeOfItsRoute) {
  DogPark park;
  Dog& dog = park.Spawn();
  dog.TransformRoot->SetPosition({0, 0, 20});
  dog.SetState(eDogState::MoveToStation, "A", "Station");
  // The cast holds because MoveToStation is one of the walking states, which share this base.
  // CurrentNodeKey is the node last reached and TargetNodeKey the one being walked to.
  auto& walk = static_cast<DogState_MoveToTarget&>(*dog.DogStateContext.DogState());
  EXPECT_EQ(dog.CurrentNodeKey, "A");
  EXPECT_EQ(walk.TargetNodeKey, "B");
  EXPECT_EQ(walk.TargetPos, glm::vec3(-6, 0, 20));
  // Both legs, A to B and B to Station, are 6 units long and take ten frames each, so the walk
  // ends in frame 20.
  park.Frames(10);
  EXPECT_EQ(dog.CurrentNodeKey, "B");
  park.Frames(9);
  EXPECT_EQ(DogPark::Now(dog), eDogState::MoveToStation);
  park.Frames(1);  // on "Station": the next state, which finds no station
  EXPECT_TRUE(park.Pooled(dog));
}

// ---------------------------------------------------------------- the contract

enum class Overload { State, StartGoal, Goal, Pos };

// Covers the refusals; the calls that are accepted are skipped. The four sets share no value and
// together hold 1 to 25, so each of these states belongs to exactly one overload. Value 0 is in
// none of them and is tried with all four. A new state has to be added to one set, and the loop's
// upper bound raised with it.
TEST(DogContract, EachOverloadTakesItsOwnStatesAndNoOthers) {
  const std::set<int> plain = {2, 4, 5, 6, 8, 10, 11, 12, 13, 16, 17, 18, 19, 22, 23, 25};
  const std::set<int> walks = {1, 3, 7, 9, 15, 21};
  const std::set<int> goals = {14, 20};
  const std::set<int> positions = {24};
  DogPark park;
  for (Overload overload : {Overload::State, Overload::StartGoal, Overload::Goal, Overload::Pos}) {
    const std::set<int>& accepted = overload == Overload::State       ? plain
                                    : overload == Overload::StartGoal ? walks
                                    : overload == Overload::Goal      ? goals
                                                                      : positions;
    for (int value = 0; value <= 25; ++value) {
      if (accepted.count(value)) continue;
      Dog& dog = park.Spawn();
      // WaitLeave is the starting point because it differs from None: a reset and an untouched
      // state can then be told apart.
      dog.SetState(eDogState::WaitLeave);
      const auto state = static_cast<eDogState>(value);
      switch (overload) {
        case Overload::State:
          dog.SetState(state);
          break;
        case Overload::StartGoal:
          dog.SetState(state, "A", "Station");
          break;
        case Overload::Goal:
          dog.SetState(state, "A");
          break;
        case Overload::Pos:
          dog.SetState(state, glm::vec3(1, 0, 1));
          break;
      }
      // The first overload resets the dog; the others leave the current state alone.
      const eDogState expect = overload == Overload::State ? eDogState::None : eDogState::WaitLeave;
      EXPECT_EQ(DogPark::Now(dog), expect) << "overload " << int(overload) << " state " << value;
      // Returning the dog lets the next round start from a fresh spawn, instead of filling the
      // park with a dog for every refused call.
      dog.MoveOut(true);
    }
  }
}

TEST(DogContract, TheAcceptedCallsBuildTheirState) {
  DogPark park;
  Dog& dog = park.Spawn();
  dog.SetState(eDogState::DoLeave, glm::vec3(3, 0, 4));
  ASSERT_EQ(DogPark::Now(dog), eDogState::DoLeave);
  EXPECT_EQ(static_cast<DogState_DoLeave&>(*dog.DogStateContext.DogState()).LeavePos, glm::vec3(3, 0, 4));
  EXPECT_EQ(dog.AnimatePlayNow, "Run");
  dog.SetState(eDogState::WaitLeave);
  EXPECT_EQ(DogPark::Now(dog), eDogState::WaitLeave);
  // The waiting pose is drawn at random, so either one is right.
  EXPECT_TRUE(dog.AnimatePlayNow == "Sit1" || dog.AnimatePlayNow == "LieDown1");
  // StateNow follows at the dog's next update.
  EXPECT_NE(dog.StateNow, eDogState::WaitLeave);
  park.Frames(1);
  EXPECT_EQ(dog.StateNow, eDogState::WaitLeave);
  dog.SetState(eDogState::MoveToTraining);  // a walk through the first overload: a reset
  park.Frames(1);
  EXPECT_EQ(dog.StateNow, eDogState::None);
}

// One call of CheckTrainingEnd: the plan before it, whether the first entry is dropped before the
// next goal is chosen, the state that must follow and the plan that must be left.
struct PlanCase {
  std::vector<std::string> plan;
  bool removeZero;
  eDogState expect;
  std::vector<std::string> left;
};

// The entry at the front decides the walk, and it stays in the plan while the dog is on its way.
// With {"T1", "T2"} and removeZero, T1 goes first, T2 is then at the front, and the dog walks to
// T2 with {"T2"} left.
TEST(DogContract, CheckTrainingEndWalksToTheNextEntry) {
  const std::vector<PlanCase> cases = {
      {{}, false, eDogState::MoveToStation, {}},
      {{"T1"}, true, eDogState::MoveToStation, {}},
      {{"FT1", "T2"}, false, eDogState::MoveToFoodTruck, {"FT1", "T2"}},
      {{"T1", "xFTy"}, true, eDogState::MoveToFoodTruck, {"xFTy"}},  // "FT" anywhere in the id
      {{"T2"}, false, eDogState::MoveToTraining, {"T2"}},
      {{"T1", "T2"}, true, eDogState::MoveToTraining, {"T2"}},
  };
  // The added routes lead over B, a leg of 6 units. Without them the dog would count as arrived at
  // once and drop the entry before the state could be checked.
  DogPark park({}, {Route("A", "T2", {"A", "B"}), Route("A", "xFTy", {"A", "B"})});
  for (const PlanCase& c : cases) {
    Dog& dog = park.Spawn();
    // Position and node key are set together, since the route is looked up by the key while the
    // steps start from where the dog stands.
    dog.TransformRoot->SetPosition({0, 0, 20});
    dog.CurrentNodeKey = "A";
    dog.Trainings = c.plan;
    dog.CheckTrainingEnd(c.removeZero);
    EXPECT_EQ(DogPark::Now(dog), c.expect) << c.plan.size();
    EXPECT_EQ(dog.Trainings, c.left);
    dog.SetState(eDogState::None);
    dog.MoveOut(true);
  }
}

TEST(DogContract, FacilitiesThatAreGoneAreSkippedOneAfterAnother) {
  DogPark park({Node("T1", 0, 20), Node("T2", 0, 20)},
               {Route("A", "T1", {"A", "T1"}), Route("T1", "T2", {"T1", "T2"}),
                Route("T2", "Station", {"T2", "B", "Station"})});
  Dog& dog = park.Spawn();
  dog.TransformRoot->SetPosition({0, 0, 20});
  dog.CurrentNodeKey = "A";
  dog.Trainings = {"T1", "T2"};
  dog.CheckTrainingEnd(false);
  // Each walk is a single step to a node on the same spot, each check drops its facility.
  park.Frames(3);
  EXPECT_TRUE(dog.Trainings.empty());
  // Facilities that were skipped must not be counted as finished.
  EXPECT_TRUE(dog.FinishTrainings.empty());
  // Station is still 12 units away from T2, or 20 frames, so after three frames the dog must be on
  // that walk.
  EXPECT_EQ(DogPark::Now(dog), eDogState::MoveToStation);
}

// ---------------------------------------------------------------- the registry

TEST(DogManagerTest, ListsEachDogOnceInOrderOfSpawnAndClearsThemAll) {
  DogPark park;
  DogManager& dogs = DogManager::Instance();
  EXPECT_EQ(dogs.TransformFirstDog(), nullptr);
  Dog& a = park.Spawn("D1");
  Dog& b = park.Spawn("D2");
  // The spawn has already listed this dog; adding it again must neither double nor move its entry.
  dogs.AddDog(&a);
  ASSERT_EQ(dogs.Dogs, (std::vector<Dog*>{&a, &b}));
  dogs.RemoveDog(&a);
  // Removing a dog that is no longer listed changes nothing.
  dogs.RemoveDog(&a);
  EXPECT_EQ(dogs.Dogs, std::vector<Dog*>{&b});
  // Listed again so that ClearAllDog has both dogs to deal with.
  dogs.AddDog(&a);

  dogs.ClearAllDog();
  EXPECT_TRUE(dogs.Dogs.empty());
  // The references are still good after the clearing, because the dogs go back to the pool and are
  // not destroyed.
  for (Dog* dog : {&a, &b}) {
    EXPECT_EQ(DogPark::Now(*dog), eDogState::None);
    EXPECT_TRUE(park.Pooled(*dog));
    EXPECT_FALSE(UpdateSystem::Instance().Contains(dog));
  }
}

// ---------------------------------------------------------------- the timer ring

TEST(DogRing, ShowsAShrinkingArcOfItsOwnMaterial) {
  DogPark park;
  Dog& dog = park.Spawn();
  ASSERT_TRUE(dog.MaterialCD);
  EXPECT_EQ(dog.MaterialCD->Shader(), "Custom/RadialFill");
  EXPECT_EQ(dog.MaterialCD->GetFloat("_Angle"), 270);
  EXPECT_EQ(dog.MaterialCD->GetFloat("_Arc1"), 0);
  EXPECT_EQ(dog.MaterialCD->GetFloat("_Arc2"), 360);
  EXPECT_FALSE(dog.ObjectCD->ActiveSelf());

  dog.ShowCD(true);
  // The argument is the part of the turn already run, in degrees, and the arc shows the rest: 360
  // - 90 = 270, or 270 / 360 = 0.75 as the fill amount. Values outside 0 to 360 are clamped, so
  // 400 empties the ring and -5 leaves it full.
  dog.UpdateCD(90);
  EXPECT_EQ(dog.MaterialCD->GetFloat("_Arc2"), 270);
  EXPECT_FLOAT_EQ(dog.SpriteRendererCD->amount, 0.75f);
  // The arc is reset only when the ring goes from hidden to shown. A repeated call in the middle
  // of a stay must not fill it up again.
  dog.ShowCD(true);  // already shown: the arc stays
  EXPECT_EQ(dog.MaterialCD->GetFloat("_Arc2"), 270);
  dog.UpdateCD(400);
  EXPECT_EQ(dog.MaterialCD->GetFloat("_Arc2"), 0);
  dog.UpdateCD(-5);
  EXPECT_EQ(dog.MaterialCD->GetFloat("_Arc2"), 360);
  dog.ShowCD(false);
  dog.ShowCD(true);  // shown again: a full ring
  EXPECT_EQ(dog.MaterialCD->GetFloat("_Arc2"), 360);
}

TEST(DogRing, HangsAboveItsParentFacingTheCameraAtItsOwnSize) {
  DogPark park;
  Dog& dog = park.Spawn();
  dog.SetState(eDogState::None);
  dog.TransformRoot->SetPosition({4, 0, 2});
  // An odd heading, so that a ring which took over the dog's turn would fail the rotation check
  // below.
  dog.TransformDogRoot->SetEuler({0, 77, 0});
  engine::Transform& body = dog.ObjectModel->Child(1)->GetTransform();
  dog.SetSpriteCDParent(&body);
  engine::Transform& ring = dog.ObjectCD->GetTransform();
  EXPECT_EQ(ring.Parent(), &body);
  // The 5.5 units are measured straight up in world space, whatever the rotation or scale of the
  // parent.
  EXPECT_NEAR(glm::distance(ring.Position(), body.Position() + glm::vec3(0, 5.5f, 0)), 0, 1e-4f);
  EXPECT_NEAR(Angle(ring.Rotation(), engine::Transform::FromEuler({33.5f, -130, 0})), 0, 0.01f);
  EXPECT_NEAR(ring.LossyScale().x, 1, 1e-5f);
  // The coins of a finished training appear where the ring hangs, so moving the ring to another
  // parent moves them too.
  EXPECT_EQ(dog.EndTraining_ParticleCoinPos(), ring.Position());

  dog.SetSpriteCDParent(dog.TransformRoot);
  EXPECT_EQ(ring.Parent(), dog.TransformRoot);
  EXPECT_EQ(ring.Position(), glm::vec3(4, 5.5f, 2));
}

// ---------------------------------------------------------------- animation

TEST(DogAnimation, EachOperationPlaysItsState) {
  struct Case {
    void (*play)(Dog&);
    std::string expect;
  };
  // Order matters at the start: the spawned dog already plays "Run", so "Idle" comes first and
  // makes the second case a real change. The spa calls take an index, where 0 gives "Spa1-3" and 2
  // gives "Spa5".
  const std::vector<Case> cases = {
      {[](Dog& d) { d.PlayIdle(true); }, "Idle"},
      {[](Dog& d) { d.PlayIdle(false); }, "Run"},
      {[](Dog& d) { d.PlayAnimateObstacle("3"); }, "Obstacle3"},
      {[](Dog& d) { d.PlayAnimateSwimming("5"); }, "Pool5"},
      {[](Dog& d) { d.PlayAnimateFlyingDisk(); }, "Frisbee"},
      {[](Dog& d) { d.PlayAnimateTalent("1"); }, "Talent1"},
      {[](Dog& d) { d.PlayAnimateSpa(0); }, "Spa1-3"},
      {[](Dog& d) { d.PlayAnimateSpa(2); }, "Spa5"},
      {[](Dog& d) { d.PlayAnimateFoodTruck(); }, "FoodTruck"},
  };
  DogPark park;
  Dog& dog = park.Spawn();
  dog.SetState(eDogState::None);
  for (const Case& c : cases) {
    c.play(dog);
    // AnimatePlayNow is what was asked for and CurrentStateName is what the animator plays. They
    // agree as long as the model is visible.
    EXPECT_EQ(dog.AnimatePlayNow, c.expect);
    EXPECT_EQ(dog.AnimatorDog->CurrentStateName(), c.expect);
  }
  // Without an argument the trick is drawn at random. If the five are equally likely, 60 draws
  // miss a given one with a chance of 0.8^60, about one in 700,000. Comparing whole sets also
  // rules out a sixth trick.
  std::set<std::string> tricks;
  for (int i = 0; i < 60; ++i) {
    dog.PlayAnimateObstacle();
    tricks.insert(dog.AnimatePlayNow);
  }
  EXPECT_EQ(tricks, (std::set<std::string>{"Circle", "Down", "Roll", "Shake", "Stand"}));
}

TEST(DogAnimation, AHiddenModelKeepsItsStateButTheAskIsRemembered) {
  DogPark park;
  Dog& dog = park.Spawn();
  dog.SetState(eDogState::None);
  // Puts the animator in a known state while the model is still active, so that the refused change
  // can be seen.
  dog.PlayIdle(true);
  dog.ObjectModel->SetActive(false);
  dog.PlayAnimateFoodTruck();
  EXPECT_EQ(dog.AnimatePlayNow, "FoodTruck");
  EXPECT_EQ(dog.AnimatorDog->CurrentStateName(), "Idle");
}

// The speed is 1 / pace, so a pace of 0.5 gives 2 and 4 gives 0.25. At zero or below the inverse
// would be infinite or negative, and the speed falls back to 1.
TEST(DogAnimation, SpeedIsTheInverseOfThePaceAndNeverBreaks) {
  DogPark park;
  Dog& dog = park.Spawn();
  for (auto [pace, speed] : std::vector<std::pair<float, float>>{{0.5f, 2}, {4, 0.25f}, {0, 1}, {-1, 1}}) {
    dog.SetAnimateSpeed(pace);
    EXPECT_FLOAT_EQ(dog.NowAnimateSpeed(), speed) << pace;
  }
}

// ---------------------------------------------------------------- timed stays

// A stay whose counted time is set by the test.
class TestStay : public DogState_CD {
 public:
  // step and ends point to variables of the test and are not owned; they must outlive the stay.
  TestStay(dogpark::Dog& dog, float cd, float* step, int* ends)
      : DogState_CD(dog), cd_(cd), step_(step), ends_(ends) {}
  void SetCD() override { CD = cd_; }
  // Stands in for the frame time: the test changes the value between updates, and 0 means a frame
  // that does not count.
  float deltaTime() override { return *step_; }
  // Counts the ending and then lets the base run its own, so that the dog is left as after a real
  // stay.
  void CDEnd() override {
    ++*ends_;
    DogState_CD::CDEnd();
  }

 private:
  float cd_;
  float* step_;
  int* ends_;
};

struct StayCase {
  float cd;
  std::vector<float> steps;  // counted seconds of each frame
  int endsAt;                // frame index of the end, -1 for none
};

TEST(DogStay, TheRingRunsOneTurnInTheStaysCountedSeconds) {
  // In the first case five frames add up to 4.999, just short of the 5 seconds, and the sixth
  // completes them. A stay of length 0 still needs one frame with time in it, so frames of 0 alone
  // do not end it.
  const std::vector<StayCase> cases = {
      {5, {1, 1, 1, 1, 0.999f, 0.001f}, 5},
      {5, {0, 0, 0, 0, 0, 0, 0, 0}, -1},  // nothing counted, nothing runs
      {0, {0.1f}, 0},                     // no length: ends on the first counted frame
      {0, {0, 0, 0.1f}, 2},               // ... also after frames that did not count
      {2, {1, 0, 1}, 2},
  };
  for (const StayCase& c : cases) {
    DogPark park;
    Dog& dog = park.Spawn();
    float step = 0;
    int ends = 0;
    // The test keeps its own reference, so the stay remains valid for the loop even if its ending
    // puts the dog into another state.
    auto stay = std::make_shared<TestStay>(dog, c.cd, &step, &ends);
    dog.DogStateContext.SetState(stay);
    EXPECT_TRUE(dog.ObjectCD->ActiveSelf());
    int endedAt = -1;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      step = c.steps[i];
      // The stay is updated directly, without running the park, so the listed steps are the only
      // time it counts.
      stay->StateUpdate();
      if (ends && endedAt < 0) endedAt = static_cast<int>(i);
    }
    EXPECT_EQ(endedAt, c.endsAt) << "CD " << c.cd;
    // The ring must be visible exactly as long as the stay has not ended.
    EXPECT_EQ(dog.ObjectCD->ActiveSelf(), endedAt < 0);
  }
}

}  // namespace
}  // namespace dogpark
