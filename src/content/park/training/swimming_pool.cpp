/*
 * Builds the swimming facility: its ground, one look for each of five bands, its people, paths and
 * training spots, and the courses that carry a dog through a lap. One lap fraction from 0 to 1
 * drives the swim: SwimAt gives the place, OutOfWater the mix of trot and stroke, and
 * SwimmingCourses bakes both into motion relative to the pool spot. The layout constants near the
 * top are shared by the meshes, the paths and the swim, so moving one moves all that depend on it.
 * Meshes and controllers are made once into a kit, which the builder then reads to assemble the
 * scene objects. Positions are relative to the plot's centre.
 */
#include "content/park/training/swimming_pool.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/dogs/dog_motions.h"
#include "content/dogs/dog_pose.h"
#include "content/dogs/dog_rig.h"
#include "content/park/dog_template.h"
#include "content/park/park_facing.h"
#include "content/park/park_map.h"
#include "content/park/props/prop_kit.h"
#include "content/park/props/prop_palette.h"
#include "content/park/training/facility_kit.h"
#include "content/park/training/facility_palette.h"
#include "content/park/training/smooth_path.h"
#include "content/park/training/space_hint.h"
#include "content/park/training/training_signs.h"
#include "content/park/training/training_templates.h"
#include "content/people/coach_model.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/animation_clip.h"
#include "engine/graphics/color.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/scene_object.h"
#include "park/training/training_object_swimming.h"

