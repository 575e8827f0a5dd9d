/*
 * Checks how the object pool hands out scene objects, takes them back and lists the idle ones by
 * template name. The fixture registers two templates and preloads the Game bundle, so a Dog fetch
 * finishes within the call, while a Particle fetch has to be driven to its end with Finish. The
 * tests send objects through fetch, Recover and fetch again, and read the idle count, active flag,
 * parent and captured log in between.
 */
#include "foundation/pool/pool_system.h"

#include <gtest/gtest.h>

#include "foundation/assets/asset_fixture.h"
#include "foundation/assets/resource_station.h"

using namespace dogpark;
using dogpark::test_support::AssetFixture;
using dogpark::test_support::Origin;
using engine::SceneObject;

namespace {

struct PoolFixture : AssetFixture {
  PoolSystem& pool = PoolSystem::Instance();
  SceneObject& dogs = SceneObject::Create("Dogs");

  PoolFixture() {
    Template("Prefab/Game/Dog.prefab");
    Template("Prefab/Particle/ParticleCoinText.prefab");
    // Only the Game bundle is preloaded. ParticleCoinText stays uncached, which the test of late
    // arrivals relies on.
    auto game = ResourceStation::asyncPreLoadAllPrefab(eBundle::Game);
    Finish(game);
  }
  // A fetch of a cached template, finished within the call.
  SceneObject* Fetch(const std::string& name = "Dog", SceneObject* parent = nullptr) {
    auto task = pool.GetSceneObject(eBundle::Game, name, ".prefab", parent ? parent : &dogs);
    EXPECT_TRUE(task.IsDone());
    return task.Result();
  }
};

}  // namespace

TEST(PoolSystem, HandsOutTheLongestIdleFirst) {
  PoolFixture f;
  SceneObject* a = f.Fetch();
  SceneObject* b = f.Fetch();
  SceneObject* c = f.Fetch();
  EXPECT_TRUE(a != b && b != c && a != c);
  // Returned as b, then a, against the order of creation. Handing out by creation order, or the
  // last return first, would both give a below; only the longest idle first gives b.
  f.pool.Recover(b);
  f.pool.Recover(a);
  EXPECT_EQ(f.pool.IdleCount("Dog"), 2u);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_EQ(a->Parent(), &f.pool.Owner());
  EXPECT_EQ(f.Fetch(), b);
  EXPECT_EQ(f.Fetch(), a);
  EXPECT_EQ(f.pool.IdleCount("Dog"), 0u);
  EXPECT_TRUE(f.logs.errors.empty());
}

TEST(PoolSystem, AReturnedObjectComesBackActiveUnderTheNewParentWhereItWas) {
  PoolFixture f;
  SceneObject& elsewhere = SceneObject::Create("Elsewhere");
  // The offset tells world position from local: were the dog's local position kept under this
  // parent, it would end at (103, 4, 5).
  elsewhere.GetTransform().SetPosition({100, 0, 0});
  SceneObject* dog = f.Fetch();
  dog->GetTransform().SetPosition({3, 4, 5});
  f.pool.Recover(dog);
  EXPECT_EQ(f.Fetch("Dog", &elsewhere), dog);
  EXPECT_TRUE(dog->ActiveSelf());
  EXPECT_EQ(dog->Parent(), &elsewhere);
  EXPECT_EQ(dog->GetTransform().Position(), glm::vec3(3, 4, 5));
}

TEST(PoolSystem, APositionedFetchPlacesNewAndReusedObjectsAlike) {
  PoolFixture f;
  const glm::vec3 at(1, 2, 3), scale(2, 2, 2);
  auto first = f.pool.Get<Origin>(eBundle::Game, "Dog", at, scale, ".prefab", &f.dogs);
  ASSERT_TRUE(first.IsDone());
  SceneObject& made = first.Result()->Owner();
  // Moved away before its return, so the position check below passes only if the second Get places
  // the reused object again.
  made.GetTransform().SetLocalPosition({9, 9, 9});
  f.pool.Recover(&made);
  auto second = f.pool.Get<Origin>(eBundle::Game, "Dog", at, scale, ".prefab", &f.dogs);
  ASSERT_EQ(&second.Result()->Owner(), &made);
  for (auto* origin : {first.Result(), second.Result()}) {
    EXPECT_EQ(origin->GetTransform().LocalPosition(), at);
    EXPECT_EQ(origin->GetTransform().LocalScale(), scale);
  }
}

