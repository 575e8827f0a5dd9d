#pragma once
// The park's camera never turns and its sun never moves, so a static mesh of the park is
// only ever seen and lit from one side.
#include <memory>

#include <glm/glm.hpp>

#include "engine/graphics/mesh.h"

namespace dogpark::content {

struct ParkFacing {
  glm::vec3 toCamera, toSun;  // unit vectors, in the world
};
ParkFacing TheParkFacing();

// A copy of a mesh drawn unturned in the park (its world rotation the identity), without
// the faces that are neither seen nor lit there.
std::shared_ptr<const engine::Mesh> SeenInThePark(const engine::Mesh& mesh);
// The same for a mesh that stands turned by yaw degrees about the vertical in the park,
// and never turns otherwise.
std::shared_ptr<const engine::Mesh> SeenInThePark(const engine::Mesh& mesh, float yawDegrees);

}  // namespace dogpark::content
