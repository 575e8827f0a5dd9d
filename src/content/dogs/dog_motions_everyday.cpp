// Everyday motions: standing about, the walk, eating at a truck, waiting at the station.
#include <cmath>

#include "content/dogs/dog_motion_kit.h"
#include "content/dogs/dog_motions.h"
#include "content/dogs/dog_rig.h"

namespace dogpark::content::motions {
using namespace kit;
using J = DogJoint;

namespace {

// The beats that fit a clip: as near the wanted rate as a whole number per clip allows.
float Beats(float length, float perSecond) { return std::max(1.0f, std::round(length * perSecond)) / length; }

// Sitting or lying at the station: a wag, a look around, blinks.
void Waiting(DogPose& p, float t, float length, float wagRate, float wagDegrees) {
  float u = t / length;
  Wag(p, t, Beats(length, wagRate), wagDegrees);
  Breathe(p, t, length / 2);
  p[J::HeadTurn] += 24 * Bump(u, 0.1f, 0.38f) - 20 * Bump(u, 0.55f, 0.82f);
  p[J::HeadTilt] += 10 * Bump(u, 0.6f, 0.78f);
  p[J::EarL] += 14 * Bump(u, 0.44f, 0.5f);
  Blink(p, t, {0.42f * length, 0.9f * length});
}

}  // namespace

DogPose Idle(const DogClassRig&, float t, float length) {
  float u = t / length;
  DogPose p;
  Breathe(p, t, length / 3);
  Wag(p, t, Beats(length, 3.2f), 30);
  p[J::TailLift] += 18;
  // A look to the right, a look to the left with a tilt, a flick of each ear.
  p[J::HeadTurn] += 22 * Bump(u, 0.1f, 0.42f) - 26 * Bump(u, 0.54f, 0.86f);
  p[J::HeadTilt] += 11 * Bump(u, 0.6f, 0.82f);
  p[J::HeadNod] += 5 * Bump(u, 0.14f, 0.4f);
  p[J::EarL] += 16 * Bump(u, 0.46f, 0.52f);
  p[J::EarR] += 14 * Bump(u, 0.9f, 0.96f);
  p[J::TorsoRoll] += 1.5f * Wave(t, length);
  Blink(p, t, {0.3f * length, 0.77f * length});
  return p;
}

DogPose Run(const DogClassRig& rig, float t, float length) {
  DogPose p;
  Trot(p, rig, t, length);
  return p;
}

DogPose FoodTruck(const DogClassRig& rig, float t, float length) {
  float u = t / length;
  EatingAngles angles = EatingPose(rig);
  DogPose eat = Lean(rig, angles.pitch);
  eat[J::HeadNod] = angles.nod;
  eat[J::TailLift] = 20;
  DogPose chew = Lean(rig, -4);
  chew[J::HeadNod] = 8;
  chew[J::TailLift] = 24;
  // Head down into the bowl, up to chew and look at the truck, and down again.
  DogPose p = Sequence(
      {{0, eat}, {0.58f * length, eat}, {0.68f * length, chew}, {0.9f * length, chew}, {length, eat}}, t);
  float down = 1 - Bump(u, 0.58f, 1.0f) * 1.0f;
  p[J::HeadNod] += 5 * Wave(t, length / 10) * std::clamp(down, 0.0f, 1.0f);
  p[J::HeadNod] += 4 * Wave(t, length / 12) * Bump(u, 0.66f, 0.92f);
  p[J::EarL] += 10 * Bump(u, 0.6f, 0.95f);
  p[J::EarR] += 10 * Bump(u, 0.6f, 0.95f);
  Wag(p, t, Beats(length, 4), 34);
  Blink(p, t, {0.75f * length});
  p[J::Bowl] = 1;
  return p;
}

// Each settling motion ends in the first pose of its hold, so the hand-over is seamless.
DogPose SitDown(const DogClassRig& rig, float t, float length) {
  return Sequence({{0, Standing()}, {length, SitWait(rig, 0, 1)}}, t);
}

DogPose SitWait(const DogClassRig& rig, float t, float length) {
  DogPose p = Sit(rig);
  Waiting(p, t, length, 2.6f, 26);
  return p;
}

DogPose LieDown(const DogClassRig& rig, float t, float length) {
  // Down through a sit, as dogs do.
  return Sequence(
      {{0, Standing()}, {0.45f * length, Mix(Sit(rig), Lie(rig), 0.4f)}, {length, LieWait(rig, 0, 1)}}, t);
}

DogPose LieWait(const DogClassRig& rig, float t, float length) {
  float u = t / length;
  DogPose p = Lie(rig);
  // The chin comes down onto the paws for a while, eyes half shut.
  float rest = Bump(u, 0.15f, 0.75f);
  p[J::HeadNod] += -24 * rest;
  p[J::Blink] = std::max(p[J::Blink], 0.45f * rest);
  Waiting(p, t, length, 1.2f, 18);
  return p;
}

}  // namespace dogpark::content::motions
