/*
 * Moves popups between an enabled and a disabled canvas, slides their panels in and out, and
 * switches the pages behind a row of tabs. A popup counts as open by its parent canvas alone, so a
 * closing one stays open until its slide completes and GUIBase::Hide parks it. Slides and fades
 * are tweens tagged with the object they move, which lets a new slide kill the previous one before
 * it starts. TabPages chooses the page and moves the highlight, while UIPage animates the two
 * pages involved. Tween callbacks reach their objects through engine::Ref, since these may be
 * destroyed mid-animation.
 */
#include "ui/station/gui_base.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "foundation/assets/resource_station.h"
#include "foundation/audio/music_system.h"
#include "foundation/game_system.h"

namespace dogpark {
namespace {

constexpr const char* BackdropName = "RawImageBG";
constexpr const char* CurveName = "AnimationCurve";

// Used only if the curve asset is missing from the cache at the first slide.
const AnimationCurveScriptableObject& FallbackCurves() {
  static const AnimationCurveScriptableObject curves = [] {
    AnimationCurveScriptableObject c;
    c.PopupScale = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    c.PopupMoveUp = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    c.PopupMoveDown = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    c.Fly = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    return c;
  }();
  return curves;
}

// The panel's scene object is the tween's target, the same key that the slide methods pass to
// KillAll. A different target would leave old slides running against new ones.
engine::TweenHandle MoveAnchoredY(engine::RectTransform* panel, float endY, float seconds) {
  engine::Ref<engine::RectTransform> rect(panel);
  return engine::Tween::To([rect] { return rect ? rect->AnchoredPosition().y : 0.0f; },
                           [rect](float y) {
                             if (rect) rect->SetAnchoredPositionY(y);
                           },
                           endY, seconds)
      .SetTarget(&panel->Owner());
}

}  // namespace

// ---- GUIBase ----

bool GUIBase::IsOpen() const { return enableCanvas && Owner().Parent() == &enableCanvas->Owner(); }

void GUIBase::SetAbleCanvas(engine::RectTransform* enable, engine::RectTransform* disable) {
  enableCanvas = enable;
  disableCanvas = disable;
}

void GUIBase::Awake() {
  thisRectTrans = Owner().Get<engine::RectTransform>();
  rawImagebg = UIStation::Find<engine::Graphic>(&Owner(), BackdropName);
  // A fully opaque backdrop marks a popup that fades: it starts transparent and StartFade drives
  // it. Any other alpha is kept as the template has it, and the popup never fades.
  if (rawImagebg && rawImagebg->color.a == 1.0f) {
    rawImagebg->color.a = 0;
    IsFade = true;
  }
}

void GUIBase::Show() {
  if (enableCanvas) Owner().SetParent(&enableCanvas->Owner(), false);
  // The last sibling is drawn on top, so the popup shown latest covers those already open.
  Owner().SetAsLastSibling();
  GetTransform().SetLocalPosition({0, 0, 0});
  GetTransform().SetLocalScale({1, 1, 1});
  MusicSystem::Instance().SetVolumeDown(true);
}

void GUIBase::Hide() {
  if (disableCanvas) Owner().SetParent(&disableCanvas->Owner(), false);
  GetTransform().SetLocalPosition({0, 0, 0});
  MusicSystem::Instance().SetVolumeDown(false);
}

void GUIBase::EscapeDo() { Hide(); }

// The slide needs its curve at once, so the load is used only if it is already done. Otherwise
// this call gets the fallback and nothing is stored, which lets the next call try the asset again.
const AnimationCurveScriptableObject& GUIBase::AnimationCurve() {
  if (!animationCurveScriptableObject) {
    engine::Task<std::shared_ptr<AnimationCurveScriptableObject>> fetch =
        ResourceStation::LoadAsset<AnimationCurveScriptableObject>(eBundle::ScriptableObject, CurveName,
                                                                   sFileExtension::Asset);
    if (fetch.IsDone() && !fetch.IsFaulted())
      animationCurveScriptableObject = fetch.Result();
    else
      fetch.MarkObserved();
  }
  return animationCurveScriptableObject ? *animationCurveScriptableObject : FallbackCurves();
}

// The screen's height in canvas units, plus the panel's own height: a panel that is
// anchored anywhere on the canvas ends fully below it.
float GUIBase::SlideDistance(engine::RectTransform* panel, float distance) const {
  // A nonzero distance is used as given. With 0, a canvas 1920 high and a panel 1200 high give
  // 3120.
  if (distance != 0) return distance;
  float canvasHeight = enableCanvas ? enableCanvas->Height() : 0;
  return canvasHeight + panel->Height();
}

void GUIBase::StartFade(float alpha, float seconds) {
  if (!IsFade || !rawImagebg) return;
  engine::Ref<engine::Graphic> backdrop(rawImagebg);
  engine::Tween::To([backdrop] { return backdrop ? backdrop->color.a : 0.0f; },
                    [backdrop](float a) {
                      if (backdrop) backdrop->color.a = a;
                    },
                    alpha, seconds)
      .SetEase(engine::Ease::Linear)
      .SetTarget(rawImagebg);
}

void GUIBase::ShowPopupMoveUp(engine::RectTransform* panel, std::function<void()> action, float distance) {
  if (!panel) return;
  const float d = SlideDistance(panel, distance);
  panel->SetAnchoredPosition({0, -d});
  engine::Tweens::KillAll(&panel->Owner());
  if (rawImagebg) engine::Tweens::KillAll(rawImagebg);
  // Has to follow the KillAll calls above, which would otherwise stop this fade too.
  StartFade(1, MoveUpDuration);
  auto tween = MoveAnchoredY(panel, 0, MoveUpDuration).SetEase(AnimationCurve().PopupMoveUp);
  if (action) tween.OnComplete(std::move(action));
}

void GUIBase::HidePopupMoveDown(engine::RectTransform* panel, std::function<void()> action, float distance) {
  if (!panel) return;
  const float d = SlideDistance(panel, distance);
  // The way out starts from the resting position, even if the panel was still sliding in.
  panel->SetAnchoredPosition({0, 0});
  engine::Tweens::KillAll(&panel->Owner());
  if (rawImagebg) engine::Tweens::KillAll(rawImagebg);
  StartFade(0, FadeDuration);
  auto tween = MoveAnchoredY(panel, -d, MoveDownDuration).SetEase(AnimationCurve().PopupMoveDown);
  if (action) tween.OnComplete(std::move(action));
}

// Parks the popup and releases its queue entry only after the slide, so the panel stays visible on
// its way down.
void GUIBase::SlideOutAndPark(engine::RectTransform* panel, eUI kind) {
  engine::Ref<GUIBase> self(this);
  HidePopupMoveDown(
      panel,
      [self, kind] {
        if (!self) return;
        // The qualified call skips the virtual override. A popup whose Hide calls SlideOutAndPark
        // would otherwise begin the slide again instead of being parked.
        self->GUIBase::Hide();
        UIStation::RemoveAction(kind);
      },
      0);
}

// ---- UIPage ----

void UIPage::Awake() {
  // Template values win; a page that sets none uses its own object and rect.
  if (!objectPage) objectPage = &Owner();
  if (!rectTransformPage) rectTransformPage = objectPage->Get<engine::RectTransform>();
}

void UIPage::Show() {
  if (objectPage->ActiveSelf()) return;
  if (rectTransformPage) rectTransformPage->SetAnchoredPosition({0, 0});
  objectPage->SetActive(true);
}

void UIPage::Hide() {
  if (!objectPage->ActiveSelf()) return;
  if (rectTransformPage) rectTransformPage->SetAnchoredPosition({0, 0});
  objectPage->SetActive(false);
}

engine::SequenceHandle UIPage::SwitchPage(UIPage* next) {
  engine::SequenceHandle sequence = engine::Tween::Sequence();
  // Shown before it is placed: Show puts an inactive page at the origin, which would undo the
  // starting offset set below.
  next->Show();
  engine::RectTransform* in = next->RectTransformPage();
  engine::RectTransform* out = RectTransformPage();
  const float inWidth = in->Width(), outWidth = out->Width();
  const float side = next->Index > Index ? 1.0f : -1.0f;
  in->SetAnchoredPosition({-side * inWidth, 0});
  out->SetAnchoredPosition({0, 0});
  // The incoming page starts one width off and travels that same width, so it ends at anchored x
  // 0: with a width of 1000 it covers 1000 units. The move is relative to its local x, which need
  // not equal the anchored x.
  sequence.Append(engine::Tween::LocalMoveX(
      in->GetTransform(), in->GetTransform().LocalPosition().x + side * inWidth, TweenTime));
  sequence.Join(engine::Tween::LocalMoveX(
      out->GetTransform(), out->GetTransform().LocalPosition().x + side * outWidth, TweenTime));
  engine::Ref<UIPage> self(this);
  sequence.OnComplete([self] {
    // The outgoing page stays active until the slide ends; Hide then also returns it to the origin
    // for its next showing.
    if (self) self->Hide();
  });
  sequence.SetOwner(this);
  return sequence;
}

// ---- TabPages ----

void TabPages::Begin() {
  SequenceSwitchPage = engine::SequenceHandle();
  // Takes both coordinates from the first tab; later moves change only x, so the highlight keeps
  // this height.
  if (RectTransformNowPage && !TabImages.empty() && TabImages[0])
    RectTransformNowPage->SetAnchoredPosition(TabImages[0]->AnchoredPosition());
}

// Jumps to a tab without slide, sound or vibration, leaving only that page active. An index out of
// range changes nothing.
void TabPages::Open(int tab) {
  if (tab < 0 || tab >= int(UIPages.size())) return;
  SequenceSwitchPage.Kill();
  for (int i = 0; i < int(UIPages.size()); ++i) {
    if (i == tab)
      UIPages[i]->Show();
    else
      UIPages[i]->Hide();
  }
  if (RectTransformNowPage && tab < int(TabImages.size()) && TabImages[tab])
    RectTransformNowPage->SetAnchoredPositionX(TabImages[tab]->AnchoredPosition().x);
  NowPage = tab;
}

void TabPages::Press(int tab) {
  // Presses during a slide are dropped, because a second sequence would move the same pages.
  // Pressing the current tab does nothing.
  if (SequenceSwitchPage.IsActive() || tab == NowPage) return;
  if (tab < 0 || tab >= int(UIPages.size())) return;
  MusicSystem::Instance().PlaySound(SoundName::ButtonYes);
  GameSystem::Vibrate();
  SequenceSwitchPage = UIPages[NowPage]->SwitchPage(UIPages[tab]);
  if (RectTransformNowPage && tab < int(TabImages.size()) && TabImages[tab]) {
    engine::Ref<engine::RectTransform> highlight(RectTransformNowPage);
    const float endX = TabImages[tab]->AnchoredPosition().x;
    engine::Tween::To([highlight] { return highlight ? highlight->AnchoredPosition().x : 0.0f; },
                      [highlight](float x) {
                        if (highlight) highlight->SetAnchoredPositionX(x);
                      },
                      endX, TweenTime)
        .SetTarget(&RectTransformNowPage->Owner());
  }
  // Set as the slide starts, not when it ends, so readers of NowPage see the new tab at once.
  NowPage = tab;
}

}  // namespace dogpark
