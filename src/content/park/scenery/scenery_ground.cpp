/*
 * Builds the park's ground shapes vertex by vertex: paths, paving, edgings, squares, roads,
 * sidewalks and crossings. The public builders each start an empty mesh, append coloured quads,
 * discs, rings or blocks to it and hand it back, keeping no state between calls. Path shapes are
 * laid straight from a to b in the caller's coordinates, while squares, roads and the like are
 * centred on the origin and need placing. Which layer covers which rests on the heights in
 * ground_y, and which way a face looks rests on the order of its corners.
 */
#include "content/park/scenery/scenery_ground.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "content/park/scenery/scenery_palette.h"

namespace dogpark::content::scenery {
using engine::Mesh;
namespace shapes = engine::shapes;
namespace pal = prop_palette;
using shapes::Place;

namespace {

// Shared by paths and squares, so their kerbs match where they meet. EdgingMesh takes its own
// width instead.
constexpr float kKerbWidth = 0.45f;

// A flat disc at a path's height: a path's round end. It needs no side: a tenth of a unit
// is under a pixel at the park's zoom.
void AddPuck(Mesh& m, glm::vec2 centre, float radius, float top, glm::u8vec4 colour) {
  // The same side count and start angle as in AddRing, so the rim of a disc and the inner edge of
  // its ring share their corners and no gap opens between them.
  constexpr int kSides = 10;
  // Indices count from what the mesh already holds, so that shapes can be appended one after
  // another.
  const uint32_t base = uint32_t(m.vertices.size());
  m.vertices.push_back({{centre.x, top, centre.y}, {0, 1, 0}, colour, {0, 0}});
  for (int i = 0; i < kSides; ++i) {
    const float a = 2 * glm::pi<float>() * float(i) / kSides;
    m.vertices.push_back(
        {{centre.x + std::cos(a) * radius, top, centre.y + std::sin(a) * radius}, {0, 1, 0}, colour, {0, 0}});
  }
  // The next rim vertex comes before the current one, which turns the triangle upwards.
  // Dresser::Merge judges faces by this order and not by the stored normal, so a reversed fan
  // could be dropped from the merged park. The modulo closes the last slice back to the first rim
  // vertex.
  for (int i = 0; i < kSides; ++i)
    m.indices.insert(m.indices.end(), {base, base + 1 + uint32_t((i + 1) % kSides), base + 1 + uint32_t(i)});
  m.Changed();
}

// A flat ring between two radii: the edging round a path's end.
void AddRing(Mesh& m, glm::vec2 centre, float inner, float outer, float y, glm::u8vec4 colour) {
  constexpr int kSides = 10;
  const uint32_t base = uint32_t(m.vertices.size());
  for (int i = 0; i < kSides; ++i) {
    const float a = 2 * glm::pi<float>() * float(i) / kSides;
    const glm::vec2 dir{std::cos(a), std::sin(a)};
    for (float r : {inner, outer})
      m.vertices.push_back({{centre.x + dir.x * r, y, centre.y + dir.y * r}, {0, 1, 0}, colour, {0, 0}});
  }
  // Vertices lie in pairs, inner then outer, so side i starts at base + 2i. Side 9 wraps round to
  // pair 0.
  for (int i = 0; i < kSides; ++i) {
    const uint32_t in0 = base + 2 * uint32_t(i), out0 = in0 + 1;
    const uint32_t in1 = base + 2 * uint32_t((i + 1) % kSides), out1 = in1 + 1;
    m.indices.insert(m.indices.end(), {in0, in1, out1, in0, out1, out0});
  }
  m.Changed();
}

}  // namespace

// y is the height, and the y of centre and size is the world's z. The corners run from -x-z by way
// of +z, which makes both triangles face up.
void AddGroundRect(Mesh& m, glm::vec2 centre, glm::vec2 size, float y, glm::u8vec4 colour) {
  const glm::vec2 h = size / 2.0f;
  const uint32_t base = uint32_t(m.vertices.size());
  for (glm::vec2 c : {glm::vec2{-h.x, -h.y}, glm::vec2{-h.x, h.y}, glm::vec2{h.x, h.y}, glm::vec2{h.x, -h.y}})
    m.vertices.push_back({{centre.x + c.x, y, centre.y + c.y}, {0, 1, 0}, colour, {0, 0}});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  m.Changed();
}

// The normal comes from a, b and c alone, so d should lie in their plane. Those three must not be
// in one line, or there is no direction to normalise.
void AddQuad(Mesh& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::u8vec4 colour) {
  const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
  const uint32_t base = uint32_t(m.vertices.size());
  for (glm::vec3 p : {a, b, c, d}) m.vertices.push_back({p, n, colour, {0, 0}});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  m.Changed();
}

MeshPtr SlabMesh(glm::vec2 size, float top, glm::u8vec4 colour) {
  auto m = std::make_shared<Mesh>();
  AddBlock(*m, {size.x, top, size.y}, colour, glm::mat4(1));
  return m;
}

// a and b must differ, as the direction is found by dividing by their distance.
MeshPtr PathMesh(glm::vec2 a, glm::vec2 b, float width, bool roundA, bool roundB) {
  auto m = std::make_shared<Mesh>();
  const glm::vec2 d = b - a;
  const float length = glm::length(d);
  // The sign of side matters: with dir along +x it points to -z, and the corner order in strip
  // then gives a normal that points up. The opposite side would turn the whole path face down.
  const glm::vec2 dir = d / length, side{dir.y, -dir.x};
  // Flat layers (their sides would be under a pixel high). The kerb is only an edging, so
  // that no ground is shaded twice under the path; where paths meet, the surface of one
  // covers the edging of the other.
  auto strip = [&](glm::vec2 mid, float w, float l, float y, glm::u8vec4 colour) {
    const glm::vec2 along = dir * (l / 2), across = side * (w / 2);
    const auto at = [&](glm::vec2 p) { return glm::vec3(p.x, y, p.y); };
    AddQuad(*m, at(mid - along - across), at(mid + along - across), at(mid + along + across),
            at(mid - along + across), colour);
  };
  strip((a + b) / 2.0f, width, length, ground_y::kPath, pal::kPath);
  if (roundA) AddPuck(*m, a, width / 2, ground_y::kPath, pal::kPath);
  if (roundB) AddPuck(*m, b, width / 2, ground_y::kPath, pal::kPath);
  // A square end carries its edging across the end.
  const float backA = roundA ? 0 : kKerbWidth, backB = roundB ? 0 : kKerbWidth;
  // The kerb's middle shifts when only one end is square. With a square and b round, the side
  // strips grow by 0.45 beyond a, so their centre moves 0.225 that way.
  const glm::vec2 kerbMid = (a - dir * backA + b + dir * backB) / 2.0f;
  // For a path 4 wide the centres lie 2.225 off the axis, so each strip covers 2 to 2.45 and
  // starts where the surface ends.
  for (float s : {-1.0f, 1.0f})
    strip(kerbMid + side * (s * (width + kKerbWidth) / 2), kKerbWidth, length + backA + backB,
          ground_y::kPathKerb, pal::kKerb);
  // Only as wide as the path: the side strips already run past a square end and fill its corners.
  if (!roundA) strip(a - dir * (kKerbWidth / 2), width, kKerbWidth, ground_y::kPathKerb, pal::kKerb);
  if (!roundB) strip(b + dir * (kKerbWidth / 2), width, kKerbWidth, ground_y::kPathKerb, pal::kKerb);
  if (roundA) AddRing(*m, a, width / 2, width / 2 + kKerbWidth, ground_y::kPathKerb, pal::kKerb);
  if (roundB) AddRing(*m, b, width / 2, width / 2 + kKerbWidth, ground_y::kPathKerb, pal::kKerb);
  return m;
}

MeshPtr PavingMesh(glm::vec2 a, glm::vec2 b, float width, bool roundA, bool roundB, float y, float inset,
                   float tile, glm::u8vec4 colour, glm::u8vec4 joint) {
  auto m = std::make_shared<Mesh>();
  const glm::vec2 d = b - a;
  const float length = glm::length(d);
  const glm::vec2 dir = d / length, side{dir.y, -dir.x};
  // The inset narrows the paving on both sides but not at its ends, and must stay under half the
  // width.
  const float w = width - 2 * inset;
  auto quad = [&](glm::vec2 mid, float along, float across, float top, glm::u8vec4 c) {
    const glm::vec2 l = dir * (along / 2), s = side * (across / 2);
    const auto at = [&](glm::vec2 p) { return glm::vec3(p.x, top, p.y); };
    AddQuad(*m, at(mid - l - s), at(mid + l - s), at(mid + l + s), at(mid - l + s), c);
  };
  quad((a + b) / 2.0f, length, w, y, colour);
  if (roundA) AddPuck(*m, a, w / 2, y, colour);
  if (roundB) AddPuck(*m, b, w / 2, y, colour);
  // The joints lie a hair above, so the surface never shows through them.
  const int tiles = std::max(1, int(std::round(length / tile)));
  // The tile length is stretched to fit a whole number: 10 long with tiles of 3 gives three tiles
  // of 3.33 and joints at 3.33 and 6.67. The ends get none, and a run of a single tile has no
  // joint.
  for (int i = 1; i < tiles; ++i)
    quad(a + dir * (length * float(i) / float(tiles)), 0.14f, w, y + 0.0008f, joint);
  return m;
}

MeshPtr ChequerMesh(glm::vec2 size, float tile, float y, glm::u8vec4 a, glm::u8vec4 b) {
  auto m = std::make_shared<Mesh>();
  // At least one tile each way, so a small area still gets a surface. The tiles stretch to fill
  // the size exactly.
  const int nx = std::max(1, int(std::round(size.x / tile))),
            nz = std::max(1, int(std::round(size.y / tile)));
  const glm::vec2 step{size.x / float(nx), size.y / float(nz)};
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < nz; ++j)
      AddGroundRect(*m, -size / 2.0f + step * glm::vec2(float(i) + 0.5f, float(j) + 0.5f), step, y,
                    (i + j) % 2 ? b : a);
  return m;
}