namespace dogpark::content {
using engine::Mesh;
using engine::SceneObject;
namespace shapes = engine::shapes;
namespace kit = facility_kit;
namespace pal = prop_palette;
namespace fac = facility_palette;
using shapes::Place;

namespace {

constexpr float kPi = 3.14159265f;

constexpr glm::u8vec4 kAccent = fac::kSwimming;
const glm::u8vec4 kAccentDeep = engine::Shade(fac::kSwimming, -0.25f);
constexpr glm::u8vec4 kWater = engine::Rgb(0x5CC8E8);
const glm::u8vec4 kWaterDeep = engine::Shade(kWater, -0.16f);
const glm::u8vec4 kWaterMid = engine::Shade(kWater, -0.08f);
constexpr glm::u8vec4 kWaterLight = engine::Rgb(0xB9EEF8);
const glm::u8vec4 kFloorLine = engine::Shade(kWater, -0.3f);
constexpr glm::u8vec4 kTile = engine::Rgb(0xCDEFF5);
constexpr glm::u8vec4 kCoping = engine::Rgb(0xFFF8EA);
constexpr glm::u8vec4 kDeck = engine::Rgb(0xF4E9D3);
constexpr glm::u8vec4 kDeckDark = engine::Rgb(0xE8D8BA);
constexpr glm::u8vec4 kChrome = engine::Rgb(0xD6DCE6);
constexpr glm::u8vec4 kRed = engine::Rgb(0xF2605A);
constexpr glm::u8vec4 kYellow = engine::Rgb(0xF7C948);
constexpr glm::u8vec4 kCoral = engine::Rgb(0xFF8F70);
constexpr glm::u8vec4 kPalmTrunk = engine::Rgb(0xB9895A);

// ---------------------------------------------------------------- the plan

constexpr float kHalf = 17.5f;  // the plot is 35 square
// Half the width of a gate opening: the fence stops this far on either side of a gate's z, which
// leaves a gap of 3.8.
constexpr float kGateGap = 1.9f;
// The water, inside the rim; the rim stands round it, the deck round that.
constexpr float kPoolX0 = -13.0f, kPoolX1 = 10.0f, kPoolZ = 8.5f;
// The rim lies outside the water, so its outer sides are at x = -13.8 and 10.8, and the deck edges
// below must stay beyond those.
constexpr float kRim = 0.8f;
constexpr float kRimTop = 0.5f;
constexpr float kDeckX0 = -16.2f, kDeckX1 = 13.6f, kDeckZ = 12.2f;
constexpr float kDeckTop = 0.04f;
// Where a dog stands on the deck before it leaps in and after it climbs out, and the pool
// spot in the water between the entry edge and the first stroke.
constexpr glm::vec3 kEntryEdge{11.6f, 0, -5.0f};
constexpr glm::vec3 kExitEdge{11.6f, 0, 5.0f};
// The swim's keys are stored as offsets from this point and the training spots are placed on it.
// Both must keep using the same constant, or the dog would swim beside its course.
constexpr glm::vec3 kSpot{9.0f, kPoolWaterY, -5.0f};

// The park map must hold a plot for kSwimmingId, since the result is dereferenced straight away.
const FacilityPlot& Plot() { return *TheParkMap().Facility(kSwimmingId); }
// Takes off the plot's centre and nothing else, so the result still runs along the world's axes.
glm::vec3 Local(glm::vec3 world) { return world - Plot().Ground.Centre; }
float EntryZ() { return Local(Plot().Entry).z; }
float ExitZ() { return Local(Plot().Exit).z; }

// ---------------------------------------------------------------- the swim

// The leap in and the climb out, as fractions of the swim.
constexpr float kLeapIn = 0.05f;
// The climb takes as long as the leap, 0.05 of the lap each, which leaves 0.9 of the lap for the
// lanes.
constexpr float kClimbOut = 0.95f;
constexpr float kLeapHeight = 1.3f;

// The swim's course in the water: down the south lane, round the far end, up the north lane.
constexpr std::array<glm::vec2, 10> kLanePoints = {{{8.0f, -5.0f},
                                                    {2.0f, -5.4f},
                                                    {-4.0f, -5.2f},
                                                    {-8.6f, -4.3f},
                                                    {-10.9f, -1.6f},
                                                    {-10.9f, 1.6f},
                                                    {-8.6f, 4.3f},
                                                    {-4.0f, 5.2f},
                                                    {2.0f, 5.4f},
                                                    {8.0f, 5.0f}}};

glm::vec2 CourseAt(float part) {
  // The curve is built on the first call and then reused by every later one. SwimAt joins the leap
  // to the first lane point and the climb to the last, so the curve has to begin and end on those
  // points for the swim to run without a jump.
  static const SmoothPath course(kLanePoints);
  return course.At(part);
}

float Ease(float x) {
  // The clamp keeps inputs outside 0 to 1 at the end values. The cubic is flat at both ends, so
  // blends start and stop gently: 0.25 gives about 0.16, 0.5 gives 0.5.
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3 - 2 * x);
}

// Above the water line while the dog is out of it: 1 on the deck, 0 in the water.
float OutOfWater(float lap) {
  // Halfway through the leap, at lap 0.025, this gives 0.5. It reaches 0 at kLeapIn, the value of
  // the middle stretch, so the change of branch doesn't show.
  if (lap < kLeapIn) return 1 - Ease(lap / kLeapIn);
  if (lap > kClimbOut) return Ease((lap - kClimbOut) / (1 - kClimbOut));
  return 0;
}

// The height of the arc of the leap and the climb above the straight line between deck and
// water.
float Arc(float lap) {
  // Half a sine wave, zero at both ends so that it adds nothing on the deck or at the water line.
  // It peaks at 1.3 at lap 0.025, while the climb below peaks at 0.78 at lap 0.975.
  if (lap < kLeapIn) return kLeapHeight * std::sin(kPi * lap / kLeapIn);
  if (lap > kClimbOut) return 0.6f * kLeapHeight * std::sin(kPi * (lap - kClimbOut) / (1 - kClimbOut));
  return 0;
}

// Plan points hold x and z, so the second component of the pair becomes z.
glm::vec3 Flat(glm::vec2 p, float y) { return {p.x, y, p.y}; }

// Where the body's water line is on the swim; the swim pose hangs below it.
glm::vec3 SwimAt(float lap) {
  glm::vec2 p;
  if (lap < kLeapIn) {
    // The leap crosses the rim in a straight line in plan; its height is worked out separately at
    // the end.
    p = glm::mix(glm::vec2(kEntryEdge.x, kEntryEdge.z), kLanePoints.front(), lap / kLeapIn);
  } else if (lap > kClimbOut) {
    p = glm::mix(kLanePoints.back(), glm::vec2(kExitEdge.x, kExitEdge.z),
                 (lap - kClimbOut) / (1 - kClimbOut));
  } else {
    // Stretches the lap between leap and climb to 0 to 1 for the course: lap 0.275 becomes 0.225 /
    // 0.9 = 0.25.
    p = CourseAt((lap - kLeapIn) / (kClimbOut - kLeapIn));
  }
  const float out = OutOfWater(lap);
  // On the deck the base height is 0 and in the water it is kPoolWaterY. At lap 0.025 it is half
  // of kPoolWaterY plus the full 1.3 of the arc.
  return Flat(p, kPoolWaterY * (1 - out) + Arc(lap));
}

// ---------------------------------------------------------------- small pieces

void Lifebuoy(Mesh& m, const glm::mat4& at, float radius = 0.55f) {
  shapes::Add(m, shapes::Torus{.radius = radius, .tubeRadius = 0.17f, .sides = 14, .tubeSides = 6}, kRed, at);
  // Four white bands at 45, 135, 225 and 315 degrees. Each is turned first and then pushed out by
  // the radius along its own x, so it lands on the tube; the drop of 0.2 is half its height and
  // centres it there.
  for (int i = 0; i < 4; ++i)
    shapes::Add(m, shapes::RoundedBox{{0.22f, 0.4f, 0.4f}, 0.08f, 1}, fac::kWhite,
                at * Place({0, 0, 0}, {0, 45.0f + 90.0f * float(i), 0}) * Place({radius, -0.2f, 0}));
}

// A ring float lying on the water.
void RingFloat(Mesh& m, glm::vec2 at, glm::u8vec4 colour, float tilt = 0) {
  // The yaw comes from the float's x, ten degrees for each unit, so floats in different places lie
  // at different angles without another parameter.
  shapes::Add(m, shapes::Torus{.radius = 0.75f, .tubeRadius = 0.28f, .sides = 14, .tubeSides = 6},
              shapes::Paint(engine::Shade(colour, -0.15f), colour),
              Place({at.x, kPoolWaterY + 0.1f, at.y}, {tilt, at.x * 10, 0}));
}

void BeachBall(Mesh& m, glm::vec3 at, float radius = 0.45f) {
  shapes::Add(m, shapes::Sphere{.radii = glm::vec3(radius), .sides = 10, .rings = 6},
              shapes::Paint(kRed, fac::kWhite), Place(at));
  // One percent wider than the ball but much flatter, so it breaks through the surface as a band
  // and doesn't cover the rest.
  shapes::Add(
      m,
      shapes::Sphere{
          .radii = glm::vec3(radius * 1.01f, radius * 0.35f, radius * 1.01f), .sides = 10, .rings = 4},
      kYellow, Place(at));
}

// A rope of floats across the water from a to b (on the surface).
void LaneRope(Mesh& m, glm::vec2 a, glm::vec2 b, glm::u8vec4 colour) {
  const float length = glm::distance(a, b);
  // Rounds down to whole steps, then spreads the floats evenly over the real length. The ropes
  // used here are 13.3 long, which gives 26 steps and 27 floats about 0.51 apart. The ends must be
  // at least 0.5 apart, as the step count is a divisor below.
  const int beads = static_cast<int>(length / 0.5f);
  for (int i = 0; i <= beads; ++i) {
    const glm::vec2 p = glm::mix(a, b, float(i) / float(beads));
    // Marks four floats at each end in red. With 26 steps these are 0 to 3 and 23 to 26.
    const bool end = i < 4 || i > beads - 4;
    shapes::Add(m, shapes::Sphere{.radii = {0.24f, 0.18f, 0.18f}, .sides = 6, .rings = 3},
                end ? kRed : (i % 2 ? colour : fac::kWhite), Place({p.x, kPoolWaterY + 0.05f, p.y}));
  }
}

// A white pool ladder hooked over the rim at x, facing the water towards -x.
void PoolLadder(Mesh& m, float x, float z) {
  // The hoop is centred 0.35 on the water side of the post, which is its own radius, so its outer
  // edge meets the post's top and the rest arches over the rim.
  for (float side : {-0.45f, 0.45f}) {
    shapes::Add(m, shapes::Cylinder{.radius = 0.07f, .height = 1.3f, .sides = 6}, kChrome,
                Place({x + 0.15f, 0, z + side}));
    shapes::Add(m, shapes::Torus{.radius = 0.35f, .tubeRadius = 0.07f, .sides = 10, .tubeSides = 4}, kChrome,
                Place({x - 0.2f, 1.3f, z + side}, {90, 0, 0}));
  }
}

void Towel(Mesh& m, glm::vec3 at, float yaw, glm::u8vec4 colour) {
  shapes::Add(m, shapes::RoundedBox{{1.8f, 0.06f, 0.9f}, 0.03f, 1}, colour, Place(at, {0, yaw, 0}));
  // The stripes are a little thicker and wider than the cloth and raised by 0.005, so they show
  // above its surface and at its edges instead of sharing a plane with it.
  for (float x : {-0.55f, 0.0f, 0.55f})
    shapes::Add(m, shapes::RoundedBox{{0.18f, 0.07f, 0.92f}, 0.02f, 1}, fac::kWhite,
                Place(at, {0, yaw, 0}) * Place({x, 0.005f, 0}));
}

// A sun lounger facing +x, its back raised at the -x end.
void Lounger(Mesh& m, const glm::mat4& at, glm::u8vec4 cushion) {
  for (float x : {-0.9f, 0.9f})
    for (float z : {-0.4f, 0.4f})
      shapes::Add(m, shapes::Cylinder{.radius = 0.06f, .height = 0.35f, .sides = 5}, fac::kWhite,
                  at * Place({x, 0, z}));
  shapes::Add(m, shapes::RoundedBox{{1.5f, 0.16f, 0.95f}, 0.06f, 1}, fac::kWhite,
              at * Place({0.25f, 0.32f, 0}));
  shapes::Add(m, shapes::RoundedBox{{1.4f, 0.12f, 0.8f}, 0.05f, 1}, cushion, at * Place({0.25f, 0.45f, 0}));
  // The last step shifts the one-unit back by half its length after the tilt, so it turns about
  // its front edge at x = -0.75. The tilt of -40 degrees then lifts the far end.
  shapes::Add(m, shapes::RoundedBox{{1.0f, 0.14f, 0.85f}, 0.05f, 1}, cushion,
              at * Place({-0.75f, 0.4f, 0}, {0, 0, -40}) * Place({-0.5f, 0, 0}));
}

void Parasol(Mesh& m, const glm::mat4& at, glm::u8vec4 canopy, float height = 2.6f) {
  shapes::Add(m, shapes::Cylinder{.radius = 0.28f, .height = 0.12f, .sides = 8}, pal::kIron, at);
  shapes::Add(m, shapes::Cylinder{.radius = 0.05f, .height = height, .sides = 5}, fac::kWhite, at);
  // The canopy hangs from 0.45 below the given height to 0.15 above it, where the knob sits. With
  // the default of 2.6 the clear space underneath is 2.15.
  shapes::Add(m, shapes::Cone{.radius = 1.6f, .height = 0.6f, .sides = 8, .rimRadius = 0.05f},
              shapes::Paint(canopy, engine::Shade(canopy, 0.25f)), at * Place({0, height - 0.45f, 0}));
  shapes::Add(m, shapes::Sphere{.radii = glm::vec3(0.09f), .sides = 5, .rings = 3}, fac::kWhite,
              at * Place({0, height + 0.15f, 0}));
}

void Palm(Mesh& m, const glm::mat4& at, float height, float lean) {
  // A trunk of rings that leans as it rises, and a crown of drooping fronds.
  constexpr int kRings = 7;
  glm::vec3 top(0);
  for (int i = 0; i < kRings; ++i) {
    const float f = float(i) / kRings;
    // The sideways shift grows with the square of the height fraction, so the trunk starts upright
    // and bends more towards the top: halfway up it has made only a quarter of the lean.
    const glm::vec3 p{lean * f * f, height * f, 0};
    // Each ring is 0.05 taller than its share of the height, which closes the gaps that the
    // growing tilt would open between rings.
    shapes::Add(m,
                shapes::Cylinder{.radius = 0.32f - 0.12f * f,
                                 .topRadius = 0.26f - 0.1f * f,
                                 .height = height / kRings + 0.05f,
                                 .sides = 7},
                i % 2 ? kPalmTrunk : engine::Shade(kPalmTrunk, -0.12f), at * Place(p, {0, 0, -lean * 6 * f}));
    // The crown belongs where the trunk's curve ends, at fraction 1, which the loop itself never
    // reaches because its last ring starts at 6/7.
    top = {lean, height, 0};
  }
  // Each frond is turned round the trunk, tipped down by 25 degrees and only then moved outwards
  // by 1.3, so it slopes away from the crown in its own direction.
  for (int i = 0; i < 8; ++i) {
    const float yaw = 45.0f * float(i) + 10;
    const glm::u8vec4 leaf = i % 2 ? fac::kLeaf : fac::kLeafDark;
    shapes::Add(m, shapes::Sphere{.radii = {1.5f, 0.08f, 0.42f}, .sides = 8, .rings = 3}, leaf,
                at * Place(top, {0, yaw, -25}) * Place({1.3f, 0, 0}));
  }
  // Steps of 2.1 radians are close to a third of a turn, which spreads the three evenly under the
  // crown.
  for (int i = 0; i < 3; ++i)
    shapes::Add(m, shapes::Sphere{.radii = glm::vec3(0.2f), .sides = 6, .rings = 4}, engine::Rgb(0x7A5534),
                at * Place(top + glm::vec3(0.2f * std::cos(2.1f * float(i)), -0.25f,
                                           0.2f * std::sin(2.1f * float(i)))));
}

// ---------------------------------------------------------------- the band pieces

void DivingBoard(Mesh& m, glm::u8vec4 trim) {
  const float x = kPoolX0 - kRim;  // the rim's outer side at the deep end
  shapes::Add(m, shapes::RoundedBox{{1.6f, 1.15f, 1.5f}, 0.15f, 1}, shapes::Paint(kAccentDeep, kAccent),
              Place({x - 1.6f, 0, 0}));
  // The board is 5.4 long and centred at x = -12.9, so it reaches from -15.6 over the stand to
  // -10.2, which is 2.8 out over the water. Its height of 1.15 is the top of the stand.
  shapes::Add(m, shapes::RoundedBox{{5.4f, 0.16f, 1.0f}, 0.06f, 1}, fac::kWhite, Place({x + 0.9f, 1.15f, 0}));
  shapes::Add(m, shapes::RoundedBox{{5.0f, 0.04f, 0.3f}, 0.02f, 1}, trim, Place({x + 0.9f, 1.3f, 0}));
  // Railings up the steps.
  for (float z : {-0.75f, 0.75f}) {
    shapes::Add(m, shapes::Cylinder{.radius = 0.06f, .height = 2.0f, .sides = 5}, kChrome,
                Place({x - 2.2f, 0, z}));
    shapes::Add(m, shapes::Cylinder{.radius = 0.06f, .height = 1.8f, .sides = 5}, kChrome,
                Place({x - 2.2f, 2.0f, z}, {0, 0, -60}));
  }
}

void StartingBlocks(Mesh& m) {
  // The middle of the rim at the near end, so the blocks stand on the rim's top and their coloured
  // plates face the water.
  const float x = kPoolX1 + kRim * 0.5f;
  const glm::u8vec4 plates[] = {kRed, kYellow, kAccentDeep};
  for (int i = 0; i < 3; ++i) {
    const float z = -2.5f + 2.5f * float(i);
    shapes::Add(m, shapes::RoundedBox{{0.9f, 0.7f, 0.9f}, 0.08f, 1}, fac::kWhite,
                Place({x + 0.2f, kRimTop, z}));
    shapes::Add(m, shapes::RoundedBox{{0.08f, 0.4f, 0.6f}, 0.03f, 1}, plates[i],
                Place({x - 0.3f, kRimTop + 0.15f, z}));
  }
}

// A slide from a tower in the far north corner, curving down into the water.
void Slide(Mesh& m, glm::u8vec4 chute, glm::u8vec4 rails) {
  const glm::vec3 tower{-14.8f, 0, 10.4f};
  constexpr float kTop = 3.2f;
  for (float dx : {-0.7f, 0.7f})
    for (float dz : {-0.7f, 0.7f})
      shapes::Add(m, shapes::Cylinder{.radius = 0.1f, .height = kTop, .sides = 6}, fac::kWhite,
                  Place(tower + glm::vec3(dx, 0, dz)));
  shapes::Add(m, shapes::RoundedBox{{1.8f, 0.2f, 1.8f}, 0.06f, 1}, rails,
              Place(tower + glm::vec3(0, kTop, 0)));
  for (int i = 1; i < 6; ++i)
    shapes::Add(m, shapes::Cylinder{.radius = 0.05f, .height = 1.4f, .sides = 4}, kChrome,
                Place(tower + glm::vec3(-0.75f, 0.55f * float(i), 0.7f), {90, 0, 0}));
  // The chute: a quadratic curve from the platform to the water.
  const glm::vec3 a = tower + glm::vec3(0.8f, kTop + 0.1f, -0.4f);
  // This point only pulls the curve and isn't on it. It lies at nearly the same z as the lower
  // end, so the chute first runs along -z from the tower and then swings towards +x into the pool.
  const glm::vec3 c = tower + glm::vec3(-0.4f, 1.6f, -4.4f);
  const glm::vec3 b{-11.4f, kPoolWaterY + 0.25f, 6.2f};
  constexpr int kPieces = 12;
  // Gives the platform end at 0 and the water end at 1; halfway it weighs the three points 0.25,
  // 0.5 and 0.25.
  auto at = [&](float u) { return (1 - u) * (1 - u) * a + 2 * (1 - u) * u * c + u * u * b; };
  for (int i = 0; i < kPieces; ++i) {
    const glm::vec3 p0 = at(float(i) / kPieces), p1 = at(float(i + 1) / kPieces);
    const glm::vec3 d = p1 - p0;
    const float flat = std::hypot(d.x, d.z);
    // A turn about y takes +x towards -z, hence the minus sign: a piece heading straight along -z
    // gets a yaw of 90. The pitch comes out negative because the chute falls.
    const float yaw = glm::degrees(std::atan2(-d.z, d.x));
    const float pitch = glm::degrees(std::atan2(d.y, flat));
    const glm::mat4 frame = Place((p0 + p1) * 0.5f, {0, yaw, pitch});
    // The extra 0.08 makes neighbouring pieces overlap, so no cracks open where the chute bends.
    const float length = glm::length(d) + 0.08f;
    shapes::Add(m, shapes::RoundedBox{{length, 0.16f, 1.0f}, 0.06f, 1}, chute, frame * Place({0, -0.08f, 0}));
    for (float side : {-0.5f, 0.5f})
      shapes::Add(m, shapes::RoundedBox{{length, 0.3f, 0.14f}, 0.06f, 1}, rails, frame * Place({0, 0, side}));
  }
  // A splash where it meets the water.
  shapes::Add(m, shapes::Disc{.radius = 1.1f, .sides = 12}, kWaterLight,
              Place({b.x + 0.5f, kPoolWaterY + 0.01f, b.z - 0.5f}));
}

void LifeguardTower(Mesh& m, glm::vec3 at, glm::u8vec4 frame, glm::u8vec4 roof) {
  // With the 0.18 thick platform on top the standing height is 1.78, the y given to the tower's
  // lifeguards in kPeople. The two must change together.
  constexpr float kDeckHeight = 1.6f;
  for (float dx : {-0.6f, 0.6f})
    for (float dz : {-0.5f, 0.5f})
      shapes::Add(m, shapes::Cylinder{.radius = 0.09f, .height = kDeckHeight, .sides = 5}, frame,
                  Place(at + glm::vec3(dx, 0, dz)));
  shapes::Add(m, shapes::RoundedBox{{1.6f, 0.18f, 1.4f}, 0.05f, 1}, frame,
              Place(at + glm::vec3(0, kDeckHeight, 0)));
  for (int i = 1; i < 4; ++i)
    shapes::Add(m, shapes::Cylinder{.radius = 0.04f, .height = 1.2f, .sides = 4}, frame,
                Place(at + glm::vec3(-0.62f, 0.4f * float(i), 0.6f), {90, 0, 0}));
  // A parasol roof over the lifeguard.
  Parasol(m, Place(at + glm::vec3(-0.5f, kDeckHeight, -0.5f)), roof, 3.2f);
}

void Fountain(Mesh& m, glm::vec2 at, glm::u8vec4 trim) {
  // The scale is part of the frame, so the sizes below are before enlargement: the basin's radius
  // of 1.7 becomes 2.21 in the pool.
  const glm::mat4 f = Place({at.x, 0, at.y}, {}, glm::vec3(1.3f));
  auto in = [&](glm::vec3 p) { return f * Place(p); };
  shapes::Add(m, shapes::Cylinder{.radius = 1.7f, .height = 0.6f, .sides = 16, .rimRadius = 0.1f},
              shapes::Paint(kTile, kCoping), in({0, 0, 0}));
  shapes::Add(m, shapes::Disc{.radius = 1.45f, .sides = 16}, kWaterLight, in({0, 0.61f, 0}));
  shapes::Add(m, shapes::Cylinder{.radius = 0.32f, .topRadius = 0.22f, .height = 1.7f, .sides = 8}, kCoping,
              in({0, 0.55f, 0}));
  shapes::Add(
      m,
      shapes::Cylinder{.radius = 0.55f, .topRadius = 1.0f, .height = 0.35f, .sides = 12, .rimRadius = 0.06f},
      trim, in({0, 2.2f, 0}));
  shapes::Add(m, shapes::Sphere{.radii = {0.85f, 0.22f, 0.85f}, .sides = 12, .rings = 4}, kWaterLight,
              in({0, 2.55f, 0}));
  shapes::Add(m, shapes::Capsule{.radius = 0.16f, .height = 1.4f, .sides = 6, .segments = 2}, kWaterLight,
              in({0, 2.5f, 0}));
  shapes::Add(m, shapes::Sphere{.radii = glm::vec3(0.34f), .sides = 8, .rings = 4}, fac::kWhite,
              in({0, 3.95f, 0}));
  // Arcs of water from the bowl to the basin, and foam where they land.
  for (int j = 0; j < 8; ++j) {
    const float a = kPi / 4 * float(j);
    const glm::vec2 dir{std::cos(a), std::sin(a)};
    for (int i = 0; i < 7; ++i) {
      // Runs from 1/8 to 7/8, so no drop sits right on the bowl or on the basin. The radius below
      // would reach 1.45 at 1, which is where the foam is put.
      const float u = float(i + 1) / 8;
      const float r = 0.95f + 0.5f * u;
      const float y = 2.6f + 0.35f * std::sin(kPi * u * 0.6f) - 1.95f * u * u;
      shapes::Add(m, shapes::Sphere{.radii = glm::vec3(0.15f - 0.01f * float(i)), .sides = 5, .rings = 3},
                  i % 2 ? fac::kWhite : kWaterLight, in({dir.x * r, y, dir.y * r}));
    }
    shapes::Add(m, shapes::Sphere{.radii = {0.22f, 0.08f, 0.22f}, .sides = 6, .rings = 3}, fac::kWhite,
                in({dir.x * 1.45f, 0.63f, dir.y * 1.45f}));
  }
}

// The pool's own pieces at each band; each band shows alone, so a band repeats what it keeps.
std::shared_ptr<Mesh> BandMesh(int band) {
  // The blocks below add up: a band passes through each block up to its own and returns there, so
  // a piece put in a block also appears in the bands after it. Pieces that a later band drops,
  // such as the bench of bands 0 to 2, are therefore added just before the return.
  auto m = std::make_shared<Mesh>();
  const glm::u8vec4 towels[] = {kAccent, kRed, kYellow, kCoral};
  // Every band: the lifebuoy, towels and a water bowl.
  kit::InPiece(*m, [&](Mesh& p) {
    shapes::Add(p, shapes::Cylinder{.radius = 0.08f, .height = 2.0f, .sides = 6}, fac::kWhite,
                Place({12.6f, 0, -10.6f}));
    Lifebuoy(p, Place({12.6f, 1.5f, -10.4f}, {90, 0, 0}));
    Towel(p, {-9.0f, kDeckTop, -10.6f}, 10, towels[0]);
    Towel(p, {-6.6f, kDeckTop, -10.8f}, -8, towels[1]);
    kit::Bowl(p, Place({12.4f, kDeckTop, 2.6f}), kAccentDeep);
  });
  if (band == 0) {
    kit::Bench(*m, Place({-15.2f, 0, -6.0f}), pal::kWood, pal::kIron);
    // The crate is 0.6 high and stands under the band 0 lifeguard, whose feet are placed at y =
    // 0.6 in the same spot.
    shapes::Add(*m, shapes::RoundedBox{{0.8f, 0.6f, 0.8f}, 0.1f, 1}, pal::kWood, Place({1.0f, 0, -10.6f}));
    return m;
  }
  // From band 1: lane ropes down the near half, floats in the far half, kickboards.
  kit::InPiece(*m, [&](Mesh& p) {
    // The ropes stop at x = -3.5, which leaves the far end open for the turn of the swim and, in
    // the last band, for the fountain.
    for (float z : {-2.5f, 2.5f})
      LaneRope(p, {kPoolX1 - 0.2f, z}, {-3.5f, z}, band >= 4 ? fac::kGold : kAccentDeep);
    RingFloat(p, {-9.5f, -6.6f}, kCoral, 8);
    BeachBall(p, {-5.5f, kPoolWaterY + 0.3f, 7.0f});
    // A stack: each board is 0.1 thick and lies 0.1 higher than the one below, turned six degrees
    // further.
    for (int i = 0; i < 4; ++i)
      shapes::Add(p, shapes::RoundedBox{{1.2f, 0.1f, 0.7f}, 0.05f, 1}, towels[i],
                  Place({12.4f, kDeckTop + 0.1f * float(i), -2.6f}, {0, 6.0f * float(i), 0}));
  });
  if (band == 1) {
    kit::Bench(*m, Place({-15.2f, 0, -6.0f}), pal::kWood, pal::kIron);
    // This float sits outside the shared block, so bands 2 and 3 don't have it; band 4 adds it
    // again.
    RingFloat(*m, {-2.0f, 0.2f}, kYellow, -6);
    return m;
  }
  // From band 2: the diving board at the deep end, starting blocks, a lifeguard's tower.
  kit::InPiece(*m, [&](Mesh& p) {
    DivingBoard(p, band >= 4 ? fac::kGold : kAccent);
    StartingBlocks(p);
    LifeguardTower(p, {1.0f, 0, -10.8f}, band >= 4 ? fac::kGold : fac::kWhite, band >= 4 ? fac::kGold : kRed);
  });
  if (band == 2) {
    kit::Bench(*m, Place({-15.2f, 0, -6.0f}), pal::kWood, pal::kIron);
    return m;
  }
  // From band 3: the slide, loungers and parasols along the far deck.
  kit::InPiece(*m, [&](Mesh& p) {
    Slide(p, band >= 4 ? kAccent : kYellow, band >= 4 ? fac::kGold : kCoral);
    for (int i = 0; i < 3; ++i) {
      // The extra 3.2 after the first lounger skips one place, giving x = -4.0, 2.4 and 5.6, so
      // that the row leaves room for the lifeguard's tower at x = 1.0.
      const float x = -4.0f + 3.2f * float(i) + (i > 0 ? 3.2f : 0);
      Lounger(p, Place({x, kDeckTop, -10.9f}, {0, -90, 0}), towels[(i + 1) % 4]);
    }
    Parasol(p, Place({-2.6f, kDeckTop, -11.4f}), kRed);
    Parasol(p, Place({7.2f, kDeckTop, -11.4f}), kAccent);
  });
  if (band == 3) return m;
  // The grand pool: a fountain in the open water, palms, more loungers, gold flags.
  kit::InPiece(*m, [&](Mesh& p) {
    // At 1.3 times its size the basin spans x from about -9.4 to -5.0 and z within 2.2 of the
    // middle. The swim's course passes round it, by x = -10.9 at the far end and z near 5 along
    // the lanes, so a larger or shifted fountain must be checked against kLanePoints.
    Fountain(p, {-7.2f, 0.0f}, fac::kGold);
    Palm(p, Place({-16.6f, 0, -15.6f}), 6.5f, 1.2f);
    Palm(p, Place({-11.0f, 0, -15.8f}, {0, 40, 0}), 5.6f, 1.0f);
    Palm(p, Place({8.0f, 0, -15.6f}, {0, 150, 0}), 6.0f, 1.1f);
    Palm(p, Place({-16.6f, 0, 14.8f}, {0, -60, 0}), 5.8f, 1.0f);
    for (int i = 0; i < 3; ++i)
      Lounger(p, Place({-6.0f + 3.4f * float(i), kDeckTop, 10.9f}, {0, 90, 0}), towels[i]);
    Parasol(p, Place({-2.7f, kDeckTop, 11.4f}), fac::kGold);
    for (glm::vec2 f : {glm::vec2(15.6f, -15.6f), glm::vec2(15.6f, 15.6f), glm::vec2(-15.0f, -12.6f),
                        glm::vec2(-15.0f, 12.8f), glm::vec2(4.0f, 12.8f), glm::vec2(4.0f, -12.9f)})
      kit::Pennant(p, Place({f.x, 0, f.y}), 3.6f, fac::kWhite, fac::kGold);
    kit::Trophy(p, Place({12.6f, kDeckTop, 9.6f}), 1.2f, fac::kGold, fac::kWhite);
    RingFloat(p, {-2.0f, 0.2f}, kYellow, -6);
    BeachBall(p, {-10.6f, kPoolWaterY + 0.3f, -1.0f}, 0.35f);
  });
  return m;
}

// ---------------------------------------------------------------- the grounds

std::shared_ptr<Mesh> GroundMesh() {
  auto m = std::make_shared<Mesh>();
  // The gates' z values come from the park map, so the paths, fence gaps and gate posts below
  // follow the plot if its gates move.
  const float entryZ = EntryZ(), exitZ = ExitZ();
  shapes::Add(*m, shapes::RoundedBox{{2 * kHalf, 0.1f, 2 * kHalf}, 0.05f, 1}, fac::kTurf,
              Place({0, -0.07f, 0}));
  // The deck of pale slabs in a check.
  const glm::vec2 deckSize{kDeckX1 - kDeckX0, 2 * kDeckZ};
  shapes::Add(*m, shapes::RoundedBox{{deckSize.x, 0.1f, deckSize.y}, 0.05f, 1}, kDeck,
              Place({(kDeckX0 + kDeckX1) / 2, kDeckTop - 0.1f, 0}));
  kit::InPiece(*m, [&](Mesh& p) {
    constexpr float kSlab = 1.6f;
    // Only whole slabs are laid, 18 by 15 here. The strip left over at the +x and +z edges, about
    // 1.0 and 0.4 wide, keeps the plain deck colour.
    const int nx = static_cast<int>(deckSize.x / kSlab), nz = static_cast<int>(deckSize.y / kSlab);
    for (int i = 0; i < nx; ++i)
      for (int j = 0; j < nz; ++j) {
        if ((i + j) % 2) continue;
        const float x = kDeckX0 + kSlab * (float(i) + 0.5f), z = -kDeckZ + kSlab * (float(j) + 0.5f);
        // Leaves out slabs whose centre falls on the pool, the rim or a margin of 0.3 round it,
        // where they would be hidden or show through.
        if (x > kPoolX0 - kRim - 0.3f && x < kPoolX1 + kRim + 0.3f && std::abs(z) < kPoolZ + kRim + 0.3f)
          continue;
        shapes::Add(p, shapes::Plane{{kSlab - 0.08f, kSlab - 0.08f}}, kDeckDark,
                    Place({x, kDeckTop + 0.004f, z}));
      }
  });
  // The water, deeper blue towards the deep end, with the lane lines on the floor showing
  // through and glints on the surface.
  const float poolCx = (kPoolX0 + kPoolX1) / 2, poolLength = kPoolX1 - kPoolX0;
  // The box starts 0.1 below the ground and is 0.1 taller than the water level, so its top is
  // exactly kPoolWaterY. It is 0.1 larger on each side to tuck its edges into the rim.
  shapes::Add(*m, shapes::RoundedBox{{poolLength + 0.2f, kPoolWaterY + 0.1f, 2 * kPoolZ + 0.2f}, 0.05f, 1},
              kWater, Place({poolCx, -0.1f, 0}));
  kit::InPiece(*m, [&](Mesh& p) {
    // The flat layers are stacked a few thousandths apart, tints lowest, then lane lines, then
    // glints. Equal heights would make them flicker against each other.
    const float y = kPoolWaterY + 0.003f;
    shapes::Add(p, shapes::Plane{{4.0f, 2 * kPoolZ}}, kWaterMid, Place({-3.0f, y, 0}));
    // Covers x from -13 to -5 and the middle tint -5 to -1, so the two meet without overlap and
    // the plain water colour begins at -1.
    shapes::Add(p, shapes::Plane{{8.0f, 2 * kPoolZ}}, kWaterDeep, Place({kPoolX0 + 4.0f, y, 0}));
    for (float z : {-5.0f, 0.0f, 5.0f}) {
      shapes::Add(p, shapes::Plane{{16.0f, 0.35f}}, kFloorLine, Place({0.5f, y + 0.002f, z}));
      for (float x : {-7.5f, 8.5f})
        shapes::Add(p, shapes::Plane{{0.35f, 1.4f}}, kFloorLine, Place({x, y + 0.002f, z}));
    }
    for (int i = 0; i < 14; ++i) {
      // Spreads the glints by wrapping a long stride, so they look scattered but come out the same
      // each time. For i = 3 the sum 23.0 wraps at 20 to 3.0, which puts the glint at x = -8.5.
      // The margins keep them off the rim.
      const float x = kPoolX0 + 1.5f + std::fmod(7.3f * float(i) + 1.1f, poolLength - 3.0f);
      const float z = -kPoolZ + 1.0f + std::fmod(5.9f * float(i) + 2.3f, 2 * kPoolZ - 2.0f);
      shapes::Add(p, shapes::RoundedBox{{1.1f, 0.02f, 0.14f}, 0.01f, 1}, kWaterLight,
                  Place({x, y + 0.004f, z}, {0, 20.0f + 37.0f * float(i % 3), 0}));
    }
  });
  // The rim: tiled sides under a white coping.
  kit::InPiece(*m, [&](Mesh& p) {
    const shapes::Paint rim(kTile, kCoping);
    // The long sides include the corners, and the end pieces further down are only as long as the
    // water is wide, so the four fit together without doubling up.
    const float outerLength = poolLength + 2 * kRim;
    for (float side : {-1.0f, 1.0f}) {
      shapes::Add(p, shapes::RoundedBox{{outerLength, kRimTop, kRim}, 0.1f, 1}, rim,
                  Place({poolCx, 0, side * (kPoolZ + kRim / 2)}));
      shapes::Add(p, shapes::RoundedBox{{outerLength + 0.2f, 0.12f, kRim + 0.2f}, 0.05f, 1}, kCoping,
                  Place({poolCx, kRimTop - 0.06f, side * (kPoolZ + kRim / 2)}));
      const float x = side < 0 ? kPoolX0 - kRim / 2 : kPoolX1 + kRim / 2;
      shapes::Add(p, shapes::RoundedBox{{kRim, kRimTop, 2 * kPoolZ}, 0.1f, 1}, rim, Place({x, 0, 0}));
      shapes::Add(p, shapes::RoundedBox{{kRim + 0.2f, 0.12f, 2 * kPoolZ + 0.2f}, 0.05f, 1}, kCoping,
                  Place({x, kRimTop - 0.06f, 0}));
    }
    // Aqua tiles at the water line, all round.
    shapes::Add(p, shapes::RoundedBox{{poolLength + 0.02f, 0.12f, 2 * kPoolZ + 0.02f}, 0.02f, 1}, kAccent,
                Place({poolCx, kPoolWaterY - 0.02f, 0}));
    // Each ladder stands 1.5 towards the middle from the dog's edge, at z = -3.5 and 3.5, so the
    // leap and the climb don't pass through it.
    PoolLadder(p, kPoolX1 + kRim / 2, kEntryEdge.z + 1.5f);
    PoolLadder(p, kPoolX1 + kRim / 2, kExitEdge.z - 1.5f);
  });
  // In by the entry gate, out by the exit gate.
  const glm::u8vec4 sand = pal::kPath, kerb = engine::Rgb(0xE0C99A);
  kit::InPiece(*m, [&](Mesh& p) {
    // The strips overlap the deck by 0.2 so that no turf shows at the join.
    kit::PathStrip(p, {kHalf - 0.3f, entryZ}, {kDeckX1 - 0.2f, entryZ}, 2.2f, sand, kerb);
    kit::PathStrip(p, {kDeckX1 - 0.2f, exitZ}, {kHalf - 0.3f, exitZ}, 2.2f, sand, kerb);
  });
  const glm::u8vec4 white = fac::kWhite;
  kit::PicketFence(*m, {kHalf, -kHalf}, {-kHalf, -kHalf}, white, kAccent);
  kit::PicketFence(*m, {-kHalf, -kHalf}, {-kHalf, kHalf}, white, kAccent);
  kit::PicketFence(*m, {-kHalf, kHalf}, {kHalf, kHalf}, white, kAccent);
  // The gate side is fenced in three runs with a gap at each gate. This order takes the exit's z
  // to be larger than the entry's; otherwise the middle run would cross the gates.
  kit::PicketFence(*m, {kHalf, kHalf}, {kHalf, exitZ + kGateGap}, white, kAccent);
  kit::PicketFence(*m, {kHalf, exitZ - kGateGap}, {kHalf, entryZ + kGateGap}, white, kAccent);
  kit::PicketFence(*m, {kHalf, entryZ - kGateGap}, {kHalf, -kHalf}, white, kAccent);
  for (float z : {entryZ - kGateGap, entryZ + kGateGap, exitZ - kGateGap, exitZ + kGateGap})
    kit::GatePost(*m, {kHalf, z}, white, kAccent, 1.9f);
  // Trees behind the far deck, low planting on the near side.
  const glm::u8vec4 blooms[] = {fac::kFlowerPink, fac::kFlowerYellow, fac::kFlowerWhite};
  kit::RoundTree(*m, Place({-4.0f, 0, -15.4f}), 4.6f, fac::kLeaf);
  kit::RoundTree(*m, Place({14.6f, 0, -15.2f}), 4.2f, fac::kLeafDark);
  kit::Bush(*m, Place({-16.4f, 0, 0.0f}), 0.8f, fac::kLeafDark);
  kit::Bush(*m, Place({1.5f, 0, -15.6f}), 1.0f, fac::kLeaf);
  kit::Bush(*m, Place({15.6f, 0, 15.6f}), 0.9f, fac::kLeaf);
  kit::Bush(*m, Place({-13.0f, 0, 15.8f}), 0.9f, fac::kLeafDark);
  kit::FlowerBed(*m, Place({-6.0f, 0, 14.6f}), {6.0f, 1.6f}, blooms, 41);
  kit::FlowerBed(*m, Place({6.0f, 0, 14.6f}), {6.0f, 1.6f}, blooms, 42);
  kit::FlowerBed(*m, Place({15.6f, 0, -2.0f}), {1.4f, 2.4f}, blooms, 43);
  kit::Bush(*m, Place({0.0f, 0, 15.9f}), 0.8f, fac::kLeafDark);
  kit::Bush(*m, Place({11.5f, 0, 15.6f}), 0.9f, fac::kLeafDark);
  kit::Bush(*m, Place({14.8f, 0, -15.8f}), 0.8f, fac::kLeaf);
  for (float z : {-kDeckZ + 0.6f, kDeckZ - 0.6f})
    kit::LampPost(*m, Place({kDeckX0 + 0.6f, kDeckTop, z}), 3.2f, fac::kWhite, pal::kLamp);
  kit::FlowerBed(*m, Place({-9.5f, 0, -14.8f}), {4.5f, 1.6f}, blooms, 44);
  return m;
}

// ---------------------------------------------------------------- lifeguards and coaches

float Wave(float t, float period, float phase = 0) { return std::sin(2 * kPi * (t / period + phase)); }

// Standing watch: the head sweeps the water, now and then a hand shades the eyes.
CoachPose Watch(float t, float period) {
  CoachPose p;
  p.armL = {4, -9};
  p.armR = {4, 9};
  // Cutting off the negative half keeps the hand down for half of each period. With a period of 4
  // s the arm is highest at 0.6 s, is down from 1.6 s and starts to rise again at 3.6 s.
  const float shade = std::max(0.0f, Wave(t, period, 0.1f));
  p.armR = glm::mix(p.armR, glm::vec2(150, 28), shade);
  p.look = 40 * Wave(t, period);
  // The waves in this pose use the full period or half of it, so the pose at the end of a period
  // matches its start and the clip can loop.
  p.nod = -6 + 4 * Wave(t, period / 2);
  p.bob = 0.02f * Wave(t, period / 2);
  p.turn = 6 * Wave(t, period, 0.25f);
  return p;
}

// Cheering the swimmers on: both arms pumping overhead, up on the toes.
CoachPose Cheer(float t, float period) {
  CoachPose p;
  // Goes from 0 to 1 and back. The left arm follows it and the right arm its opposite, so one is
  // up while the other is down.
  const float beat = 0.5f + 0.5f * Wave(t, period);
  p.armL = {150 + 25 * beat, 30 - 12 * beat};
  p.armR = {150 + 25 * (1 - beat), -30 + 12 * (1 - beat)};
  // The absolute value makes two hops in each period, and the body never sinks below its standing
  // height.
  p.bob = 0.18f * std::abs(Wave(t, period));
  p.nod = 10;
  p.lean = 4 * beat;
  p.look = 12 * Wave(t, 2 * period);
  return p;
}

// Each controller holds both states and differs only in which one it starts in, so the entry must
// be one of the two names added here.
std::shared_ptr<const engine::AnimatorController> CoachController(const char* entry) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddState("Watch", BakeCoachClip("Watch", Watch, 4.0f));
  c->AddState("Cheer", BakeCoachClip("Cheer", Cheer, 0.9f));
  c->SetEntry(entry);
  return c;
}

