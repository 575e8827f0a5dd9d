// The dogs' clips and controllers: every state the game plays exists for every size, each
// is its own motion, loops are seamless, settling states stay settled, and paws meet the
// ground where a pose says they do.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/dogs/dog_animations.h"
#include "content/dogs/dog_breeds.h"
#include "content/dogs/dog_pose.h"
#include "content/dogs/dog_rig.h"
#include "content/dogs/dog_templates.h"
#include "engine/assets/asset_store.h"
#include "engine/core/runtime.h"
#include "engine/engine.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/animation_clip.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace {
using namespace dogpark;
using namespace dogpark::content;
using engine::AnimationClip;
using engine::SceneObject;
using J = DogJoint;

// Clips and controllers are built for a size class, not for a breed, so a test that walks these
// three covers each clip the dogs share. A new size class has to be added here to be tested.
constexpr eDogSize kSizes[] = {eDogSize::S, eDogSize::M, eDogSize::L};

// The names the game plays, written out as the game spells them.
const std::vector<std::string> kGameStates = {
    "Idle",    "Run",     "Circle",  "Down",      "Roll",      "Shake",     "Stand",     "Frisbee",
    "Spa1-3",  "Spa4",    "Spa5",    "FoodTruck", "Sit1",      "LieDown1",  "Pool1",     "Pool2",
    "Pool3",   "Pool4",   "Pool5",   "Obstacle1", "Obstacle2", "Obstacle3", "Obstacle4", "Obstacle5",
    "Talent1", "Talent2", "Talent3", "Talent4",   "Talent5",
};

// The shorter way round between two angles: 350 and 10 differ by 340, and min(340, 20) gives 20. A
// joint that has turned a full circle, 0 against 360, counts as not moved.
float AngleGap(float a, float b) {
  float d = std::fmod(std::abs(a - b), 360.0f);
  return std::min(d, 360 - d);
}

TEST(DogAnimationTest, EveryControllerHasEveryStateTheGamePlays) {
  // The loop below only proves that the listed names exist. Comparing the counts also catches a
  // state that was added to the content but not to the list above.
  EXPECT_EQ(DogStateNames().size(), kGameStates.size());
  for (eDogSize size : kSizes) {
    auto controller = BuildDogController(size);
    for (const std::string& state : kGameStates) {
      int index = controller->FindState(state);
      ASSERT_GE(index, 0) << state;
      EXPECT_NE(controller->GetLayer(0).states[index].clip, nullptr) << state;
    }
    EXPECT_EQ(controller->GetLayer(0).states[controller->GetLayer(0).entry].name, "Idle");
  }
}

// A motion as numbers: the pose at evenly spaced points of the clip, angles in degrees
// and heights in hundredths of a unit.
std::vector<DogPose> Trajectory(const AnimationClip& clip, int samples = 24) {
  // Samples sit at i / samples of the length, so with 24 of them the last is at 23/24. The end is
  // left out because in a loop it is the start again and would count twice.
  std::vector<DogPose> out;
  for (int i = 0; i < samples; ++i) {
    DogPose p = SampleDogClip(clip, clip.Length() * float(i) / float(samples));
    // Positions are in units and would vanish beside angles in degrees. Scaled by 100, a rise of
    // 0.1 units weighs as much as a joint turned by 10 degrees.
    for (J j : {J::X, J::Y, J::Z}) p[j] *= 100;
    out.push_back(p);
  }
  return out;
}

float Difference(const std::vector<DogPose>& a, const std::vector<DogPose>& b) {
  // Sums the gaps of all joints and averages over the poses, so the result is the total difference
  // of one typical pose. Two joints that are each 20 apart in every pose give 40. The poses of b
  // are read at a's indices, so b must be at least as long as a, and a must not be empty.
  float sum = 0;
  for (size_t i = 0; i < a.size(); ++i)
    for (int j = 0; j < kDogJointCount; ++j) sum += AngleGap(a[i].v[j], b[i].v[j]);
  return sum / float(a.size());
}

