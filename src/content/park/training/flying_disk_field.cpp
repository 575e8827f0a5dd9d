#include "content/park/training/flying_disk_field.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "content/dogs/dog_animations.h"
#include "content/dogs/dog_pose.h"
#include "content/park/dog_template.h"
#include "content/park/park_facing.h"
#include "content/park/park_map.h"
#include "content/park/props/prop_kit.h"
#include "content/park/props/prop_palette.h"
#include "content/park/training/facility_kit.h"
#include "content/park/training/facility_palette.h"
#include "content/park/training/space_hint.h"
#include "content/park/training/training_signs.h"
#include "content/park/training/training_templates.h"
#include "content/people/coach_model.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/animation_clip.h"
#include "engine/graphics/color.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "park/training/training_object_flying_disk.h"

namespace dogpark::content {
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimProperty;
using engine::Mesh;
using engine::SceneObject;
namespace shapes = engine::shapes;
namespace kit = facility_kit;
namespace pal = prop_palette;
namespace fac = facility_palette;
using shapes::Place;

namespace {

constexpr glm::u8vec4 kAccent = fac::kFlyingDisk;
const glm::u8vec4 kAccentDeep = engine::Shade(fac::kFlyingDisk, -0.25f);
constexpr glm::u8vec4 kBlue = engine::Rgb(0x4F8FE0);
constexpr glm::u8vec4 kPurple = engine::Rgb(0x8A5CE6);
constexpr glm::u8vec4 kOrange = engine::Rgb(0xF59A3B);
constexpr glm::u8vec4 kChalk = engine::Rgb(0xF7FBF2);

// ---------------------------------------------------------------- the plan

constexpr float kHalf = 17.5f;  // the plot is 35 square
constexpr float kGateGap = 1.9f;
constexpr float kLaneWidth = 4.6f;
constexpr float kFirstLaneX = 9.5f;  // lane 0, by the gates; the others follow towards -x
constexpr float kDogZ = -8.0f;
// The coach, from the dog: ahead (+z, the way a training dog faces) and a little to the
// dog's right (+x), where its leap turns the head.
constexpr glm::vec3 kCoachFromDog{1.2f, 0, 8.0f};
constexpr float kServiceX = 14.5f;  // the path from the entry gate to the exit gate
constexpr float kFrontZ = 8.4f;     // the path across the lanes' near ends
constexpr float kFrontInZ = 8.0f;   // where the way in runs along it
constexpr float kFrontOutZ = 8.8f;  // and the way out
constexpr float kEdgeIn = -1.6f;    // the lane's edge path, on the dog's left, coming in
constexpr float kEdgeOut = -2.0f;   // and going out
constexpr float kInside = 15.6f;    // just inside the gates
// The row of places along which the buy-a-place hint moves: between coach and dog.
constexpr float kPlacesZ = -3.5f;
constexpr glm::vec3 kNameBoard{15.4f, 0, -15.6f};

const FacilityPlot& Plot() { return *TheParkMap().Facility(kFlyingDiskId); }
float EntryZ() { return Plot().Entry.z - Plot().Ground.Centre.z; }
float ExitZ() { return Plot().Exit.z - Plot().Ground.Centre.z; }
float LaneX(int lane) { return kFirstLaneX - kLaneWidth * float(lane); }

// The coach's yaw: turned to its dog.
float CoachYaw() { return glm::degrees(std::atan2(kCoachFromDog.z, -kCoachFromDog.x)); }
// How the dog's model is turned inside the dog: it faces +x, the dog +z.
constexpr float kModelYaw = -90.0f;

// ---------------------------------------------------------------- the throw

constexpr float kTau = 6.28318531f;
float Smooth(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3 - 2 * x);
}
float Wave(float t, float period, float phase = 0) { return std::sin(kTau * (t / period + phase)); }

CoachPose MixPose(const CoachPose& a, const CoachPose& b, float w) {
  CoachPose p;
  auto mix = [w](float x, float y) { return x + (y - x) * w; };
  p.bob = mix(a.bob, b.bob);
  p.turn = mix(a.turn, b.turn);
  p.lean = mix(a.lean, b.lean);
  p.twist = mix(a.twist, b.twist);
  p.nod = mix(a.nod, b.nod);
  p.look = mix(a.look, b.look);
  p.tilt = mix(a.tilt, b.tilt);
  p.armL = glm::mix(a.armL, b.armL, w);
  p.armR = glm::mix(a.armR, b.armR, w);
  p.legL = mix(a.legL, b.legL);
  p.legR = mix(a.legR, b.legR);
  return p;
}

struct PoseKey {
  float u;
  CoachPose pose;
};

CoachPose Keyed(std::span<const PoseKey> keys, float u) {
  if (u <= keys.front().u) return keys.front().pose;
  for (size_t i = 1; i < keys.size(); ++i)
    if (u <= keys[i].u)
      return MixPose(keys[i - 1].pose, keys[i].pose,
                     Smooth((u - keys[i - 1].u) / std::max(keys[i].u - keys[i - 1].u, 1e-5f)));
  return keys.back().pose;
}

CoachPose Pose(float bob, float lean, float twist, glm::vec2 armL, glm::vec2 armR, float nod = 0) {
  CoachPose p;
  p.bob = bob;
  p.lean = lean;
  p.twist = twist;
  p.armL = armL;
  p.armR = armR;
  p.nod = nod;
  return p;
}

// When in the throw the disk leaves the hand, as a fraction of the clip.
constexpr float kRelease = 0.2f;
// When the dog has put the caught disk down and the coach has the next one in hand.
constexpr float kDropped = 0.86f, kInHand = 0.9f;

// The throw, in step with the dog's clip: the disk held at the chest, a wind-up, the
// release, a cheer as the dog catches, and a bend to take the next disk from the crate.
CoachPose Throw(float t, float period) {
  const glm::vec2 hold{62, 12}, restL{4, -9};
  static const std::array<PoseKey, 10> keys = {{
      {0.00f, Pose(0, 0, 0, restL, hold)},
      {0.06f, Pose(0, 0, 0, restL, hold)},
      {0.15f, Pose(-0.03f, 8, -28, {30, -20}, {-30, 24})},
      {0.20f, Pose(0, -10, 22, {10, -14}, {96, 10})},
      {0.30f, Pose(0, -6, 12, {6, -10}, {116, 6})},
      {0.42f, Pose(0, 0, 0, restL, {30, 10})},
      {0.54f, Pose(0.14f, 3, 0, {166, 38}, {166, -38}, 12)},
      {0.66f, Pose(0, 0, 0, {40, -10}, {40, 10}, 4)},
      {kInHand - 0.02f, Pose(-0.06f, -26, -10, {10, -12}, {34, 20}, -14)},
      {1.00f, Pose(0, 0, 0, restL, hold)},
  }};
  const float u = t / period;
  CoachPose p = Keyed(keys, u);
  // A little hop of joy with the cheer.
  p.legL += 10 * std::sin(std::clamp((u - 0.5f) / 0.12f, 0.0f, 1.0f) * kTau / 2);
  return p;
}

// Waiting for a dog: a gentle sway, the disk hand resting.
CoachPose Wait(float t, float period) {
  CoachPose p;
  p.armL = {4, -9};
  p.armR = {20, 12};
  p.lean = 1.5f * Wave(t, period);
  p.bob = 0.02f * Wave(t, period / 2);
  p.look = 10 * Wave(t, period * 2);
  p.nod = 3 * Wave(t, period, 0.25f);
  p.turn = 4 * Wave(t, period * 2, 0.1f);
  return p;
}

float ThrowSeconds() { return FrisbeeSeconds(eDogSize::M); }

std::shared_ptr<const engine::AnimatorController> CoachController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState(TrainingObject_FlyingDisk::CoachIdle,
                       BakeCoachClip(TrainingObject_FlyingDisk::CoachIdle, Wait, 3.2f));
  controller->AddState(TrainingObject_FlyingDisk::CoachThrow,
                       BakeCoachClip(TrainingObject_FlyingDisk::CoachThrow, Throw, ThrowSeconds(), true, 96));
  controller->SetEntry(TrainingObject_FlyingDisk::CoachIdle);
  return controller;
}

