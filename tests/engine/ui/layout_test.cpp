/*
 * Sets up layout groups with a few children, runs a frame and checks where the children end up and
 * how large they are. The frame does the layout: values set on groups or elements show in the
 * children only after it, so each change is followed by one before the checks. Positions are
 * measured from the group's top left corner with y down, the way padding and spacing are counted,
 * while the screen itself has y up.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "ui_fixture.h"

using namespace engine;
using engine::testing::UiTest;

namespace {

class LayoutTest : public UiTest {
 protected:
  // Screen x, y of a child's top left corner relative to the group's top left corner (y down).
  glm::vec2 TopLeftInGroup(const RectTransform& group, const RectTransform& child) {
    // The top edge is Max().y on the screen, so taking the child's from the group's gives a
    // distance downwards.
    UiRect g = group.ScreenRect(), c = child.ScreenRect();
    return {c.Min().x - g.Min().x, g.Max().y - c.Max().y};
  }
  // Sets widths only and leaves heights to the group. It adds a new component at each call, so
  // call it once for each rectangle.
  LayoutElement& Sizes(RectTransform& r, float min, float preferred, float flexible) {
    auto& e = r.Owner().Add<LayoutElement>();
    e.minWidth = min;
    e.preferredWidth = preferred;
    e.flexibleWidth = flexible;
    return e;
  }
};

}  // namespace

TEST_F(LayoutTest, RowPlacesFixedChildrenWithPaddingAndSpacing) {
  RectTransform& row = Rect("Row", {300, 100});
  auto& group = row.Owner().Add<HorizontalLayoutGroup>();
  // Left, right, top, bottom: the first child starts 10 from the left and 5 from the top.
  group.padding = {10, 0, 5, 0};
  group.spacing = 10;
  // With control and expansion off, the group moves the children but leaves them at 50 x 20.
  group.childControlWidth = group.childControlHeight = false;
  group.childForceExpandWidth = group.childForceExpandHeight = false;
  std::vector<RectTransform*> kids;
  for (const char* n : {"A", "B", "Hidden", "C"}) kids.push_back(&Rect(n, {50, 20}, {0, 0}, &row.Owner()));
  kids[2]->Owner().SetActive(false);  // inactive children take no room
  Frame();
  EXPECT_EQ(TopLeftInGroup(row, *kids[0]), glm::vec2(10, 5));
  EXPECT_EQ(TopLeftInGroup(row, *kids[1]), glm::vec2(70, 5));
  // One step is 50 wide plus 10 of spacing, so 10, 70, 130. If the hidden child took room, C would
  // be at 190.
  EXPECT_EQ(TopLeftInGroup(row, *kids[3]), glm::vec2(130, 5));
  EXPECT_EQ(kids[3]->Rect().size, glm::vec2(50, 20));
}

TEST_F(LayoutTest, RowSharesSpaceByMinPreferredAndFlexible) {
  RectTransform& row = Rect("Row", {300, 40});
  auto& group = row.Owner().Add<HorizontalLayoutGroup>();
  group.childForceExpandWidth = false;
  RectTransform& a = Rect("A", {0, 0}, {0, 0}, &row.Owner());
  RectTransform& b = Rect("B", {0, 0}, {0, 0}, &row.Owner());
  RectTransform& c = Rect("C", {0, 0}, {0, 0}, &row.Owner());
  // The preferred widths take 150 of the 300. The other 150 are shared 0 : 1 : 2, which adds 0, 50
  // and 100.
  Sizes(a, 20, 50, 0);
  Sizes(b, 0, 50, 1);
  Sizes(c, 0, 50, 2);
  Frame();
  // Room to spare: preferred sizes, then the rest by flexible shares.
  EXPECT_FLOAT_EQ(a.Width(), 50);
  EXPECT_FLOAT_EQ(b.Width(), 100);
  EXPECT_FLOAT_EQ(c.Width(), 150);
  EXPECT_FLOAT_EQ(c.Height(), 40);  // controlled and expanded across
  // Too little room: between min and preferred, never below min.
  row.SetSizeDelta({110, 40});
  Frame();
  // The minimums take 20 and the preferred widths would need 150, so 90 of the missing 130 can be
  // given. Moving each width by that fraction gives about 40.8, 34.6 and 34.6, but the test asks
  // only for the sum and the order.
  EXPECT_NEAR(a.Width() + b.Width() + c.Width(), 110, 1e-3);
  EXPECT_GT(a.Width(), b.Width());
  EXPECT_GE(b.Width(), 0);
  // No spacing or padding is set, so C starts right where A and B end.
  EXPECT_NEAR(TopLeftInGroup(row, c).x, a.Width() + b.Width(), 1e-3);
}

TEST_F(LayoutTest, ColumnAlignsChildrenItDoesNotSize) {
  RectTransform& column = Rect("Column", {200, 200});
  auto& group = column.Owner().Add<VerticalLayoutGroup>();
  group.childAlignment = Alignment::MiddleCenter;
  group.spacing = 20;
  group.childControlWidth = group.childControlHeight = false;
  group.childForceExpandWidth = group.childForceExpandHeight = false;
  RectTransform& a = Rect("A", {100, 40}, {0, 0}, &column.Owner());
  RectTransform& b = Rect("B", {60, 40}, {0, 0}, &column.Owner());
  auto& ignored = Rect("Badge", {10, 10}, {77, 77}, &column.Owner());
  // Left out of both the placing and the total height. If it counted, the column would be taller
  // and the other two would start higher.
  ignored.Owner().Add<LayoutElement>().ignoreLayout = true;
  Frame();
  // 40 + 20 + 40 tall, centred: 50 from the top.
  EXPECT_EQ(TopLeftInGroup(column, a), glm::vec2(50, 50));
  // Each child is centred across by its own width, (200 - 60) / 2 = 70, and starts below the first
  // one and the gap: 50 + 40 + 20 = 110.
  EXPECT_EQ(TopLeftInGroup(column, b), glm::vec2(70, 110));
  EXPECT_EQ(ignored.AnchoredPosition(), glm::vec2(77, 77));
}

TEST_F(LayoutTest, GridFillsRowsOfFixedColumnCount) {
  RectTransform& grid = Rect("Grid", {300, 300});
  auto& group = grid.Owner().Add<GridLayoutGroup>();
  group.cellSize = {40, 30};
  group.spacing = {5, 5};
  group.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  group.constraintCount = 3;
  group.padding = {8, 0, 4, 0};
  std::vector<RectTransform*> cells;
  // Seven cells in three columns make three rows, the last with one cell. They start at 1 x 1, so
  // the size checked below must come from the group.
  for (int i = 0; i < 7; ++i)
    cells.push_back(&Rect("Cell" + std::to_string(i), {1, 1}, {0, 0}, &grid.Owner()));
  Frame();
  EXPECT_EQ(TopLeftInGroup(grid, *cells[0]), glm::vec2(8, 4));
  // Cell 4 is the second in the second row, one step of 40 + 5 across and one of 30 + 5 down.
  EXPECT_EQ(TopLeftInGroup(grid, *cells[4]), glm::vec2(8 + 45, 4 + 35));
  EXPECT_EQ(TopLeftInGroup(grid, *cells[6]), glm::vec2(8, 4 + 70));
  EXPECT_EQ(cells[6]->Rect().size, glm::vec2(40, 30));
  EXPECT_FLOAT_EQ(group.PreferredHeight(), 4 + 3 * 30 + 2 * 5);
}

TEST_F(LayoutTest, FitterGrowsAListWithItsRows) {
  RectTransform& list = Rect("List", {200, 50});
  // The pivot is on the top edge and stays in place when the height changes. It is set before the
  // rectangle is noted, so the comparison sees only what the fitter does.
  list.SetPivot({0.5f, 1});
  auto& group = list.Owner().Add<VerticalLayoutGroup>();
  group.padding = {0, 0, 10, 10};
  group.spacing = 4;
  // The rows keep their own height of 30, and the group's preferred height is added up from that.
  group.childControlHeight = false;
  group.childForceExpandHeight = false;
  auto& fit = list.Owner().Add<ContentSizeFitter>();
  fit.verticalFit = ContentSizeFitter::Fit::PreferredSize;
  for (int i = 0; i < 5; ++i) Rect("Row" + std::to_string(i), {10, 30}, {0, 0}, &list.Owner());
  UiRect before = list.ScreenRect();
  Frame();
  // Padding, five rows, four gaps and padding again: 186 in place of the 50 it began with.
  EXPECT_FLOAT_EQ(list.Height(), 10 + 5 * 30 + 4 * 4 + 10);
  EXPECT_FLOAT_EQ(list.ScreenRect().Max().y, before.Max().y);                  // grows down from its pivot
  EXPECT_FLOAT_EQ(list.Owner().Child(0)->Get<RectTransform>()->Width(), 200);  // expanded across
}
