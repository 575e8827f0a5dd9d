/*
 * Makes the spa in two stages, in the frame of its plot with the middle as origin. MakeSpaHouseKit
 * models the meshes, one set for each reward band, and bakes the groomers' and effects'
 * animations; BuildSpaHouse hangs them under a root as named objects and fills a
 * TrainingObject_Spa with pointers to what moves or changes. Both stages read the same plan
 * constants, so beds, planters, lanes and walks line up only while these are changed together. A
 * unit's number is its index in the groomers, elements and training places alike, and an effect's
 * number ties its animation to its mesh.
 */
#include "content/park/training/spa_house.h"

#include <array>
#include <cmath>
#include <functional>
#include <span>
#include <string>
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
#include "engine/graphics/shapes.h"
#include "engine/scene/scene_object.h"
#include "park/training/training_object_spa.h"

namespace dogpark::content {
using engine::Mesh;
using engine::SceneObject;
namespace shapes = engine::shapes;
namespace kit = facility_kit;
namespace pal = prop_palette;
namespace fac = facility_palette;
using shapes::Place;

namespace {

constexpr glm::u8vec4 kAccent = fac::kSpa;
const glm::u8vec4 kAccentDeep = engine::Shade(fac::kSpa, -0.25f);
const glm::u8vec4 kAccentLight = engine::Shade(fac::kSpa, 0.55f);
constexpr glm::u8vec4 kWall = engine::Rgb(0xFFF1EC);
constexpr glm::u8vec4 kTeak = engine::Rgb(0xDDA36B);
constexpr glm::u8vec4 kTile = engine::Rgb(0xF4E9DF);
constexpr glm::u8vec4 kTileKerb = engine::Rgb(0xE2D0C0);
constexpr glm::u8vec4 kWater = engine::Rgb(0x6FD3EC);
constexpr glm::u8vec4 kMint = engine::Rgb(0x9FE3C8);
constexpr glm::u8vec4 kLavender = engine::Rgb(0xC9B6F2);
constexpr glm::u8vec4 kVelvet = engine::Rgb(0xC8427F);
constexpr glm::u8vec4 kMarble = engine::Rgb(0xF8F5F3);
constexpr glm::u8vec4 kCream = engine::Rgb(0xF3E7D3);
constexpr glm::u8vec4 kTerracotta = engine::Rgb(0xD9825B);
constexpr glm::u8vec4 kCarpet = engine::Rgb(0xD8434F);
constexpr glm::u8vec4 kFlame = engine::Rgb(0xFFB23E);

// ---------------------------------------------------------------- the plan

constexpr float kHalf = 17.5f;  // the plot is 35 square
// Half the width of a gate's opening: the fence stops this far to each side of the gate's middle,
// so an opening is 3.8 wide, and the gate posts stand on those ends.
constexpr float kGateGap = 1.9f;
constexpr float kBed = kSpaBedHeight;
// The beds' middle line, the house's front, the deck and the walk along its edge.
constexpr float kBedX = -3.0f;
constexpr float kHouseX = -14.1f;
constexpr float kDeckFrom = -6.9f, kDeckTo = 1.2f;
// The walk reaches half its width to each side, from 2.9 - 1.7 = 1.2 to 4.6, so it starts just
// where the deck ends, and both lanes below lie on it. Change one of these and the others have to
// follow.
constexpr float kWalkX = 2.9f, kWalkWidth = 3.4f;
// The lanes dogs walk on the walk: coming in nearer the beds, going out nearer the pool.
constexpr float kInLane = 2.2f, kOutLane = 3.6f;
// Where the dog's root stands while its model lies on the bed: at the bed's foot.
constexpr float kFoot = 2.6f;
// Where the way in starts and the way out makes its last stop before the gate, 1.9 inside the
// fence line.
constexpr float kInsideGate = 15.6f;
// Units in the order they are bought: the middle of the row first, then outwards.
constexpr float kUnitZ[kSpaUnits] = {-2.75f, 2.75f, -8.25f, 8.25f, -13.75f, 13.75f};

// The groomer under the coach object, which turns (0, 180, 0) while a dog trains and
// (0, -90, 0) after: at the bed's side by the dog's shoulders, turned to it, while it
// trains; beside the bed's head, looking down the bed, while it waits.
constexpr glm::vec3 kFigure{2.4f, -kBed, 1.5f};
// The coach's turn carries the figure round the bed's middle: (2.4, 1.5) in x and z comes to
// (-2.4, -1.5) at 180 degrees and to (-1.5, 2.4) at -90. This yaw adds to that turn, giving 317
// while the dog trains and 47 while the groomer waits, so a change has to be judged in both
// places.
constexpr float kFigureYaw = 137;

// The park map must have a facility under kSpaId, as the pointer is dereferenced at once.
const FacilityPlot& Plot() { return *TheParkMap().Facility(kSpaId); }
// The map gives gates and plot in the same coordinates; taking off the plot's centre brings the
// gate into the frame the meshes and walks are built in. Only a shift is undone, no turn.
float EntryZ() { return Plot().Entry.z - Plot().Ground.Centre.z; }
float ExitZ() { return Plot().Exit.z - Plot().Ground.Centre.z; }
float GateX() { return Plot().Exit.x - Plot().Ground.Centre.x; }

constexpr float kTau = 6.28318531f;
// Eases from 0 to 1 with a flat start and end: 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 gives 0.5.
// The clamp matters, since the effect curves pass values beyond 1 and count on staying at the end
// of a fade.
float Smooth(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3 - 2 * x);
}
// The phase is given in periods, so 0.25 starts the wave at its crest.
float Wave(float t, float period, float phase = 0) { return std::sin(kTau * (t / period + phase)); }

// ---------------------------------------------------------------- small pieces

void Pot(Mesh& m, const glm::mat4& at, glm::u8vec4 pot, glm::u8vec4 rim, float size = 1) {
  shapes::Add(m,
              shapes::Cylinder{
                  .radius = 0.3f * size,
                  .topRadius = 0.38f * size,
                  .height = 0.55f * size,
                  .sides = 8,
              },
              pot, at);
  shapes::Add(m,
              shapes::Torus{.radius = 0.38f * size, .tubeRadius = 0.05f * size, .sides = 8, .tubeSides = 3},
              rim, at * Place({0, 0.55f * size, 0}));
}

void PottedBush(Mesh& m, const glm::mat4& at, glm::u8vec4 pot, glm::u8vec4 rim, float size = 1) {
  Pot(m, at, pot, rim, size);
  // The bush is placed 0.1 * size under the pot's rim, so it grows from inside the pot.
  kit::Bush(m, at * Place({0, 0.45f * size, 0}), 0.55f * size, fac::kLeaf);
}

// A palm: a bent trunk of rings and a crown of long leaves.
void Palm(Mesh& m, const glm::mat4& at, float height) {
  for (int i = 0; i < 4; ++i) {
    const float f = float(i) / 4;
    // Each ring is 0.05 longer than its step, so it runs into the next and the bent trunk shows no
    // gaps. The sideways shift grows with the square of the height: 0, 0.016, 0.063 and 0.141, on
    // its way to the crown's 0.25 at f = 1.
    shapes::Add(m,
                shapes::Cylinder{.radius = 0.16f - 0.05f * f,
                                 .topRadius = 0.13f - 0.05f * f,
                                 .height = height / 4 + 0.05f,
                                 .sides = 6},
                engine::Shade(engine::Rgb(0xA67C52), i % 2 ? -0.1f : 0.05f),
                at * Place({0.25f * f * f, height * f, 0}));
  }
  const glm::mat4 top = at * Place({0.25f, height, 0});
  // Each leaf is shifted out along its own axis, so the turn swings it about the crown: centred at
  // 0.75 with a half length of 0.9, it starts 0.15 behind the trunk's middle, and it hangs down at
  // 28 degrees.
  for (int i = 0; i < 6; ++i)
    shapes::Add(m, shapes::Sphere{.radii = {0.9f, 0.08f, 0.28f}, .sides = 5, .rings = 2},
                shapes::Paint(fac::kLeafDark, fac::kLeaf),
                top * Place({}, {0, 60.0f * float(i), -28}) * Place({0.75f, -0.15f, 0}));
}

// A clump of bamboo canes with leaf tufts.
void Bamboo(Mesh& m, const glm::mat4& at, float height) {
  const glm::vec3 canes[] = {
      {0, 0, 0}, {0.5f, 0, 0.3f}, {-0.4f, 0, 0.35f}, {0.15f, 0, -0.5f}, {-0.35f, 0, -0.3f}};
  for (size_t i = 0; i < std::size(canes); ++i) {
    // The canes stand at 0.75, 0.83 or 0.91 of the height asked for, so a call with 5.5 gets a
    // tallest cane of about 5.0.
    const float h = height * (0.75f + 0.08f * float(i % 3));
    // Each section is 0.04 short of its third of the cane, which leaves a thin gap as the joint;
    // the middle one has the lighter green.
    for (int s = 0; s < 3; ++s)
      shapes::Add(m, shapes::Cylinder{.radius = 0.1f, .height = h / 3 - 0.04f, .sides = 5},
                  engine::Rgb(s % 2 ? 0x8CC56A : 0x7DB85C),
                  at * Place(canes[i] + glm::vec3(0, h / 3 * float(s), 0)));
    // Tufts at 0.6, 0.75 and 0.9 of the cane's own height, a third of a turn apart; the extra 70
    // degrees a cane keep neighbours from looking alike.
    for (int l = 0; l < 3; ++l)
      shapes::Add(m, shapes::Sphere{.radii = {0.7f, 0.1f, 0.22f}, .sides = 4, .rings = 2}, fac::kLeaf,
                  at *
                      Place(canes[i] + glm::vec3(0, h * (0.6f + 0.15f * float(l)), 0),
                            {0, 70.0f * float(i) + 120.0f * float(l), -20}) *
                      Place({0.5f, 0, 0}));
  }
}

// Folded towels on a little stool.
void TowelStool(Mesh& m, const glm::mat4& at, glm::u8vec4 stool, std::span<const glm::u8vec4> towels) {
  shapes::Add(m, shapes::Cylinder{.radius = 0.42f, .height = 0.5f, .sides = 8}, stool, at);
  // The towels stack up from the stool's top at 0.5, one thickness of 0.15 at a time; an empty
  // span leaves the stool bare.
  for (size_t i = 0; i < towels.size(); ++i)
    shapes::Add(m, shapes::RoundedBox{{0.72f, 0.15f, 0.56f}, 0.07f, 1}, towels[i],
                at * Place({0.02f * float(i % 2), 0.5f + 0.15f * float(i), 0}, {0, 8.0f * float(i), 0}));
}

// A candle with its flame, on a little holder.
void Candle(Mesh& m, const glm::mat4& at, glm::u8vec4 holder, float height = 0.35f) {
  shapes::Add(m, shapes::Cylinder{.radius = 0.16f, .height = 0.06f, .sides = 6}, holder, at);
  shapes::Add(m, shapes::Cylinder{.radius = 0.09f, .height = height, .sides = 6}, fac::kWhite,
              at * Place({0, 0.05f, 0}));
  // The wax ends at height + 0.05 and the flame reaches down to height + 0.16 - 0.12, so the two
  // overlap by 0.01 whatever the height.
  shapes::Add(m, shapes::Sphere{.radii = {0.06f, 0.12f, 0.06f}, .sides = 4, .rings = 2}, kFlame,
              at * Place({0, height + 0.16f, 0}));
}

// A standing oval mirror turned to +x, with a gold frame.
void Mirror(Mesh& m, const glm::mat4& at, float height, bool crown) {
  const glm::u8vec4 gold = fac::kGold;
  shapes::Add(m, shapes::Cylinder{.radius = 0.45f, .height = 0.12f, .sides = 8}, gold, at);
  shapes::Add(m, shapes::Cylinder{.radius = 0.07f, .height = height * 0.45f, .sides = 6}, gold, at);
  // The turn of -90 about z lays the upright axis of the flat pieces along +x, so the glass looks
  // that way. The glass starts 0.03 back on that axis, which centres its 0.06 in the frame.
  const glm::mat4 face = at * Place({0, height * 0.68f, 0}, {0, 0, -90}, {1, 1, 0.75f});
  shapes::Add(m, shapes::Torus{.radius = 0.72f, .tubeRadius = 0.1f, .sides = 14, .tubeSides = 3}, gold,
              face * Place({}, {0, 0, 0}, {1, 1, 1.45f}));
  shapes::Add(m, shapes::Cylinder{.radius = 0.7f, .height = 0.06f, .sides = 12}, engine::Rgb(0xCDEFF8),
              face * Place({0, -0.03f, 0}, {}, {1, 1, 1.45f}));
  if (crown) kit::Star(m, at * Place({0, height + 0.15f, 0}), 0.35f, gold, 0.12f);
}

// A standing robe on a stand: a white gown with a coloured belt.
void RobeStand(Mesh& m, const glm::mat4& at, glm::u8vec4 robe, glm::u8vec4 belt) {
  shapes::Add(m, shapes::Cylinder{.radius = 0.35f, .height = 0.08f, .sides = 8}, pal::kWood, at);
  shapes::Add(m, shapes::Cylinder{.radius = 0.05f, .height = 2.4f, .sides = 5}, pal::kWood, at);
  shapes::Add(m, shapes::Sphere{.radii = glm::vec3(0.09f), .sides = 5, .rings = 3}, fac::kGold,
              at * Place({0, 2.42f, 0}));
  // Gown, shoulders and belt share the shift of 0.22, so the robe hangs on the +x side of its
  // pole, which is the bed's side where BedMesh places it.
  shapes::Add(m, shapes::Capsule{.radius = 0.36f, .height = 1.35f, .sides = 6, .segments = 1}, robe,
              at * Place({0.22f, 0.85f, 0}, {}, {0.7f, 1, 1.15f}));
  shapes::Add(m, shapes::Sphere{.radii = {0.2f, 0.2f, 0.46f}, .sides = 8, .rings = 3}, robe,
              at * Place({0.22f, 2.05f, 0}));
  shapes::Add(m, shapes::Torus{.radius = 0.3f, .tubeRadius = 0.06f, .sides = 10, .tubeSides = 3}, belt,
              at * Place({0.22f, 1.45f, 0}, {}, {0.75f, 1, 1.2f}));
}

// A trolley with lotions.
void LotionCart(Mesh& m, const glm::mat4& at, glm::u8vec4 frame) {
  for (float y : {0.35f, 0.85f})
    shapes::Add(m, shapes::RoundedBox{{1.0f, 0.07f, 0.55f}, 0.03f, 1}, fac::kWhite, at * Place({0, y, 0}));
  for (float x : {-0.42f, 0.42f})
    for (float z : {-0.22f, 0.22f})
      shapes::Add(m, shapes::Cylinder{.radius = 0.04f, .height = 0.92f, .sides = 4}, frame,
                  at * Place({x, 0, z}));
  const glm::u8vec4 bottles[] = {kMint, kAccent, kLavender};
  // The bottles stand on the upper shelf's top, 0.85 + 0.07 = 0.92. The middle one is 0.06 taller,
  // and its cap has to use the same sum to sit on it.
  for (int i = 0; i < 3; ++i) {
    const glm::mat4 b = at * Place({-0.3f + 0.3f * float(i), 0.92f, 0.05f * float(i % 2)});
    shapes::Add(m, shapes::Cylinder{.radius = 0.11f, .height = 0.32f + 0.06f * float(i % 2), .sides = 6},
                bottles[i], b);
    shapes::Add(m, shapes::Cylinder{.radius = 0.06f, .height = 0.1f, .sides = 6}, fac::kWhite,
                b * Place({0, 0.32f + 0.06f * float(i % 2), 0}));
  }
  shapes::Add(m, shapes::RoundedBox{{0.5f, 0.12f, 0.4f}, 0.05f, 1}, kMint, at * Place({0.1f, 0.42f, 0}));
}

// A lounger by the pool, its back towards -x.
void Lounger(Mesh& m, const glm::mat4& at, glm::u8vec4 frame, glm::u8vec4 pad) {
  for (float x : {-1.0f, 1.0f})
    for (float z : {-0.45f, 0.45f})
      shapes::Add(m, shapes::Cylinder{.radius = 0.06f, .height = 0.35f, .sides = 5}, frame,
                  at * Place({x, 0, z}));
  shapes::Add(m, shapes::RoundedBox{{2.1f, 0.14f, 1.1f}, 0.06f, 1}, frame, at * Place({0.2f, 0.32f, 0}));
  shapes::Add(m, shapes::RoundedBox{{1.8f, 0.14f, 0.95f}, 0.07f, 1}, pad, at * Place({0.35f, 0.44f, 0}));
  // The turn of -40 about z lifts the -x end, so the back rises away from the seat.
  shapes::Add(m, shapes::RoundedBox{{0.9f, 0.14f, 0.95f}, 0.07f, 1}, pad,
              at * Place({-0.85f, 0.5f, 0}, {0, 0, -40}));
  shapes::Add(m, shapes::Capsule{.radius = 0.12f, .height = 0.8f, .sides = 6, .segments = 1}, fac::kWhite,
              at * Place({0.8f, 0.62f, -0.4f}, {90, 0, 0}));
}

// A paper lantern on a post.
void LanternPost(Mesh& m, const glm::mat4& at, glm::u8vec4 post, glm::u8vec4 lantern) {
  shapes::Add(m, shapes::Cylinder{.radius = 0.08f, .height = 2.2f, .sides = 5}, post, at);
  shapes::Add(m, shapes::RoundedBox{{0.6f, 0.08f, 0.1f}, 0.03f, 1}, post, at * Place({0.25f, 2.15f, 0}));
  // The lantern reaches from 1.37 to 2.13, so the caps at 1.38 and 2.1 close its two ends. It
  // hangs on the +x side, and a caller turns the whole post to hang it elsewhere.
  shapes::Add(m, shapes::Sphere{.radii = {0.3f, 0.38f, 0.3f}, .sides = 8, .rings = 5}, lantern,
              at * Place({0.45f, 1.75f, 0}));
  for (float y : {1.38f, 2.1f})
    shapes::Add(m, shapes::Cylinder{.radius = 0.14f, .height = 0.06f, .sides = 6}, post,
                at * Place({0.45f, y, 0}));
}

// A three-tier fountain with a gold ball; it stands in water.
void Fountain(Mesh& m, const glm::mat4& at, bool grand) {
  // The pairs are a radius and a height, going out along the bottom, up to the rim and back in to
  // a dished floor at 0.3. The water disc at 0.38 lies between that floor and the rim's 0.45.
  static constexpr glm::vec2 kBasin[] = {{0, 0}, {1.3f, 0}, {1.45f, 0.4f}, {1.3f, 0.45f}, {0, 0.3f}};
  shapes::Add(m, shapes::Lathe{.profile = kBasin, .sides = 14}, fac::kWhite, at);
  shapes::Add(m, shapes::Cylinder{.radius = 0.18f, .height = 1.6f, .sides = 8}, fac::kWhite, at);
  static constexpr glm::vec2 kTop[] = {{0, 0}, {0.6f, 0.05f}, {0.7f, 0.3f}, {0.6f, 0.32f}, {0, 0.2f}};
  shapes::Add(m, shapes::Lathe{.profile = kTop, .sides = 12}, grand ? fac::kGold : fac::kWhite,
              at * Place({0, 1.2f, 0}));
  shapes::Add(m, shapes::Disc{.radius = 1.3f, .sides = 14}, kWater, at * Place({0, 0.38f, 0}));
  // The upper bowl stands 1.2 up, so its floor is at 1.4 and its rim at 1.52, with this water
  // between them.
  shapes::Add(m, shapes::Disc{.radius = 0.58f, .sides = 12}, kWater, at * Place({0, 1.48f, 0}));
  shapes::Add(m, shapes::Sphere{.radii = glm::vec3(0.22f), .sides = 8, .rings = 4}, fac::kGold,
              at * Place({0, 1.85f, 0}));
  // Water spilling from the top bowl.
  for (int i = 0; i < 6; ++i)
    shapes::Add(m, shapes::Capsule{.radius = 0.05f, .height = 0.9f, .sides = 4, .segments = 1},
                engine::Rgb(0xBDEFFA),
                at * Place({}, {0, 60.0f * float(i), 0}) * Place({0.68f, 0.5f, 0}, {0, 0, -8}));
}

// A lily pad with a pink flower.
void Lily(Mesh& m, const glm::mat4& at, bool flower) {
  shapes::Add(m, shapes::Cylinder{.radius = 0.55f, .height = 0.05f, .sides = 10}, fac::kLeaf, at);
  if (!flower) return;
  // Five petals, 72 degrees apart, each tilted up by 30 and pushed out along its own axis, which
  // opens them as a cup round the gold middle.
  for (int i = 0; i < 5; ++i)
    shapes::Add(m, shapes::Sphere{.radii = {0.26f, 0.09f, 0.12f}, .sides = 6, .rings = 3}, kAccentLight,
                at * Place({0, 0.12f, 0}, {0, 72.0f * float(i), 30}) * Place({0.18f, 0, 0}));
  shapes::Add(m, shapes::Sphere{.radii = glm::vec3(0.1f), .sides = 5, .rings = 3}, fac::kGold,
              at * Place({0, 0.18f, 0}));
}

// ---------------------------------------------------------------- the beds

struct BedStyle {
  // The rows of kStyles fill these by position, so a new order here needs the same order there.
  glm::u8vec4 frame, legs, pad, rugEdge, rug;
};

// The five looks of one unit, in the unit's frame: the dog lies on the bed's middle, nose
// to -x; the groomer works at (-2.4, -1.5) and waits at (-1.5, 2.4); the dog steps off at
// the foot, (kFoot, 0). Everything tall stands at the head end, away from the camera.
std::shared_ptr<Mesh> BedMesh(int band) {
  auto m = std::make_shared<Mesh>();
  static const BedStyle kStyles[5] = {
      {pal::kWood, engine::Shade(pal::kWood, -0.2f), kCream, engine::Rgb(0xDCCBB2), engine::Rgb(0xE9DCC8)},
      {fac::kWhite, fac::kWhite, kAccentLight, kAccent, fac::kWhite},
      {fac::kWhite, engine::Shade(pal::kWood, 0.1f), kLavender, kAccent, kAccentLight},
      {fac::kWhite, fac::kGold, kAccent, fac::kGold, kAccentLight},
      {fac::kGold, fac::kGold, kVelvet, fac::kGold, kMarble},
  };
  // band indexes the five rows above, so it has to be 0 to 4.
  const BedStyle& s = kStyles[band];
  // The deck's top as GroundMesh lays it: boards 0.06 thick from y 0. What stands on the floor
  // here starts from it, so a thicker deck needs both numbers changed.
  constexpr float kDeck = 0.06f;
  // The rug under the unit.
  const glm::vec2 rug = band == 4 ? glm::vec2(5.4f, 3.6f) : glm::vec2(4.8f, 3.0f);
  // The inner rug is 0.4 smaller and 0.01 thicker than this one, so it shows on top and leaves a
  // border 0.2 wide.
  shapes::Add(*m, shapes::RoundedBox{{rug.x, 0.04f, rug.y}, 0.1f, 1}, s.rugEdge, Place({0.1f, kDeck, 0}));
  shapes::Add(*m, shapes::RoundedBox{{rug.x - 0.4f, 0.05f, rug.y - 0.4f}, 0.1f, 1}, s.rug,
              Place({0.1f, kDeck, 0}));
  // The bed: legs, frame, pad; the pad's top is the bed's height.
  const float padH = band == 0 ? 0.1f : (band == 4 ? 0.34f : 0.26f);
  // The pad's thickness is taken off the bed's height, not added to it, so the top stays at kBed
  // for a thin mat and a thick cushion alike. The dog's place and the effects in BuildSpaHouse are
  // set at kBed and would float or sink otherwise.
  const float frameTop = kBed - padH;
  for (float x : {-1.55f, 1.55f})
    for (float z : {-0.8f, 0.8f}) {
      // The top band's bulb is added round the plain leg and does not replace it.
      if (band == 4)
        shapes::Add(*m, shapes::Sphere{.radii = {0.18f, 0.3f, 0.18f}, .sides = 6, .rings = 3}, s.legs,
                    Place({x, kDeck + 0.25f, z}));
      // The legs run up to frameTop while the frame starts 0.14 lower, so they end inside it.
      shapes::Add(
          *m, shapes::Cylinder{.radius = 0.09f, .topRadius = 0.07f, .height = frameTop - kDeck, .sides = 6},
          s.legs, Place({x, kDeck, z}));
    }
  shapes::Add(*m, shapes::RoundedBox{{3.7f, 0.14f, 2.0f}, 0.06f, 1}, s.frame,
              Place({0, frameTop - 0.14f, 0}));
  shapes::Add(*m, shapes::RoundedBox{{3.5f, padH, 1.85f}, band == 0 ? 0.04f : 0.12f, 1},
              shapes::Paint(engine::Shade(s.pad, -0.08f), s.pad), Place({0, frameTop, 0}));
  // Six buttons from x -1.2 to 1.2, even ones at z -0.55 and odd ones at 0.55, centred 0.01 below
  // the pad's top so that about half of each shows.
  if (band >= 3)  // buttons in the padding
    for (int i = 0; i < 6; ++i)
      shapes::Add(*m, shapes::Sphere{.radii = glm::vec3(0.06f), .sides = 4, .rings = 2},
                  band == 4 ? fac::kGold : fac::kWhite,
                  Place({-1.2f + 0.48f * float(i), kBed - 0.01f, i % 2 ? 0.55f : -0.55f}));
  if (band == 4) {
    // A headboard of velvet in a gold frame, low enough to see the dog's head over.
    shapes::Add(*m, shapes::RoundedBox{{0.22f, 0.9f, 2.2f}, 0.1f, 1}, fac::kGold,
                Place({-1.95f, frameTop - 0.1f, 0}));
    // The velvet is 0.04 thicker than the gold board but 0.2 lower and 0.3 narrower, so it stands
    // out by 0.02 on each face with gold all round it.
    shapes::Add(*m, shapes::RoundedBox{{0.26f, 0.7f, 1.9f}, 0.12f, 1}, kVelvet, Place({-1.95f, frameTop, 0}));
    shapes::Add(*m, shapes::Sphere{.radii = glm::vec3(0.14f), .sides = 6, .rings = 3}, fac::kGold,
                Place({-1.95f, frameTop + 0.86f, 0}));
  }
  if (band >= 1) {
    // A rolled towel at the head for a pillow, and slippers at the foot.
    shapes::Add(*m, shapes::Capsule{.radius = 0.15f, .height = 1.4f, .sides = 6, .segments = 1}, fac::kWhite,
                Place({-1.45f, kBed - 0.04f, -0.7f}, {90, 0, 0}));
    // The slippers lie to either side of z 0, so the dog steps off at (kFoot, 0) between them.
    for (float z : {-1.05f, 1.05f})
      shapes::Add(*m, shapes::Sphere{.radii = {0.3f, 0.09f, 0.15f}, .sides = 7, .rings = 3},
                  band >= 3 ? kAccent : kAccentLight, Place({2.35f, kDeck + 0.06f, z}));
  }
  // By the bed's camera side: a bowl, then towels on a stool.
  if (band == 0) {
    kit::Bowl(*m, Place({0.7f, kDeck, 1.75f}), engine::Rgb(0xB9C6D3));
    // A bucket with a brush in it at the head.
    shapes::Add(*m, shapes::Cylinder{.radius = 0.3f, .topRadius = 0.36f, .height = 0.5f, .sides = 9},
                pal::kWood, Place({-3.0f, kDeck, 0.9f}));
    shapes::Add(*m, shapes::RoundedBox{{0.14f, 0.6f, 0.14f}, 0.05f, 1}, engine::Shade(pal::kWood, -0.3f),
                Place({-3.0f, kDeck + 0.3f, 0.9f}, {0, 0, 15}));
    shapes::Add(*m, shapes::RoundedBox{{0.7f, 0.12f, 0.5f}, 0.05f, 1}, kCream, Place({-3.0f, kDeck, -0.8f}));
  } else {
    const glm::u8vec4 towels[] = {kAccent, fac::kWhite, band >= 2 ? kMint : kAccentLight};
    TowelStool(*m, Place({0.4f, kDeck, 1.8f}), band >= 3 ? fac::kGold : pal::kWood, towels);
  }
  // At the head: plants, then a robe, a mirror and candles.
  switch (band) {
    // Each case is a whole set, because a mesh holds one band alone: what a band keeps from the
    // one before is added again. Band 0 needs nothing more, as its bucket and mat are placed
    // above.
    case 0:
      break;
    case 1:
      PottedBush(*m, Place({-3.1f, kDeck, -0.9f}), fac::kWhite, kAccent);
      break;
    case 2:
      PottedBush(*m, Place({-3.1f, kDeck, -0.9f}), fac::kWhite, kAccent);
      RobeStand(*m, Place({-3.2f, kDeck, 0.9f}), fac::kWhite, kAccent);
      LotionCart(*m, Place({0.9f, kDeck, -1.95f}), fac::kWhite);
      break;
    case 3:
      Mirror(*m, Place({-3.2f, kDeck, 0}), 2.5f, false);
      PottedBush(*m, Place({-3.4f, kDeck, -0.8f}), fac::kWhite, fac::kGold, 0.9f);
      RobeStand(*m, Place({-3.1f, kDeck, 1.3f}), fac::kWhite, fac::kGold);
      LotionCart(*m, Place({0.9f, kDeck, -1.95f}), fac::kGold);
      for (float z : {-0.55f, 0.55f}) Candle(*m, Place({-2.55f, kDeck, z}), fac::kGold);
      break;
    default:
      Mirror(*m, Place({-3.3f, kDeck, 0}), 3.0f, true);
      // The trunk bends towards its own +x; the turn of 200 degrees swings that over to -x, so the
      // crown leans away from the bed. The pot goes on the same spot.
      Palm(*m, Place({-3.2f, kDeck, 1.5f}) * Place({}, {0, 200, 0}), 2.4f);
      Pot(*m, Place({-3.2f, kDeck, 1.5f}), fac::kGold, fac::kWhite);
      PottedBush(*m, Place({-3.4f, kDeck, -0.9f}), fac::kGold, fac::kWhite, 0.8f);
      LotionCart(*m, Place({0.9f, kDeck, -1.95f}), fac::kGold);
      // The middle candle is the tall one; comparing with 0.0f is exact here because z takes the
      // list's own literals.
      for (float z : {-0.6f, 0.0f, 0.6f})
        Candle(*m, Place({-2.55f, kDeck, z}), fac::kGold, z == 0.0f ? 0.5f : 0.35f);
      // Rose petals strewn on the marble.
      for (int i = 0; i < 6; ++i)
        shapes::Add(
            *m, shapes::Sphere{.radii = {0.13f, 0.03f, 0.09f}, .sides = 4, .rings = 2}, kCarpet,
            Place({2.0f - 0.45f * float(i % 5), kDeck + 0.06f, (i % 2 ? 1.35f : -1.4f) + 0.1f * float(i % 3)},
                  {0, 37.0f * float(i), 0}));
      break;
  }
  return m;
}

// ---------------------------------------------------------------- the grounds

void House(Mesh& m) {
  const glm::vec3 c{kHouseX, 0, 0};
  constexpr float kDepth = 5.4f, kLength = 25.4f, kWalls = 3.6f, kRoof = 2.0f;
  // The front stands at x -14.1 + 2.7 = -11.4 and the eaves at 0.3 + 3.6 = 3.9. Pilasters, windows
  // and door hang on the first and the roof and emblem on the second, so a change of depth or wall
  // height carries them along.
  const float front = c.x + kDepth / 2;
  const float eaves = 0.3f + kWalls;
  kit::InPiece(m, [&](Mesh& p) {
    shapes::Add(p, shapes::RoundedBox{{kDepth + 1.0f, 0.35f, kLength + 1.0f}, 0.12f, 1}, pal::kStone,
                Place(c));
    shapes::Add(p, shapes::RoundedBox{{kDepth, kWalls, kLength}, 0.25f, 1},
                shapes::Paint(engine::Shade(kWall, -0.07f), kWall), Place(c + glm::vec3(0, 0.3f, 0)));
    // White pilasters along the front and a white band under the eaves.
    for (int i = 0; i <= 8; ++i)
      shapes::Add(p, shapes::RoundedBox{{0.3f, kWalls, 0.4f}, 0.08f, 1}, fac::kWhite,
                  Place({front, 0.3f, -kLength / 2 + kLength * float(i) / 8}));
    shapes::Add(p, shapes::RoundedBox{{0.3f, 0.35f, kLength + 0.2f}, 0.08f, 1}, fac::kWhite,
                Place({front + 0.05f, eaves - 0.35f, 0}));
    // The roof, a white ridge, and the emblem on it: a paw in a bubble, turned to the camera.
    const float half = kDepth / 2 + 0.7f;
    // A triangle across x, drawn out along z. half is 2.7 + 0.7 = 3.4, so the roof hangs 0.7 over
    // the walls.
    const glm::vec2 profile[] = {{-half, 0}, {half, 0}, {0, kRoof}};
    shapes::Add(p, shapes::Extrusion{.outline = profile, .depth = kLength + 1.2f, .bevel = 0.14f},
                shapes::Paint(kAccentDeep, kAccent), Place({c.x, eaves, 0}));
    shapes::Add(p, shapes::RoundedBox{{0.4f, 0.3f, kLength + 1.4f}, 0.12f, 1}, fac::kWhite,
                Place({c.x, eaves + kRoof - 0.1f, 0}));
    // Rows of tiles on both slopes, and a white trim along the eaves.
    const float slope = glm::degrees(std::atan2(kRoof, half));
    for (float side : {-1.0f, 1.0f}) {
      for (int row = 1; row <= 3; ++row) {
        // Rows at a quarter, half and three quarters of the way up: at f 0.5 a row lies 1.7 from
        // the ridge line and 1.0 above the eaves, lifted 0.02 to show. The slope, atan2(2, 3.4),
        // is about 30 degrees, and side's sign tips the row down towards its own eaves.
        const float f = float(row) / 4;
        shapes::Add(
            p, shapes::RoundedBox{{0.16f, 0.1f, kLength + 1.2f}, 0.04f, 1}, kAccentDeep,
            Place({c.x + side * half * (1 - f), eaves + kRoof * f + 0.02f, 0}, {0, 0, -side * slope}));
      }
      shapes::Add(p, shapes::RoundedBox{{0.3f, 0.16f, kLength + 1.3f}, 0.05f, 1}, fac::kWhite,
                  Place({c.x + side * (half - 0.1f), eaves - 0.05f, 0}));
    }
    // The emblem's own frame, its front towards local -z: the disc ends at z 0.12 - 0.25 = -0.13,
    // the ring lies at -0.14 and the paw at -0.16, each a little before the last. Keep that order
    // in depth, or the paw sinks into the disc.
    const glm::mat4 badge =
        Place({c.x + 0.4f, eaves + kRoof + 1.5f, 0}, {0, ParkCameraYaw, 0}, glm::vec3(1.3f));
    shapes::Add(p, shapes::RoundedBox{{0.3f, 1.0f, 0.3f}, 0.08f, 1}, fac::kWhite,
                Place({c.x + 0.4f, eaves + kRoof - 0.2f, 0}));
    shapes::Add(p, shapes::Cylinder{.radius = 1.3f, .height = 0.25f, .sides = 14}, fac::kWhite,
                badge * Place({0, 0, 0.12f}, {-90, 0, 0}));
    shapes::Add(p, shapes::Torus{.radius = 1.12f, .tubeRadius = 0.11f, .sides = 14, .tubeSides = 3}, kAccent,
                badge * Place({0, 0, -0.14f}, {-90, 0, 0}));
    AddPawPrint(p, 1.3f, kAccent, badge * Place({0, -0.05f, -0.16f}));
    // x, y and z are a place and w is the radius; glm::vec3(b) drops the w. The hot tub's bubbles
    // and PuffMesh use the same packing.
    for (glm::vec4 b : {glm::vec4(1.35f, 0.95f, 0, 0.3f), glm::vec4(1.75f, 1.5f, 0, 0.2f),
                        glm::vec4(-1.45f, 1.1f, 0, 0.22f)})
      shapes::Add(p, shapes::Sphere{.radii = glm::vec3(b.w), .sides = 6, .rings = 3},
                  shapes::Paint(engine::Rgb(0xA8E4F4), engine::Rgb(0xF2FCFF)), badge * Place(glm::vec3(b)));
    // A chimney that steams.
    shapes::Add(p, shapes::RoundedBox{{0.8f, 1.4f, 0.8f}, 0.1f, 1}, kWall,
                Place({c.x - 1.0f, eaves + 0.8f, 8.0f}));
    // The puffs start just over the chimney's top at eaves + 2.2, and each is higher, larger and
    // farther to -x than the last, with radii 0.35, 0.47 and 0.59.
    for (int i = 0; i < 3; ++i)
      shapes::Add(p, shapes::Sphere{.radii = glm::vec3(0.35f + 0.12f * float(i)), .sides = 6, .rings = 3},
                  engine::Rgb(0xFBF8FF),
                  Place({c.x - 1.0f - 0.3f * float(i), eaves + 2.5f + 0.55f * float(i), 8.0f}));
  });
  // The front: arched windows with flower boxes, the door under a striped awning.
  kit::InPiece(m, [&](Mesh& p) {
    // Draws a round-topped opening on the front, the white surround and then the pane before it; y
    // is its foot, and size its width along z and its straight height. A box is centred on x while
    // a cylinder starts at its base, so the offsets differ in order to end flush: 0.02 + 0.07 and
    // -0.05 + 0.14 both give 0.09, and the pane's two both give 0.12.
    auto arch = [&](float z, glm::vec2 size, glm::u8vec4 pane, float y) {
      shapes::Add(p, shapes::RoundedBox{{0.14f, size.y, size.x + 0.3f}, 0.05f, 1}, fac::kWhite,
                  Place({front + 0.02f, y, z}));
      shapes::Add(p, shapes::Cylinder{.radius = size.x / 2 + 0.15f, .height = 0.14f, .sides = 8}, fac::kWhite,
                  Place({front - 0.05f, y + size.y, z}, {0, 0, -90}));
      shapes::Add(p, shapes::RoundedBox{{0.16f, size.y - 0.15f, size.x}, 0.04f, 1}, pane,
                  Place({front + 0.04f, y + 0.08f, z}));
      shapes::Add(p, shapes::Cylinder{.radius = size.x / 2, .height = 0.16f, .sides = 8}, pane,
                  Place({front - 0.04f, y + size.y - 0.08f, z}, {0, 0, -90}));
    };
    const glm::u8vec4 blooms[] = {fac::kFlowerPink, fac::kFlowerWhite, kLavender};
    // The windows sit midway between the pilasters, which are 25.4 / 8 = 3.175 apart: -11.1 lies
    // between -12.7 and -9.5.
    for (float z : {-11.1f, -7.9f, -4.8f, 4.8f, 7.9f, 11.1f}) {
      arch(z, {1.4f, 1.3f}, pal::kGlass, 1.2f);
      shapes::Add(p, shapes::RoundedBox{{0.45f, 0.35f, 1.5f}, 0.06f, 1}, pal::kWood,
                  Place({front + 0.25f, 0.8f, z}));
      // Adding 20 keeps the number positive, since % on a negative one could give an index below
      // 0. Window -11.1 starts at colour 8 % 3 = 2, window -7.9 at 12 % 3 = 0.
      for (int i = 0; i < 4; ++i)
        shapes::Add(p, shapes::Sphere{.radii = glm::vec3(0.17f), .sides = 4, .rings = 2},
                    blooms[(i + static_cast<int>(z + 20)) % 3],
                    Place({front + 0.3f, 1.22f, z - 0.5f + 0.33f * float(i)}));
    }
    arch(0, {1.8f, 2.0f}, engine::Shade(pal::kWood, -0.1f), 0.3f);
    shapes::Add(p, shapes::Sphere{.radii = glm::vec3(0.09f), .sides = 5, .rings = 3}, fac::kGold,
                Place({front + 0.22f, 1.3f, 0.55f}));
    // Each slat is as wide as the step of 0.62, so the five join into one cloth from -1.55 to
    // 1.55, and the odd count puts the accent colour at both ends.
    for (int i = 0; i < 5; ++i)
      shapes::Add(p, shapes::RoundedBox{{1.3f, 0.1f, 0.62f}, 0.04f, 1}, i % 2 ? fac::kWhite : kAccent,
                  Place({front + 0.6f, 3.0f, -1.24f + 0.62f * float(i)}, {0, 0, -22}));
    for (float z : {-1.5f, 1.5f}) {
      shapes::Add(p, shapes::Cylinder{.radius = 0.12f, .height = 2.6f, .sides = 6}, fac::kWhite,
                  Place({front + 1.2f, 0.3f, z}));
      // z * 1.5 sets the pots at 2.25, outside the awning's posts at 1.5.
      PottedBush(p, Place({front + 0.9f, 0.3f, z * 1.5f}), fac::kWhite, kAccent, 0.8f);
    }
  });
}

// Holds what doesn't change with the band. Flat layers are kept apart by height so that they don't
// flicker through each other: the turf ends at 0.03, the deck's edge at 0.05, its boards at 0.06,
// and the lines between planks lie at 0.062. A new flat piece needs a height of its own where it
// overlaps one of these.
std::shared_ptr<Mesh> GroundMesh() {
  auto m = std::make_shared<Mesh>();
  const float entryZ = EntryZ(), exitZ = ExitZ();
  shapes::Add(*m, shapes::RoundedBox{{2 * kHalf, 0.1f, 2 * kHalf}, 0.05f, 1}, fac::kTurf,
              Place({0, -0.07f, 0}));
  // The teak deck under the beds, its planks running along x.
  kit::InPiece(*m, [&](Mesh& p) {
    const float width = kDeckTo - kDeckFrom;
    shapes::Add(p, shapes::RoundedBox{{width + 0.3f, 0.05f, 2 * kHalf - 1.0f}, 0.03f, 1},
                engine::Shade(kTeak, -0.2f), Place({(kDeckFrom + kDeckTo) / 2, 0.0f, 0}));
    shapes::Add(p, shapes::RoundedBox{{width, 0.06f, 2 * kHalf - 1.3f}, 0.03f, 1}, kTeak,
                Place({(kDeckFrom + kDeckTo) / 2, 0.0f, 0}));
    // The dark gaps between planks: 26 lines, 1.25 apart, from z -16.2 to 15.05.
    for (int i = 0; i < 26; ++i)
      shapes::Add(p, shapes::Plane{{width - 0.2f, 0.06f}}, engine::Shade(kTeak, -0.14f),
                  Place({(kDeckFrom + kDeckTo) / 2, 0.062f, -kHalf + 1.3f + 1.25f * float(i)}));
  });
  // Planters at the deck's front edge, between the units.
  for (float z : {-16.0f, -11.0f, -5.5f, 0.0f, 5.5f, 11.0f, 16.0f}) {
    // With the units 5.5 apart, the planters at 0, 5.5 and 11 stand midway between two beds. A dog
    // crosses from the walk to its bed at the bed's own z, so it passes between them; a new
    // spacing in kUnitZ means moving these too.
    Pot(*m, Place({kDeckTo - 0.5f, 0.06f, z}), fac::kWhite, kAccent, 0.8f);
    kit::Bush(*m, Place({kDeckTo - 0.5f, 0.4f, z}), 0.42f, fac::kLeaf);
    shapes::Add(*m, shapes::Sphere{.radii = glm::vec3(0.13f), .sides = 4, .rings = 2}, fac::kFlowerPink,
                Place({kDeckTo - 0.3f, 1.05f, z + 0.2f}));
  }
  // The tiled walk along the deck, the ways in and out from the gates.
  kit::InPiece(*m, [&](Mesh& p) {
    kit::PathStrip(p, {kWalkX, -kHalf + 1.4f}, {kWalkX, kHalf - 1.4f}, kWalkWidth, kTile, kTileKerb);
    // Both ways reach to the walk's middle line, so the strips overlap the walk and leave no gap
    // at the join.
    kit::PathStrip(p, {kHalf - 0.3f, entryZ}, {kWalkX, entryZ}, 2.2f, kTile, kTileKerb);
    kit::PathStrip(p, {kWalkX, exitZ}, {kHalf - 0.3f, exitZ}, 2.2f, kTile, kTileKerb);
    // Rose-tinted tiles set in the walk, two by two.
    for (int i = 0; i < 28; ++i)
      for (float dx : {-0.75f, 0.75f})
        if ((i + (dx > 0 ? 1 : 0)) % 2 == 0)
          shapes::Add(p, shapes::Plane{{1.3f, 1.0f}}, engine::Rgb(0xF6DDDD),
                      Place({kWalkX + dx, 0.056f, -kHalf + 2.3f + 1.1f * float(i)}));
  });
  // The lily pool between the gates: an oval of water in a stone rim, pads and flowers.
  kit::InPiece(*m, [&](Mesh& p) {
    // Rim and water are circles of radius 1 stretched to ovals, 4.4 by 3.2 for the stone and 3.9
    // by 2.7 for the water. The stone is solid up to 0.4, so the water lies on top of it at 0.41,
    // and the light patch and the lilies at 0.42.
    const glm::vec3 pool{11.0f, 0, 0};
    shapes::Add(p, shapes::Cylinder{.radius = 1, .height = 0.4f, .sides = 24, .rimRadius = 0.06f},
                pal::kStone, Place(pool, {}, {4.4f, 1, 3.2f}));
    shapes::Add(p, shapes::Disc{.radius = 1, .sides = 24}, kWater,
                Place(pool + glm::vec3(0, 0.41f, 0), {}, {3.9f, 1, 2.7f}));
    shapes::Add(p, shapes::Disc{.radius = 1, .sides = 20}, engine::Shade(kWater, 0.3f),
                Place(pool + glm::vec3(0.8f, 0.42f, 0.5f), {}, {1.6f, 1, 0.8f}));
    Lily(p, Place(pool + glm::vec3(-2.3f, 0.42f, -1.0f)), true);
    Lily(p, Place(pool + glm::vec3(-1.2f, 0.42f, -1.7f)), false);
    Lily(p, Place(pool + glm::vec3(2.4f, 0.42f, 1.2f)), true);
    Lily(p, Place(pool + glm::vec3(1.4f, 0.42f, 1.8f), {0, 40, 0}), false);
    // Round stones about it.
    for (glm::vec3 s : {glm::vec3(6.2f, 0, -2.0f), glm::vec3(6.3f, 0, 1.6f), glm::vec3(15.7f, 0, -1.0f),
                        glm::vec3(15.6f, 0, 2.1f)})
      shapes::Add(p, shapes::Sphere{.radii = {0.55f, 0.3f, 0.45f}, .sides = 7, .rings = 3},
                  engine::Shade(pal::kStone, -0.1f), Place(s + glm::vec3(0, 0.1f, 0)));
  });
  // A wooden hot tub in the near corner, steaming; a stone basin with a bamboo spout in the
  // other; stepping stones across the lawn.
  kit::InPiece(*m, [&](Mesh& p) {
    // The tub is a solid drum as well: its water is a disc 0.02 above the top at 0.9, and with a
    // radius of 1.62 against 1.8 it leaves the drum's edge showing as a rim.
    const glm::vec3 tub{9.5f, 0, 12.2f};
    shapes::Add(p, shapes::Cylinder{.radius = 1.8f, .height = 0.9f, .sides = 16, .rimRadius = 0.08f},
                shapes::Paint(engine::Shade(kTeak, -0.2f), kTeak), Place(tub));
    for (int i = 0; i < 2; ++i)
      shapes::Add(p, shapes::Torus{.radius = 1.82f, .tubeRadius = 0.06f, .sides = 16, .tubeSides = 3},
                  pal::kIron, Place(tub + glm::vec3(0, 0.25f + 0.4f * float(i), 0)));
    shapes::Add(p, shapes::Disc{.radius = 1.62f, .sides = 16}, kWater, Place(tub + glm::vec3(0, 0.92f, 0)));
    for (glm::vec4 b : {glm::vec4(0.5f, 0.95f, 0.3f, 0.2f), glm::vec4(-0.4f, 0.95f, -0.5f, 0.16f),
                        glm::vec4(-0.7f, 0.95f, 0.6f, 0.18f), glm::vec4(0.2f, 0.95f, -0.9f, 0.14f)})
      shapes::Add(p, shapes::Sphere{.radii = glm::vec3(b.w), .sides = 6, .rings = 3}, fac::kWhite,
                  Place(tub + glm::vec3(b)));
    shapes::Add(p, shapes::RoundedBox{{1.2f, 0.35f, 0.8f}, 0.1f, 1}, engine::Shade(kTeak, -0.1f),
                Place(tub + glm::vec3(-2.2f, 0, 0)));
    const glm::vec3 basin{7.0f, 0, -14.6f};
    // Unlike the pool and the tub, the basin has a real hollow: floor at 0.35, rim at 0.5 and the
    // water between them at 0.46.
    static constexpr glm::vec2 kBasin[] = {{0, 0}, {0.9f, 0}, {1.0f, 0.45f}, {0.8f, 0.5f}, {0, 0.35f}};
    shapes::Add(p, shapes::Lathe{.profile = kBasin, .sides = 12}, pal::kStone, Place(basin));
    shapes::Add(p, shapes::Disc{.radius = 0.8f, .sides = 12}, kWater, Place(basin + glm::vec3(0, 0.46f, 0)));
    shapes::Add(p, shapes::Cylinder{.radius = 0.09f, .height = 1.4f, .sides = 6}, engine::Rgb(0x8CC56A),
                Place(basin + glm::vec3(-1.1f, 0, 0)));
    // The turn of -70 about z tips the spout from the upright cane over the basin, its end 1.1 -
    // 0.85 = 0.25 from the middle.
    shapes::Add(p, shapes::Cylinder{.radius = 0.08f, .height = 0.9f, .sides = 6}, engine::Rgb(0x7DB85C),
                Place(basin + glm::vec3(-1.1f, 1.3f, 0), {0, 0, -70}));
    for (glm::vec2 st : {glm::vec2(12.7f, 8.0f), glm::vec2(12.0f, 9.0f), glm::vec2(11.5f, 10.0f)})
      shapes::Add(p, shapes::Cylinder{.radius = 0.45f, .height = 0.06f, .sides = 9},
                  engine::Shade(pal::kStone, -0.05f), Place({st.x, 0.02f, st.y}));
  });
  House(*m);
  // The fence, open at the two gates.
  const glm::u8vec4 white = fac::kWhite;
  // The pieces go round the plot from the corner at (17.5, -17.5) and back to it, broken on the
  // last side for the gates. That side counts on the exit lying at a larger z than the entry, by
  // more than 3.8, or its middle piece would run backwards.
  kit::PicketFence(*m, {kHalf, -kHalf}, {-kHalf, -kHalf}, white, kAccent);
  kit::PicketFence(*m, {-kHalf, -kHalf}, {-kHalf, kHalf}, white, kAccent);
  kit::PicketFence(*m, {-kHalf, kHalf}, {kHalf, kHalf}, white, kAccent);
  kit::PicketFence(*m, {kHalf, kHalf}, {kHalf, exitZ + kGateGap}, white, kAccent);
  kit::PicketFence(*m, {kHalf, exitZ - kGateGap}, {kHalf, entryZ + kGateGap}, white, kAccent);
  kit::PicketFence(*m, {kHalf, entryZ - kGateGap}, {kHalf, -kHalf}, white, kAccent);
  for (float z : {entryZ - kGateGap, entryZ + kGateGap, exitZ - kGateGap, exitZ + kGateGap})
    kit::GatePost(*m, {kHalf, z}, white, kAccent, 1.9f);
  // Planting: bamboo and trees behind, flowers in front where nothing may hide the beds.
  const glm::u8vec4 blooms[] = {fac::kFlowerPink, fac::kFlowerWhite, kLavender, fac::kFlowerYellow};
  Bamboo(*m, Place({-15.6f, 0, -15.4f}), 5.5f);
  Bamboo(*m, Place({-15.4f, 0, 15.5f}), 5.0f);
  Bamboo(*m, Place({-9.2f, 0, -16.2f}), 3.6f);
  kit::RoundTree(*m, Place({-15.8f, 0, -13.6f}), 4.4f, fac::kLeafDark);
  kit::Bush(*m, Place({-8.3f, 0, 16.2f}), 0.8f, fac::kLeaf);
  kit::FlowerBed(*m, Place({12.0f, 0, -12.3f}), {6.5f, 3.6f}, blooms, 61);
  kit::FlowerBed(*m, Place({15.2f, 0, 12.9f}), {2.8f, 6.0f}, blooms, 62);
  kit::FlowerBed(*m, Place({-8.2f, 0, 0}), {1.2f, 15.0f}, blooms, 63);
  kit::Bush(*m, Place({6.2f, 0, -15.8f}), 0.7f, fac::kLeafDark);
  kit::Bush(*m, Place({6.0f, 0, 15.8f}), 0.7f, fac::kLeaf);
  // Flower borders along the ways from the gates and beside the walk at the pool, clipped
  // bushes by the fence.
  kit::FlowerBed(*m, Place({11.2f, 0, entryZ - 1.9f}), {7.0f, 0.9f}, blooms, 66);
  kit::FlowerBed(*m, Place({9.5f, 0, exitZ + 1.9f}), {4.0f, 0.9f}, blooms, 67);
  kit::FlowerBed(*m, Place({5.6f, 0, -2.9f}), {1.2f, 3.4f}, blooms, 64);
  kit::FlowerBed(*m, Place({5.6f, 0, 2.9f}), {1.2f, 3.4f}, blooms, 65);
  // The colour goes by the whole part of x: 13.0 is odd and gets kLeaf, 8.8 counts as 8 and gets
  // kLeafDark.
  for (glm::vec3 b : {glm::vec3(13.0f, 0, 16.3f), glm::vec3(8.8f, 0, 16.4f), glm::vec3(16.2f, 0, -16.0f),
                      glm::vec3(10.0f, 0, -16.3f), glm::vec3(16.3f, 0, -8.6f), glm::vec3(16.3f, 0, 8.7f)})
    kit::Bush(*m, Place(b), 0.6f, int(b.x) % 2 ? fac::kLeaf : fac::kLeafDark);
  return m;
}

// The band's dressing of the grounds; each band has its own, richer than the one before.
std::shared_ptr<Mesh> SharedMesh(int band) {
  // From band 1 on the blocks add up, since each tests band >= n, and the mesh of one band is
  // complete by itself. The bench and towels of band 0 are the exception and appear there only.
  // Coordinates are the plot's, although BuildSpaHouse hangs the mesh under a unit.
  auto m = std::make_shared<Mesh>();
  const float entryZ = EntryZ();
  const glm::u8vec4 towels[] = {fac::kWhite, kCream};
  if (band == 0) {
    // Towels waiting on a plain bench, a watering can by the pool.
    kit::Bench(*m, Place({6.0f, 0, -11.0f}, {0, 0, 0}), pal::kWood, pal::kIron);
    TowelStool(*m, Place({5.9f, 0, -8.3f}), pal::kWood, towels);
  }
  if (band >= 1) {
    // Potted bushes along the walk, between the units' ways.
    for (float z : {-11.0f, 0.0f, 11.0f})
      PottedBush(*m, Place({5.2f, 0, z}), band >= 3 ? fac::kWhite : kTerracotta,
                 band >= 3 ? fac::kGold : kCream);
  }
  if (band >= 2) {
    // Loungers with towels on the lawn by the pool, lanterns at the pool's corners.
    const glm::u8vec4 pad = band >= 4 ? kVelvet : kAccentLight;
    // A lounger's back is at its -x end, so the half turn puts the back on the far side and the
    // seat looks across the walk to the beds.
    Lounger(*m, Place({8.4f, 0, -9.4f}, {0, 180, 0}), band >= 3 ? fac::kGold : fac::kWhite, pad);
    Lounger(*m, Place({8.4f, 0, 9.4f}, {0, 180, 0}), band >= 3 ? fac::kGold : fac::kWhite, pad);
    for (glm::vec2 c : {glm::vec2(7.0f, -3.6f), glm::vec2(15.0f, 3.6f)})
      LanternPost(*m, Place({c.x, 0, c.y}, {0, 180, 0}), band >= 3 ? fac::kGold : pal::kWood, kAccentLight);
  }
  if (band >= 3) {
    // A fountain in the pool, gold lamps along the walk.
    Fountain(*m, Place({11.0f, 0.4f, 0}), band >= 4);
    for (float z : {-14.5f, -5.5f, 5.5f, 14.5f})
      kit::LampPost(*m, Place({5.3f, 0, z}, {0, 180, 0}), 2.8f, fac::kGold, pal::kLamp);
  }
  if (band >= 4) {
    // The grand spa: a red carpet down the walk, a gold arch over the way in, flags on the
    // roof and stars on the house.
    kit::InPiece(*m, [&](Mesh& p) {
      // Gold and carpet start at the same height; the carpet is 0.01 thicker and 0.3 narrower, so
      // it lies on top with a gold border 0.15 wide along its sides.
      shapes::Add(p, shapes::RoundedBox{{1.7f, 0.04f, 2 * kHalf - 4.0f}, 0.05f, 1}, fac::kGold,
                  Place({kWalkX, 0.06f, 0}));
      shapes::Add(p, shapes::RoundedBox{{1.4f, 0.05f, 2 * kHalf - 4.2f}, 0.05f, 1}, kCarpet,
                  Place({kWalkX, 0.06f, 0}));
      const float archX = 14.0f;
      for (float side : {-1.0f, 1.0f}) {
        shapes::Add(p, shapes::Cylinder{.radius = 0.25f, .height = 3.8f, .sides = 8}, fac::kGold,
                    Place({archX, 0, entryZ + 1.6f * side}));
        shapes::Add(p, shapes::Sphere{.radii = glm::vec3(0.32f), .sides = 8, .rings = 4}, fac::kGold,
                    Place({archX, 3.9f, entryZ + 1.6f * side}));
      }
      // The arch's curve over the way, in short gold pieces from post to post.
      constexpr int kPieces = 9;
      for (int i = 0; i < kPieces; ++i) {
        // The middle of each of nine equal steps over the half circle: 10 degrees, then 30, and so
        // on to 170.
        const float a = 3.14159265f * (float(i) + 0.5f) / kPieces;
        // The piece's length lies along z, so it's turned about x by the curve's slope, with the
        // sign flipped because a positive turn would dip the +z end. The first piece, at 10
        // degrees, sits at y 3.96 and climbs by about 73 degrees; the middle one is level at 4.7.
        shapes::Add(p, shapes::RoundedBox{{0.3f, 0.3f, 0.62f}, 0.1f, 1}, fac::kGold,
                    Place({archX, 3.8f + 0.9f * std::sin(a), entryZ - 1.6f * std::cos(a)},
                          {-glm::degrees(std::atan2(0.9f * std::cos(a), 1.6f * std::sin(a))), 0, 0}));
      }
      kit::Star(p, Place({archX, 5.0f, entryZ}, {0, 180, 0}), 0.6f, fac::kGold);
      for (float z : {-12.0f, -4.0f, 4.0f, 12.0f})
        kit::Pennant(p, Place({kHouseX + 1.0f, 6.0f, z}), 2.2f, fac::kWhite, z < 0 ? kAccent : fac::kGold);
      for (float z : {-2.0f, 2.0f}) kit::Star(p, Place({kHouseX + 2.9f, 4.0f, z}), 0.4f, fac::kGold, 0.12f);
    });
  }
  return m;
}

// ---------------------------------------------------------------- coaches

CoachLook GroomerFor(int unit) {
  static constexpr glm::u8vec4 kSkins[] = {engine::Rgb(0xF5C9A6), engine::Rgb(0xC98B62),
                                           engine::Rgb(0xE8B48F), engine::Rgb(0x8E5B3E)};
  static constexpr glm::u8vec4 kHair[] = {engine::Rgb(0x4A3428), engine::Rgb(0xE0B050), engine::Rgb(0x2E2838),
                                          engine::Rgb(0xB4582F)};
  CoachLook look;
  look.skin = kSkins[unit % 4];
  // The step of 3 takes hair through its table the other way from skin: 2, 1, 0, 3 for units 0 to
  // 3, so those four differ in both. Units 4 and 5 come out like 0 and 1, ponytail included.
  look.hair = kHair[(unit * 3 + 2) % 4];
  look.ponytail = unit % 2 == 0;
  look.shirt = fac::kWhite;
  look.sleeves = {0, 0, 0, 0};
  look.trousers = kAccent;
  look.shoes = fac::kWhite;
  look.badge = kAccent;
  return look;
}

// Leaning over the bed, both hands kneading the dog's shoulders in turn.
CoachPose Massage(float t, float period) {
  CoachPose p;
  // a goes once round in a period, and the moving terms are sines of a or 2a, so the pose after a
  // period meets the one at its start. The arms swing against each other, 80 against 52 at a
  // quarter period, while lean and bob run twice as fast and so repeat for each hand.
  const float a = kTau * t / period;
  p.lean = -22 + 3 * std::sin(2 * a);
  p.nod = -14;
  p.armL = {66 + 14 * std::sin(a), 10};
  p.armR = {66 - 14 * std::sin(a), -10};
  p.bob = -0.05f + 0.03f * std::sin(2 * a);
  p.twist = 5 * std::sin(a);
  p.look = 6 * std::sin(a);
  p.tilt = 4 * std::sin(a);
  return p;
}

// Hands together in front, swaying, looking about.
CoachPose Waiting(float t, float period) {
  CoachPose p;
  p.armL = {30 + 3 * Wave(t, period), 14};
  p.armR = {30 + 3 * Wave(t, period), -14};
  p.lean = -2 + 2 * Wave(t, period);
  p.bob = 0.02f * Wave(t, period / 2);
  // The phase puts the nod at its crest while arms, lean and bob pass their middle, so the body
  // doesn't move all as one.
  p.nod = 4 * Wave(t, period, 0.25f);
  p.look = 14 * Wave(t, period * 2);
  p.turn = 4 * Wave(t, period * 2, 0.1f);
  return p;
}

// Clip and state take the same constant of TrainingObject_Spa as their name, so the two can't
// drift apart. The groomer starts in Idle, and the one controller serves all units.
std::shared_ptr<const engine::AnimatorController> GroomerController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState(TrainingObject_Spa::Idle, BakeCoachClip(TrainingObject_Spa::Idle, Waiting, 3.2f));
  controller->AddState(TrainingObject_Spa::CoachSpa,
                       BakeCoachClip(TrainingObject_Spa::CoachSpa, Massage, 1.8f));
  controller->SetEntry(TrainingObject_Spa::Idle);
  return controller;
}