// ---------------------------------------------------------------- the dog's mouth

// The dog's rig carried through a pose: the mouth in the model's frame.
glm::vec3 HeadPointInModel(const DogClassRig& rig, const DogPose& p, glm::vec3 inHead) {
  using engine::Transform;
  using J = DogJoint;
  struct Link {
    glm::vec3 at, euler;
  };
  const float half = rig.shoulderToHip / 2;
  const Link links[] = {
      {{p[J::X], p[J::Y], p[J::Z]}, {p[J::Roll], p[J::Yaw], p[J::Fold]}},
      {{0, rig.hip / 2, 0}, {0, 0, -2 * p[J::Fold]}},
      {{0, rig.hip / 2, 0}, {0, 0, p[J::Fold]}},
      {{-half, 0, 0}, {0, 0, p[J::Pitch]}},
      {{half, 0, 0}, {p[J::TorsoRoll], p[J::TorsoTwist], p[J::TorsoPitch]}},
      {rig.neck, {p[J::HeadTilt], p[J::HeadTurn], p[J::HeadNod]}},
  };
  glm::vec3 v = inHead;
  for (int i = 5; i >= 0; --i) v = links[i].at + Transform::FromEuler(links[i].euler) * v;
  return v;
}

struct DiskFlight {
  float radius;  // of the disk
  float arc;     // how high the flight rises over the straight line
  float curve;   // how far it swings out to the side
};
DiskFlight FlightOf(eDogSize size) {
  switch (size) {
    case eDogSize::S:
      return {0.42f, 0.7f, 1.0f};
    case eDogSize::M:
      return {0.52f, 1.1f, 1.4f};
    default:
      return {0.62f, 1.5f, 1.8f};
  }
}

glm::vec3 HandAt(float seconds) {
  const glm::vec3 hand = CoachHandAt(Throw(seconds, ThrowSeconds()), true);
  return kCoachFromDog + engine::Transform::FromEuler({0, CoachYaw(), 0}) * hand;
}

// The dog's frame for a point of its head at a time of its "Frisbee" clip.
glm::vec3 InDogFrame(eDogSize size, float seconds, glm::vec3 inHead) {
  static const std::array<std::shared_ptr<AnimationClip>, 3> clips = {BuildDogClip(eDogSize::S, "Frisbee"),
                                                                      BuildDogClip(eDogSize::M, "Frisbee"),
                                                                      BuildDogClip(eDogSize::L, "Frisbee")};
  const DogClassRig rig = MakeDogClassRig(size);
  const DogPose pose = SampleDogClip(*clips[static_cast<size_t>(size)], seconds);
  return kDogModelScale *
         (engine::Transform::FromEuler({0, kModelYaw, 0}) * HeadPointInModel(rig, pose, inHead));
}

