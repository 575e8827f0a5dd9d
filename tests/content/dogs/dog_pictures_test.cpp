// Pictures of every breed and every animation state, from the park camera. They are drawn
// on every run (and must show each dog); DOGPARK_SHOT_DIR keeps them:
//   dogs-lineup.png      all breeds close up (lens 16), at the game's lens (50), and the
//                        middle of that three times as large
//   dogs-states-*.png    a row per state (DogStateNames, then the holds), six frames
//                        across each clip
//   dogs-closeups.png    each breed large
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/dogs/dog_animations.h"
#include "content/dogs/dog_breeds.h"
#include "content/dogs/dog_pictures.h"
#include "content/dogs/dog_rig.h"
#include "engine/core/runtime.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/scene_object.h"

namespace {
using namespace dogpark::content;
using test_support::DogStudio;
using test_support::Picture;
using test_support::ScreenGround;

class DogPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!DogStudio::Available(why)) GTEST_SKIP() << "no GLES 3.0 context: " << why;
  }
};

void Keep(const Picture& p, const std::string& name) {
  std::string dir = test_support::ShotFolder();
  if (!dir.empty()) p.Save(dir + "/" + name);
}

// Grass is green above all; a dog's coat, eyes and collar are not.
int NotGrass(const Picture& p, glm::vec2 centre, int radius) {
  int count = 0;
  for (int y = int(centre.y) - radius; y <= int(centre.y) + radius; ++y)
    for (int x = int(centre.x) - radius; x <= int(centre.x) + radius; ++x) {
      if (x < 0 || y < 0 || x >= p.width || y >= p.height) continue;
      glm::u8vec4 c = p.At(x, y);
      if (!(c.g > c.r + 20 && c.g > c.b + 20)) ++count;
    }
  return count;
}

struct Placed {
  const DogBreed* breed;
  glm::vec3 at;
};

std::vector<Placed> LineUp(int columns, float across, float deep) {
  std::vector<Placed> out;
  int i = 0, n = int(DogBreeds().size());
  int rows = (n + columns - 1) / columns;
  for (const DogBreed& b : DogBreeds()) {
    int col = i % columns, row = i / columns;
    float a = (float(col) - float(columns - 1) / 2) * across;
    float d = (float(rows - 1) / 2 - float(row)) * deep;  // the first row furthest: at the top
    out.push_back({&b, ScreenGround({a, d})});
    ++i;
  }
  return out;
}

TEST_F(DogPicturesTest, LineUpShowsEveryBreed) {
  Picture close, park;
  for (float lens : {16.0f, 50.0f}) {
    DogStudio studio({540, 960});
    studio.Camera({0, 0, 0}, lens);
    std::vector<Placed> dogs = lens < 20 ? LineUp(3, 5.8f, 11.0f) : LineUp(5, 5.0f, 9.0f);
    std::vector<engine::SceneObject*> torsos;
    for (const Placed& d : dogs)
      torsos.push_back(
          studio.Dog(*d.breed, d.at, test_support::ThreeQuarterYaw()).Owner().Find(dog_path::Torso));
    studio.Advance(0.5f);
    Picture shot = studio.Shoot();
    for (size_t i = 0; i < dogs.size(); ++i)
      EXPECT_GT(NotGrass(shot, studio.OnPicture(torsos[i]->GetTransform().Position()), 3), 30)
          << dogs[i].breed->asset;
    if (lens < 20) {
      for (const Placed& d : dogs) {
        glm::vec2 at = studio.OnPicture(d.at);
        std::string name = d.breed->asset.substr(4);
        shot.Label(name, int(at.x) - int(name.size()) * 6, int(at.y) + 22, 2, {61, 52, 80, 255});
      }
      close = shot;
    } else {
      park = shot;
    }
  }
  // Close up; the game's view; and its middle three times as large, to see what a few
  // dozen pixels hold.
  Picture middle = park.Crop(120, 380, 300, 200).Enlarge(3);
  Picture sheet(close.width + park.width + middle.width, close.height, {40, 40, 40, 255});
  sheet.Paste(close, 0, 0);
  sheet.Paste(park, close.width, 0);
  sheet.Paste(middle, close.width + park.width, (close.height - middle.height) / 2);
  sheet.Label("LENS 16", 12, 12, 3, {61, 52, 80, 255});
  sheet.Label("LENS 50", close.width + 12, 12, 3, {61, 52, 80, 255});
  sheet.Label("LENS 50 X3", close.width + park.width + 12, (close.height - middle.height) / 2 + 12, 3,
              {61, 52, 80, 255});
  Keep(sheet, "dogs-lineup.png");
}