// The values index the kit's array of three people, so a new one needs a larger array, a place in
// the loop that fills it and a case in LookOf.
enum class Person { Lifeguard, Coach, GrandCoach };

CoachLook LookOf(Person who) {
  CoachLook look;
  switch (who) {
    case Person::Lifeguard:
      look.skin = engine::Rgb(0xE8B48F);
      look.hair = engine::Rgb(0x8A4B2A);
      look.shirt = kRed;
      look.trousers = kYellow;
      look.cap = fac::kWhite;
      look.capBand = kRed;
      look.whistle = kChrome;
      break;
    case Person::Coach:
      look.skin = engine::Rgb(0xC98B62);
      look.hair = engine::Rgb(0x2E2838);
      look.ponytail = true;
      look.shirt = kAccent;
      look.trousers = engine::Rgb(0x34407A);
      look.cap = fac::kWhite;
      look.capBand = kAccent;
      look.whistle = kChrome;
      break;
    case Person::GrandCoach:
      // Skin and hair aren't set for this one, so they keep the defaults of CoachLook.
      look.shirt = kAccent;
      look.sleeves = fac::kWhite;
      look.trousers = fac::kWhite;
      look.cap = fac::kGold;
      look.capBand = kAccent;
      look.whistle = fac::kGold;
      look.badge = fac::kGold;
      look.sash = fac::kGold;
      break;
  }
  return look;
}

