#include "engine/graphics/static_batch.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/graphics/color.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/scene_object.h"
#include "support/demo_scene.h"

using namespace engine;

namespace {

TEST(StaticBatch, MergesByRegionAndKindKeepingWorldPlaceAndTint) {
  Runtime rt;
  test_support::MakeParkCamera({103, 0, 2}, 50);
  auto cube = std::make_shared<Mesh>();
  shapes::Add(*cube, shapes::RoundedBox{{2, 2, 2}, 0, 0}, Rgb(0xFFFFFF));
  SceneObject& root = SceneObject::Create("Scenery");
  root.GetTransform().SetLocalPosition({100, 0, 0});  // the merged meshes live in the root's space
  auto put = [&](glm::vec3 at, glm::vec4 tint = glm::vec4(1), bool shadow = true) {
    SceneObject& o = SceneObject::Create("Part", &root);
    o.GetTransform().SetLocalPosition(at);
    MeshRenderer& r = o.Add<MeshRenderer>(cube);
    r.tint = tint;
    r.castShadow = shadow;
    return &r;
  };
  put({1, 0, 1}, {1, 0, 0, 1});
  put({5, 0, 3});
  put({6, 0, 2}, glm::vec4(1), false);                    // same region, other kind
  put({300, 0, 0});                                       // another region
  MeshRenderer* glass = put({2, 0, 2}, {1, 1, 1, 0.5f});  // transparent: left alone

  StaticBatch::Result r = StaticBatch::Combine(root, 48);
  EXPECT_EQ(r.merged, 4);
  EXPECT_EQ(r.meshes, 3);
  EXPECT_TRUE(glass->Enabled());

  SceneObject *a = root.Find("StaticBatch 2 0"), *b2 = root.Find("StaticBatch 2 0 (2)");
  ASSERT_TRUE(a && b2);
  MeshRenderer* first = a->Get<MeshRenderer>()->castShadow ? a->Get<MeshRenderer>() : b2->Get<MeshRenderer>();
  EXPECT_EQ(first->mesh->TriangleCount(), 2 * cube->TriangleCount());
  EXPECT_TRUE(first->castShadow);
  Bounds b;
  ASSERT_TRUE(first->WorldBounds(b));
  EXPECT_NEAR(b.min.x, 100, 1e-4f);
  EXPECT_NEAR(b.max.x, 106, 1e-4f);
  EXPECT_EQ(first->mesh->vertices.front().color, Rgb(0xFF0000)) << "tint baked in";

  // A merged part keeps only where it stands, and parts that shared a mesh share what stands
  // in for it; the merged meshes give their vertices to the driver once drawn.
  MeshRenderer* part = root.Find("Part")->Get<MeshRenderer>();
  EXPECT_TRUE(part->mesh->vertices.empty());
  EXPECT_EQ(part->mesh->TriangleCount(), 0u);
  ASSERT_TRUE(part->WorldBounds(b));
  EXPECT_NEAR(b.min.x, 100, 1e-4f);
  EXPECT_NEAR(b.max.z, 2, 1e-4f);
  EXPECT_EQ(root.Child(1)->Get<MeshRenderer>()->mesh, part->mesh);
  EXPECT_EQ(glass->mesh, cube);
  EXPECT_TRUE(first->mesh->releaseVerticesOnUpload);

  // Merging again changes nothing: the merged parts are off and the batches are skipped.
  EXPECT_EQ(StaticBatch::Combine(root, 48).merged, 0);
  rt.Service<Graphics>().DrawFrame();
  EXPECT_EQ(rt.Service<Graphics>().LastList().items.size(), 3u) << "two batches in view and the glass";
}

}  // namespace
