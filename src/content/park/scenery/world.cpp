#include "content/park/scenery/world.h"
#include "content/park/park_map.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/park/scenery/park_layout.h"
#include "content/park/scenery/scenery_ground.h"
#include "content/park/scenery/scenery_palette.h"
#include "content/park/scenery/terrain_style.h"
#include "engine/graphics/shapes.h"

namespace dogpark::content::scenery {
using engine::Mesh;
using engine::Shade;
namespace shapes = engine::shapes;
namespace pal = prop_palette;
using shapes::Place;
using namespace world;

namespace {

// What the terrain being built dresses its blocks and its far bank with. Set for the length
// of one BuildWorld; the builders below read it rather than take it through every call.
struct Theme {
  TerrainStyle style = TerrainStyle::Meadow;
  const ResortKit* extra = nullptr;
};
Theme theTheme;
bool Is(TerrainStyle s) { return theTheme.style == s; }

// Pieces longer than this are cut, so that each lands in one region of the merged ground.
constexpr float kChunk = 48;

// Splits [from, to] into pieces of at most kChunk; calls f(start, end) for each.
void Chunks(float from, float to, const std::function<void(float, float)>& f) {
  const int n = std::max(1, int(std::ceil((to - from) / kChunk - 1e-3f)));
  for (int i = 0; i < n; ++i)
    f(from + (to - from) * float(i) / float(n), from + (to - from) * float(i + 1) / float(n));
}

glm::vec2 Centre(const Rect& r) { return (r.min + r.max) / 2.0f; }
glm::vec2 Size(const Rect& r) { return r.max - r.min; }
Rect Shrunk(const Rect& r, float by) { return {r.min + by, r.max - by, r.name}; }

// A flat coloured rectangle as its own small mesh.
MeshPtr GroundRect(glm::vec2 size, float y, glm::u8vec4 colour) {
  auto m = std::make_shared<Mesh>();
  AddGroundRect(*m, {0, 0}, size, y, colour);
  return m;
}

// ------------------------------------------------------------------ streets

struct Street {
  Rect r;
  bool alongZ;
};

// The lane the station's cars leave by, from the plan, paved as a street.
Street StationLane() {
  const dogpark::content::Area& lane = dogpark::content::TheParkMap().StationRoads.front();
  const glm::vec2 half = lane.Size / 2.0f;
  return {{{lane.Centre.x - half.x, lane.Centre.z - half.y},
           {lane.Centre.x + half.x, lane.Centre.z + half.y},
           ""},
          false};
}

// The town's grid. The main road, the street the station's cars leave by and the station
// road come from the plan; the rest lay out the blocks around the park.
std::vector<Street> Streets() {
  auto alongZ = [](float x0, float x1, float z0, float z1) { return Street{{{x0, z0}, {x1, z1}, ""}, true}; };
  auto alongX = [](float z0, float z1, float x0, float x1) {
    return Street{{{x0, z0}, {x1, z1}, ""}, false};
  };
  return {
      alongZ(kRoadWest, kRoadEast, kMin.y, kMax.y),  // the main road
      alongZ(kWestRoadX - 4, kWestRoadX + 4, kPromenadeEnd, kMax.y),
      alongZ(-154.5f, -145.5f, kPromenadeEnd, kMax.y),
      alongZ(35.5f, 44.5f, kNorthStreetZ - 4.5f, kMax.y),
      alongZ(257.5f, 266.5f, kPromenadeEnd, kMax.y),
      alongZ(387.5f, 396.5f, kPromenadeEnd, kMax.y),
      alongZ(517.5f, 526.5f, kPromenadeEnd, kMax.y),
      StationLane(),
      alongX(kNorthStreetZ - 4.5f, kNorthStreetZ + 4.5f, kMin.x, kMax.x),
      alongX(285.5f, 294.5f, kMin.x, kMax.x),
      alongX(415.5f, 424.5f, kMin.x, kMax.x),
      alongX(25.5f, 34.5f, kRoadEast, kMax.x),
      alongX(25.5f, 34.5f, kMin.x, kWestRoadX - 4),
  };
}

// One street: asphalt with its paint, cut where it crosses another so the paint stops at
// the junction, which gets plain asphalt and zebra stripes across the arms.
void BuildStreets(Dresser& d) {
  const std::vector<Street> streets = Streets();
  for (const Street& s : streets) {
    const int axis = s.alongZ ? 1 : 0;  // the street's length runs along this coordinate
    std::vector<std::pair<float, float>> cuts;
    for (const Street& o : streets) {
      if (o.alongZ == s.alongZ || !s.r.Overlaps(o.r)) continue;
      cuts.push_back({o.r.min[axis], o.r.max[axis]});
      if (s.alongZ) {
        // The junction square: this street's width across the other's band.
        const Rect j{{s.r.min.x, o.r.min.y}, {s.r.max.x, o.r.max.y}, ""};
        d.Flat("Junction", GroundRect(Size(j), ground_y::kRoad, pal::kRoad), Centre(j));
      }
    }
    std::sort(cuts.begin(), cuts.end());
    const float width = Size(s.r)[1 - axis], mid = Centre(s.r)[1 - axis];
    float start = s.r.min[axis];
    cuts.push_back({s.r.max[axis], s.r.max[axis]});
    for (auto [c0, c1] : cuts) {
      const float end = c0;
      if (end - start > 1) {
        Chunks(start, end, [&](float a, float b) {
          const float at = (a + b) / 2;
          const glm::vec2 pos = s.alongZ ? glm::vec2{mid, at} : glm::vec2{at, mid};
          d.Flat("Street", RoadMesh(b - a, width, true), pos, s.alongZ ? 0.0f : 90.0f);
        });
        // Zebra stripes just before a junction.
        if (c1 > c0) {
          const glm::vec2 zebra = s.alongZ ? glm::vec2{mid, end - 2.2f} : glm::vec2{end - 2.2f, mid};
          d.Flat("Crossing", CrossingMesh(width), zebra, s.alongZ ? 0.0f : 90.0f);
        }
      }
      if (c1 > c0 && start < c0 && s.r.max[axis] - c1 > 1) {
        const glm::vec2 zebra = s.alongZ ? glm::vec2{mid, c1 + 2.2f} : glm::vec2{c1 + 2.2f, mid};
        d.Flat("Crossing", CrossingMesh(width), zebra, s.alongZ ? 0.0f : 90.0f);
      }
      start = std::max(start, c1);
    }
  }
}

// A sidewalk along one side of a block, its kerb on the street's side: side 0..3 = +z, +x,
// -z, -x.
void SidewalkSide(Dresser& d, const Rect& block, int side) {
  const float w = kSidewalk;
  const bool alongX = side % 2 == 0;
  // The +z and -z sides run the block's whole width; the others fit between them.
  const float from = alongX ? block.min.x : block.min.y + w, to = alongX ? block.max.x : block.max.y - w;
  const float line = side == 0   ? block.max.y - w / 2
                     : side == 1 ? block.max.x - w / 2
                     : side == 2 ? block.min.y + w / 2
                                 : block.min.x + w / 2;
  const float yaw = side == 0 ? -90.0f : side == 1 ? 0.0f : side == 2 ? 90.0f : 180.0f;
  Chunks(from, to, [&](float a, float b) {
    const float at = (a + b) / 2;
    d.Flat("Sidewalk", SidewalkMesh(b - a, w), alongX ? glm::vec2{at, line} : glm::vec2{line, at}, yaw);
  });
}

// Street lamps along a block's sides, at the kerb.
void StreetLamps(Dresser& d, const SceneryKit& kit, const ClearGround& clear, const Rect& block,
                 float spacing) {
  const Rect r = Shrunk(block, 0.9f);
  auto row = [&](glm::vec2 a, glm::vec2 b) {
    const float len = glm::distance(a, b);
    const int n = int(len / spacing);
    for (int i = 1; i <= n; ++i) {
      const glm::vec2 p = a + (b - a) * (float(i) - 0.5f) / float(n);
      if (clear.Free(p, 0.4f)) d.Solid("Lamp", kit.lamp, p);
    }
    // The garden town lines its streets with blossom, the resort with palms, between the lamps.
    if (Is(TerrainStyle::Meadow)) return;
    const glm::vec2 in = glm::normalize(Centre(block) - (a + b) / 2.0f);
    const glm::vec2 along = glm::normalize(b - a);
    const glm::vec2 inward = in - along * glm::dot(in, along);
    for (int i = 0; i < 3 * n; ++i) {
      if (i % 3 == 1) continue;  // where the lamp stands
      const glm::vec2 p = a + (b - a) * (float(i) + 0.5f) / float(3 * n) + glm::normalize(inward) * 0.9f;
      if (!clear.Free(p, 2.8f)) continue;
      if (Is(TerrainStyle::Seaside))
        d.Solid("Palm", theTheme.extra->palm, p, Hash01(p, 61) * 360, 0.75f);
      else
        d.Solid("Tree", kit.Tree(TreeKind::Blossom), p, Hash01(p, 61) * 360, 0.65f);
    }
  };
  row({r.min.x + 6, r.max.y}, {r.max.x - 6, r.max.y});
  // The shore walk has lamps of its own.
  if (block.min.y > kPromenadeEnd + 1) row({r.min.x + 6, r.min.y}, {r.max.x - 6, r.min.y});
  row({r.max.x, r.min.y + 6}, {r.max.x, r.max.y - 6});
  row({r.min.x, r.min.y + 6}, {r.min.x, r.max.y - 6});
}

// ------------------------------------------------------------------ blocks

enum class BlockKind {
  Houses,
  Farm,
  Orchard,
  Woods,
  Pond,
  Sports,
  Green,
  FlowerFields,
  Garden,
  PalmGrove,
  Resort
};

// Sides of a block, for its sidewalks: +z, +x, -z, -x.
enum Side : unsigned { kNorth = 1, kEast = 2, kSouth = 4, kWest = 8, kAllSides = 15 };

struct Block {
  Rect r;  // out to the streets' edges
  BlockKind kind;
  unsigned sidewalks = kAllSides;
};

// The meadow town's block kinds as the other terrains dress them: the garden town grows
// flowers where the farms were and keeps hedged gardens for woods and pitches; the resort
// has pools and palm groves.
BlockKind Restyled(BlockKind k) {
  using K = BlockKind;
  if (Is(TerrainStyle::GardenTown)) switch (k) {
      case K::Farm:
        return K::FlowerFields;
      case K::Woods:
      case K::Sports:
      case K::Green:
      case K::Pond:
        return K::Garden;
      default:
        return k;
    }
  if (Is(TerrainStyle::Seaside)) switch (k) {
      case K::Farm:
      case K::Pond:
        return K::Resort;
      case K::Woods:
      case K::Orchard:
        return K::PalmGrove;
      default:
        return k;
    }
  return k;
}

std::vector<Block> Blocks() {
  // Columns and rows between the streets.
  const float cols[][2] = {{kMin.x, -154.5f},  {-145.5f, kWestRoadX - 4}, {kWestRoadX + 4, 35.5f},
                           {44.5f, kRoadWest}, {kRoadEast, 257.5f},       {266.5f, 387.5f},
                           {396.5f, 517.5f},   {526.5f, kMax.x}};
  const float rows[][2] = {{kPromenadeEnd, 25.5f},
                           {34.5f, kNorthStreetZ - 4.5f},
                           {kNorthStreetZ + 4.5f, 285.5f},
                           {294.5f, 415.5f}};
  using K = BlockKind;
  // Per column, the kind of each row; columns 2 and 3 hold the park and the station below
  // the first street north.
  const K kinds[8][4] = {
      {K::Woods, K::Farm, K::Houses, K::Orchard},   {K::Farm, K::Houses, K::Pond, K::Houses},
      {K::Houses, K::Houses, K::Houses, K::Farm},   {K::Houses, K::Houses, K::Sports, K::Houses},
      {K::Houses, K::Houses, K::Pond, K::Houses},   {K::Farm, K::Sports, K::Houses, K::Farm},
      {K::Orchard, K::Houses, K::Woods, K::Houses}, {K::Houses, K::Farm, K::Houses, K::Orchard}};
  std::vector<Block> out;
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < 4; ++r) {
      if ((c == 2 || c == 3) && r < 2) continue;
      out.push_back({{{cols[c][0], rows[r][0]}, {cols[c][1], rows[r][1]}, ""}, Restyled(kinds[c][r])});
    }
  // North of the station: houses between the station road and the first street, a green
  // with a pond beside them, and a lawn east of the station square.
  const float stationRoadNorth = StationLane().r.max.y, stationWest = 68, squareNorth = stationRoadNorth;
  out.push_back({{{kWestRoadX + 4, stationRoadNorth}, {stationWest, kNorthStreetZ - 4.5f}, ""},
                 K::Houses,
                 kNorth | kSouth | kWest});
  out.push_back(
      {{{stationWest, squareNorth}, {kRoadWest, kNorthStreetZ - 4.5f}, ""}, Restyled(K::Pond), kNorth});
  return out;
}

// A house lot: the house facing the street, its path to the sidewalk and a hedge by it, and
// behind it a garden of its own tone with a patio and one of a tree, a vegetable patch, a
// paddling pool or a shed.
void HouseLot(Dresser& d, const SceneryKit& kit, glm::vec2 front, glm::vec2 out, float width, bool allowTall,
              uint32_t salt) {
  const float h = Hash01(front, salt);
  int kind = int(h * 5.0f);  // the tall flats only where allowed
  if (allowTall && Hash01(front, salt + 7) > 0.72f) kind = int(HouseKind::Tall);
  const int colouring = int(Hash01(front, salt + 1) * SceneryKit::kHouseColourings);
  const float yaw = glm::degrees(std::atan2(out.x, out.y));
  const glm::vec2 side{out.y, -out.x};
  const glm::vec2 house = front - out * 6.5f;
  d.Solid("House", kit.House(HouseKind(kind), colouring), house, yaw);
  // The path from the door (a little left of middle) to the sidewalk, a hedge beside it.
  d.Flat("GardenPath", GroundRect({1.3f, 2.6f}, ground_y::kPath, pal::kPaving),
         front - out * 1.3f - side * 1.6f, yaw);
  if (Hash01(front, salt + 8) > (Is(TerrainStyle::GardenTown) ? 0.05f : 0.4f))
    d.Solid("Hedge", HedgeMesh(width * 0.4f), front - out * 0.9f + side * (width * 0.45f), yaw - 90, 0.7f);
  if (Is(TerrainStyle::GardenTown))
    d.Solid("Planter", kit.flowerPlanters[size_t(Hash01(front, salt + 11) * 3)],
            front - out * 2.2f + side * 2.6f, yaw + 90, 0.6f);
  // The back garden.
  const float depth = 9.5f;
  const glm::vec2 garden = house - out * (4 + depth / 2);
  const glm::u8vec4 lawns[] = {pal::kGrassDark, Shade(pal::kGrass, -0.04f), Shade(pal::kGrassDark, 0.06f)};
  d.Flat("Garden", GroundRect({width - 1, depth}, 0.012f, lawns[int(Hash01(front, salt + 9) * 3)]), garden,
         yaw);
  d.Flat("Patio", GroundRect({5, 2.5f}, 0.016f, pal::kPavingDark), house - out * 5.5f + side * 1.5f, yaw);
  const float pick = Hash01(front, salt + 2);
  const glm::vec2 spot = garden - out * 1.0f + side * (Hash01(front, salt + 4) * 4 - 2);
  if (pick < 0.45f && Is(TerrainStyle::Seaside)) {
    d.Solid("Palm", theTheme.extra->palm, spot, Hash01(front, salt + 5) * 360,
            0.8f + 0.3f * Hash01(front, salt + 6));
  } else if (pick < 0.45f) {
    const TreeKind meadow[] = {TreeKind::Round, TreeKind::Blossom, TreeKind::Birch, TreeKind::Autumn,
                               TreeKind::Pine};
    const TreeKind garden[] = {TreeKind::Blossom, TreeKind::Round, TreeKind::Blossom, TreeKind::Poplar,
                               TreeKind::Birch};
    const TreeKind* trees = Is(TerrainStyle::GardenTown) ? garden : meadow;
    d.Solid("Tree", kit.Tree(trees[int(Hash01(front, salt + 3) * 5)]), spot, Hash01(front, salt + 5) * 360,
            0.85f + 0.3f * Hash01(front, salt + 6));
  } else if (pick < 0.65f) {
    auto patch = std::make_shared<Mesh>();
    AddGroundRect(*patch, {0, 0}, {6, 4.5f}, 0.018f, pal::kSoil);
    for (int i = 0; i < 3; ++i)
      AddBlock(*patch, {5.2f, 0.35f, 0.7f}, pal::kLeaf, Place({0, 0, -1.4f + 1.4f * float(i)}));
    d.Flat("VegetablePatch", patch, spot, yaw);
  } else if (pick < 0.8f) {
    auto pool = std::make_shared<Mesh>();
    AddBlock(*pool, {4.6f, 0.35f, 3.2f}, pal::kPaper, glm::mat4(1));
    AddGroundRect(*pool, {0, 0}, {3.8f, 2.4f}, 0.37f, pal::kWater);
    d.Flat("Pool", pool, spot, yaw);
  } else {
    auto shed = std::make_shared<Mesh>();
    AddBlock(*shed, {3, 2.2f, 2.4f}, pal::kWood, glm::mat4(1));
    AddBlock(*shed, {3.5f, 0.25f, 2.9f}, Shade(pal::kWood, -0.3f), Place({0, 2.2f, 0}, {-8, 0, 0}));
    d.Solid("Shed", shed, spot, yaw + 180);
  }
  if (Hash01(front, salt + 10) > 0.6f)
    d.Solid("Bush", kit.Tree(TreeKind::Bush), house + side * (width / 2 - 1.2f) - out * 1.5f,
            Hash01(front, salt + 5) * 360, 0.7f);
}

// From the street's edge of a house lot to the end of its back garden.
constexpr float kHouseLotDepth = 21;

void HouseRows(Dresser& d, const SceneryKit& kit, const Rect& inner, bool allowTall, uint32_t salt);

// A big block is split by a lane down its middle, so that houses face it from both sides.
void Houses(Dresser& d, const SceneryKit& kit, const Rect& inner, bool allowTall, uint32_t salt) {
  constexpr float kLane = 7;
  const glm::vec2 size = Size(inner), c = Centre(inner);
  // Split only where two rows of lots fit back to back on either side of the lane.
  if (std::min(size.x, size.y) < 4 * kHouseLotDepth + kLane + 1)
    return HouseRows(d, kit, inner, allowTall, salt);
  const bool alongZ = size.y > size.x;  // the lane runs along the block's length
  Rect a = inner, b = inner;
  if (alongZ) {
    a.max.x = c.x - kLane / 2 - 0.5f;
    b.min.x = c.x + kLane / 2 + 0.5f;
  } else {
    a.max.y = c.y - kLane / 2 - 0.5f;
    b.min.y = c.y + kLane / 2 + 0.5f;
  }
  Chunks(alongZ ? inner.min.y - kSidewalk : inner.min.x - kSidewalk,
         alongZ ? inner.max.y + kSidewalk : inner.max.x + kSidewalk, [&](float from, float to) {
           const float at = (from + to) / 2;
           d.Flat("Lane", RoadMesh(to - from, kLane, false), alongZ ? glm::vec2{c.x, at} : glm::vec2{at, c.y},
                  alongZ ? 0.0f : 90.0f);
         });
  HouseRows(d, kit, a, allowTall, salt);
  HouseRows(d, kit, b, allowTall, salt + 50);
}

void HouseRows(Dresser& d, const SceneryKit& kit, const Rect& inner, bool allowTall, uint32_t salt) {
  constexpr float kLot = 14, kCorner = 9, kLotDepth = kHouseLotDepth;
  auto side = [&](glm::vec2 a, glm::vec2 b, glm::vec2 out) {
    const float len = glm::distance(a, b);
    const int n = std::max(0, int((len - 2 * kCorner) / kLot));
    const glm::vec2 dir = (b - a) / len;
    const float lead = kCorner + (len - 2 * kCorner - kLot * float(n)) / 2;
    for (int i = 0; i < n; ++i)
      HouseLot(d, kit, a + dir * (lead + kLot * (float(i) + 0.5f)), out, kLot, allowTall, salt);
  };
  // Lots along the +z and -z sides run to the corners; the others fit between their gardens.
  const glm::vec2 lo = inner.min, hi = inner.max;
  side({lo.x, hi.y}, {hi.x, hi.y}, {0, 1});
  side({lo.x, lo.y}, {hi.x, lo.y}, {0, -1});
  side({hi.x, lo.y + kLotDepth}, {hi.x, hi.y - kLotDepth}, {1, 0});
  side({lo.x, lo.y + kLotDepth}, {lo.x, hi.y - kLotDepth}, {-1, 0});
  // The middle: a little green with a path across it and a few trees.
  const Rect back = Shrunk(inner, kLotDepth + 1);
  if (Size(back).x > 14 && Size(back).y > 14) {
    d.Flat("Green", GroundRect(Size(back), 0.012f, Shade(pal::kGrass, 0.05f)), Centre(back));
    const bool alongX = Size(back).x > Size(back).y;
    d.Flat("GreenPath",
           PathMesh(
               alongX ? glm::vec2{back.min.x + 2, Centre(back).y} : glm::vec2{Centre(back).x, back.min.y + 2},
               alongX ? glm::vec2{back.max.x - 2, Centre(back).y} : glm::vec2{Centre(back).x, back.max.y - 2},
               2.2f));
    for (float x = back.min.x + 5; x < back.max.x - 3; x += 12)
      for (float z = back.min.y + 5; z < back.max.y - 3; z += 12) {
        const glm::vec2 p{x + Hash01({x, z}, salt + 11) * 5 - 2.5f, z + Hash01({x, z}, salt + 12) * 5 - 2.5f};
        if (glm::abs(alongX ? p.y - Centre(back).y : p.x - Centre(back).x) < 3.5f) continue;
        const float pick = Hash01(p, salt + 13);
        if (pick < 0.3f) continue;
        if (pick < 0.4f)
          d.Solid("Bench", kit.bench, p, alongX ? (p.y < Centre(back).y ? 0.0f : 180.0f) : 90.0f);
        else
          d.Solid("Tree", kit.Tree(pick < 0.75f ? TreeKind::Round : TreeKind::Blossom), p, pick * 900, 0.9f);
      }
  }
}

// A lawn of trees, flower beds and benches.
void Green(Dresser& d, const SceneryKit& kit, const Rect& inner, uint32_t salt) {
  const Rect r = Shrunk(inner, 4);
  for (float x = r.min.x; x <= r.max.x; x += 9)
    for (float z = r.min.y; z <= r.max.y; z += 9) {
      const glm::vec2 p{x + Hash01({x, z}, salt) * 4 - 2, z + Hash01({x, z}, salt + 1) * 4 - 2};
      const float pick = Hash01(p, salt + 2);
      if (pick < 0.35f) continue;
      if (pick < 0.5f)
        d.Solid("FlowerBed", kit.flowerBed, p, pick * 300);
      else if (pick < 0.6f)
        d.Solid("Bench", kit.bench, p, 90);
      else
        d.Solid("Tree", kit.Tree(pick < 0.8f ? TreeKind::Round : TreeKind::Blossom), p, pick * 700, 0.9f);
    }
}

// Crop rows over a field: raised rows of one colour on ground of another, along z or x.
MeshPtr FieldMesh(glm::vec2 size, bool rowsAlongZ, glm::u8vec4 ground, glm::u8vec4 crop, float rowHeight) {
  auto m = std::make_shared<Mesh>();
  AddGroundRect(*m, {0, 0}, size, 0.015f, ground);
  constexpr float kRow = 2.6f;
  const float across = rowsAlongZ ? size.x : size.y, along = rowsAlongZ ? size.y : size.x;
  for (float t = -across / 2 + kRow / 2; t < across / 2; t += kRow) {
    const glm::vec3 rowSize =
        rowsAlongZ ? glm::vec3{1.5f, rowHeight, along - 1} : glm::vec3{along - 1, rowHeight, 1.5f};
    AddBlock(*m, rowSize, crop, Place(rowsAlongZ ? glm::vec3{t, 0, 0} : glm::vec3{0, 0, t}));
  }
  return m;
}

void Farm(Dresser& d, const SceneryKit& kit, const Rect& inner, uint32_t salt) {
  // The farmyard in the block's north-east corner (the one nearest the camera), fields in
  // the rest.
  const glm::vec2 yard{inner.max.x - 16, inner.max.y - 16};
  d.Flat("Farmyard", GroundRect({30, 30}, 0.015f, Shade(pal::kSand, -0.05f)), yard);
  d.Solid("Barn", kit.barn, yard + glm::vec2{-4, -3}, 90);
  d.Solid("Silo", kit.silo, yard + glm::vec2{8, -9});
  for (int i = 0; i < 4; ++i)
    d.Solid("HayBale", kit.hayBale, yard + glm::vec2{-10.0f + 2.2f * float(i), 10.5f - 0.6f * float(i)},
            float(i) * 17);
  struct Crop {
    glm::u8vec4 ground, crop;
    float height;
  };
  const Crop crops[] = {{pal::kSoil, pal::kCrop, 0.6f},
                        {pal::kSoil, pal::kLeaf, 0.45f},
                        {pal::kGrassDark, pal::kFlowerViolet, 0.55f},
                        {Shade(pal::kSoil, 0.1f), pal::kRoofYellow, 0.7f}};
  // Fields in a grid of at most 44 units, a grass strip between them.
  const float gap = 3;
  const float w = Size(inner).x, h = Size(inner).y;
  const int nx = std::max(1, int(std::ceil(w / 46))), nz = std::max(1, int(std::ceil(h / 46)));
  const float fw = (w - gap * float(nx - 1)) / float(nx), fh = (h - gap * float(nz - 1)) / float(nz);
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < nz; ++j) {
      const glm::vec2 c{inner.min.x + fw / 2 + (fw + gap) * float(i),
                        inner.min.y + fh / 2 + (fh + gap) * float(j)};
      if (glm::distance(c, yard) < 25) continue;
      const int pick = int(Hash01(c, salt) * 4);
      d.Flat("Field",
             FieldMesh({fw, fh}, (i + j) % 2 == 0, crops[pick].ground, crops[pick].crop, crops[pick].height),
             c);
    }
  // A hedge along the field edges facing the streets, with a gate gap.
  const float hl = Size(inner).x * 0.4f;
  d.Solid("Hedge", HedgeMesh(hl), {inner.min.x + 2, inner.max.y - 1}, 90);
}

