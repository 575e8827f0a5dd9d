/*
 * Short JSON texts are turned into training tables, and the tests check what the getters return.
 * Many rows are found by a key joining a level or rank to a training id, as in "10_T1". An absent
 * row mostly reads as zero. The tests pin the exceptions: a product of coefficients, the "Common"
 * row, and money fields of a row that does exist. Each test builds its own tables, so nothing
 * carries over from one to the next.
 */
#include "data/tables/training_tables.h"

#include <gtest/gtest.h>

using namespace dogpark;

namespace {
const char* kRanks = R"({"r1": {"RankValue": 1}, "r10": {"RankValue": 10}, "r25": {"RankValue": 25}})";
}

TEST(TrainingRewardRankTable, LevelsReachedAndRankOfALevel) {
  TrainingRewardRankTable ranks(kRanks);
  struct Case {
    int level;
    std::vector<int> reached;
    int rank;
  } cases[] = {
      {0, {}, 25},  // below the first rank no i matches, so the last value is the answer
      {1, {1}, 1},       {9, {1}, 1},           {10, {1, 10}, 10},
      {12, {1, 10}, 10}, {25, {1, 10, 25}, 25}, {30, {1, 10, 25}, 25},
  };
  for (const Case& c : cases) {
    // At level 0 the two getters part: the reached list is empty, yet the single rank is 25. At 12
    // they agree, since 10 is reached and 25 is not.
    EXPECT_EQ(ranks.GetLevels(c.level), c.reached) << c.level;
    EXPECT_EQ(ranks.GetLevel(c.level), c.rank) << c.level;
  }
  // Equal addresses show that the list is kept by the table and handed out by reference, not
  // rebuilt for each call.
  EXPECT_EQ(&ranks.RankValueList(), &ranks.RankValueList());
  // With no ranks there is no last value to fall back on, so the answer is 0.
  EXPECT_EQ(TrainingRewardRankTable("{}").GetLevel(5), 0);
}

TEST(TrainingRewardTable, CoefficientAllMultipliesReachedRanksExactly) {
  TrainingRewardTable reward(R"({"10_T1": {"Coefficient": "2"}, "25_T1": {"Coefficient": "1.5"},
                                 "10_T2": {"Coefficient": "3"}})");
  struct Case {
    std::vector<int> levels;
    std::string id;
    BigNumber product;
  } cases[] = {
      {{}, "T1", BigNumber(1)},      {{1, 99}, "T1", BigNumber(1)},  // missing rows are factors of 1, not 0
      {{1, 10}, "T1", BigNumber(2)}, {{1, 10, 25}, "T1", BigNumber(3)}, {{1, 10, 25}, "T2", BigNumber(3)},
  };
  // For levels 1, 10 and 25 of T1 the product is 1 * 2 * 1.5 = 3. T2 has a row for 10 only, so the
  // same levels give 1 * 3 * 1 = 3.
  for (const Case& c : cases) EXPECT_EQ(reward.CoefficientAll(c.levels, c.id), c.product) << c.id;
  EXPECT_EQ(reward.Coefficient(25, "T1"), BigNumber::Fraction(3, 2));
  // A single lookup of a missing row gives 0, so CoefficientAll has to treat that case apart or
  // one gap would wipe out the product.
  EXPECT_EQ(reward.Coefficient(1, "T1"), BigNumber(0));
}

TEST(TrainingLevelTables, RowsAreKeyedByLevelAndIdWithSilentDefaults) {
  TrainingSpaceTable space(R"({"1_T1": {"NextCost": "500", "NextRewardLevel": 5}})");
  EXPECT_EQ(space.NextCost(1, "T1"), BigNumber(500));
  EXPECT_EQ(space.NextRewardLevel(1, "T1"), 5);
  EXPECT_EQ(space.NextRewardLevel(2, "T1"), 0);  // no row: the raise waits only for money
  EXPECT_EQ(space.NextCost(2, "T1"), BigNumber(0));

  TrainingTimeTable time(R"({"12_T3": {"Time": 4.5}})");
  EXPECT_EQ(time.Time(12, "T3"), 4.5f);
  EXPECT_EQ(time.Time(1, "T3"), 0.0f);

  TrainingRewardForeverTable forever(R"({"0_T1": {"CostGem": 20}})");
  EXPECT_EQ(forever.CostGem(0, "T1"), 20);
  EXPECT_EQ(forever.CostGem(1, "T1"), 0);
}

TEST(TrainingValueTable, ReadsTheCommonRowOnly) {
  TrainingValueTable values(R"({"Common": {"RewardMax": 100, "TimeMax": 10, "Level5": 75,
                                           "ForeverAddPer_Reward": 10}})");
  EXPECT_EQ(values.RewardMax(), 100);
  EXPECT_EQ(values.TimeMax(), 10);
  EXPECT_EQ(values.Level5(), 75);
  EXPECT_EQ(values.ForeverAddPer_Reward(), 10);
  // A field missing from the Common row reads as 0, while a missing Common row is an error.
  EXPECT_EQ(values.Level1(), 0);
  EXPECT_THROW(TrainingValueTable(R"({"Other": {}})").TimeMax(), TableError);
}

TEST(TrainingTable, MoneyFieldsAndMarkers) {
  TrainingTable t(R"({"T1": {"UnlockCost": "0", "RewardBase": "10", "RewardCoefficient": "2.5",
                             "UnlockID": "None", "NextID": "T2", "CanUse": true, "SpaceMax": 8},
                      "T9": {"UnlockID": "Lock", "NextID": "None", "RewardBase": "lots"}})");
  EXPECT_EQ(t.RewardBase("T1"), BigNumber(10));
  EXPECT_EQ(t.RewardCoefficient("T1"), BigNumber::Fraction(5, 2));
  EXPECT_EQ(t.UnlockID("T9"), TrainingTable::UnlockID_Lock);
  // NextID is compared with the constant named for UnlockID: both fields use the same "None" text.
  EXPECT_EQ(t.NextID("T9"), TrainingTable::UnlockID_None);
  EXPECT_TRUE(t.CanUse("T1"));
  EXPECT_FALSE(t.CanUse("T9"));
  EXPECT_EQ(t.SpaceMax("T1"), 8);
  // An unknown row gives zero, unlike a known row whose money field is absent or unreadable, which
  // throws.
  EXPECT_EQ(t.RewardBase("T7"), BigNumber(0));
  // A bad money text is an error where it is read, with the table, row and field named.
  try {
    t.RewardBase("T9");
    FAIL();
  } catch (const TableError& e) {
    EXPECT_STREQ(e.what(), "TrainingTable: row \"T9\", field \"RewardBase\": \"lots\" is not a money amount");
  }
  // So is a missing one.
  EXPECT_THROW(t.TimeCostBase("T1"), TableError);
}
