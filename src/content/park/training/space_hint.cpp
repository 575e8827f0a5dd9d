/*
 * Makes the meshes and the looping clip of the hint as one kit, then assembles them under a
 * facility's root. The animator sits on the hint object and drives its child by name, so the name
 * "Badge" in the curves and in the builder must stay the same. The hint is switched off once
 * assembled, and the returned reference is what a facility keeps to show it later.
 */
#include "content/park/training/space_hint.h"

#include <cmath>

#include "content/park/park_map.h"
#include "content/park/props/prop_kit.h"
#include "content/park/props/prop_palette.h"
#include "content/park/training/facility_palette.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/animation_clip.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/scene_object.h"
#include "foundation/common.h"

namespace dogpark::content {
using engine::Mesh;
using engine::SceneObject;
namespace shapes = engine::shapes;
namespace pal = prop_palette;
namespace fac = facility_palette;
using shapes::Place;

namespace {

std::shared_ptr<Mesh> HintBadgeMesh() {
  auto m = std::make_shared<Mesh>();
  // A round green badge with a white plus, turned to the camera by its object.
  shapes::Add(*m, shapes::Cylinder{.radius = 1.05f, .height = 0.3f, .sides = 16, .rimRadius = 0.1f},
              engine::Shade(pal::kBuy, -0.2f), Place({0, 0, -0.05f}, {-90, 0, 0}));
  shapes::Add(*m, shapes::Cylinder{.radius = 0.9f, .height = 0.36f, .sides = 16, .rimRadius = 0.1f},
              pal::kBuy, Place({0, 0, -0.1f}, {-90, 0, 0}));
  // Both bars are lowered by half their height, 0.15 of 0.3 and 0.5 of 1.0, so that they cross at
  // the badge's middle.
  shapes::Add(*m, shapes::RoundedBox{{1.0f, 0.3f, 0.2f}, 0.08f, 1}, fac::kWhite, Place({0, -0.15f, -0.34f}));
  shapes::Add(*m, shapes::RoundedBox{{0.3f, 1.0f, 0.2f}, 0.08f, 1}, fac::kWhite, Place({0, -0.5f, -0.34f}));
  shapes::Add(*m, shapes::Cone{.radius = 0.35f, .height = 0.6f, .sides = 8}, pal::kBuy,
              Place({0, -0.85f, -0.05f}, {180, 0, 0}));
  return m;
}

std::shared_ptr<Mesh> HintRingMesh() {
  auto m = std::make_shared<Mesh>();
  constexpr int kDashes = 14;
  for (int i = 0; i < kDashes; ++i) {
    const float a = float(i) * 6.2831853f / kDashes;
    // The yaw of 90 minus the angle lays each dash's long side along the circle: at angle 0 the
    // dash sits at x = 2.3 and is turned to run along z.
    shapes::Add(*m, shapes::RoundedBox{{0.9f, 0.06f, 0.3f}, 0.1f, 1}, pal::kBuy,
                Place({2.3f * std::cos(a), 0.04f, 2.3f * std::sin(a)}, {0, -glm::degrees(a) + 90, 0}));
  }
  return m;
}

std::shared_ptr<const engine::AnimatorController> HintController() {
  auto bob = std::make_shared<engine::AnimationClip>("Bob", 1.6f, true);
  // The first and last keys are equal so that the loop has no jump, and 3.6 is also the height the
  // builder gives the badge.
  bob->Curve("Badge", engine::AnimProperty::LocalPositionY,
             engine::AnimationCurve::Smooth({{0, 3.6f}, {0.8f, 4.2f}, {1.6f, 3.6f}}, true));
  // The swell peaks at 0.4 s and is over by 0.8 s, the top of the bob, so the badge sinks back at
  // its plain size.
  bob->Curve("Badge", engine::AnimProperty::LocalScaleX,
             engine::AnimationCurve::Smooth({{0, 1}, {0.4f, 1.08f}, {0.8f, 1}, {1.6f, 1}}, true));
  bob->Curve("Badge", engine::AnimProperty::LocalScaleY,
             engine::AnimationCurve::Smooth({{0, 1}, {0.4f, 1.08f}, {0.8f, 1}, {1.6f, 1}}, true));
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddState("Bob", bob);
  return c;
}

}  // namespace

SpaceHintKit MakeSpaceHintKit() { return {HintBadgeMesh(), HintRingMesh(), HintController()}; }

SceneObject& BuildSpaceHint(SceneObject& root, const SpaceHintKit& kit, glm::vec3 at) {
  SceneObject& hint = PropJoint(root, "ObjectBuySpaceTip", at);
  PropPart(hint, "Ring", {0, 0, 0}, kit.ring, false);
  SceneObject& badge = PropJoint(hint, "Badge", {0, 3.6f, 0}, {0, ParkCameraYaw, 0});
  PropPart(badge, "Face", {0, 0, 0}, kit.badge);
  hint.Add<engine::Animator>().SetController(kit.bob);
  hint.SetActive(false);
  return hint;
}

}  // namespace dogpark::content