void Orchard(Dresser& d, const SceneryKit& kit, const Rect& inner, uint32_t salt) {
  const Rect r = Shrunk(inner, 5);
  for (float x = r.min.x; x <= r.max.x; x += 12)
    for (float z = r.min.y; z <= r.max.y; z += 12) {
      const glm::vec2 p{x + (int(z / 12) % 2) * 6.0f, z};
      if (!r.Contains(p)) continue;
      const float pick = Hash01(p, salt);
      const bool blossom = pick < 0.5f || Is(TerrainStyle::GardenTown);
      d.Solid("Tree", kit.Tree(blossom ? TreeKind::Blossom : TreeKind::Round), p, pick * 720, 0.75f);
      if (pick > 0.8f) d.Flat("Tuft", kit.tuft, p + glm::vec2{4, 3}, pick * 90, 0.012f);
    }
  // A mown path through the middle.
  d.Flat("Mown", GroundRect({Size(inner).x, 3}, 0.012f, pal::kGrassDark), Centre(inner) + glm::vec2{0, 3});
}

void Woods(Dresser& d, const SceneryKit& kit, const Rect& inner, uint32_t salt) {
  const Rect r = Shrunk(inner, 4);
  for (float x = r.min.x; x <= r.max.x; x += 10)
    for (float z = r.min.y; z <= r.max.y; z += 10) {
      const glm::vec2 p{x + Hash01({x, z}, salt) * 7 - 3.5f, z + Hash01({x, z}, salt + 1) * 7 - 3.5f};
      const float pick = Hash01(p, salt + 2);
      const TreeKind t = pick < 0.55f   ? TreeKind::Pine
                         : pick < 0.75f ? TreeKind::Birch
                         : pick < 0.9f  ? TreeKind::Round
                                        : TreeKind::Bush;
      d.Solid("Tree", kit.Tree(t), p, pick * 1000, 0.85f + 0.35f * Hash01(p, salt + 3));
    }
  d.Flat("Floor", GroundRect(Size(inner), 0.012f, pal::kGrassDark), Centre(inner));
}

