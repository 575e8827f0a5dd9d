#pragma once
// Clipping of a subtree to a rectangle, as scissor rectangles in the overlay batches.
// Scissors are axis aligned on screen: under a rotated mask, drawing clips to the mask's
// bounding box on screen while hit tests use the exact rectangle.
#include <glm/glm.hpp>

#include "engine/ui/ui_component.h"

namespace engine {

// Clips the children to this object's rectangle, shrunk by padding (left, bottom, right,
// top, in local units).
class RectMask2D : public UiComponent {
 public:
  unsigned Roles() const override { return kRectMask; }
  glm::vec4 padding{0};
};

// Clips the children to the rectangle of the graphic on the same object (none: no clip),
// and draws that graphic only when showMaskGraphic.
class Mask : public UiComponent {
 public:
  unsigned Roles() const override { return kMask; }
  bool showMaskGraphic = true;
};

}  // namespace engine
