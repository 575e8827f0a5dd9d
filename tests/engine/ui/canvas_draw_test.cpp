/*
 * Builds small widget trees, runs a frame and inspects the overlay draw list that comes out: its
 * batches, indices and vertices. Expected numbers are screen pixels with y up, on a 400 x 300
 * screen whose centre is (200, 150). A plain quad is four vertices and six indices, which is how
 * the tests count what was drawn. The last test leaves the list aside and compares a widget's
 * world position, seen through a camera, with its place on the screen.
 */
#include <gtest/gtest.h>

#include "engine/graphics/draw_list.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/mask.h"
#include "engine/ui/shape_sprites.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

class CanvasDrawTest : public engine::testing::UiTest {
 protected:
  // Runs a frame first so that changes made since the last call reach the list. The list is new
  // each time, so counts never add up over several calls.
  DrawList Draw() {
    Frame();
    DrawList list;
    rt.Service<CanvasSystem>().BuildOverlay(list);
    return list;
  }
  // Screen bounds of the vertices of a batch.
  static UiRect Bounds(const DrawList& l, const OverlayBatch& b) {
    // The limits start inside out, so the first vertex sets both. A batch without indices would
    // leave them so and return a negative size.
    glm::vec2 lo(1e9f), hi(-1e9f);
    // Goes through the indices, so vertices that belong to other batches do not widen the result.
    for (uint32_t i = b.firstIndex; i < b.firstIndex + b.indexCount; ++i) {
      lo = glm::min(lo, l.overlayVertices[l.overlayIndices[i]].position);
      hi = glm::max(hi, l.overlayVertices[l.overlayIndices[i]].position);
    }
    return {lo, hi - lo};
  }
};

}  // namespace

TEST_F(CanvasDrawTest, QuadsMergeUntilTextureOrClipChanges) {
  Box("A", {20, 20}, {-100, 0});
  Box("B", {20, 20}, {-60, 0});
  RectTransform& view = Rect("View", {50, 40}, {0, 0});
  // The view has a mask but no image, so it clips its child without adding a quad of its own.
  view.Owner().Add<RectMask2D>();
  Box("Inside", {80, 20}, {0, 0}, &view.Owner());
  UiImage& round = Box("Round", {40, 40}, {60, 0});
  round.sprite = rt.Service<ShapeSprites>().Circle(32);
  Box("After", {20, 20}, {100, 0});
  DrawList l = Draw();
  ASSERT_EQ(l.overlayBatches.size(), 4u);
  EXPECT_EQ(l.overlayBatches[0].indexCount, 12u);  // A and B together
  EXPECT_FALSE(l.overlayBatches[0].clip);
  const OverlayBatch& clipped = l.overlayBatches[1];
  EXPECT_TRUE(clipped.clip);
  // Left, bottom, width and height: 50 x 40 around (200, 150) starts at (175, 130). The child is
  // 80 wide, so it does reach past the clip.
  EXPECT_EQ(clipped.clipRect, glm::vec4(175, 130, 50, 40));
  EXPECT_EQ(l.overlayBatches[2].texture, round.sprite->texture);
  // After has no texture, just like A and B, but Round lies between them. Joining the first batch
  // would change the drawing order, so it needs one of its own.
  EXPECT_EQ(l.overlayBatches[3].texture, nullptr);
  EXPECT_EQ(l.overlayBatches[3].indexCount, 6u);
}

TEST_F(CanvasDrawTest, CanvasesDrawBackToFrontAndHiddenTreesNotAtAll) {
  UiImage& under = Box("Under", {20, 20});
  under.color = {1, 0, 0, 1};
  SceneObject& top = SceneObject::Create("Top");
  auto& topCanvas = top.Add<Canvas>();
  topCanvas.sortOrder = 1;
  UiImage& over = Box("Over", {20, 20}, {0, 0}, &top);
  over.color = {0, 0, 1, 1};
  // The top canvas is the first root but sorts later.
  top.SetSiblingIndex(0);
  DrawList l = Draw();
  // Two quads of four vertices. Since vertices are appended in drawing order, the first one
  // belongs to the back canvas and the last one to the front.
  ASSERT_EQ(l.overlayVertices.size(), 8u);
  EXPECT_EQ(l.overlayVertices.front().color, glm::u8vec4(255, 0, 0, 255));
  EXPECT_EQ(l.overlayVertices.back().color, glm::u8vec4(0, 0, 255, 255));
  topCanvas.SetEnabled(false);
  EXPECT_EQ(Draw().overlayVertices.size(), 4u);
  under.Owner().SetActive(false);
  EXPECT_TRUE(Draw().overlayVertices.empty());
}

TEST_F(CanvasDrawTest, GroupAlphaMultipliesIntoPremultipliedColours) {
  UiImage& box = Box("Box", {20, 20});
  box.color = {1, 0.5f, 0, 0.5f};
  canvasObject->Add<CanvasGroup>().alpha = 0.5f;
  DrawList l = Draw();
  ASSERT_FALSE(l.overlayVertices.empty());
  // The alphas multiply to 0.5 * 0.5 = 0.25, which scales the colour too: 255 * 0.25 = 63.75 gives
  // 64, and half of that for green, 31.875, gives 32.
  EXPECT_EQ(l.overlayVertices[0].color, glm::u8vec4(64, 32, 0, 64));
}