// What a player sees of a state: its clip, and the hold that a settling state goes on to.
std::vector<DogPose> Seen(eDogSize size, const std::string& state) {
  std::vector<DogPose> seen = Trajectory(*BuildDogClip(size, state));
  // BuildDogClip returns null for a name it has no clip for, which is how a state without a hold
  // is told from one that settles.
  if (auto hold = BuildDogClip(size, state + std::string(kDogHoldSuffix))) {
    std::vector<DogPose> more = Trajectory(*hold);
    seen.insert(seen.end(), more.begin(), more.end());
  } else {
    seen.insert(seen.end(), seen.begin(), seen.end());
  }
  return seen;
}

TEST(DogAnimationTest, EveryStateIsAMotionOfItsOwn) {
  for (eDogSize size : kSizes) {
    // All motions of a size are built once and then compared in pairs. The inner loop starts at a
    // + 1, so each pair is compared once: 29 states make 406 pairs. The first check compares a
    // motion with its own first pose held still, so a clip that hardly moves fails even if its
    // pose is unlike the others.
    std::vector<std::vector<DogPose>> motions;
    for (const std::string& state : kGameStates) motions.push_back(Seen(size, state));
    for (size_t a = 0; a < motions.size(); ++a) {
      // Each state moves...
      EXPECT_GT(Difference(motions[a], std::vector<DogPose>(motions[a].size(), motions[a][0])), 2.0f)
          << kGameStates[a];
      // ...and not like any other.
      for (size_t b = a + 1; b < motions.size(); ++b)
        EXPECT_GT(Difference(motions[a], motions[b]), 40.0f) << kGameStates[a] << " and " << kGameStates[b];
    }
  }
}

TEST(DogAnimationTest, LoopsEndWhereTheyStart) {
  std::vector<std::string> states = kGameStates;
  // The holds are not in kGameStates because the game does not play them by name; the controller
  // goes on to them. They are added here because a seam in a hold would show for as long as the
  // dog stays down.
  for (const char* hold : {"Sit1", "LieDown1", "Spa1-3", "Spa4", "Spa5"})
    states.push_back(std::string(hold) + std::string(kDogHoldSuffix));
  for (eDogSize size : kSizes)
    for (const std::string& state : states) {
      auto clip = BuildDogClip(size, state);
      // Settling clips end in another pose than they start in, so only clips that say they loop
      // are compared.
      if (!clip->Loops()) continue;
      // The comparison goes through AngleGap, so a joint may make a whole turn during the clip and
      // end at 360 where it began at 0.
      DogPose first = SampleDogClip(*clip, 0), last = SampleDogClip(*clip, clip->Length());
      for (int j = 0; j < kDogJointCount; ++j)
        EXPECT_LT(AngleGap(first.v[j], last.v[j]), 0.5f) << state << " joint " << j;
    }
}

TEST(DogAnimationTest, SettlingEndsInTheFirstPoseOfItsHold) {
  for (eDogSize size : kSizes)
    for (const char* state : {"Sit1", "LieDown1", "Spa1-3", "Spa4", "Spa5"}) {
      auto settle = BuildDogClip(size, state);
      auto hold = BuildDogClip(size, std::string(state) + std::string(kDogHoldSuffix));
      ASSERT_NE(hold, nullptr) << state;
      // A settling clip that looped would stand the dog up and lay it down again instead of giving
      // way to its hold.
      EXPECT_FALSE(settle->Loops()) << state;
      // The hold takes over where the settling clip stops, so a gap between these two poses would
      // be seen as a jerk.
      DogPose end = SampleDogClip(*settle, settle->Length()), start = SampleDogClip(*hold, 0);
      for (int j = 0; j < kDogJointCount; ++j)
        EXPECT_LT(AngleGap(end.v[j], start.v[j]), 0.5f) << state << " joint " << j;
    }
}

