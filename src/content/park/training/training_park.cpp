/*
 * Builds the training park's object tree under a given parent and connects it to
 * TrainingBaseObject. BuildTrainingPark passes on the scenery lists, then hangs the hint below the
 * root: ObjectTips carries the animator and the tap sphere, while its child Badge carries the part
 * that bounces. The hint starts inactive. The park component and the GameSystem are both given
 * plain pointers into this tree, so those pointers hold good only while the tree lives.
 */
#include "content/park/training/training_park.h"
#include "content/park/park_map.h"

#include <memory>

#include "content/park/park_decorations.h"
#include "content/park/props/prop_kit.h"
#include "content/park/props/prop_palette.h"
#include "content/park/training/facility_kit.h"
#include "content/park/training/facility_palette.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/animation_clip.h"
#include "engine/graphics/color.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene_object.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "park/training/training_base_object.h"

namespace dogpark::content {
using engine::Mesh;
using engine::SceneObject;
namespace shapes = engine::shapes;
namespace kit = facility_kit;
namespace pal = prop_palette;
namespace fac = facility_palette;
using shapes::Place;

namespace {

constexpr float kFaceCameraYaw = ParkCameraYaw;
constexpr float kHover = 10.0f;      // above a locked plot's sign and its trees
constexpr float kBadgeScale = 1.8f;  // large enough to find from across the park

// A big green coin badge with an open padlock: "you can build here now".
std::shared_ptr<Mesh> UnlockBadgeMesh() {
  auto m = std::make_shared<Mesh>();
  // Faces -z (its object turns it to the camera).
  shapes::Add(*m, shapes::Cylinder{.radius = 2.1f, .height = 0.45f, .sides = 20, .rimRadius = 0.18f},
              engine::Shade(pal::kBuy, -0.25f), Place({0, 0, 0.1f}, {-90, 0, 0}));
  // Turning a disc by -90 degrees about x points its height towards -z. This one ends at 0.05 -
  // 0.55 = -0.5 and the darker one at 0.1 - 0.45 = -0.35, so the wider dark disc shows as a rim
  // behind it.
  shapes::Add(*m, shapes::Cylinder{.radius = 1.85f, .height = 0.55f, .sides = 20, .rimRadius = 0.18f},
              pal::kBuy, Place({0, 0, 0.05f}, {-90, 0, 0}));
  // The padlock, its shackle swung open.
  shapes::Add(*m, shapes::RoundedBox{{1.7f, 1.3f, 0.3f}, 0.25f, 2}, fac::kWhite, Place({0, -1.05f, -0.55f}));
  // The torus lies flat in its own frame, so the 1.2 stretch along z is applied before the 90
  // degree turn and comes out as extra height. The shift of 0.45 in x makes the shackle look open.
  shapes::Add(*m, shapes::Torus{.radius = 0.55f, .tubeRadius = 0.16f, .sides = 12, .tubeSides = 5},
              fac::kWhite,
              Place({0.45f, 0.5f, -0.55f}, {90, 0, 0}) * Place({0, 0, 0}, {0, 0, 0}, {1, 1, 1.2f}));
  shapes::Add(*m, shapes::Sphere{.radii = {0.16f, 0.22f, 0.1f}, .sides = 6, .rings = 3},
              engine::Shade(pal::kBuy, -0.3f), Place({0, -0.45f, -0.72f}));
  // A coin peeking from behind: building costs money.
  shapes::Add(*m, shapes::Cylinder{.radius = 0.8f, .height = 0.25f, .sides = 14, .rimRadius = 0.06f},
              fac::kGold, Place({1.75f, 1.45f, -0.2f}, {-90, 0, 0}));
  // The inner disc ends at z = -0.55 and the gold one at -0.45, so their faces never lie in one
  // plane and flicker.
  shapes::Add(*m, shapes::Cylinder{.radius = 0.5f, .height = 0.3f, .sides = 12}, fac::kGoldDeep,
              Place({1.75f, 1.45f, -0.25f}, {-90, 0, 0}));
  // A pointer under the badge.
  shapes::Add(*m, shapes::Cone{.radius = 0.7f, .height = 1.2f, .sides = 10}, pal::kBuy,
              Place({0, -1.95f, 0}, {180, 0, 0}));
  return m;
}

std::shared_ptr<const engine::AnimatorController> BounceController() {
  auto bounce = std::make_shared<engine::AnimationClip>("Bounce", 1.2f, true);
  // The keys hold the joint's whole local height, so kHover is part of each: 10 at rest, 11.4 at
  // 0.45 s, 10 again at 0.9 s and still until 1.2 s. The first and last keys match, so the loop
  // has no jump. The name has to stay that of the joint made in BuildTrainingPark.
  bounce->Curve("Badge", engine::AnimProperty::LocalPositionY,
                engine::AnimationCurve::Smooth(
                    {{0, kHover}, {0.45f, kHover + 1.4f}, {0.9f, kHover}, {1.2f, kHover}}, true));
  bounce->Curve("Badge", engine::AnimProperty::LocalScaleY,
                engine::AnimationCurve::Smooth(
                    {{0, 0.9f}, {0.15f, 1.06f}, {0.9f, 1.0f}, {1.05f, 0.92f}, {1.2f, 0.9f}}, true));
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddState("Bounce", bounce);
  return c;
}

}  // namespace

TrainingBaseObject& BuildTrainingPark(SceneObject& parent, GameSystem& game,
                                      const ParkDecorations& decorations) {
  SceneObject& root = SceneObject::Create("TrainingBaseObject", &parent);
  auto& park = root.Add<TrainingBaseObject>();
  park.FenceArounds = decorations.FenceArounds;
  park.Roads = decorations.Roads;
  park.Trees = decorations.Trees;

  SceneObject& tips = PropJoint(root, "ObjectTips", {0, 0, 0});
  tips.SetLayer(Common::LAYER_ClickObject);
  SceneObject& badge = PropJoint(tips, "Badge", {0, kHover, 0}, {0, kFaceCameraYaw, 0});
  badge.GetTransform().SetLocalScale(glm::vec3(kBadgeScale));
  PropPart(badge, "Face", {0, 0, 0}, UnlockBadgeMesh());
  tips.Add<engine::Animator>().SetController(BounceController());
  // The tap area follows the badge's rest place; generous, as a finger is large.
  auto& tap = tips.Add<engine::SphereCollider>();
  // The sphere sits on ObjectTips and not on the moving Badge, so the target stays still during
  // the bounce. Its centre is at 10.5 and its radius is 2.4 * 1.8 = 4.32, which covers heights
  // from about 6.2 to 14.8.
  tap.center = {0, kHover + 0.5f, 0};
  tap.radius = 2.4f * kBadgeScale;
  tips.SetActive(false);
  park.ObjectTips = &tips;

  game.TrainingBaseObject = &park;
  return park;
}

}  // namespace dogpark::content
