// Pictures of the gates, the station and a coin text as the game scene builds them, from the
// park camera at the game's lens; DOGPARK_SHOT_DIR keeps them:
//   park-gates.png     the six gates, three unlocked with a line of dogs, one door opening
//   park-station.png   a group waiting on the square, the cars in their bays, one backing out
//   park-coin-text.png coin texts rising over a gate, and one enlarged at four moments
//   park-effects.png   a sparkle burst at three moments and a flying gem, enlarged
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/dogs/dog_breeds.h"
#include "content/dogs/dog_pictures.h"
#include "content/park/effects/effect_templates.h"
#include "content/park/gate_scene.h"
#include "content/park/park_map.h"
#include "content/park/station_scene.h"
#include "engine/assets/asset_store.h"
#include "engine/core/runtime.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/text/font.h"
#include "engine/scene/scene_object.h"
#include "foundation/game_system.h"
#include "park/effects/fly_object.h"
#include "park/effects/particle_with_text.h"
#include "park/gate/gate_object.h"
#include "park/station/station_object.h"

namespace dogpark::content {
namespace {

using engine::SceneObject;
using test_support::DogStudio;
using test_support::Picture;

// The skip in SetUp keeps the test body from running, so no Park, and with it no studio, is built
// without a graphics context.
class ParkScenePicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!DogStudio::Available(why)) GTEST_SKIP() << "no GLES 3.0 context: " << why;
  }
};

const char* const kBreeds[] = {"Dog_Corgi", "Dog_ShibaInu", "Dog_Dalmatian",
                               "Dog_Pug",   "Dog_Beagle",   "Dog_Husky"};

// The scene's gates and station in a studio, and the effect templates with the game's fonts.
struct Park {
  // Declared first so that the runtime exists before the constructor body creates objects in it.
  // The two pointers below refer to scene objects and own nothing.
  DogStudio studio{{540, 960}};
  GameSystem* game = nullptr;
  SceneObject* park = nullptr;

  // The order matters: the asset root is set before the fonts are installed from the store, and
  // the GameSystem exists before the builders that receive it. Its GateObject is used only after
  // BuildGates.
  Park() {
    engine::AssetStore& store = studio.Runtime().Service<engine::AssetStore>();
    store.SetRoot(DOGPARK_ASSET_DIR);
    engine::InstallFonts(store);
    RegisterEffectTemplates(studio.Runtime());
    game = &SceneObject::Create("GameSystem").Add<GameSystem>();
    park = &SceneObject::Create("Park");
    BuildGates(*park, *game);
    BuildStation(*park, *game);
    game->GateObject->ListGateID = {"G1", "G2", "G3", "G4", "G5", "G6"};
  }
  // The index wraps round the six breeds, so dog 6 is a Corgi again and the station can ask for
  // fifteen. A name missing from the breed list falls back to the first breed there.
  engine::Animator& Dog(int i, glm::vec3 at, float yaw) {
    const DogBreed* breed = FindDogBreed(kBreeds[i % std::size(kBreeds)]);
    return studio.Dog(breed ? *breed : DogBreeds().front(), at, yaw);
  }
  // Instantiated without a parent, so the position given is in the park's space. The text ages
  // with each later Advance, which is why the tests time their calls from here.
  ParticleWithText& CoinText(glm::vec3 at, const std::string& amount) {
    auto prefab = engine::AssetStore::As<engine::Prefab>(
        studio.Runtime().Service<engine::AssetStore>().LoadNow("Prefab/Particle/ParticleCoinText.prefab"));
    auto& text = *prefab->Instantiate(nullptr).Get<ParticleWithText>();
    text.SetPosition(at);
    text.SetContent(amount);
    return text;
  }
};

// Adds up the differences in red, green and blue and ignores alpha. Against the gold (255, 201,
// 60), a pixel of (240, 190, 80) differs by 15 + 11 + 20 = 46 and counts at a tolerance of 60.
int Coloured(const Picture& p, glm::u8vec4 colour, int tolerance) {
  int count = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      glm::u8vec4 c = p.At(x, y);
      if (std::abs(c.r - colour.r) + std::abs(c.g - colour.g) + std::abs(c.b - colour.b) < tolerance) ++count;
    }
  return count;
}

