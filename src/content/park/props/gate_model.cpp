#include "content/park/props/gate_model.h"

#include <cmath>
#include <memory>
#include <vector>

#include "content/park/park_facing.h"
#include "content/park/props/prop_kit.h"
#include "content/park/props/prop_palette.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/animation_clip.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene_object.h"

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

constexpr float kPostSize = 1.4f;
constexpr float kPostHeight = 7.5f;
constexpr float kLeafHeight = 3.2f;
constexpr float kLeafWidth = kGateOpening / 2 - 0.1f;  // a small gap where the leaves meet
const float kHalf = kGateOpening / 2 + kPostSize / 2;  // post centres from the middle

std::shared_ptr<Mesh> FrameMesh() {
  auto m = std::make_shared<Mesh>();
  for (float side : {-1.0f, 1.0f}) {
    // Stone foot, wooden post, a round cap in the roof colour.
    shapes::Add(*m, shapes::RoundedBox{{kPostSize + 0.5f, 0.8f, kPostSize + 0.5f}, 0.2f, 1}, pal::kStone,
                Place({0, 0, side * kHalf}));
    shapes::Add(*m, shapes::RoundedBox{{kPostSize, kPostHeight, kPostSize}, 0.3f, 1},
                shapes::Paint(engine::Shade(pal::kWood, -0.1f), pal::kWood), Place({0, 0.5f, side * kHalf}));
    shapes::Add(*m, shapes::Sphere{{0.95f, 0.8f, 0.95f}, 8, 4}, pal::kRoofRed,
                Place({0, kPostHeight + 0.9f, side * kHalf}));
  }
  // The arch: a curved beam of short soft segments between the post tops.
  constexpr int kArchPieces = 6;
  const float span = 2 * kHalf;
  for (int i = 0; i < kArchPieces; ++i) {
    float t0 = float(i) / kArchPieces, t1 = float(i + 1) / kArchPieces;
    auto at = [&](float t) {
      float z = -kHalf + span * t;
      float y = kPostHeight - 0.6f + 1.3f * (1 - (2 * t - 1) * (2 * t - 1));
      return glm::vec2(z, y);
    };
    glm::vec2 a = at(t0), b = at(t1), mid = (a + b) * 0.5f;
    float len = glm::length(b - a) + 0.35f;
    float tilt = glm::degrees(std::atan2(b.y - a.y, b.x - a.x));
    // The beam lies along z; a positive turn about x tips +z down, so tip by -tilt.
    // A round tube: cylinders rise along y, so lay each along z first.
    shapes::Add(*m, shapes::Cylinder{.radius = 0.45f, .height = len, .sides = 8}, pal::kRoofRed,
                Place({0, mid.y, mid.x}, {90 - tilt, 0, 0}) * Place({0, -len / 2, 0}));
  }
  // The sign hangs in the middle of the arch, facing the road and the park alike.
  const float signY = kPostHeight - 1.9f;
  shapes::Add(*m, shapes::RoundedBox{{0.5f, 1.7f, 4.2f}, 0.22f, 1}, pal::kPaper, Place({0, signY, 0}));
  shapes::Add(*m, shapes::RoundedBox{{0.62f, 0.3f, 4.4f}, 0.12f, 1}, pal::kRoofYellow,
              Place({0, signY - 0.1f, 0}));
  for (float side : {-1.0f, 1.0f}) {
    // Paw prints on both faces of the sign, its ropes to the arch.
    AddPawPrint(*m, 1.1f, pal::kInk, Place({side * 0.28f, signY + 0.95f, 0}, {0, -side * 90.0f, 0}));
    shapes::Add(*m, shapes::Cylinder{.radius = 0.07f, .height = 0.9f, .sides = 4}, pal::kInk,
                Place({0, signY + 1.6f, side * 1.6f}));
  }
  return m;
}

// A leaf hinged at its own origin, reaching along -z: a frame of rails and pickets.
std::shared_ptr<Mesh> LeafMesh() {
  auto m = std::make_shared<Mesh>();
  const glm::u8vec4 rail = pal::kPaper;
  const glm::u8vec4 picket = pal::kRoofBlue;
  for (float y : {0.9f, 2.4f})
    shapes::Add(*m, shapes::Cylinder{.radius = 0.17f, .height = kLeafWidth, .sides = 6}, rail,
                Place({0, y, 0}, {-90, 0, 0}));
  constexpr int kPickets = 4;
  for (int i = 0; i < kPickets; ++i) {
    float z = -0.3f - (kLeafWidth - 0.6f) * float(i) / (kPickets - 1);
    // Taller towards the middle, so the closed door makes a gentle dip.
    float h = kLeafHeight - 0.45f * float(i) / (kPickets - 1);
    // Round pickets with pointed tops, like a toy fence.
    shapes::Add(*m, shapes::Cylinder{.radius = 0.26f, .height = h - 0.5f, .sides = 6}, picket,
                Place({0, 0.3f, z}));
    shapes::Add(*m, shapes::Cone{.radius = 0.26f, .height = 0.5f, .sides = 6}, picket,
                Place({0, h - 0.2f, z}));
  }
  return m;
}