struct PersonPlace {
  // The index of the look this person stands under. Someone who appears in several bands needs a
  // row for each, since only the chosen band is shown.
  int band;
  Person who;
  bool cheers;
  glm::vec3 at;
  float yaw;
};
// A lifeguard watches from the deck, from band 2 up from a tower; coaches cheer at the far end.
const std::array<PersonPlace, 10> kPeople = {{
    {0, Person::Lifeguard, false, {1.0f, 0.6f, -10.6f}, -90},
    {1, Person::Lifeguard, false, {1.0f, 0, -10.4f}, -90},
    {1, Person::Coach, true, {-15.0f, 0, -3.0f}, 0},
    {2, Person::Lifeguard, false, {1.0f, 1.78f, -10.8f}, -90},
    {2, Person::Coach, true, {-15.0f, 0, -4.0f}, 0},
    {3, Person::Lifeguard, false, {1.0f, 1.78f, -10.8f}, -90},
    {3, Person::Coach, true, {-15.0f, 0, -4.0f}, 0},
    {4, Person::Lifeguard, false, {1.0f, 1.78f, -10.8f}, -90},
    {4, Person::GrandCoach, true, {-15.0f, 0, -4.0f}, 0},
    {4, Person::GrandCoach, true, {-15.0f, 0, 4.0f}, 0},
}};

}  // namespace

