/*
 * Checks how the park tables turn rows into positions, rotations and filtered id lists, using
 * short inline JSON. The truck list is tested twice: first with the renovation count and facility
 * check passed in, then with both taken from the running game, which needs a GameStateFixture. The
 * lists keep file order, and the lookups tried with unknown ids yield defaults.
 */
#include "data/tables/park_tables.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "data/game_state_fixture.h"

using namespace dogpark;

TEST(FoodTruckTable, PositionAndTurnAboutTheVerticalAxis) {
  FoodTruckTable trucks(R"({"FT1": {"PosX": 1, "PosY": 2, "PosZ": 3, "Rotate": 90}})");
  EXPECT_EQ(trucks.Pos("FT1"), glm::vec3(1, 2, 3));
  glm::vec3 turned = trucks.Rotate("FT1") * glm::vec3(0, 0, 1);
  // Left-handed, y up: a quarter turn takes +z to +x.
  EXPECT_NEAR(turned.x, 1.0f, 1e-6f);
  EXPECT_NEAR(turned.z, 0.0f, 1e-6f);
  EXPECT_EQ(trucks.Pos("FT9"), glm::vec3(0.0f));
  // glm's quaternion constructor takes w first, so an unknown truck gets the identity rotation.
  EXPECT_EQ(trucks.Rotate("FT9"), glm::quat(1, 0, 0, 0));
}

TEST(FoodTruckTable, UnlockListFollowsRenovationsAndFacilities) {
  FoodTruckTable trucks(R"({"FT1": {"UnlockTraining": "T1"},
                            "FT2": {"UnlockTraining": "T2"},
                            "FT3": {"UnlockTraining": "T1", "Renovate": 1}})");
  using Ids = std::vector<std::string>;
  auto only = [](Ids open) {
    // Captures the list by value because the returned predicate outlives the parameter.
    return [open](const std::string& id) { return std::find(open.begin(), open.end(), id) != open.end(); };
  };
  // A truck needs its facility open and enough renovations. FT3 shares T1 with FT1 but asks for
  // one renovation, so it appears only in the fourth case; in the last, T1 is closed and both drop
  // out.
  struct Case {
    int renovations;
    Ids open;
    Ids standing;
  } cases[] = {
      {0, {}, {}},
      {0, {"T1"}, {"FT1"}},
      {0, {"T1", "T2"}, {"FT1", "FT2"}},
      {1, {"T1"}, {"FT1", "FT3"}},
      {2, {"T2"}, {"FT2"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(trucks.GetUnlockFoodTruckList(c.renovations, only(c.open)), c.standing) << c.renovations;

  // Without arguments it asks the running game.
  test_support::GameStateFixture run;
  PlayerDataSystem& game = run.Game();
  // No facility is unlocked in a fresh run, so even the trucks without a renovation requirement
  // are absent.
  EXPECT_TRUE(trucks.GetUnlockFoodTruckList().empty());
  game.AddRenovateTimes();
  game.GetTrainingValueState("T1").IsUnlock = true;
  EXPECT_EQ(trucks.GetUnlockFoodTruckList(), (Ids{"FT1", "FT3"}));
}

TEST(DogTable, IconIsTheAssetAndListsKeepRowOrder) {
  DogTable dogs(R"({"D02": {"Asset": "Dog_Pug", "Unlock": "T1", "Size": 0},
                    "D01": {"Asset": "Dog_Husky", "Unlock": "T2", "Size": 2},
                    "D03": {"Asset": "Dog_Corgi", "Unlock": "T1", "Size": 0}})");
  EXPECT_EQ(dogs.Icon("D01"), dogs.Asset("D01"));
  EXPECT_EQ(dogs.Size("D01"), eDogSize::L);
  EXPECT_EQ(dogs.Size("D99"), eDogSize::S);
  EXPECT_EQ(dogs.GetListTraining("T1"), (std::vector<std::string>{"D02", "D03"}));
  EXPECT_EQ(dogs.GetListSize(0), (std::vector<std::string>{"D02", "D03"}));
  EXPECT_TRUE(dogs.GetListSize(1).empty());
}

TEST(GateSpeedTable, KeyIsTheLevelAsPlainDecimalText) {
  GateSpeedTable speeds(R"({"1": {"Speed": 6}, "10": {"Speed": 12.5}})");
  EXPECT_EQ(speeds.Speed("1"), 6.0f);
  EXPECT_EQ(speeds.Speed("10"), 12.5f);
  EXPECT_EQ(speeds.Speed("01"), 0.0f);
}
