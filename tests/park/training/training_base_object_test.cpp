// The training park: which facilities and lock placeholders stand, the scenery they call
// for, the unlock hint, renovation and new dog kinds.
#include "park/training/training_base_object.h"

#include <gtest/gtest.h>

#include "data/state/player_data_system.h"
#include "data/wallet/value_system.h"
#include "engine/ui/event_system.h"
#include "park/training/training_fixture.h"
#include "ui/station/ui_station.h"

using namespace dogpark;
using dogpark::test_support::TrainingPark;
using dogpark::test_support::TrainingRow;

namespace {

// Plain facilities T1 -> T2 -> T3, and scenery of six fences, five roads and four tree groups.
struct Park : TrainingPark {
  // Kept in creation order, so a position in a list is the number that a table row's FenceAround,
  // Road or Tree refers to.
  std::vector<engine::SceneObject*> fences, roads, trees;

  // The base constructor makes the park, so the scenery can be handed over only here. It has to be
  // in place before InitPark, whose set-up already switches it.
  explicit Park(const std::string& table = test_support::PlainTrainingTable()) : TrainingPark(table) {
    // The asset names and ids must match the table's rows. The custom tables below keep the pairs
    // Plain/T1, Yard/T2 and Pool/T3, so these three registrations serve them as well.
    Facility("Plain", "T1");
    Facility("Yard", "T2");
    Facility("Pool", "T3");
    auto make = [](std::vector<engine::SceneObject*>& list, int n, const char* name) {
      for (int i = 0; i < n; ++i) list.push_back(&engine::SceneObject::Create(name + std::to_string(i)));
    };
    make(fences, 6, "Fence");
    make(roads, 5, "Road");
    make(trees, 4, "Trees");
    park->FenceArounds = fences;
    park->Roads = roads;
    park->Trees = trees;
    park->ObjectTips = &engine::SceneObject::Create("ObjectTips");
  }

  // One character per object in list order, '1' for active: "100000" means that fence 0 alone
  // stands.
  static std::string Shown(const std::vector<engine::SceneObject*>& list) {
    std::string s;
    for (engine::SceneObject* o : list) s += o->ActiveSelf() ? '1' : '0';
    return s;
  }
  // Each id is followed by a space, so one facility reads "T1 " and none at all reads "".
  std::string Built() const {
    std::string s;
    for (const auto& [id, facility] : park->TrainingObjects) s += id + " ";
    return s;
  }
  std::string Locks() const {
    std::string s;
    for (const auto& [id, lock] : park->LockTrainingObjects) s += id + " ";
    return s;
  }
  // No frame is stepped here, so the unlock has to finish within the call. That works after
  // InitPark, which has cached every template group.
  void Unlock(const std::string& id) {
    engine::Task<void> unlock = park->UnlockTraining(id);
    EXPECT_TRUE(unlock.IsDone());
  }
  bool Hint() const { return park->ObjectTips->ActiveSelf(); }
};

}  // namespace

TEST(TrainingPark, ANewGameBuildsTheFirstFacilityAndALockForTheNext) {
  Park run;
  run.InitPark();
  EXPECT_EQ(run.Built(), "T1 ");
  EXPECT_EQ(run.Locks(), "T2 ");
  // The test never unlocks T1 itself; a new game must count it as unlocked by the end of set-up.
  EXPECT_TRUE(PlayerDataSystem::Instance().GetTrainingValueState("T1").IsUnlock);
  EXPECT_EQ(run.At("T1").Owner().Name(), "T1");
  EXPECT_EQ(run.park->LockTrainingObjects.get("T2")->Name(), "LockT2");
  EXPECT_EQ(GameSystem::FirstTrainingID(), "T1");
}

TEST(TrainingPark, UnlockedFacilitiesStandWithOneLockAfterThemUntilTheChainEnds) {
  Park run;
  // Written to the save before set-up, so T2 is built from saved state and not by the park's own
  // UnlockTraining.
  PlayerDataSystem::Instance().UnlockTraining("T2");
  run.InitPark();
  EXPECT_EQ(run.Built(), "T1 T2 ");
  EXPECT_EQ(run.Locks(), "T3 ");
  // Taken before the unlock, so that the reference can show afterwards that the lock object is
  // gone. No frame runs in between.
  engine::Ref<engine::SceneObject> lock = run.park->LockTrainingObjects.get("T3");
  run.Unlock("T3");
  EXPECT_EQ(run.Built(), "T1 T2 T3 ");
  EXPECT_EQ(run.Locks(), "") << "T3 has no next";
  EXPECT_TRUE(PlayerDataSystem::Instance().GetTrainingValueState("T3").IsUnlock);
  EXPECT_FALSE(lock);
}

