// The option popup: three switch rows on a short sheet. The rate-us popup: five stars, a
// friendly line and one big green button.
#include "content/ui/option/option_popups.h"

#include "content/ui/kit/ui_kit.h"
#include "data/localization/text_localization.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/popups/option/popup_option.h"
#include "ui/widgets/text_app_version.h"

namespace dogpark::content {
namespace {

constexpr glm::vec2 OptionPanel{920, 880};
constexpr glm::vec2 RatePanel{920, 960};

// Each switch row is built by the kit and only its returned image is kept, so the popup reaches a
// row through that pointer. No row is given a position here.
void BuildPopupOption(engine::SceneObject& root) {
  auto& popup = root.Add<PopupOption>();
  kit::Sheet sheet = kit::MakeSheet(root, "Option_Title", OptionPanel, kit::col::Sky);
  popup.RectTransformPopup = sheet.Panel;
  popup.ButtonX = sheet.CloseButton;
  engine::SceneObject& body = sheet.Body->Owner();
  popup.ImageBGM = &kit::SwitchRow(body, "ImageBGM", "Icon_Music", "Option_Music");
  popup.ImageSound = &kit::SwitchRow(body, "ImageSound", "Icon_Sound", "Option_Sound");
  popup.ImageVibrate = &kit::SwitchRow(body, "ImageVibrate", "Icon_Vibration", "Option_Vibration");

  // The version, small at the foot of the sheet.
  engine::RectTransform& versionRect = engine::MakeRect("TextAppVersion", body, {400, 48});
  versionRect.SetAnchors({0.5f, 0}, {0.5f, 0});
  versionRect.SetPivot({0.5f, 0});
  versionRect.SetAnchoredPosition({0, 8});
  // Only the look is set; the component gets no text from this builder.
  TextAppVersion& version = versionRect.Owner().Add<TextAppVersion>();
  version.fontSize = kit::TextSmall;
  version.color = kit::col::InkSoft;
  version.raycastTarget = false;
  versionRect.Owner().Add<kit::InterfaceFont>();
}

void BuildPopupRateUs(engine::SceneObject& root) {
  auto& popup = root.Add<PopupRateUs>();
  kit::Sheet sheet = kit::MakeSheet(root, "RateUs_Title", RatePanel, kit::col::Gold);
  // The sheet's own close button is renamed to match the popup field it goes into, instead of
  // adding a second one.
  sheet.CloseButton->Owner().SetName("ButtonClose");
  popup.RectTransformPopup = sheet.Panel;
  popup.ButtonClose = sheet.CloseButton;
  engine::SceneObject& body = sheet.Body->Owner();

  engine::RectTransform& stars = engine::MakeRect("Stars", body, {640, 130});
  stars.SetAnchors({0.5f, 1}, {0.5f, 1});
  stars.SetPivot({0.5f, 1});
  stars.SetAnchoredPosition({0, -24});
  for (int i = 0; i < 5; ++i) {
    // The middle star stands a little taller, as in a cheer.
    const float size = i == 2 ? 130.0f : 112.0f;
    engine::UiImage& star =
        kit::Icon(stars.Owner(), "ImageStar" + std::to_string(i), {size, size}, "Icon_Star");
    // Counting from the middle star gives offsets of -248, -124, 0, 124 and 248. The outer stars
    // end at 248 + 56 = 304, inside the row's half width of 320. The offsets rely on the icon's
    // default anchor being the centre, as none is set here. The popup keeps no pointer to the
    // stars.
    star.Rect().SetAnchoredPosition({(float(i) - 2) * 124, i == 2 ? 8.0f : 0.0f});
  }

  TextLocalization& content =
      kit::LocalText(body, "TextContent", {780, 260}, "RateUs_Content", kit::TextBody + 4, kit::col::Ink);
  content.Rect().SetAnchors({0.5f, 1}, {0.5f, 1});
  content.Rect().SetPivot({0.5f, 1});
  // The star row ends at 24 + 130 = 154 from the top, so the text begins 36 below it.
  content.Rect().SetAnchoredPosition({0, -190});

  engine::ChunkyButton rate = kit::TextButton(body, "ButtonRate", {560, 150}, "RateUs_Rate", kit::col::Buy);
  // The button comes back without a place, so its root is anchored to the foot of the body, 24 up,
  // whatever the height of the text above.
  engine::RectTransform& rateRect = *rate.root->Get<engine::RectTransform>();
  rateRect.SetAnchors({0.5f, 0}, {0.5f, 0});
  rateRect.SetPivot({0.5f, 0});
  rateRect.SetAnchoredPosition({0, 24});
  popup.ButtonRate = rate.button;
}

}  // namespace

// Both paths must be registered before the popups are first asked for.
void RegisterOptionPopups(engine::AssetStore& store) {
  store.RegisterPrefab("Prefab/UI/PopupOption.prefab", BuildPopupOption);
  store.RegisterPrefab("Prefab/UI/PopupRateUs.prefab", BuildPopupRateUs);
}

}  // namespace dogpark::content
