// The bonus-dog ship: the timings of a visit, the dogs it lands, and what ends a visit.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/state/player_data_system.h"
#include "engine/scene/scene_object.h"
#include "park/dog/dog_fixture.h"
#include "park/ship/ship_object.h"

namespace dogpark {
namespace {

using test_support::DogPark;

// The dog park with a ship beside it: its model is a child, hidden while idle.
struct ShipPark : DogPark {
  static constexpr float Tick = 0.05f;
  ShipObject* ship = nullptr;
  engine::SceneObject* model = nullptr;
  std::vector<std::string> startNodes;  // where each dog stood as it landed
  std::vector<std::string> kinds;       // and of what kind it was

  ShipPark() {
    engine::SceneObject& root = engine::SceneObject::Create("ShipObject");
    ship = &root.Add<ShipObject>();
    model = &engine::SceneObject::Create("Ship", &root);
    ship->TransformShip = &model->GetTransform();
    game->ShipObject = ship;
    engine::Task<void> init = ship->Init();
    EXPECT_TRUE(init.IsDone());
  }
  // Dogs landed so far: the fixture has no gates, so early ones soon leave the park again.
  size_t landedCount = 0;
  std::vector<Dog*> seen;
  size_t Dogs() const { return landedCount; }
  void Step() {
    rt.Step(Tick);
    const std::vector<Dog*>& now = DogManager::Instance().Dogs;
    for (Dog* dog : now)
      if (std::find(seen.begin(), seen.end(), dog) == seen.end()) {
        ++landedCount;
        startNodes.push_back(dog->CurrentNodeKey);
        kinds.push_back(dog->ID);
      }
    seen = now;
  }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / Tick + 0.5f); ++i) Step();
  }
  // Seconds until the ship is in that state (at most limit), with the time each dog landed.
  float Until(eShipObjectState state, float limit, std::vector<float>* landed = nullptr) {
    float t = 0;
    while (ship->StateNow() != state && t < limit) {
      const size_t before = landedCount;
      Step();
      t += Tick;
      if (landed && landedCount > before) landed->push_back(t);
    }
    return t;
  }
  void Visit(int dogs) {
    ship->CloneCount = dogs;
    ship->SetState(eShipObjectState::MoveIn);
  }
};

TEST(ShipObject, AVisitSailsInLandsItsDogsOneByOneAndSailsOutOfSight) {
  ShipPark park;
  EXPECT_EQ(park.ship->StateNow(), eShipObjectState::Idle);
  EXPECT_FALSE(park.model->ActiveSelf());

  park.Visit(4);
  EXPECT_TRUE(park.model->ActiveSelf());
  EXPECT_NEAR(park.Until(eShipObjectState::Clone, 10), 5.5f, 0.06f);
  // The first dog lands as the unloading starts, the next ones 0.75 s apart.
  EXPECT_EQ(park.Dogs(), 1u);
  std::vector<float> landed = {0};
  EXPECT_NEAR(park.Until(eShipObjectState::MoveOut, 10, &landed), 4, 0.06f);
  ASSERT_EQ(landed.size(), 4u);
  for (size_t i = 0; i < landed.size(); ++i) EXPECT_NEAR(landed[i], 0.75f * static_cast<float>(i), 0.06f);
  for (const std::string& node : park.startNodes) EXPECT_EQ(node, "Start2");

  EXPECT_TRUE(park.model->ActiveSelf());  // still sailing away
  EXPECT_NEAR(park.Until(eShipObjectState::Idle, 10), 5, 0.06f);
  EXPECT_FALSE(park.model->ActiveSelf());
  EXPECT_EQ(park.Dogs(), 4u);
}

TEST(ShipObject, UnloadingTakesAThreeQuarterSecondADogAndASecondMore) {
  struct Case {
    int dogs;
    float seconds;
  } cases[] = {{0, 1}, {1, 1.75f}, {6, 5.5f}};
  for (const Case& c : cases) {
    ShipPark park;
    park.Visit(c.dogs);
    park.Until(eShipObjectState::Clone, 10);
    EXPECT_NEAR(park.Until(eShipObjectState::MoveOut, 20), c.seconds, 0.06f) << c.dogs;
    EXPECT_EQ(park.Dogs(), static_cast<size_t>(c.dogs));
  }
}

TEST(ShipObject, OnlyDogsOfUnlockedFacilitiesComeAndEachOfThemMay) {
  ShipPark park;
  park.Visit(40);
  park.Until(eShipObjectState::MoveOut, 60);
  std::set<std::string> kinds(park.kinds.begin(), park.kinds.end());
  EXPECT_EQ(park.Dogs(), 40u);
  EXPECT_EQ(kinds, (std::set<std::string>{"D1", "D2"}));  // D3 needs T2

  // With T2 unlocked the next visit may bring the husky too.
  PlayerDataSystem::Instance().GetTrainingValueState("T2").IsUnlock = true;
  park.Until(eShipObjectState::Idle, 10);
  park.Visit(40);
  park.Until(eShipObjectState::MoveOut, 60);
  kinds.insert(park.kinds.begin(), park.kinds.end());
  EXPECT_TRUE(kinds.contains("D3"));
}

TEST(ShipObject, WithNoDogUnlockedItTakesItsTimeAndLandsNobody) {
  ShipPark park;
  PlayerDataSystem::Instance().GetTrainingValueState("T1").IsUnlock = false;
  park.Visit(3);
  park.Until(eShipObjectState::Clone, 10);
  EXPECT_NEAR(park.Until(eShipObjectState::MoveOut, 10), 3.25f, 0.06f);
  EXPECT_EQ(park.Dogs(), 0u);
}

TEST(ShipObject, TheCountIsReadBeforeEachDog) {
  ShipPark park;
  park.Visit(2);
  park.Until(eShipObjectState::Clone, 10);
  park.ship->CloneCount = 5;
  park.Until(eShipObjectState::MoveOut, 10);
  EXPECT_EQ(park.Dogs(), 5u);
}

TEST(ShipObject, ARenovationStopsTheUnloadingAndTheLandedDogsWalkOn) {
  ShipPark park;
  park.Visit(10);
  park.Until(eShipObjectState::Clone, 10);
  park.Run(1.6f);
  const size_t landed = park.Dogs();
  ASSERT_EQ(landed, 3u);
  engine::Task<void> init = park.ship->Init();
  EXPECT_EQ(park.ship->StateNow(), eShipObjectState::Idle);
  EXPECT_FALSE(park.model->ActiveSelf());
  park.Run(10);
  EXPECT_EQ(park.Dogs(), landed);
  EXPECT_EQ(park.ship->StateNow(), eShipObjectState::Idle);
}

TEST(ShipObject, ANewVisitDuringOneStartsAgainFromSailingIn) {
  ShipPark park;
  park.Visit(2);
  park.Run(4);
  park.Visit(2);
  EXPECT_NEAR(park.Until(eShipObjectState::Clone, 10), 5.5f, 0.06f);
  // Out of sail, a visit restarts the same way; None changes nothing.
  park.Until(eShipObjectState::MoveOut, 10);
  park.ship->SetState(eShipObjectState::None);
  EXPECT_EQ(park.ship->StateNow(), eShipObjectState::MoveOut);
  park.Visit(1);
  EXPECT_EQ(park.ship->StateNow(), eShipObjectState::MoveIn);
  EXPECT_NEAR(park.Until(eShipObjectState::Clone, 10), 5.5f, 0.06f);
}

}  // namespace
}  // namespace dogpark