// The disk rides just ahead of the mouth, its rim between the teeth.
glm::vec3 HeldAt(eDogSize size, float seconds) {
  const DogClassRig rig = MakeDogClassRig(size);
  const float ahead = FlightOf(size).radius * 0.8f / kDogModelScale;
  return InDogFrame(size, seconds, rig.mouth + glm::vec3(ahead, -0.03f, 0));
}

// ---------------------------------------------------------------- the disks' clips

AnimationCurve Linear(const std::vector<float>& times, const std::vector<float>& values) {
  std::vector<engine::Keyframe> keys;
  for (size_t i = 0; i < times.size(); ++i) {
    engine::Keyframe k{times[i], values[i]};
    const size_t prev = i == 0 ? 0 : i - 1, next = std::min(i + 1, times.size() - 1);
    k.inTangent = i == 0 ? 0 : (values[i] - values[prev]) / (times[i] - times[prev]);
    k.outTangent = next == i ? 0 : (values[next] - values[i]) / (times[next] - times[i]);
    keys.push_back(k);
  }
  return AnimationCurve(std::move(keys));
}

// The disk's flight as a clip named after the size: position, tilt and size on "Disk",
// the spin on "Disk/Spin".
std::shared_ptr<AnimationClip> DiskClip(eDogSize size, const std::string& name) {
  const float length = FrisbeeSeconds(size);
  auto clip = std::make_shared<AnimationClip>(name, length, true);
  constexpr int kKeys = 160;
  std::vector<float> t, x, y, z, tiltX, tiltZ, scale, spin;
  for (int i = 0; i <= kKeys; ++i) {
    const float s = length * float(i) / kKeys, u = float(i) / kKeys;
    const glm::vec3 at = FlyingDiskAt(size, s);
    const float catchU = FrisbeeCatchSeconds(size) / length;
    float grow = 1;
    if (u < 0.04f) grow = Smooth(u / 0.04f);
    if (u > kDropped) grow = u < kInHand ? 1 - Smooth((u - kDropped) / 0.03f) : Smooth((u - kInHand) / 0.03f);
    const bool flying = u > kRelease && u < catchU;
    const bool held = u >= catchU && u < kInHand;
    const float flight = std::clamp((u - kRelease) / (catchU - kRelease), 0.0f, 1.0f);
    t.push_back(s);
    x.push_back(at.x);
    y.push_back(at.y);
    z.push_back(at.z);
    // Flat in the hand and in the air, banking as it curves in; upright in the mouth.
    tiltX.push_back(flying ? -10.0f * std::sin(flight * kTau / 2) : 6.0f);
    tiltZ.push_back(held ? 80.0f : flying ? 12.0f : 0.0f);
    scale.push_back(grow);
    spin.push_back(-1080.0f * flight);
  }
  clip->Curve("Disk", AnimProperty::LocalPositionX, Linear(t, x));
  clip->Curve("Disk", AnimProperty::LocalPositionY, Linear(t, y));
  clip->Curve("Disk", AnimProperty::LocalPositionZ, Linear(t, z));
  clip->Curve("Disk", AnimProperty::LocalEulerX, Linear(t, tiltX));
  clip->Curve("Disk", AnimProperty::LocalEulerZ, Linear(t, tiltZ));
  for (AnimProperty p : {AnimProperty::LocalScaleX, AnimProperty::LocalScaleY, AnimProperty::LocalScaleZ})
    clip->Curve("Disk", p, Linear(t, scale));
  clip->Curve("Disk/Spin", AnimProperty::LocalEulerY, Linear(t, spin));
  return clip;
}

const char* SizeState(eDogSize size) { return size == eDogSize::S ? "S" : size == eDogSize::M ? "M" : "L"; }

std::shared_ptr<const engine::AnimatorController> DiskController(eDogSize size) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState(SizeState(size), DiskClip(size, SizeState(size)));
  controller->SetEntry(SizeState(size));
  return controller;
}

// The disk of a band: plain, then ringed, striped, gold-rimmed, and all gold with a star.
std::shared_ptr<Mesh> DiskMesh(float radius, int band) {
  auto m = std::make_shared<Mesh>();
  const glm::u8vec4 body[] = {kAccent, kOrange, kBlue, kPurple, fac::kGold};
  const glm::u8vec4 trim[] = {engine::Shade(kAccent, 0.4f), fac::kWhite, fac::kWhite, fac::kGold, kAccent};
  const float h = radius * 0.16f;
  shapes::Add(*m, shapes::Cylinder{.radius = radius, .height = h, .sides = 16, .rimRadius = h * 0.45f},
              shapes::Paint(engine::Shade(body[band], -0.2f), body[band]), Place({0, -h / 2, 0}));
  shapes::Add(*m,
              shapes::Torus{.radius = radius * 0.62f, .tubeRadius = h * 0.3f, .sides = 16, .tubeSides = 4},
              trim[band], Place({0, h / 2, 0}));
  // A mark off the centre, so that the spin shows.
  shapes::Add(
      *m,
      shapes::Sphere{.radii = glm::vec3(radius * 0.16f, h * 0.4f, radius * 0.16f), .sides = 6, .rings = 2},
      trim[band], Place({radius * 0.35f, h / 2, 0}));
  if (band >= 2)
    for (int i = 0; i < 2; ++i)
      shapes::Add(*m, shapes::RoundedBox{{radius * 1.5f, h * 0.3f, radius * 0.14f}, h * 0.1f, 1}, trim[band],
                  Place({0, h / 2, 0}, {0, 90.0f * float(i), 0}));
  if (band >= 3)
    shapes::Add(*m, shapes::Torus{.radius = radius, .tubeRadius = h * 0.35f, .sides = 16, .tubeSides = 4},
                fac::kGold, Place({0, 0, 0}));
  if (band >= 4) kit::Star(*m, Place({0, h * 0.6f, 0}, {0, 0, 90}), radius * 0.45f, fac::kWhite, h * 0.5f);
  return m;
}

