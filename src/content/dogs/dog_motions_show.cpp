// The stage (a trick per reward band, each bolder than the last) and the spa (settling in,
// then being pampered for as long as the visit lasts).
#include <cmath>

#include "content/dogs/dog_motion_kit.h"
#include "content/dogs/dog_motions.h"

namespace dogpark::content::motions {
using namespace kit;
using J = DogJoint;

namespace {

DogPose Curled(const DogClassRig& rig) {
  // Lying with the head turned back onto its flank and the tail wrapped round to meet it.
  DogPose p = Lie(rig);
  p[J::HeadTurn] = -72;
  p[J::HeadNod] = -16;
  p[J::HeadTilt] = 12;
  p[J::TorsoTwist] = -10;
  p[J::TailWag] = -55;
  p[J::TailLift] = -38;
  p[J::Blink] = 1;
  return p;
}

}  // namespace

DogPose BegTrick(const DogClassRig& rig, float t, float length) {
  // Sits up and begs, paws bobbing, head tilting one way and the other.
  float u = t / length;
  DogPose beg = Beg(rig);
  DogPose p = Sequence({{0, Standing()},
                        {0.12f * length, Sit(rig)},
                        {0.22f * length, beg},
                        {0.8f * length, beg},
                        {0.9f * length, Sit(rig)},
                        {length, Standing()}},
                       t);
  float on = Bump(u, 0.18f, 0.84f);
  p[J::LegFL] += 16 * on * Wave(t, length / 8);
  p[J::LegFR] += 16 * on * Wave(t, length / 8);
  p[J::Pitch] += 4 * on * Wave(t, length / 8, 0.25f);
  p[J::HeadTilt] += 16 * on * Wave(t, length / 2);
  Wag(p, t, 12 / length, 26 * on);
  return p;
}

DogPose BowAndBark(const DogClassRig& rig, float t, float length) {
  // A play bow with two barks, a hop up, and a bow again.
  float u = t / length;
  DogPose bow = Bow(rig);
  DogPose p = Sequence({{0, Standing()},
                        {0.14f * length, bow},
                        {0.44f * length, bow},
                        {0.52f * length, Standing()},
                        {0.64f * length, Standing()},
                        {0.74f * length, bow},
                        {0.9f * length, bow},
                        {length, Standing()}},
                       t);
  for (float bark : {0.22f, 0.34f, 0.8f}) {
    float b = Bump(u, bark, bark + 0.07f);
    p[J::HeadNod] += 14 * b;
    p[J::EarL] += 12 * b;
    p[J::EarR] += 12 * b;
  }
  p[J::Y] += 0.45f * rig.scale * Arc(u, 0.53f, 0.64f);
  Wag(p, t, 20 / length, 36);
  return p;
}

DogPose Pirouette(const DogClassRig& rig, float t, float length) {
  // Up on its hind legs and a full turn, paws out like a dancer.
  float u = t / length;
  DogPose up = OnHindLegs(rig);
  up[J::LegFL] = up[J::LegFR] = 10;
  up[J::SplayF] = 26;
  DogPose p = Sequence(
      {{0, Standing()}, {0.15f * length, up}, {0.82f * length, up}, {0.96f * length, Standing()}}, t);
  float turn = 360 * Ramp(u, 0.2f, 0.78f);
  p[J::Yaw] += turn;
  // Turn about the hind feet, not the middle of the body: the class's hips stay put.
  float on = Bump(u, 0.08f, 0.92f) > 0 ? 1.0f : 0.0f;
  float a = glm::radians(turn), half = rig.shoulderToHip / 2;
  p[J::X] += on * -half * (1 - std::cos(a));
  p[J::Z] += on * -half * std::sin(a);
  float hopping = Bump(u, 0.15f, 0.85f);
  p[J::Y] += 0.08f * rig.scale * hopping * std::abs(Wave(t, length / 8));
  p[J::HeadTilt] += 12 * hopping;
  Wag(p, t, 14 / length, 26 * hopping);
  return p;
}

DogPose PlayDead(const DogClassRig& rig, float t, float length) {
  // "Bang": a jolt, over onto its back with paws stiff in the air, eyes shut, tongue out,
  // a last twitch, and up again.
  float u = t / length;
  DogPose dead = OnBack(rig);
  dead[J::LegFL] = dead[J::LegFR] = 8;
  dead[J::LegBL] = dead[J::LegBR] = -8;
  dead[J::SplayF] = dead[J::SplayB] = 6;
  dead[J::HeadTilt] = 14;
  dead[J::Blink] = 1;
  DogPose jolt = Standing();
  jolt[J::TorsoRoll] = 12;
  jolt[J::HeadNod] = 22;
  jolt[J::Pitch] = 8;
  DogPose p = Sequence({{0, Standing()},
                        {0.1f * length, jolt},
                        {0.22f * length, Tipped(rig)},
                        {0.32f * length, dead},
                        {0.74f * length, dead},
                        {0.84f * length, Tipped(rig)},
                        {0.97f * length, Standing()}},
                       t);
  p[J::Y] += 0.14f * rig.scale * (Bump(u, 0.16f, 0.38f) + Bump(u, 0.7f, 0.9f));
  float twitch = Bump(u, 0.55f, 0.62f);
  p[J::LegBL] += 10 * twitch * Wave(t, length / 40);
  p[J::TailLift] += 20 * twitch;
  return p;
}

DogPose Backflip(const DogClassRig& rig, float t, float length) {
  // Crouch, a high backflip with the legs tucked, land, and a wag for the crowd.
  float u = t / length;
  DogPose p;
  Give(p, 1.2f * Bump(u, 0.1f, 0.32f) + Bump(u, 0.66f, 0.8f));
  p[J::Y] += 2.0f * rig.scale * Arc(u, 0.3f, 0.7f);
  p[J::TorsoPitch] += 360 * Ramp(u, 0.32f, 0.68f);
  float flying = Bump(u, 0.28f, 0.72f);
  p[J::LegFL] += 70 * flying;
  p[J::LegFR] += 70 * flying;
  p[J::LegBL] -= 64 * flying;
  p[J::LegBR] -= 64 * flying;
  p[J::EarL] += 36 * flying;
  p[J::EarR] += 36 * flying;
  float proud = Bump(u, 0.76f, 1.0f);
  p[J::HeadNod] += 16 * proud;
  p[J::TailLift] += 26 * proud;
  Wag(p, t, 14 / length, 34 * proud);
  return p;
}

DogPose CurlUp(const DogClassRig& rig, float t, float length) {
  return Sequence({{0, Standing()}, {0.5f * length, Lie(rig)}, {length, CurledNap(rig, 0, 1)}}, t);
}

DogPose CurledNap(const DogClassRig& rig, float t, float length) {
  float u = t / length;
  DogPose p = Curled(rig);
  Breathe(p, t, length / 2, 2.5f);
  p[J::EarL] += 14 * Bump(u, 0.6f, 0.66f);
  p[J::TailWag] += 8 * Bump(u, 0.3f, 0.4f);
  p[J::HeadNod] -= 4 * Bump(u, 0.1f, 0.9f);
  return p;
}

DogPose SitBack(const DogClassRig& rig, float t, float length) {
  // Sits, and the eyes close as the face lifts.
  return Sequence({{0, Standing()}, {0.6f * length, Sit(rig)}, {length, Pampered(rig, 0, 1)}}, t);
}

DogPose Pampered(const DogClassRig& rig, float t, float length) {
  // Sitting with eyes shut and face raised, swaying into the brush, a slow happy wag.
  DogPose p = Sit(rig);
  p[J::Blink] = 1;
  p[J::HeadNod] += 14;
  p[J::HeadTilt] += 16 * Wave(t, length / 2);
  p[J::HeadTurn] += 8 * Wave(t, length / 2, 0.25f);
  p[J::TorsoRoll] += 3 * Wave(t, length / 2);
  p[J::EarL] += 18;
  p[J::EarR] += 18;
  Wag(p, t, std::round(1.5f * length) / length, 22);
  return p;
}

DogPose LieOnSide(const DogClassRig& rig, float t, float length) {
  // The legs gather under the body before it tips over onto them.
  DogPose gathered = Lie(rig);
  gathered[J::SplayB] = 0;
  return Sequence({{0, Standing()},
                   {0.4f * length, Lie(rig)},
                   {0.55f * length, gathered},
                   {0.8f * length, Tipped(rig)},
                   {length, Massage(rig, 0, 1)}},
                  t);
}

DogPose Massage(const DogClassRig& rig, float t, float length) {
  // Flat out on its side, eyes shut, paws paddling in a dream, the tail thumping.
  float u = t / length;
  DogPose p = OnSide(rig);
  p[J::Blink] = 1;
  p[J::LegFL] += 12 * Wave(t, length / 2);
  p[J::LegFR] += 12 * Wave(t, length / 2, 0.5f);
  p[J::LegBL] += 8 * Wave(t, length / 2, 0.25f);
  p[J::LegBR] += 8 * Wave(t, length / 2, 0.75f);
  Breathe(p, t, length / 2, 2);
  p[J::TailLift] += 18 * (Bump(u, 0.2f, 0.28f) + Bump(u, 0.32f, 0.4f));
  p[J::EarR] += 16 * Bump(u, 0.7f, 0.76f);
  return p;
}

}  // namespace dogpark::content::motions
