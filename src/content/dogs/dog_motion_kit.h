#pragma once
// The kit the dog's motions are written with: timing shapes, the key poses a dog passes
// through (sitting, lying, standing up...) worked out for a size class so that paws meet
// the ground, and overlays such as the trot or the wag that add to any pose.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "content/dogs/dog_pose.h"

namespace dogpark::content::kit {

inline constexpr float kTau = 6.28318531f;

// A sine of this period, starting at phase (in turns).
inline float Wave(float t, float period, float phase = 0) { return std::sin(kTau * (t / period + phase)); }
inline float Smooth(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3 - 2 * x);
}
// 0 before t0, 1 after t1, eased between.
inline float Ramp(float t, float t0, float t1) { return Smooth((t - t0) / (t1 - t0)); }
// Up from 0 at t0 to 1 and back to 0 at t1, eased: a held gesture.
inline float Bump(float t, float t0, float t1) {
  float u = (t - t0) / (t1 - t0);
  return u <= 0 || u >= 1 ? 0.0f : Smooth(u < 0.5f ? u * 2 : (1 - u) * 2);
}
// The height of a thrown arc through [t0, t1], 1 at its top; 0 outside.
inline float Arc(float t, float t0, float t1) {
  float u = (t - t0) / (t1 - t0);
  return u <= 0 || u >= 1 ? 0.0f : 4 * u * (1 - u);
}
// 0 to 1 across [t0, t1] without easing.
inline float Progress(float t, float t0, float t1) { return std::clamp((t - t0) / (t1 - t0), 0.0f, 1.0f); }

// Poses eased one into the next at their times; held before the first and after the last.
struct Key {
  float time;
  DogPose pose;
};
DogPose Sequence(std::initializer_list<Key> keys, float t);

// Key poses of a size class.
DogPose Standing();
DogPose Sit(const DogClassRig& rig);         // on its haunches, front legs straight
DogPose Lie(const DogClassRig& rig);         // on its belly, front paws forward
DogPose OnSide(const DogClassRig& rig);      // flat on its right side
DogPose Tipped(const DogClassRig& rig);      // on its side with the legs still tucked: rolls
                                             // pass through it so no paw sweeps the ground
DogPose OnBack(const DogClassRig& rig);      // belly up, paws in the air
DogPose OnHindLegs(const DogClassRig& rig);  // standing up, front paws tucked
DogPose Beg(const DogClassRig& rig);         // sitting up on its haunches, paws up
DogPose Bow(const DogClassRig& rig);         // chest down, rear up
// The chest lowered by pitch (negative degrees), forelegs reaching forward to the ground.
DogPose Lean(const DogClassRig& rig, float pitch);
DogPose Crouch(const DogClassRig& rig, float fold);  // low, legs spread to keep paws down
DogPose Swim(const DogClassRig& rig);                // body at the water line, legs below

// Overlays that add to a pose.
// A trot: diagonal legs swing together, the body bounces twice a stride, ears flop.
void Trot(DogPose& p, const DogClassRig& rig, float t, float stride, float amount = 1);
// A doggy paddle: legs churn in circles below the water.
void Paddle(DogPose& p, float t, float stroke, float amount = 1);
// In the air: forelegs folded up, hind legs trailing.
void Tuck(DogPose& p, float amount);
// Stretched out flat in flight, like a dog going through a hoop.
void Stretch(DogPose& p, float amount);
// Bent knees for a take-off or a landing.
void Give(DogPose& p, float amount);
void Wag(DogPose& p, float t, float beatsPerSecond, float degrees);
void Breathe(DogPose& p, float t, float seconds = 1.6f, float amount = 1);
// Shuts the eyes for a moment at each of the times.
void Blink(DogPose& p, float t, std::initializer_list<float> at);

}  // namespace dogpark::content::kit