// ---------------------------------------------------------------- the spa effects

// The five effects over a pampered dog, in the unit's frame from the bed's top. Each is a
// few small pieces on a looping cycle; the pieces run the same cycle at spread phases.
struct EffectPiece {
  // The piece's base place, used twice: as the object's first position in BuildSpaHouse and as the
  // start that the look's offset adds to.
  glm::vec3 at;
  // How far the piece runs ahead of the clip, as a part of a cycle.
  float phase;
};
// One row of the table in EffectLooks. The motion is held as plain function pointers, so a row's
// lambdas can't capture anything; what they need of the piece comes in as an argument. Where an
// offset doesn't come back to its start, the scale has to be about 0 at both ends of the cycle, or
// the jump would show.
struct EffectLook {
  const char* name;
  const char* state;
  float seconds;
  std::vector<EffectPiece> pieces;
  // Where a piece is and how big, at p in [0, 1) of its own cycle.
  glm::vec3 (*offset)(float p, const EffectPiece& piece);
  float (*scale)(float p);
  float spinZ;  // degrees a cycle, about the piece's face
};

// Grows until 0.2, holds at 1 until 0.84, swells to 1.35 by 0.9 and is gone by 0.95, after which
// Smooth's clamp keeps it at 0. At 0.87 the swell is half done: 1 + 0.35 * 0.5 = 1.175.
// Neighbouring stages meet at the same value, so a new limit or factor in one line has to go into
// the next as well.
float RiseAndPop(float p) {
  if (p < 0.2f) return Smooth(p / 0.2f);
  if (p < 0.84f) return 1;
  if (p < 0.9f) return 1 + 0.35f * Smooth((p - 0.84f) / 0.06f);
  return 1.35f * (1 - Smooth((p - 0.9f) / 0.05f));
}
// Comes up to 0.4 by 0.15, then grows evenly to 0.4 + 0.7 = 1.1 at 0.7, the value the fade starts
// from, and is gone by 0.98.
float SwellAndFade(float p) {
  if (p < 0.15f) return 0.4f * Smooth(p / 0.15f);
  if (p < 0.7f) return 0.4f + 0.7f * (p - 0.15f) / 0.55f;
  return 1.1f * (1 - Smooth((p - 0.7f) / 0.28f));
}
// Largest at a quarter of the cycle and 0 through the second half. With the sparkles' phases a
// quarter apart, at a tenth of the clip the pieces are at 0.1, 0.35, 0.6 and 0.85, so the first
// two show.
float Twinkle(float p) { return p < 0.5f ? std::sin(3.14159265f * p / 0.5f) : 0.0f; }
// Two fades multiplied: full size from 0.15 to 0.8, nothing from 0.98 on.
float InAndOut(float p) { return Smooth(p / 0.15f) * (1 - Smooth((p - 0.8f) / 0.18f)); }

