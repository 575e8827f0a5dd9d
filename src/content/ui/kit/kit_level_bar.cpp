/*
 * Makes a rounded track with horizontally filled layers and a bounce animator. MakeLevelBar
 * creates the track first, because AddBarLayer reads its size and parents the new layer to it. The
 * animator sits on the track, so a bounce scales the layers along with it.
 */
#include "content/ui/kit/kit_level_bar.h"

#include <memory>

#include "engine/graphics/animation.h"
#include "engine/graphics/animation_clip.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget_builders.h"

namespace dogpark::content::kit {
namespace {

constexpr float Inset = 4;

std::shared_ptr<engine::AnimationClip> BounceClip(const std::string& name, float peak, float seconds) {
  auto clip = std::make_shared<engine::AnimationClip>(name, seconds, false);
  auto scaleY = engine::AnimationCurve::Smooth(
      {{0, 1}, {seconds * 0.3f, peak}, {seconds * 0.65f, 0.96f}, {seconds, 1}});
  auto scaleX =
      engine::AnimationCurve::Smooth({{0, 1}, {seconds * 0.3f, 1 + (peak - 1) * 0.25f}, {seconds, 1}});
  clip->Curve("", engine::AnimProperty::LocalScaleX, scaleX)
      .Curve("", engine::AnimProperty::LocalScaleY, scaleY);
  return clip;
}

// Holds both scales at 1, the value the bounces end on, so returning to rest makes no jump.
std::shared_ptr<engine::AnimationClip> RestClip() {
  auto clip = std::make_shared<engine::AnimationClip>("Idle", 0.1f, false);
  clip->Curve("", engine::AnimProperty::LocalScaleX, engine::AnimationCurve::Constant(1))
      .Curve("", engine::AnimProperty::LocalScaleY, engine::AnimationCurve::Constant(1));
  return clip;
}

}  // namespace

engine::Animator& AddLevelUpAnimation(engine::SceneObject& target) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Idle", RestClip());
  controller->AddState("Levelup", BounceClip("Levelup", 1.35f, 0.3f)).Then("Idle");
  controller->AddState("Upgrade", BounceClip("Upgrade", 1.7f, 0.5f)).Then("Idle");
  engine::Animator& animator = target.Add<engine::Animator>();
  animator.SetController(controller);
  return animator;
}

LevelBar MakeLevelBar(engine::SceneObject& parent, const std::string& name, glm::vec2 size,
                      glm::vec4 fillColor, glm::vec4 trackColor) {
  LevelBar bar;
  bar.track = &engine::MakeRounded(name, parent, size, trackColor, size.y * 0.5f);
  bar.track->raycastTarget = false;
  bar.fill = &AddBarLayer(bar, "Fill", fillColor);
  bar.animator = &AddLevelUpAnimation(bar.track->Owner());
  return bar;
}

engine::UiImage& AddBarLayer(const LevelBar& bar, const std::string& name, glm::vec4 color) {
  // The track's size delta must still hold the bar's real height, since the corner radius comes
  // from it: 40 high gives 16, half of the 32 left inside the insets.
  const glm::vec2 size = bar.track->Owner().Get<engine::RectTransform>()->SizeDelta();
  engine::UiImage& layer = engine::MakeRounded(name, bar.track->Owner(), size, color, size.y * 0.5f - Inset);
  engine::RectTransform& rect = *layer.Owner().Get<engine::RectTransform>();
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetOffsetMin({Inset, Inset});
  rect.SetOffsetMax({-Inset, -Inset});
  // Progress is shown by the fill amount, so the layer's rect keeps its full width.
  layer.type = engine::UiImage::Type::Filled;
  layer.fillMethod = engine::UiImage::FillMethod::Horizontal;
  layer.raycastTarget = false;
  return layer;
}

}  // namespace dogpark::content::kit