// ---------------------------------------------------------------- looks

CoachLook CoachFor(int lane, int band) {
  static constexpr glm::u8vec4 kSkins[] = {engine::Rgb(0xF5C9A6), engine::Rgb(0xC98B62),
                                           engine::Rgb(0xE8B48F), engine::Rgb(0x8E5B3E)};
  static constexpr glm::u8vec4 kHair[] = {engine::Rgb(0x4A3428), engine::Rgb(0x2E2838), engine::Rgb(0xE0B050),
                                          engine::Rgb(0xB4582F)};
  CoachLook look;
  look.skin = kSkins[lane % 4];
  look.hair = kHair[(lane * 3 + 2) % 4];
  look.ponytail = lane % 2 == 1;
  switch (band) {
    case 0:
      look.shirt = engine::Rgb(0xFFF8EA);
      look.trousers = engine::Rgb(0x8A8F9C);
      break;
    case 1:
      look.shirt = fac::kWhite;
      look.cap = kAccent;
      look.trousers = engine::Rgb(0x34407A);
      break;
    case 2:
      look.shirt = kAccent;
      look.cap = fac::kWhite;
      look.capBand = kAccent;
      look.trousers = engine::Rgb(0x34407A);
      look.whistle = engine::Rgb(0xD6DCE6);
      break;
    case 3:
      look.shirt = kAccent;
      look.sleeves = fac::kWhite;
      look.cap = kAccent;
      look.capBand = fac::kGold;
      look.trousers = fac::kWhite;
      look.whistle = fac::kGold;
      look.badge = fac::kGold;
      break;
    default:
      look.shirt = kAccent;
      look.sleeves = fac::kWhite;
      look.cap = fac::kGold;
      look.capBand = kAccent;
      look.trousers = fac::kWhite;
      look.whistle = fac::kGold;
      look.badge = fac::kGold;
      look.sash = fac::kGold;
      break;
  }
  return look;
}

// The dressing pieces stand on their origin and face +x, as the kit's do.

// A crate of disks, or from band 3 a painted rack with the disks upright.
void DiskCrate(Mesh& m, const glm::mat4& at, int disks, bool rack) {
  const glm::u8vec4 colours[] = {kAccent, kBlue, fac::kGold, kOrange, kPurple};
  if (rack) {
    shapes::Add(m, shapes::RoundedBox{{1.0f, 0.5f, 1.8f}, 0.1f, 1}, shapes::Paint(kAccentDeep, kAccent), at);
    for (int i = 0; i < disks; ++i)
      shapes::Add(
          m, shapes::Cylinder{.radius = 0.36f, .height = 0.08f, .sides = 12}, colours[i % 5],
          at * Place({0, 0.75f, -0.7f + 1.4f * float(i) / float(std::max(disks - 1, 1))}, {90, 0, 0}));
    return;
  }
  shapes::Add(m, shapes::RoundedBox{{1.1f, 0.6f, 1.1f}, 0.08f, 1},
              shapes::Paint(engine::Shade(pal::kWood, -0.2f), pal::kWood), at);
  for (int i = 0; i < disks; ++i)
    shapes::Add(m, shapes::Cylinder{.radius = 0.4f, .height = 0.07f, .sides = 12}, colours[i % 5],
                at * Place({0.05f * float(i % 2), 0.62f + 0.08f * float(i), 0}, {8.0f * float(i), 0, 5}));
}

// A target hoop on two posts, facing +x.
void Hoop(Mesh& m, const glm::mat4& at, float radius, glm::u8vec4 ring, glm::u8vec4 posts) {
  for (float side : {-1.0f, 1.0f})
    shapes::Add(m, shapes::Cylinder{.radius = 0.09f, .height = 1.6f + radius, .sides = 6}, posts,
                at * Place({0, 0, side * (radius + 0.1f)}));
  shapes::Add(m, shapes::Torus{.radius = radius, .tubeRadius = 0.13f, .sides = 18, .tubeSides = 5}, ring,
              at * Place({0, 1.6f, 0}, {0, 0, 90}));
}

// A scoreboard with a row of lit squares for the catches.
void Scoreboard(Mesh& m, const glm::mat4& at, bool grand) {
  const glm::u8vec4 frame = grand ? fac::kGold : pal::kWood;
  for (float side : {-1.0f, 1.0f})
    shapes::Add(m, shapes::RoundedBox{{0.3f, 3.4f, 0.3f}, 0.08f, 1}, frame, at * Place({0, 0, side * 1.5f}));
  shapes::Add(m, shapes::RoundedBox{{0.3f, 1.6f, 3.4f}, 0.12f, 1}, frame, at * Place({0, 2.0f, 0}));
  shapes::Add(m, shapes::RoundedBox{{0.12f, 1.3f, 3.1f}, 0.08f, 1}, engine::Rgb(0x3D3450),
              at * Place({0.12f, 2.15f, 0}));
  for (int i = 0; i < 5; ++i)
    shapes::Add(m, shapes::RoundedBox{{0.08f, 0.36f, 0.36f}, 0.05f, 1}, i < 4 ? fac::kGold : kAccent,
                at * Place({0.2f, 2.6f, -1.2f + 0.6f * float(i)}));
  for (int i = 0; i < 3; ++i)
    shapes::Add(m, shapes::RoundedBox{{0.08f, 0.3f, 0.7f}, 0.05f, 1}, kChalk,
                at * Place({0.2f, 2.05f, -1.0f + 1.0f * float(i)}));
  if (grand) kit::Star(m, at * Place({0, 3.6f, 0}), 0.55f, fac::kGold);
}

