#include "content/park/scenery/park_grounds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/park/park_map.h"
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
using shapes::Place;

namespace {

// The park's lawn, from the west strip to the fence's east side and from the shore to the
// station road.
constexpr glm::vec2 kLawnMin{8, -88}, kLawnMax{121, 74};
constexpr float kWalkWidth = 4.5f, kSpurWidth = 3.6f;
// How far a sand patch's bounds can reach from its middle, at any turn.
constexpr float kPatch = 4.4f;

glm::vec2 Flat(glm::vec3 p) { return {p.x, p.z}; }

MeshPtr GroundRect(glm::vec2 size, float y, glm::u8vec4 colour) {
  auto m = std::make_shared<Mesh>();
  AddGroundRect(*m, {0, 0}, size, y, colour);
  return m;
}

bool IsWalk(const std::string& key) {
  return key.rfind("East", 0) == 0 || key.rfind("West", 0) == 0 || key == "Station";
}

// The paths of one road piece (or the lasting ones, -1). A path ends round where it meets
// others and square where it stops at a facility's door or a truck. Links that lie on the
// gate squares need none; the refused dogs' ways out are paved from the square's edge.
void Paths(Dresser& d, int piece, const char* name = "Path", const PathMaker& make = PathMesh) {
  const std::vector<Segment> all = RouteSegments();
  const GateSquareAreas squares = GateSquareRects();
  auto onSquare = [&](glm::vec2 p) { return squares.outer.Contains(p) || squares.inner.Contains(p); };
  std::map<std::string, int> links;
  for (const Segment& s : all) ++links[s.from], ++links[s.to];
  for (const Segment& s : all) {
    if (s.piece != piece || (onSquare(s.a) && onSquare(s.b))) continue;
    if (onSquare(s.a) != onSquare(s.b) && (s.from == "Leave3" || s.to == "Leave3")) {
      // From where it leaves the square (found by halving) to its end.
      glm::vec2 in = onSquare(s.a) ? s.a : s.b, out = onSquare(s.a) ? s.b : s.a;
      const glm::vec2 end = out;
      for (int i = 0; i < 20; ++i) {
        const glm::vec2 mid = (in + out) / 2.0f;
        (onSquare(mid) ? in : out) = mid;
      }
      d.Flat(name, make(in, end, kSpurWidth, false, true));
      continue;
    }
    d.Flat(name, make(s.a, s.b, IsWalk(s.from) && IsWalk(s.to) ? kWalkWidth : kSpurWidth, links[s.from] > 1,
                      links[s.to] > 1));
  }
}

}  // namespace

std::vector<glm::vec2> WalkLampSpots(int piece) {
  const ClearGround clear;
  std::vector<glm::vec2> out;
  for (const Segment& s : RouteSegments()) {
    if (s.piece != piece || !IsWalk(s.from) || !IsWalk(s.to)) continue;
    const glm::vec2 dir = glm::normalize(s.b - s.a), across{dir.y, -dir.x};
    const float len = glm::distance(s.a, s.b);
    for (float side : {-1.0f, 1.0f})
      for (float t = 4; t < len - 3; t += 16) {
        const glm::vec2 p = s.a + dir * t + across * (side * (kWalkWidth / 2 + 1.3f));
        if (clear.Free(p, 0.3f)) out.push_back(p);
      }
  }
  return out;
}

GateSquareAreas GateSquareRects() {
  const ParkMap& m = TheParkMap();
  const float spot = m.Gates.front().Spot.x;
  return {{{spot, m.Gates.front().Spot.z - 8}, {world::kRoadWest, m.Gates.back().Spot.z + 8}, "GateSquare"},
          {{m.EastWalk[0].x - kWalkWidth / 2 - 0.5f, m.EastWalk[1].z - 3},
           {spot, m.EastWalk[4].z + 3},
           "GateWalk"}};
}

void PaveLastingPaths(Dresser& d, const char* name, const PathMaker& make) { Paths(d, -1, name, make); }

