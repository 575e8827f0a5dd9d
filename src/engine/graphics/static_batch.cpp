#include "engine/graphics/static_batch.h"

#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include <fmt/format.h>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/scene_object.h"

namespace engine {

StaticBatch::Result StaticBatch::Combine(SceneObject& root, float cellSize) {
  std::vector<MeshRenderer*> renderers;
  root.GetAllInChildren<MeshRenderer>(renderers);
  glm::mat4 toRoot = glm::inverse(root.GetTransform().LocalToWorld());

  // Region, then shader, texture and shadow: a std::map keeps the output order fixed.
  using Key = std::tuple<int, int, int, uint64_t, bool>;
  struct Group {
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    std::shared_ptr<const Texture> texture;
    WorldShader shader;
    bool castShadow;
  };
  std::map<Key, Group> groups;
  Result result;
  for (MeshRenderer* r : renderers) {
    bool opaque = r->shader == WorldShader::Lit || r->shader == WorldShader::Unlit;
    if (!r->IsActiveAndEnabled() || !r->mesh || r->mesh->indices.empty() || !opaque || r->tint.a < 1 ||
        r->Owner().Name().rfind("StaticBatch", 0) == 0)
      continue;
    Bounds b;
    r->WorldBounds(b);
    glm::vec3 c = b.Center();
    Key key{int(std::floor(c.x / cellSize)), int(std::floor(c.z / cellSize)), int(r->shader),
            r->texture ? r->texture->Id() : 0, r->castShadow};
    Group& g = groups[key];
    g.texture = r->texture;
    g.shader = r->shader;
    g.castShadow = r->castShadow;
    shapes::Append(*g.mesh, *r->mesh, toRoot * r->GetTransform().LocalToWorld(),
                   glm::vec4(glm::vec3(r->tint), 1));
    r->SetEnabled(false);
    ++result.merged;
  }
  std::map<std::pair<int, int>, int> perRegion;
  for (auto& [key, g] : groups) {
    int n = ++perRegion[{std::get<0>(key), std::get<1>(key)}];
    std::string name = fmt::format("StaticBatch {0} {1}", std::get<0>(key), std::get<1>(key));
    if (n > 1) name += fmt::format(" ({0})", n);
    SceneObject& o = SceneObject::Create(name, &root);
    MeshRenderer& r = o.Add<MeshRenderer>(g.mesh, g.shader);
    r.texture = g.texture;
    r.castShadow = g.castShadow;
    ++result.meshes;
  }
  return result;
}

}  // namespace engine
