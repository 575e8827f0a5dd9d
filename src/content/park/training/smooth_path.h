#pragma once
// A smooth curve through a facility's points (Catmull-Rom, the ends held), sampled densely
// and measured, so that a dog led along it by a fraction of its length goes at an even pace.
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace dogpark::content {

class SmoothPath {
 public:
  explicit SmoothPath(std::span<const glm::vec2> points);

  // The point at a fraction of the length, clamped to 0..1.
  glm::vec2 At(float part) const;
  // The fraction of the length of the sample nearest p.
  float PartNear(glm::vec2 p) const;
  // The samples in order, 24 a span, the last point included.
  const std::vector<glm::vec2>& Samples() const { return at_; }

 private:
  std::vector<glm::vec2> at_;
  std::vector<float> part_;  // 0..1 by length, one per sample
};

}  // namespace dogpark::content
