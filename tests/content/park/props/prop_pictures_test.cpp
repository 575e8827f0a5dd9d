// Pictures of the park's machines from the park camera, drawn on every run (each must show
// its model, and its motions must change the picture); DOGPARK_SHOT_DIR keeps them:
//   props-sheet.png   each machine close up (lens 16) and at the game's lens (50, enlarged
//                     twice), a strip of the gate's door states and one of a turning wheel
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "content/dogs/dog_pictures.h"
#include "content/park/props/gate_model.h"
#include "content/park/props/station_model.h"
#include "content/park/props/vehicle_models.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"

namespace {
using namespace dogpark::content;
using engine::SceneObject;
using test_support::DogStudio;
using test_support::Picture;

// Photographs each machine model in a DogStudio and judges the pictures by counting pixels: enough
// that are not green to show a model, enough that changed to show a motion. A studio is set up
// before its model is built, then the camera is placed, time is advanced and the shot is cropped.
// Machine tiles fill the upper rows of one sheet, with the door and wheel strips below.
class PropPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    // Skipping in SetUp keeps the test body from running, so a machine without a graphics context
    // reports a skip, not a failure.
    if (!DogStudio::Available(why)) GTEST_SKIP() << "no GLES 3.0 context: " << why;
  }
};

const glm::u8vec4 kBackdrop{250, 246, 236, 255};
const glm::u8vec4 kLabelInk{61, 52, 80, 255};

// Grass is green above all; the machines are not.
int NotGrass(const Picture& p) {
  int count = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      glm::u8vec4 c = p.At(x, y);
      // Green must lead both red and blue by more than 20: (100, 121, 100) is grass, (100, 120,
      // 100) is not. Greys and whites therefore count towards the machine.
      if (!(c.g > c.r + 20 && c.g > c.b + 20)) ++count;
    }
  return count;
}

// Compares red and green only, and b must be at least as large as a. Shifts of 16 and 15 add up to
// 31 and count; 20 and 10 make 30 and do not.
int Differing(const Picture& a, const Picture& b) {
  int count = 0;
  for (size_t i = 0; i + 3 < a.rgba.size(); i += 4)
    if (std::abs(int(a.rgba[i]) - int(b.rgba[i])) + std::abs(int(a.rgba[i + 1]) - int(b.rgba[i + 1])) > 30)
      ++count;
  return count;
}

struct Machine {
  const char* name;
  // Deferred so that each studio gets a freshly built model.
  std::function<SceneObject&()> build;
  glm::vec3 focus;  // what to frame, in the model's space
  // Should divide the tile size of 400, because the enlargement is a whole number: 200 is doubled,
  // 400 is left as it is.
  int parkCrop;     // pixels around it at lens 50
};

// Order matters: the door strip builds entry 0 and the wheel strip entry 2.
std::vector<Machine> Machines() {
  return {
      {"gate",
       []() -> SceneObject& {
         SceneObject& g = SceneObject::Create("Gate");
         BuildGateModel(g, GateDoorController());
         g.Find("Lock")->SetActive(false);
         return g;
       },
       {0, 3.5f, 0},
       200},
      {"locked gate",
       []() -> SceneObject& {
         SceneObject& g = SceneObject::Create("Gate");
         BuildGateModel(g, GateDoorController());
         g.Find("Door")->SetActive(false);
         return g;
       },
       {0, 3.5f, 0},
       200},
      {"delivery car",
       []() -> SceneObject& {
         SceneObject& c = SceneObject::Create("DeliveryCar");
         BuildDeliveryCarModel(c, DeliveryCarController());
         return c;
       },
       {0, 2.5f, 0},
       200},
      {"station",
       []() -> SceneObject& {
         SceneObject& s = SceneObject::Create("Station");
         BuildStationModel(s, StationCarController());
         return s;
       },
       {18, 2, 26},
       400},
  };
}

void Keep(const Picture& p, const std::string& name) {
  std::string dir = test_support::ShotFolder();
  if (!dir.empty()) p.Save(dir + "/" + name);
}

// The studio's camera must still stand as it did for the shot, since the crop is centred on where
// the studio now projects the point.
Picture Around(DogStudio& studio, const Picture& shot, glm::vec3 at, int size) {
  glm::vec2 c = studio.OnPicture(at);
  return shot.Crop(int(c.x) - size / 2, int(c.y) - size / 2, size, size);
}

