/*
 * Feeds short inline JSON to the economy tables and checks the values they derive from their rows.
 * Each test builds its own tables, so they share nothing and can run in any order. Absent data is
 * handled in two ways: the highest marketing level and the common values throw TableError, while
 * the exchange indexer falls back to a zero record.
 */
#include "data/tables/economy_tables.h"

#include <gtest/gtest.h>

using namespace dogpark;

TEST(MarketingTable, HighestLevelTakesTheLaterOfEqualRows) {
  EXPECT_EQ(MarketingTable(R"({"a": {"Level": 1}, "b": {"Level": 5}, "c": {"Level": 5}})").GetID_MaxLevel(),
            "c");
  EXPECT_EQ(MarketingTable(R"({"a": {"Level": 9}, "b": {"Level": 5}})").GetID_MaxLevel(), "a");
  EXPECT_EQ(MarketingTable(R"({"only": {"Level": 3}})").GetID_MaxLevel(), "only");
  EXPECT_THROW(MarketingTable("{}").GetID_MaxLevel(), TableError);
}

TEST(RenovateTable, TotalRateAndOrdinals) {
  RenovateTable renovations(R"({"R1": {"Times": 1, "Rate": 2}, "R2": {"Times": 2, "Rate": 3},
                                "R3": {"Times": 3, "Rate": 4}})");
  // TotalRate multiplies the rates up to the given count: 2, then 2 * 3 = 6, then 6 * 4 = 24. Zero
  // renovations leave 1, and 10 stays at 24 although Times2ID finds no row for it.
  struct Case {
    int times;
    float rate;
    const char* id;
  } cases[] = {{0, 1.0f, ""}, {1, 2.0f, "R1"}, {2, 6.0f, "R2"}, {3, 24.0f, "R3"}, {10, 24.0f, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(renovations.TotalRate(c.times), c.rate) << c.times;
    EXPECT_EQ(renovations.Times2ID(c.times), c.id) << c.times;
  }
}

TEST(AchievementTable, TopThreeAndDistinctTypes) {
  AchievementTable two(R"({"a": {"Type": "A"}, "b": {"Type": "B"}})");
  EXPECT_EQ(two.TopThree().size(), 2u);
  AchievementTable five(R"({"a": {"Type": "A"}, "b": {"Type": "B"}, "c": {"Type": "A"},
                            "d": {"Type": "C", "Times": 9000000000, "GemAmount": 15}, "e": {"Type": "B"}})");
  auto top = five.TopThree();
  ASSERT_EQ(top.size(), 3u);
  EXPECT_EQ(top.at(0).first, "a");
  EXPECT_EQ(top.at(2).first, "c");
  EXPECT_EQ(five.DistinctTypes(), (std::vector<std::string>{"A", "B", "C"}));
  // Nine billion does not fit in 32 bits, so this fails if Times is narrowed.
  EXPECT_EQ(five.Times("d"), 9000000000);
  EXPECT_EQ(five.Data("d").GemAmount, 15u);
  // Comparing addresses proves that All hands out the table's own rows, not a copy.
  EXPECT_EQ(&five.All(), &five.TableData);
}

TEST(ExchangeCashTable, IndexerOutsideTheRowsGivesTheZeroRecord) {
  ExchangeCashTable offers(R"({"EX1": {"ItemID": "Small", "Minute": 30, "CostType": 1, "CostValue": 20},
                               "EX2": {"Minute": 120}})");
  EXPECT_EQ(offers[0].ItemID, "Small");
  EXPECT_EQ(offers[0].CostType, 1);
  EXPECT_EQ(offers[1].Minute, 120u);
  for (int outside : {-1, 2}) {
    sExchangeData zero = offers[outside];
    EXPECT_EQ(zero.ItemID, "");
    EXPECT_EQ(zero.Minute, 0u);
  }
}

TEST(ValueTable, CommonPropertiesHaveNoDefault) {
  ValueTable values(R"({"Common": {"GateLevelMax": 20, "BonusDog_Min": 5, "BonusDog_Max": 10}})");
  EXPECT_EQ(values.GateLevelMax(), 20);
  EXPECT_EQ(values.BonusDog_Max(), 10);
  EXPECT_THROW(ValueTable("{}").GateLevelMax(), TableError);
}
