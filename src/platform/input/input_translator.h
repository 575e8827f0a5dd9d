#pragma once
// Turns SDL's mouse, touch, wheel and key events into the engine's raw input. The mouse is
// pointer 0 (it counts as the first touch); each finger takes the lowest free pointer id
// from 1 while it is down. Positions become engine screen pixels: origin at the bottom
// left, scaled from window points to drawable pixels on high-DPI screens.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/input.h"

union SDL_Event;

namespace platform {

struct WindowMetrics {
  glm::ivec2 windowPoints{540, 960};  // what SDL's mouse coordinates are in
  glm::ivec2 drawablePixels{540, 960};
};

class InputTranslator {
 public:
  // True when the event was input (pushed or deliberately ignored).
  bool Translate(const SDL_Event& event, const WindowMetrics& metrics, engine::Input& input);
  // Going to the background: every finger lifts, and the mouse button is forgotten.
  void ReleaseAll(engine::Input& input);
  int FingersDown() const { return static_cast<int>(fingers_.size()); }

  // Window points (from the top left) to engine pixels (from the bottom left).
  static glm::vec2 FromWindow(float x, float y, const WindowMetrics& m);
  // A touch position, 0..1 across the window from the top left, to engine pixels.
  static glm::vec2 FromTouch(float x, float y, const WindowMetrics& m);

 private:
  struct Finger {
    int64_t sdlId;
    int pointer;
  };
  int PointerOf(int64_t sdlId, bool create);
  std::vector<Finger> fingers_;
  bool mouseDown_ = false;
  glm::vec2 mouse_{0};
};

}  // namespace platform
