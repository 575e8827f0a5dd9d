#pragma once
// Pointer events for the interface and for world objects. In the Input phase the event
// system turns raw pointer input into down, up, enter, exit, click, begin-drag, drag,
// end-drag and scroll calls on handler components. A hit test asks the canvases first
// (topmost first) and then, when no interface element is hit, casts a ray from the main
// camera against colliders in the world event mask. A press always ends: the pressed
// object gets its pointer-up even if it was hidden or moved meanwhile, or the app paused.
//
// Who receives what. A handler is found on the hit object or its nearest parent with a
// live component of that handler kind; every such component of that object receives it.
//   down   the nearest down handler (else the click handler) becomes the pressed object
//   up     the pressed object, even when hidden or disabled since (not when destroyed)
//   click  on release, when the click handler under the pointer is the one pressed on and
//          no drag took the press away
//   drag   the nearest drag handler, once the pointer has travelled more than dragThreshold;
//          when that is not the pressed object, the press ends there (pointer-up, no click):
//          a list dragged under a finger does not click the button it started on
//   enter  each object from the hit upwards that the pointer newly is over; exit likewise
//   scroll the wheel, to the nearest scroll handler under the mouse (pointer 0)
// Pointer 0 is the mouse: it keeps hovering after release. Other pointers are touches and
// leave (exit) on release. World handlers get the same events; positions in the event
// data tell a tap from a swipe (TravelPixels).
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"

namespace engine {

class SceneObject;
class Input;

struct PointerEventData {
  int pointerId = 0;
  glm::vec2 position{0};  // screen pixels, origin bottom left
  glm::vec2 pressPosition{0};
  glm::vec2 delta{0};
  glm::vec2 scrollDelta{0};
  Ref<SceneObject> pointerPress;
  Ref<SceneObject> pointerEnter;
  Ref<SceneObject> pointerDrag;
  bool dragging = false;
  bool eligibleForClick = false;
  glm::vec3 worldPosition{0};  // where the ray hit, for world objects

  // How far the pointer is from where it went down, in pixels.
  float TravelPixels() const { return glm::length(position - pressPosition); }
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};
// Told at the press, before any drag: a scroll list stops gliding under a finger.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};

enum class PointerEventKind {
  Down,
  Up,
  Enter,
  Exit,
  Click,
  BeginDrag,
  Drag,
  EndDrag,
  Scroll,
  InitializePotentialDrag
};
// A component that implements many handler kinds but takes only some (an event trigger
// with listeners for some events): the others pass on to the parents.
class IPointerEventFilter {
 public:
  virtual ~IPointerEventFilter() = default;
  virtual bool HandlesEvent(PointerEventKind kind) const = 0;
};

struct HitResult {
  SceneObject* object = nullptr;  // the graphic or collider's object
  bool isInterface = false;
  glm::vec3 worldPosition{0};
};

class EventSystem {
 public:
  // Layers of world colliders that take pointer events (the physics ray caster's mask).
  unsigned worldEventMask = 0xffffffffu;
  // Interface hit testing on or off as a whole (the canvases' ray casters switch per canvas).
  bool enabled = true;
  // Pixels a press must travel before it becomes a drag.
  float dragThreshold = 10;

  // Everything under the screen position that would take a pointer event, topmost first.
  std::vector<HitResult> RaycastAll(glm::vec2 screen);
  // The topmost hit, if any.
  HitResult Raycast(glm::vec2 screen);
  // Runs one frame of pointer processing; the Input phase calls it.
  void Process(Input& input);
  // Whether the pointer's last hit test found an interface element.
  bool IsPointerOverInterface(int pointerId = 0) const;
  // The state of a pointer that is down (null when it is up).
  const PointerEventData* Pointer(int pointerId) const;

 private:
  struct PointerState {
    PointerEventData data;
    bool down = false;
    bool known = false;  // a position has been seen
    bool overInterface = false;
    Ref<SceneObject> pointerClick;
    std::vector<Ref<SceneObject>> entered;  // what the pointer is over, innermost first
  };
  PointerState& StateOf(int pointerId);
  HitResult HitFor(PointerState& p);
  void Hover(PointerState& p, SceneObject* over);
  void Press(PointerState& p, const HitResult& hit);
  void Drag(PointerState& p);
  void Release(PointerState& p, SceneObject* over, bool allowClick);
  void ReleaseAll();
  void Scroll(float steps);

  std::vector<std::unique_ptr<PointerState>> pointers_;  // in order of first appearance
};

}  // namespace engine
