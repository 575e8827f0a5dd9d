// Sport: the obstacle course (a motion per reward band, richer as the band rises), the
// flying disk, and swimming (again one per band). All in place: the course clips of the
// facilities carry the body along their routes.
#include <cmath>

#include "content/dogs/dog_motion_kit.h"
#include "content/dogs/dog_motions.h"

namespace dogpark::content::motions {
using namespace kit;
using J = DogJoint;

DogPose Hurdle(const DogClassRig& rig, float t, float length) {
  // Trot, gather, clear a hurdle, land, trot on.
  float u = t / length;
  DogPose p;
  float air = Arc(u, 0.5f, 0.78f);
  float flying = Bump(u, 0.46f, 0.82f);
  Trot(p, rig, t, length / 5, 1 - Bump(u, 0.4f, 0.9f));
  p[J::Y] += 0.95f * rig.scale * air;
  p[J::Pitch] += 22 * Bump(u, 0.46f, 0.64f) - 16 * Bump(u, 0.62f, 0.82f);
  Tuck(p, flying);
  Give(p, Bump(u, 0.42f, 0.52f) + Bump(u, 0.77f, 0.88f));
  return p;
}

DogPose Weave(const DogClassRig& rig, float t, float length) {
  // Slaloms between poles: the body swings from side to side, leaning into each turn.
  DogPose p;
  Trot(p, rig, t, length / 6);
  float s = Wave(t, length / 2);
  p[J::Yaw] += 34 * s;
  p[J::TorsoTwist] += 14 * Wave(t, length / 2, 0.08f);
  p[J::TorsoRoll] += 9 * s;
  p[J::HeadTurn] += 14 * Wave(t, length / 2, 0.15f);
  p[J::TailWag] -= 22 * s;
  return p;
}

DogPose Tunnel(const DogClassRig& rig, float t, float length) {
  // Low through a tunnel: bent legs, short quick steps, head down and forward.
  DogPose p = Crouch(rig, 52);
  Trot(p, rig, t, length / 6, 0.45f);
  p[J::HeadNod] -= 26;
  p[J::Pitch] -= 4;
  p[J::EarL] -= 8;
  p[J::EarR] -= 8;
  p[J::TailLift] -= 12;
  p[J::TorsoRoll] += 6 * Wave(t, length / 3);
  p[J::TorsoTwist] += 8 * Wave(t, length / 3, 0.25f);
  return p;
}

DogPose Climb(const DogClassRig& rig, float t, float length) {
  // Up an A-frame (chest up), over the top, and down (chest down), at a trot.
  float u = t / length;
  DogPose p;
  float pitch = 24 * Bump(u, 0.0f, 0.5f) - 14 * Bump(u, 0.5f, 1.0f);
  p[J::Pitch] = pitch;
  // Going down, the chest is lower than the hips: lift the body so the forepaws keep to
  // the slope rather than the ground beneath it.
  p[J::Y] = rig.shoulderToHip * std::sin(glm::radians(std::max(0.0f, -pitch)));
  // Hind legs stay under the body; forelegs reach up the slope or down it.
  p[J::LegBL] = p[J::LegBR] = -pitch;
  p[J::LegFL] = p[J::LegFR] = -0.4f * pitch;
  p[J::HeadNod] = -0.6f * pitch;
  Trot(p, rig, t, length / 8, 0.8f);
  return p;
}

DogPose TireLeap(const DogClassRig& rig, float t, float length) {
  // Trot, crouch, and a long flat leap through a tyre with a barrel roll; land and trot.
  float u = t / length;
  DogPose p;
  float flying = Bump(u, 0.42f, 0.8f);
  Trot(p, rig, t, length / 5, 1 - Bump(u, 0.34f, 0.9f));
  Give(p, Bump(u, 0.32f, 0.44f) + Bump(u, 0.76f, 0.88f));
  p[J::Y] += 2.0f * rig.scale * Arc(u, 0.42f, 0.8f);
  p[J::Pitch] += 12 * Bump(u, 0.4f, 0.6f) - 12 * Bump(u, 0.6f, 0.8f);
  // The roll happens high up, where the head clears the ground upside down.
  p[J::Roll] -= 360 * Ramp(u, 0.5f, 0.72f);
  Stretch(p, flying);
  return p;
}

DogPose Frisbee(const DogClassRig& rig, float t, float length) {
  // Ready and wagging, eyes on the disk; a wind-up; a twisting leap that meets the disk at
  // its top; a landing; and a proud little trot with the prize.
  float u = t / length;
  DogPose ready = Crouch(rig, 18);
  ready[J::Pitch] = -8;
  ready[J::HeadNod] = 24;
  DogPose p = Sequence(
      {{0, Standing()}, {0.1f * length, ready}, {0.28f * length, ready}, {0.38f * length, Standing()}}, t);
  Wag(p, t, 18 / length, 36 * Bump(u, 0.0f, 0.34f));
  float leap = Arc(u, 0.33f, 0.62f);
  float flying = Bump(u, 0.3f, 0.65f);
  p[J::Y] += 1.45f * rig.scale * leap;
  p[J::Pitch] += 40 * flying;
  p[J::LegBL] -= 40 * flying;
  p[J::LegBR] -= 40 * flying;
  p[J::LegFL] += 50 * flying;
  p[J::LegFR] += 38 * flying;
  p[J::HeadNod] += 26 * flying;
  p[J::TorsoTwist] += 22 * flying;
  p[J::Yaw] += 26 * flying;
  p[J::EarL] += 34 * flying;
  p[J::EarR] += 34 * flying;
  Give(p, Bump(u, 0.26f, 0.36f) + Bump(u, 0.6f, 0.72f));
  float proud = Bump(u, 0.68f, 1.0f);
  Trot(p, rig, t, length / 16, 0.6f * proud);
  p[J::HeadNod] += 14 * proud;
  p[J::TailLift] += 24 * proud;
  return p;
}

DogPose Paddle(const DogClassRig& rig, float t, float length) {
  // A calm doggy paddle, head high.
  DogPose p = Swim(rig);
  kit::Paddle(p, t, length / 2);
  p[J::Y] += 0.025f * rig.scale * Wave(t, length / 4);
  return p;
}

DogPose BriskPaddle(const DogClassRig& rig, float t, float length) {
  // Faster strokes in a zig-zag, looking this way and that, the tail steering hard.
  DogPose p = Swim(rig);
  kit::Paddle(p, t, length / 4, 1.25f);
  p[J::Yaw] += 16 * Wave(t, length);
  p[J::HeadTurn] += 30 * Wave(t, length, 0.1f);
  p[J::HeadTilt] += 10 * Wave(t, length, 0.35f);
  p[J::HeadNod] += 6 * Wave(t, length / 4, 0.2f);
  p[J::Y] += 0.04f * rig.scale * Wave(t, length / 4);
  p[J::TailWag] -= 26 * Wave(t, length);
  p[J::Pitch] += 4;
  return p;
}

DogPose Dunk(const DogClassRig& rig, float t, float length) {
  // Paddling, a duck under, and a head shake on coming up.
  float u = t / length;
  DogPose p = Swim(rig);
  kit::Paddle(p, t, length / 5, 1 - 0.6f * Bump(u, 0.4f, 0.7f));
  float under = Bump(u, 0.38f, 0.68f);
  p[J::Y] -= 0.45f * rig.scale * under;
  p[J::HeadNod] -= 40 * under;
  p[J::Pitch] -= 18 * under;
  p[J::HeadTilt] += 26 * Bump(u, 0.72f, 0.96f) * Wave(t, length / 16);
  p[J::EarL] += 20 * Bump(u, 0.72f, 0.96f);
  p[J::EarR] += 20 * Bump(u, 0.72f, 0.96f);
  Blink(p, t, {0.4f * length, 0.52f * length});
  return p;
}

DogPose SwimCircle(const DogClassRig& rig, float t, float length) {
  // Playful laps: a full circle, rolling from side to side as it strokes.
  DogPose p = Swim(rig);
  kit::Paddle(p, t, length / 6, 1.1f);
  p[J::Yaw] = -360 * (t / length);
  p[J::TorsoRoll] += 16 * Wave(t, length / 3);
  p[J::HeadTurn] -= 16;
  p[J::TorsoTwist] -= 8;
  p[J::TailWag] += 24;
  return p;
}

DogPose DolphinLeap(const DogClassRig& rig, float t, float length) {
  // Paddle, a leap clean out of the water in an arc, a dive back in.
  float u = t / length;
  DogPose p = Swim(rig);
  float flying = Bump(u, 0.32f, 0.78f);
  kit::Paddle(p, t, length / 4, 1 - flying);
  p[J::Y] += 1.25f * rig.scale * Arc(u, 0.36f, 0.74f) + 0.6f * rig.lieHeight * flying;
  p[J::Fold] -= 60 * flying;
  p[J::Pitch] += 34 * Bump(u, 0.32f, 0.55f) - 34 * Bump(u, 0.52f, 0.78f);
  Stretch(p, flying);
  Blink(p, t, {0.78f * length});
  return p;
}

}  // namespace dogpark::content::motions
