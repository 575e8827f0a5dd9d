// The food trucks in the whole game: after start-up the trucks of the unlocked facilities
// stand at their places, each in its own look, waiting with an empty box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "foundation/game_system.h"
#include "park/food_truck/food_truck_object.h"
#include "support/game_session.h"

namespace {

TEST(FoodTruckGame, TheTrucksOfUnlockedFacilitiesStandAfterStartUp) {
  testing_support::GameSession game(
      R"({"FeatureTip":31,"Money":"1000000","Gem":500,"TrainingValueStates":{"T2":{"IsUnlock":true}}})");
  ASSERT_TRUE(game);
  game.Wait(2);
  std::vector<std::string> ids;
  for (const auto& [id, truck] : dogpark::GameSystem::FoodTruckObject()) {
    ids.push_back(id);
    EXPECT_TRUE(truck->Owner().ActiveInHierarchy()) << id;
    EXPECT_EQ(truck->GetState(), dogpark::eFoodTruckState::Wait) << id;
    EXPECT_FALSE(truck->ObjectTipsGet->ActiveSelf()) << id;
    int shown = 0;
    for (engine::SceneObject* look : truck->Looks)
      if (look->ActiveSelf()) {
        ++shown;
        EXPECT_EQ(look->Name(), id);
      }
    EXPECT_EQ(shown, 1) << id;
  }
  // FT3 and FT4 wait for renovations.
  EXPECT_EQ(ids, std::vector<std::string>({"FT1", "FT2"}));
  const dogpark::FoodTruckObject* first = *dogpark::GameSystem::FoodTruckObject().find("FT1");
  EXPECT_EQ(first->GetTransform().Position(), glm::vec3(112, 0, -45));
}

}  // namespace