TEST_F(PropPicturesTest, SheetShowsEveryMachineAndItsMotions) {
  constexpr int kTile = 400, kLabel = 30;
  const std::vector<Machine> machines = Machines();
  // Four machines give 1600 by 1420 pixels. The strips rely on that width: six door frames take
  // 1596 and eight wheel tiles exactly 1600.
  Picture sheet(kTile * int(machines.size()), 2 * (kTile + kLabel) + (300 + kLabel) + (200 + kLabel),
                kBackdrop);

  for (size_t i = 0; i < machines.size(); ++i) {
    const Machine& m = machines[i];
    SCOPED_TRACE(m.name);
    for (int row = 0; row < 2; ++row) {
      float lens = row == 0 ? 16.0f : 50.0f;
      DogStudio studio({540, 960});
      SceneObject& model = m.build();
      studio.Camera(m.focus, lens);
      studio.Advance(0.2f);
      Picture shot = studio.Shoot();
      int crop = row == 0 ? kTile : m.parkCrop;
      Picture tile = Around(studio, shot, model.GetTransform().TransformPoint(m.focus), crop);
      // At least a twentieth of the crop, so over 2000 pixels for a crop of 200. Counted before
      // enlarging, which would multiply the count but not the limit.
      EXPECT_GT(NotGrass(tile), crop * crop / 20) << "lens " << lens;
      if (crop < kTile) tile = tile.Enlarge(kTile / crop);
      int y = row * (kTile + kLabel);
      sheet.Label(std::string(m.name) + (row == 0 ? " lens 16" : " lens 50"), int(i) * kTile + 8, y + 6, 3,
                  kLabelInk);
      sheet.Paste(tile, int(i) * kTile, y + kLabel);
    }
  }

  // The door: shut, opening, open, shutting by itself, held open, closing.
  constexpr int kFrame = 266;
  const int stripY = 2 * (kTile + kLabel);
  {
    DogStudio studio({540, 960});
    SceneObject& gate = machines[0].build();
    engine::Animator& door = *gate.Find("Door")->Get<engine::Animator>();
    studio.Camera({0, 3.5f, 0}, 16);
    studio.Advance(0.1f);
    struct Frame {
      const char* play;
      float after;
      const char* label;
    };
    // A null clip lets the running one go on, so waits add up: 0.15, then 0.45 more makes .6, then
    // 0.9 more makes 1.5.
    const Frame frames[] = {{nullptr, 0, "shut"},          {"Open", 0.15f, "open .15"},
                            {nullptr, 0.45f, "open .6"},   {nullptr, 0.9f, "open 1.5"},
                            {"OpenStill", 1, "openstill"}, {"Close", 0.25f, "close .25"}};
    Picture shut;
    for (size_t f = 0; f < std::size(frames); ++f) {
      if (frames[f].play) door.Play(frames[f].play, 0, 0);
      studio.Advance(frames[f].after);
      // Trims 17 pixels from each side of the 300 crop so that six frames fit across the sheet.
      Picture tile =
          Around(studio, studio.Shoot(), {0, 3.5f, 0}, 300).Crop((300 - kFrame) / 2, 0, kFrame, 300);
      if (f == 0) shut = tile;
      if (f == 2 || f == 4) {
        EXPECT_GT(Differing(shut, tile), kFrame * 4) << frames[f].label;
      }
      sheet.Label(std::string("door ") + frames[f].label, int(f) * kFrame + 6, stripY + 6, 2, kLabelInk);
      sheet.Paste(tile, int(f) * kFrame, stripY + kLabel);
    }
  }
  // A wheel of the van close up, a frame apart at sixty a second; then the same at speed 0.
  {
    DogStudio studio({540, 960});
    SceneObject& van = machines[2].build();
    engine::Animator& drive = *van.Get<engine::Animator>();
    // Read once before time advances, so camera and crop stay on one spot and differences come
    // from the turning.
    glm::vec3 wheel = van.Find("WheelFR")->GetTransform().Position() + glm::vec3(0.5f, 0, 0);
    studio.Camera(wheel, 8);
    const int y = stripY + 300 + kLabel;
    Picture first;
    for (int f = 0; f < 8; ++f) {
      // Set before the sixth advance, so frames 5 to 7 are all taken at speed 0.
      if (f == 5) drive.speed = 0;
      studio.Advance(1.0f / 60);
      Picture tile = Around(studio, studio.Shoot(), wheel, 200);
      if (f == 0) first = tile;
      if (f == 2) {
        EXPECT_GT(Differing(first, tile), 200) << "the wheel turns";
      }
      sheet.Label(f < 5 ? "wheel f" + std::to_string(f) : "speed 0 f" + std::to_string(f), f * 200 + 6, y + 6,
                  2, kLabelInk);
      sheet.Paste(tile, f * 200, y + kLabel);
    }
  }
  // The checks above are non-fatal, so a failed one still leaves a sheet to look at.
  Keep(sheet, "props-sheet.png");
}

}  // namespace
