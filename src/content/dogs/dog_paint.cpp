#include "content/dogs/dog_paint.h"

#include <cmath>

#include "engine/scene/transform.h"

namespace dogpark::content {

void PaintVertices(engine::Mesh& mesh, size_t from, const VertexPaint& paint) {
  for (size_t i = from; i < mesh.vertices.size(); ++i)
    if (auto colour = paint(mesh.vertices[i].position)) mesh.vertices[i].color = *colour;
  mesh.Changed();
}

void ScaleMesh(engine::Mesh& mesh, float scale) {
  for (engine::Vertex& v : mesh.vertices) v.position *= scale;
  mesh.Changed();
}

SurfacePoint OnEllipsoid(glm::vec3 centre, glm::vec3 radii, glm::vec3 direction) {
  glm::vec3 d = glm::normalize(direction);
  // The ray centre + s * d meets (p / radii)^2 = 1 at s = 1 / |d / radii|.
  float s = 1.0f / glm::length(d / radii);
  glm::vec3 local = d * s;
  // The gradient of the implicit surface is the normal.
  glm::vec3 normal = glm::normalize(local / (radii * radii));
  return {centre + local, normal};
}

glm::vec3 EulerFacing(glm::vec3 direction) {
  glm::vec3 d = glm::normalize(direction);
  glm::vec3 up = std::abs(d.y) > 0.95f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
  return engine::Transform::ToEuler(engine::Transform::LookRotation(d, up));
}

}  // namespace dogpark::content
