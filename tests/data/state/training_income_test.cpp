/*
 * Checks what a facility earns per minute, first as plain functions over the tables and then as
 * the stored MoneyPer that the game keeps up to date. A change to a facility's state recomputes
 * its income, stores it as text and tells the observers of both groups. The total only adds up
 * stored values, so it is as current as the last recomputation. The figures follow from the small
 * tables in income_tables.h and change with them.
 */
#include "data/state/training_income.h"

#include <gtest/gtest.h>

#include "data/game_state_fixture.h"
#include "data/state/income_tables.h"
#include "data/state/meta_link.h"

using namespace dogpark;
using test_support::GameStateFixture;
using test_support::kIncomeTables;
using Ids = std::vector<std::string>;

namespace {
// Builds the tables straight from their texts, so the formula can be tested without a running
// game. The order below is the member order of TrainingIncomeTables.
TrainingIncomeTables Built() {
  auto text = [](const char* name) {
    for (const auto& [n, t] : kIncomeTables)
      if (n == name) return t;
    return std::string();
  };
  return {std::make_shared<TrainingTable>(text("TrainingTable")),
          std::make_shared<TrainingRewardTable>(text("TrainingRewardTable")),
          std::make_shared<TrainingTimeTable>(text("TrainingTimeTable")),
          std::make_shared<TrainingRewardRankTable>(text("TrainingRewardRankTable")),
          std::make_shared<TrainingValueTable>(text("TrainingValueTable")),
          std::make_shared<RenovateTable>(text("RenovateTable"))};
}

// One object joins both groups: the list keeps which facility was told and in what order, the
// counter how often the other group was told.
struct Observers : IMoneyPerObserver, IAllMoneyPerObserver {
  Ids perFacility;
  int all = 0;
  void OnMoneyPerChange(const std::string& id) override { perFacility.push_back(id); }
  void OnAllMoneyPerChange() override { ++all; }
};

// Stands in for the timed double-profit system; a test sets its state directly instead of waiting
// for a clock.
struct Boost : ICoolDownState {
  eCoolDownStateNow state = eCoolDownStateNow::Available;
  eCoolDownStateNow StateNow() const override { return state; }
};

// A loaded new game on the small park, with both observer groups and the boost wired in.
struct IncomeRun : GameStateFixture {
  Observers observers;
  Boost boost;
  // Runs after the fixture base is built and before the constructor body, so the game is loaded
  // before observers are registered on it.
  PlayerDataSystem& game = Game();
  IncomeRun() {
    Tables(kIncomeTables);
    game.RegisterMoneyPer(&observers);
    game.RegisterAllMoneyPer(&observers);
    MetaLink::Current().Profit2XSystem = &boost;
    // Notices are matched by this type, so tests have to pass typeid(Boost) to OnCD to be heard.
    MetaLink::Current().Profit2XType = typeid(Boost);
  }
};
}  // namespace

// Pay is 10 + 2 x (level - 1), times rank, permanent, renovation and boost factors, cycles per
// minute, 2 and the number of places. The product is cut down to a whole number once, at the end:
// doubled profit gives 959.999936, so 959, not twice 479.
TEST(TrainingIncome, WorkedFiguresComeOutExactly) {
  const TrainingIncomeTables tables = Built();
  struct Case {
    const char* what;
    int rewardLevel, timeLevel, spaceLevel;
    bool coach;
    int foreverLevel, renovations;
    bool boost;
    const char* perMinute;
  } cases[] = {
      // 14 x 8.571428 x 2 x 2 = 479.999968: the time factor enters with 7 digits.
      {"seven-second cycle", 3, 1, 2, false, 0, 0, false, "479"},
      // 60 / 3.5 enters as 17.14286: 14 x 17.14286 x 4 = 960.00016.
      {"with a coach", 3, 1, 2, true, 0, 0, false, "960"},
      // 1 + 0.1 x 3 in single precision is just below 1.3 and enters as 1.3: 10 x 1.3 x 2.
      {"permanent level 3", 1, 2, 1, false, 3, 0, false, "26"},
      {"permanent level 1", 1, 2, 1, false, 1, 0, false, "22"},
      {"doubled profit", 3, 1, 2, false, 0, 0, true, "959"},
      {"rank reached", 5, 2, 1, false, 0, 0, false, "54"},  // 18 x 1.5 x 2
      {"after a renovation", 5, 2, 1, false, 0, 1, false, "108"},
      {"three places", 1, 2, 3, false, 0, 0, false, "60"},
  };
  for (const Case& c : cases) {
    // The state takes places before speed, while the cases list speed before places.
    TrainingValueState state{true, c.rewardLevel, c.spaceLevel, c.timeLevel, "0"};
    TrainingForeverValueState forever{c.coach, c.foreverLevel};
    EXPECT_EQ(TrainingIncomePerMinute(tables, "T1", state, forever, c.renovations, c.boost).ToString(),
              c.perMinute)
        << c.what;
  }
}