void Pond(Dresser& d, const SceneryKit& kit, const Rect& inner, uint32_t salt) {
  const glm::vec2 c = Centre(inner);
  const float rx = Size(inner).x * 0.28f, rz = Size(inner).y * 0.26f, r = std::min(rx, rz);
  auto water = std::make_shared<Mesh>();
  shapes::Add(*water, shapes::Disc{.radius = 1, .sides = 24}, Shade(pal::kSand, -0.05f),
              Place({0, 0.014f, 0}, {0, 0, 0}, {rx + 2.0f, 1, rz + 2.0f}));
  shapes::Add(*water, shapes::Disc{.radius = 1, .sides = 24}, pal::kWater,
              Place({0, 0.02f, 0}, {0, 0, 0}, {rx, 1, rz}));
  shapes::Add(*water, shapes::Disc{.radius = 1, .sides = 18}, pal::kWaterDeep,
              Place({0, 0.024f, 0}, {0, 0, 0}, {rx * 0.55f, 1, rz * 0.5f}));
  for (int i = 0; i < 5; ++i) {
    const float a = float(i) * 1.9f + 0.4f;
    shapes::Add(*water, shapes::Disc{.radius = 0.9f, .sides = 7}, pal::kLeaf,
                Place({std::cos(a) * rx * 0.75f, 0.03f, std::sin(a) * rz * 0.75f}));
  }
  d.Flat("Pond", water, c);
  // A path round the pond, benches looking over it, trees beyond.
  auto ring = std::make_shared<Mesh>();
  const glm::vec2 kerb[] = {{1.0f, 0}, {1.0f, ground_y::kPathKerb}, {0.93f, ground_y::kPathKerb}, {0.93f, 0}};
  const glm::vec2 path[] = {{0.99f, 0}, {0.99f, ground_y::kPath}, {0.94f, ground_y::kPath}, {0.94f, 0}};
  const float pr = 1.0f, scaleX = rx + 9, scaleZ = rz + 9;
  shapes::Add(*ring, shapes::Lathe{.profile = kerb, .sides = 32, .creaseDegrees = 30}, pal::kKerb,
              Place({0, 0, 0}, {0, 0, 0}, {scaleX * pr, 1, scaleZ * pr}));
  shapes::Add(*ring, shapes::Lathe{.profile = path, .sides = 32, .creaseDegrees = 30}, pal::kPath,
              Place({0, 0, 0}, {0, 0, 0}, {scaleX * pr, 1, scaleZ * pr}));
  d.Flat("PondPath", ring, c);
  for (int i = 0; i < 4; ++i) {
    const float a = glm::radians(45.0f + 90.0f * float(i));
    const glm::vec2 at = c + glm::vec2{std::cos(a) * (scaleX + 2.5f), std::sin(a) * (scaleZ + 2.5f)};
    const glm::vec2 toward = glm::normalize(c - at);
    d.Solid("Bench", kit.bench, at, glm::degrees(std::atan2(toward.x, toward.y)));
  }
  // Trees in a ring beyond the path, pulled in where the block is narrow.
  for (int i = 0; i < 14; ++i) {
    const float a = glm::radians(12.0f + 360.0f / 14 * float(i));
    const float k = 1.0f + 0.2f * Hash01({float(i), 3}, salt);
    glm::vec2 at = c + glm::vec2{std::cos(a) * (scaleX + 5) * k, std::sin(a) * (scaleZ + 5) * k};
    const Rect keep = Shrunk(inner, 3);
    at = glm::clamp(at, keep.min, keep.max);
    if (glm::length((at - c) / glm::vec2{scaleX + 2.5f, scaleZ + 2.5f}) < 1) continue;  // on the path
    const TreeKind t = i % 3 == 0 ? TreeKind::Blossom : i % 3 == 1 ? TreeKind::Round : TreeKind::Birch;
    d.Solid("Tree", kit.Tree(t), at, float(i) * 47);
  }
  d.Solid("Boat", kit.boat, c + glm::vec2{r * 0.3f, -r * 0.2f}, 35, 1, 0.02f);
}

