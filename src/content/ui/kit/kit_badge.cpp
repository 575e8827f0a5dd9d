/*
 * Builds a small round marker on a button's upper right corner and gives it a two-state animator.
 * AddBadge nests a coral dot in a white ring, then puts the animator on the ring, so one scale
 * curve hides or swells both. The caller keeps the returned animator and switches states by name.
 */
#include "content/ui/kit/kit_badge.h"

#include <memory>

#include "content/ui/kit/ui_kit.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/animation_clip.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace dogpark::content::kit {
namespace {

// A 150-unit button gets a 48-unit ring, and the dot is 10 smaller, at 38. The dot has a positive
// size only while the button is wider than 31.25 units.
constexpr float DotShare = 0.32f;  // of the button's diameter

std::shared_ptr<engine::AnimationClip> ScaleClip(const std::string& name, engine::AnimationCurve curve,
                                                 float seconds, bool loop) {
  auto clip = std::make_shared<engine::AnimationClip>(name, seconds, loop);
  clip->Curve("", engine::AnimProperty::LocalScaleX, curve)
      .Curve("", engine::AnimProperty::LocalScaleY, curve);
  return clip;
}

}  // namespace

engine::Animator& AddBadge(engine::SceneObject& button, float buttonDiameter, const std::string& name) {
  const float d = buttonDiameter * DotShare;
  engine::UiImage& ring = engine::MakeRounded(name, button, {d, d}, col::White, d * 0.5f);
  // Lets taps on the badge fall through to the button under it.
  ring.raycastTarget = false;
  ring.Rect().SetAnchors({1, 1}, {1, 1});
  ring.Rect().SetAnchoredPosition({-d * 0.3f, -d * 0.3f});
  engine::UiImage& dot =
      engine::MakeRounded("Dot", ring.Owner(), {d - 10, d - 10}, col::Coral, (d - 10) * 0.5f);
  dot.raycastTarget = false;

  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Off", ScaleClip("Off", engine::AnimationCurve::Constant(0), 0.1f, false));
  // In with a small overshoot, then a slow breath that loops.
  controller->AddState(
      "On",
      ScaleClip("On", engine::AnimationCurve::Smooth({{0, 1}, {0.6f, 1.18f}, {1.2f, 1}}, true), 1.2f, true));
  engine::Animator& animator = ring.Owner().Add<engine::Animator>();
  animator.SetController(controller);
  return animator;
}

}  // namespace dogpark::content::kit
