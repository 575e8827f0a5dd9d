// The VIP dogs' models: each wears its mark where the rig carries it, and close-ups of all
// four for the eye (kept when DOGPARK_SHOT_DIR is set).
#include "content/dogs/vip_dogs.h"

#include <gtest/gtest.h>

#include <string>

#include "content/dogs/dog_breeds.h"
#include "content/dogs/dog_pictures.h"
#include "content/dogs/dog_rig.h"
#include "engine/assets/asset_store.h"
#include "engine/core/runtime.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace {

using dogpark::content::DogBreed;
using dogpark::content::VipDogLook;
using dogpark::content::VipDogLooks;
namespace dog_path = dogpark::content::dog_path;
using test_support::DogStudio;

// Builds each dog in a studio of its own, checks the parts by their path in the rig, then shoots a
// portrait into one row of cells.
TEST(VipDogModels, EachWearsItsMarkOnTheHeadAndItsCapeOnTheTorso) {
  std::string why;
  if (!DogStudio::Available(why)) GTEST_SKIP() << "no GLES 3.0 context: " << why;
  constexpr int kSide = 360;
  test_support::Picture sheet(kSide * 4, kSide, {40, 40, 40, 255});
  int i = 0;
  // The sheet above has four cells; Paste would drop a fifth portrait.
  ASSERT_EQ(VipDogLooks().size(), 4u);
  for (const VipDogLook& vip : VipDogLooks()) {
    DogStudio studio({kSide, kSide});
    // Has to come before Dog, which loads the template by its asset address.
    dogpark::content::RegisterVipDogTemplates(studio.Runtime().Service<engine::AssetStore>());
    const DogBreed breed{vip.asset, vip.look};
    engine::Animator& dog = studio.Dog(breed, {0, 0, 0}, test_support::ThreeQuarterYaw());
    engine::SceneObject& root = dog.Owner();
    engine::SceneObject* hat = root.Find(std::string(dog_path::Head) + "/Hat");
    // Stops the test on null, since the next line reads through hat.
    ASSERT_NE(hat, nullptr) << vip.asset;
    EXPECT_NE(hat->Get<engine::MeshRenderer>(), nullptr) << vip.asset;
    // Checked both ways: a cape colour with alpha 0 must leave no Cape object.
    EXPECT_EQ(root.Find(std::string(dog_path::Torso) + "/Cape") != nullptr, vip.cape.a != 0) << vip.asset;
    studio.Advance(1.0f / 60);
    glm::vec3 torso = root.Find(dog_path::Torso)->GetTransform().Position();
    // Height and lens grow with the dog, so large and small ones are framed alike: scale 2 looks
    // 0.6 above the torso at lens 4.2.
    studio.Camera(torso + glm::vec3(0, 0.3f * vip.look.scale, 0), 2.1f * vip.look.scale);
    studio.Advance(0.2f);
    sheet.Paste(studio.Shoot(), i++ * kSide, 0);
  }
  const std::string dir = test_support::ShotFolder();
  if (!dir.empty()) sheet.Save(dir + "/vip-dogs-closeups.png");
}

}  // namespace
