#include "content/park/scenery/scenery_dresser.h"

#include <cmath>
#include <string>

#include "content/park/scenery/park_layout.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/static_batch.h"
#include "engine/scene/scene_object.h"

namespace dogpark::content::scenery {
using engine::SceneObject;

namespace {

SceneObject& Piece(SceneObject& parent, std::string_view name, MeshPtr mesh, glm::vec3 at, float yaw,
                   float scale, bool shadow) {
  SceneObject& o = SceneObject::Create(std::string(name), &parent);
  o.GetTransform().SetLocalPosition(at);
  if (yaw != 0) o.GetTransform().SetLocalEuler({0, yaw, 0});
  if (scale != 1) o.GetTransform().SetLocalScale(glm::vec3(scale));
  o.Add<engine::MeshRenderer>(std::move(mesh)).castShadow = shadow;
  return o;
}

}  // namespace

Dresser::Dresser(SceneObject& group)
    : group_(group),
      ground_(SceneObject::Create("Ground", &group)),
      solids_(SceneObject::Create("Solids", &group)),
      putAside_(SceneObject::Create("PutAside", &group)) {
  putAside_.SetActive(false);
}

SceneObject& Dresser::Flat(std::string_view name, MeshPtr mesh, glm::vec2 at, float yaw, float y) {
  return Piece(ground_, name, std::move(mesh), {at.x, y, at.y}, yaw, 1, false);
}

SceneObject& Dresser::Solid(std::string_view name, MeshPtr mesh, glm::vec2 at, float yaw, float scale,
                            float y) {
  SceneObject& o = Piece(solids_, name, std::move(mesh), {at.x, y, at.y}, yaw, scale, true);
  // The station's square and the lane its cars leave by win over any scenery laid out
  // around them: a piece that would stand there is put aside, hidden and never merged.
  engine::Bounds b;
  if (o.Get<engine::MeshRenderer>()->WorldBounds(b)) {
    const Rect footprint{{b.min.x, b.min.z}, {b.max.x, b.max.z}, ""};
    for (const Rect& r : StationGround())
      if (r.Overlaps(footprint)) {
        o.SetParent(&putAside_, false);
        break;
      }
  }
  return o;
}

bool Dresser::Occupied(glm::vec2 p, float radius) const {
  for (size_t i = 0; i < solids_.ChildCount(); ++i) {
    engine::Bounds b;
    const auto* r = solids_.Child(i)->Get<engine::MeshRenderer>();
    if (!r || !r->WorldBounds(b)) continue;
    const glm::vec2 lo{b.min.x, b.min.z}, hi{b.max.x, b.max.z};
    if (glm::distance(glm::clamp(p, lo, hi), p) < radius) return true;
  }
  return false;
}

const std::vector<Rect>& Dresser::StationGround() {
  static const std::vector<Rect> ground = [] {
    std::vector<Rect> out;
    for (const Rect& r : ReservedAreas())
      if (r.name.rfind("Station", 0) == 0) out.push_back(r);
    return out;
  }();
  return ground;
}

namespace {

// A copy of the mesh without the triangles that face away from both directions, and
// without the vertices that only those used: the park's merged meshes are most of what
// the game holds in memory, once here and once more in the driver.
std::shared_ptr<engine::Mesh> WithoutHiddenFaces(const engine::Mesh& mesh, glm::vec3 toCamera,
                                                 glm::vec3 toSun) {
  constexpr float kMargin = -0.05f;
  constexpr uint32_t kUnused = ~0u;
  auto out = std::make_shared<engine::Mesh>();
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

}  // namespace

void Dresser::Merge(float regionSize, glm::vec3 toCamera, glm::vec3 toSun) {
  // Standing pieces first: meshes are drawn in the order they were made, and what stands
  // hides ground that then need not be shaded. The ground is cheap to draw but covers much:
  // larger regions of it keep the number of renderers to look at each frame down.
  ground_.SetActive(false);
  engine::StaticBatch::Combine(group_, regionSize);
  solids_.SetActive(false);
  ground_.SetActive(true);
  engine::StaticBatch::Combine(group_, regionSize * 2);
  ground_.SetActive(false);
  for (size_t i = 0; i < group_.ChildCount(); ++i)
    if (auto* r = group_.Child(i)->Get<engine::MeshRenderer>(); r && r->mesh)
      r->mesh = WithoutHiddenFaces(*r->mesh, toCamera, toSun);
}

float Hash01(glm::vec2 at, uint32_t salt) {
  // Quantised to a tenth of a unit, then mixed (a small integer hash, good enough for looks).
  uint32_t h = uint32_t(int32_t(std::lround(at.x * 10))) * 0x9E3779B1u;
  h ^= uint32_t(int32_t(std::lround(at.y * 10))) * 0x85EBCA77u + salt * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return float(h >> 8) / float(1u << 24);
}

}  // namespace dogpark::content::scenery
