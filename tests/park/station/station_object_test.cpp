/*
 * Steps a station through time and checks how dogs gather in groups, how a full group gets a car,
 * and how cars drive out and back. StationRun builds the scene; Arrive lets dogs join through
 * their own state change, and Seconds moves the clock. Fifteen dogs complete a group, which goes
 * to an idle car at once or stays in StationValues until one returns. A car goes from Idle to
 * Wait, MoveOut, MoveIn and back to Idle. Timed checks stop shortly before and after a change,
 * since time moves in steps of 1/60 s.
 */
#include "park/station/station_object.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/park/props/vehicle_models.h"
#include "engine/core/runtime.h"
#include "engine/engine.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "foundation/game_system.h"
#include "foundation/log_capture.h"
#include "park/dog/dog.h"

using namespace dogpark;
using engine::SceneObject;
using S = eStationCarState;

namespace {

constexpr float kStep = 1.0f / 60;
// Away from the origin, a mix-up of local and world positions shows: the road, lane and bays are
// checked in local coordinates, the dogs in world ones.
const glm::vec3 kStationAt{93, 0, 76};

// A station away from the origin, its cars parked in their bays, and dogs that arrive as
// the dog's own state brings them: they join a group and walk to their spot.
struct StationRun {
  engine::Runtime rt;
  test_support::LogCapture logs;
  StationObject* station = nullptr;
  std::vector<Dog*> dogs;

  // The defaults give one spot to each dog of a full group. Tests pass fewer cars or spots to
  // reach the cases where they run out.
  explicit StationRun(int cars = 5, int spots = 15) {
    engine::InstallEngine(rt);
    SceneObject& root = SceneObject::Create("StationObject");
    root.GetTransform().SetPosition(kStationAt);
    station = &root.Add<StationObject>();
    auto drive = content::StationCarController();
    for (int slot = 0; slot < cars; ++slot) {
      SceneObject& car = SceneObject::Create("Car" + std::to_string(slot), &root);
      car.GetTransform().SetLocalPosition(StationObject::ParkPosition(slot));
      car.GetTransform().SetLocalEuler(StationObject::ParkEuler);
      auto& animator = car.Add<engine::Animator>();
      animator.SetController(drive);
      // The index in this list is the slot number that CarsSetState, CarState and Car() take, so
      // the cars must be added in slot order.
      station->AnimatorsCar.push_back(&animator);
    }
    for (int i = 0; i < spots; ++i) {
      SceneObject& spot = SceneObject::Create("StandPos" + std::to_string(i), &root);
      // Eight spots to a row, 3 apart, with rows 4 apart: spot 9 lands at (3, 0, 4). All positions
      // differ, which the test that counts distinct spots depends on.
      spot.GetTransform().SetLocalPosition(
          {3.0f * static_cast<float>(i % 8), 0, 4.0f * static_cast<float>(i / 8)});
      station->StandPos.push_back(&spot.GetTransform());
    }
    GameSystem::Instance().StationObject = station;
    // Init comes after the cars and spots are in their lists.
    station->Init();
    rt.Step(kStep);  // the station joins the pump
  }

