// The spa running: dogs come in by its gate, lie down on the beds and are pampered, drawn
// from the park camera at the game's lens. DOGPARK_SHOT_DIR keeps the pictures:
//   spa-live-band<k>.png       every unit busy, at each reward band (-near: enlarged)
//   spa-live-space2.png        two units bought, the hint at the third
//   spa-beds.png               the middle unit at each band, close up
//   spa-treatment-band<k>.png  one dog's visit, close up, a few moments apart (bands 0, 3, 4)
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/dogs/dog_pictures.h"
#include "content/park/effects/effect_templates.h"
#include "content/park/park_map.h"
#include "content/park/training/spa_house.h"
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
#include "park/training/training_object_spa.h"
#include "platform/gl_renderer.h"
#include "support/demo_scene.h"
#include "support/offscreen_gl.h"

using namespace dogpark;
using dogpark::test_support::TrainingPark;
using dogpark::test_support::TrainingRow;

namespace {

// The spa's row as the game has it: six places at most.
std::string SpaTable() {
  // The row starts out with the fixture's usual SpaceMax of 8, which the next step lowers.
  std::string spa = TrainingRow("T6", "Training_Spa", "None", "0");
  // The 13 is the length of the text being replaced, quotes, colon, space and digit included. If
  // TrainingRow ever wrote it differently, find would return npos and replace would throw, so the
  // change could not be missed silently.
  spa.replace(spa.find("\"SpaceMax\": 8"), 13, "\"SpaceMax\": 6");
  return "{" + TrainingRow("T1", "Plain", "T6", "0") + ", " + spa + "}";
}

// A running park with the spa at T6, drawn by a real renderer. Unlike a fixed view, its camera can
// be aimed again between two calls of Shoot, so one moment can be pictured both from afar and
// close up.
struct DrawnSpa : TrainingPark {
  std::unique_ptr<platform::GlRenderer> renderer;
  // Points to the camera that MakeParkCamera returns at the end of the constructor; it is not
  // owned here, and Aim relies on it being set.
  engine::Camera* camera = nullptr;

  DrawnSpa(int places, int reward, glm::vec3 focus, float lens) : TrainingPark(SpaTable()) {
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
    // The effects used in the park are registered before InitPark, ahead of any dog's treatment.
    content::RegisterEffectTemplates(rt);
    Facility("Plain", "T1");
    PlayerDataSystem::Instance().UnlockTraining("T6");
    PlayerDataSystem::Instance().GetTrainingValueState("T6").SpaceLevel = places;
    PlayerDataSystem::Instance().GetTrainingValueState("T6").RewardLevel = reward;
    InitPark();
    camera = &::test_support::MakeParkCamera(focus, lens);
  }
  void Aim(glm::vec3 focus, float lens) {
    engine::Transform& at = camera->Owner().GetTransform();
    // The camera keeps its angle and stands 400 units back from the focus along its own line of
    // sight. Because the view is orthographic, that distance does not change the size of things;
    // the lens set below does.
    at.SetLocalPosition(focus - at.Forward() * 400.0f);
    camera->orthographicSize = lens;
  }
  // Runs before the renderer member is destroyed, so Graphics is not left pointing at a dead
  // renderer.
  ~DrawnSpa() { rt.Service<engine::Graphics>().SetRenderer(nullptr); }

  TrainingObject_Spa& Spa() { return dynamic_cast<TrainingObject_Spa&>(At("T6")); }

  ::test_support::Picture Shoot() {
    rt.Step(0);
    ::test_support::Picture p;
    renderer->ReadPixels(p.width, p.height, p.rgba);
    return p;
  }
};

// Read from the park map alone, so it can be called before a DrawnSpa exists, as both tests do to
// work out the camera's focus.
glm::vec3 PlotCentre() { return content::TheParkMap().Facility("T6")->Ground.Centre; }

class SpaLivePicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!::test_support::MakeOffscreenGl(why)) GTEST_SKIP() << "no GLES 3.0 context: " << why;
  }
};

}  // namespace

