// The game scene: the park's camera with its controller, the park, and the game root.
#include "content/dogs/dog_templates.h"
#include "content/dogs/vip_dogs.h"
#include "content/park/arrivals_scene.h"
#include "content/park/delivery_car.h"
#include "content/park/dog_template.h"
#include "content/park/effects/effect_templates.h"
#include "content/park/food_truck/food_truck_model.h"
#include "content/park/gate_scene.h"
#include "content/park/park_decorations.h"
#include "content/park/park_map.h"
#include "content/park/scenery/renovation_look.h"
#include "content/park/scenery/terrain.h"
#include "content/park/station_scene.h"
#include "content/park/training/obstacle_course.h"
#include "content/park/training/training_park.h"
#include "content/park/training/training_templates.h"
#include "content/park/vip_lawn.h"
#include "content/scenes/scenes.h"
#include "content/ui/hud/hud_scene.h"
#include "content/ui/ui_scene.h"
#include "data/state/player_data_system.h"
#include "engine/assets/asset_store.h"
#include "engine/core/runtime.h"
#include "engine/scene/camera.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/virtual_camera.h"
#include "foundation/boot/scene_loader_async.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "meta/renovate/renovate_system.h"
#include "park/camera/camera_drag.h"
#include "park/food_truck/food_truck_manager.h"

namespace dogpark::content {
namespace {

constexpr float ParkLensSize = 50;
// The view opens on the gates and the first facility behind them.
constexpr glm::vec3 ParkViewStart{104, 0, -8};
constexpr glm::vec4 Grass{0x8F / 255.0f, 0xD1 / 255.0f, 0x6A / 255.0f, 1.0f};
// The view opens on the gates and the first facility behind them.
constexpr glm::vec3 FirstView{100.0f, 0.0f, -6.0f};
// The ground that the ray through the screen centre meets: wider than the pan bounds and
// the widest view beyond them.
constexpr glm::vec3 GroundCentre{175.0f, -0.5f, 115.0f};
constexpr glm::vec3 GroundSize{1400.0f, 1.0f, 1400.0f};

dogpark::CameraDrag& BuildCamera(GameSystem& game) {
  engine::SceneObject& cameraObject = engine::SceneObject::Create("Main Camera");
  auto& camera = cameraObject.Add<engine::Camera>();
  camera.isMain = true;
  camera.clearColor = Grass;
  camera.orthographicSize = ParkLensSize;
  game.CameraMain = &camera;
  // Only tappable park objects take taps through the camera; the ground does not.
  game.SetEventMask(Common::LAYERMASK_ClickObject());

  engine::SceneObject& followPoint = engine::SceneObject::Create("CameraFollowPoint");
  followPoint.GetTransform().SetPosition(FirstView);
  engine::SceneObject& virtualCamera = engine::SceneObject::Create("CameraFollow");
  auto& lens = virtualCamera.Add<engine::VirtualCamera>();
  lens.euler = ParkCameraEuler;
  lens.orthographicSize = ParkLensSize;
  lens.follow = &followPoint;

  engine::SceneObject& ground = engine::SceneObject::Create("ColliderCameraHit");
  ground.GetTransform().SetPosition(GroundCentre);
  auto& groundBox = ground.Add<engine::BoxCollider>();
  groundBox.size = GroundSize;

  engine::SceneObject& controller = engine::SceneObject::Create("CameraDrag");
  auto& drag = controller.Add<dogpark::CameraDrag>();
  drag.VirtualCamera = &lens;
  drag.MainCamera = &camera;
  drag.ColliderCameraHit = &groundBox;
  return drag;
}

}  // namespace

void BuildGameScene(engine::Scene&) {
  engine::SceneObject& root = engine::SceneObject::Create("GameSystem");
  auto& game = root.Add<GameSystem>();
  game.CameraDrag = &BuildCamera(game);
  BuildDeliveryCar(root, game);

  // The park's own objects; it stays at the origin, unturned. The terrain's decorations are
  // shown and hidden by the training park.
  engine::SceneObject& park = engine::SceneObject::Create("Park");
  PlayerDataSystem& save = PlayerDataSystem::Instance();
  const ParkTerrains terrains = BuildTerrains(engine::SceneObject::Create("Terrain", &park),
                                              save.IsLoaded() ? save.GetRenovateTimes() : 0);
  BuildTrainingPark(park, game, terrains.Decorations);
  auto& renovate = engine::SceneObject::Create("RenovateSystem", &root).Add<RenovateSystem>();
  renovate.ObjectTerrain_Level1 = terrains.ObjectTerrain_Level1;
  renovate.ObjectTerrain_Level2 = terrains.ObjectTerrain_Level2;
  renovate.ObjectGate_Level2 = terrains.ObjectGate_Level2;
  renovate.ObjectTerrain_Level3 = terrains.ObjectTerrain_Level3;
  renovate.ObjectGate_Level3 = terrains.ObjectGate_Level3;
  game.RenovateSystem = &renovate;
  terrains.Look->Count = [] {
    PlayerDataSystem& save = PlayerDataSystem::Instance();
    return save.IsLoaded() ? save.GetRenovateTimes() : 0;
  };
  game.FoodTruckManager = &engine::SceneObject::Create("FoodTruckManager", &park).Add<FoodTruckManager>();
  BuildGates(park, game);
  BuildStation(park, game);
  BuildShip(park, game);
  BuildHelicopter(park, game);
  BuildVipLawn(park, game);
  BuildHud(game);
  BuildPopupCanvas(game);
}

void RegisterScenes(engine::Runtime& runtime) {
  runtime.RegisterScene(BootSceneName, BuildBootScene);
  runtime.RegisterScene(SceneLoaderAsync::GameSceneName, BuildGameScene);
  engine::AssetStore& store = runtime.Service<engine::AssetStore>();
  // The camera's audio listener.
  store.RegisterPrefab("Prefab/Game/TestListener.prefab", [](engine::SceneObject&) {});
  // The course clips carry the dogs round the facilities that have one.
  RegisterDogTemplates(store, TrainingDogCourses());
  RegisterDogTemplate(store);
  RegisterVipDogTemplates(store);
  RegisterVipDogTemplate(store);
  RegisterTrainingTemplates(store);
  RegisterFoodTruckTemplate(store);
  RegisterEffectTemplates(runtime);
  RegisterUiTemplates(runtime);
}

}  // namespace dogpark::content