MeshPtr PitchMesh(glm::vec2 size) {
  auto m = std::make_shared<Mesh>();
  AddGroundRect(*m, {0, 0}, size + 8.0f, 0.012f, Shade(pal::kRoofRed, 0.15f));  // the running track
  AddGroundRect(*m, {0, 0}, size + 2.0f, 0.014f, pal::kGrass);
  for (int i = 0; i < 8; ++i)  // mown stripes
    if (i % 2)
      AddGroundRect(*m, {-size.x / 2 + size.x / 8 * (float(i) + 0.5f), 0}, {size.x / 8, size.y}, 0.016f,
                    pal::kGrassDark);
  const float line = 0.3f, y = 0.02f;
  for (float s : {-1.0f, 1.0f}) {
    AddGroundRect(*m, {0, s * size.y / 2}, {size.x, line}, y, pal::kMarking);
    AddGroundRect(*m, {s * size.x / 2, 0}, {line, size.y}, y, pal::kMarking);
  }
  AddGroundRect(*m, {0, 0}, {line, size.y}, y, pal::kMarking);
  const glm::vec2 circle[] = {{6.0f, 0}, {6.0f, y}, {5.7f, y}, {5.7f, 0}};
  shapes::Add(*m, shapes::Lathe{.profile = circle, .sides = 24, .creaseDegrees = 30}, pal::kMarking);
  return m;
}

