/*
 * Turns the frame's pointer events into handler calls on scene objects. Process updates the state
 * kept for each pointer, hit tests its position and passes the result to Hover, Press, Drag or
 * Release. These look up the receiving object with FindHandler and call its components through
 * Execute. Objects are remembered between events as Ref and looked up again before use, because a
 * handler may destroy any of them. Within one event, enter comes before down, and up comes before
 * click and end-drag.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/scene/camera.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {

// Decides whether a component receives an event: it must implement T and, if it has a filter, the
// filter must accept the kind. Dropping requireActive admits disabled components, but never one
// being destroyed.
template <typename T>
bool Takes(Component& c, PointerEventKind kind, bool requireActive) {
  if (c.IsDestroying() || !dynamic_cast<T*>(&c)) return false;
  if (requireActive && !c.IsActiveAndEnabled()) return false;
  auto* filter = dynamic_cast<IPointerEventFilter*>(&c);
  return !filter || filter->HandlesEvent(kind);
}

// The hit object or its nearest parent with a live handler of that kind.
template <typename T>
SceneObject* FindHandler(SceneObject* from, PointerEventKind kind) {
  for (SceneObject* o = from; o; o = o->Parent()) {
    // An inactive object is passed over, but the climb goes on to its parents.
    if (!o->ActiveInHierarchy()) continue;
    for (auto& c : o->Components())
      if (Takes<T>(*c, kind, true)) return o;
  }
  return nullptr;
}

// Calls every handler of that kind on the object. requireActive false reaches a hidden or
// disabled one too: a press always ends.
template <typename T, typename Call>
void Execute(SceneObject* o, PointerEventKind kind, Call call, bool requireActive = true) {
  if (!o) return;
  // Receivers are collected before the first call, since a handler may add or remove components
  // and so upset a loop over the live list.
  std::vector<Ref<Component>> targets;
  for (auto& c : o->Components())
    if (Takes<T>(*c, kind, requireActive)) targets.emplace_back(c.get());
  for (auto& ref : targets) {
    Component* c = ref.Get();
    if (!c) continue;  // ended by an earlier handler
    T* handler = dynamic_cast<T*>(c);
    Runtime::Guard("pointer event", [&] { call(*handler); });
  }
}

bool IsMouse(int pointerId) { return pointerId == 0; }

}  // namespace

EventSystem::PointerState& EventSystem::StateOf(int pointerId) {
  for (auto& p : pointers_)
    if (p->data.pointerId == pointerId) return *p;
  // Each state has its own allocation, so references to it stay valid when a new pointer makes the
  // vector grow.
  pointers_.push_back(std::make_unique<PointerState>());
  pointers_.back()->data.pointerId = pointerId;
  return *pointers_.back();
}

std::vector<HitResult> EventSystem::RaycastAll(glm::vec2 screen) {
  std::vector<HitResult> out;
  Runtime& rt = Runtime::Current();
  // The switch covers interface hits only; world colliders below are still tested.
  if (enabled) {
    for (const UiHit& h : rt.Service<CanvasSystem>().RaycastAll(screen)) {
      // The object's own position stands in when the screen point cannot be mapped onto the
      // graphic's plane.
      HitResult r{h.object, true, h.object->GetTransform().Position()};
      glm::vec2 local;
      if (h.graphic->Rect().ScreenToLocal(screen, local))
        r.worldPosition = h.object->GetTransform().TransformPoint(glm::vec3(local, 0));
      out.push_back(r);
    }
  }
  // World hits go after the interface's, so Raycast, which takes the front, returns one only when
  // no graphic was hit.
  if (Camera* camera = Camera::Main()) {
    Ray ray = camera->ScreenPointToRay(screen);
    for (const RaycastHit& h : Physics::RaycastAll(ray, worldEventMask))
      out.push_back({&h.collider->Owner(), false, h.point});
  }
  return out;
}

HitResult EventSystem::Raycast(glm::vec2 screen) {
  auto all = RaycastAll(screen);
  return all.empty() ? HitResult{} : all.front();
}

HitResult EventSystem::HitFor(PointerState& p) {
  HitResult hit = Raycast(p.data.position);
  p.overInterface = hit.isInterface;
  // With nothing hit, the last world position stays in the event data.
  if (hit.object) p.data.worldPosition = hit.worldPosition;
  return hit;
}

bool EventSystem::IsPointerOverInterface(int pointerId) const {
  for (auto& p : pointers_)
    if (p->data.pointerId == pointerId) return p->overInterface;
  return false;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
  for (auto& p : pointers_)
    if (p->data.pointerId == pointerId && p->down) return &p->data;
  return nullptr;
}

// ---------------------------------------------------------------- one frame

void EventSystem::Process(Input& input) {
  // Old presses end before this frame's events are read, so a new Down in the same frame is not
  // cut off.
  if (input.TakeReleaseAll()) ReleaseAll();
  for (const PointerInput& e : input.Events()) {
    PointerState& p = StateOf(e.id);
    PointerEventData& d = p.data;
    // A pointer seen for the first time has no earlier position, so its delta is zero rather than
    // a jump from the origin.
    d.delta = p.known ? e.position - d.position : glm::vec2(0);
    d.position = e.position;
    p.known = true;
    switch (e.action) {
      case PointerAction::Down: {
        if (p.down) Release(p, nullptr, false);  // a lost release: end the old press first
        HitResult hit = HitFor(p);
        Hover(p, hit.object);
        Press(p, hit);
        break;
      }
      case PointerAction::Move: {
        HitResult hit = HitFor(p);
        Hover(p, hit.object);
        if (p.down && d.delta != glm::vec2(0)) Drag(p);
        break;
      }
      case PointerAction::Up: {
        if (!p.down) break;
        // The release may bring a new position of its own. Down at x = 100 and Up at x = 130 with
        // no Move between travels 30 pixels, which with a threshold of 10 still begins a drag
        // before it ends.
        if (d.delta != glm::vec2(0)) Drag(p);
        HitResult hit = HitFor(p);
        Release(p, hit.object, true);
        Hover(p, IsMouse(e.id) ? hit.object : nullptr);
        break;
      }
      case PointerAction::Cancel:
        if (p.down) Release(p, nullptr, false);
        Hover(p, nullptr);
        break;
    }
  }
  // Runs after the events, so the wheel acts where the mouse ended up this frame.
  if (input.Wheel() != 0) Scroll(input.Wheel());
}

void EventSystem::Hover(PointerState& p, SceneObject* over) {
  PointerEventData& d = p.data;
  // A null target does not return here: the loop below must still send the exits.
  if (over && d.pointerEnter.Get() == over) return;
  std::vector<SceneObject*> chain;  // innermost first
  for (SceneObject* o = over; o; o = o->Parent()) chain.push_back(o);
  auto inChain = [&](SceneObject* o) { return std::find(chain.begin(), chain.end(), o) != chain.end(); };
  // Leave what is no longer under the pointer, innermost first.
  std::vector<Ref<SceneObject>> kept;
  // Going from button A to button B in one panel, entered is {A, panel} and chain is {B, panel}: A
  // gets exit, the panel is kept without a call, and B gets enter.
  for (auto& ref : p.entered) {
    SceneObject* o = ref.Get();
    if (!o) continue;
    if (inChain(o)) {
      kept.push_back(ref);
      continue;
    }
    // Active state is not required, so an object hidden while hovered still gets its exit.
    Execute<IPointerExitHandler>(
        o, PointerEventKind::Exit, [&](IPointerExitHandler& h) { h.OnPointerExit(d); }, false);
  }
  // Enter what newly is, innermost first.
  std::vector<Ref<SceneObject>> entered;
  for (SceneObject* o : chain) {
    bool was = std::any_of(kept.begin(), kept.end(), [o](const Ref<SceneObject>& r) { return r.Get() == o; });
    entered.emplace_back(o);
    if (was) continue;
    // Set only now, so that exit handlers above still saw the previous target while enter handlers
    // see the new one.
    d.pointerEnter = over;
    Execute<IPointerEnterHandler>(o, PointerEventKind::Enter,
                                  [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
  }
  p.entered = std::move(entered);
  d.pointerEnter = over;
}

void EventSystem::Press(PointerState& p, const HitResult& hit) {
  PointerEventData& d = p.data;
  // TravelPixels measures from here, so the drag threshold counts from this press.
  d.pressPosition = d.position;
  d.delta = glm::vec2(0);
  d.dragging = false;
  d.eligibleForClick = true;
  p.down = true;
  SceneObject* over = hit.object;
  SceneObject* pressed = FindHandler<IPointerDownHandler>(over, PointerEventKind::Down);
  SceneObject* click = FindHandler<IPointerClickHandler>(over, PointerEventKind::Click);
  SceneObject* drag = FindHandler<IDragHandler>(over, PointerEventKind::Drag);
  // A click handler stands in when no down handler exists. It gets no down call, but it counts as
  // the pressed object for pointer-up and for drags.
  d.pointerPress = pressed ? pressed : click;
  p.pointerClick = click;
  d.pointerDrag = drag;
  if (pressed)
    Execute<IPointerDownHandler>(pressed, PointerEventKind::Down,
                                 [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  // Read back through the Ref, because a down handler may just have destroyed the drag object.
  if (SceneObject* dragObject = d.pointerDrag.Get())
    Execute<IInitializePotentialDragHandler>(
        dragObject, PointerEventKind::InitializePotentialDrag,
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Drag(PointerState& p) {
  PointerEventData& d = p.data;
  SceneObject* drag = d.pointerDrag.Get();
  if (!drag) return;
  // The comparison is strict: at a threshold of 10, exactly 10 pixels is not yet a drag. Once
  // begun, the drag goes on even if the pointer returns to its start.
  if (!d.dragging && d.TravelPixels() > dragThreshold) {
    d.dragging = true;
    Execute<IBeginDragHandler>(drag, PointerEventKind::BeginDrag,
                               [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
  }
  if (!d.dragging) return;
  // When the pressed object is also the drag object, neither branch runs: the press stays and a
  // click may still follow the drag.
  if (SceneObject* pressed = d.pointerPress.Get(); pressed && pressed != drag) {
    // The drag takes the press away from what was pressed: it ends without a click.
    Execute<IPointerUpHandler>(
        pressed, PointerEventKind::Up, [&](IPointerUpHandler& h) { h.OnPointerUp(d); }, false);
    d.eligibleForClick = false;
    // Cleared so that Release does not send a second pointer-up.
    d.pointerPress.Reset();
  } else if (!pressed) {
    d.eligibleForClick = false;
  }
  // The begin-drag and pointer-up handlers have run by now, so the target is looked up again.
  if (SceneObject* still = d.pointerDrag.Get())
    Execute<IDragHandler>(still, PointerEventKind::Drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerState& p, SceneObject* over, bool allowClick) {
  PointerEventData& d = p.data;
  // Cleared before the handlers run, so Pointer returns null for this pointer from inside them.
  p.down = false;
  if (SceneObject* pressed = d.pointerPress.Get())
    Execute<IPointerUpHandler>(
        pressed, PointerEventKind::Up, [&](IPointerUpHandler& h) { h.OnPointerUp(d); }, false);
  if (allowClick && d.eligibleForClick) {
    SceneObject* click = FindHandler<IPointerClickHandler>(over, PointerEventKind::Click);
    // The click handler is searched afresh from the release point and must be the object found at
    // the press. Pressing on a button's label and releasing on its icon still clicks, as both lead
    // up to the button.
    if (click && click == p.pointerClick.Get())
      Execute<IPointerClickHandler>(click, PointerEventKind::Click,
                                    [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  }
  // End-drag is sent only if begin-drag was, and even to a target hidden since.
  if (SceneObject* drag = d.pointerDrag.Get(); drag && d.dragging)
    Execute<IEndDragHandler>(
        drag, PointerEventKind::EndDrag, [&](IEndDragHandler& h) { h.OnEndDrag(d); }, false);
  // Reset after the calls, so the handlers above could still read the press and drag state.
  d.eligibleForClick = false;
  d.dragging = false;
  d.pointerPress.Reset();
  d.pointerDrag.Reset();
  p.pointerClick.Reset();
}

void EventSystem::ReleaseAll() {
  for (auto& p : pointers_) {
    // Passing no object and no click permission ends the press with pointer-up, and end-drag if
    // one was running, but never a click.
    if (p->down) Release(*p, nullptr, false);
    Hover(*p, nullptr);
  }
}

void EventSystem::Scroll(float steps) {
  PointerState& p = StateOf(0);
  HitResult hit = HitFor(p);
  SceneObject* target = FindHandler<IScrollHandler>(hit.object, PointerEventKind::Scroll);
  if (!target) return;
  // Holds a value only during the call, so later events of this pointer do not carry an old scroll
  // step.
  p.data.scrollDelta = {0, steps};
  Execute<IScrollHandler>(target, PointerEventKind::Scroll, [&](IScrollHandler& h) { h.OnScroll(p.data); });
  p.data.scrollDelta = glm::vec2(0);
}

}  // namespace engine
