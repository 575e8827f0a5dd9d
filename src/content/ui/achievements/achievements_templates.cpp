/*
 * Registers two prefab builders with the asset store, one for the achievements popup and one for a
 * single row of its list. A builder is handed a root object, hangs the kit's widgets under it, and
 * writes pointers to the parts that change into the component it adds to that root. The popup
 * builder makes no rows: it leaves an empty content rectangle, and rows come from the second
 * prefab. The builders share no state beyond the size constants, so the two prefabs meet through
 * the row's width and height and the panel's size.
 */
#include "content/ui/achievements/achievements_templates.h"

#include "content/ui/kit/kit_bar.h"
#include "content/ui/kit/ui_kit.h"
#include "data/localization/text_localization.h"
#include "engine/assets/asset_store.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/popups/achievements/popup_achievements.h"

namespace dogpark::content {
namespace {

namespace k = kit;
using engine::RectTransform;
using engine::SceneObject;

// Three rows at most run at a time, so the panel fits three without scrolling.
constexpr glm::vec2 PanelSize{980, 1160};
// Three rows take 3 * 284 = 852 units of height before the gaps between them, which has to stay
// below the panel's 1160 less its title.
constexpr glm::vec2 RowSize{892, 284};
constexpr float RightColumn = 260;  // the reward and the claim button

// Places a rectangle by its top-left or top-right corner inside its parent.
void TopLeft(RectTransform& r, glm::vec2 at) {
  // Anchor and pivot share the corner, so the position is a plain distance between corners and
  // does not depend on the rectangle's size. The y axis points up, hence the minus: {pad, 24} puts
  // the top edge 24 units below the parent's.
  r.SetAnchors({0, 1}, {0, 1});
  r.SetPivot({0, 1});
  r.SetAnchoredPosition({at.x, -at.y});
}
// The mirror of TopLeft: both parts of `at` are distances inwards, so x is negated as well.
void TopRight(RectTransform& r, glm::vec2 at) {
  r.SetAnchors({1, 1}, {1, 1});
  r.SetPivot({1, 1});
  r.SetAnchoredPosition({-at.x, -at.y});
}
RectTransform& RectOf(SceneObject& o) { return engine::EnsureRect(o); }

void BuildRow(SceneObject& root) {
  RectTransform& rect = engine::EnsureRect(root);
  rect.SetSizeDelta(RowSize);
  // Preferred and minimum height are the same, so a layout group that honours them neither
  // squeezes nor guesses the row's height.
  auto& layout = root.Add<engine::LayoutElement>();
  layout.preferredHeight = RowSize.y;
  layout.minHeight = RowSize.y;

  engine::UiImage& card = k::Card(root, "Card", RowSize);
  RectTransform& cardRect = card.Rect();
  // Anchors on opposite corners with zero offsets make the card follow the root's rectangle,
  // whatever width the list gives the row.
  cardRect.SetAnchors({0, 0}, {1, 1});
  cardRect.SetOffsetMin({0, 0});
  cardRect.SetOffsetMax({0, 0});
  SceneObject& c = card.Owner();

  ElementAchievements& row = root.Add<ElementAchievements>();
  const float pad = k::Margin;
  // With the numbers put in, this is 616 less two margins. The text column then ends 16 units plus
  // a margin before the right column, which begins at 892 - 260 = 632.
  const float textWidth = RowSize.x - RightColumn - 2 * pad - 16;

  engine::Text& title = k::Label(c, "TextTitle", {textWidth, 58}, 44, k::col::Ink, k::Align::Left);
  TopLeft(RectOf(title.Owner()), {pad, 24});
  row.title = &title;

  engine::Text& info = k::Label(c, "TextInfo", {textWidth, 92}, 36, k::col::InkSoft, k::Align::Left);
  info.alignment = engine::TextAlign::UpperLeft;  // one line or two, it reads on from the title
  TopLeft(RectOf(info.Owner()), {pad, 88});
  row.info = &info;

  // The count on the bar itself, so that the row reads at a glance.
  k::Bar bar = k::ProgressBar(c, "SliderProgress", {textWidth, 52}, k::col::Sun);
  // The top edge lands at 284 - 52 - 26 = 206, so 26 units stay free below the bar. The info text
  // above ends at 88 + 92 = 180, which leaves the same 26 between them.
  TopLeft(RectOf(bar.slider->Owner()), {pad, RowSize.y - 52 - 26});
  row.bar = bar.slider;
  row.progress = bar.label;

  // The reward: its gem and amount over the claim button.
  RectTransform& reward = engine::MakeRect("Reward", c, {RightColumn - pad, 76});
  TopRight(reward, {pad, 26});
  engine::UiImage& gem = k::Icon(reward.Owner(), "ImageGem", {72, 72}, k::CurrencySprite(k::Currency::Gem));
  // With centred pivots the gem ends at -42 + 36 = -6 and the amount starts at 68 - 60 = 8, a gap
  // of 14 around the middle.
  RectOf(gem.Owner()).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  RectOf(gem.Owner()).SetAnchoredPosition({-42, 0});
  engine::Text& profit = k::Label(reward.Owner(), "TextProfit", {120, 64}, 48, k::col::Ink, k::Align::Left);
  RectOf(profit.Owner()).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  RectOf(profit.Owner()).SetAnchoredPosition({68, 0});
  row.profit = &profit;

  engine::ChunkyButton claim =
      k::TextButton(c, "ButtonClaim", {RightColumn - pad, k::TapMin}, "Achievement_Claim", k::col::Buy);
  // Counting the button's own height out of the row's keeps its lower edge 28 units above the
  // row's, even if TapMin changes.
  TopRight(RectOf(*claim.root), {pad, RowSize.y - k::TapMin - 28});
  row.button = claim.button;
}

void BuildPopup(SceneObject& root) {
  k::Sheet sheet = k::MakeSheet(root, "Achievement_Title", PanelSize, k::col::Gold);
  PopupAchievements& popup = root.Add<PopupAchievements>();
  popup.RectTransformPopup = sheet.Panel;
  popup.ObjectButtonX = &sheet.CloseButton->Owner();

  RectTransform& content =
      k::List(sheet.Body->Owner(), "ScrollView", {PanelSize.x - 2 * k::Margin, 1000}, 24);
  // The list hands back its content; the parent of that is the frame stretched here over the
  // sheet's body, so the size passed to List above does not last.
  RectTransform& view = RectOf(*content.Owner().Parent());
  view.SetAnchors({0, 0}, {1, 1});
  view.SetOffsetMin({0, 0});
  view.SetOffsetMax({0, 0});
  popup.RectTransformContent = &content;

  // The sign for a list with nothing left to do.
  RectTransform& none = engine::MakeRect("ObjectNoMission", sheet.Body->Owner(), {720, 420});
  none.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  none.SetAnchoredPosition({0, 60});
  engine::UiImage& trophy = k::Icon(none.Owner(), "ImageTrophy", {200, 200}, "Icon_Achievements");
  RectOf(trophy.Owner()).SetAnchoredPosition({0, 100});
  k::LocalText(none.Owner(), "TextNoMission", {720, 160}, "Achievement_NoMission", k::TextBody,
               k::col::InkSoft);
  // The text is looked up by the name it was given just above, and the result is used directly:
  // the two names must stay equal.
  RectOf(*none.Owner().Find("TextNoMission")).SetAnchoredPosition({0, -90});
  none.Owner().SetActive(false);
  popup.ObjectNoMission = &none.Owner();
}

}  // namespace

void RegisterAchievementTemplates(engine::Runtime& runtime) {
  engine::AssetStore& store = runtime.Service<engine::AssetStore>();
  store.RegisterPrefab("Prefab/UI/PopupAchievements.prefab", [](SceneObject& root) { BuildPopup(root); });
  store.RegisterPrefab("Prefab/Element/ElementAchievements.prefab",
                       [](SceneObject& root) { BuildRow(root); });
}

}  // namespace dogpark::content
