/*
 * Builds each solid into a mesh and checks it as geometry: closed surface, outward normals,
 * bounds, volume and a triangle budget. The helpers work on the raw triangles, and one
 * parameterized test applies them to a table of solids with volumes from formulas. Further tests
 * cover how detail depends on world size, flat shapes that have no inside, gradients, and adding
 * several shapes to one mesh. The closedness check welds vertices by position first, because
 * creases store the same point several times with different normals.
 */
#include "engine/graphics/shapes.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>

#include <glm/gtc/constants.hpp>

#include "engine/graphics/color.h"

using namespace engine;
using namespace engine::shapes;

namespace {

// Welds vertices by position, so that seams and creases (split normals) count as joined.
std::vector<uint32_t> WeldedIndices(const Mesh& m) {
  std::map<std::array<long, 3>, uint32_t> ids;
  std::vector<uint32_t> out;
  for (uint32_t i : m.indices) {
    glm::vec3 p = m.vertices[i].position * 1e4f;
    // Rounds to steps of 1e-4. Coordinates 0.29999 and 0.30001 both become 3000, where cutting off
    // would give 2999 and 3000 and leave a false gap.
    std::array<long, 3> key{std::lround(p.x), std::lround(p.y), std::lround(p.z)};
    // The size is read before the insertion, so a new position gets the next free number. For a
    // known position emplace inserts nothing and returns the existing entry with its old number.
    out.push_back(ids.emplace(key, uint32_t(ids.size())).first->second);
  }
  return out;
}

// A closed, consistently wound surface uses every directed edge once and its reverse once.
::testing::AssertionResult IsClosed(const Mesh& m) {
  std::map<std::pair<uint32_t, uint32_t>, int> edges;
  std::vector<uint32_t> w = WeldedIndices(m);
  for (size_t t = 0; t < w.size(); t += 3)
    for (int e = 0; e < 3; ++e) ++edges[{w[t + e], w[t + (e + 1) % 3]}];
  // Neighbours run along a shared edge in opposite directions: triangles 0,1,2 and 2,1,3 give 1-2
  // and 2-1. A missing reverse means a hole, and a count of two means a doubled triangle or a
  // neighbour wound the wrong way. A mesh without triangles passes, so callers check for that
  // first.
  for (auto& [edge, count] : edges) {
    auto reverse = edges.find({edge.second, edge.first});
    if (count != 1 || reverse == edges.end() || reverse->second != 1)
      return ::testing::AssertionFailure() << "open or doubled edge " << edge.first << "-" << edge.second;
  }
  return ::testing::AssertionSuccess();
}

// Adds up the signed tetrahedra between the origin and each triangle. For a closed surface the
// parts outside it cancel, so the origin may lie anywhere. Triangles wound counter-clockwise from
// outside count as positive, and a solid turned inside out gives a negative volume.
float SignedVolume(const Mesh& m) {
  double v = 0;
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    glm::vec3 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
              c = m.vertices[m.indices[t + 2]].position;
    // For the corners (1,0,0), (0,1,0), (0,0,1) the product is 1 and the tetrahedron 1/6.
    v += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return float(v);
}

// Every vertex normal is unit length and on the outer side of the triangles that use it.
::testing::AssertionResult NormalsUnitAndOutward(const Mesh& m) {
  for (auto& v : m.vertices)
    if (std::abs(glm::length(v.normal) - 1) > 1e-4f)
      return ::testing::AssertionFailure() << "normal not unit";
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const Vertex &a = m.vertices[m.indices[t]], &b = m.vertices[m.indices[t + 1]],
                 &c = m.vertices[m.indices[t + 2]];
    glm::vec3 face = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
    // Smooth normals may lean away from the face, but by less than 90 degrees; a right angle
    // already fails.
    for (const Vertex* v : {&a, &b, &c})
      if (glm::dot(face, v->normal) <= 0.0f)
        return ::testing::AssertionFailure() << "normal against its face at triangle " << t / 3;
  }
  return ::testing::AssertionSuccess();
}