namespace {

// Lamps along both sides of the walks of one road piece, where the ground is free.
void WalkLamps(Dresser& d, const SceneryKit& kit, int piece) {
  for (glm::vec2 p : WalkLampSpots(piece)) d.Solid("Lamp", kit.lamp, p);
}

// A paved pad under a food truck and its serving spot.
void TruckPad(Dresser& d, const std::string& id) {
  const TruckPlace* t = TheParkMap().Truck(id);
  if (!t) return;
  d.Flat(id + "Pad", SquareMesh({13, 9}, 3, pal::kPavingDark), {t->Truck.x + 2, t->Truck.z});
}

// The lawn's pattern in the second grass tone: the meadow's mown stripes, the garden town's
// chequered squares; the resort's sun-bleached lawn has sand drifts instead.
void Lawn(Dresser& d, TerrainStyle style) {
  if (style == TerrainStyle::Seaside) return;
  const glm::u8vec4 stripe = Grass(style).stripe;
  const bool chequer = style == TerrainStyle::GardenTown;
  constexpr float kStripe = 7, kColumn = 38.33f;
  // Not under the square behind the gates, which covers the lawn there.
  const ParkMap& m = TheParkMap();
  const float squareWest = m.EastWalk[0].x - kWalkWidth / 2 - 0.5f;
  const float squareSouth = m.EastWalk[1].z - 3, squareNorth = m.EastWalk[4].z + 3;
  const float step = chequer ? kStripe : 2 * kStripe, width = chequer ? 2 * kStripe : kColumn;
  int row = 0;
  for (float z = kLawnMin.y; z + kStripe <= kLawnMax.y + 0.1f; z += step, ++row)
    for (float x = kLawnMin.x + (chequer && row % 2 ? kStripe : 0); x < kLawnMax.x - 0.1f; x += width) {
      float end = std::min(x + (chequer ? kStripe : kColumn), kLawnMax.x);
      if (z + kStripe > squareSouth && z < squareNorth) end = std::min(end, squareWest);
      if (end - x < 1) continue;
      d.Flat("Stripe", GroundRect({end - x, kStripe}, 0.01f, stripe), {(x + end) / 2, z + kStripe / 2});
    }
}

// The squares where dogs queue at the gates, and the walk in behind them, with a painted
// lane between each two lines.
void GateSquares(Dresser& d) {
  const ParkMap& m = TheParkMap();
  const GateSquareAreas squares = GateSquareRects();
  const float spot = m.Gates.front().Spot.x, front = m.Gates.front().Front.x;
  const glm::vec2 outMin = squares.outer.min, outMax = squares.outer.max;
  auto outer = std::make_shared<Mesh>();
  const glm::vec2 size = outMax - outMin, mid = (outMin + outMax) / 2.0f;
  // A band of darker paving round the edge, and each gate's lane a shade warmer.
  const float band = 1.2f, y = ground_y::kSquarePaint + 0.002f;
  for (float s : {-1.0f, 1.0f}) {
    AddGroundRect(*outer, {0, s * (size.y / 2 - band / 2)}, {size.x, band}, y, pal::kPavingDark);
    AddGroundRect(*outer, {s * (size.x / 2 - band / 2), 0}, {band, size.y - 2 * band}, y, pal::kPavingDark);
  }
  for (size_t i = 0; i < m.Gates.size(); i += 2)
    AddGroundRect(*outer, {(front - 1 + spot) / 2 - mid.x, m.Gates[i].Spot.z - mid.y},
                  {front - 1 - spot - 2 * band, 9.6f}, ground_y::kSquarePaint - 0.003f,
                  Shade(pal::kPaving, -0.03f));
  shapes::Append(*outer, *SquareMesh(size, 3));
  for (size_t i = 0; i + 1 < m.Gates.size(); ++i) {
    const float z = (m.Gates[i].Spot.z + m.Gates[i + 1].Spot.z) / 2 - (outMin.y + outMax.y) / 2;
    for (float x = spot + 3; x < front - 2; x += 2.5f)
      AddGroundRect(*outer, {x + 0.75f - (outMin.x + outMax.x) / 2, z}, {1.5f, 0.25f},
                    ground_y::kSquarePaint + 0.004f, pal::kMarkingYellow);
  }
  d.Flat("GateSquare", outer, (outMin + outMax) / 2.0f);
  // Inside the gates, dogs cross to the walk; pave from the walk's far kerb to the gates.
  const Rect& in = squares.inner;
  d.Flat("GateWalk", SquareMesh(in.max - in.min, 3), (in.min + in.max) / 2.0f);
}

void Helipad(Dresser& d, const SceneryKit& kit) {
  const Area& h = TheParkMap().Helipad;
  auto m = std::make_shared<Mesh>();
  const glm::u8vec4 concrete = Shade(pal::kPavingDark, -0.05f);
  AddBlock(*m, {h.Size.x + 0.9f, ground_y::kSquareKerb, h.Size.y + 0.9f}, pal::kPaving, glm::mat4(1));
  AddBlock(*m, {h.Size.x, ground_y::kSquare, h.Size.y}, concrete, glm::mat4(1));
  const float r = std::min(h.Size.x, h.Size.y) * 0.42f, y = ground_y::kSquarePaint;
  const glm::vec2 ring[] = {{r, 0}, {r, y}, {r - 0.8f, y}, {r - 0.8f, 0}};
  shapes::Add(*m, shapes::Lathe{.profile = ring, .sides = 28, .creaseDegrees = 30}, pal::kMarkingYellow);
  for (float x : {-2.2f, 2.2f}) AddGroundRect(*m, {x, 0}, {1.0f, 6.5f}, y + 0.002f, pal::kMarking);
  AddGroundRect(*m, {0, 0}, {3.4f, 1.0f}, y + 0.002f, pal::kMarking);
  for (float x : {-1.0f, 1.0f})
    for (float z : {-1.0f, 1.0f})
      shapes::Add(*m, shapes::Sphere{.radii = {0.35f, 0.22f, 0.35f}, .sides = 6, .rings = 2}, pal::kLamp,
                  Place({x * (h.Size.x / 2 - 0.8f), ground_y::kSquare, z * (h.Size.y / 2 - 0.8f)}));
  d.Flat("Helipad", m, Flat(h.Centre));
  // A windsock beside it, and low hedges on its far sides.
  auto sock = std::make_shared<Mesh>();
  shapes::Add(*sock, shapes::Cylinder{.radius = 0.12f, .height = 4.2f, .sides = 5}, pal::kIron);
  for (int i = 0; i < 4; ++i)
    shapes::Add(*sock,
                shapes::Cylinder{.radius = 0.55f - 0.07f * float(i),
                                 .topRadius = 0.48f - 0.07f * float(i),
                                 .height = 0.7f,
                                 .sides = 7},
                i % 2 ? pal::kPaper : engine::Rgb(0xF28A3C),
                Place({0.3f + 0.68f * float(i), 3.7f, 0}, {0, 0, -80}));
  d.Solid("Windsock", sock, Flat(h.Centre) + glm::vec2{-h.Size.x / 2 - 5, h.Size.y / 2 + 3});
  d.Solid("Hedge", HedgeMesh(h.Size.y + 4),
          Flat(h.Centre) + glm::vec2{-h.Size.x / 2 - 4.5f, -h.Size.y / 2 - 2});
  d.Solid("Hedge", HedgeMesh(h.Size.x + 4),
          Flat(h.Centre) + glm::vec2{-h.Size.x / 2 - 2, -h.Size.y / 2 - 4.5f}, 90);
  (void)kit;
}

// The pier: a plank deck on posts out into the river, bollards and a lamp at its head.
void Pier(Dresser& d, const SceneryKit& kit) {
  const Area& p = TheParkMap().Pier;
  const float z0 = p.Centre.z - p.Size.y / 2, z1 = world::kNorthShore + 0.8f;
  const float len = z1 - z0, cz = (z0 + z1) / 2, top = 0.28f;
  auto deck = std::make_shared<Mesh>();
  AddBlock(*deck, {p.Size.x, 0.5f, len}, Shade(pal::kWood, -0.1f), Place({0, top - 0.5f, 0}));
  for (float z = -len / 2 + 0.6f; z < len / 2; z += 1.2f)
    AddGroundRect(*deck, {0, z}, {p.Size.x - 0.2f, 0.12f}, top + 0.004f, Shade(pal::kWood, -0.25f));
  for (float x : {-p.Size.x / 2 + 0.4f, p.Size.x / 2 - 0.4f})
    for (float z = -len / 2 + 0.5f; z < len / 2; z += 4)
      shapes::Add(*deck, shapes::Cylinder{.radius = 0.35f, .height = 2.2f, .sides = 6},
                  Shade(pal::kWood, -0.3f), Place({x, ground_y::kWater - 1.2f, z}));
  d.Flat("PierDeck", deck, {p.Centre.x, cz});
  for (float x : {-p.Size.x / 2 + 0.7f, p.Size.x / 2 - 0.7f})
    d.Solid("Bollard", kit.bollard, {p.Centre.x + x, z0 + 0.8f}, 0, 1, top);
  d.Solid("Lamp", kit.lamp, {p.Centre.x + p.Size.x / 2 - 0.6f, z0 + 4}, 0, 1, top);
  auto ring = std::make_shared<Mesh>();
  AddBlock(*ring, {0.2f, 1.6f, 0.2f}, pal::kWood, glm::mat4(1));
  shapes::Add(*ring, shapes::Torus{.radius = 0.55f, .tubeRadius = 0.17f, .sides = 10, .tubeSides = 5},
              pal::kRoofRed, Place({0.15f, 1.1f, 0}, {0, 0, 90}));
  d.Solid("LifeRing", ring, {p.Centre.x + p.Size.x / 2 - 0.5f, z0 + 9}, 0, 1, top);
}

// Lamps, benches and flower beds wherever the ground is free along a line.
void AlongLine(Dresser& d, const ClearGround& clear, MeshPtr mesh, const char* name, glm::vec2 a, glm::vec2 b,
               float spacing, float yaw, float radius) {
  const float len = glm::distance(a, b);
  const int n = std::max(1, int(len / spacing));
  for (int i = 0; i <= n; ++i) {
    const glm::vec2 p = a + (b - a) * (float(i) / float(n));
    if (clear.Free(p, radius)) d.Solid(name, mesh, p, yaw);
  }
}

// A hedge along a line, broken wherever it would stand in a dog's way or a reserved place.
void HedgeAlong(Dresser& d, const ClearGround& clear, glm::vec2 a, glm::vec2 b) {
  constexpr float kStep = 1, kMinimum = 4, kLongest = 24;
  const float len = glm::distance(a, b);
  const glm::vec2 dir = (b - a) / len;
  const float yaw = glm::degrees(std::atan2(dir.x, dir.y));
  float start = -1;
  auto close = [&](float end) {
    for (float from = start; end - from >= kMinimum; from += kLongest + 1.5f)
      d.Solid("Hedge", HedgeMesh(std::min(kLongest, end - from)), a + dir * from, yaw);
    start = -1;
  };
  for (float t = 0; t <= len; t += kStep) {
    const bool free = clear.Free(a + dir * t, 0.8f);
    if (free && start < 0) start = t;
    if (!free && start >= 0) close(t - kStep);
  }
  if (start >= 0) close(len);
}

// Where every terrain stands planters, and trees between the fence and the road; the gate
// areas keep clear of them.
std::vector<glm::vec2> PlanterSpots() {
  return {{113, -62}, {113, 40}, {100.5f, 68}, {128, 50}, {132, 80}, {112, 80}, {126, -70}, {132, -40}};
}
std::vector<glm::vec2> EastTreeSpots() {
  std::vector<glm::vec2> out;
  for (float z = -86; z < 76; z += 12) out.push_back({130 + 3 * Hash01({z, 1}, 9), z});
  return out;
}

// The band beside the gate square that the gate areas dress: the terrains' lawn dressing
// keeps out of it, so that what the renovations add never runs into it.
bool NearGateDressing(glm::vec2 p, float radius) {
  const Rect& r = GateSquareRects().outer;
  return p.x > r.min.x - 2 - radius && p.x < r.max.x + 2 + radius && p.y > r.min.y - 9 - radius &&
         p.y < r.max.y + 9 + radius;
}

// The terrain's edging stones: the garden town's brick, the resort's whitewash and sea blue.
// The meadow keeps the plain kerbs.
struct EdgingStones {
  glm::u8vec4 a, b;
  float length;
};
EdgingStones Stones(TerrainStyle style) {
  if (style == TerrainStyle::GardenTown) return {engine::Rgb(0xC8664F), engine::Rgb(0xA9503F), 0.9f};
  return {engine::Rgb(0xFFFFFF), engine::Rgb(0x5BB7E8), 1.6f};
}

// A band of stones round a paved rectangle, over its kerb, on the sides it meets lawn.
void SquareEdging(Dresser& d, const Rect& r, bool eastSide, const EdgingStones& stones) {
  constexpr float kWidth = 0.9f;
  auto m = std::make_shared<Mesh>();
  auto run = [&](glm::vec2 from, glm::vec2 to) {
    const float len = glm::distance(from, to);
    const int n = std::max(1, int(std::round(len / stones.length)));
    const glm::vec2 step = (to - from) / float(n);
    const bool alongX = std::abs(step.x) > std::abs(step.y);
    for (int i = 0; i < n; ++i)
      AddGroundRect(*m, from + step * (float(i) + 0.5f),
                    alongX ? glm::vec2{std::abs(step.x), kWidth} : glm::vec2{kWidth, std::abs(step.y)},
                    ground_y::kSquareEdging, i % 2 ? stones.b : stones.a);
  };
  const float h = kWidth / 2;
  run({r.min.x - kWidth, r.min.y - h}, {r.max.x + kWidth, r.min.y - h});
  run({r.min.x - kWidth, r.max.y + h}, {r.max.x + kWidth, r.max.y + h});
  run({r.min.x - h, r.min.y}, {r.min.x - h, r.max.y});
  if (eastSide) run({r.max.x + h, r.min.y}, {r.max.x + h, r.max.y});
  d.Flat("SquareEdging", m);
}

// The edging of the lasting paths, of the gate squares and of the station square.
void Edging(Dresser& d, TerrainStyle style) {
  if (style == TerrainStyle::Meadow) return;
  const EdgingStones stones = Stones(style);
  Paths(d, -1, "Edging", [&](glm::vec2 from, glm::vec2 to, float width, bool roundA, bool roundB) {
    return EdgingMesh(from, to, width, roundA, roundB, 0.8f, stones.length, stones.a, stones.b);
  });
  const GateSquareAreas squares = GateSquareRects();
  SquareEdging(d, squares.outer, false, stones);
  SquareEdging(d, squares.inner, false, stones);
  const ParkMap& m = TheParkMap();
  const glm::vec2 station = Flat(m.Station.Centre), half = m.Station.Size / 2.0f;
  SquareEdging(d, {station - half, station + half, ""}, true, stones);
}

// The terrain's own surface on the lasting walks and the gate squares: the garden town's
// rose flagstones, the resort's boardwalk and sandstone. The meadow keeps its sand.
void Paving(Dresser& d, TerrainStyle style) {
  if (style == TerrainStyle::Meadow) return;
  const bool garden = style == TerrainStyle::GardenTown;
  const glm::u8vec4 surface = garden ? engine::Rgb(0xE9A98E) : engine::Rgb(0xDDB47F);
  const glm::u8vec4 joint = garden ? engine::Rgb(0xC9836B) : engine::Rgb(0xB48652);
  const float tile = garden ? 1.4f : 0.8f;
  Paths(d, -1, "Paving", [&](glm::vec2 a, glm::vec2 b, float width, bool roundA, bool roundB) {
    return PavingMesh(a, b, width, roundA, roundB, ground_y::kPathPaving, 0, tile, surface, joint);
  });
  // The gate squares in the same stone, laid in a chequer.
  const GateSquareAreas squares = GateSquareRects();
  const glm::u8vec4 light = garden ? engine::Rgb(0xF6DCCB) : engine::Rgb(0xF8F1E2);
  const glm::u8vec4 dark = garden ? engine::Rgb(0xEDC3AC) : engine::Rgb(0xEEDDBC);
  for (const Rect& r : {squares.outer, squares.inner})
    d.Flat("SquarePaving",
           ChequerMesh(r.max - r.min, garden ? 2.0f : 3.0f, ground_y::kSquareRepaved, light, dark),
           (r.min + r.max) / 2.0f);
}

// What grows along both sides of the lasting walks, between the lamps: the garden town's
// clipped box and climbing roses, the resort's palms over a sandy verge.
void WalkBorders(Dresser& d, const SceneryKit& kit, const ResortKit& extra, TerrainStyle style) {
  if (style == TerrainStyle::Meadow) return;
  const ClearGround clear;
  const bool garden = style == TerrainStyle::GardenTown;
  for (const Segment& s : RouteSegments()) {
    if (s.piece != -1 || !IsWalk(s.from) || !IsWalk(s.to)) continue;
    const glm::vec2 dir = glm::normalize(s.b - s.a), across{dir.y, -dir.x};
    const float len = glm::distance(s.a, s.b);
    for (float side : {-1.0f, 1.0f}) {
      // Lamps stand at 4 + 16k; the border takes the places between.
      for (float t = 8; t < len - 3; t += garden ? 4.0f : 8.0f) {
        if (std::fmod(t - 4, 16.0f) < 1) continue;
        const bool second = int(t / (garden ? 4 : 8)) % 2 == 1;
        if (garden) {
          const glm::vec2 p = s.a + dir * t + across * (side * (kWalkWidth / 2 + 1.4f));
          if (clear.Free(p, 0.35f) && !d.Occupied(p, 0.8f))
            d.Solid(second ? "RosePost" : "BoxBall", second ? extra.rosePost : extra.boxBall, p, t * 37);
        } else {
          const glm::vec2 p = s.a + dir * t + across * (side * (kWalkWidth / 2 + 4.2f));
          if (second && clear.Free(p, 1.6f) && !d.Occupied(p, 1.6f))
            d.Solid("Palm", extra.palm, p, t * 53, 0.55f);
          const glm::vec2 v = s.a + dir * t + across * (side * (kWalkWidth / 2 + 2.4f));
          if (clear.Free(v, 1.8f)) d.Flat("SandVerge", extra.sandTuft, v, t * 11, 0.012f);
        }
      }
    }
  }
  (void)kit;
}

// A formal border along the shore hedge, behind the action as the camera sees it: round
// beds between clipped cones and balls of box.
void GardenBorder(Dresser& d, const SceneryKit& kit, const ResortKit& extra) {
  const ClearGround clear;
  int k = 0;
  for (float x = kLawnMin.x + 8; x < kLawnMax.x - 4; x += 5.5f, ++k) {
    const glm::vec2 p{x, -76.5f};
    const bool bed = k % 2 == 0;
    const float radius = bed ? 2.0f : 1.0f;
    if (!clear.Free(p, radius) || NearGateDressing(p, radius) || d.Occupied(p, radius)) continue;
    if (bed)
      d.Solid("FlowerBed", kit.flowerBed, p, x * 13);
    else
      d.Solid("Topiary", k % 4 == 1 ? extra.topiary : extra.boxBall, p, x * 7);
  }
}

// A row of beach huts along the shore hedge, behind the action as the camera sees it.
void BeachHuts(Dresser& d, const ResortKit& extra) {
  const ClearGround clear;
  int k = 0;
  for (float x = kLawnMin.x + 10; x < kLawnMax.x - 4; x += 11, ++k) {
    const glm::vec2 p{x, -76.5f};
    if (!clear.Free(p, 2.4f) || NearGateDressing(p, 2.4f) || d.Occupied(p, 0.5f)) continue;
    d.Solid("BeachHut", extra.beachHut[size_t(k) % 3], p);
    // Sand before its door, a drift where the lawn is wide enough.
    const glm::vec2 sand = p + glm::vec2{0, 2.2f};
    if (clear.Free(sand, kPatch))
      d.Flat("SandPatch", extra.sandPatch, sand, float(k) * 40, 0.016f);
    else if (clear.Free(sand, 1.8f))
      d.Flat("SandVerge", extra.sandTuft, sand, float(k) * 40, 0.015f);
  }
}

void Planting(Dresser& d, const SceneryKit& kit, const ResortKit& extra, TerrainStyle style) {
  // The meadow's trees as the terrain grows them: the garden town's are in blossom or
  // clipped tall, the resort's are palms, its bushes kept.
  auto tree = [&](TreeKind kind) -> const MeshPtr& {
    if (kind == TreeKind::Bush) return kit.Tree(kind);
    if (style == TerrainStyle::Seaside) return extra.palm;
    if (style == TerrainStyle::GardenTown)
      return kit.Tree(kind == TreeKind::Pine    ? TreeKind::Poplar
                      : kind == TreeKind::Birch ? TreeKind::Blossom
                                                : kind);
    return kit.Tree(kind);
  };
  const ParkMap& m = TheParkMap();
  const ClearGround clear;
  const float east = m.EastWalk[0].x;
  // Lamps along both walks, benches facing the east walk from its far side.
  WalkLamps(d, kit, -1);
  AlongLine(d, clear, kit.bench, "Bench", {east + 4.4f, 41}, {east + 4.4f, 70}, 7, -90, 1.4f);
  AlongLine(d, clear, kit.bench, "Bench", {east + 4.4f, -60}, {east + 4.4f, -51}, 7, -90, 1.4f);
  // A round flower garden in the lawn north of the gates, between the fence and the sidewalk,
  // round a blossom tree.
  constexpr float kGardenRadius = 7;
  const glm::vec2 garden{world::kRoadWest - world::kSidewalk - kGardenRadius, 62};
  d.Solid("Tree", tree(TreeKind::Blossom), garden);
  for (int i = 0; i < 5; ++i) {
    const float a = glm::radians(72.0f * float(i) + 15);
    const glm::vec2 p = garden + glm::vec2{std::cos(a), std::sin(a)} * 3.9f;
    if (clear.Free(p, 1.7f)) d.Solid("FlowerBed", kit.flowerBed, p, float(i) * 50);
  }
  d.Flat(
      "GardenPath",
      [] {
        auto ring = std::make_shared<Mesh>();
        const glm::vec2 profile[] = {{kGardenRadius, 0},
                                     {kGardenRadius, ground_y::kPath},
                                     {kGardenRadius - 1.1f, ground_y::kPath},
                                     {kGardenRadius - 1.1f, 0}};
        shapes::Add(*ring, shapes::Lathe{.profile = profile, .sides = 24, .creaseDegrees = 30}, pal::kPath);
        return ring;
      }(),
      garden);
  // Flower planters and beds in the lawns beside the walk and the gates.
  for (glm::vec2 p : PlanterSpots())
    if (clear.Free(p, 2.2f))
      d.Solid("Planter", kit.flowerPlanters[size_t(Hash01(p) * 3)], p, p.x > 120 ? 0 : 90);
  // A row of trees along the shore inside the park and along the station road, where they
  // stand behind the action as the camera sees it.
  const TreeKind shore[] = {TreeKind::Round, TreeKind::Blossom, TreeKind::Round, TreeKind::Birch};
  int k = 0;
  for (float x = kLawnMin.x + 5; x < kLawnMax.x - 2; x += 11, ++k) {
    const glm::vec2 p{x, -82.5f + 1.5f * Hash01({x, 0}, 7)};
    if (clear.Free(p, 2.0f)) d.Solid("Tree", tree(shore[k % 4]), p, x * 7, 0.95f);
  }
  for (float x = kLawnMin.x + 4; x < 64; x += 12, ++k) {
    const glm::vec2 p{x, 78};
    if (clear.Free(p, 2.0f)) d.Solid("Tree", tree(shore[(k + 1) % 4]), p, x * 5, 0.9f);
  }
  // Hedges along the shore walk, and along the station road.
  HedgeAlong(d, clear, {-22, -90.2f}, {136, -90.2f});
  HedgeAlong(d, clear, {-20, 82.4f}, {64, 82.4f});
  // The west lawn beyond the fence: trees and picnic tables round the helipad.
  for (float z = -84; z < 80; z += 10)
    for (float x : {-19.0f, -8.0f, 1.5f}) {
      const glm::vec2 p{x + 4 * Hash01({x, z}, 3) - 2, z + 4 * Hash01({x, z}, 4) - 2};
      const float pick = Hash01(p, 5);
      if (pick < 0.3f || !clear.Free(p, 2.4f)) continue;
      if (pick < 0.42f)
        d.Solid("PicnicTable", kit.picnicTable, p, pick * 400);
      else
        d.Solid("Tree",
                tree(pick < 0.6f   ? TreeKind::Pine
                     : pick < 0.8f ? TreeKind::Round
                                   : TreeKind::Bush),
                p, pick * 900, 0.9f + 0.2f * pick);
    }
  // East of the fence, between the park and the road: a few trees clear of the quay walk.
  for (glm::vec2 p : EastTreeSpots())
    if (clear.Free(p, 2.4f))
      d.Solid("Tree", tree(p.y < 0 ? TreeKind::Round : TreeKind::Birch), p, p.y * 3, 0.85f);
  // The meadow's wild flowers: a scatter of daisies and buttercups, lying flat.
  const MeshPtr daisies = [] {
    auto m = std::make_shared<Mesh>();
    for (int i = 0; i < 14; ++i) {
      const float a = float(i) * 2.4f, r = 0.3f + 0.13f * float(i);
      shapes::Add(*m, shapes::Disc{.radius = 0.3f, .sides = 5}, i % 3 ? pal::kFlowerWhite : pal::kRoofYellow,
                  Place({std::cos(a) * r, 0.004f * float(i % 2), std::sin(a) * r}));
    }
    return m;
  }();
  // Tufts on the open lawns, and among them each terrain's small dressing: the garden
  // town's flower beds and clipped box, the resort's sand drifts, shells and parasols.
  for (float x = -22; x < 136; x += 9)
    for (float z = -86; z < 86; z += 9) {
      const glm::vec2 p{x + 6 * Hash01({x, z}, 21), z + 6 * Hash01({x, z}, 22)};
      const float pick = Hash01(p, 23), yaw = Hash01(p, 24) * 360;
      if (pick < 0.5f || !clear.Free(p, 1.5f)) continue;
      const bool roomy = pick > 0.8f && !NearGateDressing(p, 3.2f) && !d.Occupied(p, 3.4f);
      switch (style) {
        case TerrainStyle::GardenTown:
          if (pick < 0.62f) break;
          if (pick > 0.7f && (pick < 0.8f || pick > 0.88f) && clear.Free(p, 2.0f) &&
              !NearGateDressing(p, 2.0f) && !d.Occupied(p, 2.0f))
            d.Solid("FlowerBed", kit.flowerBed, p, yaw);
          else if (roomy)
            d.Solid("Topiary", pick > 0.85f ? extra.boxBall : extra.topiary, p, yaw);
          else
            d.Flat("Tuft", kit.tuft, p, yaw, 0.013f);
          break;
        case TerrainStyle::Seaside:
          if (pick < 0.62f) break;
          if (roomy && pick > 0.86f && clear.Free(p, kPatch)) {
            // A corner of beach: a drift of sand with a parasol, a lounger and shells.
            d.Flat("SandPatch", extra.sandPatch, p, yaw, 0.016f);
            d.Solid("Parasol", extra.parasol[size_t(pick * 100) % 3], p);
            const glm::vec2 across{std::cos(glm::radians(yaw)), -std::sin(glm::radians(yaw))};
            d.Solid("Lounger", extra.lounger, p + across * 1.7f, yaw);
            d.Solid("Shells", extra.shells, p - across * 1.6f, yaw);
          } else if (roomy && clear.Free(p, kPatch)) {
            d.Flat("SandPatch", extra.sandPatch, p, yaw, 0.016f);
            d.Solid("Shells", extra.shells, p, yaw);
          } else {
            const bool patch = pick > 0.66f && clear.Free(p, kPatch);
            d.Flat(patch ? "SandPatch" : "Tuft", patch ? extra.sandPatch : extra.sandTuft, p, yaw, 0.013f);
          }
          break;
        case TerrainStyle::Meadow:
          if (pick > 0.7f)
            d.Flat("Tuft", kit.tuft, p, yaw, 0.013f);
          else if (clear.Free(p, 2.2f))
            d.Flat("Daisies", daisies, p, yaw, 0.014f);
          break;
      }
    }
  WalkBorders(d, kit, extra, style);
  if (style == TerrainStyle::Seaside) BeachHuts(d, extra);
  if (style == TerrainStyle::GardenTown) GardenBorder(d, kit, extra);
}

}  // namespace

