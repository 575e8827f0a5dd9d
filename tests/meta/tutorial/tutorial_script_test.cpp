// The shipped tutorial script against the code that runs it and the tables it leans on.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "data/wallet/value_system.h"
#include "meta/meta_fixture.h"
#include "meta/tutorial/tutorial_actions.h"
#include "meta/tutorial/tutorial_steps.h"
#include "meta/tutorial/tutorial_system.h"

using namespace dogpark;
using Json = nlohmann::ordered_json;

namespace {

// The order of rows matters to the callers: ordered_json keeps them as the file lists them, so
// begin() is the script's first step or the first facility, not the alphabetically smallest key.
Json Table(const std::string& name) {
  std::ifstream file(std::string(DOGPARK_ASSET_DIR) + "/Table/" + name + ".json");
  return Json::parse(file);
}

// Takes a cell written either as a number or as text, so 12 and "12" both give 12.0. Text that
// does not begin with a number makes std::stod throw.
double Number(const Json& v) { return v.is_string() ? std::stod(v.get<std::string>()) : v.get<double>(); }

}  // namespace

TEST(TutorialScript, FitsTheCodeAndTheTables) {
  const Json script = Table("TutorialTable"), acts = Table("TheaterTable");
  // Ids are compared as text here, so the padding to eight digits counts: "8" in place of
  // "00000008" fails, although both read as the same number.
  const std::set<std::string> tips{"00000001", "00000002", "00000004", "00000008", "00000016"};
  const std::set<std::string> cameraMoves{"MoveCameraStart", "MoveCameraTrainingBase", "MoveCameraBox",
                                          "MoveCameraUnlock"};
  std::set<std::string> recorded, granted;
  for (auto& [id, row] : script.items()) {
    SCOPED_TRACE(id);
    EXPECT_EQ(row.size(), 15u) << "every row carries every member";
    EXPECT_TRUE(tips.count(row["ID"].get<std::string>()));
    const std::string next = row["NextStep"], event = row["Event"], done = row["TouchCondition"];
    if (!next.empty()) {
      EXPECT_TRUE(script.contains(next)) << next;
    }
    EXPECT_FALSE(done.empty());
    EXPECT_TRUE(row["TouchParameter2"].get<std::string>().empty());
    if (event == "Theater") {
      EXPECT_EQ(done, row["Parameter1"].get<std::string>());
      EXPECT_TRUE(acts.contains(done)) << "the theater has no act " << done;
    }
    if (cameraMoves.count(event)) {
      EXPECT_EQ(done, TutorialStep::MoveCamera);
    }
    // rfind from position 0 tests only the start of the text. "CameraFollowGate" gives 0, which
    // skips the hand check; an event without that prefix gives npos, which counts as true.
    if (!event.empty() && event != "Theater" && !cameraMoves.count(event) && event.rfind("CameraFollow", 0) &&
        event != "CarShow") {
      EXPECT_TRUE(TutorialActions::HandFor(event)) << "no hand place for " << event;
    }
    if (!row["TouchTip"].get<std::string>().empty()) recorded.insert(row["TouchTip"]);
    if (!row["Reward"].get<std::string>().empty()) granted.insert(row["Reward"]);
  }
  // Comparing whole sets catches both a tip that no row records and a value outside the five. A
  // tip recorded by two rows still passes.
  EXPECT_EQ(recorded, (std::set<std::string>{"1", "2", "4", "8", "16"}));
  EXPECT_EQ(granted, (std::set<std::string>{"DogClone", "GateCoolDown", "TrainingCoolDown", "ShowCanvasTop",
                                            "ShowCanvasMain"}));

  // The forced part runs as one chain from the first row; Marketing is recorded before the
  // step that waits for the last forced act.
  std::string at = script.begin().key();
  bool marketing = false;
  std::set<std::string> seen;
  // The insert fails on a step already seen, so a chain that loops back ends the walk instead of
  // hanging the test. The break leaves `at` on the row of the last forced act, which the assertion
  // after the loop relies on.
  for (; !at.empty() && seen.insert(at).second; at = script[at]["NextStep"]) {
    if (script[at]["TouchTip"] == "8") marketing = true;
    if (script[at]["TouchCondition"] == TutorialStep::LastForcedAct) break;
  }
  ASSERT_EQ(script[at]["TouchCondition"], TutorialStep::LastForcedAct);
  EXPECT_TRUE(marketing);

  // What the top-ups pay for: the first facility's reward up to level 10, the second
  // facility, a truck from the start.
  const Json trainings = Table("TrainingTable");
  const Json& first = trainings.begin().value();
  double toTen = 0;
  // Nine purchases lead from level 1 to level 10, each rounded before it is added. With a base of
  // 5 and a coefficient of 2, say, they would cost 5, 10, 20 and so on up to 1280.
  for (int level = 1; level < 10; ++level)
    toTen += std::round(Number(first["RewardCostBase"]) *
                        std::pow(Number(first["RewardCostCoefficient"]), level - 1));
  EXPECT_LE(toTen, TutorialActions::FirstTrainingNeed);
  EXPECT_LE(Number(std::next(trainings.begin()).value()["UnlockCost"]), TutorialSystem::EnoughMoneyAmount);
  const Json trucks = Table("FoodTruckTable");
  ASSERT_TRUE(trucks.contains("FT1"));
  EXPECT_EQ(trucks["FT1"]["Renovate"], 0);
  EXPECT_EQ(trucks["FT1"]["UnlockTraining"], trainings.begin().key());
}

// A step that names no row ends the tip's run unrecorded; the tip starts again later.
TEST(TutorialScript, ANextStepWithoutARowEndsTheRunUnrecorded) {
  test_support::MetaRun run;
  run.Tables({{"TutorialTable", R"({
    "A": {"ID": "1", "HadTip": "", "PreCondition": "", "TouchCondition": "ClickBox", "TouchParameter2": "",
          "Reward": "DogClone", "NextStep": "Nowhere", "TouchTip": ""}
  })"}});
  ValueSystem::Instance().Init();
  TutorialSystem& tutorial = TutorialSystem::Instance();
  tutorial.Initialize(eFeatureTip::None);
  tutorial.ActiveTipTask();
  ASSERT_TRUE(tutorial.IsTeaching());
  // The name matches, so step A completes and its reward stands, even though the row it leads to
  // does not exist.
  tutorial.DoneStep(TutorialStep::ClickBox);
  EXPECT_FALSE(tutorial.IsTeaching());
  EXPECT_FALSE(tutorial.HadTip(1));
  EXPECT_TRUE(tutorial.CanDogClone);
  run.Frames(3);
  EXPECT_FALSE(tutorial.IsTeaching()) << "nothing was scheduled for the missing row";
  tutorial.ActiveTipTask();
  EXPECT_EQ(tutorial.CurrStep().Step, "A");
}