constexpr float kPi = glm::pi<float>();
// Points are (radius, height). The profile starts and ends at radius 0, which closes the turned
// solid at both ends.
const std::vector<glm::vec2> kVase = {{0, 0}, {1, 0}, {1.3f, 0.8f}, {0.8f, 2}, {0.9f, 2.6f}, {0, 2.6f}};
const std::vector<glm::vec2> kStar = [] {
  std::vector<glm::vec2> s;
  for (int i = 0; i < 10; ++i) {
    // Starts at the top and goes counter-clockwise, with tips at radius 1 and notches at 0.45. The
    // tips at 18 and -54 degrees give the bounds used below: cos 18 = 0.951 and sin -54 = -0.809.
    float a = kPi / 2 + 2 * kPi * float(i) / 10, r = i % 2 ? 0.45f : 1.0f;
    s.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return s;
}();

// One row of the table, filled by position. The triangle limit is a ceiling, so a shape may use
// fewer, while the volume tolerance keeps it from becoming too coarse.
struct SolidCase {
  std::string name;
  std::function<void(Mesh&)> build;
  glm::vec3 boundsMin, boundsMax;
  float volume;           // analytic volume of the smooth solid
  float volumeTolerance;  // relative: low-poly solids are smaller than the smooth ones
  size_t maxTriangles;
  float boundsTolerance = 1e-3f;  // a rounded rim cuts into a slanted side's corner
};

class Solids : public ::testing::TestWithParam<SolidCase> {};

TEST_P(Solids, ClosedOutwardAndSized) {
  const SolidCase& c = GetParam();
  Mesh m;
  c.build(m);
  // Has to stop here on an empty mesh, which would pass both checks that follow.
  ASSERT_GT(m.TriangleCount(), 0u);
  EXPECT_TRUE(IsClosed(m));
  EXPECT_TRUE(NormalsUnitAndOutward(m));
  // The tolerance is relative: 0.04 allows 4 percent of the volume either way.
  EXPECT_NEAR(SignedVolume(m), c.volume, c.volume * c.volumeTolerance);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(m.boundsMin[i], c.boundsMin[i], c.boundsTolerance) << "axis " << i;
    EXPECT_NEAR(m.boundsMax[i], c.boundsMax[i], c.boundsTolerance) << "axis " << i;
  }
  EXPECT_LE(m.TriangleCount(), c.maxTriangles);
}

// A rounded box is its inner box grown by a ball of the radius.
float RoundedBoxVolume(glm::vec3 size, float r) {
  glm::vec3 a = size - 2 * r;
  // Inner box, six slabs on its faces, quarter cylinders along the edges that make one full
  // cylinder per axis, and eight corners that make one ball. For 4 x 2 x 3 with radius 0.5 the
  // inner box is 3 x 1 x 2, and the sum is 6 + 11 + 4.71 + 0.52 = 22.24, against 24 for the sharp
  // box.
  return a.x * a.y * a.z + 2 * r * (a.x * a.y + a.y * a.z + a.x * a.z) + kPi * r * r * (a.x + a.y + a.z) +
         4.0f / 3 * kPi * r * r * r;
}

// A chamfered box is its inner box grown by an octahedron of the chamfer.
float ChamferedBoxVolume(glm::vec3 size, float r) {
  // Each edge adds a prism with a triangle of r * r / 2 as its section, four per axis, and each
  // corner a tetrahedron of r * r * r / 6. For 0.6 x 0.4 x 0.5 with 0.1 that is 0.024 + 0.052 +
  // 0.018 + 0.0013 = 0.0953.
  glm::vec3 a = size - 2 * r;
  return a.x * a.y * a.z + 2 * r * (a.x * a.y + a.y * a.z + a.x * a.z) + 2 * r * r * (a.x + a.y + a.z) +
         4.0f / 3 * r * r * r;
}