// Without a shot folder nothing is written, but the drawing and the colour checks before this call
// have still run.
void Keep(const Picture& p, const std::string& name) {
  std::string dir = test_support::ShotFolder();
  if (!dir.empty()) p.Save(dir + "/" + name);
}

TEST_F(ParkScenePicturesTest, Gates) {
  Park park;
  GateObject& gates = *park.game->GateObject;
  // G1 needs no call, as the first gate is built without a lock; with these two, three gates are
  // open and three padlocks are left to count.
  gates.UnlockGate("G2");
  gates.UnlockGate("G3");
  const ParkMap& map = TheParkMap();
  // A line of four at G1, the head on its spot; one dog on G2's spot, one through G3.
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 spot = map.Gates[0].Spot;
    // The head stands on the spot and the others follow towards +x at 2.5, 5.5 and 8.5 units from
    // it.
    const float x = i == 0 ? spot.x : spot.x + 2.5f + 3.0f * float(i - 1);
    park.Dog(i, {x, 0, spot.z}, 180).Play("Idle");
  }
  park.Dog(4, map.Gates[1].Spot - glm::vec3(2.2f, 0, 0), 180).Play("Run");
  // Door i belongs to the plan's gate i, so this is the gate the running dog has just passed.
  // Started before the Advance, the swing is 0.35 s old in the picture.
  gates.AnimatorsDoor[1]->Play("Open", 0, 0);
  park.studio.Camera({120, 0, 0}, 50);
  park.studio.Advance(0.35f);
  Picture shot = park.studio.Shoot();
  EXPECT_GT(Coloured(shot, {0xFF, 0xC9, 0x3C, 255}, 60), 40) << "the padlocks of the locked gates";
  Keep(shot, "park-gates.png");
}

TEST_F(ParkScenePicturesTest, Station) {
  Park park;
  StationObject& station = *park.game->StationObject;
  station.Init();
  // StandPos is indexed directly, so the station must offer at least fifteen spots. Even dogs lie
  // and odd ones sit, eight and seven of them.
  for (size_t i = 0; i < 15; ++i) {
    const glm::vec3 at = station.StandPos[i]->Position();
    park.Dog(int(i), at, 0).Play(i % 2 ? "Sit1" : "LieDown1");
  }
  park.studio.Camera(TheParkMap().StationOrigin + glm::vec3(18, 0, 16), 50);
  park.studio.Advance(0.2f);
  // The car is sent off only after the dogs have had 0.2 s in their poses, so it is 0.45 s into
  // its drive when the picture is taken. There is no colour check here: the test shows that the
  // scene builds and draws.
  station.CarsSetState(3, eStationCarState::MoveOut);
  park.studio.Advance(0.45f);
  Picture shot = park.studio.Shoot();
  Keep(shot, "park-station.png");
}

