#pragma once
// Eases: how a tween's progress follows its time. Each maps normalised time t in [0, 1] to
// progress, 0 at t = 0 and exactly 1 at t = 1 (Back and Elastic overshoot in between).
// Time outside [0, 1] is clamped.
namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The ease a tween gets unless told otherwise.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// Progress at normalised time t.
float ApplyEase(Ease ease, float t);

}  // namespace engine