MeshPtr EdgingMesh(glm::vec2 a, glm::vec2 b, float pathWidth, bool roundA, bool roundB, float width,
                   float stone, glm::u8vec4 colour, glm::u8vec4 second) {
  auto m = std::make_shared<Mesh>();
  const glm::vec2 d = b - a;
  const float length = glm::length(d);
  const glm::vec2 dir = d / length, side{dir.y, -dir.x};
  const float y = ground_y::kPathEdging;
  auto quad = [&](glm::vec2 mid, float along, float across, glm::u8vec4 c) {
    const glm::vec2 l = dir * (along / 2), w = side * (across / 2);
    const auto at = [&](glm::vec2 p) { return glm::vec3(p.x, y, p.y); };
    AddQuad(*m, at(mid - l - w), at(mid + l - w), at(mid + l + w), at(mid - l + w), c);
  };
  // Square ends lengthen both side rows by one edging width, so the corners are filled. A round
  // end leaves that to the ring.
  const float backA = roundA ? 0 : width, backB = roundB ? 0 : width;
  const glm::vec2 start = a - dir * backA;
  const float run = length + backA + backB;
  // Stones are fitted like tiles: a run of 10 with stones of 3 gives three of 3.33.
  const int stones = std::max(1, int(std::round(run / stone)));
  const float each = run / float(stones);
  for (float s : {-1.0f, 1.0f})
    for (int i = 0; i < stones; ++i)
      quad(start + dir * (each * (float(i) + 0.5f)) + side * (s * (pathWidth + width) / 2), each, width,
           i % 2 ? second : colour);
  // The end piece takes the second colour, since the row on either side of it starts with the
  // first at a.
  if (!roundA) quad(a - dir * (width / 2), width, pathWidth, second);
  if (!roundB) quad(b + dir * (width / 2), width, pathWidth, second);
  if (roundA) AddRing(*m, a, pathWidth / 2, pathWidth / 2 + width, y, colour);
  if (roundB) AddRing(*m, b, pathWidth / 2, pathWidth / 2 + width, y, colour);
  return m;
}

