// Pictures of the obedience school and a locked plot from the park camera, drawn on every
// run; DOGPARK_SHOT_DIR keeps them:
//   obedience-band<k>-cap<n>.png      the school at reward band k with n places bought, dogs
//                                     in the lanes and a line at the gate, at the game's lens
//   obedience-band<k>-close.png       the same at full capacity, close up
//   obedience-looks.png               the five looks side by side, close up on two lanes
//   lock-<asset>.png                  a locked plot, at the game's lens and close up
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/dogs/dog_breeds.h"
#include "content/dogs/dog_pictures.h"
#include "content/park/park_decorations.h"
#include "content/park/park_map.h"
#include "content/park/training/facility_palette.h"
#include "content/park/training/obedience_school.h"
#include "content/park/training/training_park.h"
#include "content/park/training/training_templates.h"
#include "content/people/coach_model.h"
#include "data/game_state_fixture.h"
#include "engine/assets/asset_store.h"
#include "engine/core/runtime.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/text/font.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/game_system.h"
#include "park/training/training_base_object.h"
#include "park/training/training_object_obedience.h"

namespace {
using namespace dogpark::content;
using dogpark::TrainingObject_Obedience;
using engine::SceneObject;
using test_support::DogStudio;
using test_support::Picture;

class ObediencePicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!DogStudio::Available(why)) GTEST_SKIP() << "no GLES 3.0 context: " << why;
  }
};

void Keep(const Picture& p, const std::string& name) {
  const std::string dir = test_support::ShotFolder();
  if (!dir.empty()) p.Save(dir + "/" + name);
}

SceneObject& Instance(DogStudio& studio, const std::string& address) {
  engine::AssetStore& store = studio.Runtime().Service<engine::AssetStore>();
  // The shipped fonts and texts, for the name boards, in English.
  static dogpark::test_support::MemorySettings settings;
  static dogpark::test_support::FakeDevice device;
  settings.SetString("NowLanguage", "EN");
  studio.Runtime().Service<engine::Devices>().Set(&device, &settings, nullptr);
  store.SetRoot(DOGPARK_ASSET_DIR);
  engine::InstallFonts(store);
  RegisterTrainingTemplates(store);
  auto prefab = engine::AssetStore::As<engine::Prefab>(store.LoadNow(address));
  return prefab->Instantiate(nullptr);
}

// The school as the game shows it at a band and capacity, without the game's logic: the
// band's look, the bought places, the schoolhouse and board of that band, the hint over the
// next place; a dog training in every bought lane with its coach, and a line at the gate.
TrainingObject_Obedience& Dress(DogStudio& studio, SceneObject& school, int band, int capacity) {
  auto& facility = *school.Get<TrainingObject_Obedience>();
  for (int k = 0; k < 5; ++k) {
    SceneObject* look = facility.Levels[static_cast<size_t>(k)];
    look->SetActive(k == band);
    for (size_t c = 0; c < look->ChildCount(); ++c) look->Child(c)->SetActive(static_cast<int>(c) < capacity);
  }
  const int main = band == 0 ? 0 : band <= 2 ? 1 : 2;
  for (size_t r = 0; r < facility.MainLevels.size(); ++r) {
    facility.MainLevels[r].Level1->SetActive(r == 0 && main == 0);
    facility.MainLevels[r].Level2->SetActive(r == 0 && main == 1);
    facility.MainLevels[r].Level3->SetActive(r == 0 && main == 2);
  }
  facility.ObjectsText[0]->SetActive(main < 2);
  facility.ObjectsText[1]->SetActive(main == 2);
  facility.ObjectBuySpaceTip->SetActive(capacity > 0 && capacity < kObedienceLanes);
  if (capacity < kObedienceLanes)
    facility.ObjectBuySpaceTip->GetTransform().SetPosition(
        facility.TrainingPos[static_cast<size_t>(capacity)]->Parent()->Position());

  const auto breeds = DogBreeds();
  const char* tricks[] = {"Circle", "Down", "Roll", "Shake", "Stand"};
  for (int lane = 0; lane < capacity; ++lane) {
    glm::vec3 at = facility.TrainingPos[static_cast<size_t>(lane)]->Position();
    if (band == TrainingObject_Obedience::StageBand) at.y = TrainingObject_Obedience::StageHeight;
    const char* trick = tricks[lane % 5];
    studio.Dog(breeds[static_cast<size_t>(lane) % breeds.size()], at, 0).Play(trick);
    for (const auto& coach : facility.Path[static_cast<size_t>(lane)].AnimatorsCoach)
      if (TrainingObject_Obedience::CoachTakesPart(*coach)) coach->Play(trick);
  }
  if (capacity == 0) return facility;
  // Three waiting at the gate, facing in; one on its way up an aisle.
  const FacilityPlot& plot = *TheParkMap().Facility(kObedienceId);
  for (int i = 0; i < 3; ++i)
    studio
        .Dog(breeds[static_cast<size_t>(8 + i) % breeds.size()],
             plot.Entry + glm::vec3(3.0f * float(i), 0, 0), 180)
        .Play("Idle");
  studio.Dog(breeds[12 % breeds.size()], plot.Ground.Centre + glm::vec3(ObedienceLane(0).aisleX, 0, -4), 90)
      .Play("Run");
  return facility;
}