// A podium of three steps with a trophy on the top one.
void Podium(Mesh& m, const glm::mat4& at) {
  const float heights[] = {1.0f, 0.7f, 0.5f};
  const float z[] = {0, 1.3f, -1.3f};
  const glm::u8vec4 tops[] = {fac::kGold, fac::kWhite, kOrange};
  for (int i = 0; i < 3; ++i)
    shapes::Add(m, shapes::RoundedBox{{1.2f, heights[i], 1.2f}, 0.1f, 1}, shapes::Paint(kAccentDeep, tops[i]),
                at * Place({0, 0, z[i]}));
  kit::Trophy(m, at * Place({0, 1.0f, 0}), 1.2f, fac::kGold, fac::kWhite);
}

// Above the mown stripes of the lawn, which lie at 0.035.
constexpr float kMatHeight = 0.06f;

// One lane's dressing at a band, in the frame of the coach's spot (unturned). The dog
// stands behind the coach's spot, facing +z; what is tall stands behind the dog, where it
// hides nothing from the camera.
std::shared_ptr<Mesh> DressingMesh(int band) {
  auto m = std::make_shared<Mesh>();
  const glm::vec3 dog = -kCoachFromDog;
  // Right of the dog and back behind it, the piece turned to face the dog's way.
  auto behind = [&](float right, float back, float height = 0) {
    return Place(dog + glm::vec3(right, height, -back), {0, -90, 0});
  };
  auto ring = [&](float radius, float tube, glm::u8vec4 colour) {
    shapes::Add(*m, shapes::Torus{.radius = radius, .tubeRadius = tube, .sides = 22, .tubeSides = 3}, colour,
                Place(dog + glm::vec3(0, kMatHeight, 0), {0, 0, 0}, {1, 0.25f, 1}));
  };
  const glm::u8vec4 flags[] = {kAccent, fac::kWhite, fac::kGold};
  // Every band: the chalk throwing line at the coach's feet and the disks to throw.
  shapes::Add(*m, shapes::RoundedBox{{2.4f, 0.03f, 0.22f}, 0.05f, 1}, kChalk, Place({0.2f, 0.02f, -0.9f}));
  DiskCrate(*m, Place({-1.1f, 0, 0.5f}, {0, -90, 0}), 2 + std::min(band, 3), band >= 3);
  switch (band) {
    case 0:
      kit::Cone(*m, behind(-1.4f, 1.2f), kOrange, 0.7f);
      break;
    case 1:
      // A catching circle chalked round the dog, a pennant behind it.
      ring(1.7f, 0.08f, kChalk);
      kit::Pennant(*m, behind(-1.6f, 2.4f), 2.6f, fac::kWhite, kAccent);
      kit::Cone(*m, behind(1.6f, 1.4f), kOrange, 0.7f);
      break;
    case 2:
      // The circle on a red mat, a target hoop behind the dog, two pennants.
      shapes::Add(*m, shapes::Disc{.radius = 1.8f, .sides = 20}, engine::Shade(kAccent, 0.35f),
                  Place(dog + glm::vec3(0, kMatHeight, 0)));
      ring(1.8f, 0.09f, kChalk);
      Hoop(*m, behind(0.3f, 3.2f), 1.1f, kBlue, fac::kWhite);
      kit::Pennant(*m, behind(-1.8f, 2.6f), 2.8f, fac::kWhite, kAccent);
      kit::Pennant(*m, behind(1.9f, 2.6f), 2.8f, fac::kWhite, kBlue);
      break;
    case 3:
      // A scoreboard behind the dog, bunting across the lane's back, a gold hoop.
      shapes::Add(*m, shapes::Disc{.radius = 1.9f, .sides = 22}, kAccent,
                  Place(dog + glm::vec3(0, kMatHeight, 0)));
      ring(1.9f, 0.1f, fac::kGold);
      Scoreboard(*m, behind(0.2f, 4.8f), false);
      Hoop(*m, behind(-1.2f, 2.8f), 0.8f, fac::kGold, fac::kWhite);
      for (float x : {-1.9f, 1.9f})
        shapes::Add(*m, shapes::Cylinder{.radius = 0.08f, .height = 3.0f, .sides = 6}, fac::kWhite,
                    Place(dog + glm::vec3(x, 0, -2.0f)));
      kit::Bunting(*m, dog + glm::vec3(-1.9f, 2.9f, -2.0f), dog + glm::vec3(1.9f, 2.9f, -2.0f), 0.4f, flags);
      break;
    default:
      // The champions' lane: a gold ring with a star, the grand scoreboard, a podium, lamps
      // and flags, and a trophy on the rack.
      shapes::Add(*m, shapes::Disc{.radius = 2.0f, .sides = 24}, kAccent,
                  Place(dog + glm::vec3(0, kMatHeight, 0)));
      ring(2.0f, 0.14f, fac::kGold);
      kit::Star(*m, Place(dog + glm::vec3(0, kMatHeight + 0.03f, -1.2f), {0, 0, -90}), 0.6f, fac::kGold,
                0.04f);
      Scoreboard(*m, behind(0.2f, 5.2f), true);
      Podium(*m, behind(-1.0f, 2.9f));
      for (float x : {-1.9f, 1.9f}) {
        kit::LampPost(*m, Place(dog + glm::vec3(x, 0, -2.0f), {0, -90, 0}), 3.0f, fac::kWhite, pal::kLamp);
        kit::Pennant(*m, Place(dog + glm::vec3(x, 0, -6.6f)), 3.6f, fac::kGold, x < 0 ? kAccent : fac::kGold);
      }
      kit::Bunting(*m, dog + glm::vec3(-1.9f, 3.0f, -2.0f), dog + glm::vec3(1.9f, 3.0f, -2.0f), 0.4f, flags);
      kit::Trophy(*m, Place({-1.1f, 0.6f, 0.5f}), 0.7f, fac::kGold, fac::kWhite);
      break;
  }
  return m;
}

