/*
 * Checks the arithmetic that turns anchors, pivot, size and anchored position into a rectangle on
 * the screen, and back again when the transform or the parent changes. Most tests work under one
 * parent in the middle of the screen and compare edges in pixels, with y up. Rectangles are right
 * as soon as they are read, with no frame in between; a frame runs where world corners are needed
 * or where a place must outlast it. The last test stands alone and checks the scale factor of a
 * canvas.
 */
#include <gtest/gtest.h>

#include "ui_fixture.h"

using namespace engine;
using engine::testing::UiTest;

namespace {

// Allows a thousandth of a pixel of rounding, and names the case in the message because many cases
// share these lines.
void ExpectRect(const UiRect& r, glm::vec2 min, glm::vec2 max, const std::string& what) {
  EXPECT_NEAR(r.Min().x, min.x, 1e-3) << what;
  EXPECT_NEAR(r.Min().y, min.y, 1e-3) << what;
  EXPECT_NEAR(r.Max().x, max.x, 1e-3) << what;
  EXPECT_NEAR(r.Max().y, max.y, 1e-3) << what;
}

class RectTransformTest : public UiTest {
 protected:
  // 200 x 100 in the middle of a 400 x 300 screen: x 100..300, y 100..200 on screen.
  RectTransformTest() : parent(&Rect("Parent", {200, 100})) {}
  RectTransform* parent;
};

}  // namespace

// The anchors pick a region of the parent, the size delta is added to its size, and the pivot is
// the point that the anchored position moves. Top right: the parent's corner (300, 200) plus (-10,
// -5) puts the pivot at (290, 195), and the size of 40 x 20 reaches back to (250, 175). Middle
// half: the anchors span x 150 to 250, and the shift of 5 makes it 155 to 255.
TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectangle) {
  struct Case {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    glm::vec2 screenMin, screenMax;
  };
  const Case cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {40, 20}, {0, 0}, {180, 140}, {220, 160}},
      {"bottom left", {0, 0}, {0, 0}, {0, 0}, {40, 20}, {10, 5}, {110, 105}, {150, 125}},
      {"top right", {1, 1}, {1, 1}, {1, 1}, {40, 20}, {-10, -5}, {250, 175}, {290, 195}},
      {"stretched, inset", {0, 0}, {1, 1}, {.5f, .5f}, {-20, -10}, {0, 0}, {110, 105}, {290, 195}},
      {"stretched across, pivot on top",
       {0, .5f},
       {1, .5f},
       {.5f, 1},
       {0, 30},
       {0, 0},
       {100, 120},
       {300, 150}},
      {"middle half, pivot bottom left",
       {.25f, 0},
       {.75f, 1},
       {0, 0},
       {0, 0},
       {5, 0},
       {155, 100},
       {255, 200}},
  };
  for (const Case& c : cases) {
    RectTransform& r = Rect(c.name, {0, 0}, {0, 0}, &parent->Owner());
    r.SetAnchors(c.anchorMin, c.anchorMax);
    r.SetPivot(c.pivot);
    r.SetSizeDelta(c.sizeDelta);
    // Set last, so none of the other setters can alter it before it is read back.
    r.SetAnchoredPosition(c.anchored);
    ExpectRect(r.ScreenRect(), c.screenMin, c.screenMax, c.name);
    EXPECT_EQ(r.AnchoredPosition(), c.anchored) << c.name;
  }
}

