/*
 * Sets up the popup side of the game's interface in two independent steps. One builds a root with
 * two canvases of equal scaling and sort order, the first holding the station that runs popups and
 * the second serving as its parking place. The other fills the asset store with the popup curves
 * and with the builders from the feature folders, so popups, pages and rows can be looked up by
 * address.
 */
#include "content/ui/ui_scene.h"

#include "content/ui/hud/hud_scene.h"
#include "content/ui/option/option_popups.h"

#include <memory>

#include "content/ui/achievements/achievements_templates.h"
#include "content/ui/manage/manage_templates.h"
#include "content/ui/offers/offer_popups.h"
#include "content/ui/offline/offline_templates.h"
#include "content/ui/renovate/renovate_templates.h"
#include "content/ui/training/training_templates.h"
#include "content/ui/tutorial/finger_template.h"
#include "content/ui/tutorial/theater_template.h"
#include "content/ui/vip/vip_popups.h"
#include "engine/assets/asset_store.h"
#include "engine/core/runtime.h"
#include "engine/device/devices.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "foundation/game_system.h"
#include "ui/station/gui_base.h"
#include "ui/station/ui_station.h"

namespace dogpark::content {
namespace {

constexpr glm::vec2 Reference{1080, 1920};
// Width and height count alike, so a tall or a wide window keeps the panels whole.
constexpr float Match = 0.5f;

// The slides: in with a small overshoot that settles, out with a gathering start.
std::shared_ptr<AnimationCurveScriptableObject> PopupCurves() {
  // Time and value both run from 0 to 1. PopupScale and PopupMoveUp pass their goal before
  // settling, at 1.08 and 1.045, while PopupMoveDown first dips to -0.04 at a quarter of the time,
  // so code using these curves must accept values outside 0 to 1.
  auto curves = std::make_shared<AnimationCurveScriptableObject>();
  curves->PopupScale = engine::AnimationCurve::Smooth({{0, 0}, {0.7f, 1.08f}, {1, 1}});
  curves->PopupMoveUp = engine::AnimationCurve({{0, 0, 0, 2.6f}, {0.72f, 1.045f, 0, 0}, {1, 1, 0, 0}});
  curves->PopupMoveDown = engine::AnimationCurve({{0, 0, 0, -0.35f}, {0.25f, -0.04f, 0, 0}, {1, 1, 2.4f, 0}});
  curves->Fly = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  return curves;
}

}  // namespace

void BuildPopupCanvas(GameSystem&) {
  engine::SceneObject& root = engine::SceneObject::Create("CanvasUI");
  engine::SceneObject& visible = engine::MakeCanvas("UIStation", Reference, Match, PopupSortOrder);
  visible.SetParent(&root, false);
  engine::UiImage& block = engine::MakeImage("RawImageBlock", visible, {0, 0}, glm::vec4(0));
  // Created with zero size and then stretched over the canvas; it starts out letting taps through.
  block.raycastTarget = false;
  block.Rect().Stretch();
  engine::SceneObject& parking = engine::MakeCanvas("Disable", Reference, Match, PopupSortOrder);
  parking.SetParent(&root, false);
  UIStation& station = visible.Add<UIStation>();
  engine::Devices& devices = engine::Runtime::Current().Service<engine::Devices>();
  // Without a device the station keeps its own default version text.
  if (devices.HasDevice()) station.AppVertion = devices.Device().AppVersion();
}

// The asset store service has to exist in the runtime before this call.
void RegisterUiTemplates(engine::Runtime& runtime) {
  engine::AssetStore& store = runtime.Service<engine::AssetStore>();
  store.RegisterAsset("ScriptableObject/AnimationCurve.asset", PopupCurves());
  RegisterOptionPopups(store);
  RegisterVipPopups(store);
  RegisterHudTemplates(store);
  RegisterOfferPopups(store);
  RegisterManageTemplates(store);
  RegisterTrainingTemplates(runtime);
  RegisterAchievementTemplates(runtime);
  RegisterOfflineTemplates(runtime.Service<engine::AssetStore>());
  RegisterRenovateTemplates(store);
  RegisterTutorialTemplates(store);
  RegisterFingerTemplate(store);
}

}  // namespace dogpark::content