// A row's place in this list is its number elsewhere: the controllers, the meshes in
// MakeSpaHouseKit and the slots of AnimatorSpa are matched to it by index alone. Moving or adding
// a row means changing the mesh list in the same way.
std::vector<EffectLook> EffectLooks() {
  return {
      {"Bubbles",
       TrainingObject_Spa::SpaStates[0],
       2.4f,
       {{{0.8f, 0.4f, 0.35f}, 0},
        {{-0.3f, 0.5f, -0.4f}, 0.25f},
        {{0.2f, 0.3f, 0.55f}, 0.5f},
        {{-0.9f, 0.6f, 0.1f}, 0.75f}},
       [](float p, const EffectPiece& e) {
         // One and a half swings a cycle don't close, so x differs between the cycle's ends, where
         // RiseAndPop has the bubble at nothing. The phase also shifts the swing, so the bubbles
         // don't sway together.
         return e.at + glm::vec3(0.15f * std::sin(kTau * 1.5f * p + e.phase * 5), 1.8f * p, 0);
       },
       RiseAndPop,
       0},
      {"Steam",
       TrainingObject_Spa::SpaStates[1],
       3.2f,
       {{{-1.0f, 0.6f, -0.2f}, 0}, {{-0.8f, 0.6f, 0.25f}, 0.33f}, {{-1.2f, 0.6f, 0.05f}, 0.66f}},
       [](float p, const EffectPiece& e) {
         return e.at + glm::vec3(-0.3f * p, 2.0f * p, 0.2f * std::sin(kTau * p));
       },
       SwellAndFade,
       0},
      {"Sparkles",
       TrainingObject_Spa::SpaStates[2],
       1.8f,
       {{{0.9f, 0.9f, 0.6f}, 0},
        {{-0.4f, 1.2f, -0.6f}, 0.25f},
        {{0.3f, 0.7f, 0.9f}, 0.5f},
        {{-1.2f, 1.0f, 0.5f}, 0.75f}},
       [](float, const EffectPiece& e) { return e.at; },
       Twinkle,
       180},
      {"Hearts",
       TrainingObject_Spa::SpaStates[3],
       3.0f,
       {{{1.0f, 1.0f, 0.3f}, 0}, {{0.4f, 1.0f, 0.5f}, 0.5f}},
       [](float p, const EffectPiece& e) {
         // Sine and cosine of one angle carry the heart once round a circle of radius 0.25 while
         // it rises 1.9.
         return e.at + glm::vec3(0.25f * std::sin(kTau * p), 1.9f * p, 0.25f * std::cos(kTau * p));
       },
       InAndOut,
       0},
      {"Petals",
       TrainingObject_Spa::SpaStates[4],
       3.6f,
       {{{0.9f, 3.0f, 0.5f}, 0},
        {{-0.2f, 3.0f, -0.6f}, 0.2f},
        {{0.4f, 3.0f, 0.8f}, 0.4f},
        {{-1.0f, 3.0f, 0.2f}, 0.6f},
        {{0.1f, 3.0f, -0.2f}, 0.8f}},
       [](float p, const EffectPiece& e) {
         // Falls from 3.0 to 0.3 above the bed's top, so a petal fades out in the air before it
         // reaches the pad.
         return e.at + glm::vec3(0.4f * std::sin(kTau * p * 1.3f), -2.7f * p, 0.3f * std::cos(kTau * p));
       },
       InAndOut,
       540},
  };
}

