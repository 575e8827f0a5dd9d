// A food truck's own earnings: the wait, the full box and its bubble, the tap that collects
// once; and the manager that puts trucks up by their facility and renovation count.
#include <gtest/gtest.h>

#include "content/park/food_truck/food_truck_model.h"
#include "data/game_state_fixture.h"
#include "data/state/player_data_system.h"
#include "data/wallet/value_system.h"
#include "engine/assets/asset_store.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "foundation/game_system.h"
#include "foundation/pool/pool_system.h"
#include "meta/achievement/achievement_manager.h"
#include "meta/boost/profit2x_system.h"
#include "park/food_truck/food_truck_manager.h"
#include "park/food_truck/food_truck_object.h"

namespace dogpark {
namespace {

// The key is also the Type of achievement A1 in the fixture's table, so the count a test reads is
// the one that achievement goes by.
constexpr const char* kCollect = "CollectEarnings_Value";

// A park with the real truck template, a manager and an income of 1000 a minute. Frames
// are 0.1 s.
struct EarningPark : test_support::GameStateFixture {
  GameSystem* game = nullptr;
  FoodTruckManager* manager = nullptr;

  // The order matters. T1 is unlocked and the truck template registered before the manager exists,
  // because Start runs its Init and expects FT1 to come up from both. The income is set last, when
  // the truck is already waiting, so even the first box is worked out from an income that arrived
  // during the wait.
  explicit EarningPark(
      const char* trucks = R"({"FT1": {"Renovate": 0, "UnlockTraining": "T1", "PosX": 20}})") {
    Tables({
        {"TrainingTable", R"({"T1": {"CanUse": true}, "T2": {"CanUse": true}})"},
        {"PathNodeTable", R"({"FT1": {"NodeType": 0, "Pos": {"x": 26, "y": 0, "z": 0}}})"},
        {"FoodTruckTable", trucks},
        {"FoodTruckValueTable",
         R"({"Common": {"EarnTime_Min": 30, "EarnTime_Max": 60, "EarnRate_Min": 0.25, "EarnRate_Max": 0.25,
             "UseTime": 2}})"},
        {"AchievementTable",
         R"({"A1": {"Type": "CollectEarnings_Value", "LocalName": "n", "LocalInfo": "i", "Times": 5,
             "GemAmount": 5}})"},
    });
    engine::InstallEngine(rt);
    Game();
    PlayerDataSystem::Instance().GetTrainingValueState("T1").IsUnlock = true;
    content::RegisterFoodTruckTemplate(rt.Service<engine::AssetStore>());
    game = &engine::SceneObject::Create("GameSystem").Add<GameSystem>();
    rt.Step(0.1f);
    ValueSystem::Instance().Init();
    AchievementManager::Instance().Initialize();
    manager = &engine::SceneObject::Create("FoodTruckManager").Add<FoodTruckManager>();
    // The game object holds a bare pointer to the manager, which the destructor sets back to null.
    game->FoodTruckManager = manager;
    Start();
    Income("1000");
  }
  // Stands in for the facilities' pay, which this park does not compute.
  static void Income(const char* perMinute) {
    PlayerDataSystem::Instance().GetTrainingValueState("T1").MoneyPer = perMinute;
  }
  // A derived destructor runs before its base's, so the pointer is cleared before the fixture
  // takes the rest of the park down.
  ~EarningPark() { game->FoodTruckManager = nullptr; }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Step(0.1f);
  }
  // Adding a half rounds to the nearest frame, since a float division can land just under a whole
  // number. 29.8 s gives 298.5, cut to 298 frames.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.1f + 0.5f)); }

  // Init is a task that may need frames to finish, so it gets at most five before the check fails.
  // The extra frame afterwards lets the new trucks run once before a test looks at them.
  void Start() {
    engine::Task<void> init = manager->Init();
    for (int i = 0; i < 5 && !init.IsDone(); ++i) Frames(1);
    EXPECT_TRUE(init.IsDone());
    Frames(1);
  }
  // Gives null for a truck that does not stand. The tests dereference the result directly, so they
  // ask for ids that the table and the unlocked facilities put up.
  FoodTruckObject* Truck(const std::string& id = "FT1") {
    FoodTruckObject* const* found = manager->FoodTruckObjects.find(id);
    return found ? *found : nullptr;
  }
  // With no drag the press and release points coincide, which the truck takes as a tap. A drag
  // moves the release point away from the press.
  static void Tap(FoodTruckObject& truck, glm::vec2 drag = glm::vec2(0)) {
    engine::PointerEventData tap;
    tap.pressPosition = {100, 100};
    tap.position = tap.pressPosition + drag;
    truck.OnPointerClick(tap);
  }
  // 1000 a minute at a rate of 0.25, doubled; doubled again while the boost runs.
  static std::string Box() { return GameSystem::Profit2XSystem().IsAct() ? "1000" : "500"; }
  static bool Bubble(FoodTruckObject& truck) { return truck.ObjectTipsGet->ActiveSelf(); }
  int64_t Collected() { return PlayerDataSystem::Instance().AchievementRecords()[kCollect]; }
};

// The floor comes after the doubling: 7 x 0.1 is 0.7, doubled 1.4, floored 1. Flooring first would
// leave 0. The unboosted case already holds one doubling, 1000 x 0.25 x 2 = 500, and the boost
// adds the second.
TEST(FoodTruckEarnings, TheBoxHoldsARateOfTheIncomeDoubledOnceOrTwice) {
  struct Case {
    const char* perMinute;
    float rate;
    bool doubled;
    const char* box;
  };
  const Case cases[] = {
      {"1000", 0.25f, false, "500"},
      {"1000", 0.25f, true, "1000"},
      {"7", 0.1f, false, "1"},  // 1.4 floored
      {"0", 0.3f, true, "0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FoodTruckObject::EarnedMoney(BigNumber::Parse(c.perMinute), c.rate, c.doubled),
              BigNumber::Parse(c.box))
        << c.perMinute << " x " << c.rate << (c.doubled ? " doubled" : "");
}

// The wait is drawn between 30 and 60 s, so the test checks just outside both ends and holds for
// whatever length comes up. At 29.8 s the box must still be empty; 30.4 s more makes 60.2 s, past
// the longest wait.
TEST(FoodTruckEarnings, TheBoxFillsBetweenTheShortestAndLongestWaitAndShowsTheBubble) {
  EarningPark park;
  FoodTruckObject& truck = *park.Truck();
  EXPECT_EQ(truck.GetState(), eFoodTruckState::Wait);
  EXPECT_FALSE(EarningPark::Bubble(truck));
  park.Seconds(29.8f);
  EXPECT_EQ(truck.GetState(), eFoodTruckState::Wait);
  EXPECT_TRUE(truck.NowMoney().IsZero());
  park.Seconds(30.4f);
  ASSERT_EQ(truck.GetState(), eFoodTruckState::Full);
  EXPECT_EQ(truck.NowMoney().ToString(), EarningPark::Box());
  EXPECT_TRUE(EarningPark::Bubble(truck));
  // Full has no timer: the money waits for the player.
  park.Seconds(200);
  EXPECT_EQ(truck.GetState(), eFoodTruckState::Full);
  EXPECT_EQ(truck.NowMoney().ToString(), EarningPark::Box());
}

// After 60.2 s the box is full whatever wait was drawn. The wallet and the record are compared
// with their values before the tap, so the test does not depend on what they start at.
TEST(FoodTruckEarnings, ATapPaysOnceCountsOnceAndWaitsAgain) {
  EarningPark park;
  FoodTruckObject& truck = *park.Truck();
  park.Seconds(60.2f);
  ASSERT_EQ(truck.NowMoney().ToString(), EarningPark::Box());
  ValueSystem& wallet = ValueSystem::Instance();
  const BigNumber before = wallet.Money();
  const int64_t counted = park.Collected();

  // The press moved 30 units before release, so the truck must keep its money and the wallet must
  // not change.
  EarningPark::Tap(truck, {30, 0});  // a drag over the truck
  EXPECT_EQ(truck.NowMoney().ToString(), EarningPark::Box());
  EXPECT_EQ(wallet.Money(), before);

  EarningPark::Tap(truck);
  // A second payment would leave the wallet two boxes up and the record at counted + 2.
  EarningPark::Tap(truck);  // the box is empty now
  EXPECT_EQ(wallet.Money(), before + BigNumber::Parse(EarningPark::Box()));
  EXPECT_EQ(park.Collected(), counted + 1);
  EXPECT_TRUE(truck.NowMoney().IsZero());
  EXPECT_FALSE(EarningPark::Bubble(truck));
  EXPECT_EQ(truck.GetState(), eFoodTruckState::Wait);
  // Collecting starts a whole new wait: nothing may fill before the 30 s minimum counted from the
  // tap.
  park.Seconds(29.8f);
  EXPECT_EQ(truck.GetState(), eFoodTruckState::Wait);
  park.Seconds(30.4f);
  EXPECT_EQ(truck.GetState(), eFoodTruckState::Full);
}

// A wait that ends with no income must not go to Full. Full has no timer and a zero box shows no
// bubble to tap, so the truck would stay there. It goes back to waiting instead, and a later wait
// picks up the new income.
TEST(FoodTruckEarnings, AnEmptyBoxDoesNotHoldTheTruck) {
  EarningPark park;
  EarningPark::Income("0");
  FoodTruckObject& truck = *park.Truck();
  park.Seconds(60.2f);
  EXPECT_EQ(truck.GetState(), eFoodTruckState::Wait);
  EXPECT_FALSE(EarningPark::Bubble(truck));
  // Income comes later: the next wait fills the box.
  EarningPark::Income("1000");
  park.Seconds(60.2f);
  EXPECT_EQ(truck.NowMoney().ToString(), EarningPark::Box());
}

TEST(FoodTruckEarnings, AFilledBoxDuringTheWaitIsCollectedAndLaterOverwritten) {
  EarningPark park;
  FoodTruckObject& truck = *park.Truck();
  // Setting money by hand shows the bubble although the state is still Wait. When the wait ends
  // the new earnings replace the 77 and are not added to it, so the box reads 500 and not 577.
  truck.SetNowMoney(BigNumber(77));  // as the tutorial does on the first truck
  EXPECT_TRUE(EarningPark::Bubble(truck));
  park.Seconds(60.2f);
  EXPECT_EQ(truck.NowMoney().ToString(), EarningPark::Box());
}

constexpr const char* kThreeTrucks = R"({
  "FT1": {"Renovate": 0, "UnlockTraining": "T1", "PosX": 20},
  "FT2": {"Renovate": 0, "UnlockTraining": "T2", "PosX": 40},
  "FT3": {"Renovate": 1, "UnlockTraining": "T1", "PosX": 60, "Rotate": 90}})";

