// The walks, speed following and reservation that the lane-and-toy facilities share.
#include "park/training/training_walks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/animation.h"
#include "park/training/training_fixture.h"

using namespace dogpark;
using dogpark::test_support::TrainingPark;
namespace walks = dogpark::training_walks;

namespace {

// The facility here is a bare TrainingObject on a scene object of its own, so a test can destroy
// it to end a walk without touching the park's facilities. The handles map is keyed by dog and
// shared by the walks a test starts.
struct WalkPark : TrainingPark {
  TrainingObject* facility = nullptr;
  walks::Walks handles;

  WalkPark() {
    Facility("Yard", "T2");
    Facility("Pool", "T3");
    InitPark();
    facility = &engine::SceneObject::Create("Grounds").Add<TrainingObject>();
  }

  // Gives one scene object per position, in the order of the walk. A test can destroy one of them
  // later while its entry stays in the path.
  walks::Points Points(const std::vector<glm::vec3>& at) {
    walks::Points points;
    for (size_t i = 0; i < at.size(); ++i) {
      engine::SceneObject& p = engine::SceneObject::Create("Point" + std::to_string(i));
      p.GetTransform().SetPosition(at[i]);
      points.push_back(&p);
    }
    return points;
  }

  // A dog of no facility, standing still.
  Dog& DogAt(glm::vec3 at) {
    engine::Task<Dog*> clone = DogCloner::Clone("D1", false);
    // The clone is expected to finish within the call, since its result is read at once and no
    // frame is run for it.
    EXPECT_TRUE(clone.IsDone());
    Dog& dog = *clone.Result();
    // Without a state the dog does not move by itself, so a change of position comes from the walk
    // under test.
    dog.SetState(eDogState::None);
    dog.TransformRoot->SetPosition(at);
    return dog;
  }

  void Start(Dog& dog, walks::Walk walk) {
    // Run is given the map as well, so that a walk can take out its own entry when it ends; Start
    // puts the entry in.
    walks::Start(handles, &dog, walks::Run(facility, &dog, std::move(walk), &handles), facility);
  }
};

bool Near(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 1e-4f; }

}  // namespace

TEST(TrainingWalks, AWalkVisitsItsPointsInOrderEndsExactlyOnTheLastAndDropsItsHandle) {
  WalkPark run;
  Dog& dog = run.DogAt({0, 0, 0});
  walks::Walk walk;
  walk.path = run.Points({{3, 0, 0}, {3, 0, 3}});
  std::vector<glm::vec3> seen;
  int arrived = 0, first = 0;
  walk.first = [&] { ++first; };
  walk.arrived = [&] {
    ++arrived;
    seen.push_back(TrainingPark::Pos(dog));
  };
  run.Start(dog, walk);
  // The first callback has run before any frame was stepped. It is checked again at the end, so a
  // second call at the corner would be noticed.
  EXPECT_EQ(first, 1);
  EXPECT_TRUE(run.handles.contains(&dog));
  // 0.6 units a frame: 3 + 3 units take ten frames, and the corner is reached on the way.
  bool passedCorner = false;
  // Twelve passes leave two to spare over the ten needed, and a walk that never arrives ends the
  // loop too.
  for (int i = 0; i < 12 && arrived == 0; ++i) {
    run.Frames(1);
    // Kept once set, because the dog is on the corner for a moment only: the 3 units of the first
    // leg take 3 / 0.6 = 5 frames.
    passedCorner = passedCorner || Near(TrainingPark::Pos(dog), {3, 0, 0});
  }
  EXPECT_TRUE(passedCorner);
  ASSERT_EQ(arrived, 1);
  EXPECT_TRUE(Near(seen[0], {3, 0, 3}));
  EXPECT_FALSE(run.handles.contains(&dog));
  EXPECT_EQ(first, 1);
}

TEST(TrainingWalks, AWalkThatEndsInItsFirstStepLeavesNoHandle) {
  WalkPark run;
  Dog& dog = run.DogAt({5, 0, 5});
  walks::Walk walk;
  // The only point is where the dog already stands, so the walk is over before its handle could be
  // stored. Storing it afterwards would leave an entry that nothing removes.
  walk.path = run.Points({{5, 0, 5}});
  bool arrived = false;
  walk.arrived = [&] { arrived = true; };
  run.Start(dog, walk);
  EXPECT_TRUE(arrived) << "within the starting call";
  EXPECT_FALSE(run.handles.contains(&dog));
}

