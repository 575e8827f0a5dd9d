/*
 * Checks when WorldText rebuilds its mesh, what its draw item carries and when it yields none.
 * Most checks call Collect directly with a view made from the camera; the culling checks run a
 * whole frame through the graphics service and count the distance-field items in its list.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "text/font_fixture.h"

using namespace engine;
using namespace testing_text;

namespace {

// The runtime is declared first, so it exists before the fonts and scene objects are made and is
// destroyed after the fonts.
struct WorldTextScene {
  Runtime rt;
  Fonts fonts;
  Camera* camera = nullptr;
  WorldText* coin = nullptr;

  WorldTextScene() {
    SceneObject& cam = SceneObject::Create("Camera");
    cam.GetTransform().SetEuler({33.5f, -130, 0});
    camera = &cam.Add<Camera>();
    SceneObject& text = SceneObject::Create("TextCoin");
    text.GetTransform().SetPosition({10, 2, -4});
    coin = &text.Add<WorldText>();
    coin->font = fonts.Field("MultiDisplay-Bold SDF");
    coin->text = "+1.2K";
    coin->size = 2;
  }
  // The view is built anew on each call, so changes to the camera or the text since the last call
  // show in the result.
  std::vector<DrawItem> Items() {
    DrawView view;
    view.cameraRotation = camera->GetTransform().Rotation();
    view.orthographicSize = camera->orthographicSize;
    std::vector<DrawItem> items;
    coin->Collect(view, items);
    return items;
  }
};

}  // namespace

TEST(WorldText, RebuildsItsMeshOnlyWhenTheTextsShapeChanges) {
  WorldTextScene s;
  // The first collection builds the mesh, which sets the count that later checks start from.
  s.Items();
  ASSERT_EQ(s.coin->RebuildCount(), 1);
  // Rising, fading, growing and turning cost no layout.
  s.coin->GetTransform().SetPosition({10, 5, -4});
  // Only alpha changes here. A change to the rgb part does cost a rebuild, as the third count
  // below shows, because rgb is stored in the vertices.
  s.coin->color.a = 0.5f;
  s.coin->size = 3;
  s.coin->outlineWidth = 0.05f;
  s.coin->outlineColor = {1, 0, 0, 1};
  s.Items();
  s.Items();
  EXPECT_EQ(s.coin->RebuildCount(), 1);

  s.coin->text = "+2.4K";
  s.Items();
  EXPECT_EQ(s.coin->RebuildCount(), 2);
  // Alpha stays at 0.5, so the rebuild is due to rgb alone.
  s.coin->color = {1, 0.8f, 0.2f, 0.5f};
  s.Items();
  EXPECT_EQ(s.coin->RebuildCount(), 3);
  s.coin->alignment = TextAlign::LowerLeft;
  s.Items();
  EXPECT_EQ(s.coin->RebuildCount(), 4);
}

TEST(WorldText, EmitsADistanceFieldItemThatFacesTheCamera) {
  WorldTextScene s;
  // As vertex bytes, 0.79 becomes 201 (201.45 rounded) and 0.24 becomes 61 (61.2 rounded); the
  // alpha of 0.6 must appear in the tint instead.
  s.coin->color = {1, 0.79f, 0.24f, 0.6f};
  s.coin->outlineColor = {0.24f, 0.2f, 0.31f, 1};
  s.coin->outlineWidth = 0.06f;
  s.coin->sortingLayer = 2;
  s.coin->sortingOrder = 7;
  std::vector<DrawItem> items = s.Items();
  ASSERT_EQ(items.size(), 1u);
  const DrawItem& item = items[0];
  EXPECT_EQ(item.shader, WorldShader::SdfText);
  EXPECT_TRUE(item.transparent);
  EXPECT_FALSE(item.castShadow);
  EXPECT_EQ(item.texture, s.coin->Layout().quads[0].page);
  EXPECT_EQ(item.texture->format, TextureFormat::R8);
  EXPECT_FLOAT_EQ(item.tint.a, 0.6f);
  EXPECT_EQ(item.secondColor, s.coin->outlineColor);
  EXPECT_EQ(item.sortingLayer, 2);
  EXPECT_EQ(item.sortingOrder, 7);
  // The outline reaches the shader in other units than outlineWidth: 0.06 must come out above 0.1.
  // Keeping it below 0.5 less the softness in params.x leaves the outline's soft outer edge above
  // field value 0.
  EXPECT_GT(item.params.y, 0.1f);
  EXPECT_LT(item.params.y, 0.5f - item.params.x);
  EXPECT_EQ(item.mesh->vertices.size(), 4 * s.coin->Layout().quads.size());
  // Vertex colours carry the colour's rgb at full alpha; the tint fades.
  EXPECT_EQ(item.mesh->vertices[0].color, glm::u8vec4(255, 201, 61, 255));

  // The text's x and y axes are the camera's right and up, scaled by the size.
  const glm::vec3 right = glm::vec3(item.model[0]), up = glm::vec3(item.model[1]);
  // Dividing by the size of 2 gives unit vectors, whose dot product with a camera axis is 1 only
  // when both point the same way.
  EXPECT_NEAR(glm::length(right), 2, 1e-4f);
  EXPECT_NEAR(glm::dot(right / 2.0f, s.camera->GetTransform().Right()), 1, 1e-4f);
  EXPECT_NEAR(glm::dot(up / 2.0f, s.camera->GetTransform().Up()), 1, 1e-4f);
  EXPECT_EQ(glm::vec3(item.model[3]), s.coin->GetTransform().Position());
  // Centred on the object: the mesh's bounds straddle the origin.
  EXPECT_LT(item.mesh->boundsMin.x, 0);
  EXPECT_GT(item.mesh->boundsMax.x, 0);

  // Bigger on screen, a sharper edge.
  const float softness = item.params.x;
  s.coin->size = 6;
  EXPECT_LT(s.Items()[0].params.x, softness);
}

TEST(WorldText, DrawsNothingWhenEmptyFadedOrCulled) {
  WorldTextScene s;
  EXPECT_EQ(s.Items().size(), 1u);
  s.coin->color.a = 0;
  EXPECT_TRUE(s.Items().empty());
  s.coin->color.a = 1;
  s.coin->text = "";
  EXPECT_TRUE(s.Items().empty());
  // This text is not empty, but its glyphs are fully transparent, so it must yield no item either.
  s.coin->text = "<color=#00000000>typed later</color>";
  EXPECT_TRUE(s.Items().empty());

  s.coin->text = "+5";
  // Through the graphics service: culled by the camera's mask and by activity.
  auto sdfItems = [&] {
    // The frame must be drawn first, as the count reads the list that the last frame left.
    s.rt.Service<Graphics>().DrawFrame();
    int n = 0;
    for (const DrawItem& item : s.rt.Service<Graphics>().LastList().items)
      n += item.shader == WorldShader::SdfText;
    return n;
  };
  EXPECT_EQ(sdfItems(), 1);
  s.coin->Owner().SetLayer(5);
  s.camera->cullingMask = ~(1u << 5);
  EXPECT_EQ(sdfItems(), 0);
  // Layer 5 is visible again, so the zero that follows can come only from the inactive object.
  s.camera->cullingMask = ~0u;
  s.coin->Owner().SetActive(false);
  EXPECT_EQ(sdfItems(), 0);
}
