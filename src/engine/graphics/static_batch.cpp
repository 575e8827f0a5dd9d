/*
 * Merges the opaque meshes under a root into one mesh per region and material. Combine gathers the
 * renderers first, bakes each into its group's mesh in the root's space, then disables it and
 * leaves it a bounds-only mesh. Once all parts are in, the group meshes are finished and each gets
 * a new child object of the root to draw it.
 */
#include "engine/graphics/static_batch.h"

#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Like shapes::Append, without updating the bounds after every part: a region's mesh takes
// thousands of parts and is updated once at the end.
void AppendUnchanged(Mesh& mesh, const Mesh& part, const glm::mat4& at, glm::vec3 tint) {
  // The inverse transpose keeps normals perpendicular to their surface under uneven scale, where
  // the plain matrix would tilt them.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(at)));
  const bool mirrored = glm::determinant(glm::mat3(at)) < 0;
  const uint32_t base = uint32_t(mesh.vertices.size());
  for (Vertex v : part.vertices) {
    v.position = glm::vec3(at * glm::vec4(v.position, 1));
    const glm::vec3 n = normalMatrix * v.normal;
    const float len = glm::length(n);
    v.normal = len > 0 ? n / len : glm::vec3(0, 1, 0);
    // The conversion to bytes truncates, so 0.5 is added to round: 255 under a tint of 0.5 is
    // 127.5 and becomes 128.
    v.color = glm::u8vec4(glm::clamp(glm::vec4(v.color) * glm::vec4(tint, 1), 0.0f, 255.0f) + 0.5f);
    mesh.vertices.push_back(v);
  }
  for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
    uint32_t a = part.indices[i], b = part.indices[i + 1], c = part.indices[i + 2];
    // A mirroring matrix reverses the winding; swapping two corners turns the triangle's front
    // outward again.
    if (mirrored) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {base + a, base + b, base + c});
  }
}

}  // namespace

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
  // What a merged renderer keeps instead of its mesh, one for each mesh merged.
  std::map<const Mesh*, std::shared_ptr<const Mesh>> standIns;
  Result result;
  for (MeshRenderer* r : renderers) {
    bool opaque = r->shader == WorldShader::Lit || r->shader == WorldShader::Unlit;
    // Tints are baked into opaque vertex colours, so see-through renderers stay out. The name test
    // keeps batches from an earlier call from being merged again.
    if (!r->IsActiveAndEnabled() || !r->mesh || r->mesh->indices.empty() || !opaque || r->tint.a < 1 ||
        r->Owner().Name().rfind("StaticBatch", 0) == 0)
      continue;
    Bounds b;
    r->WorldBounds(b);
    glm::vec3 c = b.Center();
    // Floor, not truncation, keeps regions equal in width across zero: with cells of 10, centres
    // at -3 and 3 fall in regions -1 and 0.
    Key key{int(std::floor(c.x / cellSize)), int(std::floor(c.z / cellSize)), int(r->shader),
            r->texture ? r->texture->Id() : 0, r->castShadow};
    Group& g = groups[key];
    g.texture = r->texture;
    g.shader = r->shader;
    g.castShadow = r->castShadow;
    AppendUnchanged(*g.mesh, *r->mesh, toRoot * r->GetTransform().LocalToWorld(), glm::vec3(r->tint));
    r->SetEnabled(false);
    auto& standIn = standIns[r->mesh.get()];
    if (!standIn) standIn = Mesh::BoundsOnly(*r->mesh);
    r->mesh = standIn;
    ++result.merged;
  }
  for (auto& [key, g] : groups) {
    g.mesh->Changed();
    g.mesh->releaseVerticesOnUpload = true;
  }
  std::map<std::pair<int, int>, int> perRegion;
  for (auto& [key, g] : groups) {
    // Groups of one region differ in shader, texture or shadow; from the second on, the name gets
    // a number, such as "(2)".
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
