// The offer popups. Each is a sheet with a stage that pictures what the offer gives, a
// short text and one big accept button; the close button on the band refuses.
#include "content/ui/offers/offer_popups.h"

#include <string>

#include "content/ui/kit/ui_kit.h"
#include "data/localization/text_localization.h"
#include "engine/assets/asset_store.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/popups/offers/popup_ad_reward.h"
#include "ui/popups/offers/popup_ad_sponsor.h"

namespace dogpark::content {
namespace {

using engine::RectTransform;
using engine::SceneObject;
namespace col = kit::col;

// The body width in each builder comes from x here, 900 less a kit margin on either side, so
// stages and texts follow when a panel gets wider. Heights do not adapt: what hangs from the top
// and the button at the foot only stay apart while y is large enough.
constexpr glm::vec2 RewardPanel{900, 1120};
constexpr glm::vec2 SponsorPanel{900, 1240};
// Both builders also use this, negated, as the starting offset for what comes under the stage, so
// a change here moves the texts and gift cards along with it.
constexpr float StageHeight = 500;

using kit::At;
using kit::Top;

// The stage: a sky well with the picture large in it, so the offer reads first.
engine::UiImage& Stage(SceneObject& body, float width, glm::vec4 sky, const std::string& sprite,
                       float shift) {
  // The icon is returned rather than the well, so a caller that wants the stage itself has to go
  // up through the icon's parent. At 420 in a stage of 500 the centred picture keeps 40 free above
  // and below.
  engine::UiImage& stage = kit::Well(body, "Stage", {width, StageHeight}, sky, kit::CardRadius);
  Top(stage.Rect(), 0);
  engine::UiImage& icon = kit::Icon(stage.Owner(), "ImageIcon", {420, 420}, sprite);
  At(icon.Rect(), {0.5f, 0.5f}, {shift, 0});
  // The gift breathes gently, so the eye goes to it first.
  kit::AddOnOffHighlight(icon.Owner()).Play("On");
  return icon;
}

// A note on the stage's lower right: a round badge with an icon and a big figure.
RectTransform& Note(SceneObject& stage, const std::string& name, const std::string& sprite, glm::vec4 color,
                    engine::Text** figure, const std::string& key) {
  // The radius of 60 is half the height of 120, which makes both ends full half circles.
  engine::UiImage& pill = engine::MakeRounded(name, stage, {340, 120}, color, 60);
  pill.raycastTarget = false;
  At(pill.Rect(), {1, 0}, {-24, 24});
  engine::UiImage& icon = kit::Icon(pill.Owner(), "ImageNote", {88, 88}, sprite);
  At(icon.Rect(), {0, 0.5f}, {18, 0});
  // The figure pointer picks the kind of note. When given, the note gets a plain label whose
  // address is written back through it, and key is never read. When null, the note gets a
  // localized text looked up by key and nothing is handed back but the rect.
  if (figure) {
    engine::Text& text = kit::Label(pill.Owner(), "TextBonusDog", {220, 100}, kit::TextTitle + 8, col::White);
    At(text.Rect(), {1, 0.5f}, {-14, 0});
    text.text = "+0";
    *figure = &text;
  } else {
    TextLocalization& text =
        kit::LocalText(pill.Owner(), "TextNote", {230, 100}, key, kit::TextBody, col::White);
    At(text.Rect(), {1, 0.5f}, {-14, 0});
  }
  return pill.Rect();
}

// The accept button: the film badge and a word.
engine::Button* AcceptButton(SceneObject& body, const std::string& key) {
  // Icon and label hang on the button's face, not its root, while the placing at the foot of the
  // body is done on the root.
  engine::ChunkyButton take =
      engine::MakeChunkyButton("ButtonAds", body, {600, 150}, col::Buy, kit::CardRadius, 12);
  At(*take.root->Get<RectTransform>(), {0.5f, 0}, {0, 10});
  engine::UiImage& ad = kit::Icon(take.face->Owner(), "ImageAd", {90, 90}, "Icon_Ad");
  At(ad.Rect(), {0, 0.5f}, {36, 0});
  TextLocalization& label =
      kit::LocalText(take.face->Owner(), "TextLabel", {430, 120}, key, kit::TextTitle, col::White);
  At(label.Rect(), {1, 0.5f}, {-30, 0});
  return take.button;
}

// Fills the popup's pointers while building, so each object the popup works with later has to be
// assigned here.
void BuildPopupADReward(SceneObject& root) {
  auto& popup = root.Add<PopupADReward>();
  kit::Sheet sheet = kit::MakeSheet(root, "AdTitle_BonusDog", RewardPanel, col::Sky);
  popup.PopupGroup = sheet.Panel;
  popup.ButtonX = sheet.CloseButton;
  popup.TextTitle = sheet.Title;
  SceneObject& body = sheet.Body->Owner();
  const float width = RewardPanel.x - 2 * kit::Margin;

  // The shift of -70 moves the picture left, away from the notes in the lower right corner.
  engine::UiImage& icon = Stage(body, width, col::Water, "Icon_BonusDog", -70);
  popup.ImageIcon = &icon;
  SceneObject& stage = *icon.Owner().Parent();
  // All three notes get the same anchor and offset, so they lie on top of each other. None is
  // hidden here; the popup holds a pointer to each one's object.
  popup.ObjectBonusDog =
      &Note(stage, "ObjectBonusDog", "Icon_Dog", col::Coral, &popup.TextBonusDog, "").Owner();
  popup.ObjectSkipTraining =
      &Note(stage, "ObjectSkipTraining", "Icon_Time", col::Sky, nullptr, "AdNote_SkipTraining").Owner();
  popup.ObjectSkipGate =
      &Note(stage, "ObjectSkipGate", "Icon_Gate", col::Gold, nullptr, "AdNote_SkipGate").Owner();

  // Starts 20 under the stage, at 520 from the top of the body.
  TextLocalization& content = kit::LocalText(body, "TextContent", {width - 40, 180}, "AdContent_BonusDog",
                                             kit::TextBody + 4, col::Ink);
  Top(content.Rect(), -StageHeight - 20);
  popup.TextContent = &content;
  popup.ButtonAds = AcceptButton(body, "Ad_Accept");
}

// Same frame as the reward popup, but the title is not handed over and the stage carries no notes,
// hence the shift of 0.
void BuildPopupADSponsor(SceneObject& root) {
  auto& popup = root.Add<PopupADSponsor>();
  kit::Sheet sheet = kit::MakeSheet(root, "AdSponsor_Title", SponsorPanel, col::Gold);
  popup.PopupGroup = sheet.Panel;
  popup.ButtonX = sheet.CloseButton;
  SceneObject& body = sheet.Body->Owner();
  const float width = SponsorPanel.x - 2 * kit::Margin;

  engine::UiImage& icon = Stage(body, width, col::Water, "Icon_SponsorGift", 0);
  (void)icon;

  // With 16 of air this text runs from 516 to 636, which leaves 14 before the gift cards at 650. A
  // taller text needs the cards moved too.
  TextLocalization& content = kit::LocalText(body, "TextContent", {width - 40, 120}, "AdSponsor_Content",
                                             kit::TextBody + 4, col::Ink);
  Top(content.Rect(), -StageHeight - 16);

  // The gift: one card, money or gems; both hold their figure as a direct child.
  struct Gift {
    const char* card;
    const char* sprite;
    const char* text;
    glm::vec4 color;
    // Address of the popup's own pointer, so the loop can fill the right field without asking
    // which gift it is building.
    engine::Text** field;
  };
  const Gift gifts[] = {{"CardMoney", "Icon_Coin", "TextProfitMoney", col::Ink, &popup.TextProfitMoney},
                        {"CardGem", "Icon_Gem", "TextProfitGem", col::Gem, &popup.TextProfitGem}};
  for (const Gift& g : gifts) {
    engine::UiImage& card = kit::Well(body, g.card, {520, 140}, col::PaperDeep, 70);
    // The offset does not depend on the gift, so both cards share one place and both are left
    // active here.
    Top(card.Rect(), -StageHeight - 150);
    engine::UiImage& coin = kit::Icon(card.Owner(), "Image" + std::string(g.card), {110, 110}, g.sprite);
    At(coin.Rect(), {0, 0.5f}, {20, 0});
    engine::Text& figure = kit::Label(card.Owner(), g.text, {360, 110}, kit::TextTitle + 16, g.color);
    At(figure.Rect(), {1, 0.5f}, {-24, 0});
    figure.text = "0";
    *g.field = &figure;
  }
  popup.ButtonAds = AcceptButton(body, "Ad_Accept");
}

}  // namespace

// The store receives the builder functions; nothing is built at this point. Each path is the key
// its popup is registered under.
void RegisterOfferPopups(engine::AssetStore& store) {
  store.RegisterPrefab("Prefab/UI/PopupADReward.prefab", BuildPopupADReward);
  store.RegisterPrefab("Prefab/UI/PopupADSponsor.prefab", BuildPopupADSponsor);
}

}  // namespace dogpark::content
