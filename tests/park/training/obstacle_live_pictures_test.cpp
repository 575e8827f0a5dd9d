// The obstacle course running: dogs arrive at its gate one after another, run to the start
// and lap the track, drawn from the park camera at the game's lens.
// DOGPARK_SHOT_DIR keeps the pictures:
//   obstacle-live-band<k>.png    with the first dogs spread round the track
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/dogs/dog_pictures.h"
#include "content/dogs/dog_templates.h"
#include "content/park/park_map.h"
#include "content/park/training/obstacle_course.h"
#include "data/state/player_data_system.h"
#include "engine/assets/asset_store.h"
#include "engine/core/screen.h"
#include "engine/graphics/color.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shapes.h"
#include "engine/graphics/text/font.h"
#include "park/training/training_fixture.h"
#include "park/training/training_object_obstacle.h"
#include "platform/gl_renderer.h"
#include "support/demo_scene.h"
#include "support/offscreen_gl.h"

using namespace dogpark;
using dogpark::test_support::TrainingPark;
using dogpark::test_support::TrainingRow;

namespace {

// Runs the obstacle course at T2 with more dogs than it has places, once for each reward band, and
// draws the dogs on the track. CourseTable supplies the training rows, DrawnCourse turns them into
// a park with a renderer and a camera, and the test feeds in dogs before it calls Shoot. Each band
// gets a park of its own, which is torn down before the next one is built. The GL context comes
// from SetUp and has to exist before a DrawnCourse does.
std::string CourseTable() {
  // The third argument names the row that follows, so the chain here is T1, T2, T3 and then None.
  return "{" + TrainingRow("T1", "Plain", "T2", "0") + ", " +
         TrainingRow("T2", "Training_Obstacle", "T3", "0") + ", " + TrainingRow("T3", "Pool", "None", "100") +
         "}";
}

struct DrawnCourse : TrainingPark {
  std::unique_ptr<platform::GlRenderer> renderer;

  DrawnCourse(int places, int reward) : TrainingPark(CourseTable()) {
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
    // These two names match the rows of T1 and T3 in the table; T2 keeps its Training_Obstacle row
    // for the course under test.
    Facility("Plain", "T1");
    Facility("Pool", "T3");
    // The templates for the course go into the store before the park starts and the first dog
    // arrives.
    content::RegisterDogTemplates(store, content::ObstacleCourses());
    PlayerDataSystem::Instance().UnlockTraining("T2");
    PlayerDataSystem::Instance().GetTrainingValueState("T2").SpaceLevel = places;
    PlayerDataSystem::Instance().GetTrainingValueState("T2").RewardLevel = reward;
    InitPark();
    ::test_support::MakeParkCamera(content::TheParkMap().Facility("T2")->Ground.Centre + glm::vec3(4, 0, 0),
                                   50);
  }
  // Graphics holds a plain pointer to the renderer, so it is cleared here, while both still exist.
  ~DrawnCourse() { rt.Service<engine::Graphics>().SetRenderer(nullptr); }

  ::test_support::Picture Shoot() {
    rt.Step(0);
    ::test_support::Picture p;
    renderer->ReadPixels(p.width, p.height, p.rgba);
    return p;
  }
};

class ObstacleLivePicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!::test_support::MakeOffscreenGl(why)) GTEST_SKIP() << "no GLES 3.0 context: " << why;
  }
};

}  // namespace

TEST_F(ObstacleLivePicturesTest, DogsSpreadRoundTheTrackInEveryBand) {
  // The index is the band and the value a reward level for it: band 3 runs at level 50.
  const int rewards[] = {1, 10, 25, 50, 75};
  const char* breeds[] = {"D1", "D2", "D3"};
  for (int band = 0; band < 5; ++band) {
    SCOPED_TRACE(testing::Message() << "band " << band);
    DrawnCourse run(6, rewards[band]);
    // A cast to a reference throws when the object at T2 is of another type, so a wrong table
    // fails here and not later.
    auto& course = dynamic_cast<TrainingObject_Obstacle&>(run.At("T2"));
    for (int i = 0; i < 8; ++i) {
      run.Arrive("T2", breeds[i % 3]);
      run.Frames(12);
    }
    // Eight dogs came for six places, so a count of 6 shows that the course filled up and that the
    // extra two were held back.
    EXPECT_EQ(static_cast<int>(course.Train.size()), 6);
    const std::string dir = ::test_support::ShotFolder();
    // The picture is drawn even when there is no folder to keep it in, so drawing is exercised on
    // every run.
    const ::test_support::Picture shot = run.Shoot();
    if (!dir.empty()) shot.Save(dir + "/obstacle-live-band" + std::to_string(band) + ".png");
  }
}