// The sign of a lane not yet open: a board with a padlock and a disk on it, facing +x.
std::shared_ptr<Mesh> LockSignMesh() {
  auto m = std::make_shared<Mesh>();
  for (float z : {-0.9f, 0.9f})
    shapes::Add(*m, shapes::RoundedBox{{0.22f, 2.2f, 0.22f}, 0.06f, 1}, engine::Shade(pal::kWood, -0.2f),
                Place({0, 0, z}));
  shapes::Add(*m, shapes::RoundedBox{{0.2f, 1.4f, 2.4f}, 0.1f, 1}, pal::kWood, Place({0, 1.0f, 0}));
  shapes::Add(*m, shapes::RoundedBox{{0.08f, 1.1f, 2.1f}, 0.08f, 1}, fac::kWhite, Place({0.1f, 1.15f, 0}));
  shapes::Add(*m, shapes::Cylinder{.radius = 0.38f, .height = 0.06f, .sides = 14}, kAccent,
              Place({0.16f, 1.7f, 0.45f}, {0, 0, -90}));
  kit::Padlock(*m, Place({0.2f, 1.25f, -0.45f}), 0.9f, fac::kGold, pal::kIron);
  return m;
}

// ---------------------------------------------------------------- the grounds

std::shared_ptr<Mesh> GroundMesh() {
  auto m = std::make_shared<Mesh>();
  const float entryZ = EntryZ(), exitZ = ExitZ();
  shapes::Add(*m, shapes::RoundedBox{{2 * kHalf, 0.1f, 2 * kHalf}, 0.05f, 1}, fac::kTurf,
              Place({0, -0.07f, 0}));
  // Mown lanes with chalk lines between them, from behind the dogs to the front path.
  const float laneFrom = -16.5f, laneTo = kFrontZ - 1.3f;
  for (int k = 0; k < kFlyingDiskLanes; k += 2)
    shapes::Add(*m, shapes::Plane{{kLaneWidth, laneTo - laneFrom}}, fac::kTurfStripe,
                Place({LaneX(k), 0.035f, (laneFrom + laneTo) / 2}));
  for (int k = 0; k <= kFlyingDiskLanes; ++k)
    shapes::Add(*m, shapes::RoundedBox{{0.16f, 0.03f, laneTo - laneFrom}, 0.05f, 1}, kChalk,
                Place({LaneX(0) + kLaneWidth * (0.5f - float(k)), 0.03f, (laneFrom + laneTo) / 2}));
  const glm::u8vec4 sand = pal::kPath, kerb = engine::Rgb(0xE0C99A);
  kit::InPiece(*m, [&](Mesh& p) {
    // From the entry gate up the service path to the front path, along the lanes' ends,
    // and down each lane's edge; back the same way to the exit gate.
    kit::PathStrip(p, {kHalf - 0.3f, entryZ}, {kServiceX, entryZ}, 2.0f, sand, kerb);
    kit::PathStrip(p, {kServiceX, exitZ}, {kHalf - 0.3f, exitZ}, 2.0f, sand, kerb);
    kit::PathStrip(p, {kServiceX, entryZ - 1.0f}, {kServiceX, kFrontZ + 1.2f}, 2.4f, sand, kerb);
    kit::PathStrip(p, {kServiceX + 1.2f, kFrontZ}, {LaneX(5) + kEdgeOut - 0.8f, kFrontZ}, 2.4f, sand, kerb);
    for (int k = 0; k < kFlyingDiskLanes; ++k) {
      const float x = LaneX(k) + (kEdgeIn + kEdgeOut) / 2;
      kit::PathStrip(p, {x, kDogZ + 0.8f}, {x, kFrontZ}, 1.2f, sand, kerb);
    }
  });
  const glm::u8vec4 white = fac::kWhite;
  kit::PicketFence(*m, {kHalf, -kHalf}, {-kHalf, -kHalf}, white, kAccent);
  kit::PicketFence(*m, {-kHalf, -kHalf}, {-kHalf, kHalf}, white, kAccent);
  kit::PicketFence(*m, {-kHalf, kHalf}, {kHalf, kHalf}, white, kAccent);
  kit::PicketFence(*m, {kHalf, kHalf}, {kHalf, exitZ + kGateGap}, white, kAccent);
  kit::PicketFence(*m, {kHalf, exitZ - kGateGap}, {kHalf, entryZ + kGateGap}, white, kAccent);
  kit::PicketFence(*m, {kHalf, entryZ - kGateGap}, {kHalf, -kHalf}, white, kAccent);
  for (float z : {entryZ - kGateGap, entryZ + kGateGap, exitZ - kGateGap, exitZ + kGateGap})
    kit::GatePost(*m, {kHalf, z}, white, kAccent, 1.9f);
  // Trees along the far fence, low planting and benches on the near side.
  const glm::u8vec4 blooms[] = {fac::kFlowerPink, fac::kFlowerYellow, fac::kFlowerWhite};
  kit::RoundTree(*m, Place({-16.0f, 0, -16.0f}), 5.2f, fac::kLeaf);
  kit::RoundTree(*m, Place({-16.2f, 0, 6.0f}), 4.6f, fac::kLeafDark);
  kit::Bush(*m, Place({15.9f, 0, -10.5f}), 0.8f, fac::kLeaf);
  kit::Bush(*m, Place({16.0f, 0, 16.0f}), 0.9f, fac::kLeaf);
  // A clipped hedge along the near fence, dotted with flowers, and beds in front of it.
  kit::InPiece(*m, [&](Mesh& p) {
    shapes::Add(p, shapes::RoundedBox{{24.0f, 1.0f, 1.1f}, 0.4f, 1},
                shapes::Paint(fac::kLeafDark, fac::kLeaf), Place({-3.0f, 0, 16.3f}));
    for (int i = 0; i < 15; ++i)
      shapes::Add(p, shapes::Sphere{.radii = glm::vec3(0.2f), .sides = 4, .rings = 2}, blooms[i % 3],
                  Place({-14.2f + 1.6f * float(i), 1.02f, 16.3f + (i % 2 ? 0.2f : -0.2f)}));
  });
  for (int i = 0; i < 3; ++i)
    kit::FlowerBed(*m, Place({-11.0f + 8.5f * float(i), 0, 13.2f}), {5.5f, 1.6f}, blooms, 31u + unsigned(i));
  kit::RoundTree(*m, Place({-16.0f, 0, 15.8f}), 4.2f, fac::kLeafDark);
  for (float x : {-15.8f, -6.8f, 2.0f}) kit::Bush(*m, Place({x, 0, 11.2f}), 0.6f, fac::kLeaf);
  kit::FlowerBed(*m, Place({15.8f, 0, 0}), {1.3f, 6.5f}, blooms, 35);
  kit::Bench(*m, Place({-15.6f, 0, 11.0f}), pal::kWood, pal::kIron);
  kit::Bench(*m, Place({11.0f, 0, 15.6f}, {0, 90, 0}), pal::kWood, pal::kIron);
  return m;
}

}  // namespace

