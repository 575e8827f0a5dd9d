#include "platform/gl_renderer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/graphics/color.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/shapes.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "support/demo_scene.h"
#include "support/offscreen_gl.h"

using namespace engine;
using namespace engine::shapes;

namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  // x, y in engine screen pixels (from the bottom left).
  glm::ivec3 At(glm::vec2 p) const {
    int x = std::clamp(int(p.x), 0, width - 1), y = std::clamp(height - 1 - int(p.y), 0, height - 1);
    const uint8_t* c = &rgba[(size_t(y) * width + x) * 4];
    return {c[0], c[1], c[2]};
  }
  static float Luma(glm::ivec3 c) { return 0.3f * float(c.r) + 0.59f * float(c.g) + 0.11f * float(c.b); }
};

class GlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!test_support::MakeOffscreenGl(why)) GTEST_SKIP() << "no GLES 3.0 context: " << why;
    rt = std::make_unique<Runtime>();
    InstallEngine(*rt);
  }
  void TearDown() override {
    if (rt) rt->Service<Graphics>().SetRenderer(nullptr);
    rt.reset();
    renderer.reset();
  }
  void UseRenderer(int samples = 4, size_t mergedTriangles = 1000, bool edgeFilter = false,
                   size_t trianglesPerPart = 0, bool keepStillPicture = true) {
    renderer = std::make_unique<platform::GlRenderer>(platform::GlRenderer::Options{
        samples, mergedTriangles, edgeFilter, trianglesPerPart, keepStillPicture});
    rt->Service<Graphics>().SetRenderer(renderer.get());
  }
  Picture Draw() {
    rt->Step(1.0f / 60);
    Picture p;
    EXPECT_TRUE(renderer->ReadPixels(p.width, p.height, p.rgba));
    return p;
  }
  static void MaybeSave(const Picture& p, const char* name) {
    if (const char* dir = std::getenv("DOGPARK_SHOT_DIR")) {
      std::filesystem::create_directories(dir);
      test_support::SavePng(std::string(dir) + "/" + name, p.width, p.height, p.rgba);
    }
  }

  std::unique_ptr<platform::GlRenderer> renderer;
  std::unique_ptr<Runtime> rt;
};

std::shared_ptr<Mesh> Solid(const RoundedBox& box, glm::u8vec4 colour) {
  auto m = std::make_shared<Mesh>();
  Add(*m, box, colour);
  return m;
}

MeshRenderer& Place(std::shared_ptr<Mesh> mesh, glm::vec3 at, WorldShader shader = WorldShader::Lit) {
  SceneObject& o = SceneObject::Create("Item");
  o.GetTransform().SetLocalPosition(at);
  return o.Add<MeshRenderer>(std::move(mesh), shader);
}

TEST_F(GlRendererTest, ShadowFallsAwayFromTheSunAndIsDarkerThanLitGround) {
  UseRenderer();
  Camera& cam = test_support::MakeParkCamera({0, 0, 0}, 12);
  auto ground = std::make_shared<Mesh>();
  Add(*ground, Plane{{200, 200}}, Rgb(0x8FD16A));
  Place(ground, {0, 0, 0}).castShadow = false;
  Place(Solid({{2, 4, 2}, 0.2f, 1}, Rgb(0xFFFFFF)), {0, 0, 0});
  Picture pic = Draw();
  MaybeSave(pic, "shadow.png");

  // Where the light through the box's upper middle meets the ground, and as far on the
  // other side of the box, towards the sun.
  glm::vec3 d = glm::normalize(rt->Service<Graphics>().light.direction);
  glm::vec3 hit = glm::vec3(0, 2.5f, 0) + d * (2.5f / -d.y);
  glm::vec3 sunward = glm::vec3(-hit.x, 0, -hit.z) * 1.6f;
  float shadow = Picture::Luma(pic.At(glm::vec2(cam.WorldToScreenPoint(hit))));
  float lit = Picture::Luma(pic.At(glm::vec2(cam.WorldToScreenPoint(sunward))));
  EXPECT_LT(shadow, lit * 0.85f) << "shadow " << shadow << " lit " << lit;
  EXPECT_GT(shadow, lit * 0.35f) << "a shadow is soft, never black";
}

