#pragma once
// Pointer events for the interface and for world objects. In the Input phase the event
// system turns raw pointer input into down, up, enter, exit, click, begin-drag, drag,
// end-drag and scroll calls on handler components. A hit test asks the canvases first
// (topmost first) and then, when no interface element is hit, casts a ray from the main
// camera against colliders in the world event mask. A press always ends: the pressed
// object gets its pointer-up even if it was hidden or moved meanwhile, or the app paused.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"

namespace engine {

class SceneObject;
class Input;

struct PointerEventData {
  int pointerId = 0;
  glm::vec2 position{0};       // screen pixels, origin bottom left
  glm::vec2 pressPosition{0};
  glm::vec2 delta{0};
  glm::vec2 scrollDelta{0};
  Ref<SceneObject> pointerPress;
  Ref<SceneObject> pointerEnter;
  Ref<SceneObject> pointerDrag;
  bool dragging = false;
  glm::vec3 worldPosition{0};  // where the ray hit, for world objects
};

class IPointerDownHandler { public: virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
class IPointerUpHandler { public: virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
class IPointerEnterHandler { public: virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
class IPointerExitHandler { public: virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
class IPointerClickHandler { public: virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
class IBeginDragHandler { public: virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
class IDragHandler { public: virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
class IEndDragHandler { public: virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
class IScrollHandler { public: virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData& e) = 0; };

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
  bool IsPointerOverInterface(int pointerId = 0) const;
  // The state of a pointer that is down (null when it is up).
  const PointerEventData* Pointer(int pointerId) const;

 private:
  struct State;
  std::vector<std::unique_ptr<PointerEventData>> pointers_;
  std::vector<Ref<SceneObject>> hovered_;
};

}  // namespace engine