void Sports(Dresser& d, const SceneryKit& kit, const Rect& inner, uint32_t salt) {
  const glm::vec2 c = Centre(inner);
  const glm::vec2 size{std::min(Size(inner).x - 24, 70.0f), std::min(Size(inner).y - 24, 46.0f)};
  d.Flat("Pitch", PitchMesh(size), c);
  d.Solid("Goal", kit.goal, c + glm::vec2{-size.x / 2, 0}, 90);
  d.Solid("Goal", kit.goal, c + glm::vec2{size.x / 2, 0}, -90);
  // Trees and benches round the outside of the track.
  for (int i = 0; i < 8; ++i) {
    const float t = (float(i) + 0.5f) / 8;
    for (float s : {-1.0f, 1.0f}) {
      const glm::vec2 at{inner.min.x + 6 + (Size(inner).x - 12) * t, c.y + s * (size.y / 2 + 9)};
      if (i % 3 == 1)
        d.Solid("Bench", kit.bench, at, s > 0 ? 180.0f : 0.0f);
      else
        d.Solid("Tree", kit.Tree(Hash01(at, salt) < 0.5f ? TreeKind::Round : TreeKind::Birch), at,
                float(i) * 40);
    }
  }
}

// The garden town's flower fields: rows of tulips in bands of colour, and glasshouses in the
// corner nearest the camera.
void FlowerFields(Dresser& d, const SceneryKit& kit, const Rect& inner, uint32_t salt) {
  const glm::vec2 yard{inner.max.x - 16, inner.max.y - 14};
  d.Flat("Nursery", GroundRect({30, 26}, 0.015f, Shade(pal::kPaving, -0.04f)), yard);
  d.Solid("Glasshouse", theTheme.extra->glasshouse, yard + glm::vec2{-3, 5});
  d.Solid("Glasshouse", theTheme.extra->glasshouse, yard + glm::vec2{-3, -5});
  d.Solid("Tree", kit.Tree(TreeKind::Poplar), yard + glm::vec2{10, 8});
  const glm::u8vec4 flowers[] = {pal::kFlowerPink, pal::kFlowerViolet, pal::kFlowerWhite, pal::kRoofYellow,
                                 pal::kRoofRed};
  const float gap = 3;
  const float w = Size(inner).x, h = Size(inner).y;
  const int nx = std::max(1, int(std::ceil(w / 30))), nz = std::max(1, int(std::ceil(h / 40)));
  const float fw = (w - gap * float(nx - 1)) / float(nx), fh = (h - gap * float(nz - 1)) / float(nz);
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < nz; ++j) {
      const glm::vec2 c{inner.min.x + fw / 2 + (fw + gap) * float(i),
                        inner.min.y + fh / 2 + (fh + gap) * float(j)};
      if (std::abs(c.x - yard.x) < 15 + fw / 2 && std::abs(c.y - yard.y) < 13 + fh / 2) continue;
      const glm::u8vec4 f = flowers[int(Hash01(c, salt) * 5)];
      d.Flat("FlowerField", FieldMesh({fw, fh}, true, pal::kGrassDark, f, 0.5f), c);
    }
}

// A hedged garden: square beds edged with box round a fountain, topiaries at the corners,
// benches on the cross paths.
void Garden(Dresser& d, const SceneryKit& kit, const Rect& inner, uint32_t salt) {
  const glm::vec2 c = Centre(inner), size = Size(inner);
  d.Flat("GardenLawn", GroundRect(size, 0.012f, Shade(pal::kGrass, 0.04f)), c);
  d.Flat("CrossPath", PathMesh({inner.min.x + 2, c.y}, {inner.max.x - 2, c.y}, 3.2f));
  d.Flat("CrossPath", PathMesh({c.x, inner.min.y + 2}, {c.x, inner.max.y - 2}, 3.2f));
  auto fountain = std::make_shared<Mesh>();
  shapes::Add(*fountain, shapes::Cylinder{.radius = 5, .height = 0.6f, .sides = 20}, pal::kStone);
  shapes::Add(*fountain, shapes::Disc{.radius = 4.4f, .sides = 20}, pal::kWater, Place({0, 0.62f, 0}));
  shapes::Add(*fountain, shapes::Cylinder{.radius = 0.6f, .topRadius = 1.2f, .height = 2.2f, .sides = 10},
              pal::kPaper);
  d.Solid("Fountain", fountain, c);
  const float cell = 22;
  for (float x = inner.min.x + 4; x + cell <= inner.max.x - 3; x += cell + 4)
    for (float z = inner.min.y + 4; z + cell <= inner.max.y - 3; z += cell + 4) {
      const Rect bed{{x, z}, {x + cell, z + cell}, ""};
      const glm::vec2 bc = Centre(bed);
      if (std::abs(bc.x - c.x) < cell / 2 + 2.5f || std::abs(bc.y - c.y) < cell / 2 + 2.5f) continue;
      d.Solid("Hedge", HedgeMesh(cell - 2), {bed.min.x + 1, bed.min.y}, 90, 0.8f);
      d.Solid("Hedge", HedgeMesh(cell - 2), {bed.min.x + 1, bed.max.y}, 90, 0.8f);
      const glm::u8vec4 f = Hash01(bc, salt) < 0.5f ? pal::kFlowerPink : pal::kFlowerViolet;
      d.Flat("Bed", FieldMesh({cell - 4, cell - 4}, Hash01(bc, salt + 1) < 0.5f, pal::kSoil, f, 0.45f), bc);
      d.Solid("Topiary", theTheme.extra->topiary, bed.min + 1.0f);
      d.Solid("Topiary", theTheme.extra->topiary, bed.max - 1.0f);
      d.Solid("Tree", kit.Tree(TreeKind::Blossom), bc, Hash01(bc, salt + 2) * 360, 0.8f);
    }
  for (float s : {-1.0f, 1.0f}) {
    d.Solid("Bench", kit.bench, c + glm::vec2{s * 9, 3}, 180);
    d.Solid("Bench", kit.bench, c + glm::vec2{3, s * 9}, s > 0 ? -90.0f : 90.0f);
  }
}

// Palms over warm sand with parasols between them.
void PalmGrove(Dresser& d, const SceneryKit&, const Rect& inner, uint32_t salt) {
  d.Flat("Sand", GroundRect(Size(inner), 0.012f, pal::kSand), Centre(inner));
  const Rect r = Shrunk(inner, 4);
  for (float x = r.min.x; x <= r.max.x; x += 11)
    for (float z = r.min.y; z <= r.max.y; z += 11) {
      const glm::vec2 p{x + Hash01({x, z}, salt) * 6 - 3, z + Hash01({x, z}, salt + 1) * 6 - 3};
      const float pick = Hash01(p, salt + 2);
      if (pick < 0.7f)
        d.Solid("Palm", theTheme.extra->palm, p, pick * 900, 0.8f + 0.4f * Hash01(p, salt + 3));
      else
        d.Solid("Parasol", theTheme.extra->parasol[size_t(pick * 30) % 3], p);
    }
}

// A hotel pool: a blue basin with a white rim on a sun deck, loungers and parasols along it,
// palms round the deck.
void Resort(Dresser& d, const SceneryKit& kit, const Rect& inner, uint32_t salt) {
  const glm::vec2 c = Centre(inner), size = Size(inner);
  d.Flat("Deck", GroundRect(size, 0.012f, Shade(pal::kSand, 0.04f)), c);
  const glm::vec2 pool{std::min(size.x - 30, 60.0f), std::min(size.y - 34, 26.0f)};
  auto basin = std::make_shared<Mesh>();
  AddGroundRect(*basin, {0, 0}, pool + 3.0f, 0.02f, pal::kPaper);
  AddGroundRect(*basin, {0, 0}, pool, 0.03f, pal::kWater);
  AddGroundRect(*basin, {pool.x * 0.25f, 0}, pool * glm::vec2(0.4f, 0.6f), 0.035f, pal::kWaterDeep);
  d.Flat("Pool", basin, c);
  const ResortKit& x = *theTheme.extra;
  for (float t = -pool.x / 2 + 2; t < pool.x / 2 - 1; t += 4.5f)
    for (float s : {-1.0f, 1.0f}) {
      const glm::vec2 at = c + glm::vec2{t, s * (pool.y / 2 + 4)};
      d.Solid("Lounger", x.lounger, at, s > 0 ? 180.0f : 0.0f);
      if (int((t + pool.x) / 4.5f) % 2)
        d.Solid("Parasol", x.parasol[size_t(Hash01(at, salt) * 3)], at + glm::vec2{2.2f, 0});
    }
  for (float t = -size.x / 2 + 5; t < size.x / 2 - 3; t += 10)
    for (float s : {-1.0f, 1.0f}) d.Solid("Palm", x.palm, c + glm::vec2{t, s * (size.y / 2 - 5)}, t * 13);
  d.Solid("Bush", kit.Tree(TreeKind::Bush), c + glm::vec2{-size.x / 2 + 5, 0});
}

