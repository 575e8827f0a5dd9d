// The game scene: the park's camera and the game root. The park itself joins as it is built.
#include "content/dogs/dog_templates.h"
#include "content/park/scenery/terrain.h"
#include "content/scenes/scenes.h"
#include "engine/assets/asset_store.h"
#include "engine/core/runtime.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/virtual_camera.h"
#include "foundation/boot/scene_loader_async.h"
#include "foundation/game_system.h"
#include "park/camera/camera_drag.h"

namespace dogpark::content {
namespace {

constexpr glm::vec3 ParkCameraEuler{33.5f, -130.0f, 0.0f};
constexpr float ParkLensSize = 50;
// The view opens on the gates and the first facility behind them.
constexpr glm::vec3 ParkViewStart{104, 0, -8};
constexpr glm::vec4 Grass{0x8F / 255.0f, 0xD1 / 255.0f, 0x6A / 255.0f, 1.0f};

}  // namespace

void BuildGameScene(engine::Scene&) {
  engine::SceneObject& cameraObject = engine::SceneObject::Create("Main Camera");
  auto& camera = cameraObject.Add<engine::Camera>();
  camera.isMain = true;
  camera.clearColor = Grass;
  camera.orthographicSize = ParkLensSize;
  engine::SceneObject& follow = engine::SceneObject::Create("CameraFollow");
  follow.GetTransform().SetPosition(ParkViewStart);
  auto& lens = engine::SceneObject::Create("VirtualCamera").Add<engine::VirtualCamera>();
  lens.follow = &follow;
  lens.euler = ParkCameraEuler;
  lens.orthographicSize = ParkLensSize;
  // The follow point lies on the ground, so it is the centre of the view: the camera needs
  // no ground collider (one would also catch every tap on open ground).
  auto& drag = engine::SceneObject::Create("CameraDrag").Add<CameraDrag>();
  drag.VirtualCamera = &lens;
  drag.MainCamera = &camera;

  // The terrain's decorations are shown and hidden by the training park.
  [[maybe_unused]] ParkDecorations decorations = BuildTerrain(engine::SceneObject::Create("Terrain"));

  engine::SceneObject& root = engine::SceneObject::Create("GameSystem");
  auto& game = root.Add<GameSystem>();
  game.CameraMain = &camera;
  game.CameraDrag = &drag;
}

void RegisterScenes(engine::Runtime& runtime) {
  runtime.RegisterScene(BootSceneName, BuildBootScene);
  runtime.RegisterScene(SceneLoaderAsync::GameSceneName, BuildGameScene);
  engine::AssetStore& store = runtime.Service<engine::AssetStore>();
  // The camera's audio listener.
  store.RegisterPrefab("Prefab/Game/TestListener.prefab", [](engine::SceneObject&) {});
  RegisterDogTemplates(store);
}

}  // namespace dogpark::content
