/*
 * Strips static meshes of the faces that neither the park camera nor the sun reaches, using one
 * direction for each across the whole park.
 */
#include "content/park/park_facing.h"

#include "content/park/park_map.h"
#include "engine/core/runtime.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/hidden_faces.h"
#include "engine/scene/transform.h"

namespace dogpark::content {

ParkFacing TheParkFacing() {
  const glm::vec3 forward = engine::Transform::FromEuler(ParkCameraEuler) * glm::vec3(0, 0, 1);
  return {-forward, -engine::Runtime::Current().Service<engine::Graphics>().light.direction};
}

std::shared_ptr<const engine::Mesh> SeenInThePark(const engine::Mesh& mesh) {
  const ParkFacing f = TheParkFacing();
  return engine::WithoutHiddenFaces(mesh, f.toCamera, f.toSun);
}

std::shared_ptr<const engine::Mesh> SeenInThePark(const engine::Mesh& mesh, float yawDegrees) {
  const ParkFacing f = TheParkFacing();
  // Takes world directions into the mesh's own frame: at a yaw of 90, world +x becomes the mesh's
  // +z.
  const glm::quat toMesh = glm::inverse(engine::Transform::FromEuler({0, yawDegrees, 0}));
  return engine::WithoutHiddenFaces(mesh, toMesh * f.toCamera, toMesh * f.toSun);
}

}  // namespace dogpark::content