// Lists the ids in the container's own order, which the comparisons below rely on.
std::vector<std::string> Standing(FoodTruckManager& manager) {
  std::vector<std::string> ids;
  for (const auto& [id, truck] : manager.FoodTruckObjects) ids.push_back(id);
  return ids;
}

// A truck stands when its facility is unlocked and its Renovate number has been reached. At count
// 0 with T1 alone that is FT1; FT2 lacks T2 and FT3 asks for one renovation.
TEST(FoodTruckManager, TrucksStandByTheirFacilityAndRenovationCount) {
  EarningPark park(kThreeTrucks);
  EXPECT_EQ(Standing(*park.manager), std::vector<std::string>({"FT1"}));
  FoodTruckObject* first = park.Truck("FT1");
  EXPECT_TRUE(first->Owner().ActiveSelf());
  EXPECT_EQ(first->GetTransform().Position(), glm::vec3(20, 0, 0));
  // Each truck shows its own look.
  for (engine::SceneObject* look : first->Looks) EXPECT_EQ(look->ActiveSelf(), look->Name() == "FT1");

  PlayerDataSystem::Instance().GetTrainingValueState("T2").IsUnlock = true;
  park.manager->CheckFoodTruckUnlock();
  park.manager->CheckFoodTruckUnlock();  // a second check adds nothing
  park.Frames(1);
  EXPECT_EQ(Standing(*park.manager), std::vector<std::string>({"FT1", "FT2"}));
  // The same object must still be there: a check adds missing trucks and leaves standing ones as
  // they are.
  EXPECT_EQ(park.Truck("FT1"), first);

  // A renovation: everything back to the pool, then what the new count allows.
  park.Seconds(60.2f);
  // The box has to be full here, or the zero after ClearAll would prove nothing about the reset.
  ASSERT_FALSE(first->NowMoney().IsZero());
  PlayerDataSystem::Instance().AddRenovateTimes();
  // The new count and T2's lock are in place before ClearAll, as they decide which trucks come
  // back. FT1 returns because a count of 1 still covers its 0, FT3 is now reached, and FT2 has
  // lost its facility.
  PlayerDataSystem::Instance().GetTrainingValueState("T2").IsUnlock = false;
  park.manager->ClearAll();
  park.Frames(1);
  EXPECT_EQ(Standing(*park.manager), std::vector<std::string>({"FT1", "FT3"}));
  for (const auto& [id, truck] : park.manager->FoodTruckObjects) {
    EXPECT_TRUE(truck->NowMoney().IsZero()) << id;
    EXPECT_EQ(truck->GetState(), eFoodTruckState::Wait) << id;
    EXPECT_TRUE(truck->LineUp.empty() && truck->UsingDog == nullptr) << id;
  }
  // Two trucks went into the pool and two came out, so none is left idle.
  EXPECT_EQ(PoolSystem::Instance().IdleCount(FoodTruckManager::TemplateName), 0u);  // both reused
  FoodTruckObject& turned = *park.Truck("FT3");
  // A Rotate of 90 turns the truck about the vertical until it faces +x; the dot product of two
  // unit vectors is 1 when they point the same way.
  EXPECT_NEAR(glm::dot(turned.GetTransform().Forward(), glm::vec3(1, 0, 0)), 1, 1e-4f);
}

}  // namespace
}  // namespace dogpark