// ------------------------------------------------------------------ the river

// The resort's far shore: a beach of parasols, loungers and beach huts under palms, with a
// lighthouse on the point.
void Beach(Dresser& d, const SceneryKit& kit) {
  const ResortKit& x = *theTheme.extra;
  const float mid = (kRoadWest + kRoadEast) / 2;
  for (float px = kMin.x + 6; px < kMax.x; px += 8) {
    if (std::abs(px - mid) < 14) continue;
    const float pick = Hash01({px, 5}, 47);
    const glm::vec2 p{px + pick * 2, kSouthShore - 12 - pick * 4};
    d.Solid("Parasol", x.parasol[size_t(pick * 3)], p);
    d.Solid("Lounger", x.lounger, p + glm::vec2{1.4f, 1.2f}, 180);
    if (int(px) % 3 == 0) d.Solid("Lamp", kit.lamp, {px + 4, kSouthShore - 3});
    const glm::vec2 hut{px, kSouthShore - 26};
    d.Solid("BeachHut", x.beachHut[size_t(Hash01(hut, 48) * 3)], hut);
    d.Solid("Palm", x.palm, hut + glm::vec2{4, -6}, pick * 700, 0.9f + 0.3f * pick);
  }
  d.Solid("Lighthouse", x.lighthouse, {-60, kSouthShore - 40});
  d.Solid("Lighthouse", x.lighthouse, {420, kSouthShore - 40});
}

void BuildRiver(Dresser& d, const SceneryKit& kit, const ClearGround& clear) {
  // The far bank: a stone slope facing the park, with a strip of foam at the waterline.
  Chunks(kMin.x, kMax.x, [&](float a, float b) {
    auto m = std::make_shared<Mesh>();
    const float w = b - a;
    const float top = kSouthShore - 1.5f, foot = kSouthShore;
    AddQuad(*m, {-w / 2, 0, top}, {-w / 2, ground_y::kWater, foot}, {w / 2, ground_y::kWater, foot},
            {w / 2, 0, top}, pal::kBank);
    AddGroundRect(*m, {0, kSouthShore + 0.6f}, {w, 1.4f}, ground_y::kWater + 0.02f, pal::kFoam);
    AddGroundRect(*m, {0, kNorthShore - 0.7f}, {w, 1.4f}, ground_y::kWater + 0.02f, pal::kFoam);
    AddGroundRect(*m, {0, (kNorthShore + kSouthShore) / 2}, {w, 24}, ground_y::kWater + 0.01f,
                  pal::kWaterDeep);
    d.Flat("Bank", m, {(a + b) / 2, 0});
  });
  // Ripples and lily pads, here and there.
  for (float x = kMin.x + 10; x < kMax.x; x += 23) {
    const glm::vec2 p{x, kSouthShore + 8 + Hash01({x, 0}, 41) * 44};
    auto m = std::make_shared<Mesh>();
    if (Hash01(p, 42) < 0.5f) {
      shapes::Add(*m, shapes::Disc{.radius = 1, .sides = 10}, pal::kFoam,
                  Place({0, ground_y::kWater + 0.03f, 0}, {0, 0, 0}, {2.2f, 1, 0.25f}));
    } else {
      for (int i = 0; i < 3; ++i)
        shapes::Add(*m, shapes::Disc{.radius = 0.8f, .sides = 7}, pal::kLeaf,
                    Place({float(i) * 1.7f, ground_y::kWater + 0.03f, float(i % 2) * 1.2f}));
    }
    d.Flat("Ripple", m, p);
  }
  // Boats moored along the far bank.
  for (float x : {-120.0f, -40.0f, 70.0f, 230.0f, 330.0f})
    d.Solid("Boat", kit.boat, {x, kSouthShore + 4.5f}, 80 + Hash01({x, 1}, 43) * 20, 1, ground_y::kWater);
  // The resort's bay has yachts out on the water, clear of the ferry's way to the pier.
  if (Is(TerrainStyle::Seaside))
    for (float x : {-200.0f, -90.0f, 10.0f, 250.0f, 380.0f, 520.0f})
      d.Solid("Sailboat", theTheme.extra->sailboat, {x, kSouthShore + 14 + Hash01({x, 2}, 45) * 12},
              70 + Hash01({x, 3}, 46) * 40, 1, ground_y::kWater);

  // The shore walk along the park's bank, either side of the road, with a coping stone at
  // the water's edge.
  auto promenade = [&](float from, float to) {
    Chunks(from, to, [&](float a, float b) {
      const float z = (kNorthShore + kPromenadeEnd) / 2;
      auto m = std::make_shared<Mesh>();
      const float w = b - a, depth = kPromenadeEnd - kNorthShore;
      AddBlock(*m, {w, ground_y::kSidewalk, depth}, pal::kPaving, glm::mat4(1));
      for (float x = -w / 2 + 3; x < w / 2 - 0.5f; x += 3)
        AddGroundRect(*m, {x, 0}, {0.12f, depth}, ground_y::kSidewalk + 0.005f, Shade(pal::kPaving, -0.08f));
      AddBlock(*m, {w, 0.3f, 0.9f}, pal::kStone, Place({0, 0, -depth / 2 + 0.45f}));
      d.Flat("Promenade", m, {(a + b) / 2, z});
    });
  };
  promenade(kMin.x, kRoadWest - kSidewalk);
  promenade(kRoadEast + kSidewalk, kMax.x);
  // Lamps and benches along it, the benches looking out over the water.
  for (float x = kMin.x + 8; x < kMax.x; x += 16) {
    const glm::vec2 lamp{x, kNorthShore + 1.6f};
    const bool isLamp = int((x - kMin.x) / 16) % 2 == 0;
    if (!clear.Free(lamp, 1.5f) || std::abs(x - (kRoadWest + kRoadEast) / 2) < 16) continue;
    if (isLamp)
      d.Solid("Lamp", kit.lamp, lamp);
    else
      d.Solid("Bench", kit.bench, {x, kNorthShore + 2.2f}, 180);
  }

  // The far bank's walk and its trees, seen across the water.
  Chunks(kMin.x, kMax.x, [&](float a, float b) {
    d.Flat("FarWalk", SlabMesh({b - a, 6}, ground_y::kSidewalk, pal::kPaving),
           {(a + b) / 2, kSouthShore - 4.5f});
  });
  if (Is(TerrainStyle::Seaside)) return Beach(d, kit);
  for (float x = kMin.x + 5; x < kMax.x; x += 9) {
    if (std::abs(x - (kRoadWest + kRoadEast) / 2) < 14) continue;
    const float pick = Hash01({x, 2}, 44);
    if (Is(TerrainStyle::GardenTown)) {
      // An avenue of poplars and blossom with clipped box between them.
      const glm::vec2 p{x, kSouthShore - 12};
      d.Solid("Tree", kit.Tree(int(x) % 2 ? TreeKind::Poplar : TreeKind::Blossom), p, pick * 500);
      d.Solid("Topiary", theTheme.extra->topiary, {x + 4.5f, kSouthShore - 9});
      d.Flat("FlowerStrip", FieldMesh({8, 3}, false, pal::kSoil, pal::kFlowerPink, 0.4f),
             {x + 4.5f, kSouthShore - 16});
      continue;
    }
    const glm::vec2 p{x + pick * 3, kSouthShore - 12 - pick * 5};
    const TreeKind t = pick < 0.3f   ? TreeKind::Poplar
                       : pick < 0.6f ? TreeKind::Round
                       : pick < 0.8f ? TreeKind::Blossom
                                     : TreeKind::Bush;
    d.Solid("Tree", kit.Tree(t), p, pick * 500, 0.9f + 0.3f * pick);
    if (int(x) % 3 == 0) d.Solid("Lamp", kit.lamp, {x + 4.5f, kSouthShore - 3});
  }
}