TEST(TrainingWalks, GuardsAndTheFurtherPoint) {
  struct Case {
    const char* name;
    bool guarded;
    bool destroyPoint;
    bool destroyFacility;
    bool arrives;
  };
  const Case cases[] = {
      {"an entry walk that lost a point ends without arriving", true, true, false, false},
      {"an exit walk passes a lost point by and still arrives", false, true, false, true},
      {"a walk whose facility is gone stops at once", false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WalkPark run;
    Dog& dog = run.DogAt({0, 0, 0});
    walks::Walk walk;
    walk.path = run.Points({{3, 0, 0}, {6, 0, 0}});
    walk.guarded = c.guarded;
    // The further point follows the path. In the exit case the second point is lost, so the dog
    // must still get to (6, 0, 3), which it can only do by going on past the gap.
    walk.thenTo = [] { return glm::vec3(6, 0, 3); };
    bool arrived = false;
    walk.arrived = [&] { arrived = true; };
    run.Start(dog, walk);
    // Two frames cover about 1.2 of the first 3 units, so the second point is destroyed while the
    // dog is still heading for the first.
    run.Frames(2);
    if (c.destroyPoint) engine::SceneObject::Destroy(walk.path[1].Get());
    if (c.destroyFacility) engine::SceneObject::Destroy(&run.facility->Owner());
    // One frame for the walk to notice the loss. The position after it is the reference: twenty
    // further frames must not move the dog if the facility is gone.
    run.Frames(1);
    const glm::vec3 stoppedAt = TrainingPark::Pos(dog);
    run.Frames(20);
    EXPECT_EQ(arrived, c.arrives);
    if (c.arrives) {
      EXPECT_TRUE(Near(TrainingPark::Pos(dog), {6, 0, 3})) << "the further point is walked to";
    }
    if (c.destroyFacility) {
      EXPECT_TRUE(Near(TrainingPark::Pos(dog), stoppedAt));
    } else {
      EXPECT_FALSE(run.handles.contains(&dog));
    }
  }
}

TEST(TrainingWalks, PropsFollowTheDogsAnimationSpeedUntilTheyAreGone) {
  WalkPark run;
  Dog& dog = run.DogAt({0, 0, 0});
  ASSERT_NE(dog.AnimatorDog, nullptr);
  engine::SceneObject& prop = engine::SceneObject::Create("Prop");
  engine::Animator& animator = prop.Add<engine::Animator>();
  engine::Disposable follow = walks::StartFollowSpeed(&dog, {&animator}, run.facility);
  dog.SetAnimateSpeed(2.5f);
  run.Frames(1);
  // Compared with what the dog reports and not with 2.5, since the rule is that the prop runs at
  // the dog's pace, whatever that is.
  EXPECT_FLOAT_EQ(animator.speed, dog.NowAnimateSpeed());
  EXPECT_TRUE(follow.IsRunning());
  // With its last animator gone the routine has nothing to set and must end by itself; nobody
  // disposes of it here.
  engine::SceneObject::Destroy(&prop);
  run.Frames(2);
  EXPECT_FALSE(follow.IsRunning());
}

TEST(TrainingWalks, TheFirstFreeElementIsTheFirstThatNoDogHolds) {
  WalkPark run;
  Dog& a = run.DogAt({0, 0, 0});
  Dog& b = run.DogAt({0, 0, 0});
  Dog& c = run.DogAt({0, 0, 0});
  const std::vector<int> lanes = {10, 11, 12};
  // Maps a dog to the lane it holds. FirstFree goes through the lanes in their own order and
  // returns a pointer, which is null when all are held, so it may be followed only where a free
  // lane is certain.
  KeyedList<Dog*, int> used;
  EXPECT_EQ(*walks::FirstFree(lanes, used), 10);
  used.set(&a, 10);
  used.set(&b, 12);
  EXPECT_EQ(*walks::FirstFree(lanes, used), 11);
  used.set(&c, 11);
  EXPECT_EQ(walks::FirstFree(lanes, used), nullptr);
  used.erase(&a);
  EXPECT_EQ(*walks::FirstFree(lanes, used), 10) << "a lane given back is the first again";
}
