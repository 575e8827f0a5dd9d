// The head-up display: the money and gem bar along the top, the four round buttons of the
// upper right, the offers that slide in at the right, the running skips at the left, the
// doubled-profit and shop buttons at the bottom left and the options at the bottom right.
// The park's middle stays free.
#include "content/ui/hud/hud_scene.h"

#include <string>
#include <vector>

#include "content/ui/kit/kit_badge.h"
#include "content/ui/kit/kit_pill.h"
#include "content/ui/kit/kit_scene_icon.h"
#include "content/ui/kit/ui_kit.h"
#include "content/ui/ui_scene.h"
#include "data/localization/text_localization.h"
#include "engine/graphics/animation.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/game_system.h"
#include "ui/hud/canvas_main.h"
#include "ui/hud/canvas_top.h"
#include "ui/hud/custom_grid_layout.h"
#include "ui/hud/fly_gem_mirror.h"
#include "ui/hud/side_canvases.h"

namespace dogpark::content {
namespace {

using engine::RectTransform;
using engine::SceneObject;
namespace col = kit::col;

// The same reference size and match value as the boot scene's canvas, so a unit means the same on
// the loading screen and here.
constexpr glm::vec2 Reference{1080, 1920};
constexpr float Match = 0.5f;
constexpr float M = kit::Margin;
constexpr float BarHeight = 112;                     // the counter pills
constexpr float RoundButton = 136;                   // the corner buttons
constexpr float ColumnGap = 22;                      // between buttons of a column
constexpr float TopColumnStart = 190;                // below the bar
constexpr int TopBarSortOrder = PopupSortOrder + 1;  // still under the tutorial
constexpr float GemCatchRadius = 60;                 // canvas units around the gem icon
// The bar fits the narrowest screens: about 900 units across.
constexpr float MoneyWidth = 340;
// Along the top, the left group reaches 14 + 340 + 14 + 124 = 492 units in from the margin and the
// right group 60 + 280 = 340. Together they need 832 units plus two margins, so widening a pill
// eats into the space that narrow screens have left.
constexpr float GemWidth = 280;
constexpr float ShopOverlap = 60;  // of the gem pill's right end, under the "+" button

// Puts the rectangle's edge on the anchor's side at `at` from the anchor. The pivot stays
// in the middle, so a button's position is where a finger lands on it.
RectTransform& Corner(RectTransform& r, glm::vec2 anchor, glm::vec2 at) {
  // The centre is moved inwards by half the size on an axis anchored at an edge and not at all on
  // one anchored in the middle. For anchor {1, 1}, size 120 and `at` {-20, -20}, the centre lands
  // at {-80, -80} and the right and top edges at -20. The size is read once, so it has to be set
  // before this call: a later change grows the rectangle about its centre and moves the edge.
  r.SetAnchors(anchor, anchor);
  r.SetPivot({0.5f, 0.5f});
  r.SetAnchoredPosition(at + (glm::vec2(0.5f) - anchor) * r.SizeDelta());
  return r;
}

// A round head-up button whose icon arrives with the atlas.
kit::IconButton HudRoundButton(SceneObject& parent, const std::string& name, float diameter,
                               const std::string& sprite, glm::vec4 color) {
  // The button is made with an empty sprite name and the real name goes to SetSpriteLate, so the
  // head-up display can be built before the picture is there.
  kit::IconButton b = kit::MakeIconButton(parent, name, diameter, "", color);
  kit::SetSpriteLate(*b.icon, sprite);
  return b;
}

// A child that covers its whole parent. Since the layers fill the canvas, an anchor such as {1, 1}
// inside one means the corner of the screen, and a group can be switched on or off without moving
// another.
RectTransform& Layer(SceneObject& parent, const std::string& name) {
  RectTransform& r = engine::MakeRect(name, parent, {0, 0});
  r.Stretch();
  return r;
}

// ---- gems in flight, over everything but the tutorial ----

void BuildFlyLayer(SceneObject& main) {
  // The layer sorts at PopupSortOrder + 2, one above the top bar, so a gem stays visible until it
  // reaches its icon there. It gets no raycaster, as it has nothing to tap.
  RectTransform& layer = Layer(main, "CanvasFly");
  auto& own = layer.Owner().Add<engine::Canvas>();
  own.overrideSorting = true;
  own.sortOrder = TopBarSortOrder + 1;
  auto& mirror = layer.Owner().Add<FlyGemMirror>();
  engine::UiImage& picture = kit::Icon(layer.Owner(), "ImageFlyGemPicture", {112, 112}, "");
  // One hidden picture is made here and handed to the mirror, which decides when it shows.
  picture.Owner().SetActive(false);
  mirror.Picture = &picture;
}

// ---- the top bar ----

void BuildTop(SceneObject& main, CanvasMain& hub) {
  RectTransform& bar = Layer(main, "CanvasTop");
  // The bar stays over the popups, so the player can buy gems from inside any of them.
  auto& own = bar.Owner().Add<engine::Canvas>();
  // Without the override the bar would sort with CanvasMain at HudSortOrder; with it, its own
  // order counts, one above the popups.
  own.overrideSorting = true;
  own.sortOrder = TopBarSortOrder;
  // The bar has its own canvas and so also its own raycaster, for the income and "+" buttons
  // inside it.
  bar.Owner().Add<engine::GraphicRaycaster>();
  auto& top = bar.Owner().Add<CanvasTop>();
  hub.canvasTop = &top;

  kit::Pill money = kit::MakePill(bar.Owner(), "Money", {MoneyWidth, BarHeight}, "Icon_Coin", "TextCoin");
  Corner(*money.root, {0, 1}, {M + 14, -M});
  top.TextCoin = money.text;

  kit::IconButton income = HudRoundButton(bar.Owner(), "exchange", 124, "Icon_Income", col::Paper);
  // The button is 124 tall beside a pill of 112, so raising it by half the difference, 6, puts
  // both centres on one line. Its left edge is 14 units beyond the pill's right end.
  Corner(*income.root->Get<RectTransform>(), {0, 1}, {M + 14 + MoneyWidth + 14, -M + 6});
  top.exchange = income.button;

  // The "+" at the gem pill's end opens the exchange.
  kit::Pill gems =
      kit::MakePill(bar.Owner(), "Gems", {GemWidth, BarHeight}, "Icon_Gem", "TextGem", "gemIcon");
  // Moving the pill 60 units in from the margin puts its right end under the middle of the
  // 120-unit "+" button that is placed at the margin below.
  Corner(*gems.root, {1, 1}, {-M - ShopOverlap, -M});
  // The number ends where the "+" begins, so five digits shrink rather than slip beneath it.
  const glm::vec2 gemText = gems.text->Rect().SizeDelta();
  gems.text->Rect().SetSizeDelta({gemText.x - ShopOverlap, gemText.y});
  gems.text->wrap = false;
  top.TextGem = gems.text;
  top.gemIcon = &gems.icon->GetTransform();
  // A trigger reports what enters it and pushes nothing back. It sits on the icon, so the catch
  // area moves with the gem pill, and CanvasTop gets the same icon's transform as gemIcon.
  auto& catcher = gems.icon->Owner().Add<engine::SphereCollider>();
  catcher.isTrigger = true;
  catcher.radius = GemCatchRadius;
  gems.icon->Owner().Add<TriggerRelay>();

  engine::ChunkyButton shop = engine::MakeChunkyButton("Shop", bar.Owner(), {120, 120}, col::Buy, 60, 9);
  // Raised by 4, half of 120 - 112, to share the pill's centre line. It is made after the pill and
  // so lies over its end.
  Corner(*shop.root->Get<RectTransform>(), {1, 1}, {-M, -M + 4});
  engine::Text& plus = kit::Label(shop.face->Owner(), "TextPlus", {100, 100}, 76, col::White);
  plus.text = "+";
  top.Shop = shop.button;

  // The income panel hangs below the money pill; hidden until the income button opens it.
  engine::UiImage& panel = kit::Panel(bar.Owner(), "info", {480, 300}, col::Paper, kit::CardRadius);
  // The panel's top is 24 units below the pills' lower edge, and it starts 14 further left than
  // the money pill.
  Corner(panel.Rect(), {0, 1}, {M, -M - BarHeight - 24});
  // The panel itself takes taps, so one that misses the figures does not go through to what lies
  // behind it.
  panel.raycastTarget = true;
  top.info = &panel.Owner();
  // CanvasTop has two fields for this panel, info and Back_R; both point to the same object.
  top.Back_R = &panel.Owner();
  TextLocalization& title =
      kit::LocalText(panel.Owner(), "TextTitle", {440, 70}, "Hud_IncomeTitle", kit::TextBody, col::InkSoft);
  Corner(title.Rect(), {0.5f, 1}, {0, -18});
  struct Row {
    const char* name;
    const char* icon;
    const char* key;
    const char* figure;
    engine::Text** field;
  };
  // A row carries the address of the CanvasTop field that its number belongs to, so the loop can
  // fill Ticket and Equipment without a branch. Another row needs its own field and a higher loop
  // count.
  const Row rows[] = {{"RowTicket", "Icon_Ticket", "Hud_IncomeGates", "Ticket", &top.Ticket},
                      {"RowEquipment", "Icon_Equipment", "Hud_IncomeTrainings", "Equipment", &top.Equipment}};
  for (int i = 0; i < 2; ++i) {
    engine::UiImage& well = kit::Well(panel.Owner(), rows[i].name, {440, 90});
    // The wells start 96 and 196 units down and are 90 tall, so the second ends at 286 inside a
    // panel of 300. The title above them ends at 18 + 70 = 88.
    Corner(well.Rect(), {0.5f, 1}, {0, -96 - float(i) * 100});
    engine::UiImage& icon = kit::SceneIcon(well.Owner(), "ImageIcon", {72, 72}, rows[i].icon);
    Corner(icon.Rect(), {0, 0.5f}, {14, 0});
    TextLocalization& label = kit::LocalText(well.Owner(), "TextLabel", {170, 80}, rows[i].key, kit::TextBody,
                                             col::Ink, kit::Align::Left);
    Corner(label.Rect(), {0, 0.5f}, {100, 0});
    engine::Text& figure =
        kit::Label(well.Owner(), rows[i].figure, {150, 80}, kit::TextBody + 4, col::Ink, kit::Align::Right);
    // Across the 440 units of a well the icon covers 14 to 86, the label 100 to 270 and the figure
    // 272 to 422. There are 2 units to spare between label and figure, so widening either makes
    // them overlap.
    Corner(figure.Rect(), {1, 0.5f}, {-18, 0});
    *rows[i].field = &figure;
  }
  panel.Owner().SetActive(false);

  // The tip beside the achievements button: pops in when a reward waits.
  engine::UiImage& tip = kit::Panel(bar.Owner(), "AchievementTips", {250, 96}, col::Sun, 48);
  // The tip ends 20 units left of the first round button. It is 96 tall against the button's 136,
  // so starting 20 lower centres it on the button.
  Corner(tip.Rect(), {1, 1}, {-M - RoundButton - 20, -TopColumnStart - 20});
  tip.raycastTarget = false;
  kit::LocalText(tip.Owner(), "TextTip", {226, 80}, "Hud_AchievementTip", kit::TextBody, col::Ink);
  // The animator goes to CanvasTop, which can then play the tip without knowing the object.
  top.AnimatorAchievementTips = &kit::AddTipAnimation(tip.Owner());
}

// ---- the upper right column ----

void BuildTopRight(SceneObject& main, CanvasMain& hub) {
  // Four round buttons from one table. The table's order is their order on the screen, and the
  // third column says which CanvasTopRight field receives the button.
  RectTransform& layer = Layer(main, "CanvasTopRight");
  auto& canvas = layer.Owner().Add<CanvasTopRight>();
  hub.canvasTopRight = &canvas;
  struct Entry {
    const char* name;
    const char* icon;
    engine::Button** button;
  };
  const Entry entries[] = {{"ButtonAchievements", "Icon_Achievements", &canvas.ButtonAchievements},
                           {"ButtonStatistics", "Icon_Statistics", &canvas.ButtonStatistics},
                           {"ButtonMarketing", "Icon_Marketing", &canvas.ButtonMarketing},
                           {"ButtonRenovate", "Icon_Renovate", &canvas.ButtonRenovate}};
  // Buttons are 136 + 22 = 158 apart: their tops lie 190, 348, 506 and 664 units down and the last
  // one ends at 800. BuildRight starts its column from the same sum.
  for (int i = 0; i < 4; ++i) {
    kit::IconButton b =
        HudRoundButton(layer.Owner(), entries[i].name, RoundButton, entries[i].icon, col::Paper);
    Corner(*b.root->Get<RectTransform>(), {1, 1},
           {-M, -TopColumnStart - float(i) * (RoundButton + ColumnGap)});
    *entries[i].button = b.button;
    // These numbers are positions in the table above: 0 is achievements, 2 marketing, 3 renovate.
    // Reordering the entries means changing them too, or the badge and the highlights land on
    // other buttons.
    if (i == 0) canvas.AnimatorAchievements = &kit::AddBadge(*b.root, RoundButton);
    if (i == 2) canvas.AnimatorMarketing = &kit::AddOnOffHighlight(b.icon->Owner());
    if (i == 3) canvas.AnimatorRenovate = &kit::AddOnOffHighlight(b.icon->Owner());
  }
}

// ---- the sliding columns ----

struct Slot {
  // The place in the stack. The layout group positions it, and it has no picture of its own.
  engine::SceneObject* holder = nullptr;
  // The visible part, which lives outside the stack and can therefore slide without the layout
  // group pulling it back.
  engine::RectTransform* button = nullptr;
};

// A column whose place holders stack from the top; buttons live beside them in the same
// frame, so a holder's local position is where its button rests.
RectTransform& Column(SceneObject& layer, const std::string& name, bool left, float top, glm::vec2 size,
                      CustomGridLayout*& grid) {
  RectTransform& column = engine::MakeRect(name, layer, size);
  // The column hangs from the left or right edge, one margin in, and `top` units below the
  // screen's top.
  Corner(column, {left ? 0.0f : 1.0f, 1}, {left ? M : -M, -top});
  RectTransform& slots = engine::MakeRect("Slots", column.Owner(), size);
  slots.Stretch();
  // The pivot has to equal the column's, because local positions are measured from it; otherwise a
  // holder's position would not be the matching one for a button in the column. The offsets are
  // zeroed afterwards so that the stack still covers the column exactly once the pivot is set.
  slots.SetPivot(column.Pivot());
  slots.SetOffsetMin({0, 0});
  slots.SetOffsetMax({0, 0});
  auto& stack = slots.Owner().Add<engine::VerticalLayoutGroup>();
  stack.spacing = ColumnGap;
  stack.childAlignment = engine::Alignment::UpperCenter;
  // The stack sets positions alone: with control and expansion off, the holders keep the sizes
  // AddSlot gave them.
  stack.childControlWidth = false;
  stack.childControlHeight = false;
  stack.childForceExpandWidth = false;
  stack.childForceExpandHeight = false;
  // `grid` refers to the caller's own field, so this line also wires the canvas component. The
  // callers add to gridElements through that field and must therefore call Column first.
  grid = &column.Owner().Add<CustomGridLayout>();
  grid->HideLeft = left;
  return column;
}

// Makes the holder inside the stack and pairs it with a button the caller has already built in the
// column. Both start inactive, so a new slot takes no room and shows nothing until it is switched
// on. "Slots" has to match the name given in Column, as the result of Find is used directly.
Slot AddSlot(RectTransform& column, const std::string& holderName, glm::vec2 size, RectTransform& button) {
  Slot slot;
  RectTransform& holder = engine::MakeRect(holderName, *column.Owner().Find("Slots"), size);
  holder.Owner().SetActive(false);
  slot.holder = &holder.Owner();
  slot.button = &button;
  button.Owner().SetActive(false);
  return slot;
}

void BuildRight(SceneObject& main, CanvasMain& hub) {
  RectTransform& layer = Layer(main, "CanvasRight");
  auto& canvas = layer.Owner().Add<CanvasRight>();
  hub.canvasRight = &canvas;
  // 190 + 4 * 158 + 30 = 852, so the offers begin 52 units below the last button of the column
  // above. A fifth button there would need the 4 raised here.
  const float top = TopColumnStart + 4 * (RoundButton + ColumnGap) + 30;
  RectTransform& column = Column(layer.Owner(), "ColumnOffers", false, top,
                                 {RoundButton + 8, 4 * (RoundButton + ColumnGap)}, canvas.CustomGridLayout);
  struct Entry {
    const char* holder;
    const char* button;
    const char* icon;
    engine::SceneObject** object;
    engine::Button** field;
  };
  // Holder and button names differ because they are separate objects. The order of the entries is
  // the order of the stack from the top, and the four holders need 4 * 136 + 3 * 22 = 610 of the
  // column's 632 units.
  const Entry entries[] = {
      {"Sponsor", "ButtonSponsor", "Icon_Sponsor", &canvas.Sponsor, &canvas.ButtonSponsor},
      {"Ship", "ButtonShip", "Icon_Ship", &canvas.Ship, &canvas.ButtonShip},
      {"SpeedUp", "ButtonSpeedUp", "Icon_SpeedUp", &canvas.SpeedUp, &canvas.ButtonSpeedUp},
      {"Gate", "ButtonGate", "Icon_Gate", &canvas.Gate, &canvas.ButtonGate}};
  for (const Entry& e : entries) {
    kit::IconButton b = HudRoundButton(column.Owner(), e.button, RoundButton, e.icon, col::Sun);
    // A small film badge says the offer plays a short video.
    engine::UiImage& ad = kit::SceneIcon(*b.root, "ImageAd", {56, 56}, "Icon_Ad");
    // Anchored to the button's lower right corner and pushed 6 units out past it on both axes.
    Corner(ad.Rect(), {1, 0}, {6, -6});
    // The highlight is started at once and its animator is not kept, so an offer looks highlighted
    // whenever it is visible.
    kit::AddOnOffHighlight(b.icon->Owner()).Play("On");
    Slot slot = AddSlot(column, e.holder, {RoundButton, RoundButton}, *b.root->Get<RectTransform>());
    *e.object = slot.holder;
    *e.field = b.button;
    // Tells the grid which button belongs to which holder: the Base rectangle is the resting
    // place, the Object rectangle is what moves there.
    GridElement& element = canvas.CustomGridLayout->gridElements.emplace_back();
    element.RectTransformBase = slot.holder->Get<RectTransform>();
    element.RectTransformObject = slot.button;
  }
}

// The running skips are shown and not pressed: these are badges with a time and no button, so
// CanvasLeft gets the holders and the time texts.
void BuildLeft(SceneObject& main, CanvasMain& hub) {
  RectTransform& layer = Layer(main, "CanvasLeft");
  auto& canvas = layer.Owner().Add<CanvasLeft>();
  hub.canvasLeft = &canvas;
  constexpr glm::vec2 Size{150, 196};
  // Starts 200 units down, with room for two badges of 196 and their gaps: 2 * 218 = 436.
  RectTransform& column = Column(layer.Owner(), "ColumnBoosts", true, TopColumnStart + 10,
                                 {Size.x, 2 * (Size.y + ColumnGap)}, canvas.CustomGridLayout);
  struct Entry {
    const char* holder;
    const char* badge;
    const char* icon;
    const char* text;
    engine::SceneObject** object;
    engine::Text** field;
  };
  const Entry entries[] = {
      {"SpeedUp", "BoostSpeedUp", "Icon_SpeedUp", "TextSpeedUpCD", &canvas.SpeedUp, &canvas.TextSpeedUpCD},
      {"Gate", "BoostGate", "Icon_Gate", "TextGateCD", &canvas.Gate, &canvas.TextGateCD}};
  for (const Entry& e : entries) {
    RectTransform& badge = engine::MakeRect(e.badge, column.Owner(), Size);
    engine::UiImage& disc = engine::MakeRounded("ImageDisc", badge.Owner(), {128, 128}, col::Paper, 64);
    disc.raycastTarget = false;
    // The disc fills the upper 128 of the badge's 196 units and the time chip the lower 60, which
    // leaves 8 between them.
    Corner(disc.Rect(), {0.5f, 1}, {0, 0});
    kit::SceneIcon(disc.Owner(), "ImageIcon", {92, 92}, e.icon);
    engine::UiImage& chip = kit::Well(badge.Owner(), "ImageTime", {150, 60}, col::Hex(0x3D3450, 0.7f), 30);
    Corner(chip.Rect(), {0.5f, 0}, {0, 0});
    engine::Text& time = kit::Label(chip.Owner(), e.text, {140, 56}, kit::TextSmall + 2, col::White);
    *e.field = &time;
    Slot slot = AddSlot(column, e.holder, Size, badge);
    *e.object = slot.holder;
    GridElement& element = canvas.CustomGridLayout->gridElements.emplace_back();
    element.RectTransformBase = slot.holder->Get<RectTransform>();
    element.RectTransformObject = slot.button;
  }
}

// ---- the bottom ----

void BuildBottom(SceneObject& main, CanvasMain& hub) {
  RectTransform& layer = Layer(main, "CanvasBottom");
  auto& canvas = layer.Owner().Add<CanvasBottom>();
  hub.canvasBottom = &canvas;

  constexpr glm::vec2 X2Size{330, 148};
  // The wide button at the bottom left. Its face holds two blocks in the same place, the offer's
  // name and the countdown, and one of them shows at a time.
  engine::ChunkyButton x2 =
      engine::MakeChunkyButton("ButtonX2", layer.Owner(), X2Size, col::Sun, kit::CardRadius, 12);
  Corner(*x2.root->Get<RectTransform>(), {0, 0}, {M, M});
  canvas.ButtonX2 = x2.button;
  SceneObject& face = x2.face->Owner();
  engine::UiImage& icon = kit::SceneIcon(face, "ImageIcon", {112, 112}, "Icon_X2");
  Corner(icon.Rect(), {0, 0.5f}, {14, 0});
  // [1] the offer's name while no boost runs, [0] its countdown while one does.
  RectTransform& offer = engine::MakeRect("ObjectOffer", face, {190, 120});
  // On a face as wide as the button, the block starts at 330 - 14 - 190 = 126, just where the icon
  // ends (14 + 112). A larger icon needs a narrower block.
  Corner(offer, {1, 0.5f}, {-14, 0});
  kit::LocalText(offer.Owner(), "TextOffer", {190, 120}, "Hud_X2", kit::TextBody, col::Ink);
  RectTransform& running = engine::MakeRect("ObjectTime", face, {190, 120});
  Corner(running, {1, 0.5f}, {-14, 0});
  TextLocalization& caption =
      kit::LocalText(running.Owner(), "TextCaption", {190, 50}, "Hud_X2Running", kit::TextSmall, col::Ink);
  Corner(caption.Rect(), {0.5f, 1}, {0, 0});
  engine::Text& time = kit::Label(running.Owner(), "TextX2ActTime", {190, 66}, kit::TextBody + 4, col::Ink);
  Corner(time.Rect(), {0.5f, 0}, {0, 0});
  canvas.TextX2ActTime = &time;
  // The index carries the meaning, so swapping these two lines would show the countdown while
  // nothing runs. The countdown is hidden below, to match a start without a boost.
  canvas.ObjectsTime[0] = &running.Owner();
  canvas.ObjectsTime[1] = &offer.Owner();
  running.Owner().SetActive(false);

  // The diameter is the wide button's height, 148, so the two line up at top and bottom; the gap
  // between them is 24.
  kit::IconButton shop = HudRoundButton(layer.Owner(), "ButtonShop", X2Size.y, "Icon_Shop", col::Buy);
  Corner(*shop.root->Get<RectTransform>(), {0, 0}, {M + X2Size.x + 24, M});
  canvas.ButtonShop = shop.button;

  // The right corner is a layer with its own component, so it can be handled apart from the
  // buttons on the left.
  RectTransform& right = Layer(main, "CanvasBottomRight");
  auto& options = right.Owner().Add<CanvasBottomRight>();
  hub.canvasBottomRight = &options;
  kit::IconButton option =
      HudRoundButton(right.Owner(), "ButtonOption", RoundButton, "Icon_Option", col::Paper);
  Corner(*option.root->Get<RectTransform>(), {1, 0}, {-M, M});
  options.ButtonOption = option.button;
  kit::IconButton vip = HudRoundButton(right.Owner(), "ButtonVipDog", RoundButton, "Icon_VipDog", col::Gold);
  // One button width and a gap of 24 to the left of the options button, on the same line.
  Corner(*vip.root->Get<RectTransform>(), {1, 0}, {-M - RoundButton - 24, M});
  options.ButtonVipDog = vip.button;
}

}  // namespace

// Builds the whole display under one canvas. Each builder adds its layer and stores that layer's
// component in the hub, except the fly layer, which the hub is not told about. The game receives
// the hub last, when its pointers are set.
void BuildHud(GameSystem& game) {
  SceneObject& main = engine::MakeCanvas("CanvasMain", Reference, Match, HudSortOrder);
  auto& hub = main.Add<CanvasMain>();
  BuildTopRight(main, hub);
  BuildRight(main, hub);
  BuildLeft(main, hub);
  BuildBottom(main, hub);
  // The bar comes after the side layers and the flying gems after the bar, the same order that
  // their sort numbers give.
  BuildTop(main, hub);
  BuildFlyLayer(main);
  game.CanvasMain = &hub;
}

}  // namespace dogpark::content
