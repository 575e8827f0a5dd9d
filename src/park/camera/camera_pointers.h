#pragma once
// The camera's view of the pointers in one frame: touches with their phases, the mouse's left
// button and position, and the wheel axis. It is read once a frame from the engine's raw input,
// so the pan and zoom states can ask "how many fingers are down and did this one move" the
// way a touch screen reports it, whichever device is in hand.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Input;
}

namespace dogpark {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct CameraTouch {
  int fingerId = 0;
  glm::vec2 position{0};  // screen pixels, origin bottom left
  TouchPhase phase = TouchPhase::Began;
};

class CameraPointers {
 public:
  // One wheel step is a tenth of the scroll axis, so a step at the wheel factor of the zoom
  // changes the lens size by one unit.
  static constexpr float ScrollAxisPerStep = 0.1f;

  // Whether the pointers are fingers. Off on a desktop, where pointer 0 is the mouse; it
  // turns on for good once a second pointer appears. Until then a single finger pans the
  // same way the mouse does.
  bool touchSupported = false;
  // The web build reads the wheel even when it has touches.
  bool webPlayer = false;

  // Takes this frame's raw pointer events; call once a frame. A pointer that goes down where
  // startsOnInterface says true (a button, a popup) is not the camera's until it is lifted:
  // dragging off a head-up button must not pan the park.
  void Read(const engine::Input& input, const std::function<bool(glm::vec2)>& startsOnInterface = {});

  // Touches down this frame, including those that ended in it, in order of first contact.
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  const CameraTouch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }

  // The left button (pointer 0) went down this frame / is held.
  bool MouseButtonDown() const { return mouseDown_; }
  bool MouseButton() const { return mouseHeld_; }
  glm::vec2 MousePosition() const { return mousePosition_; }
  // The wheel this frame, in axis units (positive away from the user).
  float ScrollWheel() const { return scroll_; }

 private:
  std::vector<CameraTouch> touches_;
  std::vector<int> interfacePointers_;
  bool mouseDown_ = false, mouseHeld_ = false;
  glm::vec2 mousePosition_{0};
  float scroll_ = 0;
};

}  // namespace dogpark
