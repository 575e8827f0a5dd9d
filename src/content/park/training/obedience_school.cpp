#include "content/park/training/obedience_school.h"

#include <array>
#include <cmath>
#include <vector>

#include "content/park/park_facing.h"
#include "content/park/park_map.h"
#include "content/park/props/prop_kit.h"
#include "content/park/props/prop_palette.h"
#include "content/park/training/facility_kit.h"
#include "content/park/training/facility_palette.h"
#include "content/park/training/space_hint.h"
#include "content/park/training/training_signs.h"
#include "content/park/training/training_templates.h"
#include "content/people/coach_model.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/animation_clip.h"
#include "engine/graphics/color.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/scene_object.h"
#include "park/training/training_object_obedience.h"

namespace dogpark::content {
using engine::Mesh;
using engine::SceneObject;
namespace shapes = engine::shapes;
namespace kit = facility_kit;
namespace pal = prop_palette;
namespace fac = facility_palette;
using shapes::Place;

namespace {

constexpr glm::u8vec4 kAccent = fac::kObedience;
const glm::u8vec4 kAccentDeep = engine::Shade(fac::kObedience, -0.25f);
const glm::u8vec4 kAccentLight = engine::Shade(fac::kObedience, 0.55f);
constexpr glm::u8vec4 kNavy = engine::Rgb(0x34407A);
constexpr glm::u8vec4 kCarpet = engine::Rgb(0xE8584C);

// ---------------------------------------------------------------- the plan

constexpr float kHalf = 17.5f;  // the plot is 35 square
constexpr float kStage = TrainingObject_Obedience::StageHeight;
// A lane, with the dog at its origin facing +x: its coach ahead on the dog's right.
constexpr glm::vec2 kCoach{2.2f, -2.4f};
constexpr float kStageBack = -1.6f;    // the stage's edge behind the dog, where the ramp meets it
constexpr float kRampFoot = -4.3f;     // the ramp's foot
constexpr float kAisleBehind = -4.8f;  // the column's aisle runs here, coming in
constexpr float kAisleOut = -5.4f;     // and here going out
// The stage over a lane, in the lane's frame.
constexpr float kStageFront = 3.4f, kStageLeft = 1.3f, kStageRight = -3.3f;

// Column x of the dogs, and the rows' z, in the order the places are bought: the middle
// of the nearer column first, then outwards, then the far column.
constexpr float kColumnX[2] = {6.5f, -4.5f};
constexpr float kRowZ[4] = {-1.9f, 3.9f, -9.5f, 11.5f};

float EntryZ() {
  const FacilityPlot& plot = *TheParkMap().Facility(kObedienceId);
  return plot.Entry.z - plot.Ground.Centre.z;
}
float ExitZ() {
  const FacilityPlot& plot = *TheParkMap().Facility(kObedienceId);
  return plot.Exit.z - plot.Ground.Centre.z;
}
float GateX() {
  const FacilityPlot& plot = *TheParkMap().Facility(kObedienceId);
  return plot.Entry.x - plot.Ground.Centre.x;
}
// Just inside the gates, for coming in and for going out, so the two streams pass.
constexpr float kInsideIn = 14.6f;
constexpr float kInsideOut = 15.8f;

float CoachYaw() { return glm::degrees(std::atan2(kCoach.y, -kCoach.x)); }

// ---------------------------------------------------------------- looks

struct CoachOutfit {
  glm::u8vec4 cap, capBand, shirt, sleeves, trousers, whistle, badge, sash;
};

// Plain in band 0, then a whistle, a team shirt, a medal, and a gold sash.
CoachOutfit Outfit(int band) {
  constexpr glm::u8vec4 none{0};
  switch (band) {
    case 0:
      return {none, none, engine::Rgb(0xFFF8EA), none, engine::Rgb(0x8A8F9C), none, none, none};
    case 1:
      return {kAccent, none, engine::Rgb(0xFFFFFF), none, kNavy, engine::Rgb(0xD6DCE6), none, none};
    case 2:
      return {kAccent, fac::kWhite, kAccent, none, kNavy, engine::Rgb(0xD6DCE6), none, none};
    case 3:
      return {kAccent, fac::kGold, kAccent, fac::kWhite, kNavy, fac::kGold, fac::kGold, none};
    default:
      return {fac::kGold, kAccent, kAccent, fac::kWhite, fac::kWhite, fac::kGold, fac::kGold, fac::kGold};
  }
}

CoachLook CoachFor(int lane, int band) {
  static constexpr glm::u8vec4 kSkins[] = {engine::Rgb(0xF5C9A6), engine::Rgb(0xC98B62),
                                           engine::Rgb(0xE8B48F), engine::Rgb(0x8E5B3E)};
  static constexpr glm::u8vec4 kHair[] = {engine::Rgb(0x4A3428), engine::Rgb(0x2E2838), engine::Rgb(0xE0B050),
                                          engine::Rgb(0xB4582F)};
  const CoachOutfit o = Outfit(band);
  CoachLook look;
  look.skin = kSkins[lane % 4];
  look.hair = kHair[(lane * 3 + 1) % 4];
  look.ponytail = lane % 3 == 1;
  look.cap = o.cap;
  look.capBand = o.capBand;
  look.shirt = o.shirt;
  look.sleeves = o.sleeves;
  look.trousers = o.trousers;
  look.whistle = o.whistle;
  look.badge = o.badge;
  look.sash = o.sash;
  return look;
}

// One lane's dressing at a band, in the lane's frame.
std::shared_ptr<Mesh> LaneMesh(int band) {
  auto m = std::make_shared<Mesh>();
  const glm::u8vec4 sand = engine::Shade(pal::kPath, -0.06f);
  const glm::u8vec4 flags[] = {kAccent, fac::kWhite, fac::kGold};
  const glm::vec3 coach(kCoach.x, 0, kCoach.y);
  switch (band) {
    case 0:
      // A worn patch of sand where the dog stands, a smaller one for the coach, a bowl.
      shapes::Add(*m, shapes::Disc{.radius = 1.7f, .sides = 14}, sand, Place({0.2f, 0.05f, 0}));
      shapes::Add(*m, shapes::Disc{.radius = 0.9f, .sides = 12}, sand, Place(coach + glm::vec3(0, 0.05f, 0)));
      kit::Bowl(*m, Place({-0.9f, 0, 1.2f}), pal::kRoofBlue);
      break;
    case 1:
      // A blue mat with a white edge, two cones to work round, the bowl.
      shapes::Add(*m, shapes::RoundedBox{{3.9f, 0.05f, 2.5f}, 0.2f, 1}, fac::kWhite, Place({0.3f, 0.02f, 0}));
      shapes::Add(*m, shapes::RoundedBox{{3.5f, 0.07f, 2.1f}, 0.2f, 1}, kAccent, Place({0.3f, 0.02f, 0}));
      shapes::Add(*m, shapes::Disc{.radius = 0.95f, .sides = 12}, fac::kWhite,
                  Place(coach + glm::vec3(0, 0.05f, 0)));
      kit::Cone(*m, Place({2.4f, 0, 1.1f}), engine::Rgb(0xF59A3B));
      kit::Cone(*m, Place({-1.4f, 0, 1.1f}), engine::Rgb(0xF59A3B));
      kit::Bowl(*m, Place({-1.1f, 0, -1.6f}), pal::kRoofBlue);
      break;
    case 2:
      // The mat with a paw print, a jar of treats by the coach, a pennant, a low hurdle.
      shapes::Add(*m, shapes::RoundedBox{{4.3f, 0.05f, 2.8f}, 0.25f, 1}, fac::kWhite,
                  Place({0.4f, 0.02f, 0}));
      shapes::Add(*m, shapes::RoundedBox{{3.9f, 0.07f, 2.4f}, 0.25f, 1}, kAccent, Place({0.4f, 0.02f, 0}));
      AddPawPrint(*m, 1.2f, kAccentLight, Place({-0.9f, 0.1f, 0}, {-90, 90, 0}));
      shapes::Add(*m, shapes::Disc{.radius = 1.05f, .sides = 14}, fac::kWhite,
                  Place(coach + glm::vec3(0, 0.05f, 0)));
      kit::TreatStool(*m, Place(coach + glm::vec3(1.2f, 0, 0.4f)), pal::kWood, kAccent);
      kit::Pennant(*m, Place({-1.3f, 0, -3.0f}), 2.6f, fac::kWhite, kAccent);
      kit::Hurdle(*m, Place({2.6f, 0, 1.0f}, {0, 90, 0}), 1.4f, 0.45f, fac::kWhite, kAccent);
      kit::Cone(*m, Place({-1.5f, 0, 1.2f}), engine::Rgb(0xF59A3B));
      break;
    case 3:
      // A carpet for the whole lane with a gold edge and a star, bunting on two poles at
      // the back, planters at the front corners, the treat jar and a rosette board.
      shapes::Add(*m,
                  shapes::RoundedBox{
                      {kStageFront - kStageBack + 0.4f, 0.05f, kStageLeft - kStageRight + 0.4f}, 0.3f, 1},
                  fac::kGold, Place({(kStageFront + kStageBack) / 2, 0.02f, (kStageLeft + kStageRight) / 2}));
      shapes::Add(*m,
                  shapes::RoundedBox{{kStageFront - kStageBack, 0.07f, kStageLeft - kStageRight}, 0.3f, 1},
                  kAccent, Place({(kStageFront + kStageBack) / 2, 0.02f, (kStageLeft + kStageRight) / 2}));
      kit::Star(*m, Place({0, 0.1f, 0}, {0, 0, -90}), 1.1f, fac::kWhite, 0.05f);
      for (float x : {kStageBack + 0.2f, kStageFront - 0.2f})
        shapes::Add(*m, shapes::Cylinder{.radius = 0.08f, .height = 2.8f, .sides = 6}, fac::kWhite,
                    Place({x, 0, kStageRight + 0.2f}));
      kit::Bunting(*m, {kStageBack + 0.2f, 2.7f, kStageRight + 0.2f},
                   {kStageFront - 0.2f, 2.7f, kStageRight + 0.2f}, 0.4f, flags);
      kit::Bush(*m, Place({kStageFront + 0.1f, 0, kStageLeft - 0.1f}), 0.55f, fac::kLeaf);
      kit::Bush(*m, Place({kStageBack - 0.1f, 0, kStageLeft - 0.1f}), 0.55f, fac::kLeaf);
      kit::TreatStool(*m, Place(coach + glm::vec3(1.1f, 0, 0.5f)), pal::kWood, fac::kGold);
      kit::Rosette(*m, Place({kStageBack + 0.6f, 1.6f, kStageRight + 0.4f}, {0, -40, 0}), 0.35f, kAccent,
                   fac::kGold);

      break;
    default: {
      // The stage: blue sides with a white trim, a red runway with a gold star where the
      // dog stands, the ramp behind it, lamps and bunting at the back, a trophy in front.
      const glm::vec3 centre{(kStageFront + kStageBack) / 2, 0, (kStageLeft + kStageRight) / 2};
      const glm::vec2 size{kStageFront - kStageBack, kStageLeft - kStageRight};
      shapes::Add(*m, shapes::RoundedBox{{size.x, kStage - 0.12f, size.y}, 0.15f, 1},
                  shapes::Paint(kAccentDeep, kAccent), Place(centre));
      shapes::Add(*m, shapes::RoundedBox{{size.x + 0.1f, 0.16f, size.y + 0.1f}, 0.06f, 1}, fac::kWhite,
                  Place(centre + glm::vec3(0, kStage - 0.16f, 0)));
      shapes::Add(*m, shapes::RoundedBox{{size.x - 0.3f, 0.04f, 1.9f}, 0.05f, 1}, kCarpet,
                  Place({centre.x, kStage, 0}));
      kit::Star(*m, Place({0, kStage + 0.03f, 0}, {0, 0, -90}), 0.9f, fac::kGold, 0.05f);
      // Gold studs along the front of the stage.
      for (int i = 0; i < 4; ++i)
        shapes::Add(*m, shapes::Sphere{.radii = glm::vec3(0.14f), .sides = 4, .rings = 2}, fac::kGold,
                    Place({kStageBack + size.x * (float(i) + 0.5f) / 4, kStage * 0.55f, kStageLeft + 0.02f}));
      kit::Ramp(*m, Place({kRampFoot, 0, 0}), kStageBack - kRampFoot, kStage, 1.8f, pal::kWood, fac::kWhite);
      for (float x : {kStageBack + 0.3f, kStageFront - 0.3f})
        kit::LampPost(*m, Place({x, kStage, kStageRight + 0.3f}), 2.6f, fac::kWhite, pal::kLamp);
      kit::Bunting(*m, {kStageBack + 0.3f, kStage + 2.5f, kStageRight + 0.3f},
                   {kStageFront - 0.3f, kStage + 2.5f, kStageRight + 0.3f}, 0.35f, flags);
      kit::Trophy(*m, Place({kStageFront - 0.5f, kStage, kStageLeft - 0.5f}), 1.1f, fac::kGold, fac::kWhite);
      kit::Bush(*m, Place({kRampFoot + 0.3f, 0, -1.4f}), 0.5f, fac::kLeaf);
      break;
    }
  }
  return m;
}

// ---------------------------------------------------------------- the schoolhouse

struct HouseStyle {
  glm::u8vec4 walls, trim, base, door;
  glm::u8vec4 roof = kAccent;
};
// After 0 to 5 renovations: a meadow schoolhouse, a town one in brick, a seaside one; then
// the resort's grand hall, its festival hall under red roofs, and its royal palace.
constexpr int kSchoolStyles = 6;
constexpr HouseStyle kStyles[kSchoolStyles] = {
    {engine::Rgb(0xFFF1D6), engine::Rgb(0xFFFFFF), engine::Rgb(0xD9CFC0), engine::Rgb(0xC98F56)},
    {engine::Rgb(0xD9825B), engine::Rgb(0xFFF8EA), engine::Rgb(0xB9AFA3), engine::Rgb(0x7C5A43)},
    {engine::Rgb(0xF4FAFF), engine::Rgb(0x9ED8F0), engine::Rgb(0xE8DDC4), engine::Rgb(0x5CC8E8)},
    {engine::Rgb(0xFBFDFF), fac::kGold, engine::Rgb(0xE8DDC4), engine::Rgb(0x3F78C4)},
    {engine::Rgb(0xFFE3C2), engine::Rgb(0xFFFFFF), engine::Rgb(0xE0CDB0), engine::Rgb(0xF2705E),
     engine::Rgb(0xF2705E)},
    {engine::Rgb(0xFFF8EA), fac::kGold, engine::Rgb(0xD9CFC0), engine::Rgb(0xC45CF0), engine::Rgb(0x8E5BD6)},
};

// A block of wall with a gable roof whose ridge runs along z; the front faces +x.
void House(Mesh& m, glm::vec3 at, glm::vec3 size, float roof, const HouseStyle& s) {
  kit::InPiece(m, [&](Mesh& p) {
    shapes::Add(p, shapes::RoundedBox{{size.x + 0.6f, 0.35f, size.z + 0.6f}, 0.12f, 1}, s.base, Place(at));
    shapes::Add(p, shapes::RoundedBox{{size.x, size.y, size.z}, 0.2f, 1},
                shapes::Paint(engine::Shade(s.walls, -0.08f), s.walls), Place(at + glm::vec3(0, 0.3f, 0)));
    // Corner boards in the trim colour.
    for (float x : {-1.0f, 1.0f})
      for (float z : {-1.0f, 1.0f})
        shapes::Add(p, shapes::RoundedBox{{0.3f, size.y, 0.3f}, 0.08f, 1}, s.trim,
                    Place(at + glm::vec3(x * size.x / 2, 0.3f, z * size.z / 2)));
    const float half = size.x / 2 + 0.7f;
    const glm::vec2 profile[] = {{-half, 0}, {half, 0}, {0, roof}};
    shapes::Add(p, shapes::Extrusion{.outline = profile, .depth = size.z + 0.8f, .bevel = 0.12f},
                shapes::Paint(engine::Shade(s.roof, -0.25f), s.roof),
                Place(at + glm::vec3(0, size.y + 0.25f, 0)));
    shapes::Add(p, shapes::RoundedBox{{0.35f, 0.3f, size.z + 1.0f}, 0.12f, 1}, fac::kWhite,
                Place(at + glm::vec3(0, size.y + roof + 0.05f, 0)));
  });
}

// A window with a white frame and sill on the +x face at (x, y, z), its centre.
void Window(Mesh& m, glm::vec3 at, glm::vec2 size, const HouseStyle& s) {
  kit::InPiece(m, [&](Mesh& p) {
    shapes::Add(p, shapes::RoundedBox{{0.16f, size.y + 0.3f, size.x + 0.3f}, 0.06f, 1}, s.trim,
                Place(at - glm::vec3(0, size.y / 2 + 0.15f, 0)));
    // The glass: a pane just in front of the frame, facing +x.
    shapes::Add(p, shapes::Plane{{size.y, size.x}}, shapes::Paint(engine::Rgb(0x86C9EA), pal::kGlass),
                Place(at + glm::vec3(0.1f, 0, 0), {0, 0, -90}));
    shapes::Add(p, shapes::RoundedBox{{0.5f, 0.14f, size.x + 0.5f}, 0.05f, 1}, s.trim,
                Place(at - glm::vec3(-0.12f, size.y / 2 + 0.2f, 0)));
  });
}

void FlowerBox(Mesh& m, glm::vec3 at, float width) {
  const glm::u8vec4 blooms[] = {fac::kFlowerPink, fac::kFlowerYellow, fac::kFlowerWhite};
  kit::FlowerBed(m, Place(at), {0.6f, width}, blooms, unsigned(at.z * 10 + 100));
}

void Door(Mesh& m, glm::vec3 at, glm::vec2 size, const HouseStyle& s) {
  kit::InPiece(m, [&](Mesh& p) {
    shapes::Add(p, shapes::RoundedBox{{0.2f, size.y + 0.25f, size.x + 0.35f}, 0.08f, 1}, s.trim, Place(at));
    shapes::Add(p, shapes::RoundedBox{{0.24f, size.y, size.x}, 0.1f, 1},
                shapes::Paint(engine::Shade(s.door, -0.15f), s.door), Place(at + glm::vec3(0.02f, 0, 0)));
    shapes::Add(p, shapes::Sphere{.radii = glm::vec3(0.1f), .sides = 6, .rings = 3}, fac::kGold,
                Place(at + glm::vec3(0.16f, size.y * 0.48f, size.x * 0.3f)));
    AddPawPrint(p, size.x * 0.5f, engine::Shade(s.door, 0.3f),
                Place(at + glm::vec3(0.15f, size.y * 0.72f, 0), {0, -90, 0}));
  });
}

// A little tower with a pointed roof and a bell, on the ridge.
void BellTower(Mesh& m, glm::vec3 at, float width, float height, const HouseStyle& s) {
  kit::InPiece(m, [&](Mesh& p) {
    shapes::Add(p, shapes::RoundedBox{{width, height, width}, 0.12f, 1}, s.walls, Place(at));
    shapes::Add(p, shapes::RoundedBox{{width + 0.2f, 0.2f, width + 0.2f}, 0.06f, 1}, s.trim,
                Place(at + glm::vec3(0, height, 0)));
    shapes::Add(p, shapes::Cone{.radius = width * 0.85f, .height = width * 1.4f, .sides = 4}, s.roof,
                Place(at + glm::vec3(0, height + 0.15f, 0), {0, 45, 0}));
    static constexpr glm::vec2 kBell[] = {{0, 0},         {0.42f, 0},    {0.36f, 0.15f},
                                          {0.26f, 0.55f}, {0.12f, 0.7f}, {0, 0.72f}};
    shapes::Add(p, shapes::Lathe{.profile = kBell, .sides = 10}, fac::kGold,
                Place(at + glm::vec3(width / 2 + 0.02f, height * 0.25f, 0)));
    shapes::Add(p, shapes::Sphere{.radii = glm::vec3(0.14f), .sides = 6, .rings = 3}, fac::kGold,
                Place(at + glm::vec3(0, height + 0.15f + width * 1.4f, 0)));
  });
}

void ClockFace(Mesh& m, glm::vec3 at, float radius) {
  kit::InPiece(m, [&](Mesh& p) {
    shapes::Add(p, shapes::Cylinder{.radius = radius + 0.12f, .height = 0.14f, .sides = 14}, fac::kGold,
                Place(at, {0, 0, -90}));
    shapes::Add(p, shapes::Cylinder{.radius = radius, .height = 0.18f, .sides = 14}, fac::kWhite,
                Place(at, {0, 0, -90}));
    shapes::Add(p, shapes::RoundedBox{{0.08f, radius * 0.75f, 0.1f}, 0.02f, 1}, pal::kInk,
                Place(at + glm::vec3(0.18f, 0, 0)));
    shapes::Add(p, shapes::RoundedBox{{0.08f, 0.1f, radius * 0.55f}, 0.02f, 1}, pal::kInk,
                Place(at + glm::vec3(0.19f, 0, radius * 0.27f)));
  });
}

// The resort's later halls, built from a plan: each renovation and each look adds parts,
// upwards and in trim rather than outwards, so the hall stays off the aisles in front and
// low enough not to hide the walk behind.
struct HallPlan {
  float middle = 10;        // the middle block's length along z
  float wings = 0;          // each wing's length; 0: no wings
  bool porch = false;       // columns and a little roof over the door
  int towers = 0;           // round towers: 0, 2 at the ends, 4 also beside the middle
  bool bellTowers = false;  // square bell towers on the ridge's ends
  bool clock = false;       // the clock tower on the middle
  bool gold = false;        // gold bands along each storey
  bool lanterns = false;    // lanterns under the eaves and bunting along the front
  bool flags = false;       // flags on the towers and the wings
  bool trophies = false;    // trophies by the door
  enum class Top { Mortarboard, Star, Crown } top = Top::Mortarboard;
};

constexpr float kHallFront = 3.0f;  // the middle block's face; the aisle runs from 3.65
constexpr float kHallWalls = 5.6f;  // two storeys

void Crown(Mesh& m, glm::vec3 at, float radius) {
  kit::InPiece(m, [&](Mesh& p) {
    shapes::Add(p, shapes::Cylinder{.radius = radius, .height = radius * 0.55f, .sides = 14}, fac::kGold,
                Place(at));
    shapes::Add(p, shapes::Cylinder{.radius = radius * 1.06f, .height = radius * 0.16f, .sides = 14},
                fac::kGoldDeep, Place(at));
    for (int i = 0; i < 5; ++i) {
      const float a = glm::radians(72.0f * float(i));
      const glm::vec3 tip =
          at + glm::vec3(std::cos(a) * radius * 0.85f, radius * 0.5f, std::sin(a) * radius * 0.85f);
      shapes::Add(p, shapes::Cone{.radius = radius * 0.3f, .height = radius * 0.7f, .sides = 6}, fac::kGold,
                  Place(tip));
      shapes::Add(p, shapes::Sphere{.radii = glm::vec3(radius * 0.14f), .sides = 6, .rings = 3}, fac::kWhite,
                  Place(tip + glm::vec3(0, radius * 0.72f, 0)));
    }
    shapes::Add(p, shapes::Sphere{.radii = glm::vec3(radius * 0.2f), .sides = 6, .rings = 3}, kCarpet,
                Place(at + glm::vec3(radius * 0.98f, radius * 0.25f, 0)));
  });
}

// A round tower with a pointed roof, a window to the field and, with flags, a pennant.
void RoundTower(Mesh& m, glm::vec3 at, float radius, float height, const HouseStyle& s, bool flag) {
  kit::InPiece(m, [&](Mesh& p) {
    shapes::Add(p, shapes::Cylinder{.radius = radius + 0.25f, .height = 0.35f, .sides = 16}, s.base,
                Place(at));
    shapes::Add(p, shapes::Cylinder{.radius = radius, .height = height, .sides = 16},
                shapes::Paint(engine::Shade(s.walls, -0.08f), s.walls), Place(at + glm::vec3(0, 0.3f, 0)));
    shapes::Add(p, shapes::Cylinder{.radius = radius + 0.15f, .height = 0.3f, .sides = 16}, s.trim,
                Place(at + glm::vec3(0, height + 0.2f, 0)));
    shapes::Add(p, shapes::Cone{.radius = radius + 0.35f, .height = radius * 2.1f, .sides = 16},
                shapes::Paint(engine::Shade(s.roof, -0.25f), s.roof),
                Place(at + glm::vec3(0, height + 0.45f, 0)));
    const float top = height + 0.45f + radius * 2.1f;
    shapes::Add(p, shapes::Sphere{.radii = glm::vec3(0.18f), .sides = 6, .rings = 3}, fac::kGold,
                Place(at + glm::vec3(0, top, 0)));
    if (flag) kit::Pennant(p, Place(at + glm::vec3(0, top - 0.1f, 0)), 1.8f, fac::kWhite, kAccent);
  });
  Window(m, at + glm::vec3(radius + 0.02f, height - 0.9f, 0), {0.8f, 1.1f}, s);
}

// Lanterns hanging under the front eaves from z0 to z1, red and gold in turn.
void Lanterns(Mesh& m, float x, float y, float z0, float z1) {
  kit::InPiece(m, [&](Mesh& p) {
    int i = 0;
    for (float z = z0; z <= z1 + 0.01f; z += 1.7f, ++i) {
      shapes::Add(p, shapes::Cylinder{.radius = 0.03f, .height = 0.45f, .sides = 4}, pal::kInk,
                  Place({x, y - 0.45f, z}));
      shapes::Add(p, shapes::Sphere{.radii = {0.32f, 0.4f, 0.32f}, .sides = 8, .rings = 4},
                  i % 2 ? fac::kGold : kCarpet, Place({x, y - 0.85f, z}));
      shapes::Add(p, shapes::Cylinder{.radius = 0.16f, .height = 0.1f, .sides = 6}, pal::kInk,
                  Place({x, y - 0.55f, z}));
    }
  });
}

std::shared_ptr<Mesh> HallMesh(const HallPlan& plan, const HouseStyle& s) {
  auto m = std::make_shared<Mesh>();
  const float h = kHallWalls, half = plan.middle / 2;
  const glm::u8vec4 blooms[] = {fac::kFlowerPink, fac::kFlowerYellow, fac::kFlowerWhite};
  House(*m, {0.4f, 0, 0}, {5.2f, h, plan.middle}, 2.4f, s);
  Door(*m, {kHallFront + 0.05f, 0.3f, 0}, {1.8f, 2.6f}, s);
  // Two rows of windows, the door's neighbours with flower boxes.
  for (float z = 2.4f; z < half - 0.6f; z += 2.3f)
    for (float side : {-1.0f, 1.0f}) {
      Window(*m, {kHallFront + 0.05f, 2.3f, side * z}, {1.3f, 1.4f}, s);
      FlowerBox(*m, {kHallFront + 0.3f, 0.3f, side * z}, 1.4f);
    }
  for (float z = 0; z < half - 0.6f; z += 2.3f)
    for (float side : {-1.0f, 1.0f}) {
      if (z == 0 && side > 0) continue;
      Window(*m, {kHallFront + 0.05f, 4.7f, side * z}, {1.2f, 1.2f}, s);
    }
  float reach = half;  // how far the hall spans along z, each way
  if (plan.wings > 0) {
    for (float side : {-1.0f, 1.0f}) {
      const float c = side * (half + plan.wings / 2);
      // Two storeys, a little lower than the middle.
      House(*m, {-0.1f, 0, c}, {4.4f, 4.8f, plan.wings}, 2.2f, s);
      for (float dz : {-1.4f, 1.4f}) {
        Window(*m, {2.15f, 2.2f, c + dz}, {1.2f, 1.3f}, s);
        Window(*m, {2.15f, 4.2f, c + dz}, {1.1f, 1.1f}, s);
      }
      FlowerBox(*m, {2.4f, 0.3f, c}, plan.wings - 1.6f);
      if (plan.flags)
        kit::Pennant(*m, Place({-0.1f, 7.2f, c}), 2.4f, fac::kWhite, side < 0 ? kAccent : fac::kGold);
    }
    reach = half + plan.wings;
  }
  if (plan.gold) {
    // Gold bands at each storey and under the eaves, along the front.
    for (float y : {2.9f - 0.1f, h + 0.12f})
      shapes::Add(*m, shapes::RoundedBox{{0.22f, 0.24f, plan.middle + 0.2f}, 0.08f, 1}, fac::kGold,
                  Place({kHallFront + 0.06f, y, 0}));
  }
  if (plan.porch) {
    for (float z : {-1.5f, 1.5f})
      shapes::Add(*m, shapes::Cylinder{.radius = 0.2f, .height = 3.1f, .sides = 8}, s.trim,
                  Place({3.4f, 0.3f, z}));
    const glm::vec2 porch[] = {{-0.6f, 0}, {0.5f, 0}, {-0.6f, 0.9f}};
    shapes::Add(*m, shapes::Extrusion{.outline = porch, .depth = 3.8f, .bevel = 0.1f},
                shapes::Paint(engine::Shade(s.roof, -0.25f), s.roof), Place({3.4f, 3.4f, 0}));
  }
  if (plan.bellTowers)
    for (float side : {-1.0f, 1.0f}) BellTower(*m, {0.4f, h + 1.2f, side * (half - 1.4f)}, 1.4f, 1.5f, s);
  if (plan.towers > 0) {
    std::vector<float> at = {-(reach + 0.7f), reach + 0.7f};
    if (plan.towers > 2 && plan.wings > 0) {
      at.push_back(-(half + 0.4f));
      at.push_back(half + 0.4f);
    }
    for (size_t i = 0; i < at.size(); ++i) {
      const bool outer = i < 2;
      RoundTower(*m, {0.2f, 0, at[i]}, outer ? 1.3f : 1.0f, outer ? h + 0.6f : h + 1.8f, s, plan.flags);
    }
    reach += 2.0f;
  }
  float top = h + 2.4f + 0.3f;  // the ridge
  glm::vec3 crest{0.4f, top, 0};
  if (plan.clock) {
    shapes::Add(*m, shapes::RoundedBox{{2.4f, 3.0f, 2.4f}, 0.15f, 1}, s.walls, Place({0.4f, h + 1.5f, 0}));
    shapes::Add(*m, shapes::RoundedBox{{2.6f, 0.25f, 2.6f}, 0.08f, 1}, fac::kGold,
                Place({0.4f, h + 4.5f, 0}));
    ClockFace(*m, {1.62f, h + 3.1f, 0}, 0.85f);
    crest = {0.4f, h + 4.7f, 0};
  }
  switch (plan.top) {
    case HallPlan::Top::Mortarboard:
      kit::Mortarboard(*m, Place(crest + glm::vec3(0, plan.clock ? 0 : -0.3f, 0)), 2.2f, kNavy, fac::kGold);
      break;
    case HallPlan::Top::Star:
      // On a gold mast, so it stands clear of the ridge.
      shapes::Add(*m, shapes::Cylinder{.radius = 0.09f, .height = 1.3f, .sides = 6}, fac::kGoldDeep,
                  Place(crest - glm::vec3(0, 0.2f, 0)));
      kit::Star(*m, Place(crest + glm::vec3(0, 1.6f, 0)), 0.9f, fac::kGold);
      break;
    case HallPlan::Top::Crown:
      Crown(*m, crest, 0.9f);
      break;
  }
  if (plan.lanterns) {
    Lanterns(*m, kHallFront + 0.35f, h + 0.1f, -half + 0.8f, half - 0.8f);
    const glm::u8vec4 flags[] = {kCarpet, fac::kGold, fac::kFlowerPink, fac::kWhite};
    kit::Bunting(*m, {kHallFront + 0.4f, 3.5f, -half}, {kHallFront + 0.4f, 3.5f, half}, 0.5f, flags);
  }
  if (plan.trophies)
    for (float side : {-1.0f, 1.0f})
      kit::Trophy(*m, Place({3.25f, 0.3f, side * 2.3f}), 1.2f, fac::kGold, s.base);
  // Planting at the ends, where nothing else stands.
  kit::Bush(*m, Place({2.6f, 0, -(reach + 0.9f)}), 0.8f, fac::kLeaf);
  kit::Bush(*m, Place({2.6f, 0, reach + 0.9f}), 0.7f, fac::kLeafDark);
  if (plan.wings == 0) kit::FlowerBed(*m, Place({2.2f, 0, reach + 2.6f}), {1.4f, 1.8f}, blooms, 13);
  return m;
}

// Renovations 3, 4 and 5 in their three looks: a two-storey hall that gains towers, a
// clock, flags and gold; then the same in festival dress with lanterns; then a palace.
HallPlan HallFor(int renovation, int look) {
  HallPlan p;
  using Top = HallPlan::Top;
  if (renovation == 3) {
    if (look == 0) p = {.middle = 10};
    if (look == 1) p = {.middle = 13, .porch = true, .bellTowers = true, .flags = true};
    if (look == 2)
      p = {.middle = 9,
           .wings = 6,
           .porch = true,
           .bellTowers = true,
           .clock = true,
           .gold = true,
           .flags = true,
           .trophies = true};
  } else if (renovation == 4) {
    if (look == 0) p = {.middle = 12, .lanterns = true, .top = Top::Star};
    if (look == 1)
      p = {.middle = 13, .porch = true, .towers = 2, .lanterns = true, .flags = true, .top = Top::Star};
    if (look == 2)
      p = {.middle = 9,
           .wings = 6,
           .porch = true,
           .towers = 2,
           .clock = true,
           .gold = true,
           .lanterns = true,
           .flags = true,
           .trophies = true,
           .top = Top::Star};
  } else {
    if (look == 0) p = {.middle = 12, .towers = 2, .gold = true, .top = Top::Crown};
    if (look == 1)
      p = {.middle = 9,
           .wings = 6,
           .porch = true,
           .towers = 2,
           .clock = true,
           .gold = true,
           .flags = true,
           .top = Top::Crown};
    if (look == 2)
      p = {.middle = 9,
           .wings = 6,
           .porch = true,
           .towers = 4,
           .clock = true,
           .gold = true,
           .flags = true,
           .trophies = true,
           .top = Top::Crown};
  }
  return p;
}

// The schoolhouse in the frame of the far strip: its front faces +x, it spans z.
std::shared_ptr<Mesh> SchoolMesh(int renovation, int look) {
  if (renovation >= 3) return HallMesh(HallFor(renovation, look), kStyles[renovation]);
  auto m = std::make_shared<Mesh>();
  const HouseStyle& s = kStyles[renovation];
  const glm::u8vec4 blooms[] = {fac::kFlowerPink, fac::kFlowerYellow, fac::kFlowerWhite};
  if (look == 0) {
    // One room under a blue roof, the school cap on the ridge.
    House(*m, {0, 0, 0}, {4.6f, 3.3f, 10}, 2.4f, s);
    Door(*m, {2.35f, 0.3f, 0}, {1.5f, 2.3f}, s);
    for (float z : {-3.2f, 3.2f}) {
      Window(*m, {2.35f, 2.3f, z}, {1.6f, 1.3f}, s);
      FlowerBox(*m, {2.75f, 0.3f, z}, 1.6f);
    }
    kit::Mortarboard(*m, Place({0, 6.1f, 0}), 2.2f, kNavy, fac::kGold);
    kit::Bush(*m, Place({2.8f, 0, -5.6f}), 0.8f, fac::kLeaf);
    kit::Bush(*m, Place({2.8f, 0, 5.6f}), 0.7f, fac::kLeafDark);
  } else if (look == 1) {
    // Wider, with a porch on columns, a bell tower and a flag.
    House(*m, {0, 0, 0}, {4.8f, 3.5f, 14}, 2.6f, s);
    for (float z : {-1.3f, 1.3f})
      shapes::Add(*m, shapes::Cylinder{.radius = 0.2f, .height = 3.0f, .sides = 8}, s.trim,
                  Place({3.9f, 0.3f, z}));
    const glm::vec2 porch[] = {{-0.9f, 0}, {1.0f, 0}, {-0.9f, 1.0f}};
    shapes::Add(*m, shapes::Extrusion{.outline = porch, .depth = 3.6f, .bevel = 0.1f},
                shapes::Paint(kAccentDeep, kAccent), Place({3.4f, 3.3f, 0}));
    shapes::Add(*m, shapes::RoundedBox{{2.2f, 0.25f, 3.4f}, 0.08f, 1}, s.base, Place({3.5f, 0.2f, 0}));
    Door(*m, {2.45f, 0.3f, 0}, {1.5f, 2.3f}, s);
    for (float z : {-4.6f, -2.6f, 2.6f, 4.6f}) Window(*m, {2.45f, 2.4f, z}, {1.3f, 1.4f}, s);
    for (float z : {-3.6f, 3.6f}) FlowerBox(*m, {2.85f, 0.3f, z}, 3.2f);
    BellTower(*m, {0, 5.8f, 0}, 1.6f, 1.6f, s);
    kit::Mortarboard(*m, Place({0.1f, 3.9f, -5.0f}, {0, 0, 14}), 1.6f, kNavy, fac::kGold);
    kit::Pennant(*m, Place({3.4f, 0, 7.6f}), 6.0f, fac::kWhite, kAccent);
    kit::Bench(*m, Place({3.6f, 0, -6.3f}), pal::kWood, pal::kIron);
    kit::FlowerBed(*m, Place({3.4f, 0, 6.0f}), {1.4f, 1.8f}, blooms, 11);
  } else {
    // The academy: a tall middle with a clock tower, two wings, flags and gold.
    House(*m, {0.4f, 0, 0}, {5.2f, 5.4f, 8}, 2.6f, s);
    for (float side : {-1.0f, 1.0f}) {
      House(*m, {-0.2f, 0, side * 8.8f}, {4.4f, 3.4f, 7.2f}, 2.2f, s);
      for (float dz : {-1.6f, 1.6f}) Window(*m, {2.25f, 2.3f, side * 8.8f + dz}, {1.2f, 1.4f}, s);
      FlowerBox(*m, {2.45f, 0.3f, side * 8.8f}, 4.6f);
      kit::Pennant(*m, Place({-0.2f, 6.0f, side * 11.6f}), 2.6f, fac::kWhite,
                   side < 0 ? kAccent : fac::kGold);
      kit::Trophy(*m, Place({3.9f, 0.3f, side * 2.2f}), 1.3f, fac::kGold, s.base);
    }
    Door(*m, {3.05f, 0.3f, 0}, {1.8f, 2.6f}, s);
    for (float z : {-2.4f, 2.4f}) Window(*m, {3.05f, 2.2f, z}, {1.3f, 1.5f}, s);
    for (float z : {-2.4f, 0.0f, 2.4f}) Window(*m, {3.05f, 4.5f, z}, {1.1f, 1.1f}, s);
    shapes::Add(*m, shapes::RoundedBox{{2.4f, 0.3f, 4.0f}, 0.1f, 1}, s.base, Place({3.9f, 0.2f, 0}));
    // The tower on the ridge, the clock facing the field, the gold cap on top.
    shapes::Add(*m, shapes::RoundedBox{{2.4f, 3.2f, 2.4f}, 0.15f, 1}, s.walls, Place({0.4f, 7.0f, 0}));
    shapes::Add(*m, shapes::RoundedBox{{2.6f, 0.25f, 2.6f}, 0.08f, 1}, fac::kGold, Place({0.4f, 10.2f, 0}));
    ClockFace(*m, {1.62f, 8.7f, 0}, 0.85f);
    kit::Mortarboard(*m, Place({0.4f, 10.4f, 0}), 2.4f, kNavy, fac::kGold);
    kit::Bunting(*m, {3.4f, 3.5f, -4.0f}, {3.4f, 3.5f, 4.0f}, 0.5f,
                 std::array{kAccent, fac::kWhite, fac::kGold});
    kit::Star(*m, Place({3.2f, 6.3f, 0}), 0.7f, fac::kGold);
  }
  return m;
}

// ---------------------------------------------------------------- the grounds

// A clipped hedge along the fence from a to b, dotted with flowers.
void Hedge(Mesh& m, glm::vec2 a, glm::vec2 b) {
  kit::InPiece(m, [&](Mesh& p) {
    const glm::vec2 mid = (a + b) * 0.5f, d = b - a;
    const float yaw = glm::degrees(std::atan2(-d.y, d.x));
    shapes::Add(p, shapes::RoundedBox{{glm::length(d), 1.0f, 1.1f}, 0.4f, 1},
                shapes::Paint(fac::kLeafDark, fac::kLeaf), Place({mid.x, 0, mid.y}, {0, yaw, 0}));
    const glm::u8vec4 blooms[] = {fac::kFlowerPink, fac::kFlowerYellow, fac::kFlowerWhite};
    const int n = static_cast<int>(glm::length(d) / 1.6f);
    for (int i = 0; i < n; ++i) {
      const glm::vec2 at = a + d * ((float(i) + 0.5f) / float(n));
      shapes::Add(p, shapes::Sphere{.radii = glm::vec3(0.2f), .sides = 4, .rings = 2}, blooms[i % 3],
                  Place({at.x, 1.02f, at.y + (i % 2 ? 0.2f : -0.2f)}));
    }
  });
}

std::shared_ptr<Mesh> GroundMesh() {
  auto m = std::make_shared<Mesh>();
  const float entryZ = EntryZ(), exitZ = ExitZ();
  // A mown lawn: stripes across the field.
  shapes::Add(*m, shapes::RoundedBox{{2 * kHalf, 0.1f, 2 * kHalf}, 0.05f, 1}, fac::kTurf,
              Place({0, -0.07f, 0}));
  constexpr int kStripes = 7;
  for (int i = 0; i < kStripes; i += 2) {
    const float w = 2 * kHalf / kStripes;
    shapes::Add(*m, shapes::Plane{{w, 2 * kHalf - 0.4f}}, fac::kTurfStripe,
                Place({-kHalf + w * (float(i) + 0.5f), 0.035f, 0}));
  }
  // Paths: the two corridors, the column aisles and the short ways to the ramps.
  const glm::u8vec4 sand = pal::kPath, kerb = engine::Rgb(0xE0C99A);
  kit::PathStrip(*m, {kHalf - 0.3f, entryZ}, {kColumnX[1] + kAisleBehind, entryZ}, 1.9f, sand, kerb);
  kit::PathStrip(*m, {kColumnX[1] + kAisleOut, exitZ}, {kHalf - 0.3f, exitZ}, 1.9f, sand, kerb);
  for (float column : kColumnX) {
    const float aisle = column + (kAisleBehind + kAisleOut) / 2;
    kit::PathStrip(*m, {aisle, kRowZ[2] - 0.6f}, {aisle, kRowZ[3] + 0.6f}, 1.9f, sand, kerb);
    for (float row : kRowZ)
      kit::PathStrip(*m, {aisle, row}, {column + kStageBack - 0.8f, row}, 1.2f, sand, kerb);
  }
  // The fence, open at the two gates, with taller posts there.
  const glm::u8vec4 white = fac::kWhite;
  const float gap = 1.9f;
  kit::PicketFence(*m, {kHalf, -kHalf}, {-kHalf, -kHalf}, white, kAccent);
  kit::PicketFence(*m, {-kHalf, -kHalf}, {-kHalf, kHalf}, white, kAccent);
  kit::PicketFence(*m, {-kHalf, kHalf}, {kHalf, kHalf}, white, kAccent);
  kit::PicketFence(*m, {kHalf, kHalf}, {kHalf, exitZ + gap}, white, kAccent);
  kit::PicketFence(*m, {kHalf, exitZ - gap}, {kHalf, entryZ + gap}, white, kAccent);
  kit::PicketFence(*m, {kHalf, entryZ - gap}, {kHalf, -kHalf}, white, kAccent);
  for (float z : {entryZ - gap, entryZ + gap, exitZ - gap, exitZ + gap})
    kit::GatePost(*m, {kHalf, z}, white, kAccent, 1.9f);
  // Planting along the fences and in the corners, low enough to see over.
  const glm::u8vec4 blooms[] = {fac::kFlowerPink, fac::kFlowerYellow, fac::kFlowerWhite};
  Hedge(*m, {-9, -kHalf + 1.0f}, {13, -kHalf + 1.0f});
  Hedge(*m, {-9, kHalf - 1.0f}, {13, kHalf - 1.0f});
  kit::FlowerBed(*m, Place({kHalf - 1.3f, 0, -9.6f}), {1.3f, 3.4f}, blooms, 4);
  kit::FlowerBed(*m, Place({kHalf - 1.3f, 0, 12.5f}), {1.3f, 7}, blooms, 5);
  kit::RoundTree(*m, Place({-14.8f, 0, -15.2f}), 5.5f, fac::kLeaf);
  kit::RoundTree(*m, Place({-14.8f, 0, 15.2f}), 5.0f, fac::kLeafDark);
  kit::Bush(*m, Place({-10.5f, 0, -15.6f}), 0.9f, fac::kLeafDark);
  kit::Bush(*m, Place({-10.5f, 0, 15.6f}), 0.9f, fac::kLeaf);
  // Between the corridors by the gates: a round bed and a bench for the owners.
  kit::FlowerBed(*m, Place({12.6f, 0, 0}), {2.6f, 2.6f}, blooms, 9);
  kit::Bush(*m, Place({12.6f, 0.15f, 0}), 0.7f, fac::kLeaf);
  kit::Bench(*m, Place({15.6f, 0, -0.2f}, {0, 180, 0}), pal::kWood, pal::kIron);
  return m;
}

}  // namespace

// ---------------------------------------------------------------- the kit

struct ObedienceSchoolKit {
  std::shared_ptr<const Mesh> ground;
  std::array<std::shared_ptr<const Mesh>, 5> lanes;
  std::array<std::array<CoachParts, kObedienceLanes>, 5> coaches;
  std::array<std::array<std::shared_ptr<const Mesh>, 3>, kSchoolStyles> school;  // [renovation][look]
  std::shared_ptr<const engine::AnimatorController> coachController;
  SpaceHintKit hint;
  NameBoards boards;
};

std::shared_ptr<const ObedienceSchoolKit> MakeObedienceSchoolKit() {
  auto kit = std::make_shared<ObedienceSchoolKit>();
  kit->ground = SeenInThePark(*GroundMesh());
  for (int band = 0; band < 5; ++band) {
    kit->lanes[band] = SeenInThePark(*LaneMesh(band));
    for (int lane = 0; lane < kObedienceLanes; ++lane)
      kit->coaches[band][lane] = MakeCoachParts(CoachFor(lane, band));
  }
  for (int r = 0; r < kSchoolStyles; ++r)
    for (int look = 0; look < 3; ++look) kit->school[r][look] = SeenInThePark(*SchoolMesh(r, look));
  kit->coachController = CoachTrickController();
  kit->hint = MakeSpaceHintKit();
  kit->boards = MakeNameBoards(kAccent);
  return kit;
}

ObedienceLanePlace ObedienceLane(int lane) {
  const float x = kColumnX[lane / 4];
  return {{x, 0, kRowZ[lane % 4]}, x + kAisleBehind};
}

void BuildObedienceSchool(SceneObject& root, const ObedienceSchoolKit& kit) {
  const FacilityPlot& plot = *TheParkMap().Facility(kObedienceId);
  StandOnPlot(root, plot, kHalf);
  auto& school = root.Add<TrainingObject_Obedience>();
  school.ID = kObedienceId;

  PropPart(root, "Ground", {0, 0, 0}, kit.ground);

  // The five looks, a spot each per lane with its coach; the coach's grandparent is the band.
  SceneObject& levels = PropJoint(root, "Levels", {0, 0, 0});
  const float coachYaw = CoachYaw();
  for (int band = 0; band < 5; ++band) {
    SceneObject& look = PropJoint(levels, "Band" + std::to_string(band), {0, 0, 0});
    school.Levels[static_cast<size_t>(band)] = &look;
    const float coachY = band == TrainingObject_Obedience::StageBand ? kStage : 0;
    for (int lane = 0; lane < kObedienceLanes; ++lane) {
      SceneObject& spot =
          PropPart(look, "Spot" + std::to_string(lane), ObedienceLane(lane).spot, kit.lanes[band]);
      BuildCoach(spot, "Coach", kit.coaches[band][lane], kit.coachController, {kCoach.x, coachY, kCoach.y},
                 coachYaw);
    }
  }

  // The schoolhouse along the far side.
  SceneObject& main = PropJoint(root, "MainLevels", {-kHalf + 3.3f, 0, 0});
  for (int r = 0; r < kSchoolStyles; ++r) {
    SceneObject& after = PropJoint(main, "Renovate" + std::to_string(r), {0, 0, 0});
    ObedienceMainLevel levelsOf;
    levelsOf.Level1 = &PropPart(after, "Level1", {0, 0, 0}, kit.school[r][0]);
    levelsOf.Level2 = &PropPart(after, "Level2", {0, 0, 0}, kit.school[r][1]);
    levelsOf.Level3 = &PropPart(after, "Level3", {0, 0, 0}, kit.school[r][2]);
    school.MainLevels.push_back(levelsOf);
  }

  // The name board between the gates, turned to the camera.
  SceneObject& texts = PropJoint(root, "ObjectsText", {14.2f, 0, -12.6f});
  school.ObjectsText = BuildNameBoards(texts, kit.boards, kObedienceNameText);

  // The places, and the lanes' walks.
  SceneObject& spots = PropJoint(root, "Spots", {0, 0, 0});
  SceneObject& lanes = PropJoint(root, "Lanes", {0, 0, 0});
  const float entryZ = EntryZ(), exitZ = ExitZ(), gateX = GateX();
  for (int i = 0; i < kObedienceLanes; ++i) {
    const ObedienceLanePlace place = ObedienceLane(i);
    const glm::vec3 dog = place.spot;
    SceneObject& spot =
        PropJoint(spots, "Spot" + std::to_string(i), dog + glm::vec3(kCoach.x / 2, 0, kCoach.y / 2));
    SceneObject& pos = PropJoint(spot, "Pos", dog - spot.GetTransform().LocalPosition());
    school.TrainingPos.push_back(&pos.GetTransform());

    const float aisle = place.aisleX, z = dog.z;
    const glm::vec3 up(0, kStage, 0);
    const std::vector<glm::vec3> in = {{kInsideIn, 0, entryZ},    {aisle, 0, entryZ},         {aisle, 0, z},
                                       {dog.x + kRampFoot, 0, z}, {dog.x + kStageBack, 0, z}, dog};
    const std::vector<glm::vec3> out = {{dog.x + kStageBack, 0, z}, {dog.x + kRampFoot, 0, z},
                                        {dog.x + kAisleOut, 0, z},  {dog.x + kAisleOut, 0, exitZ},
                                        {kInsideOut, 0, exitZ},     {gateX, 0, exitZ}};
    // On the stage the last two points of the way in, and the first of the way out, are up.
    std::vector<glm::vec3> inStage = in, outStage = out;
    inStage[4] += up;
    inStage[5] += up;
    outStage[0] += up;

    SceneObject& laneObject = PropJoint(lanes, "Lane" + std::to_string(i), {0, 0, 0});
    auto points = [&](const char* name, const std::vector<glm::vec3>& at) {
      SceneObject& path = PropJoint(laneObject, name, {0, 0, 0});
      std::vector<engine::Ref<SceneObject>> refs;
      for (size_t p = 0; p < at.size(); ++p) refs.push_back(&PropJoint(path, "P" + std::to_string(p), at[p]));
      return refs;
    };
    ObedienceElement element;
    element.Level1_4Path_Start = points("In", in);
    element.Level5Path_Start = points("InStage", inStage);
    element.Level1_4Path_End = points("Out", out);
    element.Level5Path_End = points("OutStage", outStage);
    for (engine::SceneObject* band : school.Levels)
      element.AnimatorsCoach.push_back(
          band->Find("Spot" + std::to_string(i) + "/Coach")->Get<engine::Animator>());
    school.Path.push_back(std::move(element));
  }

  SceneObject& hint = BuildSpaceHint(root, kit.hint, school.TrainingPos[1]->Parent()->LocalPosition());
  school.ObjectBuySpaceTip = &hint;
}

}  // namespace dogpark::content
