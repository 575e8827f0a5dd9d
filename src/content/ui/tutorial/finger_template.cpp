#include "content/ui/tutorial/finger_template.h"

#include <memory>

#include "content/ui/kit/ui_kit.h"
#include "content/ui/ui_scene.h"
#include "engine/assets/asset_store.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui.h"
#include "meta/tutorial/finger.h"

namespace dogpark::content {
namespace {

using engine::AnimationCurve;
using engine::AnimProperty;
using engine::SceneObject;

constexpr const char* FingerAddress = "Prefab/Tutorial/Finger.prefab";
constexpr glm::vec2 HandSize{200, 200};
// The fingertip in the hand's rectangle: where the drawn index finger ends.
constexpr glm::vec2 TipAt{-74, 34};
constexpr float TapSeconds = 1.1f;

// One tap a loop: the hand pokes towards the tip and presses, a soft dot swells under the
// fingertip, then the hand lifts back and rests.
std::shared_ptr<engine::AnimatorController> ClickController() {
  const glm::vec2 poke = glm::normalize(TipAt) * 16.0f;
  auto clip = std::make_shared<engine::AnimationClip>("Click", TapSeconds, true);
  auto x =
      AnimationCurve::Smooth({{0, 0}, {0.3f, poke.x}, {0.42f, poke.x}, {0.75f, 0}, {TapSeconds, 0}}, true);
  auto y =
      AnimationCurve::Smooth({{0, 0}, {0.3f, poke.y}, {0.42f, poke.y}, {0.75f, 0}, {TapSeconds, 0}}, true);
  auto press =
      AnimationCurve::Smooth({{0, 1}, {0.3f, 0.9f}, {0.42f, 0.9f}, {0.75f, 1}, {TapSeconds, 1}}, true);
  auto swell = AnimationCurve::Polyline({{0, 0.3f}, {0.3f, 0.3f}, {0.75f, 1.4f}, {TapSeconds, 1.4f}});
  auto shown = AnimationCurve::Steps({{0, 0}, {0.3f, 1}, {0.75f, 0}});
  clip->Curve("Hand", AnimProperty::LocalPositionX, x)
      .Curve("Hand", AnimProperty::LocalPositionY, y)
      .Curve("Hand", AnimProperty::LocalScaleX, press)
      .Curve("Hand", AnimProperty::LocalScaleY, press)
      .Curve("Tip/Press", AnimProperty::LocalScaleX, swell)
      .Curve("Tip/Press", AnimProperty::LocalScaleY, swell)
      .Curve("Tip/Press", AnimProperty::Active, shown);
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Click", clip);
  return controller;
}

void BuildFinger(SceneObject& root) {
  engine::RectTransform& rect = root.Add<engine::RectTransform>();
  rect.SetSizeDelta(HandSize);
  auto& finger = root.Add<Finger>();
  finger.thisTransform = &rect;
  finger.thisObject = &root;

  engine::RectTransform& tip = engine::MakeRect("Tip", root, {12, 12});
  tip.SetAnchoredPosition(TipAt);
  finger.tip = &tip;
  engine::UiImage& press = engine::MakeRounded("Press", tip.Owner(), {70, 70}, glm::vec4(1, 1, 1, 0.55f), 35);
  press.raycastTarget = false;
  press.Owner().SetActive(false);

  engine::UiImage& hand = kit::Icon(root, "Hand", HandSize, "Icon_Hand");
  hand.raycastTarget = false;
  // The hand never takes a tap: it lies over the very thing it points at.
  finger.animator = &root.Add<engine::Animator>();
  finger.animator->SetController(ClickController());
}

}  // namespace

void RegisterFingerTemplate(engine::AssetStore& store) { store.RegisterPrefab(FingerAddress, BuildFinger); }

}  // namespace dogpark::content