TEST_F(CanvasDrawTest, SlicedCornersKeepTheirSizeAndShrinkTogether) {
  UiImage& panel = Box("Panel", {200, 100});
  panel.sprite = rt.Service<ShapeSprites>().RoundedRect(32);  // 68 pixels, borders 33
  panel.type = UiImage::Type::Sliced;
  DrawList l = Draw();
  // Two borders each way cut the panel into three by three quads.
  ASSERT_EQ(l.overlayIndices.size(), 9u * 6);
  // The first quad is the bottom left corner: 33 x 33 from (100, 100), all of the sprite's corner.
  const OverlayVertex* v = &l.overlayVertices[0];
  EXPECT_EQ(v[0].position, glm::vec2(100, 100));
  EXPECT_EQ(v[2].position, glm::vec2(133, 133));
  EXPECT_NEAR(v[2].uv.x, 33.0f / 68, 1e-6);
  EXPECT_NEAR(v[0].uv.y, 1, 1e-6);  // the sprite's bottom row
  // Too small for both borders: they shrink alike and the middle vanishes.
  panel.Rect().SetSizeDelta({40, 100});
  l = Draw();
  // Two borders of 33 do not fit into 40, so each gets 20 and the left corner ends at 180 + 20 =
  // 200. The height of 100 has room, so the top of the corner stays at 133.
  EXPECT_EQ(l.overlayVertices[2].position, glm::vec2(200, 133));
  // Without the middle column, two columns of three quads are left.
  EXPECT_EQ(l.overlayIndices.size(), 6u * 6);
}

TEST_F(CanvasDrawTest, FillsCoverTheirShare) {
  UiImage& ring = Box("Ring", {100, 100});
  ring.type = UiImage::Type::Filled;
  ring.fillMethod = UiImage::FillMethod::Radial360;
  struct Case {
    float amount;
    glm::vec2 lo, hi;  // bounds of what is drawn, relative to the centre
  };
  // Clockwise from twelve o'clock.
  const Case cases[] = {
      {0.125f, {0, 0}, {50, 50}},
      {0.25f, {0, 0}, {50, 50}},
      {0.5f, {0, -50}, {50, 50}},
      {0.625f, {-50, -50}, {50, 50}},
  };
  // An eighth of a turn already reaches the corner at (50, 50), so it has the same bounds as a
  // quarter. At 0.625 the sweep is 225 degrees and just reaches the bottom left corner.
  for (const Case& c : cases) {
    ring.fillAmount = c.amount;
    DrawList l = Draw();
    ASSERT_EQ(l.overlayBatches.size(), 1u);
    UiRect b = Bounds(l, l.overlayBatches[0]);
    EXPECT_NEAR(b.Min().x - 200, c.lo.x, 1e-3) << c.amount;
    EXPECT_NEAR(b.Min().y - 150, c.lo.y, 1e-3) << c.amount;
    EXPECT_NEAR(b.Max().x - 200, c.hi.x, 1e-3) << c.amount;
    EXPECT_NEAR(b.Max().y - 150, c.hi.y, 1e-3) << c.amount;
  }
  ring.fillAmount = 0;
  // Nothing is drawn at zero, so there is no batch to measure and the indices are checked instead.
  EXPECT_TRUE(Draw().overlayIndices.empty());
  ring.fillMethod = UiImage::FillMethod::Horizontal;
  ring.fillAmount = 0.3f;
  DrawList l = Draw();
  EXPECT_NEAR(Bounds(l, l.overlayBatches[0]).Width(), 30, 1e-4);
}

TEST_F(CanvasDrawTest, WidgetsHaveWorldPositionsInFrontOfTheCamera) {
  SceneObject& cam = SceneObject::Create("Camera");
  auto& camera = cam.Add<Camera>();
  camera.orthographicSize = 50;
  // A tilted camera away from the origin, so that swapped axes or a forgotten offset would show.
  cam.GetTransform().SetEuler({33.5f, -130, 0});
  cam.GetTransform().SetPosition({140, 90, -60});
  canvas->planeDistance = 30;
  RectTransform& counter = Rect("Counter", {40, 40}, {120, 110});
  // The canvas must be placed in front of the camera before world positions are read.
  Frame();
  glm::vec3 world = counter.WorldCenter();
  glm::vec3 seen = camera.WorldToScreenPoint(world);
  glm::vec2 drawn = counter.ScreenRect().Center();
  EXPECT_NEAR(seen.x, drawn.x, 1e-2);
  EXPECT_NEAR(seen.y, drawn.y, 1e-2);
  // The depth seen by the camera is the plane distance set above.
  EXPECT_NEAR(seen.z, 30, 1e-3);
}