TEST(PoolSystem, BadReturnsAreLoggedAndNeverListedTwice) {
  PoolFixture f;
  SceneObject* dog = f.Fetch();
  SceneObject& stranger = SceneObject::Create("Stranger", &f.dogs);

  f.pool.Recover(nullptr);
  EXPECT_EQ(f.logs.Count("revover is not exist!!!"), 1);

  f.pool.Recover(dog);
  // The dog is idle already, so this return is refused with a log line and the idle count stays at
  // 1.
  f.pool.Recover(dog);
  EXPECT_EQ(f.logs.Count("Dog does not belong pool object"), 1);
  EXPECT_EQ(f.pool.IdleCount("Dog"), 1u);
  EXPECT_FALSE(dog->ActiveSelf());

  // An object the pool never handed out is switched off, but it keeps its parent and is not
  // listed.
  f.pool.Recover(&stranger);
  EXPECT_EQ(f.logs.Count("Stranger does not belong pool object"), 1);
  EXPECT_FALSE(stranger.ActiveSelf());
  EXPECT_EQ(stranger.Parent(), &f.dogs);

  SceneObject* other = f.Fetch();
  SceneObject::Destroy(other);
  f.pool.Recover(other);  // marked for destruction: already gone as far as the game knows
  EXPECT_EQ(f.logs.Count("revover is not exist!!!"), 2);
}

TEST(PoolSystem, UncachedTemplatesArriveLaterAndAnyExtensionLoadsTheTemplate) {
  PoolFixture f;
  auto one = f.pool.GetSceneObject(eBundle::Particle, "ParticleCoinText", ".whatever", nullptr);
  // Requested before the first one is finished, so no idle object exists yet and each request
  // makes its own. Both go back to one list, since the extension plays no part in the name.
  auto two = f.pool.GetSceneObject(eBundle::Particle, "ParticleCoinText", "", nullptr);
  EXPECT_FALSE(one.IsDone());
  f.Finish(one);
  f.Finish(two);
  EXPECT_NE(one.Result(), two.Result());  // both found the list empty
  EXPECT_EQ(one.Result()->Get<Origin>()->address, "Prefab/Particle/ParticleCoinText.prefab");
  f.pool.Recover(one.Result());
  f.pool.Recover(two.Result());
  EXPECT_EQ(f.pool.IdleCount("ParticleCoinText"), 2u);

  // No template of this name exists yet, so the fetch faults. The same request succeeds once the
  // template is added, so a failed load must not be remembered.
  auto missing = f.pool.GetSceneObject(eBundle::Particle, "ParticleDone", ".prefab", nullptr);
  f.Finish(missing);
  EXPECT_TRUE(missing.IsFaulted());
  missing.MarkObserved();
  f.Template("Prefab/Particle/ParticleDone.prefab");
  auto again = f.pool.GetSceneObject(eBundle::Particle, "ParticleDone", ".prefab", nullptr);
  f.Finish(again);
  EXPECT_TRUE(f.pool.IsHandedOut(again.Result()));
}

TEST(PoolSystem, AnIdleObjectDestroyedElsewhereIsNotHandedOut) {
  PoolFixture f;
  SceneObject* first = f.Fetch();
  SceneObject* second = f.Fetch();
  f.pool.Recover(first);
  f.pool.Recover(second);
  // The first dog has been idle longest and would be next in line. The fetch has to pass over it,
  // and the final count of 0 shows that it is not counted as idle either.
  SceneObject::Destroy(first);
  f.rt.Step(0.016f);
  EXPECT_EQ(f.Fetch(), second);
  EXPECT_EQ(f.pool.IdleCount("Dog"), 0u);
}
