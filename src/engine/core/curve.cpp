/*
 * Builds keyframe curves and evaluates them. Every factory and constructor feeds its keys through
 * AddKey, which keeps keys_ sorted with no two equal times; Evaluate relies on both for its binary
 * search and its division by the key distance. The factories differ only in the tangents they
 * assign.
 */
#include "engine/core/curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve({{0, value, 0, 0}}); }

AnimationCurve AnimationCurve::Smooth(std::initializer_list<glm::vec2> points, bool loop) {
  std::vector<glm::vec2> p(points);
  std::sort(p.begin(), p.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
  std::vector<Keyframe> keys;
  size_t n = p.size();
  auto slope = [](glm::vec2 a, glm::vec2 b) { return b.x != a.x ? (b.y - a.y) / (b.x - a.x) : 0.0f; };
  for (size_t i = 0; i < n; ++i) {
    float m = 0;
    // Inner keys take the slope between their neighbours. With loop, both end keys get the same
    // slope across the seam: for (0,0), (1,1), (2,-1), (3,0), before is (-1,-1) and after is
    // (1,1), so m is 1.
    if (i > 0 && i + 1 < n) {
      m = slope(p[i - 1], p[i + 1]);
    } else if (loop && n > 2) {
      // The neighbour across the seam: the key before the last one, and the one after the first.
      glm::vec2 before = p[n - 2] - glm::vec2(p[n - 1].x - p[0].x, 0);
      glm::vec2 after = p[1];
      m = slope(before, after);
    }
    keys.push_back({p[i].x, p[i].y, m, m});
  }
  return AnimationCurve(std::move(keys));
}

AnimationCurve AnimationCurve::Polyline(std::initializer_list<glm::vec2> points) {
  std::vector<glm::vec2> p(points);
  std::sort(p.begin(), p.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
  std::vector<Keyframe> keys;
  for (size_t i = 0; i < p.size(); ++i) {
    // When both tangents of a segment equal its chord slope, the cubic reduces to a straight line.
    // The outer tangents of the end keys stay 0, and Evaluate never reads them.
    Keyframe k{p[i].x, p[i].y, 0, 0};
    if (i > 0 && p[i].x != p[i - 1].x) k.inTangent = (p[i].y - p[i - 1].y) / (p[i].x - p[i - 1].x);
    if (i + 1 < p.size() && p[i + 1].x != p[i].x)
      k.outTangent = (p[i + 1].y - p[i].y) / (p[i + 1].x - p[i].x);
    keys.push_back(k);
  }
  return AnimationCurve(std::move(keys));
}

AnimationCurve AnimationCurve::Steps(std::initializer_list<glm::vec2> points) {
  std::vector<Keyframe> keys;
  for (glm::vec2 p : points) keys.push_back({p.x, p.y, Keyframe::Stepped, Keyframe::Stepped});
  return AnimationCurve(std::move(keys));
}

void AnimationCurve::AddKey(Keyframe key) {
  // Finds the first key not earlier than the new one, so an equal time can only be at this
  // position.
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (it != keys_.end() && it->time == key.time)
    *it = key;
  else
    keys_.insert(it, key);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // The negated comparison also sends a NaN time to the first value.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The time now lies strictly between the first and last keys, so next has a key before it and is
  // never end(). A time exactly on a key starts that key's segment.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  // Tangents are per unit of time while s runs 0..1, hence the factor dt below. For EaseInOut(0,
  // 0, 1, 1) at 0.25 only h01 counts: -0.03125 + 0.1875 = 0.15625.
  float dt = b.time - a.time;
  float s = (time - a.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
