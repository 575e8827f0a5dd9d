/*
 * Builds draw orders as lists of indices into the draw list, leaving the items where they are.
 * Both functions first drop the items they don't want, items without a mesh among them, and then
 * sort the rest stably. SameBatch is meant for neighbours in such an order.
 */
#include "engine/graphics/draw_order.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

uint64_t IdOf(const std::shared_ptr<const Mesh>& m) { return m ? m->Id() : 0; }
uint64_t IdOf(const std::shared_ptr<const Texture>& t) { return t ? t->Id() : 0; }

}  // namespace

bool SameBatch(const DrawItem& a, const DrawItem& b) {
  // The blend flag is not part of the opaque sort key, so it has to be compared here.
  return a.mesh == b.mesh && a.texture == b.texture && a.shader == b.shader && a.additive == b.additive &&
         a.transparent == b.transparent;
}

std::vector<uint32_t> OpaqueOrder(const DrawList& list, bool includeShadowOnly) {
  std::vector<uint32_t> order;
  for (uint32_t i = 0; i < list.items.size(); ++i) {
    const DrawItem& d = list.items[i];
    if (!d.transparent && (includeShadowOnly || !d.shadowOnly) && d.mesh) order.push_back(i);
  }
  std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    const DrawItem &x = list.items[a], &y = list.items[b];
    // Ids come from a counter, so the order of groups does not hang on memory addresses. A missing
    // texture counts as 0 and sorts first within its shader.
    return std::make_tuple(int(x.shader), IdOf(x.texture), IdOf(x.mesh)) <
           std::make_tuple(int(y.shader), IdOf(y.texture), IdOf(y.mesh));
  });
  return order;
}

std::vector<uint32_t> TransparentOrder(const DrawList& list) {
  // The view's forward is the third row of the view matrix's rotation.
  glm::vec3 forward(list.view[0][2], list.view[1][2], list.view[2][2]);
  std::vector<uint32_t> order;
  // Indexed by item, not by place in the order, because the comparator receives item indices.
  std::vector<float> depth(list.items.size(), 0);
  for (uint32_t i = 0; i < list.items.size(); ++i) {
    const DrawItem& d = list.items[i];
    if (!d.transparent || d.shadowOnly || !d.mesh) continue;
    glm::vec3 centre = glm::vec3(d.model * glm::vec4((d.mesh->boundsMin + d.mesh->boundsMax) * 0.5f, 1));
    depth[i] = glm::dot(centre - list.cameraPosition, forward);
    order.push_back(i);
  }
  std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    const DrawItem &x = list.items[a], &y = list.items[b];
    if (x.sortingLayer != y.sortingLayer) return x.sortingLayer < y.sortingLayer;
    if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
    return depth[a] > depth[b];
  });
  return order;
}

}  // namespace engine
