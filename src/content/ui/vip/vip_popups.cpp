// The VIP-dog list: a gold sheet of portrait cards, each with its price button, or, once
// bought, a train button and an info button. The training sheet: the dog's portrait and
// story on top, then one card per attribute with its value and a train button that turns
// into a sunny countdown pill while that attribute trains.
#include "content/ui/vip/vip_popups.h"

#include <array>

#include "content/ui/kit/ui_kit.h"
#include "data/localization/text_localization.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_builders.h"
#include "ui/popups/vip/popup_vip_dog.h"

namespace dogpark::content {
namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::UiImage;
namespace col = kit::col;

// Returns the same piece it moved, so a kit call can be wrapped in it and the result still stored
// or addressed in one expression. The piece's object must already have a RectTransform, because
// the pointer is used unchecked. The offsets passed in this file are measured from the parent's
// centre.
template <typename T>
T& At(T& piece, glm::vec2 centre) {
  piece.Owner().template Get<RectTransform>()->SetAnchoredPosition(centre);
  return piece;
}
RectTransform& RectOf(SceneObject& o) { return *o.Get<RectTransform>(); }

// A round portrait well; the row or sheet sets the dog's own picture.
UiImage& Portrait(SceneObject& parent, float size, glm::vec2 at) {
  // A corner radius of half the side turns the square into a circle, and the picture takes 80
  // percent of it: a 200 well holds a 160 icon. The icon is returned, not the well, since that is
  // the image the owner replaces.
  UiImage& well = kit::Well(parent, "ImageIconBox", {size, size}, col::Hex(0xFFF1C7), size * 0.5f);
  At(well, at);
  return kit::Icon(well.Owner(), "ImageIcon", {size * 0.8f, size * 0.8f}, "Icon_VipDog");
}

// ---- the list ----

constexpr glm::vec2 ListPanel{1000, 1500};
constexpr glm::vec2 Row{900, 270};

// Stacks the intro text over the scrolling list inside the sheet's body and hands the popup the
// pieces it drives. The list is left empty here; its rows are a separate template.
void BuildPopupVipDog(SceneObject& root) {
  auto& popup = root.Add<PopupVipDog>();
  kit::Sheet sheet = kit::MakeSheet(root, "PopupVipDog_Title", ListPanel, col::Gold);
  popup.RectTransformPopup = sheet.Panel;
  popup.ButtonX = sheet.CloseButton;
  SceneObject& body = sheet.Body->Owner();
  const float w = ListPanel.x - 2 * kit::Margin;
  const float h = ListPanel.y - kit::BandHeight - 2 * kit::Margin;
  constexpr float IntroH = 110;
  At(kit::LocalText(body, "TextIntro", {w - 40, IntroH}, "PopupVipDog_Intro", kit::TextBody, col::InkSoft),
     {0, h * 0.5f - IntroH * 0.5f});
  // The list takes what the intro leaves, less a gap of 16. Its centre then works out at -63
  // whatever h is: -h/2 + (h - 126)/2.
  const float listH = h - IntroH - 16;
  RectTransform& content = kit::List(body, "ScrollRectVipDog", {w, listH}, 20);
  // The list helper returns the content that holds the rows, so the placement goes to its parent,
  // leaving the content's own position alone.
  RectOf(*content.Owner().Parent()).SetAnchoredPosition({0, -h * 0.5f + listH * 0.5f});
  popup.RectTransformElementGroup = &content;
}

// Lays a row out from both ends towards the middle: portrait at the left, buttons at the right,
// and the texts in the remaining width. The root carries the row's size and the card stretches to
// fill it.
void BuildElementVipDog(SceneObject& root) {
  UiImage& card = kit::Card(root, "Card", Row);
  card.raycastTarget = false;
  engine::EnsureRect(root).SetSizeDelta(Row);
  RectOf(card.Owner()).Stretch();
  auto& row = root.Add<ElementVipDog>();
  SceneObject& c = card.Owner();
  const float half = Row.x * 0.5f;
  constexpr float Well = 200;
  row.ImageIcon = &Portrait(c, Well, {-half + 24 + Well * 0.5f, 0});
  const float left = -half + 24 + Well + 24;
  constexpr float ButtonW = 270;
  // With a half width of 450, left is -202 and the text gets 450 - 24 - 270 - 20 + 202 = 338,
  // ending at 136. That is 20 short of the price button, which spans 156 to 426.
  const float textW = half - 24 - ButtonW - 20 - left;
  row.TextName =
      &At(kit::Label(c, "TextName", {textW, 64}, 50, col::Ink, kit::Align::Left), {left + textW * 0.5f, 70});
  row.TextInfo = &At(kit::Label(c, "TextInfo", {textW, 130}, kit::TextSmall, col::InkSoft, kit::Align::Left),
                     {left + textW * 0.5f, -32});

  const float buttonX = half - 24 - ButtonW * 0.5f;
  kit::PriceButton buy = kit::MakePriceButton(c, "ButtonUnlock", {ButtonW, 160}, kit::Currency::Coin,
                                              col::Buy, "PopupVipDog_Buy");
  At(*buy.button, {buttonX, 0});
  row.ButtonUnlock = buy.button;
  row.TextUnlcokCost = buy.price;

  // The train and info buttons share the price button's place, so one set must be hidden while the
  // other shows. Train is 160 wide and spans 266 to 426; info is 100 wide and spans 146 to 246,
  // reaching slightly further left than the price button but still clear of the text.
  engine::ChunkyButton train =
      kit::TextButton(c, "ButtonTraining", {ButtonW - 110, 140}, "PopupVipDog_Train", col::Sky);
  At(*train.button, {half - 24 - (ButtonW - 110) * 0.5f, 0});
  row.ButtonTraining = train.button;
  kit::IconButton info = kit::MakeIconButton(c, "ButtonQuestionMark", 100, "Icon_Info", col::Paper);
  At(*info.button, {half - 24 - (ButtonW - 110) - 20 - 50, 0});
  row.ButtonQuestionMark = info.button;
}

// ---- the training sheet ----

constexpr glm::vec2 SheetPanel{960, 1400};
constexpr float AttributeH = 200;

// The name only goes into the card's object name; the player reads the text behind the
// localization key, and the colour fills the badge.
struct AttributeLook {
  const char* name;
  const char* key;
  glm::vec4 color;
};
// The order matters: an entry's index is also its slot in the popup's attribute group, so
// reordering or adding entries has to agree with the code that reads those slots.
constexpr std::array<AttributeLook, 4> Attributes{{{"STR", "VipDog_STR", col::Hex(0xF2705E)},
                                                   {"SPD", "VipDog_SPD", col::Hex(0x5B9BE6)},
                                                   {"VIT", "VipDog_VIT", col::Hex(0x56C15B)},
                                                   {"AGI", "VipDog_AGI", col::Hex(0xC45CF0)}}};

// Builds one attribute card centred at height y and returns the pointers the popup needs to drive
// it. The badge label and the countdown text get no wording here, so the popup has to fill them.
VipDogAttributeUIGroup_Tools AttributeCard(SceneObject& body, const AttributeLook& look, float w, float y) {
  VipDogAttributeUIGroup_Tools tools;
  UiImage& card = kit::Card(body, std::string("Attribute") + look.name, {w, AttributeH});
  At(card, {0, y});
  SceneObject& c = card.Owner();
  const float half = w * 0.5f;
  // A coloured badge carries the attribute's short name, the value sits big beside it.
  UiImage& badge = kit::Well(c, "ImageBadge", {150, 150}, look.color, 75);
  At(badge, {-half + 24 + 75, 0});
  tools.TextAttribute = &kit::Label(badge.Owner(), "TextAttribute", {130, 90}, 64, col::White);
  At(kit::LocalText(c, "TextName", {300, 70}, look.key, 48, col::Ink, kit::Align::Left),
     {-half + 24 + 150 + 24 + 150, 0});

  constexpr glm::vec2 ButtonSize{290, 140};
  const glm::vec2 at{half - 24 - ButtonSize.x * 0.5f, 0};
  engine::ChunkyButton train =
      kit::TextButton(c, "ButtonTraining", ButtonSize, "PopupVipDogTraining_Train", col::Buy);
  At(*train.button, at);
  tools.ButtonTraining = train.button;

  // The countdown pill has the same size and place as the train button, so the two swap without
  // shifting the card.
  engine::ChunkyButton mark =
      engine::MakeChunkyButton("ButtonGemSkip", c, ButtonSize, col::Sun, kit::CardRadius, 10);
  At(*mark.button, at);
  SceneObject& face = mark.face->Owner();
  // On a face 290 wide the icon spans -125 to -69 and the texts, 190 wide around 28, start at -67,
  // just clear of it.
  At(kit::Icon(face, "ImageTime", {56, 56}, "Icon_Time"), {-ButtonSize.x * 0.5f + 48, 0});
  At(kit::LocalText(face, "TextTraining", {190, 44}, "PopupVipDogTraining_Training", kit::TextSmall,
                    col::Ink),
     {28, 26});
  tools.TextGemSkipCount = &At(kit::Label(face, "TextGemSkipCount", {190, 56}, 46, col::Ink), {28, -22});
  tools.ButtonGemSkip = mark.button;
  // A fresh card shows the train button. Hiding the root takes the whole pill away, face, icon and
  // texts included.
  mark.root->SetActive(false);
  return tools;
}

// Places the profile card at the top of the body and the attribute cards below it, wiring both
// into the popup. The title is a text the popup holds as TextName, so it can carry the dog's name.
void BuildPopupVipDogTraining(SceneObject& root) {
  auto& popup = root.Add<PopupVipDogTraining>();
  kit::Sheet sheet = kit::MakeSheet(root, "", SheetPanel, col::Gold);
  popup.PopupGroup = sheet.Panel;
  popup.ButtonX = sheet.CloseButton;
  popup.TextName = &kit::WrittenTitle(sheet);
  SceneObject& body = sheet.Body->Owner();
  const float w = SheetPanel.x - 2 * kit::Margin;
  const float h = SheetPanel.y - kit::BandHeight - 2 * kit::Margin;

  constexpr float TopH = 330;
  UiImage& top = kit::Card(body, "Profile", {w, TopH});
  At(top, {0, h * 0.5f - TopH * 0.5f});
  SceneObject& t = top.Owner();
  const float half = w * 0.5f;
  constexpr float Well = 240;
  popup.ImageIcon = &Portrait(t, Well, {-half + 28 + Well * 0.5f, 0});
  const float left = -half + 28 + Well + 28;
  const float textW = half - 28 - left;
  popup.TextInfo = &At(kit::Label(t, "TextInfo", {textW, 170}, kit::TextBody, col::Ink, kit::Align::Left),
                       {left + textW * 0.5f, 50});
  // The strip spans -140 to -50 and the story above it ends at -35, leaving 15 between them inside
  // the profile card, whose lower edge is at -165.
  UiImage& time = kit::Well(t, "TrainingTime", {textW, 90}, col::PaperDeep);
  At(time, {left + textW * 0.5f, -95});
  At(kit::Icon(time.Owner(), "ImageTime", {52, 52}, "Icon_Time"), {-textW * 0.5f + 44, 0});
  // The 260 taken off the caption's width is 84 on the left for the clock and 176 on the right for
  // the time value, which begins 174 from the strip's right edge.
  At(kit::LocalText(time.Owner(), "TextTrainingCaption", {textW - 260, 60}, "PopupVipDogTraining_Length",
                    kit::TextSmall, col::InkSoft, kit::Align::Left),
     {-textW * 0.5f + 84 + (textW - 260) * 0.5f, 0});
  popup.TextTrainingTimes = &At(
      kit::Label(time.Owner(), "TextTrainingTimes", {150, 60}, kit::TextBody, col::Ink, kit::Align::Right),
      {textW * 0.5f - 24 - 75, 0});

  // Centre of the first attribute card, 24 below the profile. With steps of 220 the stack needs
  // 330 + 24 + 4 * 200 + 3 * 20 = 1214 of the body's height, so a taller card or a fifth attribute
  // calls for a taller sheet.
  float y = h * 0.5f - TopH - 24 - AttributeH * 0.5f;
  for (size_t i = 0; i < Attributes.size(); ++i, y -= AttributeH + 20)
    popup.VipDogAttributeUIGroup_Tools_All[i] = AttributeCard(body, Attributes[i], w, y);
}

}  // namespace

// The addresses are the keys these builders are found by, so a change here must be matched
// wherever the prefabs are requested.
void RegisterVipPopups(engine::AssetStore& store) {
  store.RegisterPrefab("Prefab/UI/PopupVipDog.prefab", BuildPopupVipDog);
  store.RegisterPrefab("Prefab/UI/PopupVipDogTraining.prefab", BuildPopupVipDogTraining);
  store.RegisterPrefab("Prefab/Element/ElementVipDog.prefab", BuildElementVipDog);
}

}  // namespace dogpark::content
