/*
 * Checks the achievement list from start-up to its last claim. Up to three achievements run at a
 * time, taken from the table in order; counts reported by key move them to Achieved, and a claim
 * pays gems and lets the next row in. AchRun loads the table, readies the wallet and joins both
 * observers, but leaves Initialize to the tests, so they can prepare a save first. They then
 * count, claim, and compare the running list, the records and the notices.
 */
#include "meta/achievement/achievement_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_state_fixture.h"
#include "data/wallet/value_system.h"

using namespace dogpark;
using S = eAchievementState;

namespace {

// Two ladders share keys: A1 and A4 watch upgrades, A3 and A5 collecting.
const char* kTable = R"({
  "A1": {"Type": "Obedience_Value", "LocalName": "n", "LocalInfo": "i", "Times": 2, "GemAmount": 5},
  "A2": {"Type": "Gate_Build", "LocalName": "n", "LocalInfo": "i", "Times": 1, "GemAmount": 10},
  "A3": {"Type": "CollectEarnings_Value", "LocalName": "n", "LocalInfo": "i", "Times": 2, "GemAmount": 5},
  "A4": {"Type": "Obedience_Value", "LocalName": "n", "LocalInfo": "i", "Times": 3, "GemAmount": 7},
  "A5": {"Type": "CollectEarnings_Value", "LocalName": "n", "LocalInfo": "i", "Times": 3, "GemAmount": 9},
  "A6": {"Type": "Renovate_Build", "LocalName": "n", "LocalInfo": "i", "Times": 1, "GemAmount": 20}
})";

const std::string Upgrade = "Obedience_Value";
const std::string Gate = "Gate_Build";
const std::string Collect = "CollectEarnings_Value";
const std::string Renovate = "Renovate_Build";

struct AchRun : test_support::GameStateFixture {
  PlayerDataSystem& game = Game();
  AchievementManager& manager = AchievementManager::Instance();
  std::vector<int> badge;
  int tips = 0;

  AchRun() {
    Tables({{"AchievementTable", kTable}});
    ValueSystem::Instance().Init();
    // Joined before Initialize, so badge also holds the number sent at start-up.
    manager.JoinObserver([this](int n) { badge.push_back(n); });
    manager.JoinObserverAchieved([this] { ++tips; });
  }
  // A save in which these achievements were claimed already.
  void Claimed(std::initializer_list<const char*> ids) {
    // Written straight into the player data, so it has to come before Initialize, which picks the
    // running rows from it.
    for (const char* id : ids) game.PlayerData().AchievementNowStates[id].RewardState = S::Completed;
  }
  void Count(const std::string& key, int times) {
    for (int i = 0; i < times; ++i) manager.AddRecordValue(key);
  }
  // The running list as "id:state" texts.
  std::vector<std::string> Running() {
    std::vector<std::string> out;
    // In these texts 0 stands for Processing and 1 for Achieved, so "A4:1" is an achievement ready
    // to be claimed.
    for (const auto& [id, state] : manager.GetList())
      out.push_back(id + ":" + std::to_string(int(state.RewardState)));
    return out;
  }
  int64_t Record(const std::string& key) { return game.AchievementRecords()[key]; }
  // The data handed over is a default one. The tests still expect the table's gems, 5 for A1, so
  // the reward has to be found by id.
  void Claim(const std::string& id) { manager.Complete(id, AchievementData{}); }
};

using Rows = std::vector<std::string>;

}  // namespace

TEST(AchievementManager, StartUpRunsThreeInTableOrder) {
  struct Case {
    const char* what;
    std::initializer_list<const char*> claimed;
    Rows running;
  };
  // The list takes the first three unclaimed rows. With A2 claimed these are A1, A3 and A4; with
  // five claimed only A6 is left, and the list is simply shorter.
  const Case cases[] = {
      {"a new game", {}, {"A1:0", "A2:0", "A3:0"}},
      {"the first three claimed", {"A1", "A2", "A3"}, {"A4:0", "A5:0", "A6:0"}},
      {"a gap is filled from the table", {"A2"}, {"A1:0", "A3:0", "A4:0"}},
      {"near the end of the table", {"A1", "A2", "A3", "A4", "A5"}, {"A6:0"}},
  };
  for (const Case& c : cases) {
    AchRun run;
    run.Claimed(c.claimed);
    run.manager.Initialize();
    EXPECT_EQ(run.Running(), c.running) << c.what;
    EXPECT_EQ(run.badge, std::vector<int>{0}) << c.what << ": the badge hears the start";
  }
}

TEST(AchievementManager, CountsAchieveOnceAndClaimedOnesHearNoMore) {
  AchRun run;
  run.manager.Initialize();
  run.Count(Upgrade, 1);
  EXPECT_EQ(run.manager.AchievementState("A1"), S::Processing);
  // Takes the record from 1 to 4. A1 is achieved at 2, and the two counts after that must bring
  // neither a second tip nor another badge number.
  run.Count(Upgrade, 3);
  EXPECT_EQ(run.manager.AchievementState("A1"), S::Achieved);
  EXPECT_EQ(run.tips, 1) << "an achieved one stays achieved however far its record grows";
  EXPECT_EQ(run.badge, (std::vector<int>{0, 1}));
  EXPECT_TRUE(run.manager.IsHaveAchieved());

  const int gems = ValueSystem::Instance().Gem();
  run.Claim("A1");
  EXPECT_EQ(ValueSystem::Instance().Gem(), gems + 5);
  EXPECT_EQ(ValueSystem::Instance().ShowGem(), gems) << "the flying gem counts the display up";
  // A4 enters last, and its key already reached its count.
  EXPECT_EQ(run.Running(), (Rows{"A2:0", "A3:0", "A4:1"}));
  EXPECT_EQ(run.badge, (std::vector<int>{0, 1, 1})) << "A4's entry tells the badge, the claim itself not";

  run.Count(Upgrade, 5);
  EXPECT_EQ(run.manager.AchievementState("A1"), S::Completed);
  EXPECT_EQ(run.tips, 2) << "only A4's entry was news";
}

