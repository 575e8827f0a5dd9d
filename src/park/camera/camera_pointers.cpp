#include "park/camera/camera_pointers.h"

#include <algorithm>

#include "engine/core/input.h"

namespace dogpark {

void CameraPointers::Read(const engine::Input& input,
                          const std::function<bool(glm::vec2)>& startsOnInterface) {
  // Touches that ended last frame are gone; the rest stand still until an event says otherwise.
  std::erase_if(touches_, [](const CameraTouch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (CameraTouch& t : touches_) t.phase = TouchPhase::Stationary;
  mouseDown_ = false;
  scroll_ = input.Wheel() * ScrollAxisPerStep;

  for (const engine::PointerInput& e : input.Events()) {
    // A second finger tells a touch screen from a mouse, which only ever is pointer 0.
    if (e.id != 0) touchSupported = true;
    auto onInterface = std::find(interfacePointers_.begin(), interfacePointers_.end(), e.id);
    if (e.action == engine::PointerAction::Down && startsOnInterface && startsOnInterface(e.position)) {
      if (onInterface == interfacePointers_.end()) interfacePointers_.push_back(e.id);
      continue;
    }
    if (onInterface != interfacePointers_.end()) {
      if (e.action == engine::PointerAction::Up || e.action == engine::PointerAction::Cancel)
        interfacePointers_.erase(onInterface);
      continue;
    }
    if (e.id == 0) {
      mousePosition_ = e.position;
      if (e.action == engine::PointerAction::Down) mouseDown_ = mouseHeld_ = true;
      if (e.action == engine::PointerAction::Up || e.action == engine::PointerAction::Cancel)
        mouseHeld_ = false;
    }
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const CameraTouch& t) { return t.fingerId == e.id; });
    switch (e.action) {
      case engine::PointerAction::Down:
        if (it == touches_.end()) {
          touches_.push_back(CameraTouch{e.id, e.position, TouchPhase::Began});
        } else {
          *it = CameraTouch{e.id, e.position, TouchPhase::Began};
        }
        break;
      case engine::PointerAction::Move:
        if (it != touches_.end() && it->position != e.position) {
          it->position = e.position;
          // A finger that touched down this frame stays "began" even if it slid already.
          if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
        }
        break;
      case engine::PointerAction::Up:
      case engine::PointerAction::Cancel:
        if (it != touches_.end()) {
          it->position = e.position;
          it->phase = e.action == engine::PointerAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        }
        break;
    }
  }
  // Without touch the mouse is not a finger.
  if (!touchSupported) touches_.clear();
}

}  // namespace dogpark
