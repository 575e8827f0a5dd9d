/*
 * Builds the object trees of the training popup, its two upgrade pages, the gate popup and the
 * gate row, and registers each builder under its prefab path. A builder gets a root object, puts
 * the behaviour component on it, makes the pieces with the kit and stores pointers to those the
 * component works with. Prices, levels and button actions are not set here; they are left to the
 * components. Places are worked out by hand from the parent's centre, out of half sizes and
 * paddings. Where two pieces share a place, the order of making decides which one covers the
 * other.
 */
#include "content/ui/training/training_templates.h"

#include "content/ui/kit/kit_level_bar.h"
#include "content/ui/kit/ui_kit.h"
#include "data/localization/text_localization.h"
#include "engine/assets/asset_store.h"
#include "engine/core/runtime.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_builders.h"
#include "ui/popups/gate/element_gate.h"
#include "ui/popups/gate/popup_gate.h"
#include "ui/popups/training/page_training_common.h"
#include "ui/popups/training/page_training_forever.h"
#include "ui/popups/training/popup_training.h"

namespace dogpark::content {
namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::Text;
using engine::UiImage;
namespace col = kit::col;

// Positions are offsets of a piece's centre from its parent's centre.
template <typename T>
T& At(T& piece, glm::vec2 centre) {
  // The piece must already have a rect, as the result of Get is used without a test. Returning the
  // piece lets a caller make it, place it and take its address in one expression.
  piece.Owner().template Get<RectTransform>()->SetAnchoredPosition(centre);
  return piece;
}
// A rect with no picture of its own. It serves to place several pieces, or to switch them, as one.
SceneObject& Group(SceneObject& parent, const std::string& name, glm::vec2 size, glm::vec2 centre = {0, 0}) {
  RectTransform& r = engine::MakeRect(name, parent, size);
  r.SetAnchoredPosition(centre);
  return r.Owner();
}
// For objects known to have a rect; it does not add one.
RectTransform& RectOf(SceneObject& o) { return *o.Get<RectTransform>(); }

constexpr float IconWell = 120;
// The price button and the tick beneath it share this size, and the width left for texts on a card
// is worked out from it.
constexpr glm::vec2 PriceSize{300, 130};

// The round picture well at the left top of an upgrade card.
UiImage& CardIcon(SceneObject& card, glm::vec2 cardSize, const std::string& sprite, float well = IconWell,
                  const std::string& name = "ImageIcon") {
  // Half the side as radius makes the well round. What is returned is the picture inside it, not
  // the well, since the picture is what a page may want to change.
  UiImage& box = kit::Well(card, "ImageIconBox", {well, well}, col::PaperDeep, well * 0.5f);
  // Keeps 24 from the card's left and top edges. On a card of 936 by 320 with a well of 120 the
  // centre is at x = -468 + 24 + 60 = -384 and y = 160 - 24 - 60 = 76.
  At(box, {-cardSize.x * 0.5f + 24 + well * 0.5f, cardSize.y * 0.5f - 24 - well * 0.5f});
  return kit::Icon(box.Owner(), name, {well * 0.72f, well * 0.72f}, sprite);
}

// Under the price button, so it shows once the button hides at the cap: a tick and "Max".
SceneObject& CapTick(SceneObject& card, const std::string& name, glm::vec2 at) {
  // Has to be made before the price button at the same place, or it would cover the button. The
  // object is returned so that a page can switch it.
  UiImage& well = kit::Well(card, name, PriceSize, col::Hex(0xE3F3D6));
  At(well, at);
  // On the 300 wide well the check is centred at -94 and ends at -62; the text, 190 wide around
  // 36, begins at -59.
  At(kit::Icon(well.Owner(), "ImageCheck", {64, 64}, "Icon_Check"), {-PriceSize.x * 0.5f + 56, 0});
  At(kit::LocalText(well.Owner(), "TextMax", {PriceSize.x - 110, PriceSize.y - 20}, "PopupTraining_Max",
                    kit::TextBody, col::Ink),
     {36, 0});
  return well.Owner();
}

// ---- the training popup ----

constexpr glm::vec2 TrainingPanel{1000, 1660};

// Builds the frame: header, tabs and an empty page group. The two pages are prefabs of their own
// and are not made here.
void BuildPopupTraining(SceneObject& root) {
  auto& popup = root.Add<PopupTraining>();
  kit::Sheet sheet = kit::MakeSheet(root, "", TrainingPanel, col::Buy);
  popup.PopupGroup = sheet.Panel;
  popup.ButtonX = sheet.CloseButton;
  // The band shows the facility's name, which the popup writes.
  popup.TextTitle = &kit::WrittenTitle(sheet);

  SceneObject& body = sheet.Body->Owner();
  // The size of the body inside the panel's margins. Its centre is the origin for all that
  // follows, so h * 0.5 is the upper edge and -h * 0.5 the lower.
  const float w = TrainingPanel.x - 2 * kit::Margin;
  const float h = TrainingPanel.y - kit::BandHeight - 2 * kit::Margin;

  // Header: the facility's picture, its income and the steps to its neighbours.
  constexpr float HeaderH = 220;
  UiImage& header = kit::Card(body, "Header", {w, HeaderH});
  At(header, {0, h * 0.5f - HeaderH * 0.5f});
  SceneObject& head = header.Owner();
  UiImage& box = kit::Well(head, "ImageIconBox", {190, 190}, col::PaperDeep, 40);
  // 16 from the header's left edge plus half of the 190 wide well. The offsets further right are
  // counted from the same edge: the income picture ends at 292 and its text begins at 312.
  At(box, {-w * 0.5f + 16 + 95, 0});
  popup.ImageIcon = &kit::Icon(box.Owner(), "ImageIcon", {170, 170}, "");
  At(kit::Icon(head, "ImageIncome", {64, 64}, "Icon_Income"), {-w * 0.5f + 260, 40});
  popup.TextMoneyPer = &At(kit::Label(head, "TextMoneyPer", {330, 72}, 52, col::Ink, kit::Align::Left),
                           {-w * 0.5f + 312 + 165, 40});
  TextLocalization& tips = kit::LocalText(head, "TextSwitchTips", {360, 80}, "PopupTraining_SwitchTips",
                                          kit::TextSmall, col::InkSoft, kit::Align::Left);
  At(tips, {-w * 0.5f + 228 + 180, -48});
  // The popup gets the object and not the text, as the wording comes from the localization key and
  // only its showing changes.
  popup.ObjectTextSwitchTips = &tips.Owner();
  kit::IconButton pref = kit::MakeIconButton(head, "ButtonPref", 120, "Icon_ArrowLeft", col::Sky);
  // The arrows are 120 across and their centres 130 apart, which leaves 10 between them. The right
  // one keeps 24 from the header's edge.
  At(*pref.button, {w * 0.5f - 24 - 190, 0});
  popup.ButtonPref = pref.button;
  kit::IconButton next = kit::MakeIconButton(head, "ButtonNext", 120, "Icon_ArrowRight", col::Sky);
  At(*next.button, {w * 0.5f - 24 - 60, 0});
  popup.ButtonNext = next.button;

  // The two tabs and their pages below.
  const float tabsH = h - HeaderH - 24;
  // Takes what the header leaves, less a gap of 24, and sits on the body's lower edge.
  SceneObject& tabArea = Group(body, "TabArea", {w, tabsH}, {0, -h * 0.5f + tabsH * 0.5f});
  // The order of the keys sets the order of everything returned: index 0 is the common tab and 1
  // the permanent one, for buttons and pictures alike. Swapping the keys means swapping the four
  // lines below.
  kit::Tabs tabs = kit::MakeTabs(tabArea, w, {"PopupTraining_TabCommon", "PopupTraining_TabForever"},
                                 {"Icon_Reward", "Icon_Forever"}, col::Sun);
  popup.ButtonCommon = tabs.buttons[0];
  popup.ButtonForever = tabs.buttons[1];
  popup.ImageButtonCommon = tabs.images[0];
  popup.ImageButtonForever = tabs.images[1];
  // The highlight and the page group are handed over as rects, so the popup can move them when the
  // tab changes.
  popup.RectTransformNowPage = tabs.highlight;
  popup.RectTransformPageGroup = tabs.pageGroup;
}

// ---- the money-upgrade page ----

struct UpgradeCard {
  // What a finished upgrade card gives back to the page builder. The pointers lead into the scene
  // tree and own nothing; the struct itself is dropped once the page has copied what it needs.
  SceneObject* card = nullptr;
  glm::vec2 size{};
  Text* level = nullptr;
  kit::PriceButton price;
  SceneObject* tick = nullptr;
  kit::LevelBar bar;
};

// Icon, title, level line, price button and bar; the bar spans the card below the icon.
UpgradeCard MakeUpgradeCard(SceneObject& page, const std::string& name, glm::vec2 size, float centreY,
                            const std::string& icon, const std::string& titleKey, const std::string& levelKey,
                            glm::vec4 barColor) {
  // Heights are counted from the card's upper edge, so cards of different height share one layout
  // and differ only in the room under the bar: 110 on the 320 high card, 90 on a 300 high one.
  UpgradeCard c;
  c.size = size;
  UiImage& card = kit::Card(page, name, size);
  At(card, {0, centreY});
  c.card = &card.Owner();
  CardIcon(*c.card, size, icon);
  const float left = -size.x * 0.5f + 24 + IconWell + 24;  // where the texts start
  // What remains between the icon and the price button, less a gap of 16. For a card 936 wide,
  // left is -300 and textW is 468 - 24 - 300 - 16 + 300 = 428.
  const float textW = size.x * 0.5f - 24 - PriceSize.x - 16 - left;
  At(kit::LocalText(*c.card, "TextTitle", {textW, 56}, titleKey, 44, col::Ink, kit::Align::Left),
     {left + textW * 0.5f, size.y * 0.5f - 52});
  // A card without a key for the caption gets none. The level text still keeps its place 150 to
  // the right, so such a card has to move it itself.
  if (!levelKey.empty())
    At(kit::LocalText(*c.card, "TextLevelCaption", {140, 50}, levelKey, kit::TextBody, col::InkSoft,
                      kit::Align::Left),
       {left + 70, size.y * 0.5f - 112});
  c.level =
      &At(kit::Label(*c.card, "TextLevel", {textW - 150, 50}, kit::TextBody, col::Ink, kit::Align::Left),
          {left + 150 + (textW - 150) * 0.5f, size.y * 0.5f - 112});
  // Level with the icon: 84 below the top edge is the same as the icon's 24 plus half of its 120.
  const glm::vec2 priceAt{size.x * 0.5f - 24 - PriceSize.x * 0.5f, size.y * 0.5f - 84};
  // Tick first, button second, both at priceAt, so the button hides the tick for as long as it is
  // shown. The names are put together from the card's name: "Reward" gives "ObjectRewardTick" and
  // "ButtonRewardUpgrade".
  c.tick = &CapTick(*c.card, "Object" + name + "Tick", priceAt);
  c.price = kit::MakePriceButton(*c.card, "Button" + name + "Upgrade", PriceSize, kit::Currency::Coin);
  At(*c.price.button, priceAt);
  // Leaves 24 free on either side; the page later takes the bar's fill and animator from this
  // struct.
  c.bar = kit::MakeLevelBar(*c.card, "Bar", {size.x - 48, 40}, barColor);
  At(*c.bar.track, {0, size.y * 0.5f - 190});
  return c;
}

void BuildPageTrainingCommon(SceneObject& root) {
  kit::Fill(root);
  auto& page = root.Add<PageTrainingCommon>();
  // The stack below is fitted to this height by hand. From the top, the info line takes 0 to 80,
  // Reward 90 to 410, Space 426 to 726 and Time 742 to 1042, which leaves 12. A taller card means
  // moving all those under it.
  constexpr float W = 936, H = 1054;  // the page group under the tabs
  page.TextInfo =
      &At(kit::Label(root, "TextInfo", {W - 40, 80}, kit::TextSmall, col::InkSoft), {0, H * 0.5f - 40});

  // Reward, with the rank steps under its bar.
  UpgradeCard reward = MakeUpgradeCard(root, "Reward", {W, 320}, H * 0.5f - 90 - 160, "Icon_Reward",
                                       "PopupTraining_Reward", "Training_Level", col::Coin);
  // From here on the page component works through these pointers; the names of the objects are not
  // needed for it.
  page.TextRewardLevel = reward.level;
  page.ButtonRewardUpgrade = reward.price.button;
  page.ObjectRewardTick = reward.tick;
  page.TextRewardCost = reward.price.price;
  page.ImageRewardProgress = reward.bar.fill;
  page.AnimatorProgressReward = reward.bar.animator;
  page.TextNowRankCoefficient =
      &At(kit::Label(*reward.card, "TextNowRankCoefficient", {200, 56}, 44, col::Wood, kit::Align::Left),
          {-W * 0.5f + 24 + 100, -105});
  // A new rank makes its multiplier jump.
  page.AnimatorProgressReward_2 = &kit::AddLevelUpAnimation(page.TextNowRankCoefficient->Owner());
  // The words and the figure for the next rank share one parent, so the page can hide both with
  // one switch. The group ends 24 from the card's right edge, on the line of the current
  // multiplier.
  SceneObject& nextRank = Group(*reward.card, "ObjectNextRank", {520, 56}, {W * 0.5f - 24 - 260, -105});
  page.ObjectNextRank = &nextRank;
  page.TextNextRank =
      &At(kit::Label(nextRank, "TextNextRank", {300, 56}, kit::TextBody, col::InkSoft, kit::Align::Right),
          {-40, 0});
  page.TextNextRankCoefficient = &At(
      kit::Label(nextRank, "TextNextRankCoefficient", {180, 56}, 44, col::Wood, kit::Align::Right), {170, 0});

  // Capacity: the reachable part of the bar, the part reached, and the level-up glow.
  UpgradeCard space =
      MakeUpgradeCard(root, "Space", {W, 300}, H * 0.5f - 90 - 320 - 16 - 150, "Icon_Capacity",
                      "PopupTraining_Capacity", "Training_Level", col::Grass);
  page.TextSpaceLevel = space.level;
  page.ButtonSpaceUpgrade = space.price.button;
  page.TextSpaceCost = space.price.price;
  // The bar's own fill is turned pale and becomes the rear layer, the part that can be reached.
  // The layers added after it lie in front: first the part reached, then a glow that starts with
  // alpha 0 and so cannot be seen yet.
  space.bar.fill->color = col::Hex(0xE3F3D6);
  page.ImageSpaceProgressBack = space.bar.fill;
  page.ImageSpaceProgress = &kit::AddBarLayer(space.bar, "FillReached", col::Grass);
  UiImage& glow = kit::AddBarLayer(space.bar, "FillGlow", col::Hex(0xFFFFFF, 0.0f));
  page.ImageAnimatorProgress = &glow;
  page.AnimatorProgressSpace = space.bar.animator;
  // The page writes this text itself, with the level filled in.
  Text& limit = kit::Label(*space.card, "TextSpaceUpgradeLimit", {W - 48, 50}, kit::TextSmall, col::Coral);
  // The card is 300 high and its bar ends at y = -60. The line is 50 high around -105, so it takes
  // -80 to -130 and stays clear of both the bar and the card's lower edge at -150.
  At(limit, {0, -105});
  // The object is for showing and hiding the line, the text for writing it.
  page.ObjectTextSpaceUpgradeLimit = &limit.Owner();
  page.TextSpaceUpgradeLimit = &limit;

  // Speed: the seconds of one training.
  UpgradeCard time = MakeUpgradeCard(root, "Time", {W, 300}, H * 0.5f - 90 - 320 - 16 - 300 - 16 - 150,
                                     "Icon_Time", "PopupTraining_Time", "", col::Water);
  page.TextTimeLevel = time.level;
  // Moves the figure to where the other cards have their caption: it takes x from -300 to -180 on
  // the usual level line. Aligned right, it always ends next to the unit, which begins 16 further
  // on, however many digits it has.
  RectOf(time.level->Owner()).SetAnchoredPosition({-W * 0.5f + 168 + 60, 300 * 0.5f - 112});
  RectOf(time.level->Owner()).SetSizeDelta({120, 50});
  time.level->alignment = engine::TextAlign::MiddleRight;
  At(kit::LocalText(*time.card, "TextSecond", {140, 50}, "PopupTraining_Second", kit::TextBody, col::InkSoft,
                    kit::Align::Left),
     {-W * 0.5f + 168 + 120 + 16 + 70, 300 * 0.5f - 112});
  page.ButtonTimeUpgrade = time.price.button;
  page.ObjectTimeTick = time.tick;
  page.TextTimeCost = time.price.price;
  page.ImageTimeProgress = time.bar.fill;
  page.AnimatorProgressTime = time.bar.animator;
}

// ---- the permanent-upgrade page ----

struct ForeverCard {
  // The counterpart of UpgradeCard for permanent upgrades. It has no level, tick or bar; the page
  // lays its own wells along the foot of the card instead.
  SceneObject* card = nullptr;
  UiImage* icon = nullptr;
  Text* name = nullptr;
  Text* info = nullptr;
  kit::PriceButton price;
};

ForeverCard MakeForeverCard(SceneObject& page, const std::string& name, glm::vec2 size, float centreY,
                            const std::string& icon, const std::string& iconName,
                            const std::string& buttonName) {
  ForeverCard c;
  UiImage& card = kit::Card(page, name, size);
  At(card, {0, centreY});
  c.card = &card.Owner();
  c.icon = &CardIcon(*c.card, size, icon, 150, iconName);
  // The well is 150 here and the button sits at the foot, so the texts may run to the right
  // padding: left is -270 and textW 714 on a card 936 wide.
  const float left = -size.x * 0.5f + 24 + 150 + 24;
  const float textW = size.x * 0.5f - 24 - left;
  c.name = &At(kit::Label(*c.card, "TextName", {textW, 64}, 48, col::Ink, kit::Align::Left),
               {left + textW * 0.5f, size.y * 0.5f - 60});
  c.info = &At(kit::Label(*c.card, "TextInfo", {textW, 150}, 36, col::InkSoft, kit::Align::Left),
               {left + textW * 0.5f, size.y * 0.5f - 180});
  // Sets a floor for the size, so that a long description stays readable.
  c.info->minSize = kit::TextSmall;
  c.price = kit::MakePriceButton(*c.card, buttonName, PriceSize, kit::Currency::Gem, col::Gem);
  // In the lower right corner, 24 from the side and 36 from the foot. On the 480 high card the
  // centre is x = 294, y = -139.
  At(*c.price.button,
     {size.x * 0.5f - 24 - PriceSize.x * 0.5f, -size.y * 0.5f + 24 + PriceSize.y * 0.5f + 12});
  return c;
}

void BuildPageTrainingForever(SceneObject& root) {
  kit::Fill(root);
  auto& page = root.Add<PageTrainingForever>();
  constexpr float W = 936, H = 1054;  // the page group under the tabs
  constexpr glm::vec2 CardSize{W, 480};
  // The room left of the price button: 936 - 48 - 300 - 24 = 564. Centred at offerX = -162 it ends
  // at 120, and the button begins at 144. offerY repeats the button's height on the card, so if
  // the button moves in MakeForeverCard this must follow.
  const float offerW = W - 48 - PriceSize.x - 24;
  const float offerX = -W * 0.5f + 24 + offerW * 0.5f;
  const float offerY = -CardSize.y * 0.5f + 24 + PriceSize.y * 0.5f + 12;

  // The coach.
  ForeverCard coach = MakeForeverCard(root, "Coach", CardSize, H * 0.5f - 16 - CardSize.y * 0.5f,
                                      "Icon_Coach", "ImageCoachIcon", "ButtonUpgradeTime");
  // Here "Time" in the field names means the coach's card and "Reward" the second one.
  page.TextNameTime = coach.name;
  page.TextInfoTime = coach.info;
  page.ButtonUpgradeTime = coach.price.button;
  page.ImageCoachIcon = coach.icon;
  page.TextTimeCost = coach.price.price;
  UiImage& offer = kit::Well(*coach.card, "ObjectInfoReward_Time", {offerW, 120});
  At(offer, {offerX, offerY});
  At(kit::Icon(offer.Owner(), "ImageTime", {70, 70}, "Icon_Time"), {-offerW * 0.5f + 60, 0});
  At(kit::LocalText(offer.Owner(), "TextOffer", {offerW - 130, 100}, "PopupTraining_CoachOffer",
                    kit::TextBody, col::Ink, kit::Align::Left),
     {55, 0});
  page.ObjectInfoReward_Time = &offer.Owner();
  // Takes the whole width at the same height as the offer and the button, and lies over them as it
  // is made later. Only one of the two states can be read at a time, so the page gets both objects
  // to switch.
  UiImage& hired = kit::Well(*coach.card, "ObjectTextNextTimePer", {W - 48, 120}, col::Hex(0xE3F3D6));
  At(hired, {0, offerY});
  At(kit::Icon(hired.Owner(), "ImageCheck", {70, 70}, "Icon_Check"), {-(W - 48) * 0.5f + 60, 0});
  At(kit::LocalText(hired.Owner(), "TextHired", {W - 48 - 140, 100}, "PopupTraining_CoachHired",
                    kit::TextBody, col::Ink, kit::Align::Left),
     {55, 0});
  page.ObjectTextNextTimePer = &hired.Owner();

  // The permanent reward levels.
  ForeverCard fame =
      MakeForeverCard(root, "Fame", CardSize, H * 0.5f - 16 - CardSize.y - 24 - CardSize.y * 0.5f,
                      "Icon_Forever", "ImageSearchIcon", "ButtonUpgradeReward");
  // The second card starts 24 under the first: 16 + 480 + 24 + 480 makes 1000 of the page's 1054.
  page.TextNameReward = fame.name;
  page.TextInfoReward = fame.info;
  page.ButtonUpgradeReward = fame.price.button;
  page.ImageSearchIcon = fame.icon;
  page.TextRewardCost = fame.price.price;
  UiImage& step = kit::Well(*fame.card, "ObjectInfoReward", {offerW, 120});
  At(step, {offerX, offerY});
  page.ObjectInfoReward = &step.Owner();
  // Old and new value stand at equal distances from the arrow, at -161 and 161. Each box is 200
  // wide and so stops 29 short of the arrow's picture.
  page.TextOldRewardPer = &At(kit::Label(step.Owner(), "TextOldRewardPer", {200, 80}, 52, col::InkSoft),
                              {-offerW * 0.25f - 20, 0});
  At(kit::Icon(step.Owner(), "ImageArrow", {64, 64}, "Icon_ArrowRight"), {0, 0});
  page.TextNewRewardPer =
      &At(kit::Label(step.Owner(), "TextNewRewardPer", {200, 80}, 52, col::Buy), {offerW * 0.25f + 20, 0});
  // The strip for the last level, over the step and the button in the same way as the coach's
  // strip. The page switches the whole well but writes only the figure in it.
  UiImage& top = kit::Well(*fame.card, "TextMaxRewardPerBox", {W - 48, 120}, col::Hex(0xFFF1C7));
  At(top, {0, offerY});
  page.ObjectMaxReward = &top.Owner();
  page.TextMaxRewardPer =
      &At(kit::Label(top.Owner(), "TextMaxRewardPer", {300, 90}, 56, col::Wood, kit::Align::Right),
          {(W - 48) * 0.5f - 24 - 150, 0});
  // The words fill 508 from the left padding and end at 88, the figure's box begins at 120, so a
  // long translation cannot run into it.
  At(kit::LocalText(top.Owner(), "TextTop", {W - 48 - 380, 90}, "PopupTraining_FameMax", kit::TextBody,
                    col::Ink, kit::Align::Left),
     {-(W - 48) * 0.5f + 24 + (W - 48 - 380) * 0.5f, 0});
}

// ---- the gate popup ----

constexpr glm::vec2 GatePanel{1000, 1500};
// Size of one row of the gate list; BuildElementGate gives it to its root, so the list can stack
// rows by it.
constexpr glm::vec2 GateRow{900, 230};

// Builds the summary and an empty list; rows come from the element prefab and belong under
// ScrollContent.
void BuildPopupGate(SceneObject& root) {
  auto& popup = root.Add<PopupGate>();
  kit::Sheet sheet = kit::MakeSheet(root, "PopupGate_Title", GatePanel, col::Sky);
  popup.RectTransformPopup = sheet.Panel;
  popup.ButtonX = sheet.CloseButton;
  SceneObject& body = sheet.Body->Owner();
  const float w = GatePanel.x - 2 * kit::Margin;
  const float h = GatePanel.y - kit::BandHeight - 2 * kit::Margin;

  // What the gates bring in: the fee of one dog and the dogs let in per minute.
  constexpr float SummaryH = 200;
  UiImage& summary = kit::Card(body, "Summary", {w, SummaryH});
  At(summary, {0, h * 0.5f - SummaryH * 0.5f});
  SceneObject& s = summary.Owner();
  // The summary is split at its centre into two like halves. The left one counts its offsets from
  // -half, the right one from 0, which is why the same 24 + 50 and 150 appear in both.
  const float half = w * 0.5f;
  At(kit::Icon(s, "ImageFee", {100, 100}, "Icon_Ticket"), {-half + 24 + 50, 0});
  At(kit::LocalText(s, "TextFeeCaption", {half - 180, 50}, "PopupGate_Fee", kit::TextSmall, col::InkSoft,
                    kit::Align::Left),
     {-half + 150 + (half - 180) * 0.5f, 42});
  At(kit::Icon(s, "ImageCoin", {52, 52}, "Icon_Coin"), {-half + 150 + 26, -32});
  // Starts further right than the caption above it, at 212, because the coin takes 150 to 202. Its
  // width is cut to match, so it still ends before the middle.
  popup.TextFee = &At(kit::Label(s, "TextFee", {half - 250, 64}, 52, col::Ink, kit::Align::Left),
                      {-half + 212 + (half - 250) * 0.5f, -32});
  At(kit::Icon(s, "ImageSpeed", {100, 100}, "Icon_Gate"), {24 + 50, 0});
  At(kit::LocalText(s, "TextSpeedCaption", {half - 180, 50}, "PopupGate_Speed", kit::TextSmall, col::InkSoft,
                    kit::Align::Left),
     {150 + (half - 180) * 0.5f, 42});
  popup.TextSpeed = &At(kit::Label(s, "TextSpeed", {half - 180, 64}, 52, col::Ink, kit::Align::Left),
                        {150 + (half - 180) * 0.5f, -32});

  const float listH = h - SummaryH - 24;
  // The list gets the height left under the summary, less a gap of 24.
  RectTransform& content = kit::List(body, "ScrollRectGate", {w, listH}, 20);
  // The call returns the content, which moves when the list is scrolled. The piece that has to be
  // placed is its parent, so the position is set there.
  RectOf(*content.Owner().Parent()).SetAnchoredPosition({0, -h * 0.5f + listH * 0.5f});
  popup.ScrollContent = &content;
}

// Builds one row with both of its states in it, the open gate and the locked one.
void BuildElementGate(SceneObject& root) {
  UiImage& card = kit::Card(root, "Card", GateRow);
  // The card lets touches through, so a drag that starts on a row can reach the list behind it.
  // The buttons take their own.
  card.raycastTarget = false;
  engine::EnsureRect(root).SetSizeDelta(GateRow);
  // The size is held by the root; the card just follows it.
  RectOf(card.Owner()).Stretch();
  auto& row = root.Add<ElementGate>();
  SceneObject& c = card.Owner();
  const float half = GateRow.x * 0.5f;
  UiImage& box = kit::Well(c, "ImageIconBox", {170, 170}, col::PaperDeep, 85);
  At(box, {-half + 24 + 85, 0});
  kit::Icon(box.Owner(), "ImageGate", {130, 130}, "Icon_Gate");
  const float left = -half + 24 + 170 + 24;
  // Room between the picture and the 280 wide button: left is -232 and the width 450 - 24 - 280 -
  // 16 + 232 = 362. The name is on the card itself and not in a group, so it stays in both states.
  const float textW = half - 24 - 280 - 16 - left;
  row.TextName =
      &At(kit::Label(c, "TextName", {textW, 60}, 46, col::Ink, kit::Align::Left), {left + textW * 0.5f, 62});

  // This group and ObjectUnlockGroup below fill the same row and overlap. The row has pointers to
  // both, as they are meant to be shown one at a time.
  SceneObject& up = Group(c, "ObjectUpgradeGroup", GateRow);
  RectOf(up).Stretch();
  row.ObjectUpgradeGroup = &up;
  At(kit::LocalText(up, "TextLevelCaption", {130, 50}, "Training_Level", kit::TextSmall, col::InkSoft,
                    kit::Align::Left),
     {left + 65, 2});
  row.TextLevel = &At(kit::Label(up, "TextLevel", {100, 50}, kit::TextBody, col::Ink, kit::Align::Left),
                      {left + 140 + 50, 2});
  At(kit::Icon(up, "ImageTime", {46, 46}, "Icon_Time"), {left + 23, -58});
  row.TextCountPer =
      &At(kit::Label(up, "TextCountPer", {180, 50}, kit::TextSmall, col::InkSoft, kit::Align::Left),
          {left + 56 + 90, -58});
  // The picture given here is only the first one; the row keeps the pointer so that it can change
  // it along with the waiting figure beside it.
  row.ImageEmoji = &At(kit::Icon(up, "ImageEmoji", {56, 56}, "emoji_Bar1"), {left + 270, -58});
  row.TextNowWait = &At(kit::Label(up, "TextNowWait", {80, 50}, kit::TextBody, col::Ink, kit::Align::Left),
                        {left + 310 + 40, -58});
  kit::PriceButton upgrade = kit::MakePriceButton(up, "ButtonUpgrade", {280, 150}, kit::Currency::Coin,
                                                  col::Buy, "PopupGate_Upgrade");
  At(*upgrade.button, {half - 24 - 140, 0});
  row.ButtonUpgrade = upgrade.button;
  row.TextUpgradeCost = upgrade.price;

  // Holds its own button at the very spot of the upgrade button, so the place to tap does not move
  // when a gate is opened.
  SceneObject& lock = Group(c, "ObjectUnlockGroup", GateRow);
  RectOf(lock).Stretch();
  row.ObjectUnlockGroup = &lock;
  At(kit::Icon(lock, "ImageLock", {56, 56}, "Icon_Lock"), {left + 28, -40});
  At(kit::LocalText(lock, "TextLocked", {textW - 70, 56}, "PopupGate_Locked", kit::TextSmall, col::InkSoft,
                    kit::Align::Left),
     {left + 70 + (textW - 70) * 0.5f, -40});
  kit::PriceButton unlock = kit::MakePriceButton(lock, "ButtonUnlock", {280, 150}, kit::Currency::Coin,
                                                 col::Sky, "PopupGate_Unlock");
  At(*unlock.button, {half - 24 - 140, 0});
  row.ButtonUnlock = unlock.button;
  row.TextUnlockCost = unlock.price;
}

}  // namespace

// The asset store has to be a service of the runtime before this is called. Only builders are
// registered, so the order of these calls does not matter, but every path must be the one its
// popup, page or row is loaded by.
void RegisterTrainingTemplates(engine::Runtime& runtime) {
  engine::AssetStore& store = runtime.Service<engine::AssetStore>();
  store.RegisterPrefab("Prefab/UI/PopupTraining.prefab", [](SceneObject& root) { BuildPopupTraining(root); });
  store.RegisterPrefab("Prefab/Page/PageTrainingCommon.prefab",
                       [](SceneObject& root) { BuildPageTrainingCommon(root); });
  store.RegisterPrefab("Prefab/Page/PageTrainingForever.prefab",
                       [](SceneObject& root) { BuildPageTrainingForever(root); });
  store.RegisterPrefab("Prefab/UI/PopupGate.prefab", [](SceneObject& root) { BuildPopupGate(root); });
  store.RegisterPrefab("Prefab/Element/ElementGate.prefab",
                       [](SceneObject& root) { BuildElementGate(root); });
}

}  // namespace dogpark::content
