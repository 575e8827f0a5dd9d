/*
 * Each event passes through one switch that filters it, converts its position and pushes at most
 * one record into the engine's input. Mouse events keep their state in mouseDown_ and mouse_;
 * finger events share the fingers_ table, which a press extends through PointerOf and a lift
 * shrinks. A false return leaves the event to the caller. ReleaseAll forgets both kinds of press,
 * so a lift that arrives later is swallowed instead of reaching the engine a second time.
 */
#include "platform/input/input_translator.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

glm::vec2 InputTranslator::FromWindow(float x, float y, const WindowMetrics& m) {
  // The max keeps a window of zero size from dividing by zero. With 540x960 points and 1080x1920
  // pixels the scale is 2, so the point (100, 200) becomes (200, 1520).
  glm::vec2 scale = glm::vec2(m.drawablePixels) / glm::vec2(glm::max(m.windowPoints, glm::ivec2(1)));
  return {x * scale.x, float(m.drawablePixels.y) - y * scale.y};
}

glm::vec2 InputTranslator::FromTouch(float x, float y, const WindowMetrics& m) {
  return {x * float(m.drawablePixels.x), (1.0f - y) * float(m.drawablePixels.y)};
}

int InputTranslator::PointerOf(int64_t sdlId, bool create) {
  for (const Finger& f : fingers_)
    if (f.sdlId == sdlId) return f.pointer;
  if (!create) return -1;
  // Counts up to the first free number: with pointers 1 and 3 held, a new finger gets 2.
  int pointer = 1;
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.pointer == pointer; }))
    ++pointer;
  fingers_.push_back({sdlId, pointer});
  return pointer;
}

bool InputTranslator::Translate(const SDL_Event& e, const WindowMetrics& m, engine::Input& input) {
  using engine::PointerAction;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches arrive as fingers; SDL's mouse copies of them would press twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // Drops a release whose press ReleaseAll has forgotten, and a second press without a release
      // between.
      if (down == mouseDown_) return true;
      mouseDown_ = down;
      mouse_ = FromWindow(float(e.button.x), float(e.button.y), m);
      input.Push({0, down ? PointerAction::Down : PointerAction::Up, mouse_});
      return true;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      // Moves without a press still count: they drive hovering.
      mouse_ = FromWindow(float(e.motion.x), float(e.motion.y), m);
      input.Push({0, PointerAction::Move, mouse_});
      return true;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
      float steps = e.wheel.preciseY;
      // A flipped wheel reports the opposite sign, so negating it gives both settings one
      // direction.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      if (steps != 0) input.PushWheel(steps);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      bool down = e.type == SDL_FINGERDOWN;
      // Only a press may add a finger to the table.
      int pointer = PointerOf(static_cast<int64_t>(e.tfinger.fingerId), down);
      if (pointer < 0) return true;  // a move or lift of a finger that went down before a pause
      glm::vec2 at = FromTouch(e.tfinger.x, e.tfinger.y, m);
      PointerAction action = down                     ? PointerAction::Down
                             : e.type == SDL_FINGERUP ? PointerAction::Up
                                                      : PointerAction::Move;
      input.Push({pointer, action, at});
      // Freed after the push, so the Up still carries its number and the next finger can reuse it.
      if (action == PointerAction::Up)
        std::erase_if(fingers_, [&](const Finger& f) { return f.pointer == pointer; });
      return true;
    }
    case SDL_KEYDOWN:
      // A held key counts as one press.
      if (e.key.repeat) return true;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
        input.PushKey(engine::Key::Back);
      return true;
    default:
      return false;
  }
}

void InputTranslator::ReleaseAll(engine::Input& input) {
  fingers_.clear();
  mouseDown_ = false;
  input.ReleaseAll();
}

}  // namespace platform
