#include "content/dogs/dog_pose.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/dogs/dog_breeds.h"
#include "content/dogs/dog_rig.h"
#include "engine/graphics/animation_clip.h"

namespace dogpark::content {
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimProperty;
using engine::Keyframe;

namespace {

// Dense enough that a wag at five beats a second keeps its shape between keys.
constexpr float kKeysPerSecond = 30;
constexpr int kMinKeysPerPeriod = 8;

// One property that a joint drives: value = scale * joint + offset.
struct Output {
  std::string_view path;
  AnimProperty property;
  float scale = 1;
  float offset = 0;
};

// How far a shut eye closes: a sliver stays, so the lid reads as a line.
constexpr float kBlinkDepth = 0.9f;

std::vector<Output> OutputsOf(DogJoint j) {
  using P = AnimProperty;
  namespace d = dog_path;
  switch (j) {
    case DogJoint::X:
      return {{d::Motion, P::LocalPositionX}};
    case DogJoint::Y:
      return {{d::Motion, P::LocalPositionY}};
    case DogJoint::Z:
      return {{d::Motion, P::LocalPositionZ}};
    case DogJoint::Yaw:
      return {{d::Motion, P::LocalEulerY}};
    case DogJoint::Roll:
      return {{d::Motion, P::LocalEulerX}};
    // The three links of the fold turn by +a, -2a, +a: the body drops straight down and
    // comes out level, whatever its height.
    case DogJoint::Fold:
      return {{d::Motion, P::LocalEulerZ}, {d::Knee, P::LocalEulerZ, -2}, {d::Level, P::LocalEulerZ}};
    case DogJoint::Pitch:
      return {{d::Hips, P::LocalEulerZ}};
    case DogJoint::TorsoRoll:
      return {{d::Torso, P::LocalEulerX}};
    case DogJoint::TorsoTwist:
      return {{d::Torso, P::LocalEulerY}};
    case DogJoint::TorsoPitch:
      return {{d::Torso, P::LocalEulerZ}};
    case DogJoint::HeadTilt:
      return {{d::Head, P::LocalEulerX}};
    case DogJoint::HeadTurn:
      return {{d::Head, P::LocalEulerY}};
    case DogJoint::HeadNod:
      return {{d::Head, P::LocalEulerZ}};
    // The left ear hangs on +z: swinging it out turns it the negative way about x.
    case DogJoint::EarL:
      return {{d::EarL, P::LocalEulerX, -1}};
    case DogJoint::EarR:
      return {{d::EarR, P::LocalEulerX}};
    case DogJoint::TailWag:
      return {{d::Tail, P::LocalEulerY}};
    // The tail points back (-x): lifting it turns it the negative way about z.
    case DogJoint::TailLift:
      return {{d::Tail, P::LocalEulerZ, -1}};
    case DogJoint::LegFL:
      return {{d::LegFL, P::LocalEulerZ}};
    case DogJoint::LegFR:
      return {{d::LegFR, P::LocalEulerZ}};
    case DogJoint::LegBL:
      return {{d::LegBL, P::LocalEulerZ}};
    case DogJoint::LegBR:
      return {{d::LegBR, P::LocalEulerZ}};
    case DogJoint::SplayF:
      return {{d::LegFL, P::LocalEulerX, -1}, {d::LegFR, P::LocalEulerX}};
    case DogJoint::SplayB:
      return {{d::LegBL, P::LocalEulerX, -1}, {d::LegBR, P::LocalEulerX}};
    case DogJoint::Blink:
      return {{d::Eyes, P::LocalScaleY, -kBlinkDepth, 1}};
    case DogJoint::Bowl:
      return {{d::Bowl, P::Active}};
    case DogJoint::Ripple:
      return {{d::Ripple, P::Active}};
    case DogJoint::Count:
      break;
  }
  return {};
}

bool IsSwitch(DogJoint j) { return j == DogJoint::Bowl || j == DogJoint::Ripple; }

// How far a thinned curve may stray from the sampled one, in degrees or units: far below
// what a pixel shows, and below what the rig's symmetries are held to.
constexpr float kThinningTolerance = 0.002f;
// A segment spans at most this many samples: checking a span costs its length squared.
constexpr size_t kLongestThinnedSpan = 8;

// The curve between two keys, as AnimationCurve follows it.
float Between(const Keyframe& a, const Keyframe& b, float time) {
  const float dt = b.time - a.time, u = (time - a.time) / dt;
  const float u2 = u * u, u3 = u2 * u;
  return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * dt * a.outTangent +
         (-2 * u3 + 3 * u2) * b.value + (u3 - u2) * dt * b.inTangent;
}

// Whether the single segment from keys[from] to keys[to] passes within the tolerance of the
// sampled curve at every key between them and halfway between each two.
bool SegmentFits(const std::vector<Keyframe>& keys, size_t from, size_t to) {
  const Keyframe &a = keys[from], &b = keys[to];
  for (size_t i = from; i < to; ++i) {
    const float mid = 0.5f * (keys[i].time + keys[i + 1].time);
    if (std::abs(Between(a, b, mid) - Between(keys[i], keys[i + 1], mid)) > kThinningTolerance) return false;
    if (i > from && std::abs(Between(a, b, keys[i].time) - keys[i].value) > kThinningTolerance) return false;
  }
  return true;
}

// Drops the keys that the Hermite segments between their neighbours already follow: the
// samples are dense for the quick wiggles, and the slow stretches need far fewer. The baked
// clips of every dog class are most of what the animations hold in memory.
std::vector<Keyframe> Thinned(const std::vector<Keyframe>& keys) {
  if (keys.size() < 3) return keys;
  std::vector<Keyframe> out{keys.front()};
  size_t at = 0;
  while (at + 1 < keys.size()) {
    size_t to = at + 1;
    while (to + 1 < keys.size() && to - at < kLongestThinnedSpan && SegmentFits(keys, at, to + 1)) ++to;
    out.push_back(keys[to]);
    at = to;
  }
  out.shrink_to_fit();
  return out;
}

template <typename T>
T Average(eDogSize size, T (*measure)(const DogBreed&)) {
  T sum{};
  int n = 0;
  for (const DogBreed& b : DogBreeds())
    if (b.look.size == size) {
      sum += measure(b);
      ++n;
    }
  return n ? sum / float(n) : sum;
}

glm::vec2 Turn(glm::vec2 v, float degrees) {
  float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

DogPose Mix(const DogPose& a, const DogPose& b, float w) {
  DogPose out;
  for (int i = 0; i < kDogJointCount; ++i) out.v[i] = a.v[i] + (b.v[i] - a.v[i]) * w;
  return out;
}

DogClassRig MakeDogClassRig(eDogSize size) {
  DogClassRig c;
  c.size = size;
  c.scale = DogSizeScale(size);
  c.hip = Average<float>(size, [](const DogBreed& b) { return MakeDogRig(b.look).hip; });
  c.shoulderToHip = Average<float>(size, [](const DogBreed& b) { return MakeDogRig(b.look).shoulderToHip; });
  c.halfLength =
      Average<float>(size, [](const DogBreed& b) { return 0.5f * b.look.bodyLength * b.look.scale; });
  c.halfDepth = Average<float>(
      size, [](const DogBreed& b) { return kTorsoFullness * b.look.bodyHeight * b.look.scale; });
  c.centreHeight =
      Average<float>(size, [](const DogBreed& b) { return TorsoCentreHeight(b.look) * b.look.scale; });
  c.lieHeight = Average<float>(size, [](const DogBreed& b) { return MakeDogRig(b.look).lieHeight; });
  c.backHeight = Average<float>(size, [](const DogBreed& b) { return MakeDogRig(b.look).backHeight; });
  c.sideHeight = Average<float>(size, [](const DogBreed& b) { return MakeDogRig(b.look).sideHeight; });
  c.neck = Average<glm::vec3>(size, [](const DogBreed& b) { return MakeDogRig(b.look).neck; });
  c.mouth = Average<glm::vec3>(size, [](const DogBreed& b) { return MakeDogRig(b.look).mouth; });
  c.tempo = size == eDogSize::S ? 0.85f : size == eDogSize::L ? 1.12f : 1.0f;
  return c;
}

float TorsoLowest(const DogClassRig& rig, float pitch) {
  // The torso as an ellipse about its centre, which sits half the hips-to-shoulders span
  // ahead of the hips and centreHeight above them.
  float a = glm::radians(pitch), s = std::sin(a), c = std::cos(a);
  float centre = 0.5f * rig.shoulderToHip * s + rig.centreHeight * c;
  float reach = std::sqrt(rig.halfLength * s * rig.halfLength * s + rig.halfDepth * c * rig.halfDepth * c);
  return centre - reach;
}

float BowlHeight(float scale) { return 0.22f * scale; }

EatingAngles EatingPose(const DogClassRig& rig) {
  EatingAngles e;
  // The chest dips a little, never so far that it meets the ground.
  e.pitch = -8;
  while (e.pitch < 0 && rig.hip + TorsoLowest(rig, e.pitch) < 0.05f * rig.scale) e.pitch += 1;
  glm::vec2 hips(-0.5f * rig.shoulderToHip, rig.hip);
  glm::vec2 neck = hips + Turn(glm::vec2(0.5f * rig.shoulderToHip + rig.neck.x, rig.neck.y), e.pitch);
  // Nod down until the mouth is at the food.
  float target = BowlHeight(rig.scale) + 0.08f * rig.scale;
  for (e.nod = 0; e.nod > -100; e.nod -= 1)
    if ((neck + Turn(glm::vec2(rig.mouth), e.pitch + e.nod)).y <= target) break;
  return e;
}

void BakeDogMotion(AnimationClip& clip, const DogMotion& motion, float period) {
  const float length = clip.Length();
  period = std::max(period, 1e-3f);
  const int perPeriod = std::max(kMinKeysPerPeriod, int(std::ceil(period * kKeysPerSecond)));
  const float dt = period / float(perPeriod);
  const float eps = dt * 0.05f;

  // One period of samples, with slopes taken from the motion itself.
  std::vector<DogPose> at(perPeriod + 1), slope(perPeriod + 1);
  for (int i = 0; i <= perPeriod; ++i) {
    float t = float(i) * dt;
    at[i] = motion(t);
    DogPose before = motion(std::max(t - eps, 0.0f)), after = motion(std::min(t + eps, period));
    float span = std::min(t + eps, period) - std::max(t - eps, 0.0f);
    for (int j = 0; j < kDogJointCount; ++j) slope[i].v[j] = (after.v[j] - before.v[j]) / span;
  }
  const int periods = std::max(1, int(std::ceil(length / period - 1e-4f)));

  for (int j = 0; j < kDogJointCount; ++j) {
    DogJoint joint = static_cast<DogJoint>(j);
    bool moves = false;
    for (const DogPose& p : at) moves |= std::abs(p.v[j]) > 1e-4f;
    if (!moves) continue;
    for (const Output& out : OutputsOf(joint)) {
      std::vector<Keyframe> keys;
      for (int k = 0; k < periods; ++k)
        for (int i = (k == 0 ? 0 : 1); i <= perPeriod; ++i) {
          float t = float(k) * period + float(i) * dt;
          if (t > length + 1e-4f) break;
          Keyframe key;
          key.time = std::min(t, length);
          key.value = out.scale * at[i].v[j] + out.offset;
          if (IsSwitch(joint)) {
            key.value = at[i].v[j] > 0.5f ? 1.0f : 0.0f;
            key.inTangent = key.outTangent = Keyframe::Stepped;
          } else {
            key.inTangent = key.outTangent = out.scale * slope[i].v[j];
          }
          keys.push_back(key);
        }
      if (!IsSwitch(joint)) keys = Thinned(keys);
      clip.Curve(std::string(out.path), out.property, AnimationCurve(std::move(keys)));
    }
  }
}

DogPose SampleDogClip(const AnimationClip& clip, float seconds) {
  DogPose pose;
  for (int j = 0; j < kDogJointCount; ++j) {
    std::vector<Output> outs = OutputsOf(static_cast<DogJoint>(j));
    if (outs.empty()) continue;
    const Output& first = outs.front();
    for (const engine::ClipCurve& c : clip.Curves())
      if (c.path == first.path && c.property == first.property) {
        pose.v[j] = (c.curve.Evaluate(seconds) - first.offset) / first.scale;
        break;
      }
  }
  return pose;
}

}  // namespace dogpark::content
