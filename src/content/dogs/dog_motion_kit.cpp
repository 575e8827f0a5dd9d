#include "content/dogs/dog_motion_kit.h"

#include <vector>

#include <glm/glm.hpp>

namespace dogpark::content::kit {
namespace {

using J = DogJoint;

float Degrees(float radians) { return glm::degrees(radians); }
// The fold that puts the leg joints at this height.
float FoldTo(const DogClassRig& rig, float height) {
  return Degrees(std::acos(std::clamp(height / rig.hip, 0.0f, 1.0f)));
}

}  // namespace

DogPose Sequence(std::initializer_list<Key> keys, float t) {
  const Key* k = keys.begin();
  size_t n = keys.size();
  if (n == 0) return {};
  if (t <= k[0].time) return k[0].pose;
  for (size_t i = 0; i + 1 < n; ++i)
    if (t < k[i + 1].time) return Mix(k[i].pose, k[i + 1].pose, Ramp(t, k[i].time, k[i + 1].time));
  return k[n - 1].pose;
}

DogPose Standing() { return {}; }

DogPose Sit(const DogClassRig& rig) {
  // The rump comes down to the ground and the chest rises until the shoulders are back at
  // leg height, so the forelegs stand straight: the shallowest pitch that does both. Long,
  // low dogs would barely tilt; they sit up a little more, the rump pressing into the grass
  // a little more than the forepaws lift.
  constexpr float kLeastPitch = 22;
  const float lift = 0.02f * rig.scale;
  const float reach = 0.97f * rig.hip;
  float pitch = 12, hips = 0;
  for (; pitch < 42; pitch += 0.5f) {
    hips = lift - TorsoLowest(rig, pitch);
    if (hips + rig.shoulderToHip * std::sin(glm::radians(pitch)) >= reach) break;
  }
  if (pitch < kLeastPitch) {
    pitch = kLeastPitch;
    hips = lift - TorsoLowest(rig, pitch);
    float over = hips + rig.shoulderToHip * std::sin(glm::radians(pitch)) - reach;
    hips -= 0.6f * over;
  }
  DogPose p;
  p[J::Fold] = FoldTo(rig, hips);
  p[J::Pitch] = pitch;
  p[J::LegFL] = p[J::LegFR] = -pitch + 4;
  // Hind paws forward on the ground: the leg turns as far as the fold does.
  p[J::LegBL] = p[J::LegBR] = p[J::Fold] - pitch;
  p[J::SplayB] = 14;
  p[J::HeadNod] = -pitch + 14;
  p[J::TailLift] = -28;
  return p;
}

DogPose Lie(const DogClassRig& rig) {
  // Folded right down with the body's centre at Motion: then a roll turns about the middle
  // of the body rather than about the ground under it.
  DogPose p;
  p[J::Fold] = 90;
  p[J::Y] = rig.lieHeight;
  p[J::LegFL] = p[J::LegFR] = 84;
  p[J::LegBL] = p[J::LegBR] = 72;
  p[J::SplayB] = 22;
  p[J::HeadNod] = 4;
  p[J::TailLift] = -32;
  return p;
}

DogPose OnSide(const DogClassRig& rig) {
  DogPose p;
  p[J::Fold] = 90;
  p[J::Y] = rig.sideHeight;
  p[J::Roll] = -84;
  p[J::LegFL] = 16;
  p[J::LegFR] = 30;
  p[J::LegBL] = -10;
  p[J::LegBR] = -24;
  p[J::HeadTilt] = 14;
  p[J::HeadNod] = -6;
  p[J::TailLift] = -10;
  return p;
}

DogPose Tipped(const DogClassRig& rig) {
  DogPose p = OnSide(rig);
  p[J::LegFL] = p[J::LegFR] = 72;
  p[J::LegBL] = p[J::LegBR] = 62;
  p[J::HeadNod] = -60;
  return p;
}

DogPose OnBack(const DogClassRig& rig) {
  DogPose p;
  p[J::Fold] = 90;
  p[J::Y] = 1.08f * rig.backHeight;
  p[J::Roll] = -180;
  p[J::LegFL] = p[J::LegFR] = 38;
  p[J::LegBL] = p[J::LegBR] = -18;
  p[J::SplayF] = 14;
  p[J::SplayB] = 22;
  // The big head tucks towards the chest, which faces the sky: the dog looks up at us.
  p[J::HeadNod] = -115;
  p[J::HeadTilt] = -12;
  p[J::TailLift] = -30;
  return p;
}

DogPose OnHindLegs(const DogClassRig&) {
  DogPose p;
  p[J::Pitch] = 68;
  p[J::LegBL] = p[J::LegBR] = -64;
  p[J::LegFL] = -36;
  p[J::LegFR] = -28;
  p[J::HeadNod] = -56;
  p[J::TailLift] = -24;
  return p;
}

DogPose Beg(const DogClassRig& rig) {
  constexpr float kPitch = 74;
  DogPose p;
  p[J::Fold] = FoldTo(rig, 0.02f * rig.scale - TorsoLowest(rig, kPitch));
  p[J::Pitch] = kPitch;
  p[J::LegBL] = p[J::LegBR] = p[J::Fold] - kPitch;
  p[J::SplayB] = 16;
  p[J::LegFL] = p[J::LegFR] = -52;
  p[J::HeadNod] = -64;
  p[J::TailLift] = -30;
  return p;
}

DogPose Lean(const DogClassRig& rig, float pitch) {
  DogPose p;
  p[J::Pitch] = pitch;
  // Shoulders drop with the chest; the forelegs reach forward to meet the ground, and the
  // hind legs turn back to stand straight.
  float shoulder = rig.hip + rig.shoulderToHip * std::sin(glm::radians(pitch));
  float reach = Degrees(std::acos(std::clamp(shoulder / rig.hip, 0.0f, 1.0f)));
  p[J::LegFL] = p[J::LegFR] = reach - pitch;
  p[J::LegBL] = p[J::LegBR] = -pitch;
  return p;
}

DogPose Bow(const DogClassRig& rig) {
  // As low in front as the chest allows without touching the ground.
  float pitch = 0;
  while (pitch > -26 && rig.hip + TorsoLowest(rig, pitch - 1) > 0.08f * rig.scale) pitch -= 1;
  DogPose p = Lean(rig, pitch);
  p[J::HeadNod] = -pitch + 14;
  p[J::TailLift] = 28;
  return p;
}

DogPose Crouch(const DogClassRig&, float fold) {
  DogPose p;
  p[J::Fold] = fold;
  // Legs at +-fold reach exactly as far down as the fold lowers the body.
  p[J::LegFL] = p[J::LegFR] = fold;
  p[J::LegBL] = p[J::LegBR] = -fold;
  p[J::HeadNod] = 0.25f * fold;
  p[J::TailLift] = -0.3f * fold;
  return p;
}

DogPose Swim(const DogClassRig& rig) {
  DogPose p;
  p[J::Fold] = 90;
  // The back stays just above the water line at the model's origin.
  p[J::Y] = -0.85f * rig.lieHeight;
  p[J::Pitch] = 10;
  p[J::HeadNod] = 2;
  p[J::LegFL] = p[J::LegFR] = 30;
  p[J::LegBL] = p[J::LegBR] = -18;
  p[J::SplayF] = p[J::SplayB] = 8;
  p[J::EarL] = p[J::EarR] = 28;
  p[J::TailLift] = -8;
  p[J::Ripple] = 1;
  return p;
}

void Trot(DogPose& p, const DogClassRig& rig, float t, float stride, float amount) {
  float swing = 34 * amount * Wave(t, stride);
  p[J::LegFL] += swing;
  p[J::LegBR] += swing;
  p[J::LegFR] -= swing;
  p[J::LegBL] -= swing;
  // Angled legs reach less far down; the body follows so the paws keep the ground, and
  // springs up a little as the legs pass under it.
  p[J::Y] -= rig.hip * (1 - std::cos(glm::radians(swing)));
  p[J::Y] += 0.07f * rig.scale * amount * (0.5f + 0.5f * Wave(t, stride / 2, 0.25f));
  p[J::Pitch] += 2.5f * amount * Wave(t, stride / 2, 0.1f);
  p[J::TorsoRoll] += 3 * amount * Wave(t, stride);
  p[J::HeadNod] += 4 * amount * Wave(t, stride / 2, 0.35f);
  float flop = 18 * amount * (0.5f + 0.5f * Wave(t, stride / 2, -0.2f));
  p[J::EarL] += flop;
  p[J::EarR] += flop;
  p[J::TailLift] += 12 * amount;
  p[J::TailWag] += 14 * amount * Wave(t, stride, 0.25f);
}

void Paddle(DogPose& p, float t, float stroke, float amount) {
  p[J::LegFL] += 34 * amount * Wave(t, stroke);
  p[J::LegFR] += 34 * amount * Wave(t, stroke, 0.5f);
  p[J::LegBL] += 24 * amount * Wave(t, stroke, 0.25f);
  p[J::LegBR] += 24 * amount * Wave(t, stroke, 0.75f);
  p[J::HeadNod] += 3 * amount * Wave(t, stroke / 2);
  p[J::TorsoRoll] += 3 * amount * Wave(t, stroke);
  p[J::TailWag] += 16 * amount * Wave(t, stroke * 2);
}

void Tuck(DogPose& p, float amount) {
  p[J::LegFL] += 58 * amount;
  p[J::LegFR] += 50 * amount;
  p[J::LegBL] -= 48 * amount;
  p[J::LegBR] -= 54 * amount;
  p[J::TailLift] += 10 * amount;
  p[J::EarL] += 30 * amount;
  p[J::EarR] += 30 * amount;
}

void Stretch(DogPose& p, float amount) {
  p[J::LegFL] += 78 * amount;
  p[J::LegFR] += 72 * amount;
  p[J::LegBL] -= 70 * amount;
  p[J::LegBR] -= 76 * amount;
  p[J::HeadNod] += 8 * amount;
  p[J::EarL] += 40 * amount;
  p[J::EarR] += 40 * amount;
  p[J::TailLift] -= 8 * amount;
}

void Give(DogPose& p, float amount) {
  p[J::Fold] += 26 * amount;
  p[J::LegFL] += 26 * amount;
  p[J::LegFR] += 26 * amount;
  p[J::LegBL] -= 26 * amount;
  p[J::LegBR] -= 26 * amount;
}

void Wag(DogPose& p, float t, float beatsPerSecond, float degrees) {
  p[J::TailWag] += degrees * std::sin(kTau * beatsPerSecond * t);
}

void Breathe(DogPose& p, float t, float seconds, float amount) {
  p[J::TorsoPitch] += 0.8f * amount * Wave(t, seconds);
  p[J::HeadNod] -= 0.6f * amount * Wave(t, seconds);
}

void Blink(DogPose& p, float t, std::initializer_list<float> at) {
  for (float a : at) p[J::Blink] = std::max(p[J::Blink], Bump(t, a, a + 0.18f));
}

}  // namespace dogpark::content::kit