TEST(DogAnimationTest, TheTrotSwingsDiagonalLegsTogetherAndBounces) {
  for (eDogSize size : kSizes) {
    auto run = BuildDogClip(size, "Run");
    // The height limits start beyond any real pose so that the first sample replaces both. The
    // swing starts at rest, and only a leg moving to the positive side raises it.
    float lowest = 1e9f, highest = -1e9f, swing = 0;
    for (int i = 0; i < 16; ++i) {
      DogPose p = SampleDogClip(*run, run->Length() * float(i) / 16);
      // Together these three lines fix the gait: if the front left leg is at 25, the back right is
      // at 25 and the other two are at -25. That is also why the swing of one leg is enough to
      // measure below.
      EXPECT_NEAR(p[J::LegFL], p[J::LegBR], 0.01f);
      EXPECT_NEAR(p[J::LegFR], p[J::LegBL], 0.01f);
      EXPECT_NEAR(p[J::LegFL], -p[J::LegFR], 0.01f);
      swing = std::max(swing, p[J::LegFL]);
      lowest = std::min(lowest, p[J::Y]);
      highest = std::max(highest, p[J::Y]);
    }
    EXPECT_GT(swing, 20.0f);
    EXPECT_GT(highest - lowest, 0.04f);
    // Quick steps: several strides a second, small dogs quickest.
    EXPECT_LT(run->Length(), 0.45f);
  }
  EXPECT_LT(BuildDogClip(eDogSize::S, "Run")->Length(), BuildDogClip(eDogSize::L, "Run")->Length());
}

TEST(DogAnimationTest, IdleWagsOnFourStillPaws) {
  auto idle = BuildDogClip(eDogSize::M, "Idle");
  // Both limits start at the rest position, so the range always includes 0: a tail going between
  // 10 and 45 would count as 45, not as 35.
  float wagMin = 0, wagMax = 0;
  for (int i = 0; i < 64; ++i) {
    DogPose p = SampleDogClip(*idle, idle->Length() * float(i) / 64);
    wagMin = std::min(wagMin, p[J::TailWag]);
    wagMax = std::max(wagMax, p[J::TailWag]);
    // Exact zeros, not near ones: standing still means that the clip leaves the legs and the fold
    // at rest, not that it moves them a little.
    for (J leg : {J::LegFL, J::LegFR, J::LegBL, J::LegBR}) EXPECT_EQ(p[leg], 0);
    EXPECT_EQ(p[J::Fold], 0);
  }
  EXPECT_GT(wagMax - wagMin, 40.0f);
}

TEST(DogAnimationTest, TheDiskIsCaughtAtTheTopOfTheLeap) {
  for (eDogSize size : kSizes) {
    auto clip = BuildDogClip(size, "Frisbee");
    EXPECT_FLOAT_EQ(clip->Length(), FrisbeeSeconds(size));
    // The height at the announced moment of the catch. No sample from start to end may be higher,
    // so moving the peak of the leap without moving FrisbeeCatchSeconds fails here.
    float top = SampleDogClip(*clip, FrisbeeCatchSeconds(size))[J::Y];
    for (int i = 0; i <= 40; ++i)
      EXPECT_LE(SampleDogClip(*clip, clip->Length() * float(i) / 40)[J::Y], top + 1e-4f);
    // A clip that never left the ground would pass the loop above, since all its heights are
    // equal. This asks for a real leap.
    EXPECT_GT(top, 0.8f);
  }
}

TEST(DogAnimationTest, ACourseRepeatsTheMotionAndCarriesTheBody) {
  DogCourses courses;
  // A course gives a length in seconds and a function that adds curves of its own to the clip.
  // This one carries the body in a straight line from 0 to 30 units over 12 seconds.
  courses["Obstacle1"] = {12.0f, [](AnimationClip& clip, eDogSize) {
                            clip.Curve(std::string(dog_path::Body), engine::AnimProperty::LocalPositionX,
                                       engine::AnimationCurve::Linear(0, 0, 12, 30));
                          }};
  auto controller = BuildDogController(eDogSize::M, courses);
  const auto& state = controller->GetLayer(0).states[controller->FindState("Obstacle1")];
  ASSERT_FLOAT_EQ(state.clip->Length(), 12.0f);
  EXPECT_TRUE(state.clip->Loops());
  bool carried = false;
  // Halfway along, at 6 of 12 seconds, the line from 0 to 30 is at 15. Finding that value on the
  // body's path proves that the added curve is in the clip that the controller plays.
  for (const engine::ClipCurve& c : state.clip->Curves())
    carried |= c.path == dog_path::Body && c.curve.Evaluate(6) == 15;
  EXPECT_TRUE(carried);
  float period = BuildDogClip(eDogSize::M, "Obstacle1")->Length();
  // The longer clip is filled by repeating the trick, so the pose at t must come back three
  // periods later. Both times have to lie within the 12 seconds of the course.
  for (float t : {0.3f, 0.7f, 1.1f}) {
    DogPose once = SampleDogClip(*state.clip, t), later = SampleDogClip(*state.clip, t + 3 * period);
    for (int j = 0; j < kDogJointCount; ++j) EXPECT_NEAR(once.v[j], later.v[j], 0.05f) << "joint " << j;
  }
  // The other states keep their own lengths.
  EXPECT_FLOAT_EQ(controller->GetLayer(0).states[controller->FindState("Obstacle2")].clip->Length(),
                  BuildDogClip(eDogSize::M, "Obstacle2")->Length());
}