// ---------------------------------------------------------------- the plan, in public

glm::vec3 FlyingDiskDogSpot(int lane) { return {LaneX(lane), 0, kDogZ}; }
glm::vec3 FlyingDiskCoachSpot(int lane) { return FlyingDiskDogSpot(lane) + kCoachFromDog; }

glm::vec3 FlyingDiskMouthAt(eDogSize size, float seconds) {
  return InDogFrame(size, seconds, MakeDogClassRig(size).mouth);
}

glm::vec3 FlyingDiskAt(eDogSize size, float seconds) {
  const float length = FrisbeeSeconds(size);
  const float u = std::fmod(std::max(seconds, 0.0f), length) / length;
  const float catchU = FrisbeeCatchSeconds(size) / length;
  if (u <= kRelease) return HandAt(u * length);
  if (u < catchU) {
    // A curving flight: out to the side and up, and in to the mouth at the top of the leap.
    const DiskFlight flight = FlightOf(size);
    const glm::vec3 from = HandAt(kRelease * length), to = HeldAt(size, catchU * length);
    const float f = (u - kRelease) / (catchU - kRelease);
    const glm::vec3 across = glm::normalize(glm::cross(to - from, glm::vec3(0, 1, 0)));
    const float bow = std::sin(f * kTau / 2);
    return glm::mix(from, to, f) + glm::vec3(0, flight.arc * bow, 0) + across * (flight.curve * bow);
  }
  if (u < kInHand) return HeldAt(size, std::min(u, kDropped) * length);
  return HandAt(u * length);
}

// ---------------------------------------------------------------- the kit

struct FlyingDiskFieldKit {
  std::shared_ptr<const Mesh> ground, lockSign;
  std::array<std::shared_ptr<const Mesh>, 5> dressing;
  std::array<std::array<CoachParts, kFlyingDiskLanes>, 5> coaches;
  std::shared_ptr<const engine::AnimatorController> coachController;
  std::array<std::array<std::shared_ptr<const Mesh>, 5>, 3> disks;  // [size][band]
  std::array<std::shared_ptr<const engine::AnimatorController>, 3> diskControllers;
  SpaceHintKit hint;
  NameBoards boards;
};

std::shared_ptr<const FlyingDiskFieldKit> MakeFlyingDiskFieldKit() {
  auto made = std::make_shared<FlyingDiskFieldKit>();
  made->ground = SeenInThePark(*GroundMesh());
  made->lockSign = LockSignMesh();
  for (int band = 0; band < 5; ++band) {
    made->dressing[static_cast<size_t>(band)] = SeenInThePark(*DressingMesh(band));
    for (int lane = 0; lane < kFlyingDiskLanes; ++lane)
      made->coaches[static_cast<size_t>(band)][static_cast<size_t>(lane)] =
          MakeCoachParts(CoachFor(lane, band));
  }
  made->coachController = CoachController();
  for (eDogSize size : {eDogSize::S, eDogSize::M, eDogSize::L}) {
    const size_t s = static_cast<size_t>(size);
    for (int band = 0; band < 5; ++band)
      made->disks[s][static_cast<size_t>(band)] = DiskMesh(FlightOf(size).radius, band);
    made->diskControllers[s] = DiskController(size);
  }
  made->hint = MakeSpaceHintKit();
  made->boards = MakeNameBoards(kAccent);
  return made;
}