INSTANTIATE_TEST_SUITE_P(
    Kit, Solids,
    ::testing::
        Values(SolidCase{"RoundedBox",
                         [](Mesh& m) {
                           Add(m, RoundedBox{{4, 2, 3}, 0.5f, 2}, Rgb(0xFFFFFF));
                         },
                         {-2, 0, -1.5f},
                         {2, 2, 1.5f},
                         RoundedBoxVolume({4, 2, 3}, 0.5f),
                         0.04f,
                         400},
               SolidCase{"SharpBox",
                         [](Mesh& m) {
                           // With radius 0 there is nothing to round: six faces of two triangles,
                           // and the volume is exact.
                           Add(m, RoundedBox{{1, 2, 3}, 0, 2}, Rgb(0xFFFFFF));
                         },
                         {-0.5f, 0, -1.5f},
                         {0.5f, 2, 1.5f},
                         6,
                         1e-4f,
                         12},
               // A box whose radius is half its size has no flat middle: a rounded cube sphere.
               SolidCase{"BoxAllRound",
                         [](Mesh& m) {
                           Add(m, RoundedBox{{2, 2, 2}, 1, 2}, Rgb(0xFFFFFF));
                         },
                         {-1, 0, -1},
                         {1, 2, 1},
                         4.0f / 3 * kPi,
                         0.12f,
                         400},
               SolidCase{"Capsule",
                         [](Mesh& m) {
                           // The height of 3 includes both caps, which leaves a straight part of 2
                           // between two half balls of radius 0.5.
                           Add(m, Capsule{0.5f, 3, 12, 3}, Rgb(0xFFFFFF));
                         },
                         {-0.5f, 0, -0.5f},
                         {0.5f, 3, 0.5f},
                         kPi * 0.25f * 2 + 4.0f / 3 * kPi * 0.125f,
                         0.15f,
                         200},
               SolidCase{"Ellipsoid",
                         [](Mesh& m) {
                           // The half-axes multiply to 1, so the volume is that of a unit ball. It
                           // is centred on the origin, while the boxes and cylinders stand on y =
                           // 0.
                           Add(m, Sphere{{2, 1, 0.5f}, 12, 6}, Rgb(0xFFFFFF));
                         },
                         {-2, -1, -0.5f},
                         {2, 1, 0.5f},
                         4.0f / 3 * kPi,
                         0.12f,
                         150},
               SolidCase{"Cylinder",
                         [](Mesh& m) {
                           // The negative second value gives straight sides, as the volume of 2 pi
                           // shows. A 12-sided outline has an area of 3 instead of pi, 4.5 percent
                           // less, which the 6 percent allow for.
                           Add(m, Cylinder{1, -1, 2, 12}, Rgb(0xFFFFFF));
                         },
                         {-1, 0, -1},
                         {1, 2, 1},
                         2 * kPi,
                         0.06f,
                         48},
               SolidCase{"RoundRimFrustum",
                         [](Mesh& m) {
                           // Volume of the sharp frustum, pi * h / 3 * (R * R + R * r + r * r),
                           // about 4.11. Rounding the rims takes a little off it, hence the wider
                           // tolerances.
                           Add(m, Cylinder{1, 0.6f, 2, 12, 0.2f, 2}, Rgb(0xFFFFFF));
                         },
                         {-1, 0, -1},
                         {1, 2, 1},
                         kPi * 2 / 3 * (1 + 0.6f + 0.36f),
                         0.1f,
                         200,
                         0.06f},
               SolidCase{"Cone",
                         [](Mesh& m) {
                           // Twelve side triangles and at most twelve for the base make up the
                           // limit of 24.
                           Add(m, Cone{1, 3, 12}, Rgb(0xFFFFFF));
                         },
                         {-1, 0, -1},
                         {1, 3, 1},
                         kPi / 3 * 3,
                         0.08f,
                         24},
               SolidCase{"RoundRimCone",
                         [](Mesh& m) {
                           Add(m, Cone{1, 3, 12, 0.25f, 2}, Rgb(0xFFFFFF));
                         },
                         {-1, 0, -1},
                         {1, 3, 1},
                         kPi / 3 * 3,
                         0.12f,
                         100,
                         0.1f},
               SolidCase{"Lathe",
                         [](Mesh& m) {
                           // The volume is the sum of the three frustums between the profile's
                           // rings: pi / 3 * (3.192 + 4.044 + 1.302) = 8.94.
                           Add(m, Lathe{kVase, 12}, Rgb(0xFFFFFF));
                         },
                         {-1.3f, 0, -1.3f},
                         {1.3f, 2.6f, 1.3f},
                         8.94f,
                         0.07f,
                         150},
               SolidCase{"StarExtrusion",
                         [](Mesh& m) {
                           // The star is ten triangles from the centre, each 0.5 * 1 * 0.45 * sin
                           // 36, times the depth of 0.4: about 0.53. The bevel cuts into that, so
                           // 12 percent are allowed; the flat version below has to match almost
                           // exactly.
                           Add(m, Extrusion{kStar, 0.4f, 0.08f}, Rgb(0xFFFFFF));
                         },
                         {-0.951f, -0.809f, -0.2f},
                         {0.951f, 1, 0.2f},
                         0.4f * 10 * 0.5f * 0.45f * std::sin(kPi / 5),
                         0.12f,
                         80},
               SolidCase{"FlatExtrusion",
                         [](Mesh& m) {
                           Add(m, Extrusion{kStar, 0.4f, 0}, Rgb(0xFFFFFF));
                         },
                         {-0.951f, -0.809f, -0.2f},
                         {0.951f, 1, 0.2f},
                         0.4f * 10 * 0.5f * 0.45f * std::sin(kPi / 5),
                         1e-3f,
                         80},
               SolidCase{"Torus",
                         [](Mesh& m) {
                           // 2 * pi^2 * R * r^2. A grid of 16 by 8 quads is exactly the 256
                           // triangles allowed.
                           Add(m, Torus{2, 0.5f, 16, 8}, Rgb(0xFFFFFF));
                         },
                         {-2.5f, -0.5f, -2.5f},
                         {2.5f, 0.5f, 2.5f},
                         2 * kPi* kPi * 2 * 0.25f,
                         0.15f,
                         256},
               // Small in the world, a bevel needs only one flat chamfer, and a post few sides.
               SolidCase{"SmallBoxChamfered",
                         [](Mesh& m) {
                           // The limit of 44 is a single chamfer: 12 triangles on the faces, 24 on
                           // the edges and 8 at the corners. A second ring would exceed it.
                           Add(m, RoundedBox{{0.6f, 0.4f, 0.5f}, 0.1f, 2}, Rgb(0xFFFFFF));
                         },
                         {-0.3f, 0, -0.25f},
                         {0.3f, 0.4f, 0.25f},
                         ChamferedBoxVolume({0.6f, 0.4f, 0.5f}, 0.1f),
                         1e-3f,
                         44},
               SolidCase{"TinyBevelLeftSharp",
                         [](Mesh& m) {
                           // The bevel is so small that it is dropped altogether: 12 triangles and
                           // the full volume of a sharp box.
                           Add(m, RoundedBox{{0.6f, 0.4f, 0.5f}, 0.03f, 2}, Rgb(0xFFFFFF));
                         },
                         {-0.3f, 0, -0.25f},
                         {0.3f, 0.4f, 0.25f},
                         0.6f * 0.4f * 0.5f,
                         1e-3f,
                         12},
               SolidCase{"ThinPostFewSides",
                         [](Mesh& m) {
                           // Twelve sides are asked for but 24 triangles are too few for them. Six
                           // sides would lose 17.3 percent of the area, just inside the 18
                           // allowed. With so few sides the outline may also miss the full radius.
                           Add(m, Cylinder{0.1f, -1, 1, 12}, Rgb(0xFFFFFF));
                         },
                         {-0.1f, 0, -0.1f},
                         {0.1f, 1, 0.1f},
                         kPi * 0.01f,
                         0.18f,
                         24,
                         kChordTolerance},
               // A mirroring matrix must not turn the solid inside out.
               SolidCase{
                   "MirroredBox",
                   [](Mesh& m) {
                     // A scale of -1 along one axis reverses the winding of every triangle. Unless
                     // the builder turns them back, the signed volume comes out negative.
                     Add(m, RoundedBox{{1, 1, 1}, 0.2f, 1}, Rgb(0xFFFFFF), Place({0, 0, 0}, {}, {-1, 1, 1}));
                   },
                   {-0.5f, 0, -0.5f},
                   {0.5f, 1, 0.5f},
                   RoundedBoxVolume({1, 1, 1}, 0.2f),
                   0.06f,
                   120}),
    [](const auto& info) { return info.param.name; });

