// Each terrain as the renovation's map shows it, from the park camera at the game's lens in
// the four corners of the camera's bounds: no edge of the world shows (the camera clears to
// a colour no scenery has). DOGPARK_SHOT_DIR keeps terrain-1.png .. terrain-3.png, the four
// corners side by side and then the gates close up, where the gate areas lie.
#include <gtest/gtest.h>

#include <string>

#include "content/dogs/dog_pictures.h"
#include "content/park/scenery/terrain.h"
#include "engine/core/runtime.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "park/camera/camera_states.h"

namespace dogpark::content {
namespace {

using engine::SceneObject;
using test_support::DogStudio;
using test_support::Picture;

constexpr glm::u8vec4 kVoid{255, 0, 255, 255};

TEST(TerrainsPicturesTest, EachTerrainIsDressedToTheCornersOfTheCameraBounds) {
  std::string why;
  if (!DogStudio::Available(why)) GTEST_SKIP() << "no GLES 3.0 context: " << why;
  DogStudio studio{{270, 480}};
  for (SceneObject* root : studio.Runtime().AllRoots())
    if (root->Name() == "Ground") root->SetActive(false);
  SceneObject& park = SceneObject::Create("Park");
  const ParkTerrains t = BuildTerrains(SceneObject::Create("Terrain", &park));
  // The renovation's map for counts 0, 1 and 2.
  const struct {
    bool level1, level2, level3, gate2, gate3;
  } map[] = {{true, false, false, false, false},
             {false, true, false, true, false},
             {false, false, true, true, true}};
  using Bounds = PanCameraStatePanning;
  const glm::vec3 corners[] = {{Bounds::RangeX[0], 0, Bounds::RangeZ[0]},
                               {Bounds::RangeX[1], 0, Bounds::RangeZ[0]},
                               {Bounds::RangeX[0], 0, Bounds::RangeZ[1]},
                               {Bounds::RangeX[1], 0, Bounds::RangeZ[1]},
                               {124, 0, 2}};
  engine::Camera* camera = nullptr;
  for (int level = 0; level < 3; ++level) {
    t.ObjectTerrain_Level1->SetActive(map[level].level1);
    t.ObjectTerrain_Level2->SetActive(map[level].level2);
    t.ObjectTerrain_Level3->SetActive(map[level].level3);
    t.ObjectGate_Level2->SetActive(map[level].gate2);
    t.ObjectGate_Level3->SetActive(map[level].gate3);
    Picture sheet(270 * 5, 480, kVoid);
    for (int c = 0; c < 5; ++c) {
      // A fresh camera per corner; the last one steps aside.
      if (camera) camera->Owner().SetActive(false);
      camera = &studio.Camera(corners[c], c == 4 ? 30.0f : 50.0f);
      camera->clearColor = glm::vec4(1, 0, 1, 1);
      const Picture shot = studio.Shoot();
      int bare = 0;
      for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) bare += shot.At(x, y) == kVoid;
      EXPECT_EQ(bare, 0) << "terrain " << level + 1 << ", corner " << c;
      sheet.Paste(shot, 270 * c, 0);
    }
    const std::string dir = test_support::ShotFolder();
    if (!dir.empty()) sheet.Save(dir + "/terrain-" + std::to_string(level + 1) + ".png");
  }
}

}  // namespace
}  // namespace dogpark::content
