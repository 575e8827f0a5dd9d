// Obedience tricks: each starts and ends standing, so the trick repeats for as long as the
// training lasts.
#include <cmath>

#include "content/dogs/dog_motion_kit.h"
#include "content/dogs/dog_motions.h"

namespace dogpark::content::motions {
using namespace kit;
using J = DogJoint;

DogPose Circle(const DogClassRig& rig, float t, float length) {
  // Two turns chasing its own tail, then a proud wag facing front again.
  float u = t / length;
  float spin = Ramp(u, 0.02f, 0.72f);
  float chasing = Bump(u, 0.0f, 0.78f);
  DogPose p;
  p[J::Yaw] = 720 * spin;
  Trot(p, rig, t, length / 8, chasing);
  p[J::HeadTurn] += 38 * chasing;
  p[J::TorsoTwist] += 16 * chasing;
  p[J::TailWag] += 45 * chasing;
  p[J::TorsoRoll] -= 6 * chasing;  // leaning into the turn
  float after = Ramp(u, 0.72f, 0.8f) * (1 - Ramp(u, 0.94f, 1.0f));
  Wag(p, t, 16 / length, 34 * after);
  p[J::HeadNod] += 10 * after;
  p[J::TailLift] += 20 * after;
  return p;
}

DogPose Down(const DogClassRig& rig, float t, float length) {
  // Drops down quickly, looks up for praise with a sweeping tail, and springs back up.
  float u = t / length;
  DogPose lie = Lie(rig);
  lie[J::HeadNod] = 14;
  DogPose p = Sequence({{0, Standing()},
                        {0.1f * length, Mix(Sit(rig), lie, 0.4f)},
                        {0.2f * length, lie},
                        {0.72f * length, lie},
                        {0.9f * length, Standing()}},
                       t);
  float down = Bump(u, 0.16f, 0.76f);
  p[J::TailWag] += 26 * down * Wave(t, length / 6);
  p[J::HeadTilt] += 12 * Bump(u, 0.3f, 0.55f);
  p[J::EarL] += 10 * down;
  p[J::EarR] += 10 * down;
  Blink(p, t, {0.6f * length});
  return p;
}

DogPose Roll(const DogClassRig& rig, float t, float length) {
  // Down, over onto its side, belly up with kicking paws, over the other side, and up.
  float u = t / length;
  DogPose side = Tipped(rig), back = OnBack(rig), otherSide = Tipped(rig);
  otherSide[J::Roll] = -276;
  otherSide[J::HeadTilt] = -otherSide[J::HeadTilt];
  DogPose gathered = Lie(rig);
  gathered[J::SplayB] = 0;
  DogPose lieAgain = Lie(rig);
  lieAgain[J::Roll] = -360;
  lieAgain[J::SplayB] = 0;
  DogPose standAgain = Standing();
  standAgain[J::Roll] = -360;
  DogPose p = Sequence({{0, Standing()},
                        {0.12f * length, Lie(rig)},
                        {0.18f * length, gathered},
                        {0.28f * length, side},
                        {0.4f * length, back},
                        {0.54f * length, back},
                        {0.66f * length, otherSide},
                        {0.78f * length, lieAgain},
                        {0.94f * length, standAgain}},
                       t);
  // Half way between side and back the body is widest across: it rides up a little there.
  p[J::Y] += 0.18f * rig.scale * (Bump(u, 0.24f, 0.46f) + Bump(u, 0.48f, 0.7f));
  float belly = Bump(u, 0.34f, 0.6f);
  p[J::LegFL] += 16 * belly * Wave(t, length / 12);
  p[J::LegFR] += 16 * belly * Wave(t, length / 12, 0.5f);
  p[J::LegBL] += 12 * belly * Wave(t, length / 12, 0.25f);
  p[J::LegBR] += 12 * belly * Wave(t, length / 12, 0.75f);
  p[J::TailWag] += 30 * belly * Wave(t, length / 8);
  return p;
}

DogPose Shake(const DogClassRig& rig, float t, float length) {
  // Sits, offers the left paw and shakes it three times, then stands.
  float u = t / length;
  DogPose sit = Sit(rig);
  DogPose offer = sit;
  offer[J::LegFL] = sit[J::LegFL] + 78;
  offer[J::HeadTilt] = -12;
  offer[J::HeadNod] = sit[J::HeadNod] + 6;
  offer[J::TorsoRoll] = -5;  // weight onto the other paw
  DogPose p = Sequence({{0, Standing()},
                        {0.16f * length, sit},
                        {0.28f * length, offer},
                        {0.72f * length, offer},
                        {0.82f * length, sit},
                        {0.96f * length, Standing()}},
                       t);
  float shaking = Bump(u, 0.3f, 0.7f);
  p[J::LegFL] += 14 * std::min(1.0f, 2 * shaking) * Wave(t, length / 7.5f);
  Wag(p, t, 10 / length, 24 * Bump(u, 0.14f, 0.86f));
  Blink(p, t, {0.5f * length});
  return p;
}

DogPose HindLegWalk(const DogClassRig& rig, float t, float length) {
  // Up on its hind legs, hopping and pawing the air, then down.
  float u = t / length;
  DogPose up = OnHindLegs(rig);
  DogPose p =
      Sequence({{0, Standing()}, {0.18f * length, up}, {0.8f * length, up}, {0.96f * length, Standing()}}, t);
  float on = Bump(u, 0.12f, 0.86f);
  float hop = std::abs(Wave(t, length / 5));
  p[J::Y] += 0.1f * rig.scale * on * hop;
  p[J::LegBL] += 10 * on * Wave(t, length / 5);
  p[J::LegBR] -= 10 * on * Wave(t, length / 5);
  p[J::LegFL] += 18 * on * Wave(t, length / 10);
  p[J::LegFR] += 18 * on * Wave(t, length / 10, 0.5f);
  p[J::Yaw] += 14 * on * Wave(t, length / 2);
  p[J::HeadTilt] += 10 * on * Wave(t, length / 2, 0.25f);
  Wag(p, t, 14 / length, 30 * on);
  return p;
}

}  // namespace dogpark::content::motions
