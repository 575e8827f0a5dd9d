/*
 * Copies a mesh triangle by triangle, leaving out those turned away from both directions and
 * numbering the surviving vertices in order of first use.
 */
#include "engine/graphics/hidden_faces.h"

#include <vector>

namespace engine {

std::shared_ptr<Mesh> WithoutHiddenFaces(const Mesh& mesh, glm::vec3 toCamera, glm::vec3 toSun) {
  constexpr float kMargin = -0.05f;
  constexpr uint32_t kUnused = ~0u;
  auto out = std::make_shared<Mesh>();
  std::vector<uint32_t> renumbered(mesh.vertices.size(), kUnused);
  auto keep = [&](uint32_t v) {
    if (renumbered[v] == kUnused) {
      renumbered[v] = uint32_t(out->vertices.size());
      out->vertices.push_back(mesh.vertices[v]);
    }
    out->indices.push_back(renumbered[v]);
  };
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const glm::vec3 a = mesh.vertices[mesh.indices[i]].position,
                    b = mesh.vertices[mesh.indices[i + 1]].position,
                    c = mesh.vertices[mesh.indices[i + 2]].position;
    const glm::vec3 n = glm::cross(b - a, c - a);
    // The normal is not normalised, so the margin is scaled by its length. With unit directions a
    // triangle must be about 3 degrees past edge-on to be dropped. A triangle of no area has a
    // zero normal, fails the strict comparison and is kept.
    if (glm::dot(n, toCamera) < kMargin * glm::length(n) && glm::dot(n, toSun) < kMargin * glm::length(n))
      continue;
    for (size_t k = 0; k < 3; ++k) keep(mesh.indices[i + k]);
  }
  out->vertices.shrink_to_fit();
  out->indices.shrink_to_fit();
  out->Changed();
  out->releaseVerticesOnUpload = mesh.releaseVerticesOnUpload;
  return out;
}

}  // namespace engine