TEST(AchievementManager, ClaimIsSavedWithItsNextAchievement) {
  AchRun run;
  run.manager.Initialize();
  run.Count(Gate, 1);
  // Nothing in the test saves after this call, so the claim has to do so itself, and only once A4
  // has entered the list.
  run.Claim("A2");
  // What a restart would load.
  std::unique_ptr<PlayerData> saved = run.game.SLMaster()->Load();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Gem, run.game.GetGem());
  EXPECT_EQ(saved->AchievementNowStates["A2"].RewardState, S::Completed);
  EXPECT_TRUE(saved->AchievementNowStates.contains("A4")) << "the entering achievement is saved too";
}

TEST(AchievementManager, TheListRunsDryAndCollectingCountsOnlyForARunningGoal) {
  AchRun run;
  run.manager.Initialize();
  // Enough for A1, which needs 2, and also for A4, which needs 3 and finds the record waiting when
  // it enters.
  run.Count(Upgrade, 3);
  run.Count(Gate, 1);
  // Achieves A3 at 2 and leaves A5 at 2 of 3 when it enters later.
  run.Count(Collect, 2);
  std::vector<size_t> sizes;
  // Each of these claims lets one row in, first A4, then A5, then A6, so the list stays at three.
  for (const char* id : {"A1", "A2", "A3"}) {
    run.Claim(id);
    sizes.push_back(run.Running().size());
  }
  EXPECT_EQ(run.Record(Collect), 2) << "A5 still collects, so A3's claim keeps the count";
  EXPECT_EQ(run.manager.AchievementState("A5"), S::Processing);
  run.Claim("A4");  // the table has nothing left to enter
  sizes.push_back(run.Running().size());
  // The record goes from 2 to 3, which is A5's goal. Had A3's claim cleared it, A5 would now stand
  // at 1 and stay Processing.
  run.Count(Collect, 1);
  EXPECT_EQ(run.manager.AchievementState("A5"), S::Achieved);
  run.Claim("A5");
  sizes.push_back(run.Running().size());
  EXPECT_EQ(run.Record(Collect), 0) << "the last collecting goal claimed";
  run.Count(Collect, 4);
  EXPECT_EQ(run.Record(Collect), 0) << "no running goal collects";
  run.Count(Renovate, 1);
  run.Claim("A6");
  sizes.push_back(run.Running().size());
  EXPECT_EQ(sizes, (std::vector<size_t>{3, 3, 3, 2, 1, 0}));
  EXPECT_FALSE(run.manager.IsHaveAchieved());
}

TEST(AchievementManager, RenovationResetsAllButItsOwnCount) {
  AchRun run;
  // With the first three claimed, the list starts as A4, A5 and A6, one for each kind of key the
  // reset has to deal with.
  run.Claimed({"A1", "A2", "A3"});
  run.manager.Initialize();
  run.Count(Upgrade, 3);   // A4 achieved
  run.Count(Collect, 1);   // A5 halfway
  run.Count(Renovate, 1);  // A6 achieved by the renovation's own count
  run.Count("Swim_Capacity", 2);
  run.manager.SetAllRecordValueDefault();
  EXPECT_EQ(run.Running(), (Rows{"A4:0", "A5:0", "A6:1"})) << "an unclaimed A4 must be earned again";
  EXPECT_EQ(run.Record(Upgrade), 0);
  EXPECT_EQ(run.Record(Collect), 0);
  EXPECT_EQ(run.Record("Swim_Capacity"), 0) << "keys no row watches are counted and reset too";
  EXPECT_EQ(run.Record(Renovate), 1);
  // Two were achieved before the reset, A4 and A6. Only A6 keeps its count, so the last number
  // sent is 1.
  EXPECT_EQ(run.badge.back(), 1);
}

TEST(AchievementManager, NothingAnswersBeforeStartUp) {
  AchRun run;
  // Initialize has not run, so Check has no list to report and must leave the badge alone.
  run.manager.Check();
  EXPECT_TRUE(run.badge.empty());
  EXPECT_FALSE(run.manager.IsHaveAchieved());
  EXPECT_TRUE(run.manager.GetList().empty());
}

TEST(AchievementManager, AnUnlistedIdIsLoggedAndReadsProcessing) {
  AchRun run;
  run.manager.Initialize();
  // A6 is the table's last row and not among the three that run at the start. Reading its state
  // and setting it log one line each, and the set must not create an entry.
  EXPECT_EQ(run.manager.AchievementState("A6"), S::Processing);
  run.manager.SetAchievementState("A6", S::Achieved);
  EXPECT_EQ(run.logs.Count("AchievementNowStates not Contains A6"), 2);
  EXPECT_FALSE(run.manager.IsHaveAchieved());
}
