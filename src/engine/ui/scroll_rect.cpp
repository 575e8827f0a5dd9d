/*
 * Moves a content rectangle inside a view in response to drags, the wheel and its own momentum.
 * Pointer handlers place the content directly, while Step, run from Update, springs it back, lets
 * it glide, measures the drag speed and reports changes. Both rest on viewBounds_ and
 * contentBounds_, which UpdateBounds computes in the view's space and which must be fresh before
 * CalculateOffset is asked for a correction. The velocity gathered during a drag is what drives
 * the glide after release.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

// Critically damped spring towards target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  if ((target - current > 0) == (out > target)) {  // overshot
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

// Rubber: the further past the edge, the less the content follows.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  float a = std::abs(overStretch);
  // The result grows with the overshoot but stays below viewSize: 200 past the edge of a 110 unit
  // view gives (1 - 1/2) * 110 = 55.
  return (1 - 1 / (a * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

}  // namespace

ScrollRect::ScrollRect() { WantUpdate(); }

RectTransform* ScrollRect::ViewRect() const {
  if (RectTransform* v = viewport.Get()) return v;
  return Owner().Get<RectTransform>();
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = ViewRect();
  RectTransform* c = content.Get();
  if (!view || !c) return;
  viewBounds_ = view->Rect();
  // The content's corners in the view's space.
  c->Sync();
  glm::vec3 world[4];
  c->GetWorldCorners(world);
  // Inverted start values, so the first corner replaces both.
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (auto& w : world) {
    glm::vec2 p(view->GetTransform().InverseTransformPoint(w));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  glm::vec2 size = hi - lo, centre = (lo + hi) * 0.5f;
  // Content smaller than the view behaves as if it filled it, from its pivot.
  glm::vec2 excess = viewBounds_.size - size;
  // The pivot decides which side the added space goes to. A view of 300 and content of 100 with
  // pivot 1 move the centre down by 200 * 0.5 = 100, so the top edge stays where it was.
  for (int a = 0; a < 2; ++a) {
    if (excess[a] > 0) {
      centre[a] -= excess[a] * (c->Pivot()[a] - 0.5f);
      size[a] = viewBounds_.size[a];
    }
  }
  contentBounds_ = {centre - size * 0.5f, size};
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
  glm::vec2 offset(0);
  if (movementType == Movement::Unrestricted) return offset;
  glm::vec2 min = contentBounds_.Min() + delta, max = contentBounds_.Max() + delta;
  if (horizontal) {
    // Signed distances from the content's edges to the view's. A view from 0 to 100 and content
    // from 0 to 300 moved by 20 leave a gap of 20 at the left, so the offset is -20. If both ends
    // show a gap, the left wins here and the top wins below.
    float maxOffset = viewBounds_.Max().x - max.x;
    float minOffset = viewBounds_.Min().x - min.x;
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (vertical) {
    float maxOffset = viewBounds_.Max().y - max.y;
    float minOffset = viewBounds_.Min().y - min.y;
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 p) {
  RectTransform* c = content.Get();
  if (!c) return;
  glm::vec2 now = c->AnchoredPosition();
  if (!horizontal) p.x = now.x;
  if (!vertical) p.y = now.y;
  if (p != now) {
    c->SetAnchoredPosition(p);
    UpdateBounds();
  }
}

// A press stops the glide even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = glm::vec2(0); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  RectTransform* view = ViewRect();
  if (!view || !content || !IsActiveAndEnabled()) return;
  UpdateBounds();
  // From where the finger went down, so that the content stays under it.
  if (!view->ScreenToLocal(e.pressPosition, pointerStart_)) return;
  contentStart_ = content->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* view = ViewRect();
  glm::vec2 cursor;
  if (!dragging_ || !view || !content || !view->ScreenToLocal(e.position, cursor)) return;
  UpdateBounds();
  // Measured from the drag's start rather than added up per event, so overshoot and rounding don't
  // build up.
  glm::vec2 position = contentStart_ + (cursor - pointerStart_);
  glm::vec2 offset = CalculateOffset(position - content->AnchoredPosition());
  // First back to the edge, then, when elastic, past it again by the damped amount.
  position += offset;
  if (movementType == Movement::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size.x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size.y);
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!content || !IsActiveAndEnabled()) return;
  UpdateBounds();
  // Wheel up shows what is above: the content moves down.
  glm::vec2 delta(e.scrollDelta.x, -e.scrollDelta.y);
  // A view that moves on one axis takes the stronger of the two wheel directions, so a sideways
  // wheel also scrolls a vertical list.
  if (vertical && !horizontal) {
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  scrolling_ = true;
  glm::vec2 position = content->AnchoredPosition() + delta * scrollSensitivity;
  // Elastic content may pass the edge here; Step springs it back.
  if (movementType == Movement::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
  SetContentPosition(position);
}

void ScrollRect::Update() { Step(Runtime::Current().Time().unscaledDeltaTime); }

void ScrollRect::Step(float dt) {
  RectTransform* c = content.Get();
  if (!c || dt <= 0) return;
  UpdateBounds();
  glm::vec2 offset = CalculateOffset(glm::vec2(0));
  if (!dragging_ && (offset != glm::vec2(0) || velocity_ != glm::vec2(0))) {
    glm::vec2 position = c->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // Chosen per axis: one can spring back while the other glides. A glide that crosses the edge
      // hands its velocity to the spring on the next step.
      if (movementType == Movement::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        float smooth = scrolling_ ? elasticity * 3 : elasticity;
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, smooth, dt);
        if (std::abs(speed) < 1) speed = 0;
        velocity_[axis] = speed;
      } else if (inertia) {
        // A power of dt makes the slowdown independent of the frame rate: at 0.135 a speed of 1000
        // is 135 after one second, however many steps that took.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movementType == Movement::Clamped) position += CalculateOffset(position - c->AnchoredPosition());
    SetContentPosition(position);
  }
  if (dragging_ && inertia) {
    // prevPosition_ still holds the previous step's position here, so this must come before it is
    // updated below. The blend smooths jitter: a dt of 0.02 takes in 20% of the new speed, and the
    // cap at 1 keeps long steps from overshooting.
    glm::vec2 fresh = (c->AnchoredPosition() - prevPosition_) / dt;
    velocity_ += (fresh - velocity_) * std::min(1.0f, dt * 10);
  }
  glm::vec2 now = c->AnchoredPosition();
  if (!havePrev_ || viewBounds_ != prevView_ || contentBounds_ != prevContent_ || now != prevPosition_) {
    // The first step only records a baseline and sends no notice.
    if (havePrev_) onValueChanged.Invoke(NormalizedPosition());
    prevView_ = viewBounds_;
    prevContent_ = contentBounds_;
    prevPosition_ = now;
    havePrev_ = true;
  }
  scrolling_ = false;
}

glm::vec2 ScrollRect::NormalizedPosition() {
  UpdateBounds();
  glm::vec2 out(0);
  for (int a = 0; a < 2; ++a) {
    float hidden = contentBounds_.size[a] - viewBounds_.size[a];
    // Nothing is hidden, so dividing would blow up; the answer is one end or the other.
    if (hidden <= 0.001f)
      out[a] = viewBounds_.Min()[a] > contentBounds_.Min()[a] + 0.001f ? 1.0f : 0.0f;
    else
      out[a] = (viewBounds_.Min()[a] - contentBounds_.Min()[a]) / hidden;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 p) {
  SetNormalizedAxis(0, p.x);
  SetNormalizedAxis(1, p.y);
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
  RectTransform* c = content.Get();
  if (!c) return;
  UpdateBounds();
  float hidden = contentBounds_.size[axis] - viewBounds_.size[axis];
  // The inverse of NormalizedPosition: view minimum -100, 300 units hidden and value 0.5 put the
  // content's minimum at -250.
  float wantMin = viewBounds_.Min()[axis] - value * hidden;
  glm::vec2 ap = c->AnchoredPosition();
  float next = ap[axis] + wantMin - contentBounds_.Min()[axis];
  if (std::abs(ap[axis] - next) > 0.01f) {
    ap[axis] = next;
    c->SetAnchoredPosition(ap);
    // Otherwise a running glide would carry the content away from the requested place.
    velocity_[axis] = 0;
    UpdateBounds();
  }
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = glm::vec2(0);
}

}  // namespace engine
