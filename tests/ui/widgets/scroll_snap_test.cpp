/*
 * Builds a paged strip inside a masked view, moves it by finger drags or by direct page turns, and
 * checks both the page index and the resting position. Positions are normalized: 0 shows the first
 * page and 1 the last, so page i of n rests at i / (n - 1). Each test builds its strip through the
 * fixture, which runs a frame before handing it over, because the page count is taken at start.
 */
#include "ui/widgets/scroll_snap.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_fixture.h"

namespace {

using dogpark::ScrollSnap;

constexpr float Page = 200;

// A 200-wide view over a strip of 200-wide pages, laid out side by side.
class ScrollSnapTest : public engine::testing::UiTest {
 protected:
  ScrollSnap& Make(int pages) {
    engine::RectTransform& view = Rect("View", {Page, Page});
    view.Owner().Add<engine::RectMask2D>();
    view.Owner().Add<engine::UiImage>().color = glm::vec4(0);
    engine::RectTransform& content = Rect("Content", {Page, Page}, {0, 0}, &view.Owner());
    // Anchored and pivoted on the view's left edge, so page i rests at x = -200 * i; the height
    // follows the view.
    content.SetAnchors({0, 0}, {0, 1});
    content.SetPivot({0, 0.5f});
    content.SetSizeDelta({Page, 0});
    auto& group = content.Owner().Add<engine::HorizontalLayoutGroup>();
    // Pages keep their own 200 width, and the fitter widens the content to their sum: four pages
    // give 800, of which 600 can scroll.
    group.childControlWidth = group.childControlHeight = false;
    group.childForceExpandWidth = group.childForceExpandHeight = false;
    content.Owner().Add<engine::ContentSizeFitter>().horizontalFit =
        engine::ContentSizeFitter::Fit::PreferredSize;
    for (int i = 0; i < pages; ++i) Box("Page" + std::to_string(i), {Page, Page}, {0, 0}, &content.Owner());
    ScrollSnap& snap = view.Owner().Add<ScrollSnap>();
    snap.content = &content;
    snap.vertical = false;
    Frame();  // its start counts the pages
    return snap;
  }
  // A finger drag of dx across the view's middle, in steps, then let go and settled.
  void Drag(float dx) {
    Down(Centre());
    for (int i = 1; i <= 5; ++i) Move(Centre() + glm::vec2(dx * float(i) / 5, 0));
    Up(Centre() + glm::vec2(dx, 0));
    // More frames than the 17 in which the glide test below sees a two-page turn finish.
    for (int i = 0; i < 30; ++i) Frame();
  }
};

TEST_F(ScrollSnapTest, ADragSettlesOnThePageWhoseAreaHoldsWhereItEnded) {
  struct Case {
    const char* what;
    int pages, from;
    float dx;  // a leftward drag shows the pages to the right
    int expected;
  };
  // With four pages the border between pages 0 and 1 is at 1/6, or 100 units. A drag of 130
  // reaches about 0.22 and turns; 70 reaches about 0.12 and falls back. From page 3, 430 back
  // leaves about 0.28, inside page 1's area of 1/6 to 1/2.
  const Case cases[] = {
      {"past half a page", 4, 0, -130, 1},
      {"short of half a page", 4, 0, -70, 0},
      {"two pages back", 4, 3, 2 * Page + 30, 1},
      {"past the first page", 4, 0, 120, 0},
      {"past the last page", 4, 3, -150, 3},
      {"a single page", 1, 0, -150, 0},
      {"a single page, the other way", 1, 0, 150, 0},
  };
  for (const Case& c : cases) {
    ScrollSnap& snap = Make(c.pages);
    snap.TurnToIndex(c.from, false);
    Frame();
    Drag(c.dx);
    EXPECT_EQ(snap.NowIndex(), c.expected) << c.what;
    // Resting exactly on the page, not where the finger let go.
    const float rest = c.pages > 1 ? float(c.expected) / float(c.pages - 1) : 0.0f;
    EXPECT_NEAR(snap.HorizontalNormalizedPosition(), rest, 1e-3) << c.what;
    // The next case builds its view in the same place, so this one is removed and a frame run
    // first.
    engine::SceneObject::Destroy(&snap.Owner());
    Frame();
  }
}

TEST_F(ScrollSnapTest, PagesAreSpacedEvenlyAndATurnGlidesInAQuarterSecond) {
  ScrollSnap& snap = Make(4);
  EXPECT_TRUE(snap.IsInit());
  EXPECT_EQ(snap.ChildCount, 4);
  EXPECT_FLOAT_EQ(snap.HorizontalNormalizedSpace(), 1.0f / 3);
  ASSERT_EQ(snap.ElemntArea.size(), 4u);
  // An area reaches half a space to either side of its page: page 2 holds 0.5 to about 0.83.
  EXPECT_FLOAT_EQ(snap.ElemntArea[2].first, 2.0f / 3 - 1.0f / 6);
  EXPECT_FLOAT_EQ(snap.ElemntArea[2].second, 2.0f / 3 + 1.0f / 6);

  snap.TurnToIndex(2, true);
  EXPECT_EQ(snap.NowIndex(), 2) << "the page counts as turned at once";
  Frame();
  Frame();
  // Two frames in, the strip must have left page 0 without having arrived, which tells a glide
  // from a jump.
  const float midway = snap.HorizontalNormalizedPosition();
  EXPECT_GT(midway, 0.01f);
  EXPECT_LT(midway, 2.0f / 3 - 0.01f);
  for (int i = 0; i < 15; ++i) Frame();
  EXPECT_NEAR(snap.HorizontalNormalizedPosition(), 2.0f / 3, 1e-4);
  // The same rest in units: 2/3 of the 600 scrollable is 400 to the left.
  EXPECT_NEAR(snap.content->AnchoredPosition().x, -2 * Page, 0.05f);
}

}  // namespace
