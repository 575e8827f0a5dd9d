#pragma once
// Layout groups arrange their active children (those not marked ignoreLayout) inside their
// own rectangle, minus padding. Children are anchored to the group's upper left corner.
// A group is itself a layout element: its sizes are what its children need, so a group
// nests in another group or sizes itself with a ContentSizeFitter.
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/layout.h"
#include "engine/ui/ui_component.h"

namespace engine {

class RectTransform;

// Where the children sit when they take less room than the group has.
enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
};

class LayoutGroup : public UiComponent, public ILayoutElement, public ILayoutController {
 public:
  unsigned Roles() const override { return kLayoutElement | kLayoutController; }
  ILayoutElement* AsLayoutElement() override { return this; }
  ILayoutController* AsLayoutController() override { return this; }
  Padding padding;
  Alignment childAlignment = Alignment::UpperLeft;

  float MinWidth() const override { return totalMin_.x; }
  float PreferredWidth() const override { return totalPreferred_.x; }
  float FlexibleWidth() const override { return totalFlexible_.x; }
  float MinHeight() const override { return totalMin_.y; }
  float PreferredHeight() const override { return totalPreferred_.y; }
  float FlexibleHeight() const override { return totalFlexible_.y; }

  // The children that take part, in sibling order.
  std::vector<RectTransform*> LayoutChildren() const;

 protected:
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  // Where content of the given size (without padding) starts, from the top or left edge.
  float StartOffset(int axis, float requiredWithoutPadding) const;
  float AlignmentOnAxis(int axis) const;
  // Places a child at pos from the upper left edge along the axis, with the size, or keeping
  // its own size when size < 0.
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);
  float InnerPaddingStart(int axis) const { return axis == 0 ? padding.left : padding.top; }
  float PaddingOnAxis(int axis) const { return axis == 0 ? padding.Horizontal() : padding.Vertical(); }

  glm::vec2 totalMin_{0}, totalPreferred_{0}, totalFlexible_{0};
};

// Children in a row (horizontal) or a column (vertical), spacing apart. With control on an
// axis the group sets the children's sizes from their layout sizes (min, then preferred,
// then flexible shares of what is left); force expand gives every child a flexible share.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

 protected:
  void CalcAlongAxis(int axis, bool vertical);
  void SetChildrenAlongAxis(int axis, bool vertical);

 private:
  void ChildSizes(const RectTransform& child, int axis, bool control, bool expand, float& min,
                  float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, false); }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, true); }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

// Children in cells of one size, filled row by row from the upper left (or column by
// column). The constraint fixes the number of columns or rows; flexible fits as many
// columns as the width allows.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  enum class Axis { Horizontal, Vertical };
  glm::vec2 cellSize{100, 100};
  glm::vec2 spacing{0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
  Axis startAxis = Axis::Horizontal;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCells(0); }
  void SetLayoutVertical() override { SetCells(1); }

 private:
  void SetCells(int axis);
};

// Sets its own rectangle's size from the layout sizes of its object (a group on it, a text).
class ContentSizeFitter : public UiComponent, public ILayoutController {
 public:
  unsigned Roles() const override { return kLayoutController; }
  ILayoutController* AsLayoutController() override { return this; }
  enum class Fit { Unconstrained, MinSize, PreferredSize };
  Fit horizontalFit = Fit::Unconstrained;
  Fit verticalFit = Fit::Unconstrained;

  void SetLayoutHorizontal() override { Apply(0, horizontalFit); }
  void SetLayoutVertical() override { Apply(1, verticalFit); }

 private:
  void Apply(int axis, Fit fit);
};

}  // namespace engine
