#include "content/people/sponsor_model.h"

#include <cmath>
#include <vector>

#include "content/people/coach_model.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/animation_clip.h"
#include "engine/graphics/color.h"
#include "engine/scene/scene_object.h"
#include "park/helicopter/helicopter_object.h"

namespace dogpark::content {
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimProperty;

namespace {

constexpr glm::u8vec4 kSuit = engine::Rgb(0x2E3A59);
constexpr glm::u8vec4 kTie = engine::Rgb(0xE04F4F);
constexpr float kStride = 0.6f;  // seconds a step pair takes
constexpr float kPi = 3.14159265f;

CoachLook SponsorLook() {
  CoachLook look;
  look.shirt = kSuit;
  look.sleeves = kSuit;
  look.trousers = kSuit;
  look.shoes = engine::Rgb(0x2A2430);
  look.hair = engine::Rgb(0x8A6A4F);
  look.tie = kTie;
  return look;
}

// Legs and arms swing while walking, then rest.
CoachPose Walking(float t) {
  CoachPose p;
  const float s = std::sin(2 * kPi * t / kStride);
  p.legL = 28 * s;
  p.legR = -28 * s;
  p.armL = {-20 * s, -6};
  p.armR = {20 * s, 6};
  p.bob = 0.06f * std::abs(std::cos(2 * kPi * t / kStride));
  return p;
}

// The walk times of both scenes: out of the door and over, back and in.
constexpr float kOutStep = 1.6f, kOutArrive = 5.6f, kWaveFrom = 6.6f, kWaveTo = 9.8f;
constexpr float kBackTurn = 0.6f, kBackArrive = 4.6f, kBackIn = 6.0f;

CoachPose GetOffPose(float t, float) {
  if (t > kOutStep - 0.6f && t < kOutArrive) return Walking(t);
  CoachPose p;
  if (t > kWaveFrom && t < kWaveTo) {
    // A friendly wave with the right hand, and a nod.
    p.armR = {165, 25 + 20 * std::sin(2 * kPi * (t - kWaveFrom) / 0.8f)};
    p.nod = 6 * std::sin(2 * kPi * (t - kWaveFrom) / 1.6f);
  }
  return p;
}

CoachPose BackPose(float t, float) {
  if (t > kBackTurn && t < kBackIn) return Walking(t);
  return {};
}

// Facing a direction in the xz plane, as the dogs and coaches are turned (+x at yaw 0).
float Yaw(glm::vec3 from, glm::vec3 to) { return std::atan2(-(to.z - from.z), to.x - from.x) * 180.0f / kPi; }
constexpr float kFaceCamera = -40;  // the park camera looks from +x, +z

void Move(AnimationClip& clip, std::initializer_list<std::pair<float, glm::vec3>> path) {
  std::vector<engine::Keyframe> x, y, z;
  for (const auto& [t, at] : path) {
    x.push_back({t, at.x});
    y.push_back({t, at.y});
    z.push_back({t, at.z});
  }
  // Straight legs between the points: a walk keeps its pace.
  auto line = [](std::vector<engine::Keyframe> keys) {
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
      const float slope = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
      keys[i].outTangent = slope;
      keys[i + 1].inTangent = slope;
    }
    return AnimationCurve(std::move(keys));
  };
  clip.Curve("", AnimProperty::LocalPositionX, line(x));
  clip.Curve("", AnimProperty::LocalPositionY, line(y));
  clip.Curve("", AnimProperty::LocalPositionZ, line(z));
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> SponsorController(glm::vec3 door, glm::vec3 stand) {
  const glm::vec3 step{door.x, 0, door.z + 1.4f};  // on the pad below the doorway
  const glm::vec3 inside{door.x, door.y, door.z - 1.6f};
  constexpr int kSamples = 150;  // a tenth of a second
  auto getOff = BakeCoachClip("GetOff", GetOffPose, HelicopterObject::GetOffSeconds, false, kSamples);
  Move(*getOff, {{0, inside}, {kOutStep - 0.7f, door}, {kOutStep, step}, {kOutArrive, stand}});
  const float out = Yaw(door, step), over = Yaw(step, stand);
  getOff->Curve("", AnimProperty::LocalEulerY,
                AnimationCurve::Polyline({{0, out},
                                          {kOutStep, out},
                                          {kOutStep + 0.3f, over},
                                          {kOutArrive, over},
                                          {kOutArrive + 0.7f, kFaceCamera}}));

  auto back = BakeCoachClip("Back", BackPose, HelicopterObject::BackSeconds, false, kSamples);
  Move(*back,
       {{0, stand}, {kBackTurn, stand}, {kBackArrive, step}, {kBackIn - 0.6f, door}, {kBackIn, inside}});
  const float home = Yaw(stand, step), in = Yaw(step, door);
  back->Curve("", AnimProperty::LocalEulerY,
              AnimationCurve::Polyline(
                  {{0, kFaceCamera}, {kBackTurn, home}, {kBackArrive, home}, {kBackArrive + 0.3f, in}}));

  auto c = std::make_shared<engine::AnimatorController>();
  c->AddState("Aboard", nullptr);
  c->AddState("GetOff", getOff);
  c->AddState("Back", back);
  return c;
}

engine::SceneObject& BuildSponsor(engine::SceneObject& parent,
                                  std::shared_ptr<const engine::AnimatorController> controller) {
  const CoachParts parts = MakeCoachParts(SponsorLook());
  return BuildCoach(parent, "Sponsor", parts, std::move(controller));
}

}  // namespace dogpark::content