// This pay leaves out the cycle time, the places and the usual factor of 2, and it keeps its
// fraction: 14 x 1.1 stays 15.4.
TEST(TrainingIncome, PayOfOneDogSharesTheFirstFactors) {
  const TrainingIncomeTables tables = Built();
  EXPECT_EQ(TrainingPayBeforeDoubling(tables, "T1", 3, 0, 0), BigNumber(14));
  // The facility floors 14 x 1.1 x 2 = 30.8 to 30.
  EXPECT_EQ(TrainingPayBeforeDoubling(tables, "T1", 3, 0, 1), BigNumber::Fraction(154, 10));
  // 18 x 1.5 x 2, where the 2 is the renovation's rate and not the usual doubling.
  EXPECT_EQ(TrainingPayBeforeDoubling(tables, "T1", 5, 1, 0), BigNumber(54));
}

TEST(TrainingIncome, ASpeedLevelWithoutCycleTimeFails) {
  const TrainingIncomeTables tables = Built();
  // The time table has no row for T1 at speed 3. The missing cycle is an error, not an income of
  // 0.
  EXPECT_THROW(TrainingIncomePerMinute(tables, "T1", {true, 1, 1, 3, "0"}, {}, 0, false), std::domain_error);
}

TEST(IncomePerMinute, UnlockingCreatesTheEntryStoresItsIncomeAndTellsBothGroups) {
  IncomeRun run;
  run.game.UnlockTraining("T1");
  // 10 x 8.571428 x 2 = 171.42856
  EXPECT_EQ(run.game.GetTrainingValueState("T1").MoneyPer, "171");
  EXPECT_EQ(run.observers.perFacility, (Ids{"T1"}));
  EXPECT_EQ(run.observers.all, 1);
}

TEST(IncomePerMinute, ALockedFacilityStoresZeroAndStillTells) {
  IncomeRun run;
  run.game.GetTrainingValueState("T1").MoneyPer = "500";
  // The levels and the old 500 do not matter while the facility is locked. The direct write above
  // tells nobody, so the single notice comes from this call.
  run.game.SetTrainingValueState("T1", {false, 9, 9, 1, "500"});
  EXPECT_EQ(run.game.GetTrainingValueState("T1").MoneyPer, "0");
  EXPECT_EQ(run.observers.perFacility, (Ids{"T1"}));
  EXPECT_EQ(run.observers.all, 1);
}

TEST(IncomePerMinute, EveryChangeOfWhatItEarnsRecomputes) {
  IncomeRun run;
  PlayerDataSystem& game = run.game;
  game.UnlockTraining("T1");
  struct Step {
    const char* what;
    std::function<void()> change;
    const char* perMinute;
  } steps[] = {
      {"reward level 2", [&] { game.TrainingValueState_Reward_AddOne("T1"); }, "205"},  // 12 x 8.571428 x 2
      {"two places", [&] { game.TrainingValueState_Space_AddOne("T1"); }, "411"},
      {"speed level 2", [&] { game.TrainingValueState_Time_AddOne("T1"); }, "48"},  // 12 x 1 x 2 x 2
      {"a coach", [&] { game.TrainingForeverValueState_BuyCoach("T1"); }, "96"},
      {"permanent level 1", [&] { game.TrainingForeverValueState_Reward_AddOne("T1"); },
       "105"},  // 96 x 1.1 = 105.6
      {"forever state replaced", [&] { game.SetTrainingForeverValueState("T1", {}); }, "48"},
  };
  // The steps build on each other and must run in this order. Every figure is computed anew from
  // the state: two places give 12 x 8.571428 x 4 = 411.43, so 411, not twice the stored 205.
  for (const Step& s : steps) {
    s.change();
    EXPECT_EQ(game.GetTrainingValueState("T1").MoneyPer, s.perMinute) << s.what;
  }
  // One notice for the unlock and one for each of the six steps.
  EXPECT_EQ(run.observers.all, 7);
}

