/*
 * Dresses a coach in all its optional parts, so the near meshes are at their heaviest, then checks
 * their triangles against the budget and the far meshes, and checks that the built coach changes
 * between the two sets as the main camera's lens changes.
 */
#include "content/people/coach_model.h"

#include <gtest/gtest.h>

#include "content/people/coach_detail.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"

using namespace dogpark::content;

namespace {

// The best-dressed coach there is: every optional part on.
CoachLook Finest() {
  CoachLook look;
  look.cap = look.capBand = look.whistle = look.badge = look.sash = look.sleeves = {200, 100, 50, 255};
  look.ponytail = true;
  return look;
}

}  // namespace

TEST(Coach, StaysWithinItsBudgetAndItsFarMeshesAreMuchLighter) {
  engine::Runtime rt;
  const CoachParts parts = MakeCoachParts(Finest());
  EXPECT_LE(parts.near.Triangles(), kCoachTriangleBudget);
  // The far set must stay under half of the near one: with 3000 triangles near, 1499 far pass and
  // 1500 fail.
  EXPECT_LT(parts.far.Triangles() * 2, parts.near.Triangles());
}

TEST(Coach, DrawsItsFarMeshesAtTheParkZoomAndItsNearOnesCloseUp) {
  engine::Runtime rt;
  engine::InstallEngine(rt);
  engine::ScreenInfo screen;
  screen.width = 540;
  screen.height = 960;
  rt.Service<engine::Screen>().Set(screen);
  auto& camera = engine::SceneObject::Create("Camera").Add<engine::Camera>();
  camera.isMain = true;
  engine::SceneObject& holder = engine::SceneObject::Create("Holder");
  const CoachParts parts = MakeCoachParts(Finest());
  engine::SceneObject& coach = BuildCoach(holder, "Coach", parts, CoachTrickController());
  const engine::MeshRenderer& head = *coach.Find(coach_path::Head)->Get<engine::MeshRenderer>();
  struct Case {
    float lens;
    bool far;
  } cases[] = {{50, true}, {24, true}, {16, false}, {30, true}, {8, false}};
  // One coach goes through the cases in order, so it has to change in both directions: near at 16,
  // far again at 30, near again at 8. The step after setting the lens gives it a frame to react.
  for (const Case& c : cases) {
    camera.orthographicSize = c.lens;
    rt.Step(0.1f);
    EXPECT_EQ(coach.Get<CoachLevelOfDetail>()->Far(), c.far) << "lens " << c.lens;
    // The flag alone would not show that the drawn mesh was exchanged, so the head's renderer is
    // compared with the parts it was built from.
    EXPECT_EQ(head.mesh, c.far ? parts.far.head : parts.near.head) << "lens " << c.lens;
  }
}
