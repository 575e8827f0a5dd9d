#pragma once
// AnimationCurve: a float over time, through keyframes. Between two keys the value follows a
// cubic Hermite segment shaped by the first key's out-tangent and the second key's
// in-tangent (slopes in value per unit of time); before the first key and after the last
// the curve holds that key's value. A key whose out-tangent (or the next key's in-tangent)
// is Keyframe::Stepped holds its value until the next key: use it for on/off channels.
//
// As a tween's ease, a curve maps normalised time 0..1 to progress 0..1:
//   auto slide = AnimationCurve::EaseInOut(0, 0, 1, 1);
// As an animation channel, its time is the clip's time in seconds:
//   auto swing = AnimationCurve::Smooth({{0, -25}, {0.25f, 25}, {0.5f, -25}}, true);
#include <initializer_list>
#include <limits>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

struct Keyframe {
  static constexpr float Stepped = std::numeric_limits<float>::infinity();

  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; they are sorted by time.
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Flat at both ends, a smooth S in between.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float value);
  // Through the points (time, value), each inner key sloped like the line between its two
  // neighbours. The ends are flat, or, with loop, sloped so the curve runs on smoothly from
  // its last key into its first (give both ends the same value).
  static AnimationCurve Smooth(std::initializer_list<glm::vec2> points, bool loop = false);
  // Straight segments between the points.
  static AnimationCurve Polyline(std::initializer_list<glm::vec2> points);
  // Each value held until the next point's time.
  static AnimationCurve Steps(std::initializer_list<glm::vec2> points);

  // Adds a key in time order; a key at the same time as an existing one replaces it.
  void AddKey(Keyframe key);
  float Evaluate(float time) const;

  const std::vector<Keyframe>& Keys() const { return keys_; }
  bool Empty() const { return keys_.empty(); }
  // Time of the first and the last key (0 for an empty curve).
  float StartTime() const { return keys_.empty() ? 0 : keys_.front().time; }
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
