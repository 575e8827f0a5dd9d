#include "ui/widgets/scroll_snap.h"

#include <limits>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace dogpark {

void ScrollSnap::Start() {
  engine::ScrollRect::Start();
  Init();
}

void ScrollSnap::Init() {
  ChildCount = content ? int(content->Owner().ChildCount()) : 0;
  ElemntArea.clear();
  // One page has no neighbour to be spaced from: it rests at 0 and owns the whole line.
  const float space = ChildCount > 1 ? 1.0f / float(ChildCount - 1) : 0.0f;
  if (horizontal)
    horizontalSpace_ = space;
  else if (vertical)
    verticalSpace_ = space;
  if (ChildCount == 1) {
    const float far = std::numeric_limits<float>::infinity();
    ElemntArea.emplace_back(-far, far);
  } else {
    for (int i = 0; i < ChildCount; ++i)
      ElemntArea.emplace_back(space * float(i) - space / 2, space * float(i) + space / 2);
  }
  isInit_ = true;
}

void ScrollSnap::TurnToIndex(int index, bool useTween) {
  nowIndex_ = index;
  const float target = Spacing() * float(index);
  if (useTween) {
    GlideTo(target);
    return;
  }
  glide_.Kill();
  // Pages made this frame have no size until the layout has run.
  engine::Canvas::ForceUpdateCanvases();
  StopMovement();
  SetPosition(target);
}

void ScrollSnap::OnDrag(engine::PointerEventData& e) {
  glide_.Kill();  // the finger has the page now
  engine::ScrollRect::OnDrag(e);
  const float at = Position();
  for (int i = 0; i < int(ElemntArea.size()); ++i) {
    if (at > ElemntArea[size_t(i)].first && at <= ElemntArea[size_t(i)].second) {
      nowIndex_ = i;
      break;
    }
  }
}

void ScrollSnap::OnEndDrag(engine::PointerEventData& e) {
  engine::ScrollRect::OnEndDrag(e);
  // The glide to the page replaces the free glide of the let-go finger.
  StopMovement();
  GlideTo(Spacing() * float(nowIndex_));
}

float ScrollSnap::Position() {
  return horizontal ? HorizontalNormalizedPosition() : VerticalNormalizedPosition();
}

void ScrollSnap::SetPosition(float value) {
  if (horizontal)
    SetHorizontalNormalizedPosition(value);
  else if (vertical)
    SetVerticalNormalizedPosition(value);
}

void ScrollSnap::GlideTo(float target) {
  glide_.Kill();
  engine::Ref<ScrollSnap> self(this);
  glide_ = engine::Tween::To<float>([self] { return self ? self->Position() : 0.0f; },
                                    [self](float v) {
                                      if (self) self->SetPosition(v);
                                    },
                                    target, TurnSeconds)
               .SetTarget(this);
}

}  // namespace dogpark