TEST(DogAnimationTest, ACourseMayShapeTheMotionAlongIt) {
  // The trick once, then standing at rest for the rest of the course.
  DogCourses courses;
  // This course adds no curves, hence the null, but gives a function that makes the pose at each
  // time t from the trick's own motion and its period. For t below one period it passes the trick
  // through; after that it returns the default pose, in which every joint is 0.
  courses["Talent1"] = {10.0f, nullptr, [](const DogClassRig&, float t, const DogMotion& own, float period) {
                          return t < period ? own(t) : DogPose{};
                        }};
  auto controller = BuildDogController(eDogSize::M, courses);
  const auto& clip = *controller->GetLayer(0).states[controller->FindState("Talent1")].clip;
  ASSERT_FLOAT_EQ(clip.Length(), 10.0f);
  auto own = BuildDogClip(eDogSize::M, "Talent1");
  const float period = own->Length();
  for (float f : {0.3f, 0.6f}) {
    const DogPose shaped = SampleDogClip(clip, f * period), trick = SampleDogClip(*own, f * period);
    for (int j = 0; j < kDogJointCount; ++j) EXPECT_NEAR(shaped.v[j], trick.v[j], 0.5f) << "joint " << j;
  }
  // Two seconds after the trick has ended. If the course still repeated the trick, some joint
  // would be away from 0 here. The course must be longer than the period plus these two seconds.
  const DogPose after = SampleDogClip(clip, period + 2);
  for (int j = 0; j < kDogJointCount; ++j)
    EXPECT_NEAR(after.v[j], 0, 0.05f) << "joint " << j << " not repeated";
}

// A model in a runtime, posed by its animator.
class DogPoseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt = std::make_unique<engine::Runtime>();
    // The templates go into the runtime's asset store before any test calls Spawn, which looks
    // them up there by address.
    engine::InstallEngine(*rt);
    RegisterDogTemplates(rt->Service<engine::AssetStore>());
  }
  SceneObject& Spawn(const DogBreed& breed) {
    auto prefab = engine::AssetStore::As<engine::Prefab>(
        rt->Service<engine::AssetStore>().LoadNow(DogTemplateAddress(breed.asset)));
    return prefab->Instantiate(nullptr);
  }
  // The lowest vertex of a part as posed (a box around a turned part would sit lower).
  static float Lowest(SceneObject& dog, std::string_view path) {
    // The part must exist and have a mesh of its own, as neither is tested here. Pivots that only
    // turn other parts cannot be measured this way.
    SceneObject& part = *dog.Find(path);
    const glm::mat4& m = part.GetTransform().LocalToWorld();
    float lowest = 1e9f;
    for (const engine::Vertex& v : part.Get<engine::MeshRenderer>()->mesh->vertices)
      lowest = std::min(lowest, (m * glm::vec4(v.position, 1)).y);
    return lowest;
  }
  std::unique_ptr<engine::Runtime> rt;
};

