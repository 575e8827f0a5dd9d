/*
 * Hands out ids from one counter shared by meshes and textures, and collects the ids of destroyed
 * ones until TakeReleasedGpuIds empties the list.
 */
#include "engine/graphics/mesh.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {
std::vector<uint64_t>& Released() {
  static std::vector<uint64_t> ids;
  return ids;
}
uint64_t g_nextId = 1;
}  // namespace

uint64_t NewGpuId() { return g_nextId++; }
std::vector<uint64_t> TakeReleasedGpuIds() { return std::exchange(Released(), {}); }

Mesh::~Mesh() { Released().push_back(id_); }
Texture::~Texture() { Released().push_back(id_); }

std::shared_ptr<Mesh> Mesh::BoundsOnly(const Mesh& m) {
  auto out = std::make_shared<Mesh>();
  out->boundsMin = m.boundsMin;
  out->boundsMax = m.boundsMax;
  // With no indices, this flag is all that makes HasBounds true.
  out->boundsOnly_ = m.HasBounds();
  return out;
}

void Mesh::RecomputeBounds() {
  // There are no vertices to measure here, and going on would reset the copied box to zero.
  if (boundsOnly_) return;
  if (vertices.empty()) {
    boundsMin = boundsMax = glm::vec3(0);
    return;
  }
  boundsMin = boundsMax = vertices[0].position;
  for (auto& v : vertices) {
    boundsMin = glm::min(boundsMin, v.position);
    boundsMax = glm::max(boundsMax, v.position);
  }
}

}  // namespace engine
