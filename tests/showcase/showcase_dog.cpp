// The showcase's dog: a toy pup of soft shapes, one object per moving part, and the clips
// that make it trot round the fountain.
#include <memory>

#include "engine/graphics/animation.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/scene_object.h"
#include "showcase/showcase_palette.h"
#include "showcase/showcase_parts.h"

namespace showcase::parts {
using namespace engine;
using namespace engine::shapes;
using namespace showcase::palette;

namespace {

// Proportions, in world units: a big head on a short body reads at a few dozen pixels.
constexpr float kHipHeight = 1.0f;
constexpr float kLegLength = 0.95f;
constexpr float kBodyLength = 1.9f;
constexpr float kTrotSeconds = 0.46f;
constexpr float kRoundSeconds = 12;

SceneObject& Part(const char* name, SceneObject& parent, glm::vec3 at, std::shared_ptr<Mesh> mesh) {
  SceneObject& o = SceneObject::Create(name, &parent);
  o.GetTransform().SetLocalPosition(at);
  o.Add<MeshRenderer>(std::move(mesh));
  return o;
}

std::shared_ptr<Mesh> TorsoMesh() {
  auto m = std::make_shared<Mesh>();
  // Along x, centred on the hips' height.
  Add(*m, Capsule{0.56f, kBodyLength + 0.2f, 12, 3}, kCoat,
      Place({kBodyLength / 2 + 0.1f, 0, 0}, {0, 0, 90}));
  // A light chest and belly, a darker saddle on the back.
  Add(*m, Sphere{{0.5f, 0.46f, 0.44f}, 10, 6}, kCoatLight, Place({0.72f, -0.1f, 0}));
  Add(*m, Sphere{{0.75f, 0.2f, 0.42f}, 10, 5}, kCoatDark, Place({-0.15f, 0.42f, 0}));
  // The collar, with its tag.
  Add(*m, Torus{0.47f, 0.1f, 14, 6}, kCollar, Place({0.82f, 0.24f, 0}, {0, 0, 72}));
  Add(*m, Sphere{glm::vec3(0.13f), 8, 4}, kTag, Place({1.18f, -0.12f, 0}));
  return m;
}

std::shared_ptr<Mesh> HeadMesh() {
  auto m = std::make_shared<Mesh>();
  Add(*m, Sphere{{0.74f, 0.68f, 0.7f}, 14, 8}, kCoat);
  // A pale mask from the eyes down to the muzzle.
  Add(*m, Sphere{{0.5f, 0.42f, 0.5f}, 12, 6}, kCoatLight, Place({0.34f, -0.2f, 0}));
  Add(*m, Sphere{{0.48f, 0.32f, 0.38f}, 12, 6}, kCoatLight, Place({0.62f, -0.2f, 0}));
  Add(*m, Sphere{{0.17f, 0.13f, 0.2f}, 8, 4}, kInk, Place({1.06f, -0.1f, 0}));
  // A small smile under the nose.
  Add(*m, Sphere{{0.05f, 0.05f, 0.16f}, 6, 3}, kInk, Place({0.98f, -0.34f, 0}));
  for (float side : {-1.0f, 1.0f}) {
    Add(*m, Sphere{{0.11f, 0.15f, 0.11f}, 8, 4}, kInk, Place({0.58f, 0.14f, side * 0.3f}));
    Add(*m, Sphere{glm::vec3(0.045f), 6, 3}, kWhite, Place({0.66f, 0.2f, side * 0.31f}));
    Add(*m, Sphere{{0.08f, 0.06f, 0.12f}, 6, 3}, kBlush, Place({0.5f, -0.12f, side * 0.5f}));
  }
  return m;
}

std::shared_ptr<Mesh> EarMesh() {
  auto m = std::make_shared<Mesh>();
  // A soft flap that hangs from its top.
  Add(*m, Sphere{{0.24f, 0.5f, 0.13f}, 8, 5}, kCoatDark, Place({0, -0.36f, 0}));
  return m;
}

std::shared_ptr<Mesh> TailMesh() {
  auto m = std::make_shared<Mesh>();
  // Up and back, with a pale tip.
  Add(*m, Capsule{0.13f, 0.95f, 8, 2}, kCoat, Place({0, 0, 0}, {0, 0, 40}));
  Add(*m, Sphere{glm::vec3(0.16f), 8, 4}, kCoatLight, Place({-0.55f, 0.66f, 0}));
  return m;
}

std::shared_ptr<Mesh> LegMesh(glm::u8vec4 coat) {
  auto m = std::make_shared<Mesh>();
  // Hangs from the hip, the paw resting on the ground when straight.
  Add(*m, Capsule{0.2f, kLegLength, 8, 2}, coat, Place({0, -kLegLength, 0}));
  Add(*m, Sphere{{0.26f, 0.17f, 0.24f}, 8, 4}, kCoatLight, Place({0.06f, -kLegLength + 0.12f, 0}));
  return m;
}

// A loop through the points, smooth at the seam.
AnimationCurve Loop(std::initializer_list<glm::vec2> points) { return AnimationCurve::Smooth(points, true); }

}  // namespace

SceneObject& BuildDog(SceneObject& parent) {
  SceneObject& dog = SceneObject::Create("Dog", &parent);
  SceneObject& body = Part("Body", dog, {0, kHipHeight, 0}, TorsoMesh());
  SceneObject& head = Part("Head", body, {kBodyLength / 2 + 0.45f, 0.8f, 0}, HeadMesh());
  auto ear = EarMesh();
  // Hung just outside the skull, so they flop clear of it.
  Part("EarL", head, {-0.05f, 0.48f, 0.66f}, ear).GetTransform().SetLocalEuler({18, 0, 0});
  Part("EarR", head, {-0.05f, 0.48f, -0.66f}, ear).GetTransform().SetLocalEuler({-18, 0, 0});
  Part("Tail", body, {-kBodyLength / 2 - 0.05f, 0.25f, 0}, TailMesh());
  // The far legs a shade darker, so the four read apart.
  auto nearLeg = LegMesh(kCoat), farLeg = LegMesh(Shade(kCoat, -0.1f));
  const float front = kBodyLength / 2 - 0.15f, back = -kBodyLength / 2 + 0.15f, side = 0.3f;
  Part("LegFL", body, {front, 0, side}, nearLeg);
  Part("LegFR", body, {front, 0, -side}, farLeg);
  Part("LegBL", body, {back, 0, side}, nearLeg);
  Part("LegBR", body, {back, 0, -side}, farLeg);
  return dog;
}

std::shared_ptr<AnimatorController> DogController() {
  const float t = kTrotSeconds, q = t / 4;
  // Diagonal pairs swing together; the body rises twice a stride, as the legs pass under it.
  auto swing = Loop({{0, 30}, {2 * q, -30}, {t, 30}});
  auto counter = Loop({{0, -30}, {2 * q, 30}, {t, -30}});
  auto trot = std::make_shared<AnimationClip>("Trot", t, true);
  trot->Curve("Dog/Body/LegFL", AnimProperty::LocalEulerZ, swing)
      .Curve("Dog/Body/LegBR", AnimProperty::LocalEulerZ, swing)
      .Curve("Dog/Body/LegFR", AnimProperty::LocalEulerZ, counter)
      .Curve("Dog/Body/LegBL", AnimProperty::LocalEulerZ, counter)
      .Curve("Dog/Body", AnimProperty::LocalPositionY,
             Loop({{0, kHipHeight - 0.08f},
                   {q, kHipHeight + 0.1f},
                   {2 * q, kHipHeight - 0.08f},
                   {3 * q, kHipHeight + 0.1f},
                   {t, kHipHeight - 0.08f}}))
      .Curve("Dog/Body", AnimProperty::LocalEulerZ, Loop({{0, -3}, {2 * q, 3}, {t, -3}}))
      .Curve("Dog/Body/Head", AnimProperty::LocalEulerZ,
             Loop({{0, 4}, {q, -5}, {2 * q, 4}, {3 * q, -5}, {t, 4}}))
      .Curve("Dog/Body/Head/EarL", AnimProperty::LocalEulerX,
             Loop({{0, 12}, {q, 30}, {2 * q, 12}, {3 * q, 30}, {t, 12}}))
      .Curve("Dog/Body/Head/EarR", AnimProperty::LocalEulerX,
             Loop({{0, -12}, {q, -30}, {2 * q, -12}, {3 * q, -30}, {t, -12}}))
      .Curve("Dog/Body/Tail", AnimProperty::LocalEulerY, Loop({{0, -35}, {2 * q, 35}, {t, -35}}));

  // Once round the fountain; the turn of the pivot carries the dog along the circle.
  auto round = std::make_shared<AnimationClip>("Round", kRoundSeconds, true);
  round->Curve("", AnimProperty::LocalEulerY, AnimationCurve::Linear(0, 0, kRoundSeconds, 360));

  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Trot", trot, 1, 0);
  controller->AddState("Round", round, 1, 1);
  return controller;
}

}  // namespace showcase::parts