TEST(TrainingPark, SceneryFollowsTheFacilityJustUnlockedAndAtSetUpTheLastInTableOrder) {
  // T1: fence 0, roads up to 2, trees above 1; T2: 1, 0, 3; T3: 2, 4, 0.
  const std::string table = "{" + TrainingRow("T1", "Plain", "T2", "0", 0, true, 0, 2, 1) + ", " +
                            TrainingRow("T2", "Yard", "T3", "500", 0, true, 1, 0, 3) + ", " +
                            TrainingRow("T3", "Pool", "None", "100", 0, true, 2, 4, 0) + "}";
  Park run(table);
  run.InitPark();
  EXPECT_EQ(Park::Shown(run.fences), "100000");
  EXPECT_EQ(Park::Shown(run.roads), "11100");
  // A tree group stands only when its index is above the row's number: 1 leaves groups 2 and 3.
  // The road number is inclusive, so 2 shows roads 0, 1 and 2.
  EXPECT_EQ(Park::Shown(run.trees), "0011");
  // T3 is unlocked ahead of T2, against the chain, so that "just unlocked" and "last in the table"
  // name different facilities further down.
  run.Unlock("T3");
  EXPECT_EQ(Park::Shown(run.fences), "001000");
  EXPECT_EQ(Park::Shown(run.roads), "11111");
  EXPECT_EQ(Park::Shown(run.trees), "0111");
  run.Unlock("T2");
  EXPECT_EQ(Park::Shown(run.fences), "010000") << "the one just unlocked, though T3 comes later";
  EXPECT_EQ(Park::Shown(run.roads), "10000");
  // T2's tree number is 3, the last index, so no group lies above it.
  EXPECT_EQ(Park::Shown(run.trees), "0000");
  // Clearing rebuilds from the save, where all three are unlocked by now. With no facility just
  // unlocked, the last row decides, and the scenery goes from T2's back to T3's.
  engine::Task<void> again = run.park->ClearTraining();
  EXPECT_TRUE(again.IsDone());
  EXPECT_EQ(Park::Shown(run.fences), "001000") << "at set-up, T3 is last in the table";
  EXPECT_EQ(Park::Shown(run.roads), "11111");
}

