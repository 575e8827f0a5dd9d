#pragma once
// The interface's service: it knows the enabled canvases and runs their frame work.
//   Layout phase: layout groups and size fitters (LayoutPass), then, after the virtual
//   cameras have moved the camera, the canvases' world placement (PlaceCanvases).
//   Draw phase: one overlay contributor that draws the canvases back to front (BuildOverlay).
// Hit tests for the event system go through RaycastAll.
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas;
class Graphic;
class ILayoutController;
class ILayoutElement;
class SceneObject;
struct DrawList;

struct UiHit {
  Graphic* graphic = nullptr;
  SceneObject* object = nullptr;  // the graphic's object
};

// A graphic as drawn this frame: where on screen (the bounding box of its rectangle, cut
// by its clip) and how opaque. For reports of what the player sees.
struct UiVisible {
  Graphic* graphic = nullptr;
  UiRect screenRect;
  float alpha = 1;  // colour alpha times canvas groups
};

class CanvasSystem {
 public:
  // The current runtime's screen in pixels.
  static glm::vec2 ScreenSize();

  void Add(Canvas* canvas);
  void Remove(Canvas* canvas);
  // Enabled canvases that draw on their own (roots and nested ones with overrideSorting),
  // back to front: by sortOrder, then hierarchy order.
  std::vector<Canvas*> DrawOrder() const;

  void LayoutPass();
  void PlaceCanvases();
  void BuildOverlay(DrawList& list) const;
  // Graphics under the screen position that take pointer hits, topmost first.
  std::vector<UiHit> RaycastAll(glm::vec2 screen) const;
  // The same for several positions in one walk: one list per position, in their order.
  std::vector<std::vector<UiHit>> RaycastAll(std::span<const glm::vec2> screens) const;
  // Enabled graphics of the shown canvases that are not wholly clipped or transparent, in
  // draw order. They may still be covered by others or lie off screen.
  std::vector<UiVisible> VisibleGraphics() const;

 private:
  struct LayoutItem {
    ILayoutElement* element;
    const SceneObject* object;
  };
  std::vector<Ref<Canvas>> canvases_;
  // The layout pass's lists, kept between frames so that it allocates nothing.
  std::vector<LayoutItem> layoutElements_;
  std::vector<ILayoutController*> layoutControllers_;
  std::vector<const SceneObject*> layoutMeasured_;
};

// The map from an object's local space to screen pixels, through its root canvas. False
// when the object is not under a canvas.
bool UiToScreenMatrix(const SceneObject& object, glm::mat4& out);
// The point of the local plane (z = 0) that maps to the screen position. False when the
// plane is seen edge on.
bool UiScreenToPlane(const glm::mat4& toScreen, glm::vec2 screen, glm::vec2& local);

}  // namespace engine