// A hundred dogs at the game's lens, trotting and wagging: DOGPARK_BENCH=1 to time it.
TEST_F(DogPicturesTest, BenchCrowdOfAHundred) {
  if (!std::getenv("DOGPARK_BENCH")) GTEST_SKIP() << "set DOGPARK_BENCH=1 to time a crowd of dogs";
  DogStudio studio({540, 960});
  studio.Camera({0, 0, 0}, 50);
  int n = int(DogBreeds().size());
  for (int i = 0; i < 100; ++i) {
    glm::vec3 at = ScreenGround({float(i % 10) * 5 - 22.5f, float(i / 10) * 14 - 63});
    studio.Dog(DogBreeds()[i % n], at, float(i * 37)).Play(i % 2 ? "Run" : "Idle");
  }
  studio.Advance(0.5f);
  auto time = [&](bool draw) {
    std::vector<double> ms;
    for (int i = 0; i < 30; ++i) {
      auto t0 = std::chrono::steady_clock::now();
      if (draw)
        studio.Shoot();
      else
        studio.Advance(1.0f / 60);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
  };
  double step = time(false), frame = time(true);
  const auto& stats = studio.Runtime().Service<engine::Graphics>().LastStats();
  std::printf("100 dogs: step %.2f ms, drawn frame %.2f ms, %d triangles (%d in shadow), %d draw calls\n",
              step, frame, stats.triangles, stats.shadowTriangles, stats.drawCalls);
}

// Each breed large, to see the face: a grid of portraits from the park camera.
TEST_F(DogPicturesTest, CloseUps) {
  if (test_support::ShotFolder().empty()) GTEST_SKIP() << "set DOGPARK_SHOT_DIR to keep the close-ups";
  constexpr int kSide = 320, kColumns = 5;
  int n = int(DogBreeds().size()), rows = (n + kColumns - 1) / kColumns;
  Picture sheet(kSide * kColumns, kSide * rows, {40, 40, 40, 255});
  int i = 0;
  for (const DogBreed& breed : DogBreeds()) {
    DogStudio studio({kSide, kSide});
    engine::Animator& dog = studio.Dog(breed, {0, 0, 0}, test_support::ThreeQuarterYaw());
    studio.Advance(1.0f / 60);
    glm::vec3 torso = dog.Owner().Find(dog_path::Torso)->GetTransform().Position();
    studio.Camera(torso + glm::vec3(0, 0.2f * breed.look.scale, 0), 1.9f * breed.look.scale);
    studio.Advance(0.2f);
    sheet.Paste(studio.Shoot(), (i % kColumns) * kSide, (i / kColumns) * kSide);
    ++i;
  }
  Keep(sheet, "dogs-closeups.png");
}

// Every state of a breed's controller, each posed at six points of its clip, cut into a
// strip with a row per state. Counts the frames in which the dog shows.
Picture StateStrip(const DogBreed& breed, int& shown, int& frames) {
  constexpr int kFrames = 6, kPerShot = 6, kCell = 200;
  constexpr float kSpacing = 4.8f;
  std::vector<std::string> states(DogStateNames().begin(), DogStateNames().end());
  for (const char* hold : {"Sit1", "LieDown1", "Spa1-3", "Spa4", "Spa5"})
    states.push_back(std::string(hold) + std::string(kDogHoldSuffix));

  Picture strip(kCell * kFrames, kCell * int(states.size()), {40, 40, 40, 255});
  shown = frames = 0;
  for (size_t first = 0; first < states.size(); first += kPerShot) {
    size_t count = std::min<size_t>(kPerShot, states.size() - first);
    DogStudio studio({kCell * (kPerShot + 1), 480});
    studio.Camera(ScreenGround({0, 2.0f}), 5.7f);
    std::vector<engine::Animator*> dogs;
    std::vector<glm::vec3> spots;
    for (size_t i = 0; i < count; ++i) {
      glm::vec3 at = ScreenGround({(float(i) - (kPerShot - 1) / 2.0f) * kSpacing, 0});
      if (states[first + i].rfind("Pool", 0) == 0) studio.Water(at, {kSpacing * 0.9f, 5.0f}, 0.02f);
      dogs.push_back(&studio.Dog(breed, at, test_support::ThreeQuarterYaw()));
      spots.push_back(at);
    }
    for (int f = 0; f < kFrames; ++f) {
      for (size_t i = 0; i < count; ++i) dogs[i]->Play(states[first + i], 0, float(f) / kFrames);
      Picture shot = studio.Shoot();
      for (size_t i = 0; i < count; ++i) {
        glm::vec2 c = studio.OnPicture(spots[i]);
        strip.Paste(shot.Crop(int(c.x) - kCell / 2, int(c.y) - kCell * 4 / 5, kCell, kCell), f * kCell,
                    int(first + i) * kCell);
        ++frames;
        if (NotGrass(shot, c - glm::vec2(0, kCell * 3 / 10), kCell / 2) > 400) ++shown;
      }
    }
  }
  for (size_t i = 0; i < states.size(); ++i)
    strip.Label(states[i], 8, int(i) * kCell + 8, 2, {61, 52, 80, 255});
  return strip;
}

TEST_F(DogPicturesTest, EveryStateShowsTheDogInEveryFrame) {
  // One dog of each size when the pictures are kept; the medium one otherwise.
  std::vector<const char*> assets = {"Dog_Beagle"};
  if (!test_support::ShotFolder().empty()) assets = {"Dog_Beagle", "Dog_Corgi", "Dog_Husky"};
  for (const char* asset : assets) {
    int shown = 0, frames = 0;
    Picture strip = StateStrip(*FindDogBreed(asset), shown, frames);
    EXPECT_EQ(shown, frames) << asset;
    Keep(strip, std::string("dogs-states-") + (asset + 4) + ".png");
  }
}

}  // namespace