void BuildFlyingDiskField(SceneObject& root, const FlyingDiskFieldKit& made) {
  StandOnPlot(root, Plot(), kHalf);
  auto& field = root.Add<TrainingObject_FlyingDisk>();
  field.ID = kFlyingDiskId;

  PropPart(root, "Ground", {0, 0, 0}, made.ground);

  const float coachYaw = CoachYaw();
  const float entryZ = EntryZ(), exitZ = ExitZ();
  SceneObject& lanes = PropJoint(root, "Lanes", {0, 0, 0});
  SceneObject& paths = PropJoint(root, "Paths", {0, 0, 0});
  for (int k = 0; k < kFlyingDiskLanes; ++k) {
    const size_t lane = static_cast<size_t>(k);
    const glm::vec3 dog = FlyingDiskDogSpot(k);
    SceneObject& group = PropJoint(lanes, "Lane" + std::to_string(k), FlyingDiskCoachSpot(k));
    FlyDiskElement element;
    for (int band = 0; band < 5; ++band) {
      const size_t b = static_cast<size_t>(band);
      SceneObject& coach = BuildCoach(group, "Coach" + std::to_string(band), made.coaches[b][lane],
                                      made.coachController, {0, 0, 0}, coachYaw);
      // The dressing goes and comes with its coach, unturned.
      SceneObject& dressing = PropPart(coach, "Dressing", {0, 0, 0}, made.dressing[b]);
      dressing.GetTransform().SetLocalEuler({0, -coachYaw, 0});
      // The name board by the entry gate comes with lane 0's coach: the grand one with
      // the champions.
      if (k == 0) {
        SceneObject& texts = PropJoint(dressing, "ObjectsText", kNameBoard - FlyingDiskCoachSpot(0));
        std::vector<SceneObject*> boards = BuildNameBoards(texts, made.boards, "Training_T3_Name");
        if (boards.size() == 2) boards[band == 4 ? 0 : 1]->SetActive(false);
      }
      element.AnimatorsCoach[b] = coach.Get<engine::Animator>();
      SceneObject& item = PropJoint(group, "Item" + std::to_string(band), -kCoachFromDog);
      FlyDiskElement_Item disks;
      for (eDogSize size : {eDogSize::S, eDogSize::M, eDogSize::L}) {
        const size_t s = static_cast<size_t>(size);
        SceneObject& prop = PropJoint(item, SizeState(size), {0, 0, 0});
        SceneObject& disk = PropJoint(prop, "Disk", {0, 0, 0});
        PropPart(disk, "Spin", {0, 0, 0}, made.disks[s][b]);
        auto& animator = prop.Add<engine::Animator>();
        animator.SetController(made.diskControllers[s]);
        (size == eDogSize::S   ? disks.AnimatorItemS
         : size == eDogSize::M ? disks.AnimatorItemM
                               : disks.AnimatorItemL) = &animator;
      }
      element.Items[b] = disks;
    }

    SceneObject& walks = PropJoint(paths, "Lane" + std::to_string(k), {0, 0, 0});
    auto points = [&](const char* name, const std::vector<glm::vec3>& at) {
      SceneObject& path = PropJoint(walks, name, {0, 0, 0});
      training_walks::Points refs;
      for (size_t p = 0; p < at.size(); ++p) refs.push_back(&PropJoint(path, "P" + std::to_string(p), at[p]));
      return refs;
    };
    // In: up the service path, along the front path, down the lane's left edge.
    const float in = dog.x + kEdgeIn, out = dog.x + kEdgeOut;
    element.StartPath = points("In", {{kInside, 0, entryZ},
                                      {kServiceX, 0, entryZ},
                                      {kServiceX, 0, kFrontInZ},
                                      {in, 0, kFrontInZ},
                                      {in, 0, dog.z + 1.5f},
                                      dog});
    element.EndPath = points("Out", {{out, 0, dog.z + 2.0f},
                                     {out, 0, kFrontOutZ},
                                     {kServiceX - 0.6f, 0, kFrontOutZ},
                                     {kServiceX - 0.6f, 0, exitZ},
                                     {kInside, 0, exitZ}});
    field.FlyDiskElements.push_back(std::move(element));
  }

  // The places along the row of lanes, between the coaches and the dogs.
  SceneObject& places = PropJoint(root, "Places", {0, 0, kPlacesZ});
  for (int k = 0; k < kFlyingDiskLanes; ++k)
    field.TrainingPos.push_back(
        &PropJoint(places, "Place" + std::to_string(k), {LaneX(k), 0, 0}).GetTransform());
  field.ObjectBuySpaceTip = &BuildSpaceHint(places, made.hint, {LaneX(1), 0, 0});

  // The lock signs of lanes 1..5, where their dogs will stand, turned to the camera.
  SceneObject& locks = PropJoint(root, "Locks", {0, 0, 0});
  for (int k = 1; k < kFlyingDiskLanes; ++k)
    field.Levels[static_cast<size_t>(k - 1)] = &PropPart(
        locks, "Lock" + std::to_string(k), FlyingDiskDogSpot(k) + glm::vec3(0, 0, 1.0f), made.lockSign);
  for (SceneObject* lock : field.Levels) lock->GetTransform().SetLocalEuler({0, ParkCameraYaw + 90, 0});
}

}  // namespace dogpark::content
