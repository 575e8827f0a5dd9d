// The obedience school running: dogs arrive at its gate one after another, queue, walk their
// lanes and train with their coaches, drawn from the park camera at the game's lens.
// DOGPARK_SHOT_DIR keeps the pictures:
//   obedience-live-band<k>-cap<n>.png    after the first dogs have settled in
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/dogs/dog_pictures.h"
#include "content/park/park_map.h"
#include "content/park/training/obedience_school.h"
#include "data/state/player_data_system.h"
#include "engine/assets/asset_store.h"
#include "engine/core/screen.h"
#include "engine/graphics/color.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shapes.h"
#include "engine/graphics/text/font.h"
#include "park/training/training_fixture.h"
#include "park/training/training_object_obedience.h"
#include "platform/gl_renderer.h"
#include "support/demo_scene.h"
#include "support/offscreen_gl.h"

using namespace dogpark;
using dogpark::test_support::TrainingPark;

namespace {

// Fills the obedience school at T1 with arriving dogs, checks how many train and how many queue,
// and draws the result to a picture. The fixture's SetUp makes the GL context first, so the
// renderer inside DrawnSchool has one to work with. A DrawnSchool serves one case: its constructor
// sets up the screen, renderer, texts and player levels and then starts the park. The test sends
// the dogs in, lets frames pass and calls Shoot, which draws the park as it then stands.
struct DrawnSchool : TrainingPark {
  std::unique_ptr<platform::GlRenderer> renderer;

  DrawnSchool(int places, int reward) {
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
    // The real fonts and texts, for the name board.
    auto& store = rt.Service<engine::AssetStore>();
    store.SetRoot(DOGPARK_ASSET_DIR);
    engine::InstallFonts(store);
    settings.SetString("NowLanguage", "EN");
    Facility("Yard", "T2");
    Facility("Pool", "T3");
    // Both levels are written before InitPark, so the school starts with these places and this
    // reward.
    PlayerDataSystem::Instance().GetTrainingValueState("T1").SpaceLevel = places;
    PlayerDataSystem::Instance().GetTrainingValueState("T1").RewardLevel = reward;
    InitPark();
    ::test_support::MakeParkCamera(content::TheParkMap().Facility("T1")->Ground.Centre + glm::vec3(4, 0, 0),
                                   50);
  }
  // The renderer is destroyed with this struct's members, ahead of the TrainingPark base, so
  // Graphics has to let go of its raw pointer first.
  ~DrawnSchool() { rt.Service<engine::Graphics>().SetRenderer(nullptr); }

  ::test_support::Picture Shoot() {
    // A step of zero draws the scene without moving it on, and ReadPixels then copies that
    // drawing.
    rt.Step(0);
    ::test_support::Picture p;
    renderer->ReadPixels(p.width, p.height, p.rgba);
    return p;
  }
};

class ObedienceLivePicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    // Skipping in SetUp keeps the test body from running, so no renderer is made without a
    // context.
    if (!::test_support::MakeOffscreenGl(why)) GTEST_SKIP() << "no GLES 3.0 context: " << why;
  }
};

}  // namespace

TEST_F(ObedienceLivePicturesTest, DogsQueueWalkInAndTrainInEveryBand) {
  // The band goes into the trace and the file name only; the reward is what the park is given.
  // Each case sends four dogs more than there are places: 12 for 8, or 5 for 1.
  struct Case {
    int band, reward, places, dogs;
  } cases[] = {{0, 1, 1, 5},   {0, 1, 8, 12},  {1, 10, 8, 12}, {2, 25, 8, 12},
               {3, 50, 8, 12}, {4, 75, 8, 12}, {4, 75, 1, 5}};
  const char* breeds[] = {"D1", "D2", "D3"};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "band " << c.band << " places " << c.places);
    DrawnSchool run(c.places, c.reward);
    auto& school = dynamic_cast<TrainingObject_Obedience&>(run.At("T1"));
    for (int i = 0; i < c.dogs; ++i) {
      run.Arrive("T1", breeds[i % 3]);
      run.Frames(9);
    }
    run.Frames(20);
    // With 12 dogs and 8 places, 8 train and 4 are left over, which fits the queue's bound of 6.
    EXPECT_EQ(static_cast<int>(school.Train.size()), c.places);
    EXPECT_LE(school.LineUp.size(), 6u);
    const std::string dir = ::test_support::ShotFolder();
    const ::test_support::Picture shot = run.Shoot();
    if (!dir.empty())
      shot.Save(dir + "/obedience-live-band" + std::to_string(c.band) + "-cap" + std::to_string(c.places) +
                ".png");
  }
}
