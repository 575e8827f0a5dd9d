/*
 * Answers which pointer events a trigger takes by looking at its listeners, and finds or creates
 * the trigger of an object.
 */
#include "engine/ui/event_trigger.h"

#include "engine/scene/scene_object.h"

namespace engine {

// Asked on each handler lookup, so adding or removing a listener takes effect at the next event.
// With listeners for down only, Drag gives false and the search climbs to the parent.
bool EventTrigger::HandlesEvent(PointerEventKind kind) const {
  switch (kind) {
    case PointerEventKind::Down:
      return onPointerDown.ListenerCount() > 0;
    case PointerEventKind::Up:
      return onPointerUp.ListenerCount() > 0;
    case PointerEventKind::Enter:
      return onPointerEnter.ListenerCount() > 0;
    case PointerEventKind::Exit:
      return onPointerExit.ListenerCount() > 0;
    case PointerEventKind::Click:
      return onPointerClick.ListenerCount() > 0;
    case PointerEventKind::BeginDrag:
      return onBeginDrag.ListenerCount() > 0;
    case PointerEventKind::Drag:
      return onDrag.ListenerCount() > 0;
    case PointerEventKind::EndDrag:
      return onEndDrag.ListenerCount() > 0;
    case PointerEventKind::Scroll:
      return onScroll.ListenerCount() > 0;
    // EventTrigger does not implement this handler kind and has no listener list for it.
    case PointerEventKind::InitializePotentialDrag:
      return false;
  }
  return false;
}

EventTrigger& EnsureEventTrigger(SceneObject& object) {
  if (EventTrigger* t = object.Get<EventTrigger>()) return *t;
  return object.Add<EventTrigger>();
}

}  // namespace engine
