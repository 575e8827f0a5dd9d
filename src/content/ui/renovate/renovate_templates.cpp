// The renovation screens. The popup turns big cards, one per renovation, with arrows at
// its sides; the overlay is a celebration that stands over the park while it is rebuilt.
#include "content/ui/renovate/renovate_templates.h"

#include <cmath>
#include <string>

#include "content/ui/kit/ui_kit.h"
#include "data/localization/text_localization.h"
#include "engine/assets/asset_store.h"
#include "engine/core/disposable.h"
#include "engine/core/runtime.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/animation_clip.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/popups/renovate/element_renovate.h"
#include "ui/popups/renovate/popup_renovate.h"
#include "ui/popups/renovate/popup_renovate_do.h"
#include "ui/widgets/scroll_snap.h"

namespace dogpark::content {
namespace {

using engine::AnimationCurve;
using engine::AnimProperty;
using engine::RectTransform;
using engine::SceneObject;
namespace col = kit::col;

// ---- measures ----

constexpr glm::vec2 PanelSize{980, 1440};
// A page fills the panel's body; the card leaves room at its sides for the arrows.
constexpr glm::vec2 PageSize{PanelSize.x - 2 * kit::Margin, PanelSize.y - kit::BandHeight - 2 * kit::Margin};
// Narrower than a page on purpose: what is left, (PageSize.x - 720) / 2 on each side, is the strip
// the arrows reach into. Widening the card pushes it under them.
constexpr glm::vec2 CardSize{720, 1180};
// Width for everything that spans the card: the stage, the name and the info text use it, so they
// share one left and right edge.
constexpr float CardInner = CardSize.x - 2 * kit::Margin;
constexpr float StageHeight = 520;
// The lock, the tick and the price button share this size, so whichever lies on top hides the
// others completely.
constexpr glm::vec2 ActionSize{600, 150};
constexpr float ArrowDiameter = kit::TapMin;

constexpr glm::vec2 OverlayCard{880, 960};

using kit::At;
// Hangs a piece from the middle of its parent's top edge. The y axis points up, so a distance
// given downwards is negated: fromTop 36 becomes y = -36.
RectTransform& AtTop(RectTransform& r, float fromTop) { return At(r, {0.5f, 1}, {0, -fromTop}); }
RectTransform& RectOf(SceneObject& o) { return engine::EnsureRect(o); }

// A corner radius of half the side turns the square into a circle. Discs are decoration, so they
// are taken out of hit testing and a touch goes to what lies behind them.
engine::UiImage& Disc(SceneObject& parent, const std::string& name, float diameter, glm::vec4 color) {
  engine::UiImage& disc = engine::MakeRounded(name, parent, {diameter, diameter}, color, diameter / 2);
  disc.raycastTarget = false;
  return disc;
}

// ---------------------------------------------------------------- the page

// The multiplier as a rosette pinned to the stage's corner: a white ring round a coral
// disc, tilted a little as if stuck on by hand.
engine::Text& RateBadge(SceneObject& stage) {
  // Ring, face and figure are nested, so the single tilt on the ring turns all three together. The
  // returned text is what the page keeps in order to write the real multiplier; "x2" stands until
  // then.
  constexpr float D = 190;
  engine::UiImage& ring = Disc(stage, "Badge", D, col::White);
  At(ring.Rect(), {1, 1}, {24, 24});
  ring.GetTransform().SetLocalEuler({0, 0, -10});
  // 20 less in diameter leaves a white rim 10 wide all round: 190 outside, 170 inside.
  engine::UiImage& disc = Disc(ring.Owner(), "Face", D - 20, col::Coral);
  At(disc.Rect(), {0.5f, 0.5f}, {0, 0});
  engine::Text& rate = kit::Label(disc.Owner(), "TextRate", {D - 44, D - 60}, 76, col::White);
  At(rate.Rect(), {0.5f, 0.5f}, {0, 2});
  rate.text = "x2";
  return rate;
}

// Under the button and the tick lies a lock: a step that is not offered yet shows it.
void ActionArea(SceneObject& card, ElementRenovate& row) {
  // The three states are stacked in one place and told apart by the order they are made in: lock
  // at the bottom, then the tick, then the button. Making them in another order would let the lock
  // cover the others.
  RectTransform& area = engine::MakeRect("Action", card, ActionSize);
  At(area, {0.5f, 0}, {0, 48});
  SceneObject& a = area.Owner();

  // No pointer to the lock goes into the row. It needs no switching, because it comes into view by
  // itself when both the tick and the button are off.
  engine::UiImage& lock = kit::Well(a, "ImageLock", ActionSize, col::PaperDeep, ActionSize.y / 2);
  At(lock.Rect(), {0.5f, 0.5f}, {0, 0});
  engine::UiImage& padlock = kit::Icon(lock.Owner(), "ImageIcon", {96, 96}, "Icon_Lock");
  At(padlock.Rect(), {0.5f, 0.5f}, {0, 0});

  // The tick reads as "done" wherever the button has gone.
  engine::UiImage& tick =
      engine::MakeRounded("ObjectImageTick", a, ActionSize, col::Hex(0xE3F5DC), ActionSize.y / 2);
  // The tick is only a sign, so it must not swallow touches meant for the strip of pages.
  tick.raycastTarget = false;
  At(tick.Rect(), {0.5f, 0.5f}, {0, 0});
  engine::UiImage& check = kit::Icon(tick.Owner(), "ImageTick", {104, 104}, "Icon_Check");
  At(check.Rect(), {0, 0.5f}, {40, 0});
  TextLocalization& done = kit::LocalText(tick.Owner(), "TextDone", {ActionSize.x - 200, ActionSize.y - 30},
                                          "Renovate_Done", kit::TextTitle, col::Hex(0x3E8E42));
  At(done.Rect(), {1, 0.5f}, {-40, 0});
  row.ObjectImageTick = &tick.Owner();

  kit::PriceButton buy =
      kit::MakePriceButton(a, "ButtonRenovate", ActionSize, kit::Currency::Coin, col::Buy, "Renovate_Button");
  At(RectOf(*buy.root), {0.5f, 0.5f}, {0, 0});
  buy.price->fontSize = kit::TextTitle;
  // As wide as its figure, so the coin sits right beside it in the middle of the button.
  buy.price->Owner().Add<engine::ContentSizeFitter>().horizontalFit =
      engine::ContentSizeFitter::Fit::PreferredSize;
  // The caption is optional in what the kit returns, hence the test before its size is set.
  if (buy.caption) buy.caption->fontSize = kit::TextBody;
  // The row switches and listens to the button and writes the cost through these pointers. They do
  // not own anything; the objects belong to the scene tree.
  row.ButtonRenovate = buy.button;
  row.TextCost = buy.price;
}

// Builds one page of the strip. The root is as large as the whole view, with the visible card
// centred in it, so moving the strip by one PageSize.x always brings the next card to the middle.
void BuildElementRenovate(SceneObject& root) {
  RectTransform& rect = engine::EnsureRect(root);
  rect.SetSizeDelta(PageSize);
  auto& layout = root.Add<engine::LayoutElement>();
  // Minimum and preferred size are equal, so a layout that asks the page for its size gets the
  // same answer either way and has no room to squeeze it.
  layout.preferredWidth = layout.minWidth = PageSize.x;
  layout.preferredHeight = layout.minHeight = PageSize.y;
  ElementRenovate& row = root.Add<ElementRenovate>();

  engine::UiImage& card = kit::Card(root, "Card", CardSize);
  At(card.Rect(), {0.5f, 0.5f}, {0, 0});
  SceneObject& c = card.Owner();

  // The stage: a bright sky with the new park large in it, so the picture reads first.
  engine::UiImage& stage =
      kit::Well(c, "Stage", {CardInner, StageHeight}, col::Hex(0xCDEEF8), kit::CardRadius);
  AtTop(stage.Rect(), kit::Margin);
  SceneObject& s = stage.Owner();
  // Made before the picture so that it lies behind it. It is as wide as the stage and sits on its
  // foot, so its lower corners follow the stage's own radius.
  engine::UiImage& hill =
      engine::MakeRounded("Hill", s, {CardInner, 150}, col::Hex(0xA9DB86), kit::CardRadius);
  hill.raycastTarget = false;
  At(hill.Rect(), {0.5f, 0}, {0, 0});
  engine::UiImage& icon = kit::Icon(s, "ImageIcon", {400, 400}, "");
  At(icon.Rect(), {0.5f, 0.5f}, {0, 10});
  row.ImageIcon = &icon;
  struct Twinkle {
    glm::vec2 at;
    float size;
  };
  // Offsets are from the middle of the stage, 64, 36 and 48 being the star sizes. They have no
  // animation and no pointer is kept to them.
  for (const Twinkle& t : {Twinkle{{-250, 170}, 64}, Twinkle{{-200, 90}, 36}, Twinkle{{250, -150}, 48}}) {
    engine::UiImage& star = kit::Icon(s, "ImageStar", {t.size, t.size}, "Icon_Star");
    At(star.Rect(), {0.5f, 0.5f}, t.at);
  }
  // Comes last in the stage so that the badge lies over the picture and the stars.
  row.TextRate = &RateBadge(s);

  // The offsets below the stage leave a fixed gap: the name starts at 36 and is 90 high, which
  // makes 126, and the info starts at 146, 20 further down. A taller name box needs the info moved
  // too.
  engine::Text& name = kit::Label(c, "TextName", {CardInner, 90}, 62, col::Ink);
  AtTop(name.Rect(), kit::Margin + StageHeight + 36);
  row.TextName = &name;

  engine::Text& info = kit::Label(c, "TextInfo", {CardInner, 250}, kit::TextBody + 2, col::InkSoft);
  // The box is 250 high. Hanging the text from its top keeps a one-line text close under the name
  // instead of floating in the middle of the box.
  info.alignment = engine::TextAlign::UpperCenter;
  info.lineSpacing = 1.1f;
  AtTop(info.Rect(), kit::Margin + StageHeight + 146);
  row.TextInfo = &info;

  ActionArea(c, row);
}

// ---------------------------------------------------------------- the popup

engine::Button* Arrow(SceneObject& panel, const std::string& name, const std::string& sprite, float side) {
  // Makes one arrow; side is -1 for the left and 1 for the right and only mirrors the x position.
  kit::IconButton b = kit::MakeIconButton(panel, name, ArrowDiameter, sprite, col::Card);
  // Level with the stage's middle, half over the card's edge.
  const float y = PanelSize.y / 2 - kit::BandHeight - kit::Margin - (PageSize.y - CardSize.y) / 2 -
                  kit::Margin - StageHeight / 2;
  // The y above walks down from the panel's top edge: past the band and the margin, past the gap
  // between page and card, past the card's margin, then half the stage. It comes to 330 -
  // BandHeight / 2 - Margin above the centre. The x leaves 8 between the arrow's rim and the
  // panel's edge.
  At(RectOf(*b.root), {0.5f, 0.5f}, {side * (PanelSize.x / 2 - ArrowDiameter / 2 - 8), y});
  return b.button;
}

// Builds the frame only: the strip starts with no pages in it. The popup gets the scroller, the
// arrows and the close button by pointer, and pages belong under the scroller's content.
void BuildPopupRenovate(SceneObject& root) {
  kit::Sheet sheet = kit::MakeSheet(root, "Renovate_Title", PanelSize, col::Sky);
  PopupRenovate& popup = root.Add<PopupRenovate>();
  popup.PopupGroup = sheet.Panel;
  popup.ButtonX = sheet.CloseButton;

  // The pages side by side in a strip that the scroller slides under a mask.
  RectTransform& view = engine::MakeRect("ScrollSnapRenovate", sheet.Body->Owner(), PageSize);
  // Anchors in opposite corners with zero offsets make the view follow the body's size, so the
  // PageSize given when it was made no longer counts.
  view.SetAnchors({0, 0}, {1, 1});
  view.SetOffsetMin({0, 0});
  view.SetOffsetMax({0, 0});
  view.Owner().Add<engine::RectMask2D>();
  engine::UiImage& hit = view.Owner().Add<engine::UiImage>();  // takes drags between the cards
  // Fully transparent because the image is there to be touched, not seen.
  hit.color = glm::vec4(0);
  RectTransform& content = engine::MakeRect("Content", view.Owner(), PageSize);
  // Anchored and pivoted at the left edge and as high as the view. When the strip gets wider it
  // grows to the right, and at x = 0 the first page fills the view.
  content.SetAnchors({0, 0}, {0, 1});
  content.SetPivot({0, 0.5f});
  content.SetSizeDelta({PageSize.x, 0});
  content.SetAnchoredPosition({0, 0});
  auto& group = content.Owner().Add<engine::HorizontalLayoutGroup>();
  group.childAlignment = engine::Alignment::MiddleLeft;
  // The group only places the pages and leaves their size alone. No spacing is set between them,
  // so page i starts at i * PageSize.x; a gap here would have to be known to the scroller as well.
  group.childControlWidth = group.childControlHeight = false;
  group.childForceExpandWidth = group.childForceExpandHeight = false;
  // Makes the strip as wide as its pages together: three pages give 3 * PageSize.x. The scroller
  // needs this width to know how far it may go.
  auto& fitter = content.Owner().Add<engine::ContentSizeFitter>();
  fitter.horizontalFit = engine::ContentSizeFitter::Fit::PreferredSize;
  ScrollSnap& snap = view.Owner().Add<ScrollSnap>();
  snap.content = &content;
  snap.horizontal = true;
  snap.vertical = false;
  snap.scrollSensitivity = 0;  // a wheel would leave the strip between pages: the arrows turn them
  popup.ScrollSnapRenovate = &snap;

  // The arrows hang on the panel and not in the view, otherwise the mask would cut them and they
  // would slide away with the pages.
  SceneObject& panel = sheet.Panel->Owner();
  popup.ButtonPref = Arrow(panel, "ButtonPref", "Icon_ArrowLeft", -1);
  popup.ButtonNext = Arrow(panel, "ButtonNext", "Icon_ArrowRight", 1);
}

// ---------------------------------------------------------------- the overlay

// Copies the animated "alpha" of its object to its canvas group after the animators have
// run and before the frame is laid out and drawn, so a fade has no frame of lag.
class AnimatedGroupAlpha : public engine::Component {
 public:
  // Both overlay clips write their fade under this name on the root. Clip and component share the
  // constant because a differing name would leave the group at its fallback of 1.
  static constexpr const char* Channel = "alpha";

