#pragma once
// A scroll view: content larger than the viewport, moved by dragging and by the mouse wheel.
//
// Past the content's edges a drag stretches like rubber (Elastic) and springs back when let
// go, stops hard (Clamped) or goes on (Unrestricted). Let go while moving, the content
// glides on and slows down (inertia; decelerationRate is the share of speed kept after one
// second). The viewport (the scroll view's own rectangle unless set) should clip, with a
// RectMask2D. Positions are canvas units; the motion runs on unscaled time.
#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class Movement { Unrestricted, Elastic, Clamped };

  ScrollRect();

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  Movement movementType = Movement::Elastic;
  float elasticity = 0.1f;  // seconds to spring back, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 60;  // canvas units per wheel step
  UiEvent<glm::vec2> onValueChanged;

  glm::vec2 Velocity() const { return velocity_; }
  void SetVelocity(glm::vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = glm::vec2(0); }
  bool Dragging() const { return dragging_; }

  // 0 at the left or bottom end, 1 at the right or top end, per axis.
  glm::vec2 NormalizedPosition();
  void SetNormalizedPosition(glm::vec2 p);
  float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() { return NormalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(0, v); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(1, v); }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;
  // The spring, the glide and the change notice.
  void Update() override;
  // One step of Update with the given seconds (tests drive it directly).
  void Step(float seconds);
  void OnDisable() override;

 private:
  RectTransform* ViewRect() const;
  void UpdateBounds();
  // How far the content must move to sit inside the view if it moved by delta.
  glm::vec2 CalculateOffset(glm::vec2 delta) const;
  void SetContentPosition(glm::vec2 p);
  void SetNormalizedAxis(int axis, float value);

  bool dragging_ = false;
  bool scrolling_ = false;
  glm::vec2 velocity_{0};
  glm::vec2 pointerStart_{0};
  glm::vec2 contentStart_{0};
  UiRect viewBounds_, contentBounds_;  // in the view's space
  UiRect prevView_, prevContent_;
  glm::vec2 prevPosition_{0};
  bool havePrev_ = false;
};

}  // namespace engine