// A looping curve through samples of f over [0, 1) of the clip, straight between samples so
// that a piece jumping back to its start (while shrunk to nothing) does not overshoot.
engine::AnimationCurve LoopCurve(float seconds, const std::function<float(float)>& f) {
  // 36 steps make 37 keys; for the petals' 3.6 seconds that is a key every 0.1 seconds.
  constexpr int kSamples = 36;
  std::vector<engine::Keyframe> keys;
  for (int i = 0; i <= kSamples; ++i) {
    const float u = float(i) / kSamples;
    // The last key takes the value at 0, so both ends are exactly equal and the loop closes
    // without a step, whatever rounding does to the phase.
    keys.push_back({u * seconds, f(i == kSamples ? 0.0f : u)});
  }
  for (size_t i = 0; i < keys.size(); ++i) {
    auto& k = keys[i];
    // Each side of a key gets the slope of the line to its neighbour on that side, which is what
    // keeps the curve straight between keys. The two outer sides have no neighbour and get 0.
    // seconds has to be above 0, so that the key times differ.
    k.inTangent = i == 0 ? 0 : (k.value - keys[i - 1].value) / (k.time - keys[i - 1].time);
    k.outTangent = i + 1 == keys.size() ? 0 : (keys[i + 1].value - k.value) / (keys[i + 1].time - k.time);
  }
  return engine::AnimationCurve(std::move(keys));
}

