#pragma once
// Small tools for the dog meshes: painting coat markings onto vertices that a shape just
// added, and finding points on an ellipsoid to stick eyes and spots to.
//
// Markings are painted per vertex, so a patch edge is as soft as the mesh is coarse; that
// suits the toy look and costs no triangles. Shapes that need a crisp edge (socks) carry a
// ring of vertices at it.
#include <cstddef>
#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "engine/graphics/mesh.h"

namespace dogpark::content {

// Returns the colour for a vertex at a position of the mesh, or nothing to keep it.
using VertexPaint = std::function<std::optional<glm::u8vec4>(glm::vec3 position)>;

// Repaints the vertices from index `from` to the end.
void PaintVertices(engine::Mesh& mesh, size_t from, const VertexPaint& paint);

// Multiplies every vertex position by scale (uniform: normals stay as they are).
void ScaleMesh(engine::Mesh& mesh, float scale);

// A point on the surface of an ellipsoid along a direction from its centre, and the
// surface's outward normal there.
struct SurfacePoint {
  glm::vec3 position;
  glm::vec3 normal;
};
SurfacePoint OnEllipsoid(glm::vec3 centre, glm::vec3 radii, glm::vec3 direction);

// Euler degrees (z, x, y order) that turn a shape's +z axis to point along direction.
glm::vec3 EulerFacing(glm::vec3 direction);

}  // namespace dogpark::content
