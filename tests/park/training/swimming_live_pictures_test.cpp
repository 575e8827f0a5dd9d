// The pool running: dogs arrive at its gate one after another, leap in and swim round,
// drawn from the park camera at the game's lens. DOGPARK_SHOT_DIR keeps the pictures:
//   swimming-live-band<k>.png    with the first dogs spread round the pool
//   swimming-close-band<k>.png   the same, closer
//   swimming-strip-<i>.png       one dog from its leap in to its climb out, close up
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/dogs/dog_pictures.h"
#include "content/dogs/dog_templates.h"
#include "content/park/park_map.h"
#include "content/park/training/swimming_pool.h"
#include "data/state/player_data_system.h"
#include "engine/assets/asset_store.h"
#include "engine/core/screen.h"
#include "engine/graphics/color.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shapes.h"
#include "engine/graphics/text/font.h"
#include "engine/scene/camera.h"
#include "park/training/training_fixture.h"
#include "park/training/training_object_swimming.h"
#include "platform/gl_renderer.h"
#include "support/demo_scene.h"
#include "support/offscreen_gl.h"

using namespace dogpark;
using dogpark::test_support::TrainingPark;
using dogpark::test_support::TrainingRow;

namespace {

// Runs the pool at T4 and pictures it in two ways: crowded, at each reward band, and with one dog
// followed through its whole visit. PoolTable places the pool at the end of a chain of rows, and
// DrawnPool builds the park from it. The constructor makes no camera, so Camera has to be called
// before the first Shoot; later calls move the same one. After that a test alternates between
// letting frames pass and taking pictures.
std::string PoolTable() {
  return "{" + TrainingRow("T1", "Plain", "T2", "0") + ", " + TrainingRow("T2", "Yard", "T3", "0") + ", " +
         TrainingRow("T3", "Lanes", "T4", "0") + ", " + TrainingRow("T4", "Training_Swimming", "None", "0") +
         "}";
}

struct DrawnPool : TrainingPark {
  std::unique_ptr<platform::GlRenderer> renderer;

  DrawnPool(int places, int reward) : TrainingPark(PoolTable()) {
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
    // The three rows ahead of the pool get simple facilities under the names the table gives them.
    Facility("Plain", "T1");
    Facility("Yard", "T2");
    Facility("Lanes", "T3");
    // The swimming courses' dog templates are put in the store before InitPark, and so before any
    // dog arrives.
    content::RegisterDogTemplates(store, content::SwimmingCourses());
    PlayerDataSystem::Instance().UnlockTraining("T4");
    PlayerDataSystem::Instance().GetTrainingValueState("T4").SpaceLevel = places;
    PlayerDataSystem::Instance().GetTrainingValueState("T4").RewardLevel = reward;
    InitPark();
  }
  // Detaches the renderer while it is still alive; the members are destroyed after this body, and
  // the base after them.
  ~DrawnPool() { rt.Service<engine::Graphics>().SetRenderer(nullptr); }

  // Null until the first call of Camera, which is how that method knows whether to make one.
  engine::Camera* camera = nullptr;
  // Aims at a point given relative to the centre of the pool's plot, so callers need no world
  // positions. A smaller lens shows less of the park at a larger size.
  void Camera(glm::vec3 offset, float lens) {
    const glm::vec3 focus = content::TheParkMap().Facility("T4")->Ground.Centre + offset;
    if (!camera) camera = &::test_support::MakeParkCamera(focus, lens);
    engine::Transform& at = camera->Owner().GetTransform();
    // Moving back along the camera's own forward direction keeps the focus in the middle of the
    // picture, whatever the angle.
    at.SetLocalPosition(focus - at.Forward() * 400.0f);
    camera->orthographicSize = lens;
  }

  ::test_support::Picture Shoot() {
    // Draws with no time passing, so two calls in a row with a new aim between them show the same
    // instant.
    rt.Step(0);
    ::test_support::Picture p;
    renderer->ReadPixels(p.width, p.height, p.rgba);
    return p;
  }
};

class SwimmingLivePicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!::test_support::MakeOffscreenGl(why)) GTEST_SKIP() << "no GLES 3.0 context: " << why;
  }
};

}  // namespace

TEST_F(SwimmingLivePicturesTest, DogsSpreadRoundThePoolInEveryBand) {
  const int rewards[] = {1, 10, 25, 50, 75};
  const char* breeds[] = {"D1", "D2", "D3"};
  for (int band = 0; band < 5; ++band) {
    SCOPED_TRACE(testing::Message() << "band " << band);
    // Built inside the loop, so each band starts with an empty pool and its own levels.
    DrawnPool run(7, rewards[band]);
    run.Camera({2, 0, 0}, 50);
    auto& pool = dynamic_cast<TrainingObject_Swimming&>(run.At("T4"));
    for (int i = 0; i < 9; ++i) {
      run.Arrive("T4", breeds[i % 3]);
      run.Frames(20);
    }
    // Nine dogs came, 20 frames apart, for seven places, so two must still be outside the training
    // list.
    EXPECT_EQ(static_cast<int>(pool.Train.size()), 7);
    const std::string dir = ::test_support::ShotFolder();
    const ::test_support::Picture shot = run.Shoot();
    if (!dir.empty()) shot.Save(dir + "/swimming-live-band" + std::to_string(band) + ".png");
    // Going from lens 50 to 24 makes things look about twice as large, and the focus shifts
    // towards another part of the pool.
    run.Camera({-2, 0, 2}, 24);
    const ::test_support::Picture close = run.Shoot();
    if (!dir.empty()) close.Save(dir + "/swimming-close-band" + std::to_string(band) + ".png");
  }
}

TEST_F(SwimmingLivePicturesTest, AStripOfOneDogFromTheLeapToTheClimbOut) {
  // One place and one dog, so nobody else swims into view. Level 25 is the one used for band 2 in
  // the test above.
  DrawnPool run(1, 25);
  run.Camera({7, 0, -2}, 13);
  run.Arrive("T4", "D1");
  const std::string dir = ::test_support::ShotFolder();
  // In frames of a tenth of a second: the walk in and the leap closely, the swim every two
  // seconds, the climb out and the walk away closely again.
  const int at[] = {0, 10, 12, 14, 16, 18, 40, 60, 80, 100, 120, 140, 160, 166, 170, 174, 178, 184};
  int now = 0;
  for (size_t i = 0; i < std::size(at); ++i) {
    // The first gap is 0, so picture 0 shows the dog as it arrives. After that come 10 frames,
    // then 2 at a time up to 18, and then 22 to reach 40.
    run.Frames(at[i] - now);
    now = at[i];
    const ::test_support::Picture shot = run.Shoot();
    if (!dir.empty()) shot.Save(dir + "/swimming-strip-" + std::to_string(i) + ".png");
  }
}
