/*
 * Renders whole frames and checks the draw list they leave behind: what is drawn, what only casts
 * a shadow, and in which order overlays run and items are sorted. The frame tests make a Runtime
 * first, then a camera and objects, and call DrawFrame before they read LastList. Objects are
 * placed by following a screen pixel's ray down to the plane y = 0, so a case can say where on the
 * picture its cube stands. The draw order tests need no runtime: they fill a DrawList by hand and
 * compare the indices that come back.
 */
#include "engine/graphics/graphics.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/engine.h"
#include "engine/graphics/color.h"
#include "engine/graphics/draw_order.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shadow_box.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "support/demo_scene.h"

using namespace engine;

namespace {

// Each call builds a new mesh. Tests that compare or group by mesh pointer rely on two calls
// giving two different meshes.
std::shared_ptr<Mesh> Cube() {
  auto m = std::make_shared<Mesh>();
  shapes::Add(*m, shapes::RoundedBox{{2, 2, 2}, 0, 0}, Rgb(0xFFFFFF));
  return m;
}

enum class Seen { None, Visible, ShadowOnly };

// Filled by position. The expected result comes after the members with defaults, so a case has to
// spell those out to reach it.
struct CullCase {
  const char* name;
  // Where the cube stands, as screen pixels of the ground plus a push along the ground.
  glm::vec2 screen;
  glm::vec3 push;
  bool castShadow = true;
  int layer = 0;
  bool active = true, enabled = true;
  Seen expected;
};

class Culling : public ::testing::TestWithParam<CullCase> {};

TEST_P(Culling, OnlyWhatTheViewOrItsShadowsNeedIsCollected) {
  const CullCase& c = GetParam();
  Runtime rt;
  Camera& cam = test_support::MakeParkCamera({0, 0, 0}, 20);
  // Clears bit 5 only, so a cube on layer 5 is hidden from this camera and one on layer 0 is not.
  cam.cullingMask = ~(1u << 5);
  Ray ray = cam.ScreenPointToRay(c.screen);
  // The ray meets y = 0 where origin.y + t * direction.y = 0. From a height of 10 with direction.y
  // = -0.5, t is 20. The ray must not run level with the ground, or this divides by zero.
  glm::vec3 ground = ray.At(-ray.origin.y / ray.direction.y) + c.push;
  SceneObject& o = SceneObject::Create("Cube");
  o.GetTransform().SetLocalPosition(ground);
  o.SetLayer(c.layer);
  MeshRenderer& r = o.Add<MeshRenderer>(Cube());
  r.castShadow = c.castShadow;
  o.SetActive(c.active);
  r.SetEnabled(c.enabled);

  Graphics& g = rt.Service<Graphics>();
  g.DrawFrame();
  const auto& items = g.LastList().items;
  // Only the first item is looked at; the size check below makes sure no second one hides behind
  // it. A visible cube that also casts is a single item, not two.
  Seen seen = items.empty() ? Seen::None : items[0].shadowOnly ? Seen::ShadowOnly : Seen::Visible;
  EXPECT_EQ(int(seen), int(c.expected));
  EXPECT_LE(items.size(), 1u);
}

// The sun is to the upper left: a caster just past the left edge throws its shadow into view.
const glm::vec3 kLeft = glm::normalize(glm::vec3(0.643f, 0, -0.766f));
// The picture is 540 wide, so x = 0 and x = 540 are its edges. The two left cases differ only in
// castShadow, which shows that the shadow alone brings the cube in. On the right the shadow falls
// further away from the view, so even a caster is dropped. Test names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Graphics, Culling,
    ::testing::Values(
        CullCase{"Centre", {270, 480}, {}, true, 0, true, true, Seen::Visible},
        CullCase{"FarAway", {270, 480}, {400, 0, 400}, true, 0, true, true, Seen::None},
        CullCase{"PastLeftEdgeCasting", {0, 480}, kLeft * 4.0f, true, 0, true, true, Seen::ShadowOnly},
        CullCase{"PastLeftEdgeNotCasting", {0, 480}, kLeft * 4.0f, false, 0, true, true, Seen::None},
        CullCase{"WellPastRightEdgeCasting", {540, 480}, -kLeft * 14.0f, true, 0, true, true, Seen::None},
        CullCase{"MaskedLayer", {270, 480}, {}, true, 5, true, true, Seen::None},
        CullCase{"Inactive", {270, 480}, {}, true, 0, false, true, Seen::None},
        CullCase{"Disabled", {270, 480}, {}, true, 0, true, false, Seen::None}),
    [](const auto& info) { return std::string(info.param.name); });

