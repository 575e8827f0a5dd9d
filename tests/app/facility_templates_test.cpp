// Walks the park's templates as the game builds them and fails when one lacks what its
// facility's code or its table rows reach for: a lane, a point, a coach or prop state, a
// dog animation state, a template or a sprite. A missing piece would otherwise show up only
// as a dog standing still somewhere in a long game.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/dogs/dog_templates.h"
#include "data/tables/economy_tables.h"
#include "data/tables/park_tables.h"
#include "data/tables/training_tables.h"
#include "engine/assets/asset_store.h"
#include "engine/core/runtime.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/animation_clip.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/assets/atlas_station.h"
#include "foundation/assets/resource_station.h"
#include "foundation/game_system.h"
#include "park/dog/dog.h"
#include "park/training/training_object.h"
#include "park/training/training_object_flying_disk.h"
#include "park/training/training_object_obedience.h"
#include "park/training/training_object_obstacle.h"
#include "park/training/training_object_spa.h"
#include "park/training/training_object_swimming.h"
#include "park/training/training_object_talent.h"
#include "support/game_session.h"

using namespace dogpark;

namespace {

// Every facility open at its widest, so that the park builds them all.
std::string EverythingOpen() {
  std::string s = R"({"FeatureTip":31,"TrainingValueStates":{)";
  // Writes the entries T1 to T6, with a comma before each but the first so that the JSON stays
  // valid. The inner parentheses make a std::string first; without them two character pointers
  // would be added, which does not compile.
  for (int i = 1; i <= 6; ++i)
    s += (i > 1 ? "," : "") + ("\"T" + std::to_string(i)) +
         R"(":{"IsUnlock":true,"RewardLevel":1,"SpaceLevel":1})";
  return s + "}}";
}

// Reads the result without letting a frame pass, so the load has to be finished by the time
// LoadJson returns. The tests start a GameSession before they call this.
template <typename T>
std::shared_ptr<T> Table() {
  engine::Task<std::shared_ptr<T>> load = ResourceStation::LoadJson<T>();
  EXPECT_TRUE(load.IsDone());
  return load.Result();
}

// A null animator or one without a controller counts as lacking the state, so callers get a failed
// check and not a crash. Index 0 is a found state, hence the comparison with >= 0.
bool HasState(const engine::Animator* animator, const std::string& state) {
  return animator && animator->Controller() && animator->Controller()->FindState(state) >= 0;
}

// Climbs from the object to its root and puts each name in front, so a child B of a root A gives
// "/A/B". Null gives an empty path.
std::string Where(const engine::SceneObject* object) {
  std::string path;
  for (; object; object = object->Parent()) path = "/" + object->Name() + path;
  return path;
}

// What one facility must hold, checked against the real tables.
struct Check {
  TrainingObject& facility;
  // The most places the table allows this facility. Lists with one entry per place must be at
  // least this long; spare entries are allowed.
  int spaceMax;

  // An empty list is a failure of its own, because the loop below would pass over it in silence.
  // Null points are reported one by one with their index.
  void Points(const std::vector<engine::Ref<engine::SceneObject>>& points, const std::string& what) {
    EXPECT_FALSE(points.empty()) << what << " has no points";
    for (size_t i = 0; i < points.size(); ++i) EXPECT_TRUE(points[i]) << what << " point " << i;
  }
  void States(const engine::Animator* animator, const std::vector<std::string>& states,
              const std::string& what) {
    // A failed ASSERT leaves only this method; the calling check goes on with its next line.
    ASSERT_NE(animator, nullptr) << what;
    for (const std::string& state : states)
      EXPECT_TRUE(HasState(animator, state)) << Where(&animator->Owner()) << " lacks state " << state;
  }
  // The places whose positions the tip and the lanes use, one per place.
  void PlacesPerSpace() {
    EXPECT_GE(static_cast<int>(facility.TrainingPos.size()), spaceMax) << "a place of each capacity level";
  }
};

