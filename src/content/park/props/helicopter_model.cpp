#include "content/park/props/helicopter_model.h"

#include <vector>

#include "content/park/props/prop_kit.h"
#include "content/park/props/prop_palette.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/animation_clip.h"
#include "engine/graphics/color.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/scene_object.h"
#include "park/helicopter/helicopter_object.h"

namespace dogpark::content {
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimProperty;
using engine::Mesh;
using engine::SceneObject;
namespace shapes = engine::shapes;
namespace pal = prop_palette;
using shapes::Place;

namespace {

// A cabin 6 long, the whole 13 with the tail; the skids' soles at y = 0.
constexpr float kSkidHeight = 1.0f;
constexpr glm::vec3 kCabin{0, kSkidHeight + 1.7f, 0};
constexpr glm::vec3 kMast{0.2f, kSkidHeight + 3.9f, 0};
constexpr glm::vec3 kTailHub{-8.3f, kSkidHeight + 2.6f, 0.45f};
constexpr float kBlade = 6.2f;  // main rotor radius

std::shared_ptr<Mesh> BodyMesh() {
  auto m = std::make_shared<Mesh>();
  const glm::u8vec4 paint = pal::kRoofYellow;
  // The cabin: a soft egg with a white band, the glass nose and a side window by the door.
  shapes::Add(*m, shapes::Sphere{{3.2f, 1.8f, 1.9f}, 14, 7},
              shapes::Paint(engine::Shade(paint, -0.15f), paint), Place(kCabin));
  shapes::Add(*m, shapes::Sphere{{3.25f, 0.35f, 1.95f}, 14, 3}, pal::kPaper,
              Place(kCabin + glm::vec3(0, -0.5f, 0)));
  shapes::Add(*m, shapes::Sphere{{1.9f, 1.35f, 1.55f}, 12, 6}, pal::kGlass,
              Place(kCabin + glm::vec3(1.75f, 0.3f, 0)));
  for (float side : {-1.0f, 1.0f})
    shapes::Add(*m, shapes::RoundedBox{{1.6f, 1.1f, 0.2f}, 0.3f, 1}, pal::kGlass,
                Place(kCabin + glm::vec3(-0.3f, 0.25f, side * 1.72f)));
  // The doorway's frame on the left.
  shapes::Add(*m, shapes::RoundedBox{{1.9f, 1.8f, 0.14f}, 0.2f, 1}, engine::Shade(paint, -0.25f),
              Place(kCabin + glm::vec3(-0.3f, -1.6f, 1.8f)));
  // The tail boom, a fin with a red tip, a small tailplane.
  shapes::Add(*m, shapes::Capsule{.radius = 0.45f, .height = 7.2f, .sides = 8, .segments = 1}, paint,
              Place({-2.2f, kSkidHeight + 2.3f, 0}, {0, 0, 86}));
  shapes::Add(*m, shapes::RoundedBox{{1.2f, 2.0f, 0.25f}, 0.2f, 1}, paint,
              Place({-8.4f, kSkidHeight + 2.4f, 0}, {0, 0, 18}));
  shapes::Add(*m, shapes::RoundedBox{{0.9f, 0.5f, 0.3f}, 0.15f, 1}, pal::kRoofRed,
              Place({-8.95f, kSkidHeight + 4.0f, 0}, {0, 0, 18}));
  shapes::Add(*m, shapes::RoundedBox{{0.8f, 0.15f, 2.2f}, 0.07f, 1}, pal::kRoofRed,
              Place({-7.4f, kSkidHeight + 2.1f, 0}));
  // The engine housing and the mast.
  shapes::Add(*m, shapes::RoundedBox{{2.6f, 0.9f, 1.6f}, 0.4f, 1}, pal::kPaper,
              Place({-0.4f, kSkidHeight + 3.2f, 0}));
  shapes::Add(*m, shapes::Cylinder{.radius = 0.18f, .height = 0.8f, .sides = 6}, pal::kIron,
              Place({kMast.x, kMast.y - 0.8f, 0}));
  // Skids on two struts each.
  for (float side : {-1.0f, 1.0f}) {
    shapes::Add(*m, shapes::Capsule{.radius = 0.16f, .height = 6.4f, .sides = 6, .segments = 1}, pal::kIron,
                Place({-3.4f, 0.16f, side * 1.7f}, {0, 0, -90}));
    for (float x : {-1.4f, 1.2f})
      shapes::Add(*m, shapes::Cylinder{.radius = 0.1f, .height = 1.2f, .sides = 5}, pal::kIron,
                  Place({x, 0.15f, side * 1.6f}, {side * 12, 0, 0}));
  }
  // A paw on each flank of the boom's root.
  for (float side : {-1.0f, 1.0f})
    AddPawPrint(*m, 1.0f, pal::kRoofRed,
                Place(kCabin + glm::vec3(-2.6f, 0.3f, side * 1.2f), {0, side > 0 ? 180.0f : 0.0f, 0}));
  return m;
}

std::shared_ptr<Mesh> RotorMesh(float radius, float chord) {
  auto m = std::make_shared<Mesh>();
  shapes::Add(*m, shapes::Sphere{{0.35f, 0.2f, 0.35f}, 6, 3}, pal::kInk);
  shapes::Add(*m, shapes::RoundedBox{{2 * radius, 0.1f, chord}, 0.05f, 1}, engine::Shade(pal::kIron, -0.1f));
  // Red tips: the blades' turn reads in a still frame.
  for (float end : {-1.0f, 1.0f})
    shapes::Add(*m, shapes::RoundedBox{{0.7f, 0.12f, chord + 0.02f}, 0.05f, 1}, pal::kRoofRed,
                Place({end * (radius - 0.35f), 0, 0}));
  return m;
}

// The rotor angle over a clip: full speed is turnsPerSecond; the speed runs linearly from
// one key to the next, so the angle is integrated key by key.
AnimationCurve Spin(std::initializer_list<glm::vec2> speedKeys, float turnsPerSecond) {
  std::vector<glm::vec2> keys(speedKeys);
  std::vector<engine::Keyframe> out;
  float angle = 0;
  constexpr float kStep = 0.25f;
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    for (float t = keys[i].x; t < keys[i + 1].x - 1e-4f; t += kStep) {
      const float u = (t - keys[i].x) / (keys[i + 1].x - keys[i].x);
      const float speed = 360 * turnsPerSecond * (keys[i].y + (keys[i + 1].y - keys[i].y) * u);
      out.push_back({t, angle, speed, speed});
      const float next = std::min(t + kStep, keys[i + 1].x);
      const float u2 = (next - keys[i].x) / (keys[i + 1].x - keys[i].x);
      const float speed2 = 360 * turnsPerSecond * (keys[i].y + (keys[i + 1].y - keys[i].y) * u2);
      angle += (speed + speed2) / 2 * (next - t);
    }
  }
  const float last = 360 * turnsPerSecond * keys.back().y;
  out.push_back({keys.back().x, angle, last, last});
  return AnimationCurve(std::move(out));
}

// A rate that turns smoothly at sixty frames without strobing into a standstill.
constexpr float kMainTurns = 1.7f;
constexpr float kTailTurns = 3.1f;

}  // namespace

