/*
 * Turns one mesh renderer into one draw item, or two when a separate mesh casts its shadow.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/scene/scene_object.h"

namespace engine {

void MeshRenderer::Collect(const DrawView&, std::vector<DrawItem>& out) {
  if (!mesh || mesh->indices.empty()) return;
  const bool ownShadow = shadowMesh && !shadowMesh->indices.empty() && CastsShadow();
  DrawItem& item = out.emplace_back();
  item.mesh = mesh;
  item.model = GetTransform().LocalToWorld();
  item.tint = tint;
  item.texture = texture;
  item.shader = shader;
  // With a shadow mesh in use the visible item must not cast as well, or the shadow would be drawn
  // from both.
  item.castShadow = CastsShadow() && !ownShadow;
  item.transparent = tint.a < 1.0f;
  // A faded mesh casts nothing.
  if (!ownShadow || item.transparent) return;
  DrawItem shadow;
  shadow.mesh = shadowMesh;
  // Reads through item before the push_back below, which may move the vector's storage and leave
  // that reference dangling.
  shadow.model = item.model;
  shadow.shadowOnly = true;
  out.push_back(std::move(shadow));
}

bool MeshRenderer::WorldBounds(Bounds& bounds) const {
  if (!mesh || !mesh->HasBounds()) return false;
  bounds = Bounds{mesh->boundsMin, mesh->boundsMax}.Transformed(GetTransform().LocalToWorld());
  return true;
}

}  // namespace engine