  // A dog that has just walked to the station's entry.
  Dog* Arrive() {
    SceneObject& o = SceneObject::Create("Dog");
    o.GetTransform().SetPosition(kStationAt);
    Dog& dog = o.Add<Dog>();
    UpdateSystem::Instance().AddToList(&dog);
    dogs.push_back(&dog);
    // The dog joins a group inside this call: tests look at StationValues right after Arrive,
    // without stepping a frame.
    dog.SetState(eDogState::MoveToStationPos);
    return &dog;
  }
  std::vector<Dog*> Arrive(int count) {
    std::vector<Dog*> made;
    for (int i = 0; i < count; ++i) made.push_back(Arrive());
    return made;
  }
  // The slack of 1e-4 absorbs the rounding of the summed steps. Without it one second could take
  // 61 frames instead of 60.
  void Seconds(float s) {
    for (float t = 0; t < s - 1e-4f; t += kStep) rt.Step(kStep);
  }
  engine::Transform& Car(int slot) { return *station->CarTransform(slot); }
  // Reads the state held by the dog's context. The tests use it straight after a request, before
  // any frame has run, and look at StateNow after stepping.
  static eDogState StateOf(const Dog* dog) { return dog->DogStateContext.GetState(); }
};

void ExpectNear(glm::vec3 a, glm::vec3 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST(StationObject, TheFifteenthDogCompletesItsGroupAndItLeavesAtOnce) {
  StationRun run;
  std::vector<Dog*> first = run.Arrive(14);
  ASSERT_EQ(run.station->StationValues.size(), 1u);
  EXPECT_EQ(run.station->StationValues[0]->NoUsePos.size(), 1u);
  // The positions are stored as float vectors because std::set needs an ordering, which vectors
  // have. Two dogs on one spot would collapse into a single entry.
  std::set<std::vector<float>> spots;
  for (Dog* dog : first) {
    EXPECT_EQ(StationRun::StateOf(dog), eDogState::MoveToStationPos);
    spots.insert({dog->StationPos.x, dog->StationPos.z});
  }
  EXPECT_EQ(spots.size(), 14u) << "every dog of a group has a spot of its own";
  EXPECT_EQ(run.station->CarState(0), S::Idle);

  Dog* fifteenth = run.Arrive();
  EXPECT_TRUE(run.station->StationValues.empty());
  EXPECT_EQ(run.station->CarState(0), S::Wait);
  const glm::vec3 car = run.Car(0).Position();
  // No frame has run since the fifteenth arrival, so the whole group, the newcomer included, must
  // be sent off within that call.
  for (Dog* dog : run.dogs) EXPECT_EQ(StationRun::StateOf(dog), eDogState::DoLeave);
  // It never reaches its spot: it runs to the car with the others.
  run.Seconds(0.5f);
  EXPECT_EQ(fifteenth->StateNow, eDogState::DoLeave);
  // The dog started at the entry, so after half a second it must be nearer the car by half its
  // speed, give or take 0.1. A detour to its own spot would leave it farther away.
  EXPECT_LT(glm::distance(fifteenth->GetTransform().Position(), car),
            glm::distance(kStationAt, car) - 0.5f * Dog::MoveSpeed + 0.1f);

  run.Arrive();
  ASSERT_EQ(run.station->StationValues.size(), 1u);
  EXPECT_EQ(run.station->StationValues[0]->NoUsePos.size(), 14u) << "a new group has every spot free";
}

TEST(StationObject, ACompleteGroupGoesToTheLowestIdleCar) {
  struct Case {
    const char* what;
    int cars;
    std::vector<int> away;
    int expected;  // -1: the group waits
  };
  // An expected slot of -1 matches no car in the loop below. Every car must then still be driving
  // out, and the group stays in StationValues as its one entry.
  const Case cases[] = {
      {"all parked", 5, {}, 0},
      {"slot 0 driving, slot 1 idle", 2, {0}, 1},
      {"the lowest of several", 5, {0, 2}, 1},
      {"every car away", 2, {0, 1}, -1},
  };
  for (const Case& c : cases) {
    StationRun run(c.cars);
    for (int slot : c.away) run.station->CarsSetState(slot, S::MoveOut);
    run.Arrive(15);
    for (int slot = 0; slot < c.cars; ++slot) {
      const bool away = std::find(c.away.begin(), c.away.end(), slot) != c.away.end();
      EXPECT_EQ(run.station->CarState(slot), slot == c.expected ? S::Wait
                                             : away             ? S::MoveOut
                                                                : S::Idle)
          << c.what << ", slot " << slot;
    }
    EXPECT_EQ(run.station->StationValues.size(), c.expected < 0 ? 1u : 0u) << c.what;
  }
}

TEST(StationObject, GroupsPileUpWhileTheCarsAreAwayAndTheNewestLeavesFirst) {
  StationRun run(2);
  run.station->CarsSetState(0, S::MoveOut);
  run.station->CarsSetState(1, S::MoveOut);
  // Each variable in the declaration is fully initialised before the next, so the groups do fill
  // up in this order.
  std::vector<Dog*> oldest = run.Arrive(15), middle = run.Arrive(15), newest = run.Arrive(15);
  ASSERT_EQ(run.station->StationValues.size(), 3u);
  for (const auto& group : {oldest, middle, newest})
    for (Dog* dog : group) EXPECT_EQ(StationRun::StateOf(dog), eDogState::MoveToStationPos);

  // Setting the car Idle hands it a waiting group within the same call, so it reads Wait straight
  // away. Slot 1 takes the newest group, and slot 0 then takes the middle one.
  run.station->CarsSetState(1, S::Idle);  // the first car back
  EXPECT_EQ(run.station->CarState(1), S::Wait);
  for (Dog* dog : newest) EXPECT_EQ(StationRun::StateOf(dog), eDogState::DoLeave);
  for (Dog* dog : middle) EXPECT_EQ(StationRun::StateOf(dog), eDogState::MoveToStationPos);

  run.station->CarsSetState(0, S::Idle);
  EXPECT_EQ(run.station->CarState(0), S::Wait);
  for (Dog* dog : middle) EXPECT_EQ(StationRun::StateOf(dog), eDogState::DoLeave);
  for (Dog* dog : oldest) EXPECT_EQ(StationRun::StateOf(dog), eDogState::MoveToStationPos);
  ASSERT_EQ(run.station->StationValues.size(), 1u);
  // Compares the dogs themselves in order of arrival, so the group left over must be intact as
  // well as the right one.
  EXPECT_EQ(run.station->StationValues[0]->WaitDog, oldest);
}

TEST(StationObject, ACarLeavesOnlyOnceTheLastDogOfItsGroupHasBoarded) {
  StationRun run;
  run.Arrive(14);
  // Ten seconds let the first fourteen settle in WaitLeave, so they set off from their spots while
  // the fifteenth comes from the entry and all have different ways to go.
  run.Seconds(10);  // they sit on their spots
  for (Dog* dog : run.dogs) ASSERT_EQ(dog->StateNow, eDogState::WaitLeave);
  run.Arrive();
  ASSERT_EQ(run.station->CarState(0), S::Wait);
  // Noted while the car still stands in its bay; once it drives off, its position no longer tells
  // where the dogs boarded.
  const glm::vec3 park = run.Car(0).Position();
  bool leftEarly = false;
  // Ends when the car leaves Wait, or after 1800 frames, which is 30 s, so a car that never leaves
  // fails the check below instead of hanging the test.
  for (int frame = 0; frame < 60 * 30 && run.station->CarState(0) == S::Wait; ++frame) {
    run.rt.Step(kStep);
    for (Dog* dog : run.dogs)
      if (dog->StateNow == eDogState::DoLeave && run.station->CarState(0) != S::Wait) leftEarly = true;
  }
  EXPECT_FALSE(leftEarly);
  EXPECT_EQ(run.station->CarState(0), S::MoveOut);
  for (Dog* dog : run.dogs) {
    EXPECT_EQ(dog->StateNow, eDogState::MoveOutGame);
    // An exact comparison, without a tolerance: a dog that has boarded stands precisely where the
    // car was parked.
    EXPECT_EQ(dog->GetTransform().Position(), park) << "every dog reached the car";
  }
}

TEST(StationObject, ADriveInFromTheRoadEndsBackingIntoTheBay) {
  struct Case {
    int slot;
    float seconds;  // 3 down the road, 0.8 onto the lane, the lane to the bay, 1 backing in
    glm::vec3 park;
  };
  // Slot 0 takes 6.1 s and slot 4 takes 4.9 s. Only the stretch along the lane differs: slot 4 at
  // x = 38 is close to the road at x = 57, slot 0 at x = -2 is far down the lane.
  const Case cases[] = {{0, 3 + 0.8f + 1.3f + 1, {-2, 0, 30}}, {4, 3 + 0.8f + 0.1f + 1, {38, 0, 30}}};
  for (const Case& c : cases) {
    const std::string what = "slot " + std::to_string(c.slot);
    StationRun run;
    run.station->CarsSetState(c.slot, S::MoveIn);
    engine::Transform& car = run.Car(c.slot);
    ExpectNear(car.LocalPosition(), {57, 0, 215}, what + ": at the road's far end");
    // The front of a car is its local -x axis, so turning (-1, 0, 0) by its rotation gives the
    // direction it faces.
    ExpectNear(car.Rotation() * glm::vec3(-1, 0, 0), {0, 0, -1}, what + ": heading down the road");
    run.Seconds(1.5f);
    EXPECT_NEAR(car.LocalPosition().x, 57, 1e-4f) << what << ": on the road";
    // Brings the time to 3.85 s, just after the turn onto the lane ends at 3.8 s. For slot 4 that
    // is a narrow window, as it leaves the lane again at 3.9 s.
    run.Seconds(3.8f - 1.5f + 0.05f);
    EXPECT_NEAR(car.LocalPosition().z, 45, 1e-4f) << what << ": on the lane";
    // Stops 0.1 s before the end of the drive. The 0.2 s after it lead to 0.1 s past the end, so
    // the change to Idle is pinned between the two.
    run.Seconds(c.seconds - 3.85f - 0.1f);
    EXPECT_EQ(run.station->CarState(c.slot), S::MoveIn) << what;
    run.Seconds(0.2f);
    EXPECT_EQ(run.station->CarState(c.slot), S::Idle) << what;
    ExpectNear(car.LocalPosition(), c.park, what + ": in its bay");
    ExpectNear(car.LocalEuler(), StationObject::ParkEuler, what);
    // The wheels stop with the car: its animator is off again once it is parked.
    EXPECT_FALSE(run.station->AnimatorsCar[static_cast<size_t>(c.slot)]->Enabled()) << what;
  }
}

TEST(StationObject, ADriveOutGoesAlongTheLaneFarOutOfSightAndComesBack) {
  StationRun run;
  run.station->CarsSetState(2, S::MoveOut);
  engine::Transform& car = run.Car(2);
  EXPECT_TRUE(run.station->AnimatorsCar[2]->Enabled()) << "the wheels turn";
  run.Seconds(0.85f);
  // Out of the bay (18, 0, 30) onto the lane, turned to drive along -x.
  EXPECT_NEAR(car.LocalPosition().z, 45, 1e-4f);
  EXPECT_LT(car.LocalPosition().x, 18 - 15);
  ExpectNear(car.Rotation() * glm::vec3(-1, 0, 0), {-1, 0, 0}, "heading west");
  // At 10.9 s the car is still driving out and at 11.1 s it is already driving in. The limit of
  // 440 rather than 450 units allows for the bit of road it has yet to cover.
  run.Seconds(10.9f - 0.85f);
  EXPECT_EQ(run.station->CarState(2), S::MoveOut);
  EXPECT_NEAR(car.LocalPosition().z, 45, 1e-4f);
  EXPECT_LT(car.LocalPosition().x, 3 - 440) << "far out of sight";
  run.Seconds(0.2f);
  EXPECT_EQ(run.station->CarState(2), S::MoveIn) << "450 units on, it turns up on the road";
  // The lane takes 0.7 s for slot 2, halfway between the 1.3 s of slot 0 and the 0.1 s of slot 4.
  // The last 0.1 s is a margin.
  run.Seconds(3 + 0.8f + 0.7f + 1 + 0.1f);
  EXPECT_EQ(run.station->CarState(2), S::Idle);
  ExpectNear(car.LocalPosition(), StationObject::ParkPosition(2), "back in its bay");
}

TEST(StationObject, RenovationParksEveryCarAndClosesEveryGroup) {
  StationRun run(3);
  run.station->CarsSetState(0, S::MoveOut);
  run.station->CarsSetState(1, S::MoveIn);
  run.station->CarsSetState(2, S::MoveOut);
  // With all three cars on the move none can take a group: fifteen dogs make a complete one that
  // waits, and five more start a second. Both have to go.
  run.Arrive(20);
  run.Seconds(2);
  for (Dog* dog : run.dogs) UpdateSystem::Instance().RemoveFormList(dog);  // renovation clears the dogs first
  run.station->CarsSetStateIde();
  EXPECT_TRUE(run.station->StationValues.empty());
  // Time goes on after the reset, so a drive that was only hidden and not ended would move a car
  // out of its bay again.
  run.Seconds(2);
  for (int slot = 0; slot < 3; ++slot) {
    const std::string what = "slot " + std::to_string(slot);
    EXPECT_EQ(run.station->CarState(slot), S::Idle) << what;
    ExpectNear(run.Car(slot).LocalPosition(), StationObject::ParkPosition(slot),
               what + ": the drive was cut off");
    ExpectNear(run.Car(slot).LocalEuler(), StationObject::ParkEuler, what);
  }
  // The next group takes the first car as on a fresh start.
  run.Arrive(15);
  EXPECT_EQ(run.station->CarState(0), S::Wait);
}

TEST(StationObject, RequestsForAMissingCarOrAStateItDoesNotTakeAreIgnored) {
  StationRun run(2);
  // With two cars only slots 0 and 1 exist. Requests above and below that range change nothing,
  // and asking for the state of such a slot gives None.
  run.station->CarsSetState(5, S::MoveOut);
  run.station->CarsSetState(-1, S::Idle);
  run.station->CarsSetState(0, S::Wait);                       // Wait needs its group
  run.station->CarsSetState(1, S::MoveIn, StationValueRef{});  // and only Wait takes one
  run.station->CarsPlayAnime(9, true);
  EXPECT_EQ(run.station->CarState(0), S::Idle);
  EXPECT_EQ(run.station->CarState(1), S::Idle);
  EXPECT_EQ(run.station->CarState(5), S::None);
}

TEST(StationObject, TooFewSpotsIsReportedAndTheDogStillJoins) {
  // One car and two spots for three dogs: the third finds no free spot, yet it counts towards its
  // group. The single error means the first two joined without a complaint.
  StationRun run(1, 2);
  run.Arrive(3);
  EXPECT_EQ(run.station->StationValues[0]->WaitDog.size(), 3u);
  EXPECT_EQ(run.logs.errors.size(), 1u);
}

}  // namespace
