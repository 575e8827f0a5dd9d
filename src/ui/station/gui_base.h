#pragma once
// GUIBase: the base of every popup. It moves the popup between the station's visible and
// parking canvases, slides the popup's panel in from below and out downwards, fades the
// backdrop "RawImageBG" with the slides, and turns the sound effects down while it shows.
//
// The pattern every popup follows:
//   static void PopShow(PopupArgList args);   // checks args, Canvas<T>(), then Show(...)
//   void Show(...)  { set up; GUIBase::Show(); ShowPopupMoveUp(panel, nullptr, 0); }
//   void Hide() override { SlideOutAndPark(panel, eUI::Kind); }
//
// A slide of distance 0 carries the panel below the bottom of the visible canvas, whatever
// the window's size.
#include <functional>
#include <memory>

#include "engine/core/curve.h"
#include "engine/core/tween.h"
#include "engine/scene/component.h"
#include "ui/station/ui_station.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine

namespace dogpark {

// The easing curves of the interface, one data asset "AnimationCurve" of the group
// ScriptableObject. The slides read PopupMoveUp and PopupMoveDown.
class AnimationCurveScriptableObject : public engine::Asset {
 public:
  engine::AnimationCurve PopupScale;
  engine::AnimationCurve PopupMoveUp;
  engine::AnimationCurve PopupMoveDown;
  engine::AnimationCurve Fly;
};

class GUIBase : public engine::Component {
 public:
  static constexpr float MoveUpDuration = 0.25f;
  static constexpr float MoveDownDuration = 0.4f;
  static constexpr float FadeDuration = 0.4f;

  engine::RectTransform* thisRectTrans = nullptr;
  engine::RectTransform* enableCanvas = nullptr;
  engine::RectTransform* disableCanvas = nullptr;
  engine::Graphic* rawImagebg = nullptr;
  bool IsFade = false;

  // Its parent is the visible canvas.
  bool IsOpen() const;
  void SetAbleCanvas(engine::RectTransform* enable, engine::RectTransform* disable);

  // The creation step: takes the popup's rectangle and backdrop; an opaque backdrop starts
  // invisible and fades with the slides. Popups that override it call this first.
  void Awake() override;
  // On the visible canvas as its last child, effects at half volume.
  virtual void Show();
  // Parked on the parking canvas, effects back to full volume.
  virtual void Hide();
  // The back key: the popup's own Hide.
  virtual void EscapeDo();

  // The panel slides up from distance below (0: from below the screen) to its resting
  // place; action runs when it arrives.
  void ShowPopupMoveUp(engine::RectTransform* panel, std::function<void()> action, float distance);
  // The panel slides down from its resting place by distance (0: off the screen); action
  // runs when it is gone. A slide started while one runs cuts the running one off, whose
  // action then never runs.
  void HidePopupMoveDown(engine::RectTransform* panel, std::function<void()> action, float distance);
  const AnimationCurveScriptableObject& AnimationCurve();

 protected:
  // The usual hide: slide out, then park and withdraw the kind's request.
  void SlideOutAndPark(engine::RectTransform* panel, eUI kind);

 private:
  float SlideDistance(engine::RectTransform* panel, float distance) const;
  void StartFade(float alpha, float seconds);
  std::shared_ptr<AnimationCurveScriptableObject> animationCurveScriptableObject;
};

// The base of the tab pages (and the exchange popup's page). A page is shown when its
// object is active; SwitchPage slides it out and the next one in.
class UIPage : public engine::Component {
 public:
  static constexpr float DefaultTweenTime = 0.25f;

  int Index = 0;
  engine::SceneObject* objectPage = nullptr;
  engine::RectTransform* rectTransformPage = nullptr;
  float TweenTime = DefaultTweenTime;

  engine::RectTransform* RectTransformPage() const { return rectTransformPage; }

  void Awake() override;
  virtual void Init(int index) { Index = index; }
  virtual void Show();
  virtual void Hide();
  // A higher index comes in from the left and this page leaves to the right; a lower or
  // equal one the other way. This page hides when the slide ends.
  engine::SequenceHandle SwitchPage(UIPage* next);
};

// The tab strip of a tabbed popup: its pages, one button per tab, the sliding highlight.
// The popup makes the pages, calls Open on each showing and forwards tab presses.
class TabPages {
 public:
  static constexpr float TweenTime = 0.25f;

  std::vector<UIPage*> UIPages;
  engine::RectTransform* RectTransformPageGroup = nullptr;
  engine::RectTransform* RectTransformNowPage = nullptr;  // the highlight
  std::vector<engine::RectTransform*> TabImages;          // each tab button's image
  int NowPage = 0;
  engine::SequenceHandle SequenceSwitchPage;

  // Puts the highlight where the first tab is.
  void Begin();
  // Shows that tab's page at once, hides the rest, highlight at the tab.
  void Open(int tab);
  // A tab press: ignored during a switch and for the current tab; otherwise the button
  // sound, the slide, the highlight's move.
  void Press(int tab);
};

}  // namespace dogpark