// ---------------------------------------------------------------- the dog's swims

glm::vec3 SwimmingLap(float lap) { return SwimAt(lap); }

DogCourses SwimmingCourses() {
  // The five courses share one path and one blend. What sets them apart is the band's own swim
  // motion, which is handed to the shape as a parameter.
  DogCourses courses;
  for (int band = 0; band < 5; ++band) {
    DogCourse course;
    course.lengthSeconds = kSwimmingLapSeconds;
    // A trot on the deck, the band's swim in the water, and the one turning into the other
    // over the leap in and the climb out.
    course.shape = [](const DogClassRig& rig, float t, const DogMotion& own, float period) {
      // The stroke is shorter than the lap, so the lap time is wrapped into the stroke's period
      // and the stroke repeats.
      const DogPose swim = own(std::fmod(t, period));
      const float out = OutOfWater(t / kSwimmingLapSeconds);
      // Skips the trot for the stretch between leap and climb, where it would have no weight.
      if (out <= 0) return swim;
      // The clips are built on the first call only, for their lengths. The order S, M, L has to
      // match the numeric values of eDogSize, because the size is used as the index.
      static const std::array<float, 3> trot = {BuildDogClip(eDogSize::S, "Run")->Length(),
                                                BuildDogClip(eDogSize::M, "Run")->Length(),
                                                BuildDogClip(eDogSize::L, "Run")->Length()};
      const float run = trot[static_cast<size_t>(rig.size)];
      // A weight of 1 is the pure trot on the deck and 0 the pure swim, so halfway through the
      // leap the dog is half in each.
      return Mix(swim, motions::Run(rig, std::fmod(t, run), run), out);
    };
    course.carry = [](engine::AnimationClip& clip, eDogSize) {
      // The model stands on the pool spot turned by the pool's rotation and the model's own:
      // its local x and z run against the template's, at the dog's scale.
      constexpr int kKeys = 320;
      std::vector<engine::Keyframe> x, y, z, yaw;
      float lastYaw = 0;
      for (int i = 0; i <= kKeys; ++i) {
        const float lap = float(i) / kKeys, t = lap * kSwimmingLapSeconds;
        // The offset is divided by the model's scale because the keys are set inside the scaled
        // model. At lap 0 the dog is 2.6 from the spot along x, which is stored as -2.6 /
        // kDogModelScale.
        const glm::vec3 p = (SwimAt(lap) - kSpot) / kDogModelScale;
        // The heading is taken from two points 0.004 of a lap to either side. At the ends one of
        // them is clamped to the lap itself, so the difference still has a direction.
        const glm::vec3 ahead = SwimAt(std::min(lap + 0.004f, 1.0f)) - SwimAt(std::max(lap - 0.004f, 0.0f));
        // Swimming towards -x is yaw 0, the far turn towards +z is 90 and the way back towards +x
        // is 180.
        float a = glm::degrees(std::atan2(ahead.z, -ahead.x));
        // Picks the turn nearest to the previous key, as the arctangent jumps from 180 to -180.
        // After 179 a raw -179 becomes 181; without this the dog would spin almost a full turn
        // between two keys.
        if (i > 0) a = lastYaw + std::remainder(a - lastYaw, 360.0f);
        lastYaw = a;
        x.push_back({t, -p.x});
        y.push_back({t, p.y});
        z.push_back({t, -p.z});
        yaw.push_back({t, a});
      }
      // Straight between keys: they are dense enough to follow the bends.
      for (auto* keys : {&x, &y, &z, &yaw})
        for (size_t i = 0; i < keys->size(); ++i) {
          auto& k = (*keys)[i];
          const auto& prev = (*keys)[i == 0 ? 0 : i - 1];
          const auto& next = (*keys)[std::min(i + 1, keys->size() - 1)];
          // Each side of a key takes the slope of the segment on that side, which makes the curve
          // straight in between. The first key has no segment before it and the last none after,
          // so they get 0 instead of a division by a zero time step.
          k.inTangent = i == 0 ? 0 : (k.value - prev.value) / (k.time - prev.time);
          k.outTangent = i + 1 == keys->size() ? 0 : (next.value - k.value) / (next.time - k.time);
        }
      const std::string body(dog_path::Body);
      // The key lists are moved into the curves, so the tangents must be finished before this
      // point.
      clip.Curve(body, engine::AnimProperty::LocalPositionX, engine::AnimationCurve(std::move(x)));
      clip.Curve(body, engine::AnimProperty::LocalPositionY, engine::AnimationCurve(std::move(y)));
      clip.Curve(body, engine::AnimProperty::LocalPositionZ, engine::AnimationCurve(std::move(z)));
      clip.Curve(body, engine::AnimProperty::LocalEulerY, engine::AnimationCurve(std::move(yaw)));
    };
    // The keys count from 1 while bands count from 0: band 0 is "Pool1" and band 4 is "Pool5".
    courses["Pool" + std::to_string(band + 1)] = std::move(course);
  }
  return courses;
}

