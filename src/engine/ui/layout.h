#pragma once
// Automatic layout. Elements report sizes; controllers (layout groups, size fitters) set
// rectangles from them. Once a frame in the Layout phase, for each axis (x first, since a
// wrapped text's height depends on its width): elements compute their sizes children
// first, then controllers set sizes and positions parents first.
//
// Elements and controllers are found among an object's UiComponents (their Roles say so).
//
// Sizes per axis: min (never smaller), preferred (what it asks for), flexible (its share of
// the space left over, relative to its siblings). -1 means "no opinion"; where no element
// of an object has one, min and preferred are 0 and flexible is 0.
#include "engine/ui/ui_component.h"

namespace engine {

class RectTransform;
class SceneObject;

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float MinWidth() const { return -1; }
  virtual float PreferredWidth() const { return -1; }
  virtual float FlexibleWidth() const { return -1; }
  virtual float MinHeight() const { return -1; }
  virtual float PreferredHeight() const { return -1; }
  virtual float FlexibleHeight() const { return -1; }
  // Among the elements of one object, the highest priority with an opinion wins.
  virtual int LayoutPriority() const { return 0; }
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// Overrides the sizes of its object for layout (priority 1), or takes it out of layout.
class LayoutElement : public UiComponent, public ILayoutElement {
 public:
  unsigned Roles() const override { return kLayoutElement | kLayoutOverride; }
  ILayoutElement* AsLayoutElement() override { return this; }
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
  int layoutPriority = 1;

  float MinWidth() const override { return minWidth; }
  float PreferredWidth() const override { return preferredWidth; }
  float FlexibleWidth() const override { return flexibleWidth; }
  float MinHeight() const override { return minHeight; }
  float PreferredHeight() const override { return preferredHeight; }
  float FlexibleHeight() const override { return flexibleHeight; }
  int LayoutPriority() const override { return layoutPriority; }
};

// The combined sizes of an object's elements (axis 0 = x, 1 = y).
namespace LayoutUtility {
float MinSize(const SceneObject& object, int axis);
// Never below the min size.
float PreferredSize(const SceneObject& object, int axis);
float FlexibleSize(const SceneObject& object, int axis);
// Inactive, or marked ignoreLayout.
bool Ignores(const SceneObject& object);
}  // namespace LayoutUtility

}  // namespace engine