void BuildParkGrounds(Dresser& d, const SceneryKit& kit) {
  const ParkMap& m = TheParkMap();
  Paths(d, -1);
  GateSquares(d);
  // Every truck place is paved, before its truck comes.
  for (const TruckPlace& t : m.Trucks) TruckPad(d, t.Id);
  d.Flat("StationSquare", SquareMesh(m.Station.Size, 2.5f), Flat(m.Station.Centre));
  Helipad(d, kit);
  Pier(d, kit);
}

void BuildParkPlanting(Dresser& d, const SceneryKit& kit, const ResortKit& extra, TerrainStyle style) {
  Lawn(d, style);
  Edging(d, style);
  Paving(d, style);
  Planting(d, kit, extra, style);
}

void BuildGateArea(Dresser& d, const SceneryKit& kit, const ResortKit& extra, int level) {
  // Level 2 dresses the middle gates' lanes and the square's south side, level 3 the
  // northern gates' lanes and its north side. The lanes get coloured tiles, laid over the
  // square's paving under its paint; flag posts line the square's edge, planters and clipped
  // box the lawn beyond, where no line or walk runs.
  const ParkMap& m = TheParkMap();
  const ClearGround ground;
  // Clear of the paths and the terrains' own planters and trees, which show with it.
  auto free = [&ground](glm::vec2 p, float radius) {
    if (!ground.Free(p, radius)) return false;
    for (glm::vec2 planter : PlanterSpots())
      if (glm::distance(p, planter) < radius + 2.2f) return false;
    for (glm::vec2 tree : EastTreeSpots())
      if (glm::distance(p, tree) < radius + 4.0f) return false;
    return true;
  };
  const GateSquareAreas squares = GateSquareRects();
  const float spot = m.Gates.front().Spot.x, front = m.Gates.front().Front.x;
  const glm::u8vec4 tile = level == 2 ? engine::Rgb(0xF0B894) : engine::Rgb(0xA9D6EA);
  auto lanes = std::make_shared<Mesh>();
  constexpr float kTile = 2.4f, kLaneHalf = 4.6f;
  for (size_t g : {size_t(level == 2 ? 2 : 4), size_t(level == 2 ? 3 : 5)}) {
    if (g >= m.Gates.size()) continue;
    const float z = m.Gates[g].Spot.z, x0 = spot + 0.4f, x1 = front - 1.4f;
    const float y = ground_y::kSquarePaint + 0.0008f;
    AddGroundRect(*lanes, {(x0 + x1) / 2, z}, {x1 - x0, 2 * kLaneHalf}, y, tile);
    for (float x = x0 + kTile; x < x1 - 0.5f; x += kTile)
      AddGroundRect(*lanes, {x, z}, {0.14f, 2 * kLaneHalf}, y + 0.0005f, Shade(tile, -0.12f));
    for (float dz = -kLaneHalf + kTile; dz < kLaneHalf - 0.5f; dz += kTile)
      AddGroundRect(*lanes, {(x0 + x1) / 2, z + dz}, {x1 - x0, 0.14f}, y + 0.0005f, Shade(tile, -0.12f));
  }
  d.Flat("GateLanes", lanes);
  const float side = level == 2 ? -1.0f : 1.0f;
  const float edge = side < 0 ? squares.outer.min.y - 1.6f : squares.outer.max.y + 1.6f;
  for (float x = squares.outer.min.x + 2; x <= squares.outer.max.x - 2; x += 5.5f) {
    const glm::vec2 p{x, edge};
    if (free(p, 0.6f)) d.Solid("GateFlag", extra.flagPost, p, side < 0 ? 0.0f : 180.0f);
  }
  for (float x = squares.outer.min.x + 4.5f; x < squares.outer.max.x - 2; x += 11) {
    const glm::vec2 p{x, edge + side * 3.4f};
    if (free(p, 2.2f)) d.Solid("GatePlanter", kit.flowerPlanters[size_t(level + int(x)) % 3], p);
    const glm::vec2 t{x + 5.5f, edge + side * 3.4f};
    if (free(t, 1.0f)) d.Solid("GateTopiary", extra.topiary, t);
  }
}

