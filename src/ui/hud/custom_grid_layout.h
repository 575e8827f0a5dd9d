#pragma once
// The sliding grid of the side columns. Each slot has a place holder, which the column's
// layout arranges and whose active flag says whether the slot is wanted, and a button
// that slides: in from the outer side when its slot is switched on, to its new place when
// the others change, and out to the outer side (then hidden) when its slot is switched off.
//
// Place holders and buttons share one parent, so their local positions compare.
#include <functional>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace dogpark {

struct GridElement {
  static constexpr float SlideSeconds = 0.5f;

  engine::RectTransform* RectTransformBase = nullptr;
  engine::RectTransform* RectTransformObject = nullptr;
  engine::TweenHandle tweener;  // the running slide, if any

  // A slot whose slide still runs repeats this when the slide ends.
  void UpdatePos(bool hideLeft);

 private:
  void Slide(engine::TweenHandle tween, std::function<void()> atEnd);
  // The passes that reached this slot while it slid, run when the slide ends.
  std::function<void()> afterSlide;
};

class CustomGridLayout : public engine::Component {
 public:
  // The layout needs this long to place the holders after a change.
  static constexpr float SettleSeconds = 0.5f;

  // In slot order; the slides hold on to the elements, so the list is set once.
  std::vector<GridElement> gridElements;
  bool HideLeft = false;  // the side the buttons leave to

  // Every slot, after the layout has settled. Each call waits on its own.
  void UpdatePos();

 private:
  static engine::Routine Settle(engine::Ref<CustomGridLayout> self);
};

}  // namespace dogpark
