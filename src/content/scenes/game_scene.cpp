// The game scene: the park's camera and the game root. The park itself joins as it is built.
#include "content/dogs/dog_templates.h"
#include "content/park/delivery_car.h"
#include "content/park/dog_template.h"
#include "content/park/effects/effect_templates.h"
#include "content/park/gate_scene.h"
#include "content/park/park_decorations.h"
#include "content/park/station_scene.h"
#include "content/park/training/training_park.h"
#include "content/park/training/training_templates.h"
#include "content/scenes/scenes.h"
#include "engine/assets/asset_store.h"
#include "engine/core/runtime.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/virtual_camera.h"
#include "foundation/boot/scene_loader_async.h"
#include "foundation/game_system.h"

namespace dogpark::content {
namespace {

constexpr glm::vec3 ParkCameraEuler{33.5f, -130.0f, 0.0f};
constexpr float ParkLensSize = 50;
constexpr glm::vec4 Grass{0x8F / 255.0f, 0xD1 / 255.0f, 0x6A / 255.0f, 1.0f};

}  // namespace

void BuildGameScene(engine::Scene&) {
  engine::SceneObject& cameraObject = engine::SceneObject::Create("Main Camera");
  auto& camera = cameraObject.Add<engine::Camera>();
  camera.isMain = true;
  camera.clearColor = Grass;
  camera.orthographicSize = ParkLensSize;
  engine::SceneObject& follow = engine::SceneObject::Create("CameraFollow");
  auto& lens = follow.Add<engine::VirtualCamera>();
  lens.euler = ParkCameraEuler;
  lens.orthographicSize = ParkLensSize;

  engine::SceneObject& root = engine::SceneObject::Create("GameSystem");
  auto& game = root.Add<GameSystem>();
  game.CameraMain = &camera;
  BuildDeliveryCar(root, game);

  // The park's own objects; it stays at the origin, unturned.
  engine::SceneObject& park = engine::SceneObject::Create("Park");
  BuildTrainingPark(park, game, ParkDecorations{});
  BuildGates(park, game);
  BuildStation(park, game);
}

void RegisterScenes(engine::Runtime& runtime) {
  runtime.RegisterScene(BootSceneName, BuildBootScene);
  runtime.RegisterScene(SceneLoaderAsync::GameSceneName, BuildGameScene);
  engine::AssetStore& store = runtime.Service<engine::AssetStore>();
  // The camera's audio listener.
  store.RegisterPrefab("Prefab/Game/TestListener.prefab", [](engine::SceneObject&) {});
  RegisterDogTemplates(store);
  RegisterDogTemplate(store);
  RegisterTrainingTemplates(store);
  RegisterEffectTemplates(runtime);
}

}  // namespace dogpark::content