void BuildFenceAround(Dresser& d, const SceneryKit&, int index) {
  for (const std::vector<glm::vec2>& line : FenceLines(index))
    for (size_t i = 1; i < line.size(); ++i) {
      const glm::vec2 a = line[i - 1], b = line[i], dir = b - a;
      d.Solid("Fence", FenceMesh(glm::length(dir)), a, glm::degrees(std::atan2(dir.x, dir.y)));
    }
}

void BuildRoadPiece(Dresser& d, const SceneryKit& kit, int index) {
  Paths(d, index);
  WalkLamps(d, kit, index);
  const char* pads[kDecorationCount] = {nullptr, "FT2", nullptr, nullptr, "FT3", "FT4"};
  if (pads[index]) TruckPad(d, pads[index]);
}

void BuildTreeGroup(Dresser& d, const SceneryKit& kit, int index) {
  const FacilityPlot& plot = TheParkMap().Facilities.at(size_t(index));
  const glm::vec2 c = Flat(plot.Ground.Centre), half = plot.Ground.Size / 2.0f;
  // The wild plot: longer, paler grass with wild flowers, trees towards its back (away from
  // the walk, -x) and its corners, the front middle left open for the lock's sign.
  d.Flat("Meadow", GroundRect(plot.Ground.Size - 1.0f, 0.014f, pal::kMeadow), c);
  const glm::u8vec4 flowers[] = {pal::kFlowerWhite, pal::kRoofYellow, pal::kFlowerPink, pal::kFlowerViolet};
  auto wild = std::make_shared<Mesh>();
  for (int i = 0; i < 40; ++i) {
    const glm::vec2 p{(Hash01({float(i), 1}, uint32_t(index)) - 0.5f) * (plot.Ground.Size.x - 3),
                      (Hash01({float(i), 2}, uint32_t(index)) - 0.5f) * (plot.Ground.Size.y - 3)};
    shapes::Add(*wild, shapes::Disc{.radius = 0.4f, .sides = 3}, flowers[i % 4],
                Place({p.x, 0.02f, p.y}, {0, float(i) * 40, 0}));
  }
  d.Flat("WildFlowers", wild, c);
  const TreeKind kinds[] = {TreeKind::Round,   TreeKind::Pine, TreeKind::Birch, TreeKind::Round,
                            TreeKind::Blossom, TreeKind::Pine, TreeKind::Bush};
  int placed = 0;
  for (float u = -half.x + 4; u < half.x - 8; u += 7.5f)
    for (float v = -half.y + 4; v < half.y - 3; v += 7.5f) {
      const glm::vec2 local{u + 2.5f * Hash01({u, v}, uint32_t(index) + 30) - 1.25f,
                            v + 2.5f * Hash01({u, v}, uint32_t(index) + 31) - 1.25f};
      // Keep the front middle open.
      if (local.x > -4 && std::abs(local.y) < 9) continue;
      const float pick = Hash01(local, uint32_t(index) + 32);
      if (pick < 0.28f) continue;
      const TreeKind kind = kinds[(placed++ + index) % 7];
      d.Solid("Tree", kit.Tree(kind), c + local, pick * 720, 0.85f + 0.3f * pick);
    }
}

}  // namespace dogpark::content::scenery
