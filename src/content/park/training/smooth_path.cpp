/*
 * Turns a few control points into a dense polyline with a table of length fractions beside it,
 * both filled by the constructor, and lets At and PartNear look points and fractions up by the
 * shared index.
 */
#include "content/park/training/smooth_path.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace dogpark::content {
namespace {
constexpr int kPerSpan = 24;
}  // namespace

SmoothPath::SmoothPath(std::span<const glm::vec2> points) {
  const int n = static_cast<int>(points.size());
  // Holds the ends: index -1 gives point 0 and n gives n - 1, so the first and last spans have
  // four points too.
  auto point = [&](int i) { return points[static_cast<size_t>(std::clamp(i, 0, n - 1))]; };
  for (int i = 0; i + 1 < n; ++i)
    for (int s = 0; s < kPerSpan; ++s) {
      const float u = float(s) / kPerSpan;
      const glm::vec2 p0 = point(i - 1), p1 = point(i), p2 = point(i + 1), p3 = point(i + 2);
      const float u2 = u * u, u3 = u2 * u;
      at_.push_back(0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                            (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3));
    }
  at_.push_back(point(n - 1));
  float length = 0;
  part_.push_back(0);
  for (size_t i = 1; i < at_.size(); ++i) part_.push_back(length += glm::length(at_[i] - at_[i - 1]));
  for (float& l : part_) l /= length;
}

glm::vec2 SmoothPath::At(float part) const {
  part = std::clamp(part, 0.0f, 1.0f);
  // The first sample past part ends its piece; at 1 there is none, so the last sample is taken and
  // f comes to 1.
  const size_t i = std::min<size_t>(
      static_cast<size_t>(std::upper_bound(part_.begin(), part_.end(), part) - part_.begin()),
      part_.size() - 1);
  if (i == 0) return at_.front();
  const float f = (part - part_[i - 1]) / std::max(part_[i] - part_[i - 1], 1e-6f);
  return glm::mix(at_[i - 1], at_[i], f);
}

float SmoothPath::PartNear(glm::vec2 p) const {
  size_t best = 0;
  for (size_t i = 1; i < at_.size(); ++i)
    if (glm::distance(at_[i], p) < glm::distance(at_[best], p)) best = i;
  return part_[best];
}

}  // namespace dogpark::content
