#pragma once
// The volume a camera (or the sun's shadow box) sees, for culling: six planes taken from a
// view-projection matrix, tested against world-space boxes.
#include <glm/glm.hpp>

namespace engine {

struct Bounds {
  glm::vec3 min{0}, max{0};
  glm::vec3 Center() const { return (min + max) * 0.5f; }
  // The box around this one after a matrix (rotation makes it grow, never shrink).
  Bounds Transformed(const glm::mat4& m) const;
  void Encapsulate(const Bounds& other);
};

class Frustum {
 public:
  // From a matrix that maps world space to GL clip space.
  explicit Frustum(const glm::mat4& viewProjection);
  // False only when the box lies wholly outside one plane.
  bool Intersects(const Bounds& box) const;

 private:
  glm::vec4 planes_[6];  // inside where dot(plane.xyz, p) + plane.w >= 0
};

}  // namespace engine
