#include "content/park/scenery/renovation_dressing.h"

#include <cmath>
#include <memory>
#include <vector>

#include "content/park/scenery/park_grounds.h"
#include "content/park/scenery/park_layout.h"
#include "content/park/scenery/scenery_ground.h"
#include "content/park/scenery/scenery_palette.h"
#include "content/park/scenery/world.h"
#include "engine/graphics/shapes.h"

namespace dogpark::content::scenery {
using engine::Mesh;
using engine::Shade;
namespace shapes = engine::shapes;
namespace pal = prop_palette;
using shapes::Paint;
using shapes::Place;

namespace {

constexpr glm::u8vec4 kMarble = engine::Rgb(0xF4F1EA);
constexpr glm::u8vec4 kMarbleJoint = engine::Rgb(0xD9D2C4);
constexpr glm::u8vec4 kGold = engine::Rgb(0xF2C230);
constexpr glm::u8vec4 kCarpet = engine::Rgb(0xC8283F);
constexpr glm::u8vec4 kRoyalPurple = engine::Rgb(0x7A3FC0);
constexpr glm::u8vec4 kBannerBlue = engine::Rgb(0x3F7FE0);
constexpr glm::u8vec4 kCord = engine::Rgb(0x4A3B52);
constexpr glm::u8vec4 kLanterns[] = {engine::Rgb(0xFF5A4E), engine::Rgb(0xFFD23C), engine::Rgb(0xFF8FC8),
                                     engine::Rgb(0xFFA23A), engine::Rgb(0x7FE0FF)};
// Lamplight on the lawn round each lamp: what makes the dusk read as evening.
constexpr glm::u8vec4 kLampGlow = engine::Rgb(0xF4E58A);
// The lamp's height, where a string hangs from and a crown sits.
constexpr float kLampTop = 3.8f;

// The lamps beside the lasting walks, in order along each side of each walk, so that a
// string hangs only between neighbours.
std::vector<glm::vec2> Lamps() { return WalkLampSpots(-1); }

// ------------------------------------------------------------------ pieces

MeshPtr Fountain() {
  auto m = std::make_shared<Mesh>();
  shapes::Add(*m, shapes::Cylinder{.radius = 2.6f, .height = 0.6f, .sides = 12}, kMarble);
  shapes::Add(*m, shapes::Disc{.radius = 2.2f, .sides = 12}, pal::kWater, Place({0, 0.56f, 0}));
  shapes::Add(*m, shapes::Cylinder{.radius = 0.35f, .topRadius = 0.25f, .height = 1.6f, .sides = 6}, kMarble,
              Place({0, 0.5f, 0}));
  shapes::Add(*m, shapes::Cylinder{.radius = 1.1f, .topRadius = 1.2f, .height = 0.25f, .sides = 10}, kMarble,
              Place({0, 1.9f, 0}));
  shapes::Add(*m, shapes::Cone{.radius = 0.5f, .height = 1.5f, .sides = 6}, pal::kFoam, Place({0, 2.1f, 0}));
  shapes::Add(*m, shapes::Sphere{.radii = {1.0f, 0.3f, 1.0f}, .sides = 8, .rings = 2}, pal::kFoam,
              Place({0, 2.15f, 0}));
  return m;
}

// A tall pole with a gold knob and a hanging banner facing +z and -z.
MeshPtr Banner(glm::u8vec4 cloth, glm::u8vec4 trim) {
  auto m = std::make_shared<Mesh>();
  shapes::Add(*m, shapes::Cylinder{.radius = 0.1f, .height = 6.2f, .sides = 5}, pal::kPaper);
  shapes::Add(*m, shapes::Sphere{.radii = glm::vec3(0.22f), .sides = 5, .rings = 2}, kGold,
              Place({0, 6.3f, 0}));
  AddBlock(*m, {1.5f, 0.12f, 0.12f}, kGold, Place({0.7f, 5.8f, 0}));
  AddQuad(*m, {0.05f, 5.8f, 0.02f}, {0.05f, 3.2f, 0.02f}, {0.75f, 2.7f, 0.02f}, {1.45f, 5.8f, 0.02f}, cloth);
  AddQuad(*m, {1.45f, 5.8f, -0.02f}, {0.75f, 2.7f, -0.02f}, {0.05f, 3.2f, -0.02f}, {0.05f, 5.8f, -0.02f},
          cloth);
  AddQuad(*m, {0.05f, 3.35f, 0.03f}, {0.05f, 3.2f, 0.03f}, {0.75f, 2.7f, 0.03f}, {0.75f, 2.85f, 0.03f}, trim);
  AddQuad(*m, {0.75f, 2.85f, 0.03f}, {0.75f, 2.7f, 0.03f}, {1.45f, 3.2f, 0.03f}, {1.45f, 3.35f, 0.03f}, trim);
  return m;
}

// A gold crown to sit on a lamp's top.
MeshPtr Crown() {
  auto m = std::make_shared<Mesh>();
  shapes::Add(*m, shapes::Cylinder{.radius = 0.5f, .topRadius = 0.56f, .height = 0.35f, .sides = 8}, kGold,
              Place({0, kLampTop, 0}));
  for (int i = 0; i < 5; ++i) {
    const float a = glm::radians(72.0f * float(i));
    const glm::vec3 at{std::cos(a) * 0.45f, kLampTop + 0.35f, std::sin(a) * 0.45f};
    shapes::Add(*m, shapes::Cone{.radius = 0.16f, .height = 0.45f, .sides = 4}, kGold, Place(at));
  }
  shapes::Add(*m, shapes::Sphere{.radii = glm::vec3(0.14f), .sides = 4, .rings = 2}, kCarpet,
              Place({0, kLampTop + 0.2f, 0.52f}));
  return m;
}

// A string of paper lanterns sagging from one lamp's top to the next; built about its
// middle, which the caller places it at.
MeshPtr LanternString(glm::vec2 from, glm::vec2 to, int salt) {
  auto m = std::make_shared<Mesh>();
  const glm::vec2 mid = (from + to) / 2.0f;
  const float len = glm::distance(from, to);
  const int n = std::max(3, int(len / 1.8f));
  auto at = [&](float t) {
    const glm::vec2 p = from + (to - from) * t - mid;
    return glm::vec3(p.x, kLampTop - 0.2f - 1.1f * 4 * t * (1 - t), p.y);
  };
  for (int i = 0; i < n; ++i) {
    const glm::vec3 a = at(float(i) / float(n)), b = at(float(i + 1) / float(n));
    AddQuad(*m, a, b, b + glm::vec3(0, 0.07f, 0), a + glm::vec3(0, 0.07f, 0), kCord);
    AddQuad(*m, a + glm::vec3(0, 0.07f, 0), b + glm::vec3(0, 0.07f, 0), b, a, kCord);
  }
  for (int i = 1; i < n; ++i) {
    const glm::u8vec4 c = kLanterns[size_t((i + salt) % 5)];
    shapes::Add(*m, shapes::Sphere{.radii = {0.42f, 0.52f, 0.42f}, .sides = 6, .rings = 3},
                Paint(c, Shade(c, 0.35f)), Place(at(float(i) / float(n)) - glm::vec3(0, 0.5f, 0)));
  }
  return m;
}

// A firework's burst: spokes of light round a bright heart. Turned by a yaw of 50 it faces
// the park camera, tipped back by the camera's pitch.
MeshPtr Burst(glm::u8vec4 colour, float radius) {
  auto m = std::make_shared<Mesh>();
  const glm::mat4 tip = Place({0, 0, 0}, {-33.5f, 0, 0});
  const glm::u8vec4 heart = Shade(colour, 0.6f);
  constexpr int kSpokes = 14;
  for (int i = 0; i < kSpokes; ++i) {
    const float a = glm::radians(360.0f / kSpokes * float(i));
    const glm::vec2 dir{std::cos(a), std::sin(a)}, side{-dir.y, dir.x};
    const float r0 = radius * 0.25f, r1 = radius * (i % 2 ? 0.8f : 1.0f), w = radius * 0.05f;
    auto p = [&](float r, float s) {
      return glm::vec3(tip * glm::vec4(dir.x * r + side.x * s, dir.y * r + side.y * s, 0, 1));
    };
    // Both faces: the merge drops faces turned from the camera and the sun.
    AddQuad(*m, p(r0, -w), p(r1, -w * 0.4f), p(r1, w * 0.4f), p(r0, w), colour);
    AddQuad(*m, p(r0, w), p(r1, w * 0.4f), p(r1, -w * 0.4f), p(r0, -w), colour);
    shapes::Add(*m, shapes::Sphere{.radii = glm::vec3(radius * 0.07f), .sides = 4, .rings = 2}, heart,
                Place(p(r1 + radius * 0.06f, 0)));
  }
  shapes::Add(*m, shapes::Sphere{.radii = glm::vec3(radius * 0.14f), .sides = 6, .rings = 3}, heart);
  return m;
}

// A carpet over a rectangle: a gold border round the red.
MeshPtr CarpetRect(glm::vec2 size, float border) {
  auto m = std::make_shared<Mesh>();
  AddGroundRect(*m, {0, 0}, size, ground_y::kSquareRenovated, kGold);
  AddGroundRect(*m, {0, 0}, size - 2 * border, ground_y::kSquareRenovated + 0.0008f, kCarpet);
  return m;
}

glm::vec2 Mid(const Rect& r) { return (r.min + r.max) / 2.0f; }

// The lines just off the gate squares' ends and along the road's kerb beside them, cut into
// spans of about ten: f(a, b, i) for each span whose ground is clear all along, of the
// terrain's own pieces too.
template <class Span>
void SquareEdges(const Dresser& terrain, Span f) {
  const ClearGround clear;
  const GateSquareAreas squares = GateSquareRects();
  auto run = [&](glm::vec2 from, glm::vec2 to) {
    const int n = std::max(1, int(glm::distance(from, to) / 10));
    for (int i = 0; i < n; ++i) {
      const glm::vec2 a = from + (to - from) * (float(i) / float(n));
      const glm::vec2 b = from + (to - from) * (float(i + 1) / float(n));
      bool free = true;
      for (float t = 0; t <= 1.001f; t += 1.0f / 16)
        free = free && clear.Free(a + (b - a) * t, 0.2f) && !terrain.Occupied(a + (b - a) * t, 0.6f);
      if (free) f(a, b, i);
    }
  };
  const float west = squares.inner.min.x, east = squares.outer.max.x - 1;
  const float south = squares.outer.min.y - 2.5f, north = squares.outer.max.y + 2.5f;
  run({west, south}, {east, south});
  run({west, north}, {east, north});
  const float kerb = world::kRoadWest - 1;
  run({kerb, -88}, {kerb, south});
  run({kerb, north}, {kerb, 70});
}

// ------------------------------------------------------------------ dressing

// Marble over the lasting walks.
void MarbleWalks(Dresser& d) {
  PaveLastingPaths(d, "MarbleWalk", [](glm::vec2 a, glm::vec2 b, float width, bool roundA, bool roundB) {
    return PavingMesh(a, b, width, roundA, roundB, ground_y::kPathRunner - 0.0015f, 0, 1.5f, kMarble,
                      kMarbleJoint);
  });
}

// Pieces that stand off the walks, in the lawns, where the ground is free and the terrain
// has nothing standing.
template <class Place>
void InLawns(const Dresser& terrain, const Dresser& d, float spacing, float radius, Place place) {
  const ClearGround clear;
  for (float z = -80; z < 72; z += spacing)
    for (float x = 12; x < 120; x += spacing) {
      const glm::vec2 p{x + (Hash01({x, z}, 91) - 0.5f) * spacing * 0.4f,
                        z + (Hash01({x, z}, 92) - 0.5f) * spacing * 0.4f};
      if (clear.Free(p, radius) && !terrain.Occupied(p, radius + 0.5f) && !d.Occupied(p, radius + 0.5f))
        place(p);
    }
}

void GrandPark(Dresser& d, const Dresser& terrain, const SceneryKit& kit, const ResortKit& extra) {
  MarbleWalks(d);
  // The gate squares relaid in a chequer of white and blue-grey marble.
  const GateSquareAreas squares = GateSquareRects();
  for (const Rect& r : {squares.outer, squares.inner})
    d.Flat("MarbleSquare",
           ChequerMesh(r.max - r.min, 3, ground_y::kSquareRenovated, kMarble, engine::Rgb(0xC5D0E2)), Mid(r));
  InLawns(terrain, d, 26, 2.8f, [&](glm::vec2 p) { d.Solid("Fountain", Fountain(), p); });
  // Formal beds and clipped box between the fountains.
  InLawns(terrain, d, 9, 1.8f, [&](glm::vec2 p) {
    if (Hash01(p, 93) < 0.55f)
      d.Solid("FlowerBed", kit.flowerBed, p, Hash01(p, 94) * 360);
    else if (Hash01(p, 93) < 0.75f)
      d.Solid("Topiary", extra.topiary, p);
  });
  const MeshPtr banner = Banner(kBannerBlue, kGold);
  SquareEdges(terrain, [&](glm::vec2 a, glm::vec2, int) {
    if (!d.Occupied(a, 0.3f)) d.Solid("Banner", banner, a, 180);
  });
}

void Festival(Dresser& d, const Dresser& terrain, const SceneryKit&, const ResortKit&) {
  const std::vector<glm::vec2> lamps = Lamps();
  const ClearGround clear;
  const auto glow = [] {
    auto m = std::make_shared<Mesh>();
    shapes::Add(*m, shapes::Disc{.radius = 2.6f, .sides = 12}, kLampGlow);
    return m;
  }();
  for (size_t i = 0; i < lamps.size(); ++i) {
    d.Flat("LampGlow", glow, lamps[i], 0, 0.02f);
    if (i + 1 == lamps.size()) break;
    const glm::vec2 a = lamps[i], b = lamps[i + 1];
    const float len = glm::distance(a, b);
    if (len < 8 || len > 17) continue;
    // Only where the string would hang clear of every way a dog may walk.
    bool clearAll = true;
    for (float t = 0; t <= 1.001f; t += 1.0f / 16) clearAll = clearAll && clear.Free(a + (b - a) * t, 0.2f);
    if (clearAll) d.Solid("Lanterns", LanternString(a, b, int(i)), (a + b) / 2.0f);
  }
  // Strings on posts along the gate squares' ends and the road's kerb.
  const MeshPtr post = [] {
    auto m = std::make_shared<Mesh>();
    shapes::Add(*m, shapes::Cylinder{.radius = 0.09f, .height = kLampTop, .sides = 5}, kCord);
    return m;
  }();
  SquareEdges(terrain, [&](glm::vec2 a, glm::vec2 b, int i) {
    d.Solid("Lanterns", LanternString(a, b, i), (a + b) / 2.0f);
    for (glm::vec2 p : {a, b})
      if (!d.Occupied(p, 0.2f)) d.Solid("LanternPost", post, p);
  });
  // Fireworks low over the water off the park's shore, where the camera's bounds still see
  // them. Flat pieces: they cast no shadow.
  const glm::u8vec4 colours[] = {engine::Rgb(0xFF6B8A), engine::Rgb(0xFFD54A), engine::Rgb(0x7FE3FF),
                                 engine::Rgb(0xB58CFF), engine::Rgb(0x8CFF9E)};
  int k = 0;
  for (float x = -60; x < 280; x += 30, ++k) {
    const glm::vec2 p{x + Hash01({x, 1}, 95) * 12, world::kNorthShore - 4 - Hash01({x, 2}, 96) * 6};
    d.Flat("Firework", Burst(colours[k % 5], 4 + 2 * Hash01({x, 3}, 97)), p, 50, 9 + 7 * Hash01({x, 4}, 98));
  }
}

void RoyalPalace(Dresser& d, const Dresser& terrain, const SceneryKit& kit, const ResortKit& extra) {
  MarbleWalks(d);
  // Gold sandstone where the lines queue, a red carpet inside the gates.
  const GateSquareAreas squares = GateSquareRects();
  d.Flat("GoldSquare",
         ChequerMesh(squares.outer.max - squares.outer.min, 3, ground_y::kSquareRenovated,
                     engine::Rgb(0xF8EAC0), engine::Rgb(0xF0D48A)),
         Mid(squares.outer));
  d.Flat("CarpetSquare", CarpetRect(squares.inner.max - squares.inner.min, 1.0f), Mid(squares.inner));
  // A red carpet with gold borders down every lasting walk.
  PaveLastingPaths(d, "CarpetBorder", [](glm::vec2 a, glm::vec2 b, float width, bool roundA, bool roundB) {
    return PavingMesh(a, b, width, roundA, roundB, ground_y::kPathRunner - 0.0004f, 0.55f, 100, kGold, kGold);
  });
  PaveLastingPaths(d, "Carpet", [](glm::vec2 a, glm::vec2 b, float width, bool roundA, bool roundB) {
    return PavingMesh(a, b, width, roundA, roundB, ground_y::kPathRunner, 0.8f, 100, kCarpet, kCarpet);
  });
  const MeshPtr crown = Crown();
  const MeshPtr standard = Banner(kRoyalPurple, kGold);
  int k = 0;
  // A crown rides on each lamp as part of it, not as a piece standing of its own.
  for (glm::vec2 p : Lamps()) d.Flat("Crown", crown, p);
  SquareEdges(terrain, [&](glm::vec2 a, glm::vec2, int) {
    if (!d.Occupied(a, 0.3f) && k++ % 2 == 0) d.Solid("Standard", standard, a, 180);
  });
  InLawns(terrain, d, 13, 1.6f, [&](glm::vec2 p) {
    if (Hash01(p, 99) < 0.5f)
      d.Solid("Standard", standard, p, 90);
    else
      d.Solid("Topiary", extra.topiary, p);
  });
  (void)kit;
}

}  // namespace

void BuildRenovationDressing(Dresser& d, const Dresser& terrain, const SceneryKit& kit,
                             const ResortKit& extra, RenovationDressing which) {
  switch (which) {
    case RenovationDressing::GrandPark:
      return GrandPark(d, terrain, kit, extra);
    case RenovationDressing::Festival:
      return Festival(d, terrain, kit, extra);
    case RenovationDressing::RoyalPalace:
      return RoyalPalace(d, terrain, kit, extra);
  }
}

}  // namespace dogpark::content::scenery
