// Pictures of the two offers' arrivals as the game scene builds them, from the park camera at
// the game's lens; DOGPARK_SHOT_DIR keeps them:
//   park-ship.png        a strip of the ferry sailing in to the pier's head, and sailing off
//   park-helicopter.png  a strip of the helicopter coming in and landing, the sponsor stepping out
#include <gtest/gtest.h>

#include <string>

#include "content/dogs/dog_pictures.h"
#include "content/park/arrivals_scene.h"
#include "content/park/park_map.h"
#include "content/park/scenery/terrain.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "foundation/game_system.h"
#include "park/helicopter/helicopter_object.h"
#include "park/ship/ship_object.h"

namespace dogpark::content {
namespace {

using engine::SceneObject;
using test_support::DogStudio;
using test_support::Picture;

class ArrivalsPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!DogStudio::Available(why)) GTEST_SKIP() << "no GLES 3.0 context: " << why;
  }
};

struct Arrivals {
  DogStudio studio{{540, 960}};
  GameSystem* game = nullptr;
  Arrivals() {
    // The terrain brings its own ground and the river below it; the studio's lawn would
    // cover the water.
    for (SceneObject* root : studio.Runtime().AllRoots())
      if (root->Name() == "Ground") root->SetActive(false);
    game = &SceneObject::Create("GameSystem").Add<GameSystem>();
    SceneObject& park = SceneObject::Create("Park");
    BuildTerrains(SceneObject::Create("Terrain", &park));
    BuildShip(park, *game);
    BuildHelicopter(park, *game);
  }
};

int Coloured(const Picture& p, glm::u8vec4 colour, int tolerance) {
  int count = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      glm::u8vec4 c = p.At(x, y);
      if (std::abs(c.r - colour.r) + std::abs(c.g - colour.g) + std::abs(c.b - colour.b) < tolerance) ++count;
    }
  return count;
}

void Keep(const Picture& p, const std::string& name) {
  std::string dir = test_support::ShotFolder();
  if (!dir.empty()) p.Save(dir + "/" + name);
}

// Frames side by side, each taken after advancing by the next step.
struct Strip {
  Picture sheet;
  int at = 0;
  explicit Strip(int frames) : sheet(540 * frames, 960, {250, 246, 236, 255}) {}
  void Add(const Picture& frame) {
    sheet.Paste(frame, 540 * at, 0);
    ++at;
  }
};

TEST_F(ArrivalsPicturesTest, Ship) {
  Arrivals a;
  ShipObject& ship = *a.game->ShipObject;
  ship.TransformShip->Owner().SetActive(true);
  ship.AnimatorShip->Play("MoveIn", 0, 0);
  const ParkMap& map = TheParkMap();
  a.studio.Camera(map.Pier.Centre + glm::vec3(-10, 0, -14), 50);
  Strip strip(5);
  for (float step : {0.5f, 2.0f, 3.5f}) {
    a.studio.Advance(step);
    strip.Add(a.studio.Shoot());
  }
  Picture moored = a.studio.Shoot();
  EXPECT_GT(Coloured(moored, {0x2F, 0x5D, 0x8C, 255}, 60), 300) << "the blue hull";
  ship.AnimatorShip->Play("MoveOut", 0, 0);
  a.studio.Advance(2.5f);
  strip.Add(a.studio.Shoot());
  a.studio.Advance(2.5f);
  strip.Add(a.studio.Shoot());
  Keep(strip.sheet, "park-ship.png");
}

TEST_F(ArrivalsPicturesTest, Helicopter) {
  Arrivals a;
  HelicopterObject& heli = *a.game->HelicopterObject;
  heli.ShowHelicopter(true);
  heli.AnimatorHelicopter->Play("Fly1", 0, 0);
  a.studio.Camera(TheParkMap().Helipad.Centre + glm::vec3(0, 3, 0), 30);
  Strip strip(5);
  for (float step : {1.5f, 2.5f, 2.5f, 2.5f}) {
    a.studio.Advance(step);
    strip.Add(a.studio.Shoot());
  }
  heli.ShowRole(true);
  heli.AnimatorRole->Play("GetOff", 0, 0);
  a.studio.Advance(7.5f);
  Picture landed = a.studio.Shoot();
  EXPECT_GT(Coloured(landed, {0xF7, 0xC9, 0x48, 255}, 60), 300) << "the yellow cabin";
  strip.Add(landed);
  Keep(strip.sheet, "park-helicopter.png");
}

}  // namespace
}  // namespace dogpark::content