// A renderer with a shadow mesh of its own draws its mesh without a shadow and casts from
// the other; out of view only the other goes in, and a faded one casts nothing.
TEST(Graphics, AShadowMeshCastsInsteadOfTheMesh) {
  struct Case {
    const char* name;
    glm::vec2 screen;
    glm::vec3 push;
    float alpha;
    std::vector<std::pair<bool, bool>> items;  // (the shadow mesh, shadow only) of each
  };
  const Case cases[] = {
      {"in view", {270, 480}, {}, 1, {{false, false}, {true, true}}},
      {"its shadow in view", {0, 480}, kLeft * 4.0f, 1, {{true, true}}},
      {"faded", {270, 480}, {}, 0.5f, {{false, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh runtime for each case keeps the cubes of earlier cases out of the list.
    Runtime rt;
    Camera& cam = test_support::MakeParkCamera({0, 0, 0}, 20);
    Ray ray = cam.ScreenPointToRay(c.screen);
    SceneObject& o = SceneObject::Create("Cube");
    o.GetTransform().SetLocalPosition(ray.At(-ray.origin.y / ray.direction.y) + c.push);
    MeshRenderer& r = o.Add<MeshRenderer>(Cube());
    r.shadowMesh = Cube();
    r.tint.a = c.alpha;
    Graphics& g = rt.Service<Graphics>();
    g.DrawFrame();
    const auto& items = g.LastList().items;
    // Must stop the test on a mismatch, because the loop indexes the expected items with the same
    // i.
    ASSERT_EQ(items.size(), c.items.size());
    for (size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(items[i].mesh == r.shadowMesh, c.items[i].first) << i;
      EXPECT_EQ(items[i].shadowOnly, c.items[i].second) << i;
      // Casting goes with the shadow mesh: its item casts, the item of the visible mesh does not.
      EXPECT_EQ(items[i].castShadow, c.items[i].first) << i;
    }
  }
}

TEST(Graphics, ShadowBoxFramesTheViewAndMovesInWholeTexels) {
  Runtime rt;
  Camera& cam = test_support::MakeParkCamera({0, 0, 0}, 50);
  glm::vec3 light = glm::normalize(glm::vec3(-0.5f, -0.85f, 0.2f));
  const int texels = 2048;
  // The inverse view-projection takes the corners of clip space back to the world, which gives the
  // volume the box has to cover.
  ShadowBox box = FitShadowBox(glm::inverse(cam.ViewProjection()), light, texels);
  for (glm::vec2 corner : {glm::vec2(0, 0), {540, 0}, {0, 960}, {540, 960}, {270, 480}}) {
    Ray ray = cam.ScreenPointToRay(corner);
    glm::vec3 ground = ray.At(-ray.origin.y / ray.direction.y);
    glm::vec4 clip = box.matrix * glm::vec4(ground, 1);
    EXPECT_LT(std::abs(clip.x), 1.0f);
    EXPECT_LT(std::abs(clip.y), 1.0f);
    EXPECT_LT(std::abs(clip.z), 1.0f);
  }
  // Light-space texels are square-ish, not stretched over a box much bigger than the view.
  EXPECT_LT(box.extent, 260);

  // An uneven step, so that a box that simply followed the camera would almost surely land between
  // texels and make shadow edges crawl.
  cam.GetTransform().SetLocalPosition(cam.GetTransform().LocalPosition() + glm::vec3(0.37f, 0, -1.91f));
  ShadowBox moved = FitShadowBox(glm::inverse(cam.ViewProjection()), light, texels);
  glm::vec4 a = box.matrix * glm::vec4(3, 0, 5, 1), b = moved.matrix * glm::vec4(3, 0, 5, 1);
  // Clip space is 2 wide over 2048 texels, so one texel is 2 / 2048 and multiplying by 1024 turns
  // the shift of a fixed world point into texels. It has to be a whole number, give or take float
  // error.
  glm::vec2 shift = (glm::vec2(b) - glm::vec2(a)) * (texels * 0.5f);
  EXPECT_NEAR(shift.x, std::round(shift.x), 0.02f);
  EXPECT_NEAR(shift.y, std::round(shift.y), 0.02f);
}

TEST(Graphics, OverlaysRunInOrderUntilDisposed) {
  Runtime rt;
  Graphics& g = rt.Service<Graphics>();
  std::string calls;
  auto b = g.AddOverlay([&](DrawList&) { calls += "b"; }, 5);
  // Added second but with the lowest order, so it runs first; b and c tie at 5 and keep the order
  // they were added in.
  auto a = g.AddOverlay([&](DrawList&) { calls += "a"; }, 0);
  auto c = g.AddOverlay([&](DrawList&) { calls += "c"; }, 5);
  g.DrawFrame();
  EXPECT_EQ(calls, "abc");
  b.Dispose();
  calls.clear();
  g.DrawFrame();
  EXPECT_EQ(calls, "ac");
}

TEST(Graphics, AFailingRendererEndsOnlyItsOwnDrawing) {
  struct Broken : MeshRenderer {
    void Collect(const DrawView&, std::vector<DrawItem>&) override { throw std::runtime_error("broken"); }
  };
  Runtime rt;
  test_support::MakeParkCamera({0, 0, 0}, 20);
  // Has a mesh like the fine one, so the throw is all that sets it apart.
  SceneObject::Create("Broken").Add<Broken>().mesh = Cube();
  SceneObject::Create("Fine").Add<MeshRenderer>(Cube());
  // The failure is expected, so logging is silenced for this frame only and switched back on for
  // later tests.
  Log::SetQuiet(true);
  rt.Service<Graphics>().DrawFrame();
  Log::SetQuiet(false);
  EXPECT_EQ(rt.Service<Graphics>().LastList().items.size(), 1u);
}

// ---------------------------------------------------------------- draw order

DrawItem Item(std::shared_ptr<const Mesh> mesh, glm::vec3 at, int layer = 0, int order = 0,
              bool transparent = true) {
  DrawItem d;
  d.mesh = std::move(mesh);
  // Column 3 of a glm matrix is the translation.
  d.model[3] = glm::vec4(at, 1);
  d.sortingLayer = layer;
  d.sortingOrder = order;
  d.transparent = transparent;
  return d;
}

TEST(DrawOrder, TransparentByLayerThenOrderThenFarFirst) {
  DrawList list;
  list.view = glm::mat4(1);  // looking along +z from the origin: bigger z is further
  auto quad = Cube();
  // index: layer, order, depth
  list.items = {Item(quad, {0, 0, 10}, 1, 0),         // 0
                Item(quad, {0, 0, 50}, 0, 0),         // 1
                Item(quad, {0, 0, 20}, 0, 0),         // 2
                Item(quad, {0, 0, 90}, 0, 1),         // 3
                Item(quad, {0, 0, 20}, 0, 0),         // 4: ties with 2, keeps list order
                Item(quad, {0, 0, 5}, 0, 0, false)};  // opaque: not in this pass
  // Layer 0, order 0 comes first with depths 50, 20, 20, then order 1 although it is furthest at
  // 90, and layer 1 last.
  std::vector<uint32_t> expected = {1, 2, 4, 3, 0};
  EXPECT_EQ(TransparentOrder(list), expected);
}

TEST(DrawOrder, OpaqueItemsSharingAMeshSitTogether) {
  DrawList list;
  auto a = Cube(), b = Cube();
  list.items = {Item(a, {}, 0, 0, false), Item(b, {}, 0, 0, false), Item(a, {}, 0, 0, false),
                Item(b, {}, 0, 0, false)};
  list.items[3].shadowOnly = true;
  // The flag decides whether shadow-only items take part, so index 3 is missing from the second
  // list.
  std::vector<uint32_t> withShadows = OpaqueOrder(list, true), picture = OpaqueOrder(list, false);
  EXPECT_EQ(withShadows, (std::vector<uint32_t>{0, 2, 1, 3}));
  EXPECT_EQ(picture, (std::vector<uint32_t>{0, 2, 1}));
}

}  // namespace