// In the plain table T2 costs 500 and T3 costs 100. The first row still open to unlocking decides
// alone: 200 would pay for T3, yet the hint stays hidden because T2 comes first.
TEST(TrainingPark, TheHintShowsOnlyWhenTheFirstFacilityThatMayBeUnlockedIsAffordable) {
  struct Case {
    const char* what;
    std::string table;
    std::vector<std::string> unlocked;
    // Measured against a row's UnlockRenovate. With T2 asking for 1 and none done, T3's price of
    // 100 decides and 100 is enough; after one renovation T2's 500 decides and 100 is too little.
    int renovations;
    int money;
    bool shown;
  } cases[] = {
      {"exactly the price", test_support::PlainTrainingTable(), {}, 0, 500, true},
      {"one short", test_support::PlainTrainingTable(), {}, 0, 499, false},
      {"a later one is cheaper", test_support::PlainTrainingTable(), {}, 0, 200, false},
      {"the next one counts once the first is built",
       test_support::PlainTrainingTable(),
       {"T2"},
       0,
       100,
       true},
      {"everything built", test_support::PlainTrainingTable(), {"T2", "T3"}, 0, 100000, false},
      {"one waiting for a renovation is passed by",
       "{" + TrainingRow("T1", "Plain", "T2", "0") + ", " + TrainingRow("T2", "Yard", "T3", "500", 1) + ", " +
           TrainingRow("T3", "Pool", "None", "100") + "}",
       {},
       0,
       100,
       true},
      {"after the renovation it counts",
       "{" + TrainingRow("T1", "Plain", "T2", "0") + ", " + TrainingRow("T2", "Yard", "T3", "500", 1) + ", " +
           TrainingRow("T3", "Pool", "None", "100") + "}",
       {},
       1,
       100,
       false},
      {"one that takes no dogs is passed by",
       "{" + TrainingRow("T1", "Plain", "T2", "0") + ", " + TrainingRow("T2", "Yard", "T3", "500", 0, false) +
           ", " + TrainingRow("T3", "Pool", "None", "100") + "}",
       {},
       0,
       100,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Park run(c.table);
    for (const std::string& id : c.unlocked) PlayerDataSystem::Instance().UnlockTraining(id);
    for (int i = 0; i < c.renovations; ++i) PlayerDataSystem::Instance().AddRenovateTimes();
    run.InitPark();
    // The money changes after set-up and no frame follows, so the hint must react to the change
    // itself.
    ValueSystem::Instance().Money(BigNumber(c.money));
    EXPECT_EQ(run.Hint(), c.shown);
    EXPECT_EQ(run.park->RenovateTimes, c.renovations);
  }
}

TEST(TrainingPark, TheHintFloatsOverThePlotItStandsFor) {
  Park run;
  run.InitPark();
  ValueSystem::Instance().Money(BigNumber(500));
  ASSERT_TRUE(run.Hint());
  EXPECT_EQ(run.park->ObjectTips->GetTransform().Position(),
            run.park->LockTrainingObjects.get("T2")->GetTransform().Position());
}

TEST(TrainingPark, ARenovationRebuildsWhatTheResetSaveStillHolds) {
  Park run;
  PlayerDataSystem::Instance().UnlockTraining("T2");
  PlayerDataSystem::Instance().UnlockTraining("T3");
  run.InitPark();
  // A reference to the object, not to the id: a new T1 will stand under the same key after the
  // rebuild.
  engine::Ref<TrainingObject> old = &run.At("T1");
  // The renovation resets the saved facilities before the park.
  PlayerDataSystem::Instance().SetAllTrainingValueDefault();
  engine::Task<void> clear = run.park->ClearTraining();
  EXPECT_TRUE(clear.IsDone());
  EXPECT_EQ(run.Built(), "T1 ");
  EXPECT_EQ(run.Locks(), "T2 ");
  // The old facility is checked for only after a frame has passed, while the park's maps are
  // already right when the task ends.
  run.Frames(1);
  EXPECT_FALSE(old) << "the old facility is gone";
  EXPECT_NE(&run.At("T1"), old.Get());
  // Counts over the whole scene, which would reveal an old facility or lock that the park's own
  // maps no longer list.
  EXPECT_EQ(run.rt.FindAll<TrainingObject>().size(), 1u);
  EXPECT_EQ(run.rt.FindAll<TrainingObjectLock>().size(), 1u);
}

TEST(TrainingPark, NewDogKindsAreRecordedOnce) {
  Park run;
  run.InitPark();
  // The set-up meets the kinds of the facilities that stand, without a word.
  EXPECT_TRUE(PlayerDataSystem::Instance().IsHaveDog("D1"));
  EXPECT_TRUE(PlayerDataSystem::Instance().IsHaveDog("D2"));
  // In the fixture's dog table D1 and D2 belong to T1 and D3 to T2, which is still only a lock
  // here.
  EXPECT_FALSE(PlayerDataSystem::Instance().IsHaveDog("D3"));
  engine::Task<std::vector<std::string>> first = run.park->CheckNewDog("T2", true);
  ASSERT_TRUE(first.IsDone());
  EXPECT_EQ(first.Result(), (std::vector<std::string>{"D3"}));
  EXPECT_TRUE(PlayerDataSystem::Instance().IsHaveDog("D3"));
  // The first call has recorded D3, so the same question now finds nothing new.
  engine::Task<std::vector<std::string>> again = run.park->CheckNewDog("T2", true);
  EXPECT_TRUE(again.Result().empty());
}

TEST(TrainingPark, TapsOnTheParkAndOnALockCountOnlyWhenThePointerStayed) {
  struct CountingDevice : test_support::FakeDevice {
    int vibrations = 0;
    void Vibrate(int) override { ++vibrations; }
  } device;
  // Declared after the device, so the park is destroyed first. Its destructor still steps frames,
  // and the runtime holds a pointer to the device until then.
  Park run;
  run.InitPark();
  run.rt.Service<engine::Devices>().Set(&device, &run.settings, nullptr);
  engine::IPointerClickHandler* lock = run.park->LockTrainingObjects.get("T2")->Get<TrainingObjectLock>();
  // The cast gives both list entries the same pointer type, without which the braced list has no
  // single element type.
  for (engine::IPointerClickHandler* target : {static_cast<engine::IPointerClickHandler*>(run.park), lock}) {
    // One distance on each side of the limit of 10, measured between where the press began and
    // where it ended.
    for (float moved : {3.0f, 12.0f}) {
      device.vibrations = 0;
      engine::PointerEventData press;
      press.pressPosition = {200, 300};
      press.position = {200, 300 + moved};
      target->OnPointerClick(press);
      EXPECT_EQ(device.vibrations, moved <= 10 ? 1 : 0) << "moved " << moved;
      // A tap asks for the manager; while that request stands, further taps do nothing.
      EXPECT_EQ(UIStation::IsLiningUp(eUI::Manage), moved <= 10) << "moved " << moved;
      target->OnPointerClick(press);
      EXPECT_EQ(device.vibrations, moved <= 10 ? 1 : 0) << "moved " << moved;
      // Withdrawn so that the next round starts with no request standing; otherwise its first tap
      // would be ignored.
      UIStation::RemoveAction(eUI::Manage);
    }
  }
}
