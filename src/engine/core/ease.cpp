/*
 * Maps a tween's normalised time to its progress. ApplyEase settles the two ends first and then
 * picks one formula, so the formulas see only times strictly between 0 and 1. The power and bounce
 * families share helpers, while the others are written out in their cases; nothing keeps state
 * between calls.
 */
#include "engine/core/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f;
constexpr float BackInOutOvershoot = BackOvershoot * 1.525f;

float Pow(float x, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= x;
  return r;
}

// Four parabolas with the same curvature, each shifted in time and lifted so that they meet at 1.
// At t = 2/d the second gives 7.5625 * (0.5/2.75)^2 + 0.75 = 0.25 + 0.75 = 1, where the third
// takes over.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The power families share one shape: in = t^n, out mirrors it, in-out joins the two halves.
float PowerIn(float t, int n) { return Pow(t, n); }
float PowerOut(float t, int n) { return 1 - Pow(1 - t, n); }
// The factor 2^(n-1) makes the halves join: at t = 0.5 the first formula would give 2^(n-1) / 2^n
// = 0.5, the same as the second.
float PowerInOut(float t, int n) { return t < 0.5f ? Pow(2, n - 1) * Pow(t, n) : 1 - Pow(-2 * t + 2, n) / 2; }

}  // namespace

float ApplyEase(Ease ease, float t) {
  // The ends are exact whatever the formula's rounding: a walk must end on its point.
  if (!(t > 0)) return 0;
  // The test above is negated so that NaN also yields 0. Some formulas need these exact ends:
  // InExpo at 0 would give 2^-10, not 0.
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
      return std::sin(t * Pi / 2);
    case Ease::InOutSine:
      return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InQuad:
      return PowerIn(t, 2);
    case Ease::OutQuad:
      return PowerOut(t, 2);
    case Ease::InOutQuad:
      return PowerInOut(t, 2);
    case Ease::InCubic:
      return PowerIn(t, 3);
    case Ease::OutCubic:
      return PowerOut(t, 3);
    case Ease::InOutCubic:
      return PowerInOut(t, 3);
    case Ease::InQuart:
      return PowerIn(t, 4);
    case Ease::OutQuart:
      return PowerOut(t, 4);
    case Ease::InOutQuart:
      return PowerInOut(t, 4);
    case Ease::InQuint:
      return PowerIn(t, 5);
    case Ease::OutQuint:
      return PowerOut(t, 5);
    case Ease::InOutQuint:
      return PowerInOut(t, 5);
    case Ease::InExpo:
      return std::exp2(10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case Ease::InBack:
      // The squared term wins early, so progress first goes negative: t = 0.5 gives about 0.338 -
      // 0.425 = -0.088.
      return (BackOvershoot + 1) * t * t * t - BackOvershoot * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (BackOvershoot + 1) * u * u * u + BackOvershoot * u * u;
    }
    case Ease::InOutBack: {
      constexpr float c = BackInOutOvershoot;
      // Both halves give 0.5 at the midpoint for any c, so changing the overshoot does not open a
      // gap there.
      return t < 0.5f ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                      : ((2 * t - 2) * (2 * t - 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
    }
    case Ease::InElastic:
      // A sine with a period of 0.3 in t under an exponential envelope. The 10.75 phase puts the
      // sine at -1 when t = 1, so the swing ends at 1.
      return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * Pi / 3));
    case Ease::OutElastic:
      return std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * (2 * Pi / 3)) + 1;
    case Ease::InOutElastic: {
      constexpr float c = 2 * Pi / 4.5f;
      return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                      : (std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
    }
    case Ease::InBounce:
      // OutBounce reversed in time and flipped in value.
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // Each half plays a full bounce at double speed and half height; both meet at 0.5 because
      // OutBounce(0) is 0.
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only when ease holds a value outside the enumerators.
  return t;
}

}  // namespace engine