// A dark unlit box on a white background, and a dark slanted triangle in the interface:
// count the pixels of each that are neither dark nor white.
TEST_F(GlRendererTest, MultisamplingOrTheEdgeFilterSoftensTheWorldNotTheInterface) {
  Camera& cam = test_support::MakeParkCamera({0, 0, 0}, 10);
  cam.clearColor = glm::vec4(1);
  auto box = Solid({{4, 4, 4}, 0, 0}, Rgb(0x000000));
  Place(box, {0, 0, 0}, WorldShader::Unlit).castShadow = false;
  auto overlay = rt->Service<Graphics>().AddOverlay([](DrawList& list) {
    uint32_t base = uint32_t(list.overlayVertices.size());
    for (glm::vec2 p : {glm::vec2(20, 20), glm::vec2(200, 60), glm::vec2(60, 180)})
      list.overlayVertices.push_back({p, {0, 0}, {0, 0, 0, 255}});
    list.overlayIndices.insert(list.overlayIndices.end(), {base, base + 1, base + 2});
    list.overlayBatches.push_back({nullptr, OverlayShader::Color, false, {}, 0, 3});
  });
  struct Case {
    int samples;
    bool edgeFilter;
    bool worldSoft, interfaceSoft;
  } cases[] = {{0, false, false, false}, {4, false, true, true}, {0, true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.samples << " samples, filter " << c.edgeFilter);
    UseRenderer(c.samples, 1000, c.edgeFilter);
    Picture pic = Draw();
    int world = 0, ui = 0;
    for (int y = 0; y < pic.height; ++y)
      for (int x = 0; x < pic.width; ++x) {
        int r = pic.At({float(x), float(y)}).r;
        if (r > 20 && r < 235) ++((x < 220 && y < 200) ? ui : world);
      }
    EXPECT_EQ(world > 300, c.worldSoft) << world;
    EXPECT_EQ(ui > 100, c.interfaceSoft) << ui;
  }
  overlay.Dispose();
}

