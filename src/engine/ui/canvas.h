#pragma once
// The root of an interface tree, and what hangs on it.
//
// A root Canvas draws its tree as an overlay in screen pixels, back to front in hierarchy
// order; canvases are ordered among each other by sortOrder (ties: hierarchy order). Its
// rectangle is the screen divided by the scale factor (the CanvasScaler's, else 1), with
// the origin at the screen's centre. Every widget also has a world position: each frame the
// canvas is placed on a plane planeDistance in front of the main camera, turned and scaled
// so that its rectangle covers exactly what the camera sees (gems fly to a counter,
// effects play at a button). Without a camera the world is the screen: one unit a pixel,
// the origin at the bottom left.
//
// A Canvas below another is nested: it draws in place with its parent's tree, unless
// overrideSorting lets it sort on its own. A disabled Canvas component hides its tree from
// drawing and hit testing (a parking place for closed popups).
#include <glm/glm.hpp>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_component.h"

namespace engine {

class Canvas : public UiComponent {
 public:
  unsigned Roles() const override { return kCanvas; }
  int sortOrder = 0;
  bool overrideSorting = false;  // nested canvases only
  float planeDistance = 100;     // world units in front of the main camera

  // No canvas (enabled or not) above this one.
  bool IsRootCanvas() const;
  // The outermost canvas of this tree (this one when it is the root).
  Canvas* RootCanvas() const;
  // Canvas units to screen pixels (the root's scaler).
  float ScaleFactor() const;
  // The root rectangle's local space to screen pixels.
  glm::mat4 RootToScreen() const;
  RectTransform& Rect() const;

  // Lays out every canvas now (layout groups and size fitters), as the frame's layout
  // pass does; for code that must read a fresh layout before the frame's pass.
  static void ForceUpdateCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

// Scales a root canvas with the screen: the canvas rectangle is referenceResolution scaled
// by the screen's width ratio (match 0), its height ratio (match 1) or a geometric blend.
class CanvasScaler : public Component {
 public:
  glm::vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;  // 0..1

  float ScaleFactorFor(glm::vec2 screenPixels) const;
};

// Switches hit testing of interface elements for the canvas it sits on, and for the
// nested canvases below that have no switch of their own. Without one a canvas takes no
// pointer events (its graphics still draw).
class GraphicRaycaster : public UiComponent {
 public:
  unsigned Roles() const override { return kRaycaster; }
};

// Alpha and input switches for a subtree, multiplied down the tree unless ignoreParentGroups.
// interactable false greys out and disables the widgets below; blocksRaycasts false lets
// pointer hits pass through the graphics below.
class CanvasGroup : public UiComponent {
 public:
  unsigned Roles() const override { return kGroup; }
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

}  // namespace engine
