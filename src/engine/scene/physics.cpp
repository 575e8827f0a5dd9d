/*
 * Answers ray queries by testing the enlisted colliders one by one, and finds trigger overlaps by
 * comparing bounding spheres pairwise. Each shape supplies Intersect and WorldSphere, and the
 * Physics methods work through those two. UpdateTriggers compares this run's pairs with the ones
 * kept in overlaps_ and reports the difference as enters and exits.
 */
#include "engine/scene/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/scene/enlisted.h"
#include "engine/scene/scene_object.h"

namespace engine {

Collider::Collider() { Enlisted<Collider>::Enlist(this); }

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  const Transform& t = GetTransform();
  // Into the box's local space, where it is axis aligned.
  glm::vec3 o = t.InverseTransformPoint(ray.origin);
  glm::vec3 d = t.InverseTransformPoint(ray.origin + ray.direction) - o;
  glm::vec3 lo = center - size * 0.5f, hi = center + size * 0.5f;
  float tmin = -1e30f, tmax = 1e30f;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces can hit only if it starts between them, and dividing by
    // d would give no usable range.
    if (std::abs(d[i]) < 1e-12f) {
      if (o[i] < lo[i] || o[i] > hi[i]) return std::nullopt;
      continue;
    }
    // Entry and exit of this axis's slab: from -5 moving +1 towards a box from -0.5 to 0.5, a is
    // 4.5 and b is 5.5. A negative d reverses them, hence the swap.
    float a = (lo[i] - o[i]) / d[i], b = (hi[i] - o[i]) / d[i];
    if (a > b) std::swap(a, b);
    tmin = std::max(tmin, a);
    tmax = std::min(tmax, b);
    if (tmin > tmax) return std::nullopt;
  }
  // d is the direction in local units; t values are in world units since d maps a world
  // unit step of the ray.
  if (tmax < 0) return std::nullopt;
  // A ray that starts inside has a negative entry and reports distance 0.
  return std::max(tmin, 0.0f);
}

void BoxCollider::WorldSphere(glm::vec3& c, float& r) const {
  const Transform& t = GetTransform();
  c = t.TransformPoint(center);
  glm::vec3 s = glm::abs(t.LossyScale()) * size;
  // Half the diagonal reaches the corners under any rotation: a unit cube gets about 0.866.
  // Triggers test this sphere, not the box itself.
  r = glm::length(s) * 0.5f;
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
  glm::vec3 c;
  float r;
  WorldSphere(c, r);
  glm::vec3 oc = ray.origin - c;
  // The quadratic is written for a ray direction of length 1, as ScreenPointToRay makes it.
  float b = glm::dot(oc, ray.direction);
  float cc = glm::dot(oc, oc) - r * r;
  float disc = b * b - cc;
  if (disc < 0) return std::nullopt;
  float s = std::sqrt(disc);
  float t0 = -b - s, t1 = -b + s;
  if (t1 < 0) return std::nullopt;
  return std::max(t0, 0.0f);
}

void SphereCollider::WorldSphere(glm::vec3& c, float& r) const {
  const Transform& t = GetTransform();
  c = t.TransformPoint(center);
  glm::vec3 s = glm::abs(t.LossyScale());
  r = radius * std::max({s.x, s.y, s.z});
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, unsigned layerMask, float maxDistance) {
  std::vector<RaycastHit> hits;
  for (Collider* c : Enlisted<Collider>::Found()) {
    if (!c->IsActiveAndEnabled() || c->isTrigger) continue;
    if (!(layerMask & (1u << c->Owner().Layer()))) continue;
    if (auto d = c->Intersect(ray); d && *d <= maxDistance) hits.push_back({c, ray.At(*d), *d});
  }
  // Stable, so hits at equal distance keep scene order, and Raycast takes the first of them.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, unsigned layerMask, float maxDistance) {
  auto hits = RaycastAll(ray, layerMask, maxDistance);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

void Physics::UpdateTriggers() {
  auto all = Enlisted<Collider>::Found();
  std::vector<Pair> now;
  for (Collider* trig : all) {
    if (!trig->isTrigger || !trig->IsActiveAndEnabled()) continue;
    glm::vec3 tc;
    float tr;
    trig->WorldSphere(tc, tr);
    for (Collider* other : all) {
      // Colliders on one object never trigger each other. One that is disabled drops out of now,
      // so its pair ends with an exit below.
      if (other == trig || !other->IsActiveAndEnabled() || &other->Owner() == &trig->Owner()) continue;
      glm::vec3 oc;
      float orad;
      other->WorldSphere(oc, orad);
      glm::vec3 d = tc - oc;
      if (glm::dot(d, d) <= (tr + orad) * (tr + orad)) now.push_back({trig, other});
    }
  }
  auto same = [](const Pair& a, const Pair& b) { return a.trigger == b.trigger && a.other == b.other; };
  auto tell = [](Collider* on, Collider& other, bool enter) {
    for (auto* h : on->Owner().GetAll<ITriggerHandler>()) {
      if (enter)
        h->OnTriggerEnter(other);
      else
        h->OnTriggerExit(other);
    }
  };
  for (auto& p : now)
    if (std::none_of(overlaps_.begin(), overlaps_.end(), [&](const Pair& q) { return same(p, q); })) {
      tell(p.trigger.Get(), *p.other, true);
      // The handlers just run may have destroyed either side, so both Refs are tested again.
      if (p.other && p.trigger) tell(p.other.Get(), *p.trigger, true);
    }
  for (auto& q : overlaps_)
    if (std::none_of(now.begin(), now.end(), [&](const Pair& p) { return same(p, q); }) && q.trigger &&
        q.other) {
      tell(q.trigger.Get(), *q.other, false);
      if (q.other && q.trigger) tell(q.other.Get(), *q.trigger, false);
    }
  overlaps_ = std::move(now);
}

}  // namespace engine
