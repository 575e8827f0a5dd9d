// World matrices are cached and checked against the parent's when read, and world position,
// rotation and scale are kept until something up the chain moves: a move anywhere up the
// chain must show in the next read, bit for bit, however the reads and moves interleave.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/runtime.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace {

// The world matrix worked out from scratch, with no cache.
glm::mat4 FromScratch(const Transform& t) {
  // Scale applies to a point first, then the turn, then the shift. The order of the products
  // matters twice: swapping them gives another matrix, and regrouping them can round differently
  // and fail the exact comparison.
  glm::mat4 local = glm::translate(glm::mat4(1), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()) *
                    glm::scale(glm::mat4(1), t.LocalScale());
  return t.Parent() ? FromScratch(*t.Parent()) * local : local;
}

// The walk to the root, with nothing kept.
glm::vec3 PointFromScratch(const Transform& t, glm::vec3 p) {
  // The same scale, turn and shift as the matrix, but on one point. The result is in the parent's
  // space, so the recursion hands it to the parent until there is none.
  p = t.LocalPosition() + t.LocalRotation() * (t.LocalScale() * p);
  return t.Parent() ? PointFromScratch(*t.Parent(), p) : p;
}
glm::quat RotationFromScratch(const Transform& t) {
  return t.Parent() ? RotationFromScratch(*t.Parent()) * t.LocalRotation() : t.LocalRotation();
}
// Multiplies the scales axis by axis and leaves the turns out, so a turned child under an uneven
// parent gets the plain product and no shear.
glm::vec3 ScaleFromScratch(const Transform& t) {
  return t.Parent() ? ScaleFromScratch(*t.Parent()) * t.LocalScale() : t.LocalScale();
}

// Stricter than ==, which takes 0.0 and -0.0 as equal. T must have no padding, since memcmp would
// compare those bytes too; the vectors and quaternions used here are plain floats.
template <typename T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

void ExpectAsFromScratch(const Transform& t) {
  EXPECT_EQ(t.LocalToWorld(), FromScratch(t));
  // Starts at the parent with the local position instead of sending the origin through the
  // object's own turn and scale, whose extra arithmetic could change the sign of a zero.
  glm::vec3 at = t.Parent() ? PointFromScratch(*t.Parent(), t.LocalPosition()) : t.LocalPosition();
  EXPECT_TRUE(SameBits(t.Position(), at));
  EXPECT_TRUE(SameBits(t.Rotation(), RotationFromScratch(t)));
  EXPECT_TRUE(SameBits(t.LossyScale(), ScaleFromScratch(t)));
}

// Members are initialised in the order they are declared, so each parent must stand above its
// children. Elsewhere is a second root, a new parent outside the chain.
struct Chain {
  SceneObject& top = SceneObject::Create("Top");
  SceneObject& middle = SceneObject::Create("Middle", &top);
  SceneObject& leaf = SceneObject::Create("Leaf", &middle);
  SceneObject& sibling = SceneObject::Create("Sibling", &middle);
  SceneObject& elsewhere = SceneObject::Create("Elsewhere");
};

// The change gets a chain whose leaf has just been read, and may mix reads with moves.
struct Case {
  std::string name;
  std::function<void(Chain&)> change;
};

TEST(TransformCache, AReadAfterAnyMoveUpTheChainSeesIt) {
  const Case cases[] = {
      {"the top moves",
       [](Chain& c) {
         c.top.GetTransform().SetLocalPosition({3, -1, 2});
       }},
      {"the middle turns",
       [](Chain& c) {
         c.middle.GetTransform().SetLocalEuler({0, 40, 10});
       }},
      {"the leaf grows",
       [](Chain& c) {
         c.leaf.GetTransform().SetLocalScale({2, 2, 2});
       }},
      {"the top moves and the middle is read first",
       [](Chain& c) {
         c.top.GetTransform().SetLocalPosition({-5, 0, 1});
         (void)c.middle.GetTransform().LocalToWorld();
         (void)c.middle.GetTransform().Rotation();
       }},
      {"the top moves and a sibling is read first",
       [](Chain& c) {
         c.top.GetTransform().SetLocalEuler({15, 0, 0});
         (void)c.sibling.GetTransform().LocalToWorld();
       }},
      {"the leaf goes under another parent",
       [](Chain& c) {
         c.elsewhere.GetTransform().SetLocalPosition({0, 7, 0});
         // The leaf keeps its local values, so its world place now comes from elsewhere alone:
         // (0.5, 0, 0) under (0, 7, 0) reads as (0.5, 7, 0).
         c.leaf.SetParent(&c.elsewhere, false);
       }},
      {"the middle goes under another parent where it stands",
       [](Chain& c) {
         c.elsewhere.GetTransform().SetLocalEuler({0, 90, 0});
         // Keeping the world place rewrites the local values. The check works from whatever they
         // become, so it tests the cache and not how well the place was kept.
         c.middle.SetParent(&c.elsewhere, true);
       }},
      {"the leaf goes to the root and the old parent turns",
       [](Chain& c) {
         c.leaf.SetParent(nullptr, false);
         // The leaf no longer hangs under the middle and must not follow this turn, while the
         // sibling must.
         c.middle.GetTransform().SetLocalEuler({30, 0, 0});
       }},
      {"the top moves away and back",
       [](Chain& c) {
         c.top.GetTransform().SetLocalPosition({9, 9, 9});
         (void)c.leaf.GetTransform().LocalToWorld();
         // The top holds its first value again, but the leaf was read at (9, 9, 9) in between, so
         // what it kept then must be dropped.
         c.top.GetTransform().SetLocalPosition({1, 2, 3});
       }},
      {"the leaf's position is read, then the middle turns",
       [](Chain& c) {
         (void)c.leaf.GetTransform().Position();
         c.middle.GetTransform().SetLocalEuler({0, 70, 0});
       }},
      {"the leaf's turn is read, then the top moves and the middle grows",
       [](Chain& c) {
         (void)c.leaf.GetTransform().Rotation();
         c.top.GetTransform().SetLocalPosition({4, 0, -2});
         (void)c.leaf.GetTransform().Position();
         // The leaf's rotation was read before the top moved and its position after, so the kept
         // values differ in age. This scale carries the leaf from 0.5 to 1.5 along the middle's x
         // axis.
         c.middle.GetTransform().SetLocalScale({3, 1, 1});
       }},
      {"the top is set to what it holds",
       [](Chain& c) {
         c.top.GetTransform().SetLocalPosition({1, 2, 3});
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Built anew for each case, and before the chain, so no case sees another's objects or cached
    // values.
    Runtime rt;
    InstallEngine(rt);
    Chain c;
    c.top.GetTransform().SetLocalPosition({1, 2, 3});
    c.middle.GetTransform().SetLocalPosition({0, 1, 0});
    c.middle.GetTransform().SetLocalEuler({0, -30, 0});
    c.middle.GetTransform().SetLocalScale({1, 0.5f, 1});
    c.leaf.GetTransform().SetLocalPosition({0.5f, 0, 0});
    // Fills the caches before the change. Without this read the later ones could be first reads,
    // and a stale value would never be there to find.
    ExpectAsFromScratch(c.leaf.GetTransform());
    k.change(c);
    // The leaf comes before the middle so that the check itself does not refresh the ancestor
    // first.
    ExpectAsFromScratch(c.leaf.GetTransform());
    ExpectAsFromScratch(c.sibling.GetTransform());
    ExpectAsFromScratch(c.middle.GetTransform());
  }
}

}  // namespace