std::shared_ptr<const engine::AnimatorController> EffectController(const EffectLook& look) {
  using engine::AnimProperty;
  // Idle holds the effect at scale 0 and the play state holds it at 1, so a change of state is
  // what hides or shows it, with no object switched on or off.
  auto idle = std::make_shared<engine::AnimationClip>(TrainingObject_Spa::Idle, 1.0f, true);
  auto play = std::make_shared<engine::AnimationClip>(look.state, look.seconds, true);
  for (AnimProperty axis :
       {AnimProperty::LocalScaleX, AnimProperty::LocalScaleY, AnimProperty::LocalScaleZ}) {
    idle->Curve("", axis, engine::AnimationCurve::Constant(0));
    play->Curve("", axis, engine::AnimationCurve::Constant(1));
  }
  for (size_t i = 0; i < look.pieces.size(); ++i) {
    const EffectPiece piece = look.pieces[i];
    // These names have to match the objects BuildSpaHouse makes under each effect, since the
    // curves reach their pieces by path.
    const std::string path = "P" + std::to_string(i);
    // Adds the phase to the clip's time and keeps the remainder, which is the piece's own place in
    // its cycle: 0.9 with a phase of 0.25 gives 0.15.
    const auto cycle = [piece](float u) { return std::fmod(u + piece.phase, 1.0f); };
    const AnimProperty positions[] = {AnimProperty::LocalPositionX, AnimProperty::LocalPositionY,
                                      AnimProperty::LocalPositionZ};
    for (int axis = 0; axis < 3; ++axis) {
      auto offset = look.offset;
      play->Curve(path, positions[axis],
                  LoopCurve(look.seconds, [=](float u) { return offset(cycle(u), piece)[axis]; }));
    }
    auto scale = look.scale;
    for (AnimProperty axis :
         {AnimProperty::LocalScaleX, AnimProperty::LocalScaleY, AnimProperty::LocalScaleZ})
      play->Curve(path, axis, LoopCurve(look.seconds, [=](float u) { return scale(cycle(u)); }));
    // The angle starts ahead by the phase too: a sparkle with phase 0.25 turns from 45 to 225
    // degrees. Half a turn leaves the four-pointed star looking the same, so its restart isn't
    // seen.
    if (look.spinZ != 0)
      play->Curve(path, AnimProperty::LocalEulerZ,
                  engine::AnimationCurve::Linear(0, look.spinZ * piece.phase, look.seconds,
                                                 look.spinZ * (piece.phase + 1)));
  }
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState(TrainingObject_Spa::Idle, idle);
  controller->AddState(look.state, play);
  controller->SetEntry(TrainingObject_Spa::Idle);
  return controller;
}