TEST_F(SpaLivePicturesTest, EveryUnitBusyInEveryBand) {
  const int rewards[] = {1, 10, 25, 50, 75};
  const char* breeds[] = {"D1", "D2", "D3"};
  const std::string dir = ::test_support::ShotFolder();
  // The middle unit of each band, close up, side by side.
  ::test_support::Picture beds(5 * 300, 340, {255, 255, 255, 255});
  for (int band = 0; band < 5; ++band) {
    SCOPED_TRACE(testing::Message() << "band " << band);
    DrawnSpa run(6, rewards[band], PlotCentre() + glm::vec3(2, 0, 0), 50);
    for (int i = 0; i < 8; ++i) {
      run.Arrive("T6", breeds[i % 3]);
      run.Frames(8);
    }
    // The dogs need this time to walk to their beds: one that is still on its way does not count
    // as lying below.
    run.Frames(60);
    int lying = 0;
    // UsedElement pairs a dog with its unit. The state is checked as well as the pairing, and each
    // true adds 1 to the count.
    for (const auto& [dog, unit] : run.Spa().UsedElement) lying += dog->StateNow == eDogState::DoTraining;
    EXPECT_EQ(lying, 6);
    const ::test_support::Picture shot = run.Shoot();
    if (!dir.empty()) {
      shot.Save(dir + "/spa-live-band" + std::to_string(band) + ".png");
      // Crop takes left, top, width and height. In the 540 by 960 picture this keeps x from 30 to
      // 520 and y from 290 to 620.
      shot.Crop(30, 290, 490, 330)
          .Enlarge(2)
          .Save(dir + "/spa-live-band" + std::to_string(band) + "-near.png");
    }
    // No frames pass between the two pictures, so the close-up shows the same moment as the wide
    // one.
    run.Aim(PlotCentre() + content::SpaUnitPlace(0) + glm::vec3(0, 1, 0), 9);
    // Each crop is 300 wide, so band 2 lands at x 600 and band 4 ends at 1500, the full width of
    // the sheet.
    beds.Paste(run.Shoot().Crop(120, 300, 300, 340), band * 300, 0);
  }
  if (!dir.empty()) beds.Save(dir + "/spa-beds.png");
  // A second park with two of the six places bought; the hint for buying the next one should then
  // be showing.
  DrawnSpa run(2, 10, PlotCentre() + glm::vec3(2, 0, 0), 50);
  run.Arrive("T6", "D1");
  run.Frames(60);
  EXPECT_TRUE(run.Spa().ObjectBuySpaceTip->ActiveSelf());
  const ::test_support::Picture shot = run.Shoot();
  if (!dir.empty()) shot.Save(dir + "/spa-live-space2.png");
}

TEST_F(SpaLivePicturesTest, OneDogsTreatmentFromTheWayInToTheWayOut) {
  const glm::vec3 bed = PlotCentre() + content::SpaUnitPlace(0);
  for (int band : {0, 3, 4}) {
    SCOPED_TRACE(testing::Message() << "band " << band);
    const int rewards[] = {1, 10, 25, 50, 75};
    DrawnSpa run(1, rewards[band], bed + glm::vec3(0.5f, 0.5f, 0.5f), 11);
    Dog& dog = run.Arrive("T6", "D1");
    // Moments of the visit: walking in, just laid down, pampered, the sparkle, walking out.
    std::vector<::test_support::Picture> frames;
    // Each picture is cut to 420 by 460, the size of one cell in the strip pasted together below.
    auto take = [&] {
      const ::test_support::Picture shot = run.Shoot();
      frames.push_back(shot.Crop(60, 250, 420, 460));
    };
    run.Frames(30);
    take();
    while (TrainingPark::Now(dog) == eDogState::MoveToTrainingSpot) run.Frames(1);
    // The loop above stops at the first frame in which the dog is no longer walking in. The next
    // three pictures are taken 2, 32 and 57 frames after that.
    run.Frames(2);
    take();
    run.Frames(30);
    take();
    run.Frames(25);
    take();
    while (TrainingPark::Now(dog) == eDogState::DoTraining) run.Frames(1);
    // Counted from the end of the training state, the last two pictures come after 2 and 6 frames.
    run.Frames(2);
    take();
    run.Frames(4);
    take();
    // The strip has three columns and two rows, so a seventh picture would have no cell.
    ASSERT_EQ(frames.size(), 6u);
    ::test_support::Picture strip(3 * 420, 2 * 460, {255, 255, 255, 255});
    // Cells fill row by row: picture 4 goes to column 1 of row 1, at x 420 and y 460.
    for (size_t i = 0; i < frames.size(); ++i)
      strip.Paste(frames[i], static_cast<int>(i % 3) * 420, static_cast<int>(i / 3) * 460);
    const std::string dir = ::test_support::ShotFolder();
    if (!dir.empty()) strip.Save(dir + "/spa-treatment-band" + std::to_string(band) + ".png");
  }
}
