#pragma once
// Listeners for pointer events on one object, for code that is not a widget (a
// hold-to-repeat controller, a tutorial step). It takes only the kinds that have listeners:
// the rest go on to the parents, so a trigger for down and up on a row of a scroll list does
// not stop the list from being dragged.
#include "engine/scene/component.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_event.h"

namespace engine {

class EventTrigger : public Component,
                     public IPointerEventFilter,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
 public:
  UiEvent<PointerEventData&> onPointerDown, onPointerUp, onPointerEnter, onPointerExit, onPointerClick;
  UiEvent<PointerEventData&> onBeginDrag, onDrag, onEndDrag, onScroll;

  bool HandlesEvent(PointerEventKind kind) const override;
  void OnPointerDown(PointerEventData& e) override { onPointerDown.Invoke(e); }
  void OnPointerUp(PointerEventData& e) override { onPointerUp.Invoke(e); }
  void OnPointerEnter(PointerEventData& e) override { onPointerEnter.Invoke(e); }
  void OnPointerExit(PointerEventData& e) override { onPointerExit.Invoke(e); }
  void OnPointerClick(PointerEventData& e) override { onPointerClick.Invoke(e); }
  void OnBeginDrag(PointerEventData& e) override { onBeginDrag.Invoke(e); }
  void OnDrag(PointerEventData& e) override { onDrag.Invoke(e); }
  void OnEndDrag(PointerEventData& e) override { onEndDrag.Invoke(e); }
  void OnScroll(PointerEventData& e) override { onScroll.Invoke(e); }
};

// The object's trigger, added when missing.
EventTrigger& EnsureEventTrigger(SceneObject& object);

}  // namespace engine