std::shared_ptr<Mesh> BubbleMesh() {
  auto m = std::make_shared<Mesh>();
  shapes::Add(*m, shapes::Sphere{.radii = glm::vec3(0.2f), .sides = 6, .rings = 4},
              shapes::Paint(engine::Rgb(0xA8E4F4), engine::Rgb(0xF2FCFF)));
  return m;
}

std::shared_ptr<Mesh> PuffMesh() {
  auto m = std::make_shared<Mesh>();
  for (glm::vec4 b : {glm::vec4(0, 0, 0, 0.32f), glm::vec4(0.22f, 0.08f, 0.1f, 0.24f),
                      glm::vec4(-0.2f, 0.1f, -0.08f, 0.22f)})
    shapes::Add(*m, shapes::Sphere{.radii = glm::vec3(b.w), .sides = 5, .rings = 3},
                shapes::Paint(engine::Rgb(0xE9E4F2), engine::Rgb(0xFFFFFF)), Place(glm::vec3(b)));
  return m;
}

std::shared_ptr<Mesh> StarMesh() {
  auto m = std::make_shared<Mesh>();
  std::vector<glm::vec2> outline;
  // Corners by turns at 0.3 and 0.09 from the middle make a star of four points. The first is at
  // 90 degrees, straight up, and the angle grows, so the outline runs anticlockwise.
  for (int i = 0; i < 8; ++i) {
    const float a = 1.5707963f + float(i) * kTau / 8;
    const float r = i % 2 ? 0.09f : 0.3f;
    outline.push_back({r * std::cos(a), r * std::sin(a)});
  }
  shapes::Add(*m, shapes::Extrusion{.outline = outline, .depth = 0.06f, .bevel = 0.01f},
              shapes::Paint(fac::kGold, engine::Rgb(0xFFF6C8)));
  return m;
}

