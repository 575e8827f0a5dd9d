// The list of enlisted components keeps its last answer until the tree changes: after any
// change it must still be what a walk of the whole scene finds, in the same order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/engine.h"
#include "engine/scene/enlisted.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace {

// Members are initialised in the order declared, so left and right must stand before the children
// that name them as parents.
struct Park {
  SceneObject& left = SceneObject::Create("Left");
  SceneObject& right = SceneObject::Create("Right");
  SceneObject& a = SceneObject::Create("A", &left);
  SceneObject& b = SceneObject::Create("B", &left);
  SceneObject& c = SceneObject::Create("C", &right);
  Park() {
    for (SceneObject* o : {&a, &b, &c}) o->Add<BoxCollider>();
    // Added after the children's colliders although its object is their parent, so the order of
    // adding differs from a walk that visits parents first.
    left.Add<SphereCollider>();
  }
};

struct Case {
  std::string name;
  // Takes the runtime as well because one case has to step a frame.
  std::function<void(Park&, Runtime&)> change;
};

TEST(EnlistedOrder, AfterAnyChangeIsWhatTheWalkFinds) {
  const Case cases[] = {
      {"nothing changes", [](Park&, Runtime&) {}},
      {"a child moves first", [](Park& p, Runtime&) { p.b.SetAsFirstSibling(); }},
      {"the roots swap", [](Park& p, Runtime&) { p.right.SetAsFirstSibling(); }},
      {"a parent is switched off", [](Park& p, Runtime&) { p.left.SetActive(false); }},
      {"a collider is destroyed", [](Park& p, Runtime&) { SceneObject::Destroy(p.a.Get<BoxCollider>()); }},
      {"an object is destroyed and gone",
       [](Park& p, Runtime& rt) {
         SceneObject::Destroy(&p.b);
         // The step runs before the lists are compared; the collider case above compares right
         // after Destroy, with no frame between.
         rt.Step(0.016f);
       }},
      {"an object goes under another parent", [](Park& p, Runtime&) { p.a.SetParent(&p.right); }},
      {"a root is kept across loads", [](Park& p, Runtime&) { p.left.DontDestroyOnLoad(); }},
      {"a collider is added in front", [](Park& p, Runtime&) { p.left.Add<BoxCollider>(); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // A fresh runtime and tree for each case keep one change from affecting the next.
    Runtime rt;
    InstallEngine(rt);
    Park p;
    // This call also makes the list store an answer. Without it, the check after the change would
    // be the first query and could not reveal a stale list.
    EXPECT_EQ(Enlisted<Collider>::Found(), rt.FindAll<Collider>());
    k.change(p, rt);
    EXPECT_EQ(Enlisted<Collider>::Found(), rt.FindAll<Collider>());
  }
}

}  // namespace