TEST(IncomePerMinute, TheBoostTurningActiveRecomputesEveryEntryInMapOrder) {
  IncomeRun run;
  run.game.UnlockTraining("T2");
  run.game.CheckTrainingValueState("T1");  // locked
  run.game.UnlockTraining("T1");
  // Assigning over the object clears the records but keeps its address, which is what the game has
  // registered.
  run.observers = {};

  // Set before the notice, so that a recomputation which asks StateNow gets the same answer as the
  // notice gives.
  run.boost.state = eCoolDownStateNow::Active;
  run.game.OnCD(eCoolDownStateNow::Active, typeid(Boost));
  EXPECT_EQ(run.observers.perFacility, (Ids{"T2", "T1"}));
  EXPECT_EQ(run.observers.all, 2);  // once per entry
  EXPECT_EQ(run.game.GetTrainingValueState("T1").MoneyPer, "342");
  // 1 x 1 x 2, doubled by the boost.
  EXPECT_EQ(run.game.GetTrainingValueState("T2").MoneyPer, "4");

  // Another timed system's notice changes nothing.
  run.boost.state = eCoolDownStateNow::Available;
  // The boost is already off here, yet T1 stays at 342: the sender's type decides whether anything
  // is recomputed.
  run.game.OnCD(eCoolDownStateNow::Available, typeid(Observers));
  EXPECT_EQ(run.observers.all, 2);
  EXPECT_EQ(run.game.GetTrainingValueState("T1").MoneyPer, "342");
  run.game.OnCD(eCoolDownStateNow::Available, typeid(Boost));
  EXPECT_EQ(run.game.GetTrainingValueState("T1").MoneyPer, "171");
}

TEST(IncomePerMinute, TheTotalAddsTheStoredValuesOfUnlockedFacilities) {
  IncomeRun run;
  // The sum comes as a task but is finished on return, so Result can be read at once.
  auto total = [&] {
    engine::Task<BigNumber> sum = run.game.GetTrainingMoneyPer();
    EXPECT_TRUE(sum.IsDone());
    return sum.Result().ToString();
  };
  // A new game: every facility of the table gets a locked entry.
  EXPECT_EQ(total(), "0");
  EXPECT_EQ(run.game.PlayerData().TrainingValueStates.size(), 2u);
  EXPECT_EQ(run.game.GetTrainingUnlockCount(), 0);
  run.game.UnlockTraining("T1");
  run.game.UnlockTraining("T2");
  // 171 from T1 and 1 x 1 x 2 = 2 from T2; the cut-down stored values are added, not the exact
  // products.
  EXPECT_EQ(total(), "173");
  // Nothing is recomputed: a stale stored value counts as it stands.
  run.game.GetTrainingValueState("T2").MoneyPer = "1000";
  // T1 still stores 171, but locking it takes it out of the sum, so T2's 1000 stands alone.
  run.game.GetTrainingValueState("T1").IsUnlock = false;
  EXPECT_EQ(total(), "1000");
}

TEST(IncomePerMinute, AFailedRecomputationStoresNothingAndEndsTheWalk) {
  IncomeRun run;
  // No entry: nothing stored, nobody told, the failure is in the task.
  engine::Task<BigNumber> missing = run.game.SetTrainingMoneyPer("T9");
  EXPECT_TRUE(missing.IsFaulted());
  // The failure is taken note of here; the log checked at the end then holds the walk's exception
  // alone.
  missing.MarkObserved();
  EXPECT_FALSE(run.game.PlayerData().TrainingValueStates.contains("T9"));

  // T1 at a speed level without cycle time keeps its old value and stops the walk before T2.
  run.game.GetTrainingValueState("T1") = {true, 1, 1, 3, "77"};
  run.game.GetTrainingValueState("T2") = {true, 1, 1, 1, "5"};
  // The call returns normally: the exception lands in the log, not with the caller. Had the walk
  // reached T2, its 5 would have become 2.
  run.game.SetAllTrainingMoneyPer();
  EXPECT_EQ(run.game.GetTrainingValueState("T1").MoneyPer, "77");
  EXPECT_EQ(run.game.GetTrainingValueState("T2").MoneyPer, "5");
  EXPECT_TRUE(run.observers.perFacility.empty());
  ASSERT_EQ(run.logs.exceptions.size(), 1u);
  EXPECT_NE(run.logs.exceptions[0].find("training T1 has no cycle time at speed level 3"), std::string::npos);
}