// ---------------------------------------------------------------- the kit

struct SwimmingPoolKit {
  std::shared_ptr<const Mesh> ground;
  // Indexed by band, in step with the component's Levels.
  std::array<std::shared_ptr<const Mesh>, 5> bands;
  std::array<CoachParts, 3> people;
  // Each is shared by all the people who watch or cheer, whatever their look.
  std::shared_ptr<const engine::AnimatorController> watch, cheer;
  SpaceHintKit hint;
  NameBoards boards;
};

std::shared_ptr<const SwimmingPoolKit> MakeSwimmingPoolKit() {
  auto made = std::make_shared<SwimmingPoolKit>();
  // Meshes are made here and not in the builder, so building a pool only refers to finished ones.
  made->ground = SeenInThePark(*GroundMesh());
  for (int band = 0; band < 5; ++band)
    made->bands[static_cast<size_t>(band)] = SeenInThePark(*BandMesh(band));
  for (Person who : {Person::Lifeguard, Person::Coach, Person::GrandCoach})
    made->people[static_cast<size_t>(who)] = MakeCoachParts(LookOf(who));
  made->watch = CoachController("Watch");
  made->cheer = CoachController("Cheer");
  made->hint = MakeSpaceHintKit();
  made->boards = MakeNameBoards(kAccent);
  return made;
}