// The cast to a reference throws when the park built another class for this asset, which fails the
// test. The other checks below that cast rely on the same thing.
void CheckObedience(Check& c) {
  auto& school = dynamic_cast<TrainingObject_Obedience&>(c.facility);
  c.PlacesPerSpace();
  ASSERT_GE(static_cast<int>(school.Path.size()), c.spaceMax) << "a lane for every place";
  for (size_t i = 0; i < school.Path.size(); ++i) {
    const ObedienceElement& lane = school.Path[i];
    const std::string name = "lane " + std::to_string(i);
    c.Points(lane.Level1_4Path_Start, name + " way in");
    c.Points(lane.Level1_4Path_End, name + " way out");
    // Only the number of points is compared. As the ordinary ways were just found not to be empty,
    // an empty stage way fails here too.
    EXPECT_EQ(lane.Level5Path_Start.size(), lane.Level1_4Path_Start.size()) << name << " stage way in";
    EXPECT_EQ(lane.Level5Path_End.size(), lane.Level1_4Path_End.size()) << name << " stage way out";
    EXPECT_FALSE(lane.AnimatorsCoach.empty()) << name;
    for (const auto& coach : lane.AnimatorsCoach)
      c.States(coach.Get(), {"Idle", "Circle", "Down", "Roll", "Shake", "Stand"}, name + " coach");
  }
  for (engine::SceneObject* band : school.Levels)
    EXPECT_GE(static_cast<int>(band->ChildCount()), c.spaceMax) << "a decoration child per place";
  // A schoolhouse for every count a player can reach: none, and each offered renovation
  // in turn up to the first hidden one.
  auto renovations = Table<RenovateTable>();
  // Counts the renovations in order until the table has no next ID or the next one cannot be used.
  // If the first three can be used and the fourth cannot, reachable ends at 3.
  int reachable = 0;
  for (std::string id = renovations->Times2ID(1); !id.empty() && renovations->CanUse(id);
       id = renovations->Times2ID(reachable + 1))
    ++reachable;
  // One more than the renovations, because index 0 is the schoolhouse before any: with 3
  // reachable, indices 0 to 3 must exist.
  ASSERT_GE(static_cast<int>(school.MainLevels.size()), reachable + 1)
      << "no schoolhouse after " << school.MainLevels.size() << " renovations";
  for (size_t j = 0; j < school.MainLevels.size(); ++j) {
    const ObedienceMainLevel& main = school.MainLevels[j];
    EXPECT_TRUE(main.Level1 && main.Level2 && main.Level3) << "the schoolhouse after " << j << " renovations";
  }
  EXPECT_EQ(school.ObjectsText.size(), 2u);
}

// Nothing here is measured against spaceMax: the course has one start and one end, whatever its
// capacity.
void CheckObstacle(Check& c) {
  auto& course = dynamic_cast<TrainingObject_Obstacle&>(c.facility);
  EXPECT_TRUE(course.TransformStartPos && course.TransformEndPos);
  EXPECT_TRUE(course.Turnon1 && course.Turnon2 && course.Turnon3);
}

void CheckFlyingDisk(Check& c) {
  auto& field = dynamic_cast<TrainingObject_FlyingDisk&>(c.facility);
  c.PlacesPerSpace();
  ASSERT_GE(static_cast<int>(field.FlyDiskElements.size()), c.spaceMax) << "a lane for every place";
  for (size_t i = 0; i < field.FlyDiskElements.size(); ++i) {
    const FlyDiskElement& lane = field.FlyDiskElements[i];
    const std::string name = "lane " + std::to_string(i);
    c.Points(lane.StartPath, name + " way in");
    c.Points(lane.EndPath, name + " way out");
    for (const auto& coach : lane.AnimatorsCoach) c.States(coach.Get(), {"Idle", "Frisbee"}, name + " coach");
    // States may have failed on this coach, but that ended only States, so the pointer is tested
    // again before the next line dereferences it.
    ASSERT_TRUE(lane.AnimatorsCoach[0]);
    EXPECT_TRUE(lane.AnimatorsCoach[0]->Owner().Parent()) << name << " has a group to show it by";
    // Each disk size has its own animator, and each animator needs just the one state named after
    // its size.
    for (const FlyDiskElement_Item& item : lane.Items) {
      c.States(item.AnimatorItemS.Get(), {"S"}, name + " small disk");
      c.States(item.AnimatorItemM.Get(), {"M"}, name + " medium disk");
      c.States(item.AnimatorItemL.Get(), {"L"}, name + " large disk");
    }
  }
}