// The park camera moved to look at focus through a lens of that size.
void Aim(engine::Camera& camera, glm::vec3 focus, float lens) {
  engine::Transform& t = camera.GetTransform();
  t.SetLocalPosition(focus - t.Forward() * 400.0f);
  camera.orthographicSize = lens;
}

// How much of a picture is not lawn: the green of grass and turf.
int NotLawn(const Picture& p) {
  int count = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const glm::u8vec4 c = p.At(x, y);
      if (!(c.g > c.r + 15 && c.g > c.b + 25)) ++count;
    }
  return count;
}

TEST_F(ObediencePicturesTest, EachBandLooksRicherAndDogsTrainInEveryLane) {
  const glm::vec3 centre = TheParkMap().Facility(kObedienceId)->Ground.Centre;
  constexpr int kTile = 540 / 2;
  Picture looks(kTile * 5, kTile + 30, {250, 246, 236, 255});
  int previous = 0;
  for (int band = 0; band < 5; ++band) {
    SCOPED_TRACE("band " + std::to_string(band));
    for (int capacity : {1, kObedienceLanes}) {
      DogStudio studio({540, 960});
      SceneObject& school = Instance(studio, TrainingTemplateAddress(kObedienceAsset));
      Dress(studio, school, band, capacity);
      engine::Camera& camera = studio.Camera(centre, 50);
      studio.Advance(0.6f);
      Keep(studio.Shoot(),
           "obedience-band" + std::to_string(band) + "-cap" + std::to_string(capacity) + ".png");
      if (capacity != kObedienceLanes) continue;
      Aim(camera, centre + glm::vec3(2, 0, 2), 24);
      studio.Advance(0.1f);
      Keep(studio.Shoot(), "obedience-band" + std::to_string(band) + "-close.png");
      // Two lanes of the nearer column, dog and coach, empty of dogs for a fair count.
    }
    DogStudio studio({540, 960});
    SceneObject& school = Instance(studio, TrainingTemplateAddress(kObedienceAsset));
    auto& facility = Dress(studio, school, band, 0);
    for (int k = 0; k < 5; ++k)
      for (size_t c = 0; c < 2; ++c) facility.Levels[static_cast<size_t>(k)]->Child(c)->SetActive(true);
    const glm::vec3 lanes =
        (facility.TrainingPos[0]->Position() + facility.TrainingPos[1]->Position()) * 0.5f;
    studio.Camera(lanes + glm::vec3(1.1f, 1.0f, -1.2f), 7);
    studio.Advance(0.3f);
    Picture tile = studio.Shoot().Crop(0, (960 - 540) / 2, 540, 540);
    Picture half(kTile, kTile, {0, 0, 0, 255});
    for (int y = 0; y < kTile; ++y)
      for (int x = 0; x < kTile; ++x) half.Set(x, y, tile.At(2 * x, 2 * y));
    const int dressed = NotLawn(tile);
    EXPECT_GT(dressed, previous + 540 * 540 / 100) << "each band adds visibly to the one before";
    previous = dressed;
    looks.Label("band " + std::to_string(band), band * kTile + 8, 6, 3, {61, 52, 80, 255});
    looks.Paste(half, band * kTile, 30);
  }
  Keep(looks, "obedience-looks.png");
}