std::shared_ptr<const engine::AnimatorController> HelicopterController() {
  const float in = HelicopterObject::FlyInSeconds, out = HelicopterObject::FlyOutSeconds;
  // In: from 60 west and 32 up, on a slowing glide to a hover over the pad at 5.5 s, down
  // onto the skids by 7.5 s with a little settle; the rotors run down after touching.
  auto fly1 = std::make_shared<AnimationClip>("Fly1", in, false);
  // Keys with their own slopes: the machine must never dip below the pad or back up.
  fly1->Curve("", AnimProperty::LocalPositionX,
              AnimationCurve({{0, -60, 18, 18}, {3, -14, 10, 10}, {5.5f, 0, 0, 0}}));
  fly1->Curve("", AnimProperty::LocalPositionY,
              AnimationCurve({{0, 32, -8, -8},
                              {3, 12, -5, -5},
                              {5.5f, 4, -2.5f, -2.5f},
                              {7.3f, 0, -0.8f, 0},
                              {7.6f, 0.12f, 0, 0},
                              {7.9f, 0, 0, 0}}));
  fly1->Curve("Body", AnimProperty::LocalEulerZ, AnimationCurve::Smooth({{0, -8}, {3, -6}, {5, 6}, {6, 0}}));
  fly1->Curve("Body", AnimProperty::LocalEulerX,
              AnimationCurve::Smooth({{0, 0}, {4.5f, 3}, {6.5f, -1}, {7.5f, 0}}));
  fly1->Curve("Body/Rotor", AnimProperty::LocalEulerY, Spin({{0, 1}, {7.5f, 1}, {in, 0}}, kMainTurns));
  fly1->Curve("Body/TailRotor", AnimProperty::LocalEulerZ, Spin({{0, 1}, {7.5f, 1}, {in, 0}}, kTailTurns));
  // Out: the rotors come up to speed, it rises, dips its nose and climbs away east.
  auto fly2 = std::make_shared<AnimationClip>("Fly2", out, false);
  fly2->Curve("Body/Rotor", AnimProperty::LocalEulerY, Spin({{0, 0}, {2.5f, 1}, {out, 1}}, kMainTurns));
  fly2->Curve("Body/TailRotor", AnimProperty::LocalEulerZ, Spin({{0, 0}, {2.5f, 1}, {out, 1}}, kTailTurns));
  // Keys with their own slopes here too: it stays on its skids until it lifts.
  fly2->Curve("", AnimProperty::LocalPositionY,
              AnimationCurve({{0, 0, 0, 0}, {2.6f, 0, 0, 0}, {4.5f, 6, 5, 5}, {out, 40, 9, 9}}));
  fly2->Curve("", AnimProperty::LocalPositionX,
              AnimationCurve({{0, 0, 0, 0}, {4, 0, 0, 0}, {out, 70, 20, 20}}));
  fly2->Curve("Body", AnimProperty::LocalEulerZ,
              AnimationCurve({{0, 0, 0, 0}, {4, 0, 0, 0}, {5.5f, -10, 0, 0}, {out, -6, 0, 0}}));
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddState("Landed", nullptr);
  c->AddState("Fly1", fly1);
  c->AddState("Fly2", fly2);
  return c;
}

void BuildHelicopterModel(SceneObject& helicopter, std::shared_ptr<const engine::AnimatorController> fly) {
  SceneObject& body = PropPart(helicopter, "Body", {0, 0, 0}, BodyMesh());
  PropPart(body, "Rotor", kMast, RotorMesh(kBlade, 0.5f));
  SceneObject& tail = PropJoint(body, "TailRotor", kTailHub);
  // The tail rotor turns about z, its blades upright beside the fin.
  PropPart(tail, "Blades", {0, 0, 0}, RotorMesh(1.3f, 0.3f)).GetTransform().SetLocalEuler({90, 0, 0});
  helicopter.Add<engine::Animator>().SetController(std::move(fly));
}

}  // namespace dogpark::content