std::shared_ptr<Mesh> LockMesh() {
  auto m = std::make_shared<Mesh>();
  // A heavy chain across the opening at waist height, from post to post: short iron bars
  // with round links at the joins, sagging to the padlock in the middle.
  constexpr int kBars = 6;
  auto chainAt = [](float t) {
    float z = -kGateOpening / 2 - 0.2f + (kGateOpening + 0.4f) * t;
    return glm::vec2(z, 2.4f - 0.7f * (1 - (2 * t - 1) * (2 * t - 1)));
  };
  for (int i = 0; i < kBars; ++i) {
    glm::vec2 a = chainAt(float(i) / kBars), b = chainAt(float(i + 1) / kBars), mid = (a + b) * 0.5f;
    float len = glm::length(b - a);
    float tilt = glm::degrees(std::atan2(b.y - a.y, b.x - a.x));
    shapes::Add(*m, shapes::Cylinder{.radius = 0.13f, .height = len, .sides = 6}, pal::kIron,
                Place({0, mid.y, mid.x}, {90 - tilt, 0, 0}) * Place({0, -len / 2, 0}));
    shapes::Add(*m, shapes::Sphere{glm::vec3(0.22f), 6, 4}, pal::kIron, Place({0, b.y, b.x}));
  }
  shapes::Add(*m, shapes::Torus{.radius = 0.42f, .tubeRadius = 0.13f, .sides = 8, .tubeSides = 4}, pal::kIron,
              Place({0, 1.35f, 0}, {0, 0, 90}));
  shapes::Add(*m, shapes::RoundedBox{{0.7f, 1.1f, 1.2f}, 0.3f, 1}, pal::kCoin, Place({0, 0.3f, 0}));
  for (float side : {-1.0f, 1.0f})
    shapes::Add(*m, shapes::Sphere{{0.06f, 0.2f, 0.14f}, 6, 4}, pal::kInk, Place({side * 0.36f, 0.8f, 0}));
  return m;
}

// One clip for both leaves from an openness curve (0 shut, 1 open): the left swings by
// positive degrees, the right by negative ones, both in towards the park.
std::shared_ptr<AnimationClip> LeafClip(const char* name, float seconds,
                                        std::initializer_list<glm::vec2> openness) {
  auto clip = std::make_shared<AnimationClip>(name, seconds, false);
  std::vector<engine::Keyframe> left, right;
  AnimationCurve shape = AnimationCurve::Smooth(openness);
  for (const engine::Keyframe& k : shape.Keys()) {
    engine::Keyframe l = k, r = k;
    l.value *= kGateLeafOpenDegrees;
    l.inTangent *= kGateLeafOpenDegrees;
    l.outTangent *= kGateLeafOpenDegrees;
    r.value *= -kGateLeafOpenDegrees;
    r.inTangent *= -kGateLeafOpenDegrees;
    r.outTangent *= -kGateLeafOpenDegrees;
    left.push_back(l);
    right.push_back(r);
  }
  clip->Curve("LeafL", AnimProperty::LocalEulerY, AnimationCurve(std::move(left)));
  clip->Curve("LeafR", AnimProperty::LocalEulerY, AnimationCurve(std::move(right)));
  return clip;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> GateDoorController() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddState("Shut", nullptr);
  // A dog takes about a second to pass: open quickly, hold, close with a little bounce.
  c->AddState("Open",
              LeafClip("Open", 1.8f, {{0, 0}, {0.35f, 1.0f}, {1.2f, 1.0f}, {1.65f, -0.04f}, {1.8f, 0}}))
      .Then("Shut");
  c->AddState("OpenStill", LeafClip("OpenStill", 0.5f, {{0, 0}, {0.4f, 1.03f}, {0.5f, 1.0f}}));
  c->AddState("Close", LeafClip("Close", 0.6f, {{0, 1.0f}, {0.5f, -0.04f}, {0.6f, 0}})).Then("Shut");
  return c;
}

void BuildGateModel(SceneObject& root, std::shared_ptr<const engine::AnimatorController> door) {
  root.Add<engine::MeshRenderer>(SeenInThePark(*FrameMesh()));
  auto& tap = root.Add<engine::BoxCollider>();
  tap.size = {3, kPostHeight + 2, 2 * kHalf + kPostSize};
  tap.center = {0, tap.size.y / 2, 0};

  SceneObject& doorObject = PropJoint(root, "Door", {0, 0, 0});
  auto leaf = LeafMesh();
  PropPart(doorObject, "LeafL", {0, 0, kGateOpening / 2}, leaf);
  // The right leaf is the left one turned about its hinge: the turn sits on a child so the
  // animated angle on LeafR stays a plain swing from zero.
  SceneObject& right = PropJoint(doorObject, "LeafR", {0, 0, -kGateOpening / 2});
  PropPart(right, "Leaf", {0, 0, 0}, leaf).GetTransform().SetLocalEuler({0, 180, 0});
  engine::Animator& swing = doorObject.Add<engine::Animator>();
  swing.poseWhenDrawn = true;  // its curves turn the leaves only
  swing.SetController(std::move(door));

  PropPart(root, "Lock", {0.4f, 0, 0}, LockMesh());
}

}  // namespace dogpark::content
