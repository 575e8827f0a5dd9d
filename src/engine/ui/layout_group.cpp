/*
 * Measures and places the children of rows, columns and grids, and fits a rectangle to its
 * content. For each axis the calculate step stores totals in the group, and the set step of rows
 * and columns divides the real size using them, so it must run after the calculate step for that
 * axis. Both steps gather the children anew, and the same sizing rule serves both. The grid
 * recomputes its cell counts when placing instead of reading the totals.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// ---------------------------------------------------------------- LayoutGroup

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (size_t i = 0; i < Owner().ChildCount(); ++i) {
    SceneObject* c = Owner().Child(i);
    if (LayoutUtility::Ignores(*c)) continue;
    if (RectTransform* rt = FindUi<RectTransform>(*c, kRect)) out.push_back(rt);
  }
  return out;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  // Relies on the enum's order, three columns by three rows: MiddleRight is 5, so x gives 2 * 0.5
  // = 1 and y gives 1 * 0.5 = 0.5.
  int a = static_cast<int>(childAlignment);
  return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
  float required = requiredWithoutPadding + PaddingOnAxis(axis);
  float available = EnsureRect(Owner()).Rect().size[axis];
  // With a width of 200, padding of 10 on both sides and content of 80, centred content starts at
  // 10 + (200 - 100) * 0.5 = 60. Content that is too large makes the difference negative and
  // spills out according to the alignment.
  return InnerPaddingStart(axis) + (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  if (size < 0) size = child.SizeDelta()[axis];
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, pos, size);
}

// ---------------------------------------------------------------- rows and columns

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, bool control,
                                                 bool expand, float& min, float& preferred,
                                                 float& flexible) const {
  if (!control) {
    // A child whose size is not controlled counts with its current size as both min and preferred,
    // so it cannot be squeezed.
    min = preferred = child.SizeDelta()[axis];
    flexible = 0;
  } else {
    min = LayoutUtility::MinSize(child.Owner(), axis);
    preferred = LayoutUtility::PreferredSize(child.Owner(), axis);
    flexible = LayoutUtility::FlexibleSize(child.Owner(), axis);
  }
  if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool vertical) {
  float pad = PaddingOnAxis(axis);
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
  // True for a column's x axis and a row's y axis. There the largest child decides the total;
  // along the other axis the children add up.
  bool across = vertical != (axis == 1);  // the axis the children do not follow each other on
  auto children = LayoutChildren();
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    ChildSizes(*child, axis, control, expand, min, preferred, flexible);
    if (across) {
      totalMin = std::max(min + pad, totalMin);
      totalPreferred = std::max(preferred + pad, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  // The loop adds spacing after each child, but n children have n - 1 gaps.
  if (!across && !children.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool vertical) {
  float size = EnsureRect(Owner()).Rect().size[axis];
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float alignment = AlignmentOnAxis(axis);
  bool across = vertical != (axis == 1);
  auto children = LayoutChildren();
  if (across) {
    float inner = size - PaddingOnAxis(axis);
    for (RectTransform* child : children) {
      float min, preferred, flexible;
      ChildSizes(*child, axis, control, expand, min, preferred, flexible);
      // With 180 inside the padding, a child of min 20 and preferred 50 gets 50, or the full 180
      // once it has a flexible share.
      float space = std::clamp(inner, min, flexible > 0 ? size : preferred);
      float start = StartOffset(axis, space);
      if (control) {
        SetChildAlongAxis(*child, axis, start, space);
      } else {
        float inCell = (space - child->SizeDelta()[axis]) * alignment;
        SetChildAlongAxis(*child, axis, start + inCell);
      }
    }
    return;
  }
  float pos = InnerPaddingStart(axis);
  float flexMultiplier = 0;
  float surplus = size - totalPreferred_[axis];
  if (surplus > 0) {
    // With no flexible share to take the surplus, the whole block is moved by the alignment;
    // otherwise the children absorb it and start at the padding.
    if (totalFlexible_[axis] == 0)
      pos = StartOffset(axis, totalPreferred_[axis] - PaddingOnAxis(axis));
    else
      flexMultiplier = surplus / totalFlexible_[axis];
  }
  // Between min and preferred sizes when there is not room for all preferred sizes.
  float lerp = 0;
  // Equal totals would divide by zero, and need no blend. With min 100, preferred 200 and a size
  // of 150, each child gets half of its own way from min to preferred.
  if (totalMin_[axis] != totalPreferred_[axis])
    lerp = std::clamp((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]), 0.0f, 1.0f);
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    ChildSizes(*child, axis, control, expand, min, preferred, flexible);
    // The flexible part is zero unless there is a surplus: 60 left over with shares of 1 and 2
    // adds 20 and 40.
    float childSize = min + (preferred - min) * lerp + flexible * flexMultiplier;
    if (control) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      // The child keeps its size and is aligned within its slot, while pos still advances by the
      // slot.
      float inCell = (childSize - child->SizeDelta()[axis]) * alignment;
      SetChildAlongAxis(*child, axis, pos + inCell);
    }
    pos += childSize + spacing;
  }
}

// ---------------------------------------------------------------- grid

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  int count = int(LayoutChildren().size());
  int minColumns = 1, preferredColumns = 1;
  if (constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = std::max(1, constraintCount);
  } else if (constraint == Constraint::FixedRowCount) {
    // Seven children in three rows need ceil(2.33) = 3 columns. The small subtraction keeps
    // rounding error in an exact quotient from adding a column.
    minColumns = preferredColumns =
        int(std::ceil(float(count) / float(std::max(1, constraintCount)) - 0.001f));
  } else {
    // Prefers a roughly square grid: ten children ask for 4 columns, while the min stays at one.
    preferredColumns = int(std::ceil(std::sqrt(float(count))));
  }
  float step = cellSize.x + spacing.x;
  // One spacing is taken off because the last column has no gap after it; -1 reports no opinion on
  // flexible size.
  SetLayoutInputForAxis(padding.Horizontal() + step * float(minColumns) - spacing.x,
                        padding.Horizontal() + step * float(preferredColumns) - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int count = int(LayoutChildren().size());
  int rows = 1;
  if (constraint == Constraint::FixedColumnCount) {
    rows = int(std::ceil(float(count) / float(std::max(1, constraintCount)) - 0.001f));
  } else if (constraint == Constraint::FixedRowCount) {
    rows = std::max(1, constraintCount);
  } else {
    // Reads the current width, so the horizontal pass must have set it already, or the row count
    // is for the wrong width.
    float width = EnsureRect(Owner()).Rect().size.x;
    // Adding one spacing makes up for the missing last gap: 320 wide with cells of 100 and spacing
    // 10 gives 330 / 110 = 3 columns. At least one column remains, however narrow the group.
    int columns = std::max(
        1, int(std::floor((width - padding.Horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    rows = int(std::ceil(float(count) / float(columns)));
  }
  float space = padding.Vertical() + (cellSize.y + spacing.y) * float(rows) - spacing.y;
  SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCells(int axis) {
  auto children = LayoutChildren();
  int count = int(children.size());
  glm::vec2 size = EnsureRect(Owner()).Rect().size;
  int cellsX = 1, cellsY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellsX = std::max(1, constraintCount);
    cellsY = int(std::ceil(float(count) / float(cellsX) - 0.001f));
  } else if (constraint == Constraint::FixedRowCount) {
    cellsY = std::max(1, constraintCount);
    cellsX = int(std::ceil(float(count) / float(cellsY) - 0.001f));
  } else {
    cellsX = std::max(
        1, int(std::floor((size.x - padding.Horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    cellsY = std::max(
        1, int(std::floor((size.y - padding.Vertical() + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
  }
  bool rowsFirst = startAxis == Axis::Horizontal;
  int perLine = std::max(1, rowsFirst ? cellsX : cellsY);
  int actualX, actualY;
  // Limits the counts to cells in use, so that alignment moves the block actually filled: two
  // children with room for four columns are aligned as two.
  if (rowsFirst) {
    actualX = std::clamp(cellsX, 1, std::max(1, count));
    actualY = std::clamp(cellsY, 1, std::max(1, int(std::ceil(float(count) / float(perLine)))));
  } else {
    actualY = std::clamp(cellsY, 1, std::max(1, count));
    actualX = std::clamp(cellsX, 1, std::max(1, int(std::ceil(float(count) / float(perLine)))));
  }
  glm::vec2 required(float(actualX) * cellSize.x + float(actualX - 1) * spacing.x,
                     float(actualY) * cellSize.y + float(actualY - 1) * spacing.y);
  glm::vec2 start(StartOffset(0, required.x), StartOffset(1, required.y));
  for (int i = 0; i < count; ++i) {
    // With three per line, child 5 lands at x 2, y 1 when filling rows, and at x 1, y 2 when
    // filling columns.
    int x = rowsFirst ? i % perLine : i / perLine;
    int y = rowsFirst ? i / perLine : i % perLine;
    float pos = axis == 0 ? start.x + (cellSize.x + spacing.x) * float(x)
                          : start.y + (cellSize.y + spacing.y) * float(y);
    SetChildAlongAxis(*children[i], axis, pos, cellSize[axis]);
  }
}

// ---------------------------------------------------------------- fitter

void ContentSizeFitter::Apply(int axis, Fit fit) {
  if (fit == Fit::Unconstrained) return;
  float size = fit == Fit::MinSize ? LayoutUtility::MinSize(Owner(), axis)
                                   : LayoutUtility::PreferredSize(Owner(), axis);
  // Writes the size to the object's own rectangle; Unconstrained leaves that axis untouched.
  EnsureRect(Owner()).SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine
