/*
 * These tests cover tables whose rows are regrouped or filtered on request, and one whose fields
 * are read as they stand. Tutorial steps are collected under their task, dialogue lines are picked
 * by dialogue id, and both keep the order of the rows in the JSON.
 */
#include "data/tables/tutorial_tables.h"

#include <gtest/gtest.h>

using namespace dogpark;

TEST(TutorialTable, GroupsStepsByTaskInFirstAppearanceOrder) {
  TutorialTable t(R"({"k1": {"ID": "00000001", "Step": "other name"},
                      "k2": {"ID": "00000008"},
                      "k3": {"ID": "00000001", "NextStep": ""}})");
  const auto& tasks = t.Tasks();
  ASSERT_EQ(tasks.size(), 2u);
  // Row k3 joins the task that k1 opened although k2 lies between them, so grouping does not
  // depend on neighbouring rows.
  EXPECT_EQ(tasks.at(0).first, "00000001");
  EXPECT_EQ(tasks.at(1).first, "00000008");
  const auto& first = tasks.at(0).second;
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].Step, "k1");  // the row id, not the member
  EXPECT_EQ(first[1].Step, "k3");
  EXPECT_EQ(tasks.at(1).second.at(0).Step, "k2");
  // The rows themselves are untouched.
  EXPECT_EQ(t.Data("k1").Step, "other name");
  EXPECT_TRUE(TutorialTable().Tasks().empty());
}

TEST(DialogTable, LinesOfOneDialogueInRowOrder) {
  DialogTable d(R"({"1": {"DialogID": "A", "LocalizationID": "a1"},
                    "2": {"DialogID": "B", "LocalizationID": "b1"},
                    "3": {"DialogID": "A", "LocalizationID": "a2"},
                    "4": {"DialogID": "a", "LocalizationID": "lower"}})");
  // Row 4 has the id "a" and is left out, because ids are matched with regard to case.
  auto lines = d.Dialog("A");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].LocalizationID, "a1");
  EXPECT_EQ(lines[1].LocalizationID, "a2");
  EXPECT_TRUE(d.Dialog("C").empty());
}

TEST(TheaterTable, KeepsTheCurtainFlagByItsOwnName) {
  TheaterTable t(
      R"({"Act1": {"EnanleCurtain": true, "CurtainAlpha": 0.6, "DialogID": "D1", "DelayTime": 0.5}})");
  TheaterData act = t.Data("Act1");
  EXPECT_TRUE(act.EnanleCurtain);
  EXPECT_EQ(act.CurtainAlpha, 0.6f);
  EXPECT_EQ(act.DelayTime, 0.5f);
}
