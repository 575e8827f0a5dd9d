// The visitor dog's template at the park camera's lens: a gate line of mixed breeds 3 units
// apart, the head being served under its timer ring, and dogs walking every way. Drawn on
// every run (the ring must show and hide); DOGPARK_SHOT_DIR keeps dog-template.png with an
// enlarged cut-out of the line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/dogs/dog_breeds.h"
#include "content/dogs/dog_pictures.h"
#include "content/dogs/dog_templates.h"
#include "content/park/dog_template.h"
#include "content/park/props/vehicle_models.h"
#include "engine/assets/asset_store.h"
#include "engine/core/runtime.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "park/dog/dog.h"

namespace {
using namespace dogpark::content;
using test_support::DogStudio;
using test_support::Picture;

// A dog as the game assembles it: the template, and the breed's model under its inner root.
dogpark::Dog& PlaceDog(DogStudio& studio, const std::string& asset, glm::vec3 at, float yaw) {
  auto& store = studio.Runtime().Service<engine::AssetStore>();
  auto dogTemplate = engine::AssetStore::As<engine::Prefab>(store.LoadNow(kDogTemplateAddress));
  engine::SceneObject& root = dogTemplate->Instantiate(nullptr);
  auto* dog = root.Get<dogpark::Dog>();
  auto breed = engine::AssetStore::As<engine::Prefab>(store.LoadNow(DogTemplateAddress(asset)));
  engine::SceneObject& model = breed->Instantiate(&dog->TransformDogRoot->Owner());
  model.GetTransform().SetLocalPosition(glm::vec3(0));
  model.GetTransform().SetLocalEuler({0, -90, 0});
  dog->ObjectModel = &model;
  dog->AnimatorDog = model.Get<engine::Animator>();
  dog->TransformRoot->SetPosition(at);
  dog->TransformDogRoot->SetEuler({0, yaw, 0});
  dog->DefaultSpriteRenderer();
  return *dog;
}

int Coin(const Picture& p, glm::vec2 centre, int radius) {
  int count = 0;
  for (int y = int(centre.y) - radius; y <= int(centre.y) + radius; ++y)
    for (int x = int(centre.x) - radius; x <= int(centre.x) + radius; ++x) {
      if (x < 0 || y < 0 || x >= p.width || y >= p.height) continue;
      glm::u8vec4 c = p.At(x, y);
      if (c.r > 200 && c.g > 150 && c.b < 120) ++count;
    }
  return count;
}

TEST(DogTemplatePictures, AGateLineWithTheServedDogsRing) {
  std::string why;
  if (!DogStudio::Available(why)) GTEST_SKIP() << "no GLES 3.0 context: " << why;
  DogStudio studio({540, 960});
  RegisterDogTemplate(studio.Runtime().Service<engine::AssetStore>());
  studio.Camera({6, 0, 4}, 50);

  // Facing -x, towards the gate's spot at x = -2.5: yaw -90 turns the facing from +z to -x.
  const std::vector<std::string> line = {"Dog_Labrador",       "Dog_Beagle", "Dog_Pug",
                                         "Dog_GermanShepherd", "Dog_Corgi",  "Dog_Husky"};
  std::vector<dogpark::Dog*> dogs;
  for (size_t i = 0; i < line.size(); ++i)
    dogs.push_back(&PlaceDog(studio, line[i], {float(i) * 3, 0, 0}, -90));
  const std::vector<std::pair<std::string, float>> walkers = {
      {"Dog_Dalmatian", 0}, {"Dog_ShibaInu", 90}, {"Dog_Poodle", 180}, {"Dog_Chihuahua", 45}};
  for (size_t i = 0; i < walkers.size(); ++i)
    PlaceDog(studio, walkers[i].first, {float(i) * 5, 0, 9}, walkers[i].second).PlayIdle(false);
  for (size_t i = 1; i < dogs.size(); ++i) dogs[i]->PlayIdle(true);
  dogs[0]->PlayIdle(true);
  dogs[0]->ShowCD(true);
  dogs[0]->UpdateCD(120);  // a third of the wait gone
  studio.Advance(0.4f);
  Picture shot = studio.Shoot();

  const glm::vec2 ring = studio.OnPicture(dogs[0]->ObjectCD->GetTransform().Position());
  const int shown = Coin(shot, ring, 16);
  dogs[0]->ShowCD(false);
  studio.Advance(0.1f);
  const int hidden = Coin(studio.Shoot(), ring, 16);
  EXPECT_GT(shown - hidden, 60) << "the served dog's ring";
  EXPECT_LT(hidden, 10) << "nothing coin-coloured above the line without it";

  std::string dir = test_support::ShotFolder();
  if (dir.empty()) return;
  const glm::vec2 head = studio.OnPicture({7, 0, 3});
  Picture sheet(540, 960 + 2 * 3 * 120, glm::u8vec4(255));
  sheet.Paste(shot, 0, 0);
  sheet.Paste(shot.Crop(int(head.x) - 90, int(head.y) - 60, 180, 120).Enlarge(3), 0, 960);
  sheet.Save(dir + "/dog-template.png");
}

}  // namespace

namespace {

// The van stopped on the road at x = 144, the dogs stepping out on its park side.
TEST(DogTemplatePictures, TheVanLettingDogsOut) {
  std::string why;
  if (!DogStudio::Available(why)) GTEST_SKIP() << "no GLES 3.0 context: " << why;
  std::string dir = test_support::ShotFolder();
  if (dir.empty()) GTEST_SKIP() << "set DOGPARK_SHOT_DIR to keep the picture";
  DogStudio studio({540, 960});
  RegisterDogTemplate(studio.Runtime().Service<engine::AssetStore>());
  studio.Camera({138, 0, -1}, 50);
  engine::SceneObject& van = engine::SceneObject::Create("TransformCar");
  BuildDeliveryCarModel(van, DeliveryCarController());
  van.GetTransform().SetPosition({144, 0, -1});
  van.Get<engine::Animator>()->speed = 0;
  PlaceDog(studio, "Dog_Beagle", {140, 0, -1}, -90).PlayIdle(false);
  PlaceDog(studio, "Dog_Corgi", {137, 0, -1}, -90).PlayIdle(false);
  PlaceDog(studio, "Dog_Husky", {134, 0, -1}, -90).PlayIdle(false);
  studio.Advance(0.3f);
  Picture shot = studio.Shoot();
  const glm::vec2 at = studio.OnPicture({140, 0, -1});
  Picture sheet(540, 960 + 3 * 160, glm::u8vec4(255));
  sheet.Paste(shot, 0, 0);
  sheet.Paste(shot.Crop(int(at.x) - 90, int(at.y) - 100, 180, 160).Enlarge(3), 0, 960);
  sheet.Save(dir + "/delivery-van.png");
}

}  // namespace
