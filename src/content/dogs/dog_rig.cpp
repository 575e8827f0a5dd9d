/*
 * Turns a look's proportions into joint positions. MakeUnscaledDogRig derives them from the torso
 * and skull measures, and MakeDogRig multiplies the result by the look's scale. MouthAt then poses
 * a finished rig, in whichever of the two units it was built.
 */
#include "content/dogs/dog_rig.h"

#include <cmath>

#include "content/dogs/dog_paint.h"

namespace dogpark::content {

glm::vec3 EarDirection(EarShape shape) {
  switch (shape) {
    case EarShape::Pointy:
      return {-0.12f, 0.8f, 0.58f};
    case EarShape::Bat:
      return {-0.1f, 0.7f, 0.7f};
    case EarShape::Folded:
      return {-0.05f, 0.72f, 0.7f};
    case EarShape::Floppy:
      return {-0.12f, 0.58f, 0.82f};
    case EarShape::LongHanging:
      return {-0.16f, 0.5f, 0.86f};
  }
  // Reached only by a value outside the listed shapes: straight up.
  return {0, 1, 0};
}

float TorsoCentreHeight(const DogLook& look) { return 0.14f * look.bodyHeight; }

DogRig MakeUnscaledDogRig(const DogLook& look) {
  const float L = look.bodyLength, H = look.bodyHeight, W = look.bodyWidth, r = look.headSize;
  const float cy = TorsoCentreHeight(look);
  DogRig rig;
  rig.hip = look.legLength;
  rig.shoulderToHip = 0.58f * L;
  rig.legSide = 0.3f * W;
  // The torso's centre sits cy above its origin, so the belly is nearer the origin than the back.
  // With H = 1, cy is 0.14: lying takes 0.49 - 0.14 = 0.35, on the back 0.63.
  rig.lieHeight = kTorsoFullness * H - cy;
  rig.backHeight = kTorsoFullness * H + cy;
  rig.sideHeight = kTorsoFullness * W;
  rig.neck = {0.38f * L, cy + 0.3f * H, 0};
  rig.tailBase = {-0.46f * L, cy + 0.2f * H, 0};
  rig.headRadius = r;
  rig.headCentre = {0.22f * r, (0.45f * r + 0.2f) * look.neckLength, 0};

  glm::vec3 skull = SkullRadii(look);
  rig.earL = rig.headCentre + (OnEllipsoid({0, 0, 0}, skull, EarDirection(look.ears)).position * 0.93f);
  glm::vec3 eye = OnEllipsoid({0, 0, 0}, skull, EyeDirection()).position * 0.95f;
  // The z is dropped because one joint on the midline serves both eyes.
  rig.eyes = rig.headCentre + glm::vec3(eye.x, eye.y, 0);
  rig.mouth = rig.headCentre + glm::vec3(0.9f * r + 0.75f * look.muzzleLength, -0.3f * r, 0);
  return rig;
}

// Each length is scaled by hand, so a field added to DogRig needs its own line here or it stays
// unscaled.
DogRig MakeDogRig(const DogLook& look) {
  DogRig rig = MakeUnscaledDogRig(look);
  const float s = look.scale;
  rig.hip *= s;
  rig.shoulderToHip *= s;
  rig.legSide *= s;
  rig.lieHeight *= s;
  rig.backHeight *= s;
  rig.sideHeight *= s;
  rig.neck *= s;
  rig.tailBase *= s;
  rig.earL *= s;
  rig.eyes *= s;
  rig.mouth *= s;
  rig.headCentre *= s;
  rig.headRadius *= s;
  return rig;
}

glm::vec3 MouthAt(const DogRig& rig, float pitch, float nod) {
  auto turn = [](glm::vec3 v, float degrees) {
    float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    return glm::vec3(v.x * c - v.y * s, v.x * s + v.y * c, v.z);
  };
  glm::vec3 hips(-rig.shoulderToHip / 2, rig.hip, 0);
  // The neck is given from the torso's origin, half a span ahead of the hips, so that half is
  // added before turning. The head hangs from the torso, hence pitch + nod below.
  glm::vec3 neck = hips + turn(glm::vec3(rig.shoulderToHip / 2, 0, 0) + rig.neck, pitch);
  return neck + turn(rig.mouth, pitch + nod);
}

glm::vec3 SkullRadii(const DogLook& look) {
  const float r = look.headSize;
  return {r, 0.9f * r, 0.94f * r};
}

glm::vec3 EyeDirection() { return {0.86f, 0.22f, 0.47f}; }

}  // namespace dogpark::content