void BuildSwimmingPool(SceneObject& root, const SwimmingPoolKit& made) {
  StandOnPlot(root, Plot(), kHalf);
  auto& pool = root.Add<TrainingObject_Swimming>();
  pool.ID = kSwimmingId;

  PropPart(root, "Ground", {0, 0, 0}, made.ground);

  SceneObject& levels = PropJoint(root, "Levels", {0, 0, 0});
  for (int band = 0; band < 5; ++band) {
    SceneObject& look =
        PropPart(levels, "Band" + std::to_string(band), {0, 0, 0}, made.bands[static_cast<size_t>(band)]);
    // The component keeps plain pointers into the scene, so these objects must live as long as it
    // uses them. The people loop further down also reads this array and has to come after it.
    pool.Levels[static_cast<size_t>(band)] = &look;
    // The name board at the gate: the plain one until the grand pool.
    SceneObject& board = PropJoint(look, "ObjectsText", {15.2f, 0, -13.0f});
    std::vector<SceneObject*> boards = BuildNameBoards(board, made.boards, "Training_T4_Name");
    // With two boards, the grand pool hides the first and the other bands hide the second. With
    // another count nothing is hidden.
    if (boards.size() == 2) boards[band == 4 ? 0 : 1]->SetActive(false);
  }
  // The number runs on across the bands, so the names are unique over the whole pool: band 2 holds
  // Coach3 and Coach4.
  int n = 0;
  for (const PersonPlace& person : kPeople)
    BuildCoach(*pool.Levels[static_cast<size_t>(person.band)], "Coach" + std::to_string(n++),
               made.people[static_cast<size_t>(person.who)], person.cheers ? made.cheer : made.watch,
               person.at, person.yaw);

  SceneObject& enter = PropJoint(root, "EnterPath", {0, 0, 0});
  // Only x is used: 15.2, on the path strip between the deck and the fence. The z comes from the
  // gate in question.
  const glm::vec3 inside{kDeckX1 + 1.6f, 0, 0};
  // The walk in ends on the entry edge, which is where SwimAt stands at lap 0, so the dog passes
  // from the path to the swim without a jump. The number in the name is the list's size before the
  // point is added, so it starts at 0.
  for (glm::vec3 p : {glm::vec3(inside.x, 0, EntryZ()), kEntryEdge})
    pool.EnterPath.push_back(&PropJoint(enter, "Point" + std::to_string(pool.EnterPath.size()), p));
  SceneObject& end = PropJoint(root, "EndPath", {0, 0, 0});
  // Begins at the exit edge, where the lap ends, and goes on to the gate itself.
  for (glm::vec3 p : {kExitEdge, glm::vec3(inside.x, 0, ExitZ()), Local(Plot().Exit)})
    pool.EndPath.push_back(&PropJoint(end, "Point" + std::to_string(pool.EndPath.size()), p));
  // Every place trains on the pool spot; the others exist because the rules test them.
  SceneObject& spots = PropJoint(root, "Spots", {0, 0, 0});
  // All the spots share one position because the swim's keys are offsets from kSpot. A spot placed
  // elsewhere would shift the whole lap by the same distance.
  for (int i = 0; i < kSwimmingSpots; ++i)
    pool.TrainingPos.push_back(&PropJoint(spots, "Spot" + std::to_string(i), kSpot).GetTransform());

  // Between the gates, clear of both paths and of the view of the pool's near edge.
  pool.ObjectBuySpaceTip = &BuildSpaceHint(root, made.hint, {kDeckX1 + 1.7f, 0, 1.5f});
}

}  // namespace dogpark::content
