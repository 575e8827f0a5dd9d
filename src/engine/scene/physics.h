#pragma once
// Colliders for picking and triggers. Ray casts test the colliders of active objects whose
// layer is in the mask; triggers report overlaps that begin and end.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/camera.h"
#include "engine/scene/component.h"

namespace engine {

class Collider : public Component {
 public:
  bool isTrigger = false;

  Collider();
  // Distance along the ray to the first hit, if any.
  virtual std::optional<float> Intersect(const Ray& ray) const = 0;
  // World-space bounding sphere, for trigger overlap.
  virtual void WorldSphere(glm::vec3& center, float& radius) const = 0;
};

class BoxCollider : public Collider {
 public:
  glm::vec3 center{0};
  glm::vec3 size{1};
  std::optional<float> Intersect(const Ray& ray) const override;
  void WorldSphere(glm::vec3& c, float& r) const override;
};

class SphereCollider : public Collider {
 public:
  glm::vec3 center{0};
  float radius = 0.5f;
  std::optional<float> Intersect(const Ray& ray) const override;
  void WorldSphere(glm::vec3& c, float& r) const override;
};

// Implemented by components on an object with a trigger collider, or on what enters it.
class ITriggerHandler {
 public:
  virtual ~ITriggerHandler() = default;
  virtual void OnTriggerEnter(Collider& other) = 0;
  virtual void OnTriggerExit(Collider& other) = 0;
};

struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0};
  float distance = 0;
};

class Physics {
 public:
  // The nearest hit, or none.
  static std::optional<RaycastHit> Raycast(const Ray& ray, unsigned layerMask = 0xffffffffu,
                                           float maxDistance = 1e9f);
  // Every hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, unsigned layerMask = 0xffffffffu,
                                            float maxDistance = 1e9f);
  // Compares overlaps of triggers with other colliders and tells the handlers; run once a
  // frame in the Layout phase.
  void UpdateTriggers();

 private:
  struct Pair {
    Ref<Collider> trigger, other;
  };
  std::vector<Pair> overlaps_;
};

}  // namespace engine
