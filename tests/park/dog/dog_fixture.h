#pragma once
// A small park for the dog: a loaded new game, the dog and model templates, the delivery
// car under the game root, and a route network laid out on a line so that walking times
// are easy to count. Frames are 0.1 s: a dog walks 0.6 units a frame.
//
//   Start1 (0,0,0) --6-- G_Choose (-6,0,0)
//   A (0,0,20) --6-- B (-6,0,20) --6-- Station (-12,0,20)
//   FT1 (20,0,0): a food truck node; the truck serves at (24,0,0), lines up from (26,0,0)
//   and lets a served dog out by (24,0,3)
//
// No gates, facilities or station stand here: a dog that needs one of them logs it and
// moves on, which is what these tests rely on where they do not bring their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/dogs/dog_templates.h"
#include "content/park/delivery_car.h"
#include "content/park/dog_template.h"
#include "data/game_state_fixture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/game_system.h"
#include "foundation/pool/pool_system.h"
#include "foundation/update_system.h"
#include "park/dog/dog.h"
#include "park/dog/dog_cloner.h"
#include "park/dog/dog_manager.h"

namespace dogpark::test_support {

inline std::string Node(const std::string& id, float x, float z) {
  return "\"" + id + "\": {\"NodeType\": 0, \"Pos\": {\"x\": " + std::to_string(x) +
         ", \"y\": 0, \"z\": " + std::to_string(z) + "}}";
}

inline std::string Route(const std::string& start, const std::string& goal,
                         const std::vector<std::string>& path) {
  std::string text = "\"" + start + "_" + goal + "\": {\"Path\": [";
  for (size_t i = 0; i < path.size(); ++i) text += (i ? ", \"" : "\"") + path[i] + "\"";
  return text + "]}";
}

struct DogPark : GameStateFixture {
  static constexpr float Frame = 0.1f;

  GameSystem* game = nullptr;
  DogCloner* cloner = nullptr;

  // Extra rows are appended to the node and route tables; usePer is the trucks' chance.
  explicit DogPark(const std::vector<std::string>& moreNodes = {},
                   const std::vector<std::string>& moreRoutes = {}, float usePer = 0,
                   float marketingDogCount = 9) {
    std::string nodes = "{" + Node("Start1", 0, 0) + ", " + Node("Start2", 0, -10) + ", " +
                        Node("G_Choose", -6, 0) + ", " + Node("A", 0, 20) + ", " + Node("B", -6, 20) + ", " +
                        Node("Station", -12, 20) + ", " + Node("FT1", 20, 0);
    for (const std::string& n : moreNodes) nodes += ", " + n;
    nodes += "}";
    std::string routes = "{" + Route("Start1", "G_Choose", {"Start1", "G_Choose"}) + ", " +
                         Route("Start2", "G_Choose", {"Start2", "Start1", "G_Choose"}) + ", " +
                         Route("A", "Station", {"A", "B", "Station"}) + ", " +
                         Route("A", "FT1", {"A", "FT1"}) + ", " +
                         Route("FT1", "Station", {"FT1", "A", "B", "Station"});
    for (const std::string& r : moreRoutes) routes += ", " + r;
    routes += "}";
    Tables({
        {"DogTable",
         R"({"D1": {"Asset": "Dog_Beagle", "Unlock": "T1", "Size": 1},
             "D2": {"Asset": "Dog_Pug", "Unlock": "T1", "Size": 0},
             "D3": {"Asset": "Dog_Husky", "Unlock": "T2", "Size": 2}})"},
        {"TrainingTable", R"({"T1": {"CanUse": true}, "T2": {"CanUse": true}})"},
        {"PathNodeTable", nodes},
        {"PathTable", routes},
        {"FoodTruckTable", R"({"FT1": {"Renovate": 0, "UnlockTraining": "T1", "PosX": 20}})"},
        {"FoodTruckValueTable", R"({"Common": {"UseTime": 2, "UsePer": )" + std::to_string(usePer) + "}}"},
        {"GateSpeedTable", R"({"1": {"Speed": 6}, "2": {"Speed": 4}})"},
        {"GateTable", R"({"G1": {"Index": 1}, "G2": {"Index": 2}, "G3": {"Index": 3}})"},
        {"MarketingTable", R"({"1": {"Level": 1, "DogCount": )" + std::to_string(marketingDogCount) + "}}"},
        {"MarketingAdsTable", R"({"M2": {"EffectTime": 30, "AddPercent": 0.5}})"},
        {"RenovateTable", R"({"R1": {"Times": 1, "Rate": 3}})"},
    });
    Game();
    PlayerDataSystem::Instance().UnlockTraining("T1");
    auto& store = rt.Service<engine::AssetStore>();
    content::RegisterDogTemplates(store);
    content::RegisterDogTemplate(store);
    // As the boot does: templates cached, so that a spawn is finished within its call.
    for (eBundle group : {eBundle::Game, eBundle::Dog}) {
      engine::Task<void> preload = ResourceStation::asyncPreLoadAllPrefab(group);
      for (int i = 0; i < 5 && !preload.IsDone(); ++i) rt.Step(Frame);
      EXPECT_TRUE(preload.IsDone());
    }
    engine::SceneObject& root = engine::SceneObject::Create("GameSystem");
    game = &root.Add<GameSystem>();
    cloner = &content::BuildDeliveryCar(root, *game);
    rt.Step(Frame);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Step(Frame);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / Frame + 0.5f)); }

  // A dog from the pool, set up as the car does it.
  Dog& Spawn(const std::string& id = "D1", bool ship = false) {
    engine::Task<Dog*> clone = DogCloner::Clone(id, ship);
    EXPECT_TRUE(clone.IsDone());
    Dog* dog = clone.Result();
    EXPECT_NE(dog, nullptr);
    return *dog;
  }

  // An error line containing text was logged.
  bool Logged(const std::string& text) const {
    for (const std::string& line : logs.errors)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  static glm::vec3 Pos(const Dog& dog) { return dog.TransformRoot->Position(); }
  static eDogState Now(const Dog& dog) { return dog.DogStateContext.GetState(); }
  bool Pooled(const Dog& dog) const {
    return !dog.Owner().ActiveSelf() && !PoolSystem::Instance().IsHandedOut(&dog.Owner());
  }
};

}  // namespace dogpark::test_support
