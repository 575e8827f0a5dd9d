/*
 * Turns a few sizes and colours into props by appending primitive shapes to the caller's mesh.
 * Nothing here keeps state between calls, and even the scatter is computed from seeds. Pieces laid
 * along the ground take 2D points whose second component is z; the others multiply `at` by a local
 * Place for each part, so `at` moves the whole prop. The fences, the flower bed and the bunting
 * fill a local mesh and append it once at the end, so nothing reaches m before that last call.
 * Positive yaw turns +x towards -z, hence the negated z in the atan2 calls.
 */
#include "content/park/training/facility_kit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/park/training/facility_palette.h"
#include "engine/graphics/color.h"
#include "engine/graphics/shapes.h"

namespace dogpark::content::facility_kit {
using engine::Mesh;
namespace shapes = engine::shapes;
using shapes::Place;
namespace pal = facility_palette;

namespace {

constexpr float kPi = 3.14159265f;

// Degrees of yaw that turn +x along the ground direction d.
float YawAlong(glm::vec2 d) { return glm::degrees(std::atan2(-d.y, d.x)); }

// A small deterministic scatter, so beds and bushes differ without any chance at run time.
float Hash(unsigned seed, unsigned i) {
  // Unsigned arithmetic wraps on overflow, which the mixing relies on. The modulo leaves 10000
  // steps, so the result runs from 0 to 0.9999 and never reaches 1.
  unsigned h = seed * 747796405u + i * 2891336453u + 12345u;
  h ^= h >> 16;
  h *= 2246822519u;
  h ^= h >> 13;
  return static_cast<float>(h % 10000u) / 10000.0f;
}

// A thin round bar between two points.
void Bar(Mesh& m, glm::vec3 a, glm::vec3 b, float radius, glm::u8vec4 colour, int sides = 6) {
  const glm::vec3 d = b - a;
  const float length = glm::length(d);
  // Coinciding ends have no direction, and the pitch below divides by the length.
  if (length <= 0) return;
  // A cylinder rises along y: tip it to lie along d (pitch from y, then yaw about y).
  const float yaw = glm::degrees(std::atan2(-d.z, d.x));
  // Rounding can push the ratio just past 1, where acos gives NaN, hence the clamp. For d = (1, 0,
  // 0) the pitch is 90 and the yaw 0, so the cylinder tips from +y onto +x.
  const float pitch = glm::degrees(std::acos(std::clamp(d.y / length, -1.0f, 1.0f)));
  shapes::Add(m, shapes::Cylinder{.radius = radius, .height = length, .sides = sides}, colour,
              Place(a, {0, yaw, 0}) * Place({0, 0, 0}, {0, 0, -pitch}));
}

}  // namespace

// Defined here so that the header's InPiece template needs only the mesh type and not the shapes
// header.
void AppendPiece(Mesh& m, const Mesh& piece) { shapes::Append(m, piece); }

void PicketFence(Mesh& m, glm::vec2 a, glm::vec2 b, glm::u8vec4 pickets, glm::u8vec4 caps, float height,
                 float spacing) {
  Mesh piece;  // built apart: a big mesh re-measures itself at every shape
  const glm::vec2 d = b - a;
  const float length = glm::length(d);
  const float yaw = YawAlong(d);
  const glm::vec2 mid = (a + b) * 0.5f;
  for (float y : {height * 0.35f, height * 0.72f})
    shapes::Add(piece, shapes::RoundedBox{{length, 0.14f, 0.1f}, 0.04f, 1}, engine::Shade(pickets, -0.08f),
                Place({mid.x, y, mid.y}, {0, yaw, 0}));
  // The spacing is a target: rounding to whole gaps puts a picket exactly on both ends. A length
  // of 10 at 1.2 gives round(8.33) = 8 gaps of 1.25 and nine pickets. The minimum of one gap keeps
  // a very short fence from dividing by zero.
  const int count = std::max(1, static_cast<int>(std::round(length / spacing)));
  for (int i = 0; i <= count; ++i) {
    const glm::vec2 p = a + d * (float(i) / float(count));
    // Every fourth picket is a taller, capped post, and so is the last one whatever its index, so
    // both ends of a run finish on a post.
    const bool post = i % 4 == 0 || i == count;
    const float h = post ? height + 0.15f : height;
    shapes::Add(piece, shapes::Cylinder{.radius = 0.13f, .height = h - 0.12f, .sides = 4}, pickets,
                Place({p.x, 0, p.y}, {0, yaw + 45, 0}));
    if (post)
      shapes::Add(piece, shapes::Sphere{.radii = glm::vec3(0.17f), .sides = 5, .rings = 3}, caps,
                  Place({p.x, h + 0.02f, p.y}));
  }
  shapes::Append(m, piece);
}

void RailFence(Mesh& m, glm::vec2 a, glm::vec2 b, glm::u8vec4 wood, float height) {
  Mesh piece;  // built apart: a big mesh re-measures itself at every shape
  const glm::vec2 d = b - a;
  const float length = glm::length(d);
  const float yaw = YawAlong(d);
  const glm::vec2 mid = (a + b) * 0.5f;
  // Each rail gets a small tilt between -1.5 and 1.5 degrees. The seed comes from the fence's
  // length and the index from the rail's height, so the two rails normally differ, while fences of
  // equal length and height tilt alike.
  for (float y : {height * 0.42f, height * 0.82f})
    shapes::Add(piece, shapes::RoundedBox{{length, 0.2f, 0.16f}, 0.07f, 1}, engine::Shade(wood, 0.06f),
                Place({mid.x, y, mid.y}, {0, yaw, 3 * Hash(unsigned(length * 10), unsigned(y * 10)) - 1.5f}));
  // Posts stand about 3 apart, rounded to whole gaps: a length of 10 gives 3 gaps and four posts
  // 3.33 apart. At least one gap is kept, since the loop divides by it.
  const int posts = std::max(1, static_cast<int>(std::round(length / 3.0f)));
  for (int i = 0; i <= posts; ++i) {
    const glm::vec2 p = a + d * (float(i) / float(posts));
    shapes::Add(piece,
                shapes::Cylinder{.radius = 0.2f, .height = height + 0.2f, .sides = 6, .rimRadius = 0.05f},
                shapes::Paint(engine::Shade(wood, -0.2f), wood), Place({p.x, 0, p.y}));
  }
  shapes::Append(m, piece);
}

// The ball's centre is 0.22 above the post and its radius is 0.32, so it sinks 0.1 into the top
// and leaves no gap.
void GatePost(Mesh& m, glm::vec2 at, glm::u8vec4 post, glm::u8vec4 ball, float height) {
  shapes::Add(m, shapes::RoundedBox{{0.45f, height, 0.45f}, 0.12f, 1}, post, Place({at.x, 0, at.y}));
  shapes::Add(m, shapes::Sphere{.radii = glm::vec3(0.32f), .sides = 8, .rings = 5}, ball,
              Place({at.x, height + 0.22f, at.y}));
}

// The strip runs half its width past both a and b, so two strips that share an end point at a
// right angle fill the corner. From x = 0 to 10 with width 2, the sand covers -1 to 11.
void PathStrip(Mesh& m, glm::vec2 a, glm::vec2 b, float width, glm::u8vec4 sand, glm::u8vec4 kerb) {
  const glm::vec2 d = b - a;
  const float length = glm::length(d);
  const float yaw = YawAlong(d);
  const glm::vec2 mid = (a + b) * 0.5f;
  // Flat, a kerb-coloured rim under the sand: inside a facility dogs run across the edges.
  shapes::Add(m, shapes::Plane{{length + width + 0.3f, width + 0.3f}}, kerb,
              Place({mid.x, 0.045f, mid.y}, {0, yaw, 0}));
  // The sand lies 0.005 above the kerb so the two planes do not fight for depth. As these heights
  // are the same for every strip, sand also covers the kerb of a strip it crosses, and junctions
  // show no rim across them.
  shapes::Add(m, shapes::Plane{{length + width, width}}, sand, Place({mid.x, 0.05f, mid.y}, {0, yaw, 0}));
}

void FlowerBed(Mesh& m, const glm::mat4& at, glm::vec2 size, std::span<const glm::u8vec4> blooms,
               unsigned seed) {
  Mesh piece;  // built apart: a big mesh re-measures itself at every shape
  shapes::Add(piece, shapes::RoundedBox{{size.x, 0.18f, size.y}, 0.08f, 1}, pal::kSoil, at);
  // The number of tufts follows the area but never falls below three: 5.5 by 1.6 gives 8.8 * 0.8 =
  // 7.04, so 7 tufts.
  const int n = std::max(3, static_cast<int>(size.x * size.y * 0.8f));
  for (int i = 0; i < n; ++i) {
    // Each tuft takes three consecutive hash indices, for x, z and scale, so no two tufts share a
    // value's index. Taking 0.5 off the size keeps centres 0.25 inside the edges, and s runs from
    // 0.75 to 1.25.
    const float x = (Hash(seed, unsigned(i * 3)) - 0.5f) * (size.x - 0.5f);
    const float z = (Hash(seed, unsigned(i * 3 + 1)) - 0.5f) * (size.y - 0.5f);
    const float s = 0.75f + 0.5f * Hash(seed, unsigned(i * 3 + 2));
    shapes::Add(piece, shapes::Sphere{.radii = glm::vec3(0.3f * s), .sides = 5, .rings = 3},
                i % 2 ? pal::kLeaf : pal::kLeafDark, at * Place({x, 0.3f * s, z}));
    // Only even tufts bloom, so i / 2 steps through the colours without skipping any: tufts 0, 2,
    // 4 and 6 with three colours use 0, 1, 2, 0. An empty span leaves a bed of leaves and also
    // keeps the modulo from dividing by zero.
    if (!blooms.empty() && i % 2 == 0)
      shapes::Add(piece, shapes::Sphere{.radii = glm::vec3(0.17f * s), .sides = 4, .rings = 2},
                  blooms[static_cast<size_t>(i / 2) % blooms.size()],
                  at * Place({x + 0.05f, 0.55f * s + 0.1f, z}));
  }
  shapes::Append(m, piece);
}

void Bush(Mesh& m, const glm::mat4& at, float radius, glm::u8vec4 leaf) {
  // Offsets are in units of radius. The centres lie lower than the balls' own radii (0.75 against
  // 0.8, 0.5 against 0.66), so all three dip below the origin and the bush meets the ground
  // without a gap.
  const glm::vec3 balls[] = {{0, 0.75f, 0}, {0.45f, 0.5f, 0.2f}, {-0.4f, 0.5f, -0.25f}};
  for (size_t i = 0; i < std::size(balls); ++i)
    shapes::Add(m, shapes::Sphere{.radii = glm::vec3(radius * (i ? 0.66f : 0.8f)), .sides = 7, .rings = 4},
                shapes::Paint(engine::Shade(leaf, -0.15f), engine::Shade(leaf, 0.08f)),
                at * Place(balls[i] * radius));
}

void RoundTree(Mesh& m, const glm::mat4& at, float height, glm::u8vec4 leaf) {
  shapes::Add(m, shapes::Cylinder{.radius = 0.28f, .topRadius = 0.2f, .height = height * 0.55f, .sides = 6},
              engine::Rgb(0x9A6B45), at);
  // The crown's top lands at the given height, and the trunk reaches up into it. At height 5, r is
  // 1.5, the main ball spans 2 to 5 and the trunk ends at 2.75. The trunk's thickness is fixed and
  // does not grow with height.
  const float r = height * 0.3f;
  shapes::Add(m, shapes::Sphere{.radii = glm::vec3(r), .sides = 8, .rings = 5},
              shapes::Paint(engine::Shade(leaf, -0.18f), engine::Shade(leaf, 0.1f)),
              at * Place({0, height - r, 0}));
  shapes::Add(m, shapes::Sphere{.radii = glm::vec3(r * 0.7f), .sides = 7, .rings = 4},
              shapes::Paint(engine::Shade(leaf, -0.1f), engine::Shade(leaf, 0.12f)),
              at * Place({r * 0.6f, height - r * 1.3f, r * 0.3f}));
}

void Cone(Mesh& m, const glm::mat4& at, glm::u8vec4 colour, float height) {
  shapes::Add(m, shapes::RoundedBox{{0.75f, 0.1f, 0.75f}, 0.04f, 1}, colour, at);
  shapes::Add(m, shapes::Cone{.radius = 0.3f, .height = height, .sides = 8}, colour,
              at * Place({0, 0.08f, 0}));
  // The band must stay just wider than the cone it wraps. At height 0.9 it starts at 0.378, where
  // the cone's radius is about 0.20 against the band's 0.21. These radii are fixed while the
  // cone's slope depends on height, so check them when using very different heights.
  shapes::Add(m, shapes::Cylinder{.radius = 0.21f, .topRadius = 0.16f, .height = 0.16f, .sides = 8},
              pal::kWhite, at * Place({0, height * 0.42f, 0}));
}

void Bowl(Mesh& m, const glm::mat4& at, glm::u8vec4 colour) {
  // The points are radius and height, running up the outer wall, over the rim and down to a raised
  // inner floor.
  static constexpr glm::vec2 kProfile[] = {{0, 0},         {0.32f, 0},   {0.42f, 0.22f},
                                           {0.36f, 0.24f}, {0.3f, 0.1f}, {0, 0.1f}};
  shapes::Add(m, shapes::Lathe{.profile = kProfile, .sides = 10}, colour, at);
  // At a height of 0.17 the inner wall is 0.33 from the axis, so a water disc of radius 0.3 stays
  // inside it.
  shapes::Add(m, shapes::Disc{.radius = 0.3f, .sides = 10}, engine::Rgb(0x7FD4F0), at * Place({0, 0.17f, 0}));
}

void Pennant(Mesh& m, const glm::mat4& at, float height, glm::u8vec4 pole, glm::u8vec4 flag) {
  shapes::Add(m, shapes::Cylinder{.radius = 0.07f, .height = height, .sides = 5}, pole, at);
  shapes::Add(m, shapes::Sphere{.radii = glm::vec3(0.12f), .sides = 5, .rings = 3}, pal::kGold,
              at * Place({0, height + 0.06f, 0}));
  // The flag is 0.7 tall and starts 0.8 below the pole's top, so it ends 0.1 short of the top.
  static constexpr glm::vec2 kFlag[] = {{0, 0}, {1.3f, 0.35f}, {0, 0.7f}};
  // The outline lies in xy; turned by yaw -90 its x runs along +z.
  shapes::Add(m, shapes::Extrusion{.outline = kFlag, .depth = 0.06f, .bevel = 0.02f}, flag,
              at * Place({0, height - 0.8f, 0.05f}, {0, -90, 0}));
}

void Bunting(Mesh& m, glm::vec3 a, glm::vec3 b, float sag, std::span<const glm::u8vec4> flags) {
  Mesh piece;  // built apart: a big mesh re-measures itself at every shape
  constexpr int kPieces = 5;
  // 4t(1 - t) is 0 at both ends and 1 in the middle, so the cord starts exactly at a, ends exactly
  // at b and drops by the full sag at t = 0.5.
  auto at = [&](float t) { return glm::mix(a, b, t) - glm::vec3(0, sag * 4 * t * (1 - t), 0); };
  for (int i = 0; i < kPieces; ++i)
    Bar(piece, at(float(i) / kPieces), at(float(i + 1) / kPieces), 0.03f, engine::Rgb(0x3D3450), 3);
  const glm::vec3 d = b - a;
  const float yaw = glm::degrees(std::atan2(-d.z, d.x));
  // Flags are counted by ground distance, about 0.75 apart: a span of 3.8 gives 5 gaps. The loop
  // runs from 1 to count - 1, so that makes four flags and leaves the end points bare.
  const int count = std::max(3, static_cast<int>(glm::length(glm::vec2(d.x, d.z)) / 0.75f));
  static constexpr glm::vec2 kFlag[] = {{-0.22f, 0}, {0, -0.5f}, {0.22f, 0}};
  for (int i = 1; i < count; ++i) {
    const float t = float(i) / float(count);
    // No colours means white flags, which also avoids a modulo by zero. As i starts at 1, the
    // first flag takes the second colour when there is more than one.
    const glm::u8vec4 c = flags.empty() ? pal::kWhite : flags[static_cast<size_t>(i) % flags.size()];
    shapes::Add(piece, shapes::Extrusion{.outline = kFlag, .depth = 0.04f, .bevel = 0.01f}, c,
                Place(at(t), {0, yaw, 0}));
  }
  shapes::Append(m, piece);
}

void LampPost(Mesh& m, const glm::mat4& at, float height, glm::u8vec4 post, glm::u8vec4 lamp) {
  shapes::Add(m, shapes::Cylinder{.radius = 0.3f, .topRadius = 0.22f, .height = 0.3f, .sides = 6}, post, at);
  shapes::Add(m, shapes::Cylinder{.radius = 0.09f, .height = height, .sides = 6}, post, at);
  // The head has its own frame, tipped 25 degrees so that its +x side points forward and down.
  // Parts placed through it keep together when the height or tilt changes.
  const glm::mat4 head = at * Place({0.1f, height, 0}, {0, 0, -25});
  shapes::Add(m, shapes::Cylinder{.radius = 0.28f, .topRadius = 0.18f, .height = 0.45f, .sides = 6}, post,
              head * Place({0, -0.2f, 0}, {0, 0, 90}));
  shapes::Add(m, shapes::Sphere{.radii = {0.08f, 0.24f, 0.24f}, .sides = 6, .rings = 3}, lamp,
              head * Place({0.25f, -0.2f, 0}));
}

void Star(Mesh& m, const glm::mat4& at, float radius, glm::u8vec4 colour, float depth) {
  std::vector<glm::vec2> outline;
  // Ten points 36 degrees apart alternate between tips and notches, starting at 90 degrees so that
  // one tip points straight up. They run counter-clockwise, like the other outlines extruded here.
  for (int i = 0; i < 10; ++i) {
    const float a = kPi / 2 + float(i) * kPi / 5;
    const float r = i % 2 == 0 ? radius : radius * 0.45f;
    outline.push_back({r * std::cos(a), r * std::sin(a)});
  }
  // Drawn in xy facing z: turned to face +x.
  shapes::Add(m, shapes::Extrusion{.outline = outline, .depth = depth, .bevel = depth * 0.3f}, colour,
              at * Place({0, radius, 0}, {0, 90, 0}));
}

void Trophy(Mesh& m, const glm::mat4& at, float height, glm::u8vec4 gold, glm::u8vec4 plinth) {
  // The parts are proportioned for s = 1, so height sets the scale and not the exact top: a height
  // of 2 puts the cup's rim at 0.5 + 1.22 = 1.72. The fixed cup profile is scaled by its matrix,
  // the other parts by their dimensions.
  const float s = height / 2.0f;
  shapes::Add(m, shapes::RoundedBox{{0.9f * s, 0.5f * s, 0.9f * s}, 0.08f * s, 1}, plinth, at);
  static constexpr glm::vec2 kCup[] = {{0, 0},        {0.35f, 0},    {0.35f, 0.08f}, {0.1f, 0.18f},
                                       {0.1f, 0.55f}, {0.42f, 0.8f}, {0.5f, 1.2f},   {0.44f, 1.22f},
                                       {0.2f, 0.95f}, {0, 0.92f}};
  shapes::Add(m, shapes::Lathe{.profile = kCup, .sides = 8}, gold,
              at * Place({0, 0.5f * s, 0}, {}, glm::vec3(s)));
  for (float side : {-1.0f, 1.0f})
    shapes::Add(m, shapes::Torus{.radius = 0.2f * s, .tubeRadius = 0.05f * s, .sides = 6, .tubeSides = 3},
                gold, at * Place({0, 1.45f * s, side * 0.5f * s}, {90, 0, 0}));
}

void Bench(Mesh& m, const glm::mat4& at, glm::u8vec4 wood, glm::u8vec4 feet) {
  for (float x : {-0.22f, 0.22f})
    shapes::Add(m, shapes::RoundedBox{{0.4f, 0.18f, 2.8f}, 0.07f, 1}, wood, at * Place({x, 0.75f, 0}));
  shapes::Add(m, shapes::RoundedBox{{0.18f, 0.6f, 2.8f}, 0.07f, 1}, wood,
              at * Place({-0.5f, 1.05f, 0}, {0, 0, 10}));
  // The feet are 0.8 tall and the seat slats start at 0.75, so they overlap and no gap shows.
  for (float z : {-1.1f, 1.1f})
    shapes::Add(m, shapes::RoundedBox{{0.9f, 0.8f, 0.18f}, 0.06f, 1}, feet, at * Place({-0.05f, 0, z}));
}

void Ramp(Mesh& m, const glm::mat4& at, float length, float height, float width, glm::u8vec4 side,
          glm::u8vec4 top) {
  const glm::vec2 outline[] = {{0, 0}, {length, 0}, {length, height}};
  shapes::Add(m, shapes::Extrusion{.outline = outline, .depth = width, .bevel = 0.05f}, side, at);
  // Cleats across the slope, for paws.
  constexpr int kCleats = 3;
  const float slope = glm::degrees(std::atan2(height, length));
  for (int i = 1; i <= kCleats; ++i) {
    // Cleats divide the slope into equal parts and leave its foot and top free. With length 4 and
    // height 1 they sit at x = 1, 2 and 3, with y = 0.27, 0.52 and 0.77.
    const float x = length * float(i) / (kCleats + 1);
    shapes::Add(m, shapes::Cylinder{.radius = 0.07f, .height = width * 0.9f, .sides = 4}, top,
                at * Place({x, height * x / length + 0.02f, -width * 0.45f}, {90, 0, slope}));
  }
}

void TreatStool(Mesh& m, const glm::mat4& at, glm::u8vec4 wood, glm::u8vec4 lid) {
  shapes::Add(m, shapes::Cylinder{.radius = 0.45f, .height = 0.14f, .sides = 10, .rimRadius = 0.04f}, wood,
              at * Place({0, 0.8f, 0}));
  for (int i = 0; i < 3; ++i) {
    const float a = float(i) * 2 * kPi / 3;
    // Bar takes end points in the mesh's space and no matrix, so the points go through `at` here,
    // with w = 1 to include its translation. The legs lean inwards from 0.42 to 0.22 and end at
    // 0.82, inside the seat that starts at 0.8.
    Bar(m, glm::vec3(at * glm::vec4(0.42f * std::cos(a), 0, 0.42f * std::sin(a), 1)),
        glm::vec3(at * glm::vec4(0.22f * std::cos(a), 0.82f, 0.22f * std::sin(a), 1)), 0.06f,
        engine::Shade(wood, -0.15f), 5);
  }
  static constexpr glm::vec2 kJar[] = {{0, 0}, {0.3f, 0}, {0.32f, 0.5f}, {0.22f, 0.58f}, {0, 0.58f}};
  shapes::Add(m, shapes::Lathe{.profile = kJar, .sides = 10}, engine::Rgb(0xDDF2F7),
              at * Place({0, 0.94f, 0}));
  shapes::Add(m, shapes::Cylinder{.radius = 0.25f, .height = 0.12f, .sides = 10, .rimRadius = 0.03f}, lid,
              at * Place({0, 1.5f, 0}));
  // Bone-shaped treats inside the glass.
  for (int i = 0; i < 3; ++i)
    shapes::Add(
        m, shapes::Capsule{.radius = 0.06f, .height = 0.32f, .sides = 5, .segments = 1},
        engine::Rgb(0xC9874E),
        at * Place({0.05f * float(i - 1), 1.05f + 0.12f * float(i), 0.05f}, {0, 60.0f * float(i), 80}));
}

// Unlike the standing pieces, this one has its disc centred on the local origin and its tails
// hanging below, so `at` gives the middle of the badge.
void Rosette(Mesh& m, const glm::mat4& at, float radius, glm::u8vec4 ribbon, glm::u8vec4 centre) {
  for (float side : {-1.0f, 1.0f})
    shapes::Add(m, shapes::RoundedBox{{0.05f, radius * 1.5f, radius * 0.45f}, 0.02f, 1}, ribbon,
                at * Place({0, -radius * 1.4f, side * radius * 0.3f}, {side * 12, 0, 0}));
  shapes::Add(m, shapes::Cylinder{.radius = radius, .height = 0.08f, .sides = 12}, ribbon,
              at * Place({0, 0, 0}, {0, 0, -90}));
  // Laid along +x, the centre runs from 0.02 to 0.12 and the ribbon disc from 0 to 0.08, so the
  // centre stands 0.04 proud.
  shapes::Add(m, shapes::Cylinder{.radius = radius * 0.55f, .height = 0.1f, .sides = 10}, centre,
              at * Place({0.02f, 0, 0}, {0, 0, -90}));
}

void Mortarboard(Mesh& m, const glm::mat4& at, float size, glm::u8vec4 board, glm::u8vec4 tassel) {
  shapes::Add(m, shapes::Cylinder{.radius = size * 0.32f, .height = size * 0.3f, .sides = 10}, board, at);
  shapes::Add(m, shapes::RoundedBox{{size, size * 0.08f, size}, size * 0.03f, 1}, board,
              at * Place({0, size * 0.3f, 0}, {0, 45, 0}));
  shapes::Add(m, shapes::Sphere{.radii = glm::vec3(size * 0.07f), .sides = 6, .rings = 3}, tassel,
              at * Place({0, size * 0.4f, 0}));
  Bar(m, glm::vec3(at * glm::vec4(0, size * 0.4f, 0, 1)),
      glm::vec3(at * glm::vec4(size * 0.45f, size * 0.36f, 0, 1)), size * 0.025f, tassel, 4);
  Bar(m, glm::vec3(at * glm::vec4(size * 0.45f, size * 0.36f, 0, 1)),
      glm::vec3(at * glm::vec4(size * 0.47f, size * 0.02f, 0, 1)), size * 0.025f, tassel, 4);
  // The tassel hangs below the cap's local origin by at least 0.14 of size, so `at` needs that
  // much room beneath it.
  shapes::Add(m, shapes::Capsule{.radius = size * 0.05f, .height = size * 0.22f, .sides = 5, .segments = 1},
              tassel, at * Place({size * 0.47f, -size * 0.14f, 0}));
}

void Padlock(Mesh& m, const glm::mat4& at, float size, glm::u8vec4 body, glm::u8vec4 shackle) {
  // The shackle is a full ring centred at 0.72 of size. The body is 0.75 tall and hides the lower
  // half, leaving an arch.
  shapes::Add(m,
              shapes::Torus{.radius = size * 0.3f, .tubeRadius = size * 0.09f, .sides = 10, .tubeSides = 5},
              shackle, at * Place({0, size * 0.72f, 0}, {0, 0, 90}));
  shapes::Add(m, shapes::RoundedBox{{size * 0.4f, size * 0.75f, size * 0.95f}, size * 0.16f, 2}, body, at);
  // The keyhole is centred on the body's front face, at half its 0.4 thickness, so half of it
  // stands out. The slot below starts at 0.2 and is 0.22 tall, so it meets the round part's
  // centre.
  shapes::Add(m, shapes::Sphere{.radii = {size * 0.05f, size * 0.1f, size * 0.08f}, .sides = 6, .rings = 3},
              engine::Rgb(0x3D3450), at * Place({size * 0.2f, size * 0.42f, 0}));
  shapes::Add(m, shapes::RoundedBox{{size * 0.06f, size * 0.22f, size * 0.06f}, 0.01f, 1},
              engine::Rgb(0x3D3450), at * Place({size * 0.2f, size * 0.2f, 0}));
}

void Hurdle(Mesh& m, const glm::mat4& at, float width, float height, glm::u8vec4 posts, glm::u8vec4 bar) {
  for (float side : {-1.0f, 1.0f}) {
    shapes::Add(m, shapes::RoundedBox{{0.5f, 0.1f, 0.5f}, 0.04f, 1}, posts,
                at * Place({0, 0, side * width / 2}));
    shapes::Add(m, shapes::Cylinder{.radius = 0.08f, .height = height + 0.25f, .sides = 6}, posts,
                at * Place({0, 0, side * width / 2}));
  }
  // The roll of 90 degrees lays the cylinder along +z, so starting at -width / 2 makes it end at
  // the other post. Height is the bar's centre line; the posts rise 0.25 above it.
  shapes::Add(m, shapes::Cylinder{.radius = 0.07f, .height = width, .sides = 6}, bar,
              at * Place({0, height, -width / 2}, {90, 0, 0}));
}

}  // namespace dogpark::content::facility_kit