void CheckSpa(Check& c) {
  auto& spa = dynamic_cast<TrainingObject_Spa&>(c.facility);
  c.PlacesPerSpace();
  for (engine::Transform* place : spa.TrainingPos)
    EXPECT_TRUE(place->Parent()) << "the tip stands by its parent";
  ASSERT_GE(static_cast<int>(spa.SpaElements.size()), c.spaceMax) << "a unit for every place";
  for (size_t i = 0; i < spa.SpaElements.size(); ++i) {
    const SpaElement& unit = spa.SpaElements[i];
    const std::string name = "unit " + std::to_string(i);
    c.Points(unit.StartPath, name + " way in");
    c.Points(unit.EndPath, name + " way out");
    // back() and front() need lists that are not empty, and the points must exist before their
    // positions are read. Gaps were already reported by Points above, so they are skipped here.
    if (!unit.StartPath.empty() && unit.StartPath.back() && !unit.EndPath.empty() && unit.EndPath.front()) {
      EXPECT_TRUE(Dog::SamePos(unit.StartPath.back()->GetTransform().Position(),
                               unit.EndPath.front()->GetTransform().Position()))
          << name << ": the way out starts where the way in ends";
    }
    EXPECT_TRUE(unit.TransformCoach) << name;
    c.States(unit.AnimatorCoach.Get(), {"Idle", "Spa"}, name + " coach");
    // Effects count from 0 and their states from 1: AnimatorSpa[0] must have Spa1, AnimatorSpa[1]
    // must have Spa2, and so on.
    for (size_t k = 0; k < unit.AnimatorSpa.size(); ++k)
      c.States(unit.AnimatorSpa[k].Get(), {"Idle", "Spa" + std::to_string(k + 1)}, name + " effect");
  }
  for (engine::SceneObject* band : spa.Levels)
    EXPECT_GE(static_cast<int>(band->ChildCount()), c.spaceMax) << "a decoration child per unit";
}

// One way in and one way out serve the whole pool, so neither is counted per place.
void CheckSwimming(Check& c) {
  auto& pool = dynamic_cast<TrainingObject_Swimming&>(c.facility);
  c.Points(pool.EnterPath, "the way in");
  c.Points(pool.EndPath, "the way out");
}

void CheckTalent(Check& c) {
  auto& stage = dynamic_cast<TrainingObject_Talent&>(c.facility);
  EXPECT_TRUE(stage.TransformStartPos && stage.TransformEndPos);
  ASSERT_EQ(stage.LevelLocks.size(), 4u);
  for (engine::SceneObject* lock : stage.LevelLocks) EXPECT_TRUE(lock);
  ASSERT_GE(static_cast<int>(stage.TalentElements.size()), c.spaceMax) << "a toy for every place";
  for (const TalentElement& toy : stage.TalentElements) {
    // Size and number combine to 15 names, S1 to S5, M1 to M5 and L1 to L5, and every toy must
    // have them all.
    std::vector<std::string> states;
    for (const char* size : {"S", "M", "L"})
      for (int n = 1; n <= 5; ++n) states.push_back(size + std::to_string(n));
    c.States(toy.AnimatorPuppytoy, states, "a toy");
  }
}

// Ties a facility's asset name to its check and to the dog states it needs. The first test runs
// the check, and the second gathers the dog states of all kinds.
struct Kind {
  // Compared with the table's Asset text, so the two must match letter for letter.
  const char* asset;
  std::function<void(Check&)> check;
  std::vector<std::string> dogStates;  // what the facility has the dog play
};

// The list is built on the first call and then kept, so a pointer to one of its rows stays valid
// after the loop that found it.
const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      {"Training_Obedience", CheckObedience, {"Circle", "Down", "Roll", "Shake", "Stand"}},
      {"Training_Obstacle", CheckObstacle, {"Obstacle1", "Obstacle2", "Obstacle3", "Obstacle4", "Obstacle5"}},
      {"Training_FlyingDisk", CheckFlyingDisk, {"Frisbee"}},
      {"Training_Spa", CheckSpa, {"Spa1-3", "Spa4", "Spa5"}},
      {"Training_Swimming", CheckSwimming, {"Pool1", "Pool2", "Pool3", "Pool4", "Pool5"}},
      {"Training_Talent", CheckTalent, {"Talent1", "Talent2", "Talent3", "Talent4", "Talent5"}},
  };
  return kinds;
}

}  // namespace

TEST(FacilityTemplates, EveryFacilityOfTheTableIsBuiltWithWhatItsCodeNeeds) {
  testing_support::GameSession s(EverythingOpen());
  ASSERT_TRUE(s);
  s.Wait(1);
  auto training = Table<TrainingTable>();
  auto& facilities = GameSystem::TrainingObjects();
  auto& store = engine::Runtime::Current().Service<engine::AssetStore>();
  // Goes by the table's rows and not by what was built, so a facility that the park left out fails
  // instead of being passed over.
  for (const std::string& id : training->GetListID()) {
    SCOPED_TRACE(id);
    const std::string asset = training->Asset(id);
    EXPECT_TRUE(store.Exists("Prefab/Game/LockTraining/" + asset + ".prefab")) << "its locked plot";
    // find gives a pointer to the stored entry, and the entry is a pointer as well. Both must be
    // non-null before the double dereference below.
    TrainingObject* const* built = facilities.find(id);
    ASSERT_TRUE(built && *built) << asset << " was not built";
    TrainingObject& facility = **built;
    EXPECT_EQ(facility.ID, id);
    for (size_t k = 0; k < facility.Levels.size(); ++k) EXPECT_TRUE(facility.Levels[k]) << "Levels " << k;
    EXPECT_TRUE(facility.ObjectBuySpaceTip) << "the buy-a-place hint";
    EXPECT_FALSE(facility.TrainingPos.empty());
    for (size_t i = 0; i < facility.TrainingPos.size(); ++i) EXPECT_TRUE(facility.TrainingPos[i]) << i;
    // Stays null when no row of Kinds has this asset, so a facility added to the table fails here
    // until it gets a check of its own.
    const Kind* kind = nullptr;
    for (const Kind& k : Kinds())
      if (asset == k.asset) kind = &k;
    ASSERT_TRUE(kind) << "no checks for " << asset;
    Check check{facility, training->SpaceMax(id)};
    kind->check(check);
  }
}

