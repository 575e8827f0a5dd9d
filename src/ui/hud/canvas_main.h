#pragma once
// CanvasMain: the head-up canvases around the park view. The game root shows and hides them
// for the tutorial and switches their hit testing; flying gems aim at the top bar's gem icon
// through it.
#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace dogpark {

class CanvasTop;
class CanvasTopRight;
class CanvasRight;
class CanvasLeft;
class CanvasBottomRight;
class CanvasBottom;

class CanvasMain : public engine::Component {
 public:
  // ---- set in the scene ----
  dogpark::CanvasTop* canvasTop = nullptr;
  dogpark::CanvasTopRight* canvasTopRight = nullptr;
  dogpark::CanvasRight* canvasRight = nullptr;
  dogpark::CanvasLeft* canvasLeft = nullptr;
  dogpark::CanvasBottomRight* canvasBottomRight = nullptr;
  dogpark::CanvasBottom* canvasBottom = nullptr;

  dogpark::CanvasTop* CanvasTop() const { return canvasTop; }
  dogpark::CanvasTopRight* CanvasTopRight() const { return canvasTopRight; }
  dogpark::CanvasRight* CanvasRight() const { return canvasRight; }
  dogpark::CanvasLeft* CanvasLeft() const { return canvasLeft; }
  dogpark::CanvasBottomRight* CanvasBottomRight() const { return canvasBottomRight; }
  dogpark::CanvasBottom* CanvasBottom() const { return canvasBottom; }

  // Every canvas but the top bar; showing recounts the achievements for their highlight.
  void ShowCanvasMain(bool show);
  void ShowCanvasTop(bool show);
  // Hit testing of this canvas and of the top bar.
  void EnableGraphicRaycaster(bool enable);
  glm::vec3 GemPos() const;
};

}  // namespace dogpark
