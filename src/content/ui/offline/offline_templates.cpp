/*
 * Builds the object trees of three popups in code and registers each builder with the asset store
 * under a prefab path. A builder adds the popup component to the root first, then creates the
 * children and stores pointers to those the popup needs in its fields. Amounts, times and dog
 * pictures are left blank or at a starting value for later. The offline and new-dog popups stand
 * on a kit sheet, while the loading overlay fills its root and brings its own canvas.
 */
#include "content/ui/offline/offline_templates.h"

#include <string>

#include "content/ui/kit/ui_kit.h"
#include "data/localization/text_localization.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "ui/popups/newdog/popup_new_dog.h"
#include "ui/popups/offline/popup_offline.h"

namespace dogpark::content {
namespace {

using engine::RectTransform;
using engine::SceneObject;
namespace col = kit::col;

constexpr glm::vec2 OfflinePanel{940, 1060};
constexpr glm::vec2 NewDogPanel{940, 820};
// Sets both the number of cards built and the gap between them. Three slots of 250 already take
// 750 of the width, so a higher count needs smaller slots or the gap turns negative.
constexpr int DogIconCount = 3;

using kit::At;

// Where the offers stood: a ribbon with a check and the factor the earnings were raised by.
SceneObject& FactorMark(SceneObject& parent, const std::string& name, glm::vec2 size,
                        const std::string& factor, const std::string& key, glm::vec4 color) {
  // The label takes the width less 360, which keeps the centred text clear of the check on the
  // left and the factor on the right.
  engine::UiImage& mark = kit::Well(parent, name, size, color, kit::CardRadius);
  mark.raycastTarget = false;
  engine::UiImage& check = kit::Icon(mark.Owner(), "ImageCheck", {96, 96}, "Icon_Check");
  At(check.Rect(), {0, 0.5f}, {30, 0});
  TextLocalization& text =
      kit::LocalText(mark.Owner(), "TextDone", {size.x - 360, 120}, key, kit::TextBody + 4, col::White);
  At(text.Rect(), {0.5f, 0.5f}, {0, 0});
  engine::Text& times = kit::Label(mark.Owner(), "TextFactor", {150, 110}, 72, col::White);
  At(times.Rect(), {1, 0.5f}, {-24, 0});
  times.text = factor;
  // Starts hidden, because the mark shares its place with the offer buttons and would cover them.
  mark.Owner().SetActive(false);
  return mark.Owner();
}

// The body is stacked by fixed offsets from its top: the earnings card takes 0 to 420, the offers
// 460 to 640. The collect button is anchored to the foot instead. Changing one height means
// checking the offsets after it.
void BuildPopupOffline(SceneObject& root) {
  auto& popup = root.Add<PopupOffline>();
  kit::Sheet sheet = kit::MakeSheet(root, "Offline_Title", OfflinePanel, col::Gold);
  popup.RectTransformPopup = sheet.Panel;
  // Only collect closes it.
  sheet.CloseButton->Owner().SetActive(false);
  SceneObject& body = sheet.Body->Owner();
  const float width = OfflinePanel.x - 2 * kit::Margin;

  // What the park earned: a pile of coins, the amount and, once raised, its factor.
  engine::UiImage& card = kit::Card(body, "CardProfit", {width, 420});
  At(card.Rect(), {0.5f, 1}, {0, 0});
  TextLocalization& info =
      kit::LocalText(card.Owner(), "TextInfo", {width - 60, 80}, "Offline_Info", kit::TextBody, col::InkSoft);
  At(info.Rect(), {0.5f, 1}, {0, -24});
  // Lies between the info line, which ends at 104, and the time row along the card's foot: 120
  // plus a height of 170 ends at 290 of 420.
  engine::UiImage& well = kit::Well(card.Owner(), "ImageProfit", {width - 60, 170}, col::PaperDeep, 48);
  At(well.Rect(), {0.5f, 1}, {0, -120});
  engine::UiImage& coin = kit::Icon(well.Owner(), "ImageCoin", {130, 130}, "Icon_Coin");
  At(coin.Rect(), {0, 0.5f}, {24, 0});
  engine::Text& profit = kit::Label(well.Owner(), "TextProfit", {width - 400, 130}, 84, col::Ink);
  At(profit.Rect(), {0.5f, 0.5f}, {0, 0});
  profit.text = "0";
  popup.TextProfit = &profit;
  // How long the park stood, against what it pays for at most.
  engine::UiImage& clock = kit::Icon(card.Owner(), "ImageTime", {70, 70}, "Icon_Time");
  // The clock and the time label share a centre line: 34 plus half of 70 and 29 plus half of 80
  // both give 69.
  At(clock.Rect(), {0, 0}, {40, 34});
  engine::Text& time =
      kit::Label(card.Owner(), "TextTime", {width - 180, 80}, kit::TextBody, col::Ink, kit::Align::Left);
  At(time.Rect(), {0, 0}, {130, 29});
  popup.TextTime = &time;

  // The two offers, side by side: double for a video, triple for gems.
  const glm::vec2 offer{(width - 30) / 2, 180};
  // Each offer is half the width less 15, so with one anchored left and the other right a gap of
  // 30 stays between them.
  engine::ChunkyButton twice =
      engine::MakeChunkyButton("Button2X", body, offer, col::Sky, kit::CardRadius, 12);
  At(*twice.root->Get<RectTransform>(), {0, 1}, {0, -460});
  engine::UiImage& ad = kit::Icon(twice.face->Owner(), "ImageAd", {84, 84}, "Icon_Ad");
  At(ad.Rect(), {0, 0.5f}, {24, 0});
  TextLocalization& twiceText = kit::LocalText(twice.face->Owner(), "TextLabel", {offer.x - 140, 140},
                                               "Offline_Double", kit::TextBody + 4, col::White);
  At(twiceText.Rect(), {1, 0.5f}, {-16, 0});
  popup.Button2X = twice.button;

  // The price label goes to the popup along with the button, since the gem cost is not set here.
  kit::PriceButton thrice =
      kit::MakePriceButton(body, "Button3X", offer, kit::Currency::Gem, col::Gem, "Offline_Triple");
  At(*thrice.root->Get<RectTransform>(), {1, 1}, {0, -460});
  popup.Button3X = thrice.button;
  popup.Text3XGemCost = thrice.price;

  // Both marks span the full width at the offers' own offset and height, so one mark fills the row
  // where the two buttons stood.
  SceneObject& x2 = FactorMark(body, "ObjectX2", {width, 180}, "x2", "Offline_Doubled", col::Sky);
  At(*x2.Get<RectTransform>(), {0.5f, 1}, {0, -460});
  popup.ObjectX2 = &x2;
  SceneObject& x3 = FactorMark(body, "ObjectX3", {width, 180}, "x3", "Offline_Tripled", col::Gem);
  At(*x3.Get<RectTransform>(), {0.5f, 1}, {0, -460});
  popup.ObjectX3 = &x3;

  // This is the button the popup knows as ButtonClose. The sheet's own close button was switched
  // off above and is never handed over.
  engine::ChunkyButton collect =
      kit::TextButton(body, "ButtonClose", {560, 150}, "Offline_Collect", col::Buy);
  At(*collect.root->Get<RectTransform>(), {0.5f, 0}, {0, 16});
  popup.ButtonClose = collect.button;
}

void BuildPopupNewDog(SceneObject& root) {
  auto& popup = root.Add<PopupNewDog>();
  kit::Sheet sheet = kit::MakeSheet(root, "NewDog_Title", NewDogPanel, col::Grass);
  popup.RectTransformPopup = sheet.Panel;
  popup.ButtonX = sheet.CloseButton;
  SceneObject& body = sheet.Body->Owner();
  const float width = NewDogPanel.x - 2 * kit::Margin;

  TextLocalization& info =
      kit::LocalText(body, "TextInfo", {width, 110}, "NewDog_Info", kit::TextBody, col::InkSoft);
  At(info.Rect(), {0.5f, 1}, {0, -10});
  // The cards sit in a centred row, so two new kinds stand as neatly as three.
  constexpr float Slot = 250;
  // Shares the free width into one gap more than there are cards. With three cards that is four
  // gaps: two between the cards, and one left at each end by the centring.
  const float gap = (width - DogIconCount * Slot) / (DogIconCount + 1);
  RectTransform& row = engine::MakeRect("DogRow", body, {width, Slot + 40});
  At(row, {0.5f, 1}, {0, -150});
  auto& group = row.Owner().Add<engine::HorizontalLayoutGroup>();
  group.spacing = gap;
  group.childAlignment = engine::Alignment::MiddleCenter;
  // Cards keep the size they are created with; the group only places them.
  group.childControlWidth = group.childControlHeight = false;
  group.childForceExpandWidth = group.childForceExpandHeight = false;
  for (int i = 0; i < DogIconCount; ++i) {
    engine::UiImage& card = kit::Card(row.Owner(), "Dog" + std::to_string(i), {Slot, Slot + 40});
    // A square of 210 with a radius of 105 is a full circle. The icon of 200 sits just inside it.
    engine::UiImage& halo = engine::MakeRounded("ImageHalo", card.Owner(), {Slot - 40, Slot - 40},
                                                col::PaperDeep, (Slot - 40) / 2);
    halo.raycastTarget = false;
    At(halo.Rect(), {0.5f, 0.5f}, {0, 0});
    // The dog icons' atlas loads on first use: the popup puts the sprites on.
    engine::UiImage& icon = kit::Icon(halo.Owner(), "ImageDogIcon", {Slot - 50, Slot - 50}, "");
    // The order of the list is the order of the cards in the row, Dog0 first.
    popup.ImageDogIcons.push_back(&icon);
    engine::UiImage& star = kit::Icon(card.Owner(), "ImageStar", {70, 70}, "Icon_Star");
    At(star.Rect(), {1, 1}, {-6, -6});
  }
  engine::ChunkyButton ok = kit::TextButton(body, "ButtonOk", {460, 140}, "NewDog_Ok", col::Buy);
  At(*ok.root->Get<RectTransform>(), {0.5f, 0}, {0, 16});
  // Both close the popup the same way.
  engine::Ref<PopupNewDog> self(&popup);
  ok.button->onClick.AddListener([self] {
    if (self) self->DoClose();
  });
}

// The canvas has its own sorting, at order 1000, to lie over canvases with a lower order. It
// starts disabled, so the overlay stays unseen until the popup enables CanvasThis.
void BuildPopupLoading(SceneObject& root) {
  kit::Fill(root);
  auto& popup = root.Add<PopupLoading>();
  engine::Canvas& canvas = root.Add<engine::Canvas>();
  canvas.overrideSorting = true;
  canvas.sortOrder = 1000;
  canvas.SetEnabled(false);
  popup.CanvasThis = &canvas;
  // The size of zero does not matter, as Stretch makes the half-transparent black cover the whole
  // root.
  engine::UiImage& block = engine::MakeImage("RawImageBlock", root, {0, 0}, glm::vec4(0, 0, 0, 0.5f));
  block.Rect().Stretch();
  popup.RawImageBlock = &block;
  // Half of 360 as the radius turns the panel into a disc.
  engine::UiImage& disc = kit::Panel(root, "Card", {360, 360}, col::Paper, 180);
  At(disc.Rect(), {0.5f, 0.5f}, {0, 0});
  engine::UiImage& picture = kit::Icon(disc.Owner(), "ImageLoading", {280, 280}, "Icon_Loading");
  popup.ImageLoading = &picture;
}

}  // namespace

// Must run before any of these paths is asked of the store.
void RegisterOfflineTemplates(engine::AssetStore& store) {
  store.RegisterPrefab("Prefab/UI/PopupOffline.prefab", BuildPopupOffline);
  store.RegisterPrefab("Prefab/UI/PopupNewDog.prefab", BuildPopupNewDog);
  store.RegisterPrefab("Prefab/UI/PopupLoading.prefab", BuildPopupLoading);
}

}  // namespace dogpark::content
