#pragma once
// Draws a shared mesh at its object's transform. Renderers that share a mesh, a texture
// and a shader are drawn together in one instanced call, so give every dog of a breed and
// every tree of a kind the same Mesh.
#include <memory>

#include "engine/graphics/world_renderer.h"

namespace engine {

class MeshRenderer : public WorldRenderer {
 public:
  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<const Texture> texture;  // optional, for the Unlit shader
  glm::vec4 tint{1};                       // multiplies the vertex colours
  WorldShader shader = WorldShader::Lit;
  bool castShadow = true;
  // When set, the shadow is cast by this mesh instead: a coarser one, since a shadow is a
  // soft blot that needs far fewer triangles than the shape it falls from.
  std::shared_ptr<const Mesh> shadowMesh;

  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<const Mesh> m, WorldShader s = WorldShader::Lit)
      : mesh(std::move(m)), shader(s) {}

  void Collect(const DrawView& view, std::vector<DrawItem>& out) override;
  bool WorldBounds(Bounds& bounds) const override;
  bool CastsShadow() const override { return castShadow && shader == WorldShader::Lit; }
};

}  // namespace engine
