#include "engine/graphics/hidden_faces.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/graphics/color.h"
#include "engine/graphics/shapes.h"

using namespace engine;

namespace {

// The outward normals of the faces a mesh keeps, rounded to whole axes.
std::set<std::tuple<int, int, int>> FacesLeft(const Mesh& m) {
  std::set<std::tuple<int, int, int>> out;
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    glm::vec3 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
              c = m.vertices[m.indices[t + 2]].position;
    glm::vec3 n = glm::round(glm::normalize(glm::cross(b - a, c - a)));
    out.insert({int(n.x), int(n.y), int(n.z)});
  }
  return out;
}

TEST(HiddenFaces, KeepsWhatIsSeenOrLitAndTheVerticesItUses) {
  Mesh box;
  shapes::Add(box, shapes::RoundedBox{{2, 2, 2}, 0}, Rgb(0xFFFFFF));
  using Faces = std::set<std::tuple<int, int, int>>;
  const glm::vec3 corner = glm::normalize(glm::vec3(1, 1, 1));
  struct Case {
    const char* name;
    glm::vec3 toCamera, toSun;
    Faces left;
  };
  const Case cases[] = {
      // A face seen edge-on is kept: it may still show a sliver.
      {"from above", {0, 1, 0}, {0, 1, 0}, {{0, 1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}},
      {"three sides seen, one more lit",
       corner,
       glm::normalize(glm::vec3(-1, 0.3f, 0.3f)),
       {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}}},
      {"seen and lit alike", corner, corner, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
  };
  for (const Case& c : cases) {
    std::shared_ptr<Mesh> left = WithoutHiddenFaces(box, c.toCamera, c.toSun);
    EXPECT_EQ(FacesLeft(*left), c.left) << c.name;
    // Each face of a sharp box has its own four corners: none left unused.
    EXPECT_EQ(left->vertices.size(), c.left.size() * 4) << c.name;
    EXPECT_EQ(left->TriangleCount(), c.left.size() * 2) << c.name;
  }
}

}  // namespace