// Detail is chosen from the size in the world: a small shape blown up by its matrix keeps
// every segment it asked for, exactly as the same shape made large.
TEST(Shapes, DetailFollowsTheSizeInTheWorld) {
  struct Case {
    const char* name;
    std::function<void(Mesh&, float size, const glm::mat4& at)> build;
  };
  const Case cases[] = {
      {"RoundedBox",
       [](Mesh& m, float k, const glm::mat4& at) {
         Add(m, RoundedBox{glm::vec3(0.6f, 0.4f, 0.5f) * k, 0.1f * k, 2}, Rgb(0xFFFFFF), at);
       }},
      {"Cylinder",
       [](Mesh& m, float k, const glm::mat4& at) {
         // Only the radii grow with k, and the height stays at 1. The triangle counts still have
         // to agree, so height must not affect the detail.
         Add(m, Cylinder{0.1f * k, -1, 1, 12, 0.05f * k, 2}, Rgb(0xFFFFFF), at);
       }},
      {"Sphere",
       [](Mesh& m, float k, const glm::mat4& at) {
         Add(m, Sphere{glm::vec3(0.1f * k), 10, 6}, Rgb(0xFFFFFF), at);
       }},
      {"Capsule",
       [](Mesh& m, float k, const glm::mat4& at) {
         Add(m, Capsule{0.1f * k, 1 * k, 10, 3}, Rgb(0xFFFFFF), at);
       }},
      {"Torus",
       [](Mesh& m, float k, const glm::mat4& at) {
         Add(m, Torus{0.2f * k, 0.05f * k, 16, 8}, Rgb(0xFFFFFF), at);
       }},
      {"Lathe",
       [](Mesh& m, float k, const glm::mat4& at) {
         std::vector<glm::vec2> vase;
         // Shrinks the radii to a tenth and leaves the heights alone, so that at k = 1 the vase is
         // thin enough to lose segments.
         for (glm::vec2 p : kVase) vase.push_back({p.x * 0.1f * k, p.y});
         Add(m, Lathe{vase, 12}, Rgb(0xFFFFFF), at);
       }},
  };
  for (const Case& c : cases) {
    Mesh small, blownUp, large;
    c.build(small, 1, glm::mat4(1));
    // The same small shape with a matrix that scales by 10; it has to match the large one, whose
    // own measurements are 10 times bigger.
    c.build(blownUp, 1, Place({}, {}, glm::vec3(10)));
    c.build(large, 10, glm::mat4(1));
    EXPECT_LT(small.TriangleCount(), large.TriangleCount()) << c.name;
    EXPECT_EQ(blownUp.TriangleCount(), large.TriangleCount()) << c.name;
    // Dropping segments must not open seams between the parts of a shape.
    EXPECT_TRUE(IsClosed(small)) << c.name;
    EXPECT_TRUE(NormalsUnitAndOutward(small)) << c.name;
  }
}