// A colour with zero alpha stands for the default paving.
MeshPtr SquareMesh(glm::vec2 size, float tile, glm::u8vec4 colour) {
  auto m = std::make_shared<Mesh>();
  const glm::u8vec4 paving = colour.a ? colour : pal::kPaving;
  const glm::u8vec4 joint = engine::Shade(paving, -0.09f);
  constexpr float kJoint = 0.12f;
  // Tiles keep their size here, and the far row takes the remainder: 10 wide with tiles of 3 puts
  // joints at -2, 1 and 4. A joint within half a unit of the far edge is left out, so no sliver
  // shows. tile must be above zero for the loop to end.
  for (float x = -size.x / 2 + tile; x < size.x / 2 - 0.5f; x += tile)
    AddGroundRect(*m, {x, 0}, {kJoint, size.y}, ground_y::kSquarePaint, joint);
  for (float z = -size.y / 2 + tile; z < size.y / 2 - 0.5f; z += tile)
    AddGroundRect(*m, {0, z}, {size.x, kJoint}, ground_y::kSquarePaint, joint);
  AddBlock(*m, {size.x, ground_y::kSquare, size.y}, paving, glm::mat4(1));
  // The kerb: a frame round the edge, not a slab under the whole square.
  const float k = kKerbWidth;
  for (float s : {-1.0f, 1.0f}) {
    // These two strips take in the corners and the other two stop at the square's size, so no kerb
    // pieces overlap at one height.
    AddGroundRect(*m, {0, s * (size.y + k) / 2}, {size.x + 2 * k, k}, ground_y::kSquareKerb,
                  pal::kPavingDark);
    AddGroundRect(*m, {s * (size.x + k) / 2, 0}, {k, size.y}, ground_y::kSquareKerb, pal::kPavingDark);
  }
  return m;
}

