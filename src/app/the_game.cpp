// The game as the programs run it. Until the park's scenes are registered here, it is an
// empty park: a camera at the park's angle over the grass colour.
#include "app/game_app.h"

#include "engine/core/runtime.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"

namespace app {
namespace {

constexpr const char* ParkScene = "Park";
// The park camera's angle and lens, and the grass it looks at.
constexpr glm::vec3 ParkCameraEuler{33.5f, -130.0f, 0.0f};
constexpr float ParkLensSize = 50;
constexpr glm::vec4 Grass{0x8F / 255.0f, 0xD1 / 255.0f, 0x6A / 255.0f, 1.0f};

void BuildEmptyPark(engine::Scene&) {
  engine::SceneObject& cameraObject = engine::SceneObject::Create("Main Camera");
  cameraObject.GetTransform().SetLocalEuler(ParkCameraEuler);
  auto& camera = cameraObject.Add<engine::Camera>();
  camera.isMain = true;
  camera.orthographicSize = ParkLensSize;
  camera.clearColor = Grass;
}

}  // namespace

Game TheGame() {
  Game game;
  game.install = [](engine::Runtime& runtime) { runtime.RegisterScene(ParkScene, BuildEmptyPark); };
  game.firstScene = ParkScene;
  return game;
}

}  // namespace app
