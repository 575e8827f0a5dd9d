#pragma once
// A training park on a loaded new game: small design tables with round numbers, the dog
// and delivery-car templates, and the game root with its training park. Frames are 0.1 s,
// so a dog walks 0.6 units a frame.
//
//   T1  the first facility; its node, the head of its line, is at the obedience school's
//       real entry, so that the school's own template fits the routes; T1E its exit
//   T2, T3  later facilities in the chain T1 -> T2 -> T3 -> None
//   T2..T6 and their exits stand where the real park has them, so that every facility's
//       own template fits; each has a way to the station from its node and its exit
//
// Facility templates: the obedience school for "Training_Obedience"; any other asset name
// of the table gets a plain facility (a TrainingObject whose dogs train where they stand)
// and a plain lock, registered by Facility(asset, id).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/dogs/dog_templates.h"
#include "content/park/delivery_car.h"
#include "content/park/dog_template.h"
#include "content/park/training/training_templates.h"
#include "data/game_state_fixture.h"
#include "data/state/meta_link.h"
#include "data/tables/route_tables.h"
#include "data/wallet/value_system.h"
#include "engine/engine.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/game_system.h"
#include "foundation/pool/pool_system.h"
#include "meta/tutorial/tutorial_system.h"
#include "park/dog/dog.h"
#include "park/dog/dog_cloner.h"
#include "park/training/training_base_object.h"
#include "park/training/training_object.h"

namespace dogpark::test_support {

// A training table row with the fields the park reads.
inline std::string TrainingRow(const std::string& id, const std::string& asset, const std::string& next,
                               const std::string& unlockCost, int unlockRenovate = 0, bool canUse = true,
                               int fence = 0, int road = 0, int tree = 0) {
  return "\"" + id + "\": {\"Asset\": \"" + asset + "\", \"CanUse\": " + (canUse ? "true" : "false") +
         ", \"NextID\": \"" + next +
         "\", \"UnlockID\": \"None\", \"UnlockRenovate\": " + std::to_string(unlockRenovate) +
         ", \"FenceAround\": " + std::to_string(fence) + ", \"Road\": " + std::to_string(road) +
         ", \"Tree\": " + std::to_string(tree) + ", \"UnlockCost\": \"" + unlockCost +
         "\", \"SpaceMax\": 8, \"RewardBase\": \"10\"," + " \"RewardCoefficient\": \"2\"}";
}

// T1 a plain facility, then the chain T2 -> T3.
inline std::string PlainTrainingTable() {
  return "{" + TrainingRow("T1", "Plain", "T2", "0") + ", " + TrainingRow("T2", "Yard", "T3", "500") + ", " +
         TrainingRow("T3", "Pool", "None", "100") + "}";
}

inline std::string DefaultTrainingTable() {
  return "{" + TrainingRow("T1", "Training_Obedience", "T2", "0", 0, true, 0, 2, 1) + ", " +
         TrainingRow("T2", "Yard", "T3", "500", 0, true, 1, 0, 3) + ", " +
         TrainingRow("T3", "Pool", "None", "100", 0, true, 2, 4, 0) + "}";
}

struct TrainingPark : GameStateFixture {
  static constexpr float Frame = 0.1f;

  GameSystem* game = nullptr;
  DogCloner* cloner = nullptr;
  TrainingBaseObject* park = nullptr;