// The road's bridge over the river: a stone deck with low walls, on piers with cutwaters.
void BuildBridge(Dresser& d) {
  const float x0 = kRoadWest - kSidewalk - 0.5f, x1 = kRoadEast + kSidewalk + 0.5f;
  const float z0 = kSouthShore - 2, z1 = kNorthShore + 1;
  const float cx = (x0 + x1) / 2, cz = (z0 + z1) / 2, w = x1 - x0, len = z1 - z0;
  auto deck = std::make_shared<Mesh>();
  AddBlock(*deck, {w, 0.8f, len}, pal::kStone, Place({0, -0.78f, 0}));
  AddBlock(*deck, {w + 0.4f, 0.3f, len}, Shade(pal::kStone, -0.1f), Place({0, -0.5f, 0}));
  d.Flat("BridgeDeck", deck, {cx, cz});
  // The piers stand in the water under the deck, below anything on the road.
  for (float z : {-145.0f, -130.0f, -115.0f}) {
    auto pier = std::make_shared<Mesh>();
    AddBlock(*pier, {w + 1.2f, 0.9f, 3.2f}, Shade(pal::kStone, -0.15f),
             Place({0, ground_y::kWater - 0.1f, 0}));
    d.Flat("BridgePier", pier, {cx, z});
  }
  for (float x : {x0 + 0.35f, x1 - 0.35f}) {
    auto wall = std::make_shared<Mesh>();
    AddBlock(*wall, {0.7f, 0.9f, len}, pal::kStone, glm::mat4(1));
    AddBlock(*wall, {0.9f, 0.2f, len + 0.2f}, pal::kPaper, Place({0, 0.9f, 0}));
    for (float z = -len / 2; z <= len / 2 + 0.1f; z += len / 6)
      AddBlock(*wall, {1.0f, 1.4f, 1.0f}, pal::kPaper, Place({0, 0, z}));
    d.Solid("BridgeWall", wall, {x, cz});
  }
}

}  // namespace

void BuildLand(Dresser& d, TerrainStyle style) {
  auto plane = [&](const char* name, glm::vec2 min, glm::vec2 max, float y, glm::u8vec4 colour) {
    d.Flat(name, GroundRect(max - min, y, colour), (min + max) / 2.0f);
  };
  const GrassTones tones = Grass(style);
  plane("Land", {kMin.x, kNorthShore}, kMax, 0, tones.grass);
  plane("FarLand", kMin, {kMax.x, kSouthShore - 1.5f}, 0,
        style == TerrainStyle::Seaside ? pal::kSand : tones.grass);
  plane("Water", {kMin.x, kSouthShore - 3}, {kMax.x, kNorthShore + 1}, ground_y::kWater, pal::kWater);
}

void BuildWorld(Dresser& d, const SceneryKit& kit, const ResortKit& extra, TerrainStyle style) {
  theTheme = {style, &extra};
  const ClearGround clear;
  BuildStreets(d);
  BuildRiver(d, kit, clear);
  BuildBridge(d);

  // The main road's sidewalks, the full length on both sides (the bridge's too), broken at
  // the streets that meet it; the park's side ends at the gate square, which covers it.
  for (float x : {kRoadWest - kSidewalk / 2, kRoadEast + kSidewalk / 2}) {
    const bool east = x > kRoadEast;
    std::vector<std::pair<float, float>> cuts;
    for (const Street& s : Streets())
      if (!s.alongZ && s.r.min.x <= x && s.r.max.x >= x) cuts.push_back({s.r.min.y, s.r.max.y});
    std::sort(cuts.begin(), cuts.end());
    float start = kMin.y;
    cuts.push_back({kMax.y, kMax.y});
    for (auto [c0, c1] : cuts) {
      if (c0 - start > 1)
        Chunks(start, c0, [&](float a, float b) {
          d.Flat("Sidewalk", SidewalkMesh(b - a, kSidewalk), {x, (a + b) / 2}, east ? 180.0f : 0.0f);
        });
      start = std::max(start, c1);
    }
  }
  uint32_t salt = 100;
  for (const Block& b : Blocks()) {
    ++salt;
    for (int side = 0; side < 4; ++side) {
      // The main road's sidewalks are laid above, along its whole length.
      const bool mainRoad = (side == 1 && b.r.max.x == kRoadWest) || (side == 3 && b.r.min.x == kRoadEast);
      const bool worldEdge = (side == 1 && b.r.max.x == kMax.x) || (side == 3 && b.r.min.x == kMin.x) ||
                             (side == 0 && b.r.max.y == kMax.y);
      if ((b.sidewalks & (1u << side)) && !mainRoad && !worldEdge) SidewalkSide(d, b.r, side);
    }
    StreetLamps(d, kit, clear, b.r, 30);
    const Rect inner = Shrunk(b.r, kSidewalk + 0.5f);
    switch (b.kind) {
      case BlockKind::Houses:
        // The resort's hotels stand in every street.
        Houses(d, kit, inner,
               Is(TerrainStyle::Seaside) || b.r.min.x > 300 || b.r.min.y > 280 || b.r.max.x < -140, salt);
        break;
      case BlockKind::Farm:
        Farm(d, kit, inner, salt);
        break;
      case BlockKind::Orchard:
        Orchard(d, kit, inner, salt);
        break;
      case BlockKind::Woods:
        Woods(d, kit, inner, salt);
        break;
      case BlockKind::Pond:
        Pond(d, kit, inner, salt);
        break;
      case BlockKind::Sports:
        Sports(d, kit, inner, salt);
        break;
      case BlockKind::Green:
        Green(d, kit, inner, salt);
        break;
      case BlockKind::FlowerFields:
        FlowerFields(d, kit, inner, salt);
        break;
      case BlockKind::Garden:
        Garden(d, kit, inner, salt);
        break;
      case BlockKind::PalmGrove:
        PalmGrove(d, kit, inner, salt);
        break;
      case BlockKind::Resort:
        Resort(d, kit, inner, salt);
        break;
    }
  }
}

}  // namespace dogpark::content::scenery
