// The plan of facilities drawn up after the gate: the truck's place in it and the draws.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/state/player_data_system.h"
#include "park/dog/dog_fixture.h"
#include "park/dog/dog_states.h"

namespace dogpark {
namespace {

using test_support::DogPark;

std::vector<std::string> Facilities(int count) {
  std::vector<std::string> plan;
  for (int i = 1; i <= count; ++i) plan.push_back("T" + std::to_string(i));
  return plan;
}

// Where the truck went in each of many plans of that length: index -> times.
std::map<int, int> TruckPlaces(DogPark& park, Dog& dog, int count, int draws) {
  std::map<int, int> places;
  DogState_ChooseTraining plan(dog);
  for (int i = 0; i < draws; ++i) {
    dog.Trainings = Facilities(count);
    plan.CheckFoodTruck();
    int found = -1, trucks = 0;
    for (size_t at = 0; at < dog.Trainings.size(); ++at)
      if (dog.Trainings[at] == "FT1") {
        found = static_cast<int>(at);
        ++trucks;
      }
    EXPECT_LE(trucks, 1);
    ++places[found];
  }
  (void)park;
  return places;
}

TEST(DogPlan, TheTruckIsNeverFirstAndLastOnlyInAPlanOfOne) {
  DogPark park({}, {}, /*usePer=*/1);
  Dog& dog = park.Spawn();
  dog.SetState(eDogState::None);
  for (int count = 1; count <= 5; ++count) {
    const std::map<int, int> places = TruckPlaces(park, dog, count, 300);
    EXPECT_EQ(places.count(-1), 0u) << count;  // a chance of 1 always adds it
    EXPECT_EQ(places.count(0), 0u) << count;
    if (count == 1) {
      EXPECT_EQ(places.at(1), 300);
      continue;
    }
    EXPECT_EQ(places.count(count), 0u) << count;
    // Every place between the first and the last is drawn.
    for (int at = 1; at < count; ++at) EXPECT_GT(places.count(at), 0u) << count << " at " << at;
  }
}

TEST(DogPlan, NoChanceNoTruck) {
  DogPark park({}, {}, /*usePer=*/0);
  Dog& dog = park.Spawn();
  dog.SetState(eDogState::None);
  EXPECT_EQ(TruckPlaces(park, dog, 3, 100), (std::map<int, int>{{-1, 100}}));
}

TEST(DogPlan, WithNoTruckStandingTheDrawsAreStillMade) {
  DogPark park({}, {}, /*usePer=*/1);
  Dog& dog = park.Spawn();
  dog.SetState(eDogState::None);
  PlayerDataSystem::Instance().GetTrainingValueState("T1").IsUnlock = false;  // FT1 stands with T1
  DogState_ChooseTraining plan(dog);
  dog.Trainings = Facilities(3);
  engine::Random expected = park.rt.Rng();
  expected.Value();
  expected.Range(1, 3);
  plan.CheckFoodTruck();
  EXPECT_EQ(dog.Trainings, Facilities(3));
  EXPECT_EQ(park.rt.Rng().NextU64(), expected.NextU64());
}

TEST(DogPlan, AnEmptyPlanGetsNoTruckAndTheDogHeadsForTheStation) {
  DogPark park({}, {}, /*usePer=*/1);
  Dog& dog = park.Spawn();
  dog.TransformRoot->SetPosition({0, 0, 20});
  dog.CurrentNodeKey = "A";
  engine::Random untouched = park.rt.Rng();
  dog.SetState(eDogState::ChooseTraining);
  EXPECT_TRUE(dog.Trainings.empty());
  EXPECT_EQ(DogPark::Now(dog), eDogState::MoveToStation);
  EXPECT_EQ(park.rt.Rng().NextU64(), untouched.NextU64());  // no draw for an empty plan
}

}  // namespace
}  // namespace dogpark