MeshPtr RoadMesh(float length, float width, bool centreLine) {
  auto m = std::make_shared<Mesh>();
  const float edge = width / 2 - 0.6f;
  for (float x : {-edge, edge})
    AddGroundRect(*m, {x, 0}, {0.22f, length}, ground_y::kRoadPaint, pal::kMarking);
  if (centreLine) {
    constexpr float kDash = 3, kGap = 3;
    // Half a gap is left at the start, so pieces whose length is a multiple of 6 carry the rhythm
    // on when laid end to end. A length of 12 has dashes from -4.5 to -1.5 and from 1.5 to 4.5. A
    // dash that would not fit whole is dropped.
    for (float z = -length / 2 + kGap / 2; z + kDash <= length / 2; z += kDash + kGap)
      AddGroundRect(*m, {0, z + kDash / 2}, {0.3f, kDash}, ground_y::kRoadPaint, pal::kMarking);
  }
  AddGroundRect(*m, {0, 0}, {width, length}, ground_y::kRoad, pal::kRoad);
  return m;
}

MeshPtr SidewalkMesh(float length, float width) {
  auto m = std::make_shared<Mesh>();
  const glm::u8vec4 joint = engine::Shade(pal::kPaving, -0.08f);
  // The joints stop short of the kerb on the +x side: on a sidewalk 3 wide they span -1.5 to 1,
  // and the kerb takes 1 to 1.5.
  for (float z = -length / 2 + 2.5f; z < length / 2 - 0.5f; z += 2.5f)
    AddGroundRect(*m, {-0.25f, z}, {width - 0.5f, 0.12f}, ground_y::kSidewalk + 0.005f, joint);
  // Slightly higher than the paving slab, which runs on beneath it. The kerb is on +x only, so the
  // piece must be turned to suit the side of the road.
  AddBlock(*m, {0.5f, ground_y::kSidewalk + 0.03f, length}, engine::Shade(pal::kPaving, 0.35f),
           Place({width / 2 - 0.25f, 0, 0}));
  AddBlock(*m, {width, ground_y::kSidewalk, length}, pal::kPaving, glm::mat4(1));
  return m;
}

MeshPtr CrossingMesh(float roadWidth) {
  auto m = std::make_shared<Mesh>();
  // x is a bar's left edge, and the limit keeps the whole bar on the road. A road 8 wide gets four
  // bars, starting at -2.8, -1.2, 0.4 and 2, with 1.2 left free at both edges. The extra 0.002 of
  // height keeps them clear of the road's own lines.
  for (float x = -roadWidth / 2 + 1.2f; x < roadWidth / 2 - 0.8f; x += 1.6f)
    AddGroundRect(*m, {x + 0.4f, 0}, {0.8f, 3.2f}, ground_y::kRoadPaint + 0.002f, pal::kMarking);
  return m;
}

}  // namespace dogpark::content::scenery
