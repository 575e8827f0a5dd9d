/*
 * Holds a value within a range, shows it by moving the anchors of the fill and handle, and turns
 * presses and drags along the track into new values. The value is written only in Set, which
 * clamps it, redraws, and then notifies, so listeners find the widget up to date. A press records
 * the grip on the handle, and the drags that follow subtract it.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float Slider::Clamp(float v) const {
  // The bounds are sorted because std::clamp needs low <= high, so a range from 10 down to 0 is
  // accepted.
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  Set(value_, true);
  ShowValue();
}

void Slider::Set(float v, bool notify) {
  v = Clamp(v);
  // An unchanged value is still redrawn, since a new range moves it: 0.5 is halfway along 0 to 1
  // but a quarter along 0 to 2.
  if (v == value_) {
    ShowValue();
    return;
  }
  value_ = v;
  ShowValue();
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
  if (max_ == min_) return 0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) { SetValue(min_ + (max_ - min_) * std::clamp(n, 0.0f, 1.0f)); }

void Slider::ShowValue() {
  // At n = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed; across the axis it keeps the
  // full 0 to 1.
  float n = NormalizedValue();
  int axis = Axis();
  if (RectTransform* fill = fillRect.Get()) {
    glm::vec2 lo(0), hi(1);
    if (Reversed())
      lo[axis] = 1 - n;
    else
      hi[axis] = n;
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect.Get()) {
    glm::vec2 lo(0), hi(1);
    lo[axis] = hi[axis] = Reversed() ? 1 - n : n;
    handle->SetAnchors(lo, hi);
  }
}

RectTransform* Slider::Track() const {
  for (RectTransform* r : {handleRect.Get(), fillRect.Get()})
    if (r && r->Owner().Parent())
      if (RectTransform* t = r->Owner().Parent()->Get<RectTransform>()) return t;
  return nullptr;
}

void Slider::FollowPointer(const PointerEventData& e) {
  RectTransform* track = Track();
  glm::vec2 local;
  if (!track || !track->ScreenToLocal(e.position, local)) return;
  UiRect r = track->Rect();
  int axis = Axis();
  if (r.size[axis] <= 0) return;
  // On a track from -100 with size 200, a pointer at 0 gripped at 10 gives (0 - 10 + 100) / 200 =
  // 0.45.
  float n = std::clamp((local[axis] - grabOffset_ - r.position[axis]) / r.size[axis], 0.0f, 1.0f);
  SetNormalizedValue(Reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  // Cleared first, so that a press beside the handle does not use the grip of an earlier one.
  grabOffset_ = 0;
  RectTransform* handle = handleRect.Get();
  RectTransform* track = Track();
  glm::vec2 onHandle, onTrack;
  if (handle && track && handle->ContainsScreenPoint(e.position) &&
      handle->ScreenToLocal(e.position, onHandle) && track->ScreenToLocal(e.position, onTrack)) {
    // Taken by the handle: keep the grip, do not jump.
    glm::vec3 centre = track->GetTransform().InverseTransformPoint(handle->WorldCenter());
    grabOffset_ = onTrack[Axis()] - centre[Axis()];
    return;
  }
  FollowPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (!IsInteractable()) return;
  FollowPointer(e);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  ShowValue();
}

}  // namespace engine