TEST_F(ParkScenePicturesTest, CoinText) {
  Park park;
  const glm::vec3 spot = TheParkMap().Gates[0].Spot;
  park.Dog(0, spot, 180).Play("Idle");
  park.Dog(1, spot + glm::vec3(2.5f, 0, 0), 180).Play("Idle");
  park.studio.Camera(spot + glm::vec3(0, 4, 0), 50);
  const glm::vec3 ring = spot + glm::vec3(0, 5.5f, 0);
  park.CoinText(ring, "40");
  park.studio.Advance(0.45f);
  // Started 0.45 s after the first text and 10 units along z from it, so one picture holds two
  // stages of the rise, 0.75 s and 0.3 s old.
  park.CoinText(ring + glm::vec3(0, 0, 10), "1.25K");
  park.studio.Advance(0.3f);
  Picture wide = park.studio.Shoot();
  EXPECT_GT(Coloured(wide, {0xFF, 0xC9, 0x3C, 255}, 60), 200) << "gold amounts over the gate";

  // One text at four moments of its rise, enlarged.
  Park close;
  close.studio.Camera(spot + glm::vec3(0, 6, 0), 50);
  close.CoinText(ring, "120");
  Picture sheet(4 * 240, 240, {250, 246, 236, 255});
  float at = 0;
  const float moments[] = {0.08f, 0.3f, 0.7f, 1.05f};
  for (int i = 0; i < 4; ++i) {
    // The moments are ages since the text appeared, while Advance takes a step, so the steps are
    // 0.08, 0.22, 0.4 and 0.35 s.
    close.studio.Advance(moments[i] - at);
    at = moments[i];
    Picture shot = close.studio.Shoot();
    // The crop is centred on a fixed point of the park and not on the text, so the rise can be
    // seen from tile to tile.
    glm::vec2 c = close.studio.OnPicture(ring + glm::vec3(0, 2, 0));
    sheet.Paste(shot.Crop(int(c.x) - 60, int(c.y) - 80, 120, 120).Enlarge(2), i * 240, 0);
  }
  glm::vec2 gate = park.studio.OnPicture(spot + glm::vec3(-3.5f, 6, 5));
  // The gate cut-out of 320 by 240 fills 960 by 720 when enlarged three times, and the strip of
  // four 240-pixel tiles fits below it.
  Picture both(960, 720 + 240, {250, 246, 236, 255});
  both.Paste(wide.Crop(int(gate.x) - 160, int(gate.y) - 120, 320, 240).Enlarge(3), 0, 0);
  both.Paste(sheet, 0, 720);
  Keep(both, "park-coin-text.png");
}

TEST_F(ParkScenePicturesTest, BurstAndGem) {
  Park park;
  engine::AssetStore& store = park.studio.Runtime().Service<engine::AssetStore>();
  // The return type is spelled out because a deduced one would drop the reference and try to copy
  // the scene object.
  auto make = [&](const char* address) -> SceneObject& {
    return engine::AssetStore::As<engine::Prefab>(store.LoadNow(address))->Instantiate(nullptr);
  };
  const glm::vec3 at{0, 3, 0};
  park.studio.Camera(at, 50);
  Picture sheet(4 * 240, 240, {250, 246, 236, 255});
  SceneObject& burst = make("Prefab/Particle/ParticleDone.prefab");
  burst.Get<Particle>()->SetPosition(at);
  float t = 0;
  const float moments[] = {0.12f, 0.35f, 0.7f};
  for (int i = 0; i < 3; ++i) {
    park.studio.Advance(moments[i] - t);
    t = moments[i];
    Picture shot = park.studio.Shoot();
    glm::vec2 c = park.studio.OnPicture(at);
    Picture tile = shot.Crop(int(c.x) - 60, int(c.y) - 60, 120, 120).Enlarge(2);
    // Only the youngest burst is checked; the later two tiles are just kept. The count is made on
    // the enlarged tile, so the limit of 30 is in doubled pixels, not those of the shot.
    if (i == 0) {
      EXPECT_GT(Coloured(tile, {0xFF, 0xC9, 0x3C, 255}, 90), 30) << "gold sparkles";
    }
    sheet.Paste(tile, i * 240, 0);
  }
  FlyGem& gem = *make("Prefab/Game/FlyGem.prefab").Get<FlyGem>();
  // The flight runs corner to corner with the camera's target halfway. The crop below is centred
  // on wherever the gem is after 0.3 s, so it does not depend on the speed of flight.
  gem.Fly(5, at + glm::vec3(10, 0, 10), at - glm::vec3(10, 0, 10), "FlyObject");
  park.studio.Advance(0.3f);
  Picture shot = park.studio.Shoot();
  glm::vec2 c = park.studio.OnPicture(gem.GetTransform().Position());
  sheet.Paste(shot.Crop(int(c.x) - 60, int(c.y) - 60, 120, 120).Enlarge(2), 3 * 240, 0);
  Keep(sheet, "park-effects.png");
}

}  // namespace
}  // namespace dogpark::content