// The schoolhouse after each renovation count (rows) in its three looks (columns): each
// look is larger than the one before, and from the resort on each renovation's hall is
// larger than the last one's in the same look.
TEST_F(ObediencePicturesTest, TheSchoolhouseGrowsWithTheRewardAndChangesWithTheRenovations) {
  constexpr int kTile = 420;
  constexpr int kResort = 2;  // the count from which the terrain no longer changes
  // The plot at a count and look (-1: no schoolhouse), seen from the park's angle.
  auto shoot = [&](int r, int look, int* counts) {
    DogStudio studio({540, 960});
    SceneObject& school = Instance(studio, TrainingTemplateAddress(kObedienceAsset));
    auto& facility = Dress(studio, school, 0, 0);
    for (size_t j = 0; j < facility.MainLevels.size(); ++j) {
      facility.MainLevels[j].Level1->SetActive(static_cast<int>(j) == r && look == 0);
      facility.MainLevels[j].Level2->SetActive(static_cast<int>(j) == r && look == 1);
      facility.MainLevels[j].Level3->SetActive(static_cast<int>(j) == r && look == 2);
    }
    if (counts) *counts = static_cast<int>(facility.MainLevels.size());
    const glm::vec3 house = school.Find("MainLevels")->GetTransform().Position();
    studio.Camera(house + glm::vec3(2, 4, 0), 28);
    studio.Advance(0.1f);
    return studio.Shoot().Crop((540 - kTile) / 2, (960 - kTile) / 2, kTile, kTile);
  };
  int counts = 0;
  const Picture bare = shoot(-1, -1, &counts);
  ASSERT_GT(counts, kResort);
  // How much of the picture the schoolhouse covers or shades.
  auto house = [&](const Picture& p) {
    int n = 0;
    for (int y = 0; y < kTile; ++y)
      for (int x = 0; x < kTile; ++x) {
        const glm::u8vec4 a = p.At(x, y), b = bare.At(x, y);
        if (std::abs(int(a.r) - int(b.r)) + std::abs(int(a.g) - int(b.g)) + std::abs(int(a.b) - int(b.b)) >
            30)
          ++n;
      }
    return n;
  };
  Picture sheet(kTile * 3, kTile * counts, {250, 246, 236, 255});
  std::vector<int> before(3, 0);
  for (int r = 0; r < counts; ++r) {
    int previous = 0;
    for (int look = 0; look < 3; ++look) {
      const Picture tile = shoot(r, look, nullptr);
      const int covered = house(tile);
      if (look > 0) {
        EXPECT_GT(covered, previous) << "renovation " << r << " look " << look << " is larger";
      }
      if (r > kResort) {
        EXPECT_GT(covered, before[static_cast<size_t>(look)])
            << "renovation " << r << " look " << look << " outgrows the renovation before";
      }
      before[static_cast<size_t>(look)] = previous = covered;
      sheet.Paste(tile, look * kTile, r * kTile);
      sheet.Label("after " + std::to_string(r) + ", look " + std::to_string(look + 1), look * kTile + 8,
                  r * kTile + 6, 2, {61, 52, 80, 255});
    }
  }
  Keep(sheet, "obedience-schoolhouse.png");
}

// The coach close up in each of its states, a little way into the motion.
TEST_F(ObediencePicturesTest, TheCoachMovesDifferentlyForEveryTrick) {
  const auto names = CoachTrickNames();
  constexpr int kTile = 300;
  Picture strip(kTile * int(names.size()), kTile + 30, {250, 246, 236, 255});
  Picture idle;
  for (size_t i = 0; i < names.size(); ++i) {
    DogStudio studio({540, 960});
    SceneObject& holder = SceneObject::Create("Holder");
    CoachLook look;
    look.cap = dogpark::content::facility_palette::kObedience;
    look.shirt = dogpark::content::facility_palette::kObedience;
    look.whistle = dogpark::content::facility_palette::kGold;
    look.badge = dogpark::content::facility_palette::kGold;
    SceneObject& coach = BuildCoach(holder, "Coach", MakeCoachParts(look), CoachTrickController(), {}, -25);
    coach.Get<engine::Animator>()->Play(names[i]);
    engine::Camera& camera = studio.Camera({0, 1.6f, 0}, 5.5f);
    (void)camera;
    studio.Advance(0.35f);
    Picture tile = studio.Shoot().Crop(540 / 2 - kTile / 2, 960 / 2 - kTile / 2, kTile, kTile);
    if (i == 0)
      idle = tile;
    else {
      int differing = 0;
      for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
          const glm::u8vec4 a = idle.At(x, y), b = tile.At(x, y);
          if (std::abs(int(a.r) - int(b.r)) + std::abs(int(a.g) - int(b.g)) > 40) ++differing;
        }
      EXPECT_GT(differing, kTile * kTile / 40) << names[i];
    }
    strip.Label(std::string(names[i]), int(i) * kTile + 8, 6, 3, {61, 52, 80, 255});
    strip.Paste(tile, int(i) * kTile, 30);
  }
  Keep(strip, "coach-tricks.png");
}

TEST_F(ObediencePicturesTest, ALockedPlotIsAFencedPlotWithASign) {
  for (const FacilityTemplate& facility : FacilityTemplates()) {
    SCOPED_TRACE(facility.asset);
    DogStudio studio({540, 960});
    SceneObject& lock = Instance(studio, LockTemplateAddress(facility.asset));
    const glm::vec3 centre = lock.GetTransform().Position();
    // The unlock hint over it, as when the player can afford it.
    SceneObject& root = SceneObject::Create("GameSystem");
    dogpark::TrainingBaseObject& park =
        BuildTrainingPark(root, root.Add<dogpark::GameSystem>(), ParkDecorations{});
    park.ObjectTips->SetActive(true);
    park.ObjectTips->GetTransform().SetPosition(centre);
    engine::Camera& camera = studio.Camera(centre, 50);
    studio.Advance(0.1f);
    const Picture far = studio.Shoot();
    Aim(camera, centre + glm::vec3(12, 0, -2), 12);
    studio.Advance(0.1f);
    const Picture near = studio.Shoot();
    EXPECT_GT(NotLawn(near), 540 * 960 / 6) << "the sign fills the close view";
    Picture both(1080, 960, {0, 0, 0, 255});
    both.Paste(far, 0, 0);
    both.Paste(near, 540, 0);
    Keep(both, "lock-" + facility.asset + ".png");
  }
}

}  // namespace