  // The hook runs every frame until it is disposed. It holds a Ref and not a bare pointer, so a
  // call that comes after the component is gone finds the Ref empty and does nothing.
  void Awake() override {
    engine::Ref<AnimatedGroupAlpha> self(this);
    hook_ = engine::Runtime::Current().AddPhaseHook(
        engine::Phase::Layout,
        [self] {
          if (self) self->Apply();
        },
        -10);
  }
  void OnDestroy() override { hook_.Dispose(); }

 private:
  // Both components are looked up at each call, so the order in which they are added to the object
  // does not matter, and if one is absent the frame is simply skipped. With no value written yet
  // the alpha falls back to 1; the clamp catches curves that swing past their end values.
  void Apply() {
    auto* group = Owner().Get<engine::CanvasGroup>();
    auto* floats = Owner().Get<engine::AnimatedFloats>();
    if (group && floats) group->alpha = std::clamp(floats->Get(Channel, 1), 0.0f, 1.0f);
  }
  // Keeps the frame hook registered for as long as the component lives.
  engine::Disposable hook_;
};

// A small generator of its own, so the burst looks the same at every showing.
float Scatter(int i, int salt) {
  // Mixes index and salt into one number with unsigned arithmetic, where overflow wraps and is
  // well defined. The same pair gives the same result every time; a different salt gives one piece
  // a separate draw for its angle, reach, start and so on.
  uint32_t x = uint32_t(i) * 2654435761u + uint32_t(salt) * 40503u + 12345u;
  x ^= x >> 13;
  x *= 0x5bd1e995u;
  x ^= x >> 15;
  // The remainder is 0 to 9999, so the result runs from 0 to 0.9999 and never reaches 1.
  return float(x % 10000u) / 10000.0f;
}

// Shared by the code that makes the pieces and the code that animates them. Both count from 0 to
// 29, so each "Piece" gets its curves.
constexpr int ConfettiCount = 30;
constexpr int RayCount = 12;
// Curves of the "In" clip end on this time but have fixed times before it, the latest being the
// last star's 1.8. Keep it above that, or keys fall out of order.
constexpr float InSeconds = 2.0f;
// The tool's last fixed key in the loop is at 2.1, so the loop has to stay longer than that.
constexpr float IdleSeconds = 2.4f;

// One decorative star. Its place in the array is also its number in the tree: OverlayArt names it
// "Star" plus the index, and OverlayController builds the same name for the curves.
struct Sparkle {
  glm::vec2 at;
  float size;
  float phase;  // 0..1 of the idle loop
};
constexpr Sparkle Sparkles[] = {{{-400, 470}, 90, 0.0f},  {{380, 520}, 70, 0.35f}, {{-440, -360}, 64, 0.6f},
                                {{420, -420}, 96, 0.15f}, {{-120, 640}, 54, 0.8f}, {{160, -620}, 60, 0.5f}};

// Makes the pieces from back to front: rays, card, sparkles, confetti. OverlayController finds
// them by path, such as "Card/Stage/ImageTool" or "Confetti/Piece0", so a renamed or re-parented
// object must be changed there too or it stands still.
void OverlayArt(SceneObject& root, PopupRenovateDo& popup) {
  // Sun rays turn slowly behind the card.
  RectTransform& rays = engine::MakeRect("Rays", root, {0, 0});
  // A rect without size serves as the hub: turning or scaling it moves all the rays about one
  // point, the same point the card is centred on.
  At(rays, {0.5f, 0.5f}, {0, 40});
  for (int i = 0; i < RayCount; ++i) {
    engine::UiImage& ray = engine::MakeRounded("Ray" + std::to_string(i), rays.Owner(), {150, 2600},
                                               col::Hex(0xFFE27A, 0.2f), 75);
    ray.raycastTarget = false;
    At(ray.Rect(), {0.5f, 0.5f}, {0, 0});
    // Each ray is a bar 2600 long through the hub and so shows on both sides. Half a turn is
    // therefore enough: 12 bars at steps of 15 degrees look like 24 beams.
    ray.GetTransform().SetLocalEuler({0, 0, float(i) * 180.0f / RayCount});
  }

  engine::UiImage& card = kit::Panel(root, "Card", OverlayCard);
  At(card.Rect(), {0.5f, 0.5f}, {0, 40});
  SceneObject& c = card.Owner();

  engine::UiImage& band =
      engine::MakeRounded("Band", c, {OverlayCard.x, kit::BandHeight}, col::Gold, kit::Radius);
  band.raycastTarget = false;
  AtTop(band.Rect(), 0);
  // The band is rounded at all four corners. This square strip, as high as the corner radius,
  // covers the two lower ones so that the band meets the card in a straight line.
  engine::UiImage& seam = engine::MakeImage("Seam", band.Owner(), {OverlayCard.x, kit::Radius}, col::Gold);
  seam.raycastTarget = false;
  At(seam.Rect(), {0.5f, 0}, {0, 0});
  TextLocalization& title =
      kit::LocalText(band.Owner(), "TextTitle", {OverlayCard.x - 80, kit::BandHeight - 24},
                     "RenovateDo_Title", kit::TextTitle + 8, col::White);
  At(title.Rect(), {0.5f, 0.5f}, {0, 0});

  const float inner = OverlayCard.x - 2 * kit::Margin;
  engine::UiImage& stage = kit::Well(c, "Stage", {inner, 300}, col::Hex(0xCDEEF8), kit::CardRadius);
  AtTop(stage.Rect(), kit::BandHeight + kit::Margin);
  engine::UiImage& hill =
      engine::MakeRounded("Hill", stage.Owner(), {inner, 90}, col::Hex(0xA9DB86), kit::CardRadius);
  hill.raycastTarget = false;
  At(hill.Rect(), {0.5f, 0}, {0, 0});
  engine::UiImage& tool = kit::Icon(stage.Owner(), "ImageTool", {260, 260}, "Icon_Renovate");
  At(tool.Rect(), {0.5f, 0.5f}, {0, 6});

  engine::Text& name = kit::Label(c, "TextName", {inner, 100}, 70, col::Ink);
  AtTop(name.Rect(), kit::BandHeight + kit::Margin + 300 + 28);
  popup.TextName = &name;

  // The multiplier on a coral pill: the one figure the player takes away.
  engine::UiImage& pill = engine::MakeRounded("Rate", c, {560, 160}, col::Coral, 80);
  pill.raycastTarget = false;
  AtTop(pill.Rect(), kit::BandHeight + kit::Margin + 300 + 150);
  // The word and the figure centre together as one line, whatever the language.
  auto& line = pill.Owner().Add<engine::HorizontalLayoutGroup>();
  line.spacing = 18;
  line.childAlignment = engine::Alignment::MiddleCenter;
  // The group places the two texts but does not size them; each takes its width from its own
  // fitter. Otherwise a long word would not push the figure aside.
  line.childControlWidth = line.childControlHeight = false;
  line.childForceExpandWidth = line.childForceExpandHeight = false;
  TextLocalization& income = kit::LocalText(pill.Owner(), "TextIncome", {300, 120}, "RenovateDo_Rate",
                                            kit::TextBody + 4, col::White);
  // The box grows to the text here, so shrinking the text to the box has to be off; the same goes
  // for the figure below.
  income.shrinkToFit = false;
  income.Owner().Add<engine::ContentSizeFitter>().horizontalFit =
      engine::ContentSizeFitter::Fit::PreferredSize;
  engine::Text& rate = kit::Label(pill.Owner(), "TextRate", {200, 130}, 104, col::White);
  rate.shrinkToFit = false;
  rate.Owner().Add<engine::ContentSizeFitter>().horizontalFit = engine::ContentSizeFitter::Fit::PreferredSize;
  rate.text = "x2";
  popup.TextRate = &rate;

  TextLocalization& info =
      kit::LocalText(c, "TextInfo", {inner, 110}, "RenovateDo_Info", kit::TextBody, col::InkSoft);
  At(info.Rect(), {0.5f, 0}, {0, 40});

  RectTransform& sparkles = engine::MakeRect("Sparkles", root, {0, 0});
  At(sparkles, {0.5f, 0.5f}, {0, 40});
  int n = 0;
  for (const Sparkle& s : Sparkles) {
    engine::UiImage& star =
        kit::Icon(sparkles.Owner(), "Star" + std::to_string(n++), {s.size, s.size}, "Icon_Star");
    At(star.Rect(), {0.5f, 0.5f}, s.at);
    // Scale 0 and switched off is the resting state. The clips switch each star on only around its
    // flash.
    star.GetTransform().SetLocalScale(glm::vec3(0));
    star.Owner().SetActive(false);
  }

  // Confetti rests invisible at the centre; the burst throws it out.
  const glm::vec4 colours[] = {col::Coral, col::Sun, col::Sky, col::Grass, col::Gem, col::Water, col::Coin};
  RectTransform& confetti = engine::MakeRect("Confetti", root, {0, 0});
  At(confetti, {0.5f, 0.5f}, {0, 120});
  for (int i = 0; i < ConfettiCount; ++i) {
    // Pieces 0, 3, 6 and so on are discs of 30, the rest are slips of 26 by 46. There are seven
    // colours, so a pairing of shape and colour comes back only after 21 pieces.
    const bool round = i % 3 == 0;
    const glm::vec2 size = round ? glm::vec2(30) : glm::vec2(26, 46);
    engine::UiImage& piece = engine::MakeRounded("Piece" + std::to_string(i), confetti.Owner(), size,
                                                 colours[size_t(i) % std::size(colours)], round ? 15 : 7);
    piece.raycastTarget = false;
    At(piece.Rect(), {0.5f, 0.5f}, {0, 0});
    piece.GetTransform().SetLocalScale(glm::vec3(0));
  }
}

// "In": the veil fades in, the rays open, the card springs up with a wobble, the tool
// swings and the confetti bursts out and drifts down; then "Idle" keeps it alive.
std::shared_ptr<engine::AnimatorController> OverlayController() {
  // Plays once, as the false says. Its last keys are the pose from which the looping clip takes
  // over.
  auto in = std::make_shared<engine::AnimationClip>(PopupRenovateDo::InState, InSeconds, false);
  // The empty path means the root itself. This value does nothing on its own until
  // AnimatedGroupAlpha carries it to the canvas group.
  in->Float("", AnimatedGroupAlpha::Channel, AnimationCurve::Smooth({{0, 0}, {0.22f, 1}, {InSeconds, 1}}));
  const AnimationCurve pop =
      AnimationCurve::Smooth({{0, 0.2f}, {0.28f, 1.1f}, {0.42f, 0.96f}, {0.56f, 1}, {InSeconds, 1}});
  in->Curve("Card", AnimProperty::LocalScaleX, pop).Curve("Card", AnimProperty::LocalScaleY, pop);
  in->Curve("Card", AnimProperty::LocalEulerZ,
            AnimationCurve::Smooth({{0, -8}, {0.3f, 3}, {0.5f, -1}, {0.7f, 0}, {InSeconds, 0}}));
  const AnimationCurve open = AnimationCurve::Smooth({{0, 0}, {0.5f, 1.05f}, {0.8f, 1}, {InSeconds, 1}});
  in->Curve("Rays", AnimProperty::LocalScaleX, open).Curve("Rays", AnimProperty::LocalScaleY, open);
  // Turns at 12 degrees a second and ends at 24, which is where the loop's own curve for the rays
  // begins, so the handover does not show.
  in->Curve("Rays", AnimProperty::LocalEulerZ, AnimationCurve::Linear(0, 0, InSeconds, 24));
  in->Curve(
      "Card/Stage/ImageTool", AnimProperty::LocalEulerZ,
      AnimationCurve::Smooth(
          {{0, 0}, {0.5f, 0}, {0.7f, 28}, {0.85f, -6}, {1.1f, 22}, {1.25f, -4}, {1.5f, 0}, {InSeconds, 0}}));
  const AnimationCurve rateIn =
      AnimationCurve::Smooth({{0, 0}, {0.45f, 0}, {0.65f, 1.25f}, {0.8f, 1}, {InSeconds, 1}});
  // The pill waits until 0.45 s, when the card has almost settled, then jumps to 1.25 and falls
  // back to its size. Until then it is switched off as well as scaled to 0.
  in->Curve("Card/Rate", AnimProperty::LocalScaleX, rateIn)
      .Curve("Card/Rate", AnimProperty::LocalScaleY, rateIn)
      .Curve("Card/Rate", AnimProperty::Active, AnimationCurve::Steps({{0, 0}, {0.45f, 1}}));

  for (int i = 0; i < ConfettiCount; ++i) {
    const std::string path = "Confetti/Piece" + std::to_string(i);
    // Each piece has its own slice of the circle, 360 / 30 = 12 degrees, and is shifted within it
    // by less than 0.8 of that. Neighbours so stay at least 2.4 degrees apart and the burst has no
    // bare side. Piece 3 with a draw of 0.5 flies at 3.4 * 12 = 40.8 degrees.
    const float angle = (float(i) + Scatter(i, 1) * 0.8f) / ConfettiCount * 6.2831853f;
    // From 300 up to just under 680 units from the centre.
    const float reach = 300 + 380 * Scatter(i, 2);
    const float start = 0.05f + 0.12f * Scatter(i, 3);
    const float burst = start + 0.35f;
    // The circle is flattened to 0.8 of its height and lifted by 120, so pieces fly higher than
    // they dive: y stays between about -424 and 664.
    const glm::vec2 out = {std::cos(angle) * reach, std::sin(angle) * reach * 0.8f + 120};
    const float fall = 260 + 260 * Scatter(i, 4);
    const float sway = (Scatter(i, 5) - 0.5f) * 120;
    // Waits, shoots out within 0.35 s, then swings to one side by the sway and back past the line
    // to the other while it falls.
    in->Curve(path, AnimProperty::LocalPositionX,
              AnimationCurve::Smooth(
                  {{0, 0}, {start, 0}, {burst, out.x}, {1.3f, out.x + sway}, {InSeconds, out.x - sway}}));
    in->Curve(path, AnimProperty::LocalPositionY,
              AnimationCurve::Smooth({{0, 0}, {start, 0}, {burst, out.y}, {InSeconds, out.y - fall}}));
    // One draw picks the direction, another the amount, from one full turn to two and a half.
    const float spin = (Scatter(i, 6) < 0.5f ? -1.0f : 1.0f) * (360 + 540 * Scatter(i, 7));
    in->Curve(path, AnimProperty::LocalEulerZ, AnimationCurve::Linear(0, 0, InSeconds, spin));
    // Pops up within 0.08 s, holds until 1.55 s and is back at 0 when the clip ends. The loop has
    // no confetti curves, so the pieces have to be gone by then.
    const AnimationCurve grow = AnimationCurve::Polyline(
        {{0, 0}, {start, 0}, {start + 0.08f, 1}, {InSeconds - 0.45f, 1}, {InSeconds, 0}});
    in->Curve(path, AnimProperty::LocalScaleX, grow).Curve(path, AnimProperty::LocalScaleY, grow);
  }

  auto idle = std::make_shared<engine::AnimationClip>("Idle", IdleSeconds, true);
  // The loop holds the overlay at full alpha, the value the entrance ends on.
  idle->Float("", AnimatedGroupAlpha::Channel, AnimationCurve::Constant(1));
  // Begins and ends at 1, so neither the handover from the entrance nor the loop's own seam makes
  // the card jump.
  const AnimationCurve breathe =
      AnimationCurve::Smooth({{0, 1}, {IdleSeconds / 2, 1.025f}, {IdleSeconds, 1}}, true);
  idle->Curve("Card", AnimProperty::LocalScaleX, breathe).Curve("Card", AnimProperty::LocalScaleY, breathe);
  idle->Curve("Rays", AnimProperty::LocalEulerZ, AnimationCurve::Linear(0, 24, IdleSeconds, 24 + 36));
  idle->Curve(
      "Card/Stage/ImageTool", AnimProperty::LocalEulerZ,
      AnimationCurve::Smooth(
          {{0, 0}, {0.2f, 24}, {0.35f, -4}, {0.9f, 0}, {1.4f, 24}, {1.55f, -4}, {2.1f, 0}, {IdleSeconds, 0}},
          true));
  // One pass writes the stars into both clips: the flash of the loop, and below it a single early
  // flash for the entrance.
  for (size_t i = 0; i < std::size(Sparkles); ++i) {
    const std::string path = "Sparkles/Star" + std::to_string(i);
    // Each star flashes once a loop, at its own moment, and is switched off in between:
    // an outlined icon shrunk to nothing still leaves a speck.
    const float t = Sparkles[i].phase * IdleSeconds;
    // The flash starts 0.3 s before its peak and ends 0.45 s after it, cut to the loop's ends.
    // Phase 0.35 gives a peak at 0.84 s, visible from 0.54 to 1.29.
    const float a = std::max(0.0f, t - 0.3f), b = std::min(IdleSeconds, t + 0.45f);
    const AnimationCurve flash =
        AnimationCurve::Polyline({{0, 0}, {a, 0}, {t, 1.15f}, {b, 0}, {IdleSeconds, 0}});
    idle->Curve(path, AnimProperty::LocalScaleX, flash).Curve(path, AnimProperty::LocalScaleY, flash);
    idle->Curve(path, AnimProperty::Active, AnimationCurve::Steps({{0, 0}, {a, 1}, {b, 0}}));
    idle->Curve(path, AnimProperty::LocalEulerZ, AnimationCurve::Linear(0, 0, IdleSeconds, 90));
    // During the entrance the stars follow one another by 0.15 s: the first is seen from 0.5 to
    // 1.05 s, the sixth from 1.25 to 1.8.
    const float from = 0.5f + 0.15f * float(i), peak = from + 0.25f, to = from + 0.55f;
    const AnimationCurve early =
        AnimationCurve::Polyline({{0, 0}, {from, 0}, {peak, 1.2f}, {to, 0}, {InSeconds, 0}});
    in->Curve(path, AnimProperty::LocalScaleX, early).Curve(path, AnimProperty::LocalScaleY, early);
    in->Curve(path, AnimProperty::Active, AnimationCurve::Steps({{0, 0}, {from, 1}, {to, 0}}));
  }

  auto controller = std::make_shared<engine::AnimatorController>();
  // The names given here tie the states together: "In" leads on to "Idle", which must be added
  // under exactly that name.
  controller->AddState(PopupRenovateDo::InState, in).Then("Idle");
  controller->AddState("Idle", idle);
  return controller;
}

// Builds the overlay with its canvas off, so nothing shows until the popup enables it through
// CanvasThis and plays the animator.
void BuildPopupRenovateDo(SceneObject& root) {
  kit::Fill(root);
  PopupRenovateDo& popup = root.Add<PopupRenovateDo>();
  engine::Canvas& canvas = root.Add<engine::Canvas>();
  canvas.overrideSorting = true;
  canvas.sortOrder = 900;  // over every popup and the head-up bars, under the loading screen
  canvas.SetEnabled(false);
  popup.CanvasThis = &canvas;
  // AnimatedGroupAlpha writes to this group. It fades the veil and all that stands on it as one.
  root.Add<engine::CanvasGroup>();

  // A deep dusk veil, not fully opaque (so the popup base leaves it to the animator), that
  // takes every tap while the park is rebuilt behind it.
  engine::UiImage& veil = engine::MakeImage("RawImageBG", root, {0, 0}, col::Hex(0x2A2140, 0.86f));
  // Covers the whole root, which replaces the zero size it was made with. The art comes after it
  // and so lies in front.
  veil.Rect().Stretch();
  veil.raycastTarget = true;

  OverlayArt(root, popup);
  root.Add<AnimatedGroupAlpha>();
  engine::Animator& animator = root.Add<engine::Animator>();
  animator.SetController(OverlayController());
  popup.AnimatorRenovate = &animator;
}

}  // namespace

// Ties each prefab path to its builder; no object is made at this point. The paths are the names
// by which the screens are asked for, so they must match the callers letter by letter.
void RegisterRenovateTemplates(engine::AssetStore& store) {
  store.RegisterPrefab("Prefab/UI/PopupRenovate.prefab", BuildPopupRenovate);
  store.RegisterPrefab("Prefab/UI/PopupRenovateDo.prefab", BuildPopupRenovateDo);
  store.RegisterPrefab("Prefab/Element/ElementRenovate.prefab", BuildElementRenovate);
}

}  // namespace dogpark::content
