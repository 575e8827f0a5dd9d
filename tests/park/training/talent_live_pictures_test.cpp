// The talent stage running: dogs arrive at its gate one after another and perform over the
// stage with their toys, drawn from the park camera at the game's lens.
// DOGPARK_SHOT_DIR keeps the pictures:
//   talent-live-band<k>.png    with the first dogs spread over the stage
//   talent-strip-<i>.png       one dog's act, a few frames apart, seen close
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/dogs/dog_pictures.h"
#include "content/dogs/dog_templates.h"
#include "content/park/park_map.h"
#include "content/park/training/talent_stage.h"
#include "data/state/player_data_system.h"
#include "data/tables/training_tables.h"
#include "engine/assets/asset_store.h"
#include "engine/core/screen.h"
#include "engine/graphics/color.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shapes.h"
#include "engine/graphics/text/font.h"
#include "park/training/training_fixture.h"
#include "park/training/training_object_talent.h"
#include "platform/gl_renderer.h"
#include "support/demo_scene.h"
#include "support/offscreen_gl.h"

using namespace dogpark;
using dogpark::test_support::TrainingPark;
using dogpark::test_support::TrainingRow;

namespace {

// Puts dogs on the talent stage at T5 and pictures them, first as a crowd at each reward band and
// then as one dog's act seen close. StageTable gives the rows, and DrawnStage builds the park and
// then gives the stage its own training time. The tests wait for dogs to take up places, compare
// the stage's Train and UsedElement with what they expect, and call Shoot for the picture. SetUp
// has to have made the GL context before a DrawnStage is built.
std::string StageTable() {
  // The order of the chain comes from the third argument and not from the numbers in the names: T1
  // leads to T5, and T5 to T3.
  return "{" + TrainingRow("T1", "Plain", "T5", "0") + ", " +
         TrainingRow("T5", "Training_Talent", "T3", "0") + ", " + TrainingRow("T3", "Pool", "None", "100") +
         "}";
}

struct DrawnStage : TrainingPark {
  std::unique_ptr<platform::GlRenderer> renderer;

  // The lens defaults to the wide view used for the crowd; the strip of one dog passes 22 to come
  // closer.
  DrawnStage(int places, int reward, float lens = 50) : TrainingPark(StageTable()) {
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
    Facility("Pool", "T3");
    // Registered ahead of InitPark, so the templates are in the store before the first dog comes
    // to perform.
    content::RegisterDogTemplates(store, content::TalentCourses());
    PlayerDataSystem::Instance().UnlockTraining("T5");
    PlayerDataSystem::Instance().GetTrainingValueState("T5").SpaceLevel = places;
    PlayerDataSystem::Instance().GetTrainingValueState("T5").RewardLevel = reward;
    // InitPark comes before the time table is replaced, since the replacement is set on the stage
    // object that At returns.
    InitPark();
    // The stage's real first training time, so that the dogs run the whole show.
    dynamic_cast<TrainingObject&>(At("T5")).TrainingTimeTable =
        std::make_shared<TrainingTimeTable>(R"({"1_T5": {"Time": 18}})");
    ::test_support::MakeParkCamera(content::TheParkMap().Facility("T5")->Ground.Centre + glm::vec3(2, 0, 0),
                                   lens);
  }
  // The renderer pointer held by Graphics is cleared before the unique_ptr deletes the renderer.
  ~DrawnStage() { rt.Service<engine::Graphics>().SetRenderer(nullptr); }

  ::test_support::Picture Shoot() {
    // Time stands still for this step, so taking a picture does not shift the frame counts of the
    // tests.
    rt.Step(0);
    ::test_support::Picture p;
    renderer->ReadPixels(p.width, p.height, p.rgba);
    return p;
  }
};

class TalentLivePicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!::test_support::MakeOffscreenGl(why)) GTEST_SKIP() << "no GLES 3.0 context: " << why;
  }
};

}  // namespace

TEST_F(TalentLivePicturesTest, DogsPerformOverTheStageInEveryBand) {
  const int rewards[] = {1, 10, 25, 50, 75};
  const char* breeds[] = {"D1", "D2", "D3"};
  for (int band = 0; band < 5; ++band) {
    SCOPED_TRACE(testing::Message() << "band " << band);
    DrawnStage run(6, rewards[band]);
    auto& stage = dynamic_cast<TrainingObject_Talent&>(run.At("T5"));
    // Eight arrivals 28 frames apart take 224 frames. A show of 18 seconds is 180 frames at a
    // tenth of a second each, so a waiting dog can take over a place that comes free before the
    // picture.
    for (int i = 0; i < 8; ++i) {
      run.Arrive("T5", breeds[i % 3]);
      run.Frames(28);
    }
    // The two counts check different things: six dogs are in training, and six elements are in
    // use, one entry to a dog.
    EXPECT_EQ(static_cast<int>(stage.Train.size()), 6);
    EXPECT_EQ(stage.UsedElement.size(), 6u);
    const std::string dir = ::test_support::ShotFolder();
    const ::test_support::Picture shot = run.Shoot();
    if (!dir.empty()) shot.Save(dir + "/talent-live-band" + std::to_string(band) + ".png");
  }
}

TEST_F(TalentLivePicturesTest, AStripOfOneDogsAct) {
  DrawnStage run(1, 75, 22);
  auto& stage = dynamic_cast<TrainingObject_Talent&>(run.At("T5"));
  Dog& dog = run.Arrive("T5", "D1");
  // Waits at most 200 frames for the dog to get from the gate to its act. If it does not, the
  // ASSERT below ends the test before any picture is taken.
  for (int i = 0; i < 200 && TrainingPark::Now(dog) != eDogState::DoTraining; ++i) run.Frames(1);
  ASSERT_EQ(TrainingPark::Now(dog), eDogState::DoTraining);
  const std::string dir = ::test_support::ShotFolder();
  for (int i = 0; i < 8; ++i) {
    // The pictures fall 4, 8 and so on up to 32 frames after the wait ended. That is 3.2 seconds,
    // well inside the 18 of the show.
    run.Frames(4);
    // UsedElement is looked up by the dog's address; the entry has to last through all eight
    // pictures, or the dog has left its act early.
    EXPECT_TRUE(stage.UsedElement.contains(&dog));
    const ::test_support::Picture shot = run.Shoot();
    if (!dir.empty()) shot.Save(dir + "/talent-strip-" + std::to_string(i) + ".png");
  }
}
