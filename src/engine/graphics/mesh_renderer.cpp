#include "engine/graphics/mesh_renderer.h"

#include "engine/scene/scene_object.h"

namespace engine {

void MeshRenderer::Collect(const DrawView&, std::vector<DrawItem>& out) {
  if (!mesh || mesh->indices.empty()) return;
  DrawItem& item = out.emplace_back();
  item.mesh = mesh;
  item.model = GetTransform().LocalToWorld();
  item.tint = tint;
  item.texture = texture;
  item.shader = shader;
  item.castShadow = CastsShadow();
  item.transparent = tint.a < 1.0f;
}

bool MeshRenderer::WorldBounds(Bounds& bounds) const {
  if (!mesh || !mesh->HasBounds()) return false;
  bounds = Bounds{mesh->boundsMin, mesh->boundsMax}.Transformed(GetTransform().LocalToWorld());
  return true;
}

}  // namespace engine
