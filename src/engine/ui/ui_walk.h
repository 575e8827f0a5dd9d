#pragma once
// The walk over a canvas tree that drawing, hit testing and layout share, so that all three
// agree on what is shown, where, how transparent and what is clipped. Internal to the ui
// folder.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas;

// What holds at one object of the walk.
struct UiNodeState {
  glm::mat4 toScreen{1};  // the object's local space to screen pixels
  float alpha = 1;        // canvas groups, multiplied down
  bool interactable = true;
  bool blocksRaycasts = true;
  bool raycastOn = false;  // the nearest ray caster switch above
  bool clipped = false;
  UiRect clip;  // screen pixels, when clipped
  UiRect rect;  // the object's rectangle in its local space (empty without a RectTransform)
};

// A clipping rectangle above the current object, for exact hit tests under rotation.
struct UiMaskEntry {
  UiRect local;  // in the mask's local space
  glm::mat4 toScreen{1};
};

using UiVisit = std::function<bool(const SceneObject&, const UiNodeState&, const std::vector<UiMaskEntry>&)>;

// Visits the canvas's tree depth first in draw order, the canvas's own object first.
// visit returns false to skip an object's children. Inactive objects, disabled nested
// canvases and nested canvases that sort on their own are left out with their subtrees.
// Without screen, a walk that reads only the tree (layout) is spared each node's matrix and
// masks: toScreen, clip and the mask list are then not to be read.
void UiWalkCanvas(const Canvas& canvas, const UiVisit& visit, bool screen = true);

// The state at an object, folded down from its root canvas. False when the object is hidden
// or not under a canvas.
bool UiStateAt(const SceneObject& object, UiNodeState& state, std::vector<UiMaskEntry>& masks);

}  // namespace engine