std::shared_ptr<Mesh> HeartMesh() {
  auto m = std::make_shared<Mesh>();
  std::vector<glm::vec2> outline;
  // An even count puts a corner on both sharp places of the heart: the notch at i = 0 and the tip
  // at i = 7, half a turn on. An odd count would cut the tip off.
  constexpr int kPoints = 14;
  for (int i = 0; i < kPoints; ++i) {
    // The classic heart curve, walked the other way round so the outline runs anticlockwise.
    const float t = -float(i) * kTau / kPoints;
    const float x = 16 * std::pow(std::sin(t), 3.0f);
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // The curve reaches 16 to each side and 17 down, so the factor brings it to about 0.26 and
    // 0.27.
    outline.push_back(glm::vec2(x, y) * 0.016f);
  }
  shapes::Add(*m, shapes::Extrusion{.outline = outline, .depth = 0.1f, .bevel = 0.02f},
              shapes::Paint(engine::Rgb(0xF0508C), engine::Rgb(0xFF8DB8)));
  return m;
}

std::shared_ptr<Mesh> PetalMesh() {
  auto m = std::make_shared<Mesh>();
  shapes::Add(*m, shapes::Sphere{.radii = {0.2f, 0.05f, 0.13f}, .sides = 5, .rings = 2},
              shapes::Paint(kAccent, engine::Rgb(0xFFD3E6)), Place({}, {20, 0, 0}));
  return m;
}

}  // namespace

