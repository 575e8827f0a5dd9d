// The flying-disk field running: dogs arrive at its gate one after another, run down their
// lanes and leap for the coaches' throws, drawn from the park camera at the game's lens;
// and one dog's catch up close, frame by frame.
// DOGPARK_SHOT_DIR keeps the pictures:
//   flying-disk-live-band<k>.png    all six lanes busy at reward band k
//   flying-disk-catch-<i>.png       lane 0 at eight moments of one throw
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/dogs/dog_animations.h"
#include "content/dogs/dog_pictures.h"
#include "content/park/park_map.h"
#include "content/park/training/flying_disk_field.h"
#include "data/state/player_data_system.h"
#include "engine/assets/asset_store.h"
#include "engine/core/screen.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/color.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shapes.h"
#include "engine/graphics/text/font.h"
#include "park/training/training_fixture.h"
#include "park/training/training_object_flying_disk.h"
#include "platform/gl_renderer.h"
#include "support/demo_scene.h"
#include "support/offscreen_gl.h"

using namespace dogpark;
using dogpark::test_support::TrainingPark;
using dogpark::test_support::TrainingRow;

namespace {

std::string FieldTable() {
  std::string field = TrainingRow("T3", "Training_FlyingDisk", "None", "0");
  field.replace(field.find("\"SpaceMax\": 8"), 13, "\"SpaceMax\": 6");
  return "{" + TrainingRow("T1", "Plain", "T2", "0") + ", " + TrainingRow("T2", "Yard", "T3", "0") + ", " +
         field + "}";
}

struct DrawnField : TrainingPark {
  std::unique_ptr<platform::GlRenderer> renderer;

  DrawnField(int places, int reward, glm::vec3 look, float lens) : TrainingPark(FieldTable()) {
    engine::ScreenInfo info;
    info.width = 540;
    info.height = 960;
    info.safeArea = {0, 0, 540, 960};
    rt.Service<engine::Screen>().Set(info);
    renderer = std::make_unique<platform::GlRenderer>(platform::GlRenderer::Options{4});
    rt.Service<engine::Graphics>().SetRenderer(renderer.get());
    auto ground = std::make_shared<engine::Mesh>();
    engine::shapes::Add(*ground, engine::shapes::Plane{{800, 800}}, engine::Rgb(0x8FD16A));
    engine::SceneObject::Create("Ground").Add<engine::MeshRenderer>(ground).castShadow = false;
    auto& store = rt.Service<engine::AssetStore>();
    store.SetRoot(DOGPARK_ASSET_DIR);
    engine::InstallFonts(store);
    settings.SetString("NowLanguage", "EN");
    Facility("Plain", "T1");
    Facility("Yard", "T2");
    PlayerDataSystem::Instance().UnlockTraining("T3");
    PlayerDataSystem::Instance().GetTrainingValueState("T3").SpaceLevel = places;
    PlayerDataSystem::Instance().GetTrainingValueState("T3").RewardLevel = reward;
    InitPark();
    ::test_support::MakeParkCamera(content::TheParkMap().Facility("T3")->Ground.Centre + look, lens);
  }
  ~DrawnField() { rt.Service<engine::Graphics>().SetRenderer(nullptr); }

  ::test_support::Picture Shoot() {
    rt.Step(0);
    ::test_support::Picture p;
    renderer->ReadPixels(p.width, p.height, p.rgba);
    return p;
  }
};

class FlyingDiskLivePicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!::test_support::MakeOffscreenGl(why)) GTEST_SKIP() << "no GLES 3.0 context: " << why;
  }
};

}  // namespace

TEST_F(FlyingDiskLivePicturesTest, SixLanesBusyInEveryBand) {
  const int rewards[] = {1, 10, 25, 50, 75};
  const char* breeds[] = {"D1", "D2", "D3"};
  for (int band = 0; band < 5; ++band) {
    SCOPED_TRACE(testing::Message() << "band " << band);
    DrawnField run(band == 0 ? 2 : 6, rewards[band], {3, 0, -3}, 38);
    auto& field = dynamic_cast<TrainingObject_FlyingDisk&>(run.At("T3"));
    for (int i = 0; i < 7; ++i) {
      run.Arrive("T3", breeds[i % 3]);
      run.Frames(9);
    }
    // The far lanes are a long run from the gate.
    run.Frames(110);
    // The fixture prices no capacity for T3; at reward level 1 the game's own table keeps
    // the signs of lanes 2 to 5 up.
    if (band == 0)
      for (size_t k = 1; k < field.Levels.size(); ++k) field.Levels[k]->SetActive(true);
    EXPECT_EQ(static_cast<int>(field.Train.size()), band == 0 ? 2 : 6);
    const std::string dir = ::test_support::ShotFolder();
    const ::test_support::Picture shot = run.Shoot();
    if (!dir.empty()) shot.Save(dir + "/flying-disk-live-band" + std::to_string(band) + ".png");
  }
}

TEST_F(FlyingDiskLivePicturesTest, OneCatchFrameByFrame) {
  const glm::vec3 lane = content::FlyingDiskDogSpot(0) + glm::vec3(0.6f, 0, 4);
  DrawnField run(1, 75, lane, 12);
  Dog& dog = run.Arrive("T3", "D1");
  for (int i = 0; i < 200 && TrainingPark::Now(dog) != eDogState::DoTraining; ++i) run.Frames(1);
  ASSERT_EQ(TrainingPark::Now(dog), eDogState::DoTraining);
  auto& field = dynamic_cast<TrainingObject_FlyingDisk&>(run.At("T3"));
  const FlyDiskElement& element = field.FlyDiskElements[0];
  const float moments[] = {0.04f, 0.14f, 0.22f, 0.32f, 0.42f, 0.475f, 0.62f, 0.8f};
  for (int i = 0; i < 8; ++i) {
    // Every clip held at the same moment of the throw.
    dog.AnimatorDog->Play("Frisbee", 0, moments[i]);
    for (const auto& coach : element.AnimatorsCoach) coach->Play("Frisbee", 0, moments[i]);
    element.Items[4].AnimatorItemM->Play("M", 0, moments[i]);
    const std::string dir = ::test_support::ShotFolder();
    const ::test_support::Picture shot = run.Shoot();
    if (!dir.empty()) shot.Save(dir + "/flying-disk-catch-" + std::to_string(i) + ".png");
  }
}
