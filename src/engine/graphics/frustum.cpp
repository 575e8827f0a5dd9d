#include "engine/graphics/frustum.h"

#include <algorithm>

namespace engine {

Bounds Bounds::Transformed(const glm::mat4& m) const {
  glm::vec3 c = glm::vec3(m * glm::vec4(Center(), 1));
  glm::vec3 half = (max - min) * 0.5f;
  glm::vec3 e(0);
  for (int col = 0; col < 3; ++col) e += glm::abs(glm::vec3(m[col])) * half[col];
  return {c - e, c + e};
}

void Bounds::Encapsulate(const Bounds& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

Frustum::Frustum(const glm::mat4& m) {
  // Rows of the matrix combine into the clip planes (-w <= x, y, z <= w).
  glm::vec4 row[4];
  for (int r = 0; r < 4; ++r) row[r] = glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]);
  planes_[0] = row[3] + row[0];
  planes_[1] = row[3] - row[0];
  planes_[2] = row[3] + row[1];
  planes_[3] = row[3] - row[1];
  planes_[4] = row[3] + row[2];
  planes_[5] = row[3] - row[2];
}

bool Frustum::Intersects(const Bounds& box) const {
  for (const glm::vec4& p : planes_) {
    // The box corner furthest along the plane's normal.
    glm::vec3 far(p.x >= 0 ? box.max.x : box.min.x, p.y >= 0 ? box.max.y : box.min.y,
                  p.z >= 0 ? box.max.z : box.min.z);
    if (glm::dot(glm::vec3(p), far) + p.w < 0) return false;
  }
  return true;
}

}  // namespace engine