TEST_F(RectTransformTest, WorldCornersMatchTheScreenWithoutACamera) {
  RectTransform& r = Rect("Child", {40, 20}, {30, 10}, &parent->Owner());
  Frame();  // places the canvas: without a camera, a world unit is a screen pixel
  glm::vec3 world[4];
  glm::vec2 screen[4];
  r.GetWorldCorners(world);
  // Stops the test on failure, because the loop would otherwise read corners that may not have
  // been filled in.
  ASSERT_TRUE(r.GetScreenCorners(screen));
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(world[i].x, screen[i].x, 1e-3);
    EXPECT_NEAR(world[i].y, screen[i].y, 1e-3);
  }
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPositionWhenTheParentResizes) {
  RectTransform& r = Rect("Corner", {40, 20}, {0, 0}, &parent->Owner());
  r.SetAnchors({1, 1}, {1, 1});
  r.SetPivot({1, 1});
  r.SetAnchoredPosition({-10, -5});
  // The parent grows about its middle, to x 50..350. Its right edge moves to 350, so the child's
  // moves to 340.
  parent->SetSizeDelta({300, 100});
  EXPECT_EQ(r.AnchoredPosition(), glm::vec2(-10, -5));
  ExpectRect(r.ScreenRect(), {300, 175}, {340, 195}, "after the parent grew");
  Frame();
  glm::vec3 world[4];
  r.GetWorldCorners(world);
  // Corner 2 is one of the two on the right edge.
  EXPECT_NEAR(world[2].x, 340, 1e-3);  // the Transform followed too
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
  RectTransform& r = Rect("Child", {40, 20}, {5, 5}, &parent->Owner());
  Transform& t = r.GetTransform();
  t.SetLocalPosition(t.LocalPosition() + glm::vec3(7, -2, 0));
  // The anchored position is worked out from the transform's move, 5 + 7 and 5 - 2, without a
  // frame.
  EXPECT_EQ(r.AnchoredPosition(), glm::vec2(12, 3));
}

TEST_F(RectTransformTest, OffsetsMoveOneEdgeOnly) {
  RectTransform& r = Rect("Child", {0, 0}, {0, 0}, &parent->Owner());
  r.Stretch();
  // The offsets are distances from the parent's lower left and upper right corners: 100 + 10 and
  // 100 + 20, then 300 - 30 and 200 - 5.
  r.SetOffsetMin({10, 20});
  r.SetOffsetMax({-30, -5});
  ExpectRect(r.ScreenRect(), {110, 120}, {270, 195}, "offsets");
  EXPECT_EQ(r.OffsetMin(), glm::vec2(10, 20));
  EXPECT_EQ(r.OffsetMax(), glm::vec2(-30, -5));
  // Axis 0 is the width. The anchors are still stretched, so the size delta has to make up the
  // difference to the parent's 200.
  r.SetSizeWithCurrentAnchors(0, 50);
  EXPECT_NEAR(r.Width(), 50, 1e-4);
  r.SetInsetAndSizeFromParentEdge(RectEdge::Top, 10, 30);
  // Ten below the parent's top at 200 is 190, and 30 tall reaches down to 160. The x values are
  // taken from the rectangle itself, so only the vertical edges are tested.
  ExpectRect(r.ScreenRect(), {r.ScreenRect().Min().x, 160}, {r.ScreenRect().Max().x, 190},
             "from the top edge");
}

TEST_F(RectTransformTest, ReparentingKeepsTheScreenPlace) {
  RectTransform& other = Rect("Other", {50, 50}, {-120, -90});
  other.SetAnchors({0, 0}, {0, 0});
  RectTransform& r = Rect("Child", {40, 20}, {30, 10}, &parent->Owner());
  Frame();
  UiRect before = r.ScreenRect();
  r.Owner().SetParent(&other.Owner(), true);
  ExpectRect(r.ScreenRect(), before.Min(), before.Max(), "moved to another parent");
  Frame();
  // Checked again because the frame updates the canvas and must not shift what the move had kept.
  ExpectRect(r.ScreenRect(), before.Min(), before.Max(), "a frame later");
}

TEST(CanvasScaler, ScaleFactorFollowsTheMatchedSide) {
  CanvasScaler s;
  s.referenceResolution = {1080, 1920};
  struct Case {
    glm::vec2 screen;
    float match, factor;
  };
  const Case cases[] = {
      {{540, 960}, 0, 0.5f},
      {{540, 960}, 1, 0.5f},
      {{1080, 2400}, 0, 1.0f},
      {{1080, 2400}, 1, 1.25f},
      {{1080, 1350}, 0.5f, std::sqrt(1.0f * 1350 / 1920)},
  };
  for (const Case& c : cases) {
    s.matchWidthOrHeight = c.match;
    EXPECT_NEAR(s.ScaleFactorFor(c.screen), c.factor, 1e-5)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
}
