#pragma once
// ScrollSnap: a scroll view of pages that, after every drag, settles on the page nearest to
// where the drag ended. The pages are the children of the content, laid out along the
// scroll view's one axis (horizontal when it scrolls both), each the size of the viewport.
//
//   snap.Init();                 // after the pages change
//   snap.TurnToIndex(2, true);   // glides there in 0.25 s
//
// Page i rests at the normalized position s * i, with s = 1 / (pages - 1); it owns the
// positions from half a page before to half a page after. A single page owns every
// position and rests at 0, so a drag always settles back on it.
#include <utility>
#include <vector>

#include "engine/core/tween.h"
#include "engine/ui/scroll_rect.h"

namespace dogpark {

class ScrollSnap : public engine::ScrollRect {
 public:
  static constexpr float TurnSeconds = 0.25f;

  int ChildCount = 0;
  // Per page, the normalized positions it owns: lower excluded, upper included.
  std::vector<std::pair<float, float>> ElemntArea;

  int NowIndex() const { return nowIndex_; }
  float HorizontalNormalizedSpace() const { return horizontalSpace_; }
  float VerticalNormalizedSpace() const { return verticalSpace_; }
  bool IsInit() const { return isInit_; }

  void Start() override;
  // Counts the pages and works out their spacing and areas.
  void Init();
  // Makes index the current page and brings it into view, gliding with useTween.
  void TurnToIndex(int index, bool useTween);

  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

 private:
  float Spacing() const { return horizontal ? horizontalSpace_ : verticalSpace_; }
  float Position();
  void SetPosition(float value);
  void GlideTo(float target);

  int nowIndex_ = 0;
  float horizontalSpace_ = 0;
  float verticalSpace_ = 0;
  bool isInit_ = false;
  engine::TweenHandle glide_;
};

}  // namespace dogpark