TEST_F(GlRendererTest, OverlayDrawsOverTheWorldInBatchOrderWithClipping) {
  UseRenderer();
  test_support::MakeParkCamera({0, 0, 0}, 10);
  Place(Solid({{30, 2, 30}, 0, 0}, Rgb(0xFF0000)), {0, -1, 0}, WorldShader::Unlit);
  auto overlay = rt->Service<Graphics>().AddOverlay([](DrawList& list) {
    auto quad = [&](glm::vec2 a, glm::vec2 b, glm::u8vec4 c) {
      uint32_t base = uint32_t(list.overlayVertices.size());
      list.overlayVertices.push_back({{a.x, a.y}, {0, 0}, c});
      list.overlayVertices.push_back({{b.x, a.y}, {1, 0}, c});
      list.overlayVertices.push_back({{b.x, b.y}, {1, 1}, c});
      list.overlayVertices.push_back({{a.x, b.y}, {0, 1}, c});
      list.overlayIndices.insert(list.overlayIndices.end(),
                                 {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    quad({0, 0}, {540, 960}, {0, 0, 128, 128});  // half-transparent blue everywhere, premultiplied
    quad({100, 800}, {300, 900}, {255, 255, 255, 255});
    quad({0, 0}, {540, 960}, {0, 255, 0, 255});  // clipped to a small square
    OverlayBatch all{nullptr, OverlayShader::Color, false, {}, 0, 12};
    OverlayBatch clipped{nullptr, OverlayShader::Color, true, {400, 100, 50, 50}, 12, 6};
    list.overlayBatches = {all, clipped};
  });
  Picture pic = Draw();
  glm::ivec3 tinted = pic.At({270, 480}), white = pic.At({200, 850}), green = pic.At({425, 125}),
             outside = pic.At({380, 125});
  EXPECT_NEAR(tinted.r, 127, 3);  // red world under half blue, premultiplied blending
  EXPECT_NEAR(tinted.b, 128, 3);
  EXPECT_EQ(white, glm::ivec3(255));
  EXPECT_EQ(green, glm::ivec3(0, 255, 0));
  EXPECT_NEAR(outside.g, 0, 3) << "the scissor keeps the last quad in its square";
  // Rows come from the top: the white quad near the top of the screen is in the first rows.
  EXPECT_EQ(pic.rgba[(size_t(100) * pic.width + 200) * 4], 255);
  overlay.Dispose();
}

TEST_F(GlRendererTest, TintAlphaFadesAMeshOverWhatIsBehind) {
  UseRenderer(0);
  Camera& cam = test_support::MakeParkCamera({0, 0, 0}, 10);
  cam.clearColor = glm::vec4(0, 0, 1, 1);
  Place(Solid({{4, 4, 4}, 0, 0}, Rgb(0xFF0000)), {0, 0, 0}, WorldShader::Unlit).tint = {1, 1, 1, 0.5f};
  glm::ivec3 c = Draw().At({270, 480});
  EXPECT_NEAR(c.r, 128, 3);
  EXPECT_NEAR(c.b, 127, 3);
}

TEST_F(GlRendererTest, ItemsSharingAMeshAreOneCall) {
  UseRenderer();
  test_support::MakeParkCamera({0, 0, 0}, 30);
  auto tree = test_support::TreeMesh();
  for (int i = 0; i < 40; ++i) Place(tree, {float(i % 8) * 4 - 14, 0, float(i / 8) * 4 - 8});
  Draw();
  const DrawStats& s = rt->Service<Graphics>().LastStats();
  EXPECT_EQ(s.drawCalls, 2) << "one for the shadow, one for the picture";
  EXPECT_EQ(s.triangles, int(tree->TriangleCount()) * 40);
}

// Merged on the CPU, small meshes must look as their own instanced calls do: turned,
// stretched, mirrored, tinted, lit, shadowed and textured.
TEST_F(GlRendererTest, MergedSmallMeshesDrawAsTheirOwnCallsDo) {
  test_support::MakeParkCamera({0, 0, 0}, 10);
  auto ground = std::make_shared<Mesh>();
  Add(*ground, Plane{{60, 60}}, Rgb(0x8FD16A));
  Place(ground, {0, 0, 0}).castShadow = false;
  auto tree = test_support::TreeMesh();
  auto box = Solid({{2, 3, 2}, 0.3f, 2}, Rgb(0xC98F56));
  MeshRenderer& turned = Place(tree, {-4, 0, 2});
  turned.GetTransform().SetLocalEuler({0, 40, 0});
  turned.GetTransform().SetLocalScale({1.5f, 0.7f, 1});
  Place(tree, {3, 0, -3}).GetTransform().SetLocalScale({-1, 1, 1});
  Place(box, {1, 0, 4}).tint = {0.5f, 0.8f, 1, 1};
  MeshRenderer& textured = Place(box, {-2, 0, -5}, WorldShader::Unlit);
  textured.texture = rt->Service<Graphics>().SoftDotTexture();
  textured.castShadow = false;

  auto picture = [&](size_t mergedTriangles, size_t trianglesPerPart = 0) {
    UseRenderer(4, mergedTriangles, false, trianglesPerPart);
    Picture p = Draw();
    return std::make_pair(p, rt->Service<Graphics>().LastStats());
  };
  auto [own, ownStats] = picture(0);
  auto [merged, mergedStats] = picture(1000);
  // Handed over in parts of a few triangles, within merged batches and across calls, the
  // picture is the very same.
  auto [parts, partsStats] = picture(1000, 7);
  EXPECT_EQ(partsStats.triangles, mergedStats.triangles);
  EXPECT_GT(partsStats.drawCalls, mergedStats.drawCalls);
  EXPECT_TRUE(parts.rgba == merged.rgba);
  EXPECT_EQ(mergedStats.triangles, ownStats.triangles);
  EXPECT_LT(mergedStats.drawCalls, ownStats.drawCalls);
  EXPECT_EQ(mergedStats.drawCalls, 3) << "the shadows, the lit and the textured";
  int differ = 0;
  for (size_t i = 0; i < own.rgba.size(); ++i)
    if (std::abs(int(own.rgba[i]) - int(merged.rgba[i])) > 8) ++differ;
  EXPECT_LT(differ, 40) << "of " << own.rgba.size() << " channels";
}

TEST_F(GlRendererTest, ChangedAndFreedMeshesAreUploadedAndReleased) {
  UseRenderer(0);
  Camera& cam = test_support::MakeParkCamera({0, 0, 0}, 10);
  cam.clearColor = glm::vec4(0, 0, 0, 1);
  auto mesh = Solid({{4, 4, 4}, 0, 0}, Rgb(0xFF0000));
  MeshRenderer& r = Place(mesh, {0, 0, 0}, WorldShader::Unlit);
  glm::vec2 centre(270, 480);
  EXPECT_EQ(Draw().At(centre), glm::ivec3(255, 0, 0));
  for (auto& v : mesh->vertices) v.color = Rgb(0x0000FF);
  mesh->Changed();
  EXPECT_EQ(Draw().At(centre), glm::ivec3(0, 0, 255));
  // A new mesh in place of the old: the old one's id is released and the new one drawn.
  r.mesh = Solid({{4, 4, 4}, 0, 0}, Rgb(0x00FF00));
  mesh.reset();
  EXPECT_EQ(Draw().At(centre), glm::ivec3(0, 255, 0));
  EXPECT_TRUE(TakeReleasedGpuIds().empty()) << "the renderer took them";
}

// The still casters' depth is kept between frames: it must follow a still caster that
// moves or goes and a new view, while a caster that moves every frame is drawn over it.
TEST_F(GlRendererTest, KeptShadowsFollowWhatMovesOrGoes) {
  for (size_t mergedTriangles : {size_t(0), size_t(1000)}) {  // instanced and merged casters
    SCOPED_TRACE(mergedTriangles);
    rt.reset();
    rt = std::make_unique<Runtime>();
    InstallEngine(*rt);
    UseRenderer(4, mergedTriangles);
    Camera& cam = test_support::MakeParkCamera({0, 0, 0}, 20);
    auto ground = std::make_shared<Mesh>();
    Add(*ground, Plane{{300, 300}}, Rgb(0x8FD16A));
    Place(ground, {0, 0, 0}).castShadow = false;
    auto box = Solid({{2, 4, 2}, 0.2f, 1}, Rgb(0xFFFFFF));
    MeshRenderer& post = Place(box, {-6, 0, 0});
    // Stays, so the kept depth is never empty; its own mesh, as the post's is seen moving.
    Place(Solid({{2, 4, 2}, 0.2f, 1}, Rgb(0xFFFFFF)), {0, 0, 8});
    MeshRenderer& trotter = Place(Solid({{2, 4, 2}, 0.2f, 1}, Rgb(0xFFFFFF)), {6, 0, -2});
    const int trotterTriangles = int(trotter.mesh->TriangleCount());

    // Where the sun through a box's upper middle meets the ground, against open lit
    // ground in the top corner.
    glm::vec3 d = glm::normalize(rt->Service<Graphics>().light.direction);
    auto shaded = [&](const Picture& pic, glm::vec3 at) {
      glm::vec3 hit = at + glm::vec3(0, 2.5f, 0) + d * (2.5f / -d.y);
      float shadow = Picture::Luma(pic.At(glm::vec2(cam.WorldToScreenPoint(hit))));
      float lit = Picture::Luma(pic.At({10, float(pic.height - 10)}));
      return shadow < lit * 0.85f;
    };
    auto settle = [&] {
      Picture p;
      for (int i = 0; i < 40; ++i) {
        trotter.GetTransform().SetLocalPosition(trotter.GetTransform().LocalPosition() -
                                                glm::vec3(0, 0, 0.03f));
        p = Draw();
      }
      return p;
    };

    Picture pic = settle();
    EXPECT_TRUE(shaded(pic, post.GetTransform().Position()));
    EXPECT_TRUE(shaded(pic, trotter.GetTransform().Position())) << "the moving one is drawn each frame";
    EXPECT_EQ(rt->Service<Graphics>().LastStats().shadowTriangles, trotterTriangles)
        << "the still one comes from the kept depth";

    post.GetTransform().SetLocalPosition({-6, 0, 6});
    pic = Draw();
    EXPECT_FALSE(shaded(pic, {-6, 0, 0})) << "moved";
    EXPECT_TRUE(shaded(pic, {-6, 0, 6}));

    settle();
    cam.GetTransform().SetLocalPosition(cam.GetTransform().LocalPosition() +
                                        glm::vec3(-2.6f, 0, 3.1f));  // across the view
    pic = Draw();
    EXPECT_TRUE(shaded(pic, {0, 0, 8})) << "a new view";

    settle();
    SceneObject::Destroy(&post.Owner());
    rt->Step(1.0f / 60);  // destruction is deferred to the end of the frame
    pic = Draw();
    EXPECT_FALSE(shaded(pic, {-6, 0, 6})) << "removed";
    EXPECT_TRUE(shaded(pic, trotter.GetTransform().Position()));

    // Nothing moves: the kept depth is read as it is.
    SceneObject::Destroy(&trotter.Owner());
    for (int i = 0; i < 4; ++i) pic = Draw();
    EXPECT_TRUE(shaded(pic, {0, 0, 8}));
    EXPECT_EQ(rt->Service<Graphics>().LastStats().shadowTriangles, 0);
  }
}

// What stands still is drawn once into a kept picture and shaded each frame: the frame must
// look as if all of it were drawn, with the shadow of what moves falling on what stands, and
// follow anything that moves, goes, changes its tint or is lit anew.
TEST_F(GlRendererTest, AKeptPictureLooksAsTheWorldDrawnAnew) {
  for (size_t mergedTriangles : {size_t(0), size_t(1000)}) {  // instanced and merged
    SCOPED_TRACE(mergedTriangles);
    rt.reset();
    rt = std::make_unique<Runtime>();
    InstallEngine(*rt);
    Camera& cam = test_support::MakeParkCamera({0, 0, 0}, 12);
    auto ground = std::make_shared<Mesh>();
    Add(*ground, Plane{{300, 300}}, Rgb(0x8FD16A));
    Place(ground, {0, 0, 0}).castShadow = false;
    MeshRenderer& post = Place(Solid({{2, 4, 2}, 0.2f, 1}, Rgb(0xFFFFFF)), {-4, 0, 0});
    MeshRenderer& tree = Place(test_support::TreeMesh(), {3, 0, 4});
    MeshRenderer& stone = Place(Solid({{2, 1, 2}, 0.4f, 2}, Rgb(0x9A9A9A)), {2, 0, -4});
    // Moves every frame, behind the post and through the tree's shadow.
    MeshRenderer& trotter = Place(Solid({{1.5f, 2, 3}, 0.3f, 1}, Rgb(0xC98F56)), {-2, 0, 3});
    const int trotterTriangles = int(trotter.mesh->TriangleCount());
    auto trot = [&] {
      trotter.GetTransform().SetLocalPosition(trotter.GetTransform().LocalPosition() +
                                              glm::vec3(0.02f, 0, 0));
    };
    // The same frame drawn anew by a renderer that keeps nothing, channel by channel.
    auto matchesAnew = [&](const Picture& kept) {
      auto keeping = std::move(renderer);
      UseRenderer(0, mergedTriangles, false, 0, false);
      Picture anew = Draw();
      renderer = std::move(keeping);
      rt->Service<Graphics>().SetRenderer(renderer.get());
      int far = 0, worst = 0;
      for (size_t i = 0; i < anew.rgba.size(); ++i) {
        int d = std::abs(int(anew.rgba[i]) - int(kept.rgba[i]));
        worst = std::max(worst, d);
        if (d > 3) ++far;
      }
      EXPECT_LT(far, 30) << "of " << anew.rgba.size() << " channels; the worst " << worst;
      return far < 30;
    };
    // Until the picture is kept: the still ones have stood for half a second.
    auto settle = [&] {
      Picture p;
      for (int i = 0; i < 400; ++i) {
        trot();
        p = Draw();
        if (rt->Service<Graphics>().LastStats().keptPicture) break;
      }
      EXPECT_TRUE(rt->Service<Graphics>().LastStats().keptPicture);
      return p;
    };

    UseRenderer(0, mergedTriangles);
    Picture pic = settle();
    EXPECT_EQ(rt->Service<Graphics>().LastStats().triangles, trotterTriangles) << "only the one that moves";
    MaybeSave(pic, "kept-picture.png");
    matchesAnew(pic);

    post.GetTransform().SetLocalPosition({-4, 0, -3});
    pic = Draw();
    EXPECT_FALSE(rt->Service<Graphics>().LastStats().keptPicture) << "moved";
    matchesAnew(pic);

    settle();
    tree.tint = {1, 0.4f, 0.4f, 1};
    pic = Draw();
    EXPECT_FALSE(rt->Service<Graphics>().LastStats().keptPicture) << "a new tint";
    matchesAnew(pic);

    settle();
    rt->Service<Graphics>().light.color *= 0.5f;
    pic = Draw();
    EXPECT_FALSE(rt->Service<Graphics>().LastStats().keptPicture) << "a new light";
    matchesAnew(pic);

    // Having moved or changed, the post and the tree are drawn each frame from now on; the
    // stone is still in the picture.
    settle();
    SceneObject::Destroy(&stone.Owner());
    Draw();  // destruction is deferred to the end of the frame
    pic = Draw();
    EXPECT_FALSE(rt->Service<Graphics>().LastStats().keptPicture) << "gone";
    matchesAnew(pic);

    cam.GetTransform().SetLocalPosition(cam.GetTransform().LocalPosition() + glm::vec3(-2.6f, 0, 3.1f));
    pic = settle();
    matchesAnew(pic);
  }
}

// A mesh that gave its vertices to the driver draws on from the driver's copy, also once it
// would otherwise be merged on the CPU (here: when it stops fading).
TEST_F(GlRendererTest, AMeshThatGaveAwayItsVerticesDrawsOn) {
  UseRenderer(0, 1000);
  Camera& cam = test_support::MakeParkCamera({0, 0, 0}, 10);
  cam.clearColor = glm::vec4(0, 0, 0, 1);
  auto mesh = Solid({{4, 4, 4}, 0, 0}, Rgb(0xFF0000));
  mesh->releaseVerticesOnUpload = true;
  const size_t triangles = mesh->TriangleCount();
  MeshRenderer& r = Place(mesh, {0, 0, 0}, WorldShader::Unlit);
  r.tint = {1, 1, 1, 0.5f};
  glm::vec2 centre(270, 480);
  EXPECT_NEAR(Draw().At(centre).r, 128, 3);
  EXPECT_TRUE(mesh->vertices.empty());
  EXPECT_EQ(mesh->TriangleCount(), triangles);
  r.tint = glm::vec4(1);
  EXPECT_EQ(Draw().At(centre), glm::ivec3(255, 0, 0));
  EXPECT_EQ(rt->Service<Graphics>().LastStats().triangles, int(triangles));
}

// The little park, drawn at the park's lens and close up. DOGPARK_SHOT_DIR keeps the pictures.
TEST_F(GlRendererTest, DemoSceneDraws) {
  UseRenderer();
  std::string folder = ::testing::TempDir() + "/dogpark-demo";
  for (float lens : {16.0f, 50.0f}) {
    rt.reset();  // one runtime at a time
    rt = std::make_unique<Runtime>();
    InstallEngine(*rt);
    rt->Service<Graphics>().SetRenderer(renderer.get());
    test_support::DemoScene scene = test_support::BuildDemoScene(lens, folder);
    rt->Service<Graphics>().SetDrawEnabled(false);
    for (int i = 0; i < 20; ++i) rt->Step(1.0f / 60);  // the sparkles in mid-air
    rt->Service<Graphics>().SetDrawEnabled(true);
    Picture pic = Draw();
    MaybeSave(pic, lens < 20 ? "demo-close.png" : "demo-park.png");
    const DrawStats& s = rt->Service<Graphics>().LastStats();
    EXPECT_GT(s.triangles, 1000);
    EXPECT_GT(scene.burst->ParticleCount(), 0u);
    // The coin hangs over the house: its gold shows where it is.
    glm::vec3 coin = scene.camera->WorldToScreenPoint(scene.coin->GetTransform().Position());
    glm::ivec3 c = pic.At(glm::vec2(coin));
    EXPECT_GT(c.r, 200);
    EXPECT_LT(c.b, 120);
  }
}

// Timing at the park's size: DOGPARK_BENCH=1 to run.
TEST_F(GlRendererTest, BenchCrowd) {
  if (!std::getenv("DOGPARK_BENCH")) GTEST_SKIP() << "set DOGPARK_BENCH=1 to time a crowded frame";
  UseRenderer();
  test_support::MakeParkCamera({0, 0, 0}, 50);
  SceneObject& root = SceneObject::Create("Crowd");
  test_support::BuildCrowd(root, 24000);
  auto ground = std::make_shared<Mesh>();
  Add(*ground, Plane{{600, 600}}, Rgb(0x8FD16A));
  Place(ground, {0, 0, 0}).castShadow = false;
  for (bool shadows : {false, true})
    for (int samples : {0, 4}) {
      UseRenderer(samples);
      rt->Service<Graphics>().light.shadows = shadows;
      for (int i = 0; i < 5; ++i) Draw();
      std::vector<double> ms;
      for (int i = 0; i < 20; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        rt->Step(1.0f / 60);
        int w, h;
        std::vector<uint8_t> px;
        renderer->ReadPixels(w, h, px);  // waits for the frame to finish
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
      }
      std::sort(ms.begin(), ms.end());
      const DrawStats& s = rt->Service<Graphics>().LastStats();
      // What the read-back itself costs, and a step that only builds the list.
      auto t0 = std::chrono::steady_clock::now();
      int w, h;
      std::vector<uint8_t> px;
      renderer->ReadPixels(w, h, px);
      double readMs =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      rt->Service<Graphics>().SetDrawEnabled(false);
      t0 = std::chrono::steady_clock::now();
      rt->Step(1.0f / 60);
      double listMs =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      rt->Service<Graphics>().SetDrawEnabled(true);
      std::printf(
          "shadows %d samples %d: median %.2f ms (read-back %.2f, list %.2f), %d triangles, %d shadow "
          "triangles, %d calls\n",
          shadows, samples, ms[ms.size() / 2], readMs, listMs, s.triangles, s.shadowTriangles, s.drawCalls);
    }
}

}  // namespace