// ---------------------------------------------------------------- the kit

struct SpaHouseKit {
  std::shared_ptr<const Mesh> ground;
  // Both go by band; one bed mesh serves all the units of its band.
  std::array<std::shared_ptr<const Mesh>, 5> beds, shared;
  std::array<CoachParts, kSpaUnits> groomers;
  std::shared_ptr<const engine::AnimatorController> groomerController;
  // The two vectors below run beside this one: the same index in each is the same effect.
  std::vector<EffectLook> effects;
  std::vector<std::shared_ptr<const engine::AnimatorController>> effectControllers;
  std::vector<std::shared_ptr<const Mesh>> effectMeshes;
  SpaceHintKit hint;
  NameBoards boards;
};

std::shared_ptr<const SpaHouseKit> MakeSpaHouseKit() {
  auto made = std::make_shared<SpaHouseKit>();
  made->ground = SeenInThePark(*GroundMesh());
  for (int band = 0; band < 5; ++band) {
    made->beds[static_cast<size_t>(band)] = SeenInThePark(*BedMesh(band));
    made->shared[static_cast<size_t>(band)] = SeenInThePark(*SharedMesh(band));
  }
  for (int unit = 0; unit < kSpaUnits; ++unit)
    made->groomers[static_cast<size_t>(unit)] = MakeCoachParts(GroomerFor(unit));
  made->groomerController = GroomerController();
  made->effects = EffectLooks();
  for (const EffectLook& look : made->effects) made->effectControllers.push_back(EffectController(look));
  // One mesh for each row of EffectLooks, in its order: BuildSpaHouse indexes this list by the
  // effect's number and doesn't look at its size.
  made->effectMeshes = {BubbleMesh(), PuffMesh(), StarMesh(), HeartMesh(), PetalMesh()};
  made->hint = MakeSpaceHintKit();
  made->boards = MakeNameBoards(kAccent);
  return made;
}

// The point on the ground under the bed's middle. The units are numbered outwards, 5.5 apart: 0 at
// z -2.75, 1 at 2.75, up to 5 at 13.75. The number indexes kUnitZ directly, so it has to be from 0
// to kSpaUnits - 1.
glm::vec3 SpaUnitPlace(int unit) { return {kBedX, 0, kUnitZ[unit]}; }

// Fills root from the kit: first the ground and the bands' looks, then, unit by unit, the objects
// that the training object works with. spa gets plain pointers to objects made here under root, so
// a piece taken out of the tree has to be taken out of spa as well.
void BuildSpaHouse(SceneObject& root, const SpaHouseKit& made) {
  StandOnPlot(root, Plot(), kHalf);
  auto& spa = root.Add<TrainingObject_Spa>();
  spa.ID = kSpaId;

  PropPart(root, "Ground", {0, 0, 0}, made.ground);

  // The five looks: a bed per unit; the first unit's also carries the band's grounds.
  SceneObject& levels = PropJoint(root, "Levels", {0, 0, 0});
  for (int band = 0; band < 5; ++band) {
    SceneObject& look = PropJoint(levels, "Band" + std::to_string(band), {0, 0, 0});
    // spa gets the band's joint, above its beds, grounds and name board, so one object stands for
    // the whole look.
    spa.Levels[static_cast<size_t>(band)] = &look;
    for (int unit = 0; unit < kSpaUnits; ++unit)
      PropPart(look, "Unit" + std::to_string(unit), SpaUnitPlace(unit), made.beds[static_cast<size_t>(band)]);
    // Child(0) is Unit0, the first part added to this band, so the loop above has to run first.
    // Minus its place, (3, 0, 2.75), cancels the unit's offset, and the grounds and the board come
    // out in the plot's frame.
    SceneObject& shared =
        PropPart(*look.Child(0), "Shared", -SpaUnitPlace(0), made.shared[static_cast<size_t>(band)]);
    // The name board between the gates: plain at first, grand from band 3.
    SceneObject& board = PropJoint(shared, "ObjectsText", {15.3f, 0, -12.4f});
    std::vector<SceneObject*> texts = BuildNameBoards(board, made.boards, "Training_T6_Name");
    // Of two texts, bands 0 to 2 keep the first and bands 3 and 4 the second; with any other
    // number none is hidden.
    if (texts.size() == 2) texts[band >= 3 ? 0 : 1]->SetActive(false);
  }

  // The units: coach object with its groomer, the five effects, the walks, the place.
  SceneObject& units = PropJoint(root, "Units", {0, 0, 0});
  SceneObject& paths = PropJoint(root, "Paths", {0, 0, 0});
  SceneObject& spots = PropJoint(root, "Spots", {0, 0, 0});
  const float entryZ = EntryZ(), exitZ = ExitZ(), gateX = GateX();
  for (int j = 0; j < kSpaUnits; ++j) {
    const glm::vec3 bed = SpaUnitPlace(j);
    const float z = bed.z;
    SceneObject& unit = PropJoint(units, "Unit" + std::to_string(j), bed);
    // The joint stands at the bed's middle, so turning it swings the groomer round the bed. It's
    // raised to the bed's top, and the -kBed in kFigure takes that height back.
    SceneObject& coach = PropJoint(unit, "Coach", {0, kBed, 0}, TrainingObject_Spa::CoachIdleEuler);
    SceneObject& figure = BuildCoach(coach, "Figure", made.groomers[static_cast<size_t>(j)],
                                     made.groomerController, kFigure, kFigureYaw);
    SceneObject& effects = PropJoint(unit, "Effects", {0, kBed, 0});

    SpaElement element;
    element.TransformCoach = &coach;
    element.AnimatorCoach = figure.Get<engine::Animator>();
    // Stops at the shorter of the two, so an effect beyond AnimatorSpa's slots isn't built.
    for (size_t k = 0; k < made.effects.size() && k < element.AnimatorSpa.size(); ++k) {
      const EffectLook& look = made.effects[k];
      SceneObject& effect = PropJoint(effects, look.name, {0, 0, 0});
      // Starts at nothing, like the Idle clip, so the effect doesn't show before its animator
      // first sets a pose.
      effect.GetTransform().SetLocalScale(glm::vec3(0));
      for (size_t i = 0; i < look.pieces.size(); ++i) {
        SceneObject& piece =
            PropPart(effect, "P" + std::to_string(i), look.pieces[i].at, made.effectMeshes[k], false);
        // Turned towards the park camera once; of the angles the clips write only z, so this yaw
        // stays while a piece spins about its face.
        piece.GetTransform().SetLocalEuler({0, ParkCameraYaw, 0});
      }
      auto& animator = effect.Add<engine::Animator>();
      animator.poseWhenDrawn = true;  // its curves move the pieces only
      animator.SetController(made.effectControllers[k]);
      element.AnimatorSpa[k] = &animator;
    }

    // The ways hang at the plot's origin and not under the unit, so their points are in the plot's
    // frame, as the gates are.
    SceneObject& way = PropJoint(paths, "Unit" + std::to_string(j), {0, 0, 0});
    // Makes one object for each point, P0 onwards in walking order, and returns pointers to them
    // in that order.
    auto points = [&](const char* name, const std::vector<glm::vec3>& at) {
      SceneObject& path = PropJoint(way, name, {0, 0, 0});
      training_walks::Points refs;
      for (size_t p = 0; p < at.size(); ++p) refs.push_back(&PropJoint(path, "P" + std::to_string(p), at[p]));
      return refs;
    };
    const glm::vec3 foot{bed.x + kFoot, 0, z};
    // From the gate to the near lane, along it to the unit's z, then across the deck to the bed's
    // foot, which for unit 0 is (-0.4, 0, -2.75). Each leg runs along x or z alone, which keeps
    // the dog on the tiles and clear of the planters.
    element.StartPath = points("In", {{kInsideGate, 0, entryZ}, {kInLane, 0, entryZ}, {kInLane, 0, z}, foot});
    // Starts where the way in ended and takes the far lane, 3.6 against 2.2, so dogs going out
    // pass those coming in 1.4 apart. It ends on the gate's line, while the way in begins inside
    // it.
    element.EndPath = points(
        "Out", {foot, {kOutLane, 0, z}, {kOutLane, 0, exitZ}, {kInsideGate, 0, exitZ}, {gateX, 0, exitZ}});
    // element is moved from here, so nothing after this line may use it. Element j, spot j and
    // TrainingPos j belong to unit j, so each round has to add exactly one of each.
    spa.SpaElements.push_back(std::move(element));

    SceneObject& spot = PropJoint(spots, "Spot" + std::to_string(j), bed + glm::vec3(0.3f, 0.06f, 0));
    // Takes back the spot's shift of 0.3 and 0.06, so Pos comes out over the bed's middle at the
    // height kBed, where the dog lies, while the spot itself stays at the deck's height.
    SceneObject& pos = PropJoint(spot, "Pos", glm::vec3(-0.3f, kBed - 0.06f, 0));
    spa.TrainingPos.push_back(&pos.GetTransform());
  }

  // The hint goes to unit 1, the second to be bought. It takes the position of the spot, which is
  // in the plot's frame; that of Pos is relative to the spot and would land near the plot's
  // middle.
  spa.ObjectBuySpaceTip = &BuildSpaceHint(root, made.hint, spa.TrainingPos[1]->Parent()->LocalPosition());
}

}  // namespace dogpark::content
