/*
 * Builds the object trees for the management popup, its three tab pages and the two kinds of list
 * row, and registers each builder with the asset store under a prefab path. A builder adds the
 * popup, page or row component to the root it is given, lays kit widgets out beneath it, and
 * stores their addresses in the component's fields, which is how that component reaches them. The
 * popup builder makes the tabs and the page group but no page; the pages and rows are templates of
 * their own. Layout is plain arithmetic from SheetSize and a few row constants, so changing one of
 * these moves many widgets. Blocks on a page are pinned from its top downwards, while widgets
 * inside a card are placed from the card's middle with y upwards.
 */
#include "content/ui/manage/manage_templates.h"

#include <string>
#include <vector>

#include "content/ui/kit/kit_bar.h"
#include "content/ui/kit/ui_kit.h"
#include "data/localization/text_localization.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "park/metrics/page_statistics.h"
#include "ui/popups/manage/element_statistics.h"
#include "ui/popups/manage/page_marketing.h"
#include "ui/popups/manage/page_unlock.h"
#include "ui/popups/manage/popup_manage.h"

namespace dogpark::content {
namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::Text;
using engine::UiImage;
namespace col = kit::col;

// The sheet fills the narrowest canvas (1080) less the margins, and most of the shortest.
constexpr glm::vec2 SheetSize{1000, 1640};
// 1000 less two margins of 32 gives 936, the width of the sheet's body. The tabs and the lists
// both use it.
constexpr float PageWidth = SheetSize.x - 2 * kit::Margin;
// 936 - 24 = 912. Cards and rows are laid out from their middle, so their left and right edges lie
// at -456 and 456; the offsets below start from those edges.
constexpr float RowWidth = PageWidth - 24;  // the list's padding
constexpr float UnlockRowHeight = 190;
constexpr float StatisticsRowHeight = 200;
// The unlock button, the seal that replaces it and the marketing buttons share this width, which
// keeps the right-hand columns in line. The tips below are wider, so they decide how much room a
// row's name gets.
constexpr glm::vec2 PriceSize{300, 130};
constexpr glm::vec2 TipSize{360, 130};

// Only for objects that already carry a RectTransform: the result is dereferenced at once.
RectTransform& Rect(SceneObject& o) { return *o.Get<RectTransform>(); }

// Moves the object and leaves its anchors and pivot as they are, unlike kit::At, which takes an
// anchor too. The positions passed in this code count from the parent's middle.
RectTransform& At(SceneObject& o, glm::vec2 position) {
  RectTransform& r = Rect(o);
  r.SetAnchoredPosition(position);
  return r;
}

// Pinned to the parent's top edge, centred across, y from the top down.
RectTransform& FromTop(SceneObject& o, float y) {
  // With anchor and pivot both at the top middle, y is the distance between the two top edges
  // whatever the object's height. It is negated because the rectangle's own y grows upwards.
  RectTransform& r = Rect(o);
  r.SetAnchors({0.5f, 1}, {0.5f, 1});
  r.SetPivot({0.5f, 1});
  r.SetAnchoredPosition({0, -y});
  return r;
}

// A row's root: a fixed-height card the list stretches across.
SceneObject& RowCard(SceneObject& root, float height) {
  // The row's height has to be set here on the root, since the card inside only follows it.
  RectTransform& r = engine::EnsureRect(root);
  r.SetSizeDelta({RowWidth, height});
  UiImage& card = kit::Card(root, "Card", {RowWidth, height});
  // The card is a backdrop and takes no hits itself; a button placed on it still takes its own.
  card.raycastTarget = false;
  // Stretched over the root, the card keeps covering the row when the list changes the row's
  // width. The widgets on it don't stretch: their offsets come from RowWidth.
  card.Rect().Stretch();
  // Row content goes on the card, not on the root, so callers must use the returned object as the
  // parent.
  return card.Owner();
}

// A page's scroll list that fills the rest of the page below top.
RectTransform& PageList(SceneObject& page, const std::string& name, float top, float height) {
  RectTransform& content = kit::List(page, name, {PageWidth, height}, 20);
  // kit::List returns the rectangle that holds the rows, which moves as the list scrolls. The part
  // to place on the page is its parent, so that one is pinned, while the content goes back to the
  // caller.
  SceneObject* scroll = content.Owner().Parent();
  FromTop(*scroll, top);
  return content;
}

// A facility's picture in its round well, at the row's left.
UiImage& FacilityIcon(SceneObject& card, float height) {
  // The well leaves 20 units free above and below, and a radius of half its side makes it a
  // circle. For a row of 190, d is 150 and the centre lies at -456 + 20 + 75 = -361.
  const float d = height - 40;
  UiImage& well = kit::Well(card, "Well", {d, d}, col::PaperDeep, d * 0.5f);
  At(well.Owner(), {-RowWidth * 0.5f + 20 + d * 0.5f, 0});
  // The template names no picture, because the row's facility is not known here; the caller keeps
  // the image in the row's ImageIcon field.
  return kit::Icon(well.Owner(), "ImageIcon", {d - 16, d - 16}, "");
}

// A small pill with an icon and a text from the table (or one the code writes).
SceneObject& Pill(SceneObject& parent, const std::string& name, glm::vec2 size, glm::vec4 color,
                  const std::string& sprite, Text** written) {
  // A radius of half the height rounds the ends fully. The icon is capped at 72 so that a tall
  // pill doesn't squeeze its text.
  UiImage& pill = kit::Well(parent, name, size, color, size.y * 0.5f);
  const float icon = std::min(size.y - 28, 72.0f);
  if (!sprite.empty())
    At(kit::Icon(pill.Owner(), "ImageIcon", {icon, icon}, sprite).Owner(),
       {-size.x * 0.5f + 16 + icon * 0.5f, 0});
  // With an icon the text takes what is left to its right: a 360 x 130 pill has a 72 icon from
  // -164 to -92 and a 248 wide text centred at 48, so from -76 to 172. Without one the text is
  // centred with 16 free on each side. The width and the shift must change together.
  const float textWidth = size.x - (sprite.empty() ? 32 : icon + 40);
  const float textX = sprite.empty() ? 0 : (icon + 24) * 0.5f;
  Text& text = kit::Label(pill.Owner(), "TextTip", {textWidth, size.y - 12}, kit::TextSmall, col::Ink);
  At(text.Owner(), {textX, 0});
  // The label is handed out through written when the caller passes a place for it; null means the
  // caller doesn't need it.
  if (written) *written = &text;
  return pill.Owner();
}

// ---------------------------------------------------------------- the sheet

void BuildPopupManage(SceneObject& root) {
  // The component goes on the same root that MakeSheet fills, and the fields below tie it to the
  // sheet's and the tabs' parts.
  PopupManage& popup = root.Add<PopupManage>();
  kit::Sheet sheet = kit::MakeSheet(root, "Manage_Title", SheetSize, col::Sky);
  popup.PopupGorup = sheet.Panel;
  popup.ButtonX = sheet.CloseButton;
  kit::Tabs tabs = kit::MakeTabs(sheet.Body->Owner(), PageWidth,
                                 {"Manage_TabUnlock", "Manage_TabMarketing", "Manage_TabStatistics"},
                                 {"Icon_Training_T1", "Icon_Marketing", "Icon_Statistics"}, col::Sun);
  // The buttons are read by index in the order of the keys above: unlock, marketing, statistics.
  // Reordering the keys means reordering these three lines and the icon list, or a tab would show
  // one name and open another page.
  popup.ButtonUnlock = tabs.buttons[0];
  popup.ButtonMarketing = tabs.buttons[1];
  popup.ButtonStatistics = tabs.buttons[2];
  popup.Tabs.RectTransformPageGroup = tabs.pageGroup;
  popup.Tabs.RectTransformNowPage = tabs.highlight;
  popup.Tabs.TabImages = tabs.images;
}

// ---------------------------------------------------------------- unlock

void BuildPageUnlock(SceneObject& root) {
  kit::Fill(root);
  PageUnlock& page = root.Add<PageUnlock>();
  // The field receives the list's content rectangle, the one rows go under. The height is the
  // sheet less its band, three margins and 150 for the tabs: 1640 - 150 - 96 - 150 = 1244. The
  // statistics page uses the same sum, so both lists end at the same depth.
  page.ScrollRectUnlock =
      &PageList(root, "ScrollRectUnlock", 0, SheetSize.y - kit::BandHeight - 3 * kit::Margin - 150);
}

// The right end of the row holds four alternatives in one place: the unlock button, the open seal,
// the renovation tip and the training tip. They overlap, so a row can show only one of them at a
// time.
void BuildElementUnlock(SceneObject& root) {
  ElementUnlock& row = root.Add<ElementUnlock>();
  SceneObject& card = RowCard(root, UnlockRowHeight);
  row.ImageIcon = &FacilityIcon(card, UnlockRowHeight);

  const float left = -RowWidth * 0.5f + UnlockRowHeight;
  // Sized for the widest alternative, the 360 wide tip, so the name never has to change width: 912
  // - 190 - 360 - 64 = 298. It runs from -266 to 32, and the tip starts at 80.
  const float nameWidth = RowWidth - UnlockRowHeight - TipSize.x - 2 * kit::Margin;
  Text& name = kit::Label(card, "TextName", {nameWidth, UnlockRowHeight - 40}, kit::TextBody + 4, col::Ink,
                          kit::Align::Left);
  At(name.Owner(), {left + nameWidth * 0.5f, 0});
  row.TextName = &name;

  // Button and seal are both 300 wide and end 16 from the card's edge: 456 - 16 - 150 = 290 is
  // their common centre.
  const float rightX = RowWidth * 0.5f - kit::Margin * 0.5f - PriceSize.x * 0.5f;
  kit::PriceButton buy =
      kit::MakePriceButton(card, "ButtonUnlock", PriceSize, kit::Currency::Coin, col::Buy, "Manage_Unlock");
  At(*buy.root, {rightX, 0});
  row.ButtonUnlock = buy.button;
  row.TextCost = buy.price;

  // Unlocked: a green seal with a tick and a word.
  UiImage& tick = kit::Well(card, "ObjectTick", PriceSize, col::Grass, PriceSize.y * 0.5f);
  At(tick.Owner(), {rightX, 0});
  At(kit::Icon(tick.Owner(), "ImageIcon", {84, 84}, "Icon_Check").Owner(), {-PriceSize.x * 0.5f + 66, 0});
  TextLocalization& open = kit::LocalText(tick.Owner(), "TextOpen", {PriceSize.x - 140, PriceSize.y - 20},
                                          "Manage_Open", kit::TextBody, col::White);
  At(open.Owner(), {46, 0});
  row.ObjectTick = &tick.Owner();

  // The tips are wider than the button, so they need a centre of their own, 260, to end at the
  // same right edge of 440.
  const float tipX = RowWidth * 0.5f - kit::Margin * 0.5f - TipSize.x * 0.5f;
  row.ObjectTipRenovate =
      &Pill(card, "ObjectTipRenovate", TipSize, col::Hex(0xFFE2C2), "Icon_Renovate", &row.TextTipRenovate);
  At(*row.ObjectTipRenovate, {tipX, 0});
  row.ObjectTipsTraining =
      &Pill(card, "ObjectTipsTraining", TipSize, col::Hex(0xE4E0EC), "Icon_Lock", &row.TextTipsTraining);
  At(*row.ObjectTipsTraining, {tipX, 0});
}

// ---------------------------------------------------------------- marketing

void BuildPageMarketing(SceneObject& root) {
  kit::Fill(root);
  PageMarketing& page = root.Add<PageMarketing>();

  // The level: its bar, the flow it brings, the price of the next.
  constexpr float LevelHeight = 430;
  // The card spans 12 to 442 from the page's top. Its children are placed from its middle, so plus
  // or minus LevelHeight * 0.5f is its top or bottom edge.
  UiImage& level = kit::Card(root, "CardLevel", {RowWidth, LevelHeight});
  FromTop(level.Owner(), 12);
  SceneObject& lv = level.Owner();
  At(kit::Icon(lv, "ImageIcon", {110, 110}, "Icon_Marketing").Owner(),
     {-RowWidth * 0.5f + 90, LevelHeight * 0.5f - 90});
  At(kit::LocalText(lv, "TextTitle", {RowWidth - 220, 80}, "Marketing_Level", kit::TextBody + 8, col::Ink,
                    kit::Align::Left)
         .Owner(),
     {60, LevelHeight * 0.5f - 90});
  kit::Bar progress = kit::ProgressBar(lv, "SliderPorgress", {RowWidth - 80, 64}, col::Sky);
  At(progress.slider->Owner(), {0, 30});
  page.SliderPorgress = progress.slider;
  page.TextProgress = progress.label;
  // Replaces the label colour the bar was made with.
  progress.label->color = col::Ink;

  // The well takes the width the upgrade button leaves: 912 less 40 at either side, the 300 wide
  // button and a gap of 24 gives 508. It runs from -416 to 92 and the button from 116 to 416, so
  // both must use the same figures.
  UiImage& flow = kit::Well(lv, "Flow", {RowWidth - 80 - PriceSize.x - 24, 150}, col::PaperDeep, 28);
  const float flowX = -RowWidth * 0.5f + 40 + (RowWidth - 80 - PriceSize.x - 24) * 0.5f;
  At(flow.Owner(), {flowX, -LevelHeight * 0.5f + 110});
  const float flowWidth = RowWidth - 80 - PriceSize.x - 24;
  UiImage& face = kit::Icon(flow.Owner(), "ImageEmoji", {104, 104}, "emoji_Bar3");
  At(face.Owner(), {-flowWidth * 0.5f + 70, 0});
  page.ImageEmoji = &face;
  At(kit::LocalText(flow.Owner(), "TextFlow", {flowWidth - 170, 56}, "Marketing_Flow", kit::TextSmall,
                    col::InkSoft, kit::Align::Left)
         .Owner(),
     {50, 30});
  // Shares its left edge and width with the caption above it; both start to the right of the face,
  // which ends at -132.
  Text& now = kit::Label(flow.Owner(), "TextNowCount", {flowWidth - 170, 64}, kit::TextBody + 8, col::Ink,
                         kit::Align::Left);
  At(now.Owner(), {50, -28});
  page.TextNowCount = &now;

  kit::PriceButton upgrade = kit::MakePriceButton(lv, "ButtonUpgrade", {PriceSize.x, 150},
                                                  kit::Currency::Coin, col::Buy, "Marketing_Upgrade");
  At(*upgrade.root, {RowWidth * 0.5f - 40 - PriceSize.x * 0.5f, -LevelHeight * 0.5f + 110});
  page.ButtonUpgrade = upgrade.button;
  page.TextUpgradeCost = upgrade.price;

  // The campaigns: one tile each, then the chosen one's details.
  constexpr float CampaignTop = LevelHeight + 40;
  // CampaignTop counts from the page's top, not from the level card's end: 470 against 442 leaves
  // a gap of 28. The card then ends at 1190, inside the 1244 the unlock page's list takes.
  constexpr float CampaignHeight = 720;
  UiImage& campaigns = kit::Card(root, "CardCampaign", {RowWidth, CampaignHeight});
  FromTop(campaigns.Owner(), CampaignTop);
  SceneObject& cc = campaigns.Owner();
  At(kit::LocalText(cc, "TextTitle", {RowWidth - 80, 70}, "Marketing_Campaigns", kit::TextBody + 8, col::Ink,
                    kit::Align::Left)
         .Owner(),
     {0, CampaignHeight * 0.5f - 60});

  // The group sits on the card and every tile's toggle joins it below, which ties the campaigns
  // together as one choice.
  auto& group = cc.Add<engine::ToggleGroup>();
  const int tiles = 3;
  // Three tiles and two gaps of 24 fill the card between its 40 wide borders: (912 - 80 - 48) / 3
  // is about 261.3. The centres come out at about -285.3, 0 and 285.3.
  const float tileWidth = (RowWidth - 80 - 2 * 24) / tiles;
  constexpr float TileHeight = 250;
  for (int i = 0; i < tiles; ++i) {
    // Object names, sprites and localisation keys count from 1 while the loop counts from 0, so
    // the first tile uses Icon_Marketing_M1 and Marketing_M1_Name.
    const std::string n = std::to_string(i + 1);
    const float x = -RowWidth * 0.5f + 40 + tileWidth * (i + 0.5f) + 24 * i;
    RectTransform& tileRect = engine::MakeRect("ToggleMAds" + n, cc, {tileWidth, TileHeight});
    SceneObject& tile = tileRect.Owner();
    // A fully transparent image over the whole tile: it draws nothing and gives the tile's own
    // object an area to be tapped.
    UiImage& hit = tile.Add<UiImage>();
    hit.color = glm::vec4(0);
    At(tile, {x, CampaignHeight * 0.5f - 130 - TileHeight * 0.5f});
    // The chosen tile wears a sun-coloured rim.
    UiImage& ring = engine::MakeRounded("ImageOn", tile, {tileWidth + 16, TileHeight + 16}, col::Sun,
                                        kit::CardRadius + 8);
    ring.raycastTarget = false;
    // Made after the ring, so it covers all but a rim 8 wide. The ring's radius is larger by the
    // same 8, which keeps the rim even round the corners.
    UiImage& faceTile =
        engine::MakeRounded("Face", tile, {tileWidth, TileHeight}, col::PaperDeep, kit::CardRadius);
    At(kit::Icon(faceTile.Owner(), "ImageIcon", {130, 130}, "Icon_Marketing_M" + n).Owner(), {0, 36});
    TextLocalization& label = kit::LocalText(faceTile.Owner(), "TextName", {tileWidth - 24, 70},
                                             "Marketing_M" + n + "_Name", kit::TextSmall, col::Ink);
    At(label.Owner(), {0, -TileHeight * 0.5f + 46});
    auto& toggle = tile.Add<engine::Toggle>();
    // The face is the graphic that answers a press, and the ring is the one that marks the chosen
    // state. Swapping them would hide the tile's picture along with the mark, since the icon and
    // name are the face's children.
    toggle.targetGraphic = &faceTile;
    toggle.graphic = &ring;
    toggle.pressScale = 0.96f;
    toggle.SetGroup(&group);
    // Maps the tile index to the page's field. The bound keeps a larger tile count from writing
    // past the four entries; with three tiles, ToggleMAds4 is not set here.
    engine::Toggle** slots[] = {&page.ToggleMAds1, &page.ToggleMAds2, &page.ToggleMAds3, &page.ToggleMAds4};
    if (i < 4) *slots[i] = &toggle;
  }

  // Follows on from the tiles, 40 below their lower edge: 360 - 130 - 250 - 40 = -60. The name,
  // percentage and caption hang from this line, so a change of TileHeight moves them too.
  const float detailTop = CampaignHeight * 0.5f - 130 - TileHeight - 40;
  Text& adsName =
      kit::Label(cc, "TextAdsName", {RowWidth * 0.5f, 70}, kit::TextBody + 4, col::Ink, kit::Align::Left);
  At(adsName.Owner(), {-RowWidth * 0.25f + 20, detailTop - 35});
  page.TextAdsName = &adsName;
  Text& percent = kit::Label(cc, "TextAddPercent", {RowWidth * 0.4f, 80}, kit::TextTitle, col::Hex(0x3E9A43),
                             kit::Align::Right);
  // Centred so that the right-aligned text ends at 416, in line with the button below and 40 from
  // the card's edge: 273.6 - 40 + 182.4.
  At(percent.Owner(), {RowWidth * 0.3f - 40, detailTop - 35});
  page.TextAddPercent = &percent;
  At(kit::LocalText(cc, "TextMore", {RowWidth * 0.4f, 44}, "Marketing_MoreDogs", kit::TextSmall, col::InkSoft,
                    kit::Align::Right)
         .Owner(),
     {RowWidth * 0.3f - 40, detailTop - 95});

  // The bar is 492 wide and runs from -416 to 76, leaving 40 before the button's left edge at 116.
  // The same width expression places the bar and its clock icon, so the three must stay equal.
  kit::Bar time = kit::ProgressBar(cc, "SliderTime", {RowWidth - PriceSize.x - 120, 64}, col::Water);
  At(time.slider->Owner(),
     {-RowWidth * 0.5f + 40 + (RowWidth - PriceSize.x - 120) * 0.5f, -CampaignHeight * 0.5f + 95});
  At(kit::Icon(time.slider->Owner(), "ImageTime", {48, 48}, "Icon_Time").Owner(),
     {-(RowWidth - PriceSize.x - 120) * 0.5f + 36, 0});
  page.SliderTime = time.slider;
  page.TextAdsTime = time.label;

  // Shared by the start button and the running sign, which has the same size and therefore covers
  // the button exactly.
  const glm::vec2 useAt{RowWidth * 0.5f - 40 - PriceSize.x * 0.5f, -CampaignHeight * 0.5f + 95};
  kit::PriceButton use = kit::MakePriceButton(cc, "ButtonUseAds", {PriceSize.x, 150}, kit::Currency::Coin,
                                              col::Buy, "Marketing_Start");
  At(*use.root, useAt);
  page.ButtonUseAds = use.button;
  page.TextAdsCost = use.price;
  UiImage& running = kit::Well(cc, "ObjectUsedAds", {PriceSize.x, 150}, col::Sun, 40);
  At(running.Owner(), useAt);
  At(kit::LocalText(running.Owner(), "TextRunning", {PriceSize.x - 30, 120}, "Marketing_Running",
                    kit::TextBody, col::Ink)
         .Owner(),
     {0, 0});
  // The template starts with the campaign not running: the sign is hidden and the button shows.
  running.Owner().SetActive(false);
  page.ObjectUsedAds = &running.Owner();
}

// ---------------------------------------------------------------- statistics

// One figure in a box: a caption from the table on top, an icon or a face and the value
// below it.
Text& Figure(SceneObject& parent, const std::string& name, glm::vec2 size, glm::vec2 at,
             const std::string& sprite, const std::string& captionKey, UiImage** face) {
  // Only the value label is returned. The icon goes out through face for figures whose picture
  // changes with the value; null leaves it fixed.
  UiImage& box = kit::Well(parent, name, size, col::PaperDeep, kit::CardRadius);
  At(box.Owner(), at);
  constexpr float CaptionHeight = 48;
  At(kit::LocalText(box.Owner(), "TextCaption", {size.x - 32, CaptionHeight}, captionKey, kit::TextSmall,
                    col::InkSoft)
         .Owner(),
     {0, size.y * 0.5f - 12 - CaptionHeight * 0.5f});
  const float lowY = -CaptionHeight * 0.5f + 6;
  // Fits the space under the caption, up to 80: a box 170 high gives min(82, 80) = 80. With lowY
  // at -18 the icon's top is at 22, just below the caption's lower edge at 25.
  const float iconSize = std::min(size.y - CaptionHeight - 40, 80.0f);
  UiImage& icon = kit::Icon(box.Owner(), "ImageIcon", {iconSize, iconSize}, sprite);
  At(icon.Owner(), {-size.x * 0.5f + 20 + iconSize * 0.5f, lowY});
  if (face) *face = &icon;
  // The 52 taken off is 20 at the left, 12 between icon and value, and 20 at the right. The shift
  // of (iconSize + 12) / 2 below follows from the same three figures.
  const float textWidth = size.x - iconSize - 52;
  Text& value =
      kit::Label(box.Owner(), "TextValue", {textWidth, 64}, kit::TextBody + 8, col::Ink, kit::Align::Left);
  At(value.Owner(), {(iconSize + 12) * 0.5f, lowY});
  return value;
}

// The figures form two rows on one card, two wide boxes over three narrow ones, and the list of
// facilities takes the rest of the page.
void BuildPageStatistics(SceneObject& root) {
  kit::Fill(root);
  PageStatistics& page = root.Add<PageStatistics>();
  constexpr float Gap = 20;
  constexpr float WideHeight = 170, SmallHeight = 170;
  UiImage& card = kit::Card(root, "CardFigures", {RowWidth, WideHeight + SmallHeight + 3 * Gap});
  FromTop(card.Owner(), 12);
  SceneObject& c = card.Owner();
  // Two boxes and three gaps fill the row, (912 - 60) / 2 = 426; the lower row has three boxes and
  // four gaps, about 277.3 each. Both rows therefore start at -436 and end at 436.
  const float half = (RowWidth - 3 * Gap) * 0.5f;
  // The two rows are centred as a block: (170 + 170 + 20) / 2 - 85 = 95 for the upper row, and
  // lowY comes out at -95.
  const float topY = (WideHeight + SmallHeight + Gap) * 0.5f - WideHeight * 0.5f;
  page.TextTotelProfitPer = &Figure(c, "TotelProfitPer", {half, WideHeight}, {-(half + Gap) * 0.5f, topY},
                                    "Icon_Income", "Statistics_TrainingIncome", nullptr);
  page.TextFeePer = &Figure(c, "FeePer", {half, WideHeight}, {(half + Gap) * 0.5f, topY}, "Icon_Gate",
                            "Statistics_GateIncome", nullptr);
  const float third = (RowWidth - 4 * Gap) / 3;
  const float lowY = topY - WideHeight * 0.5f - Gap - SmallHeight * 0.5f;
  page.TextNowCount = &Figure(c, "NowCount", {third, SmallHeight}, {-(third + Gap), lowY},
                              "emoji_Statistics1", "Statistics_DogFlow", &page.ImageEmojiNowCount);
  page.TextNowSpaceCount = &Figure(c, "NowSpaceCount", {third, SmallHeight}, {0, lowY}, "emoji_Statistics1",
                                   "Statistics_Places", &page.ImageEmojiSpaceCount);
  page.TextNowGateCount = &Figure(c, "NowGateCount", {third, SmallHeight}, {third + Gap, lowY},
                                  "emoji_Statistics1", "Statistics_Waiting", &page.ImageEmojiGateCount);
  // The card's offset of 12, its height of 400 and one more gap give 432. Taking it off the list's
  // height leaves 812, so the list still ends at 1244.
  const float listTop = 12 + WideHeight + SmallHeight + 3 * Gap + Gap;
  page.ScrollRectStatistics = &PageList(root, "ScrollRectStatistics", listTop,
                                        SheetSize.y - kit::BandHeight - 3 * kit::Margin - 150 - listTop);
}

// A small figure of a row: an icon over its value.
Text& RowFigure(SceneObject& card, const std::string& name, float x, float width, const std::string& sprite,
                const std::string& captionKey) {
  // The box has no image, only a rectangle that places its parts: icon and caption on the upper
  // line, the value on the lower.
  RectTransform& box = engine::MakeRect(name, card, {width, 110});
  At(box.Owner(), {x, -28});
  At(kit::Icon(box.Owner(), "ImageIcon", {44, 44}, sprite).Owner(), {-width * 0.5f + 26, 28});
  At(kit::LocalText(box.Owner(), "TextCaption", {width - 56, 44}, captionKey, kit::TextSmall, col::InkSoft,
                    kit::Align::Left)
         .Owner(),
     {28, 28});
  Text& value =
      kit::Label(box.Owner(), "TextValue", {width - 8, 56}, kit::TextBody, col::Ink, kit::Align::Left);
  At(value.Owner(), {4, -26});
  return value;
}

// The picture is at the left, the name and star badge run along the top, and three equal figures
// stand below them.
void BuildElementStatistics(SceneObject& root) {
  ElementStatistics& row = root.Add<ElementStatistics>();
  SceneObject& card = RowCard(root, StatisticsRowHeight);
  row.ImageIcon = &FacilityIcon(card, StatisticsRowHeight);

  const float left = -RowWidth * 0.5f + StatisticsRowHeight;
  // What remains to the right of the picture, less 24. The name gives up 90 of it for the star: it
  // ends at 342 and the badge starts at 360.
  const float width = RowWidth - StatisticsRowHeight - 24;
  // The reward level on a star badge at the top right.
  UiImage& star = kit::Icon(card, "ImageLevel", {76, 76}, "Icon_Star");
  At(star.Owner(), {RowWidth * 0.5f - 20 - 38, StatisticsRowHeight * 0.5f - 44});
  Text& level = kit::Label(star.Owner(), "TextLevel", {60, 44}, kit::TextSmall, col::Ink);
  row.TextLevel = &level;

  Text& name = kit::Label(card, "TextName", {width - 90, 60}, kit::TextBody, col::Ink, kit::Align::Left);
  At(name.Owner(), {left + (width - 90) * 0.5f, StatisticsRowHeight * 0.5f - 44});
  row.TextName = &name;

  // Three columns of about 229.3 starting at left; the factors 0.5, 1.5 and 2.5 below are their
  // centres.
  const float col3 = width / 3;
  row.TextProfit = &RowFigure(card, "Profit", left + col3 * 0.5f, col3, "Icon_Coin", "Statistics_PerDog");
  row.TextProfitPer =
      &RowFigure(card, "ProfitPer", left + col3 * 1.5f, col3, "Icon_Income", "Statistics_PerMinute");
  row.TextCountPer = &RowFigure(card, "CountPer", left + col3 * 2.5f, col3, "Icon_Dog", "Statistics_Trained");

  // The best and the worst earner's ribbons across the foot and the head of the picture.
  const glm::vec2 ribbon{StatisticsRowHeight - 30, 48};
  // Repeats FacilityIcon's sum for the well's centre, -456 + 20 + 80 = -356, so a change there
  // must be made here too. The ribbons are 170 wide over a 160 wide well and stick out 5 at each
  // side.
  const float iconX = -RowWidth * 0.5f + 20 + (StatisticsRowHeight - 40) * 0.5f;
  UiImage& best = kit::Well(card, "ObjectHighestProfitTips", ribbon, col::Sun, ribbon.y * 0.5f);
  At(best.Owner(), {iconX, -StatisticsRowHeight * 0.5f + 34});
  At(kit::LocalText(best.Owner(), "TextTip", ribbon - glm::vec2(16, 4), "Statistics_Best", kit::TextSmall,
                    col::Ink)
         .Owner(),
     {0, 0});
  UiImage& worst = kit::Well(card, "ObjectLowestProfitTips", ribbon, col::Hex(0xFAD4CE), ribbon.y * 0.5f);
  At(worst.Owner(), {iconX, StatisticsRowHeight * 0.5f - 34});
  At(kit::LocalText(worst.Owner(), "TextTip", ribbon - glm::vec2(16, 4), "Statistics_Lowest", kit::TextSmall,
                    col::Ink)
         .Owner(),
     {0, 0});
  row.ObjectHighestProfitTips = &best.Owner();
  row.ObjectLowestProfitTips = &worst.Owner();
  // Both ribbons start hidden, so a fresh row claims to be neither the best nor the worst earner.
  best.Owner().SetActive(false);
  worst.Owner().SetActive(false);
}

}  // namespace

// Hands over the builders without running them. The paths are the names the templates are found
// by, so a renamed path has to be changed wherever it is loaded.
void RegisterManageTemplates(engine::AssetStore& store) {
  store.RegisterPrefab("Prefab/UI/PopupManage.prefab", BuildPopupManage);
  store.RegisterPrefab("Prefab/Page/PageUnlock.prefab", BuildPageUnlock);
  store.RegisterPrefab("Prefab/Page/PageMarketing.prefab", BuildPageMarketing);
  store.RegisterPrefab("Prefab/Page/PageStatistics.prefab", BuildPageStatistics);
  store.RegisterPrefab("Prefab/Element/ElementUnlock.prefab", BuildElementUnlock);
  store.RegisterPrefab("Prefab/Element/ElementStatistics.prefab", BuildElementStatistics);
}

}  // namespace dogpark::content