TEST_F(DogPoseTest, SettlingStatesSettleOnceAndStay) {
  SceneObject& dog = Spawn(*FindDogBreed("Dog_Beagle"));
  auto& animator = *dog.Get<engine::Animator>();
  for (const char* state : {"Sit1", "LieDown1", "Spa1-3", "Spa4", "Spa5"}) {
    animator.Play(state, 0, 0);
    // 180 steps of 1/60 are three seconds. By then the settling clip must be over and the animator
    // must have moved on to the hold by itself.
    for (int i = 0; i < 180; ++i) rt->Step(1.0f / 60);
    EXPECT_EQ(animator.CurrentStateName(), std::string(state) + std::string(kDogHoldSuffix));
    // Down, and still down some seconds later.
    float torso = dog.Find(dog_path::Level)->GetTransform().Position().y;
    // The body's level must have sunk below three quarters of the hip height of a standing dog, so
    // a controller that changes its state but does not move the model fails.
    EXPECT_LT(torso, 0.75f * MakeDogRig(FindDogBreed("Dog_Beagle")->look).hip) << state;
    // Four more seconds in the hold. A hold that crept upwards or fell back to standing would
    // leave the height noted above.
    for (int i = 0; i < 240; ++i) rt->Step(1.0f / 60);
    EXPECT_NEAR(dog.Find(dog_path::Level)->GetTransform().Position().y, torso, 0.1f) << state;
  }
}

TEST_F(DogPoseTest, PawsMeetTheGround) {
  // (state, when in its clip, the legs that stand on the ground)
  struct Contact {
    const char* state;
    float at;
    std::vector<std::string_view> legs;
  };
  // Legs that a row leaves out are not checked: at 0.25 of the trot only one diagonal pair is
  // listed, because the other pair may be in the air.
  const std::vector<Contact> contacts = {
      {"Idle", 0.3f, {dog_path::LegFL, dog_path::LegFR, dog_path::LegBL, dog_path::LegBR}},
      {"Run", 0.0f, {dog_path::LegFL, dog_path::LegFR, dog_path::LegBL, dog_path::LegBR}},
      {"Run", 0.25f, {dog_path::LegFL, dog_path::LegBR}},
      {"Obstacle3", 0.5f, {dog_path::LegFL, dog_path::LegBR}},
      {"Stand", 0.5f, {dog_path::LegBL, dog_path::LegBR}},
      {"Sit1.Hold", 0.0f, {dog_path::LegFL, dog_path::LegFR}},
      {"Talent2", 0.3f, {dog_path::LegBL, dog_path::LegBR}},
  };
  for (const DogBreed& breed : DogBreeds()) {
    SceneObject& dog = Spawn(breed);
    auto& animator = *dog.Get<engine::Animator>();
    // In proportion to the breed's scale: at scale 1 a paw may be 0.22 units above or below the
    // ground, so floating fails as well as sinking.
    float tolerance = 0.22f * breed.look.scale;
    for (const Contact& c : contacts) {
      animator.Play(c.state, 0, c.at);
      // A step of no time poses the model without moving the clip on, so the paws are measured at
      // exactly the moment the row names.
      rt->Step(0);
      for (std::string_view leg : c.legs)
        EXPECT_NEAR(Lowest(dog, leg), 0, tolerance) << breed.asset << " " << c.state << " " << leg;
    }
    SceneObject::Destroy(&dog);
    rt->Step(0);
  }
}

TEST_F(DogPoseTest, NoStateSinksTheDogIntoTheGround) {
  // Swimming puts the body in the water on purpose; everything else stays above ground,
  // give or take fur pressed into the grass.
  for (const DogBreed& breed : DogBreeds()) {
    SceneObject& dog = Spawn(breed);
    auto& animator = *dog.Get<engine::Animator>();
    // At scale 1 the torso and the head may go 0.2 units below the ground. The legs are allowed
    // half as much again, 0.3.
    const float give = 0.2f * breed.look.scale;
    for (const std::string& state : kGameStates) {
      // True only for names that begin with Pool, as the search may match at position 0 only.
      if (state.rfind("Pool", 0) == 0) continue;
      for (int i = 0; i < 12; ++i) {
        animator.Play(state, 0, float(i) / 12);
        rt->Step(0);
        for (auto part : {dog_path::Torso, dog_path::Head})
          EXPECT_GT(Lowest(dog, part), -give) << breed.asset << " " << state << " " << i << " " << part;
        for (auto leg : {dog_path::LegFL, dog_path::LegFR, dog_path::LegBL, dog_path::LegBR})
          EXPECT_GT(Lowest(dog, leg), -1.5f * give) << breed.asset << " " << state << " " << i << " " << leg;
      }
    }
    SceneObject::Destroy(&dog);
    rt->Step(0);
  }
}

}  // namespace