TEST(Shapes, FlatShapesFaceUp) {
  // The plus turns each lambda into a plain function pointer. Two lambdas have two different
  // types, and the braced list needs a single one.
  for (auto build : {+[](Mesh& m) {
                       Add(m, Plane{{2, 3}}, Rgb(0xFFFFFF));
                     },
                     +[](Mesh& m) {
                       Add(m, Disc{1, 12}, Rgb(0xFFFFFF));
                     }}) {
    Mesh m;
    build(m);
    ASSERT_GT(m.TriangleCount(), 0u);
    for (size_t t = 0; t < m.indices.size(); t += 3) {
      glm::vec3 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
                c = m.vertices[m.indices[t + 2]].position;
      // These sheets are open, so neither the edge check nor a volume applies. The winding is
      // tested directly: a positive y means counter-clockwise seen from above.
      EXPECT_GT(glm::cross(b - a, c - a).y, 0);
    }
  }
}

TEST(Shapes, GradientRunsAlongShapeYAndPlacementMoves) {
  Mesh m;
  // Lying on its side, the gradient still follows the cylinder's own axis.
  Add(m, Cylinder{0.5f, -1, 2, 8}, Paint(Rgb(0x000000), Rgb(0xFF0000)), Place({10, 0, 0}, {0, 0, 90}));
  for (auto& v : m.vertices) {
    float along = -v.position.x + 10;  // the rotated y axis points to -x
    // From black at 0 to full red at length 2, so halfway is 127.5. Colours are whole steps, hence
    // the tolerance of 1.
    EXPECT_NEAR(v.color.r, along / 2 * 255, 1.0f);
    EXPECT_EQ(v.color.g, 0);
  }
  // Turning by 90 degrees about z sends heights 0 to 2 to x from 0 to -2, and the move by 10 makes
  // that 8 to 10.
  EXPECT_NEAR(m.boundsMin.x, 8, 1e-4f);
  EXPECT_NEAR(m.boundsMax.x, 10, 1e-4f);
}

TEST(Shapes, EveryCallAppendsAndKeepsEarlierParts) {
  Mesh m;
  Add(m, RoundedBox{{1, 1, 1}, 0.1f, 1}, Rgb(0xFF0000));
  size_t before = m.vertices.size();
  uint32_t version = m.Version();
  Add(m, Sphere{}, Rgb(0x00FF00), Place({0, 5, 0}));
  // The version has to rise with each change, so that a holder of the mesh can tell its copy is
  // out of date.
  EXPECT_GT(m.Version(), version);
  EXPECT_EQ(m.vertices[0].color, Rgb(0xFF0000));
  for (uint32_t i : m.indices) EXPECT_LT(i, m.vertices.size());
  EXPECT_GT(m.vertices.size(), before);
  // The default sphere reaches 0.5 above its centre at y = 5, so the bounds must have grown beyond
  // the box's top at 1.
  EXPECT_NEAR(m.boundsMax.y, 5.5f, 1e-4f);
  // Two separate solids in one mesh still count as closed, since edges are matched pair by pair.
  // If the sphere's indices were not shifted past the box's vertices, its triangles would join the
  // wrong points and fail here.
  EXPECT_TRUE(IsClosed(m));
}

}  // namespace