TEST(FacilityTemplates, EveryDogCanPlayEveryStateTheParkAsksOf) {
  testing_support::GameSession s;
  ASSERT_TRUE(s);
  auto dogs = Table<DogTable>();
  auto& store = engine::Runtime::Current().Service<engine::AssetStore>();
  // One list for every dog: the general states first, then the sitting and lying ones, then those
  // of each facility. A state added to a Kind is thus asked of all dogs.
  std::vector<std::string> states = {Dog::Animate_Idle, Dog::Animate_Run, Dog::AnimateFoodTruck};
  for (const std::string& sit : Dog().AnimateSitLieDown) states.push_back(sit);
  for (const Kind& kind : Kinds()) states.insert(states.end(), kind.dogStates.begin(), kind.dogStates.end());
  for (const std::string& id : dogs->GetListID()) {
    SCOPED_TRACE(id);
    auto prefab =
        engine::AssetStore::As<engine::Prefab>(store.LoadNow(content::DogTemplateAddress(dogs->Asset(id))));
    ASSERT_TRUE(prefab);
    // Checks a fresh copy of the template, made without a parent and destroyed at the end of the
    // round, so models do not pile up from dog to dog.
    engine::SceneObject& model = prefab->Instantiate(nullptr);
    // If the model has no animator this is null, and each state below is reported as missing.
    const auto* animator = model.Get<engine::Animator>();
    for (const std::string& state : states) EXPECT_TRUE(HasState(animator, state)) << state;
    engine::SceneObject::Destroy(&model);
  }
}

TEST(FacilityTemplates, EverySpriteTheTablesNameIsInItsAtlas) {
  testing_support::GameSession s;
  ASSERT_TRUE(s);
  auto training = Table<TrainingTable>();
  struct Want {
    eBundle atlas;
    std::string sprite;
  };
  // Names are gathered from all the tables first, and one loop then fetches them all in the same
  // way.
  std::vector<Want> wanted;
  for (const std::string& id : training->GetListID()) {
    wanted.push_back({eBundle::IconSpriteAtlas, training->Icon(id)});
    // Five sprites per facility, named by ID and number: T2 needs T2_1 to T2_5.
    for (int band = 1; band <= 5; ++band)
      wanted.push_back({eBundle::TrainingIconSpriteAtlas, id + "_" + std::to_string(band)});
  }
  auto vips = Table<VipDogTable>();
  // Here the sprite name is put together from a prefix and the asset, as for the renovations
  // below, while the training table gives its icon names whole.
  for (const std::string& id : vips->GetListID())
    wanted.push_back({eBundle::IconSpriteAtlas, "Icon_" + vips->Asset(id)});
  auto renovations = Table<RenovateTable>();
  for (const std::string& id : renovations->GetListID())
    wanted.push_back({eBundle::IconSpriteAtlas, "Icon_" + renovations->Asset(id)});
  for (const Want& want : wanted) {
    engine::Task<std::shared_ptr<engine::Sprite>> fetch = AtlasStation::GetSprite(want.atlas, want.sprite);
    // A fetch may need frames to finish, so the game runs on in steps of 0.1 s, ten at most. One
    // still open after that second fails the ASSERT below.
    for (int i = 0; i < 10 && !fetch.IsDone(); ++i) s.Wait(0.1);
    ASSERT_TRUE(fetch.IsDone()) << want.sprite;
    // The fault is tested first, so Result is read only from a task that did not fail. A null
    // sprite counts as missing too.
    EXPECT_FALSE(fetch.IsFaulted() || !fetch.Result()) << want.sprite << " is not in its atlas";
    // The line above has already reported the failure, so the task is marked as dealt with.
    if (fetch.IsFaulted()) fetch.MarkObserved();
  }
}