  explicit TrainingPark(const std::string& trainingTable = DefaultTrainingTable(),
                        const std::string& saved = R"({"FeatureTip":31})") {
    engine::InstallEngine(rt);
    Tables({
        {"DogTable",
         R"({"D1": {"Asset": "Dog_Beagle", "Unlock": "T1", "Size": 1},
             "D2": {"Asset": "Dog_Pug", "Unlock": "T1", "Size": 0},
             "D3": {"Asset": "Dog_Husky", "Unlock": "T2", "Size": 2}})"},
        {"TrainingTable", trainingTable},
        {"TrainingValueTable",
         R"({"Common": {"RewardMax": 100, "TimeMax": 10, "Level1": 1, "Level2": 10, "Level3": 25,
             "Level4": 50, "Level5": 75, "ForeverAddPer_Time": 50, "ForeverAddPer_Reward": 10,
             "ForeverAddRewardMax": 10}})"},
        {"TrainingRewardRankTable", R"({"Rank1": {"RankValue": 100}})"},
        {"TrainingRewardTable", R"({"100_T1": {"Coefficient": "3"}})"},
        {"TrainingSpaceTable",
         R"({"1_T1": {"NextCost": "200", "NextRewardLevel": 1}, "2_T1": {"NextCost": "600", "NextRewardLevel": 5},
             "3_T1": {"NextCost": "1800", "NextRewardLevel": 10}, "4_T1": {"NextCost": "5400", "NextRewardLevel": 18},
             "5_T1": {"NextCost": "16000", "NextRewardLevel": 28}, "6_T1": {"NextCost": "49000", "NextRewardLevel": 40},
             "7_T1": {"NextCost": "150000", "NextRewardLevel": 55}})"},
        // T4 trains for the game's own first time, which the pool's swim clips last.
        {"TrainingTimeTable",
         R"({"1_T1": {"Time": 10}, "2_T1": {"Time": 9}, "1_T2": {"Time": 10}, "1_T3": {"Time": 10},
             "1_T4": {"Time": 16}, "1_T5": {"Time": 10}, "1_T6": {"Time": 10}})"},
        {"RenovateTable", R"({"R1": {"Times": 1, "Rate": 3}})"},
        {"PathNodeTable",
         R"({"Start1": {"Pos": {"x": 140, "y": 0, "z": -1}}, "G_Choose": {"Pos": {"x": 138, "y": 0, "z": 0}},
             "T1": {"Pos": {"x": 97, "y": 0, "z": -16}}, "T1E": {"Pos": {"x": 97, "y": 0, "z": -4}},
             "T2": {"Pos": {"x": 97, "y": 0, "z": -61}}, "T2E": {"Pos": {"x": 97, "y": 0, "z": -49}},
             "T3": {"Pos": {"x": 97, "y": 0, "z": 29}}, "T3E": {"Pos": {"x": 97, "y": 0, "z": 41}},
             "T4": {"Pos": {"x": 47, "y": 0, "z": -16}}, "T4E": {"Pos": {"x": 47, "y": 0, "z": -4}},
             "T5": {"Pos": {"x": 47, "y": 0, "z": -61}}, "T5E": {"Pos": {"x": 47, "y": 0, "z": -49}},
             "T6": {"Pos": {"x": 47, "y": 0, "z": 29}}, "T6E": {"Pos": {"x": 47, "y": 0, "z": 41}},
             "Station": {"Pos": {"x": 104, "y": 0, "z": 78}}})"},
        {"PathTable",
         R"({"Start1_G_Choose": {"Path": ["Start1", "G_Choose"]}, "T1_Station": {"Path": ["T1", "Station"]},
             "T1E_Station": {"Path": ["T1E", "Station"]}, "T2E_Station": {"Path": ["T2E", "Station"]},
             "T3E_Station": {"Path": ["T3E", "Station"]}, "T4E_Station": {"Path": ["T4E", "Station"]},
             "T5E_Station": {"Path": ["T5E", "Station"]}, "T6E_Station": {"Path": ["T6E", "Station"]},
             "T3_Station": {"Path": ["T3", "Station"]}, "T4_Station": {"Path": ["T4", "Station"]},
             "T5_Station": {"Path": ["T5", "Station"]}, "T6_Station": {"Path": ["T6", "Station"]}})"},
        {"FoodTruckTable", R"({})"},
        {"ValueTable", R"({"Common": {"TrainingSkip_Sec": 600, "GateSkip_Sec": 600}})"},
        {"FoodTruckValueTable", R"({"Common": {"UseTime": 2, "UsePer": 0}})"},
    });
    settings.SetString("GameSave1", saved);
    settings.SetString("GameSave2", saved);
    Game();
    ValueSystem::Instance().Init();
    // Trainings count down as they do once the tutorial has granted it.
    TutorialSystem::Instance().CanTrainingCoolDown = true;
    auto& store = rt.Service<engine::AssetStore>();
    content::RegisterDogTemplates(store);
    content::RegisterDogTemplate(store);
    content::RegisterTrainingTemplates(store);
    // The coin text the facility shows at every pay.
    store.RegisterPrefab("Prefab/Particle/ParticleCoinText.prefab", [](engine::SceneObject&) {});
    engine::SceneObject& root = engine::SceneObject::Create("GameSystem");
    game = &root.Add<GameSystem>();
    cloner = &content::BuildDeliveryCar(root, *game);
    park = &engine::SceneObject::Create("TrainingBaseObject").Add<TrainingBaseObject>();
    game->TrainingBaseObject = park;
    // The boost ran out before the test began.
    PlayerDataSystem::Instance().SetProfit2XEndTime(rt.WallClock().Now() - engine::TimeSpan::FromHours(1));
    rt.Step(Frame);
  }

  // Sounds asked for in the last frame finish loading, so that no load is left hanging.
  ~TrainingPark() { Frames(3); }

  // Templates for a table asset: a facility whose dogs train in place, and its lock.
  void Facility(const std::string& asset, const std::string& id) {
    auto& store = rt.Service<engine::AssetStore>();
    store.RegisterPrefab("Prefab/Game/Training/" + asset + ".prefab", [id](engine::SceneObject& root) {
      root.GetTransform().SetLocalPosition({50, 0, 50});
      root.Add<TrainingObject>().ID = id;
    });
    store.RegisterPrefab("Prefab/Game/LockTraining/" + asset + ".prefab",
                         [](engine::SceneObject& root) { root.Add<TrainingObjectLock>(); });
  }

  // As the boot does: every template group cached, so that building is done within a call.
  void Preload() {
    for (eBundle group :
         {eBundle::Game, eBundle::Dog, eBundle::Training, eBundle::LockTraining, eBundle::Particle}) {
      engine::Task<void> preload = ResourceStation::asyncPreLoadAllPrefab(group);
      for (int i = 0; i < 5 && !preload.IsDone(); ++i) rt.Step(Frame);
      EXPECT_TRUE(preload.IsDone());
    }
  }

  // The park's set-up, finished.
  void InitPark() {
    Preload();
    engine::Task<void> init = park->Init();
    EXPECT_TRUE(init.IsDone());
    init.Result();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Step(Frame);
  }

  // A dog from the pool, put at facility id's node as its route ends there.
  Dog& Arrive(const std::string& id = "T1", const std::string& breed = "D1") {
    engine::Task<Dog*> clone = DogCloner::Clone(breed, false);
    EXPECT_TRUE(clone.IsDone());
    Dog* dog = clone.Result();
    dog->Trainings = {id};
    dog->CurrentNodeKey = id;
    dog->TransformRoot->SetPosition(dog->PathNodeTable->Pos(id));
    dog->SetState(eDogState::CheckTraining);
    return *dog;
  }

  TrainingObject& At(const std::string& id) { return **park->TrainingObjects.find(id); }

  static glm::vec3 Pos(const Dog& dog) { return dog.TransformRoot->Position(); }
  static eDogState Now(const Dog& dog) { return dog.DogStateContext.GetState(); }
};

}  // namespace dogpark::test_support
