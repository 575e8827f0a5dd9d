// The doubled-profit popup and the exchange popup with its page of offers.
#include <string>

#include "content/ui/hud/hud_scene.h"
#include "content/ui/kit/ui_kit.h"
#include "data/localization/text_localization.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/popups/adx2/popup_adx2.h"
#include "ui/popups/exchange/popup_exchange.h"

namespace dogpark::content {
namespace {

using engine::RectTransform;
using engine::SceneObject;
namespace col = kit::col;

constexpr glm::vec2 X2Panel{940, 1200};
constexpr glm::vec2 ExchangePanel{960, 1380};
// Two columns make three rows of these. The last row starts 8 + 2 * 320 = 648 units below the
// page's top and ends at 948.
constexpr int ExchangeSlots = 6;

using kit::At;
using kit::Top;

// ---- doubled profit ----

void BuildPopupADX2(SceneObject& root) {
  // Builds both cards of the popup and gives PopupADX2 a pointer to each part it changes while
  // running: the bar, the times, the marks, the gem amount, the buttons and the three state
  // objects of the bonus.
  auto& popup = root.Add<PopupADX2>();
  kit::Sheet sheet = kit::MakeSheet(root, "X2_Title", X2Panel, col::Gold);
  popup.PopupGroup = sheet.Panel;
  popup.ButtonX = sheet.CloseButton;
  SceneObject& body = sheet.Body->Owner();
  const float width = X2Panel.x - 2 * kit::Margin;

  // The boost: what it does, how long it still runs, and the button that takes it.
  engine::UiImage& boost = kit::Card(body, "CardBoost", {width, 470});
  Top(boost.Rect(), 0);
  engine::UiImage& icon = kit::Icon(boost.Owner(), "ImageIcon", {170, 170}, "Icon_X2");
  At(icon.Rect(), {0, 1}, {30, -30});
  TextLocalization& info = kit::LocalText(boost.Owner(), "TextInfo", {width - 250, 170}, "X2_Info",
                                          kit::TextBody, col::Ink, kit::Align::Left);
  At(info.Rect(), {0, 1}, {220, -30});
  engine::UiImage& bar =
      engine::MakeBar("ImageBar", boost.Owner(), {width - 60, 56}, col::Sun, col::PaperDeep);
  // MakeBar returns the fill, whose parent is the track. Placing the track moves both; placing the
  // fill would shift it out of its track.
  At(*bar.Owner().Parent()->Get<RectTransform>(), {0.5f, 1}, {0, -226});
  bar.fillAmount = 0;
  popup.ImageBar = &bar;
  engine::Text& time = kit::Label(boost.Owner(), "TextTime", {width - 60, 56}, kit::TextBody, col::Ink);
  // Same anchor, offset and height as the bar, and made after it, so the remaining time reads on
  // the bar itself.
  At(time.Rect(), {0.5f, 1}, {0, -226});
  time.text = "0s";
  popup.TextTime = &time;
  engine::ChunkyButton take =
      engine::MakeChunkyButton("ButtonAds", boost.Owner(), {520, 136}, col::Buy, kit::CardRadius, 12);
  // The button is placed by its root, while the icon and the label hang on its face.
  At(*take.root->Get<RectTransform>(), {0.5f, 0}, {0, 30});
  engine::UiImage& ad = kit::Icon(take.face->Owner(), "ImageAd", {80, 80}, "Icon_Ad");
  At(ad.Rect(), {0, 0.5f}, {30, 0});
  TextLocalization& takeText =
      kit::LocalText(take.face->Owner(), "TextLabel", {380, 110}, "X2_Take", kit::TextBody + 4, col::White);
  At(takeText.Rect(), {1, 0.5f}, {-24, 0});
  popup.ButtonAds = take.button;

  // The gem bonus: six marks, the gems it pays and, by its state, a hint, the claim or
  // the time until the next one.
  engine::UiImage& bonus = kit::Card(body, "CardGems", {width, 470});
  // The first card is 470 tall and starts at 0, so -500 leaves a gap of 30; this card ends 970
  // units down.
  Top(bonus.Rect(), -500);
  TextLocalization& bonusTitle = kit::LocalText(bonus.Owner(), "TextBonus", {width - 300, 100},
                                                "X2_BonusTitle", kit::TextBody, col::Ink, kit::Align::Left);
  At(bonusTitle.Rect(), {0, 1}, {30, -24});
  engine::UiImage& reward = kit::Well(bonus.Owner(), "ImageReward", {220, 96}, col::PaperDeep, 48);
  At(reward.Rect(), {1, 1}, {-30, -26});
  engine::UiImage& gem = kit::Icon(reward.Owner(), "ImageGem", {80, 80}, "Icon_Gem");
  At(gem.Rect(), {0, 0.5f}, {10, 0});
  engine::Text& gems = kit::Label(reward.Owner(), "TextGemReward", {110, 80}, kit::TextTitle, col::Gem);
  At(gems.Rect(), {1, 0.5f}, {-14, 0});
  popup.TextGemReward = &gems;

  constexpr float Mark = 104;
  // The row keeps 30 units free at both ends and splits the rest into equal cells, one for each
  // mark.
  const float step = (width - 60) / PopupADX2::MarkCount;
  for (int i = 0; i < PopupADX2::MarkCount; ++i) {
    engine::UiImage& slot =
        kit::Well(bonus.Owner(), "Mark" + std::to_string(i), {Mark, Mark}, col::PaperDeep, Mark / 2);
    // A mark sits in the middle of its cell. If a cell were 130 wide, the first mark would start
    // at 30 + 13 = 43 and the second at 173.
    At(slot.Rect(), {0, 1}, {30 + step * float(i) + (step - Mark) / 2, -150});
    // The disc is 88 across in a well of 104, which leaves a rim of 8 all round.
    engine::UiImage& done =
        engine::MakeRounded("ImageMark", slot.Owner(), {Mark - 16, Mark - 16}, col::Sun, (Mark - 16) / 2);
    done.raycastTarget = false;
    kit::Icon(done.Owner(), "ImageCheck", {60, 60}, "Icon_Check");
    // The popup gets the disc and not the well, so hiding a mark leaves its empty place visible.
    // The discs start hidden.
    popup.ObjectMarks[size_t(i)] = &done.Owner();
    done.Owner().SetActive(false);
  }

  // The hint, the claim button and the cooldown share one anchor and offset at the card's bottom,
  // so no more than one of them should be active at a time. The hint starts visible; the other two
  // are switched off below.
  RectTransform& counting = engine::MakeRect("ObjectCounting", bonus.Owner(), {width - 60, 150});
  At(counting, {0.5f, 0}, {0, 36});
  kit::LocalText(counting.Owner(), "TextCounting", {width - 60, 150}, "X2_Counting", kit::TextBody,
                 col::InkSoft);
  popup.ObjectCounting = &counting.Owner();

  engine::ChunkyButton claim =
      kit::TextButton(bonus.Owner(), "ButtonGetGem", {420, 136}, "X2_Claim", col::Gem);
  At(*claim.root->Get<RectTransform>(), {0.5f, 0}, {0, 36});
  popup.ButtonGetGem = claim.button;
  claim.root->SetActive(false);

  RectTransform& cooling = engine::MakeRect("ObjectCoolDown", bonus.Owner(), {width - 60, 150});
  At(cooling, {0.5f, 0}, {0, 36});
  TextLocalization& next = kit::LocalText(cooling.Owner(), "TextNext", {width - 60, 60}, "X2_NextBonus",
                                          kit::TextBody, col::InkSoft);
  // The caption hangs from the top of the 150-unit block and the time stands on its bottom: 60 +
  // 70 leaves 20 between them.
  At(next.Rect(), {0.5f, 1}, {0, 0});
  engine::Text& cd = kit::Label(cooling.Owner(), "TextGemCD", {width - 60, 70}, kit::TextTitle, col::Ink);
  At(cd.Rect(), {0.5f, 0}, {0, 0});
  popup.TextGemCD = &cd;
  popup.ObjectCoolDown = &cooling.Owner();
  cooling.Owner().SetActive(false);
}

// ---- exchange ----

void BuildPopupExchange(SceneObject& root) {
  // The popup is a frame with a single tab; its offers are a prefab of their own, built by
  // BuildPageExchange. The one title passed to MakeTabs is what makes buttons[0] valid below.
  auto& popup = root.Add<PopupExchange>();
  kit::Sheet sheet = kit::MakeSheet(root, "Exchange_Title", ExchangePanel, col::Gem);
  popup.PopupGroup = sheet.Panel;
  popup.ButtonX = sheet.CloseButton;
  const float width = ExchangePanel.x - 2 * kit::Margin;
  kit::Tabs tabs = kit::MakeTabs(sheet.Body->Owner(), width, {"Exchange_Tab"}, {"Icon_Coin"}, col::Gem);
  popup.RectTransformPageGroup = tabs.pageGroup;
  popup.RectTransformNowPage = tabs.highlight;
  popup.ButtonCash = tabs.buttons[0];
}

void BuildPageExchange(SceneObject& root) {
  kit::Fill(root);
  auto& exchange = root.Add<PageExchange>();
  constexpr glm::vec2 Cell{436, 300};
  constexpr float Gap = 20;
  for (int i = 0; i < ExchangeSlots; ++i) {
    // Slots fill row by row: slot 3 gives column 1 and row 1, the right card of the second row.
    const int column = i % 2, row = i / 2;
    engine::UiImage& card = kit::Card(root, "Cash" + std::to_string(i), Cell);
    // The columns sit (436 + 20) / 2 = 228 either side of the middle, so the cards, 218 to each
    // side of their centres, stay 20 apart. Rows step down by 320 after a first 8.
    At(card.Rect(), {0.5f, 1},
       {(column == 0 ? -1.0f : 1.0f) * (Cell.x + Gap) / 2, -float(row) * (Cell.y + Gap) - 8});
    // What it pays: a pile of coins and the amount at today's income.
    engine::UiImage& pays = kit::Well(card.Owner(), "ImageCash", {Cell.x - 40, 130}, col::PaperDeep, 36);
    At(pays.Rect(), {0.5f, 1}, {0, -20});
    engine::UiImage& coin = kit::Icon(pays.Owner(), "ImageCoin", {96, 96}, "Icon_Coin");
    At(coin.Rect(), {0, 0.5f}, {16, 0});
    engine::Text& cash = kit::Label(pays.Owner(), "TextCash", {Cell.x - 180, 100}, kit::TextTitle, col::Ink);
    At(cash.Rect(), {1, 0.5f}, {-16, 0});
    // What it costs.
    kit::PriceButton price =
        kit::MakePriceButton(card.Owner(), "Button", {300, 130}, kit::Currency::Gem, col::Gem);
    At(*price.root->Get<RectTransform>(), {0.5f, 0}, {0, 24});
    // PageExchange gets the card object alone, with no pointers to the amount, the button or the
    // price. The child names are therefore the way to reach them, and renaming one here affects
    // whoever looks it up.
    price.price->Owner().SetName("Text");
    // Added in slot order, so an index in Cashes matches the number in the card's name.
    exchange.Cashes.push_back(&card.Owner());
  }
}

}  // namespace

// The page is registered beside its popup because BuildPopupExchange does not create it. The
// builders are passed as plain functions, so they have to keep taking just the root object.
void RegisterHudTemplates(engine::AssetStore& store) {
  store.RegisterPrefab("Prefab/UI/PopupADX2.prefab", BuildPopupADX2);
  store.RegisterPrefab("Prefab/UI/PopupExchange.prefab", BuildPopupExchange);
  store.RegisterPrefab("Prefab/Page/PageExchange.prefab", BuildPageExchange);
}

}  // namespace dogpark::content
