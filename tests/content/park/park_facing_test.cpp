#include "content/park/park_facing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

#include "content/park/food_truck/food_truck_model.h"
#include "content/park/park_map.h"
#include "data/tables/park_tables.h"
#include "engine/core/runtime.h"
#include "engine/engine.h"
#include "engine/graphics/color.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/transform.h"

namespace {
using namespace dogpark::content;
namespace shapes = engine::shapes;

// The face normals a mesh keeps, turned by yaw into the park and rounded.
std::set<std::tuple<int, int, int>> NormalsInThePark(const engine::Mesh& m, float yaw) {
  const glm::quat turn = engine::Transform::FromEuler({0, yaw, 0});
  std::set<std::tuple<int, int, int>> out;
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    glm::vec3 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
              c = m.vertices[m.indices[t + 2]].position;
    glm::vec3 n = glm::round(20.0f * (turn * glm::normalize(glm::cross(b - a, c - a))));
    out.insert({int(n.x), int(n.y), int(n.z)});
  }
  return out;
}

// A mesh built unturned and filtered for its yaw keeps the faces that the same mesh built
// turned keeps: those that face the camera or the sun once it stands in the park.
TEST(ParkFacing, ATurnedMeshKeepsTheFacesSeenOrLitWhereItStands) {
  engine::Runtime rt;
  engine::InstallEngine(rt);
  const shapes::Cylinder drum{.radius = 1, .height = 1, .sides = 12};
  for (float yaw : {0.0f, 40.0f, 90.0f, -135.0f, ParkCameraYaw}) {
    engine::Mesh unturned, turned;
    shapes::Add(unturned, drum, engine::Rgb(0xFFFFFF));
    shapes::Add(turned, drum, engine::Rgb(0xFFFFFF), shapes::Place({0, 0, 0}, {0, yaw, 0}));
    auto kept = SeenInThePark(unturned, yaw);
    auto expected = SeenInThePark(turned);
    EXPECT_LT(kept->TriangleCount(), unturned.TriangleCount()) << yaw;
    EXPECT_EQ(NormalsInThePark(*kept, yaw), NormalsInThePark(*expected, 0)) << yaw;
  }
}

}  // namespace

TEST(ParkFacing, EveryFoodTruckStandsAtTheTurnItsBodyWasFilteredFor) {
  std::ifstream in(std::string(DOGPARK_ASSET_DIR) + "/Table/FoodTruckTable.json", std::ios::binary);
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  const dogpark::FoodTruckTable trucks(text.str());
  const glm::vec3 built = engine::Transform::FromEuler({0, kTruckYaw, 0}) * glm::vec3(0, 0, 1);
  ASSERT_FALSE(trucks.GetListID().empty());
  for (const std::string& id : trucks.GetListID()) {
    const glm::vec3 stands = trucks.Rotate(id) * glm::vec3(0, 0, 1);
    EXPECT_LT(glm::length(stands - built), 1e-4f) << id;
  }
}
