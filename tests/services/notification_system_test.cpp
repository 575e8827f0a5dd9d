/*
 * Checks the notifications scheduled when the player leaves the game and cancelled on return. Init
 * has to come first; after it, each DoPush replaces the schedule with four entries, one text from
 * the "soon" pair and three from the "leave" six. The tests look both at the list held by the
 * notification center and at the JSON file that mirrors it.
 */
#include "services/notification_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "data/settings/player_prefs_system.h"
#include "meta/meta_fixture.h"

using namespace dogpark;
using test_support::Hours;
using test_support::MetaRun;
using Texts = std::vector<std::string>;

namespace {

const char* kTexts = R"({
  "AppName": {"EN": "Dog Park"},
  "Push_2H_1": {"EN": "soon 1"}, "Push_2H_2": {"EN": "soon 2"},
  "Push_Leave1": {"EN": "leave 1"}, "Push_Leave2": {"EN": "leave 2"}, "Push_Leave3": {"EN": "leave 3"},
  "Push_Leave4": {"EN": "leave 4"}, "Push_Leave5": {"EN": "leave 5"}, "Push_Leave6": {"EN": "leave 6"}
})";

struct PushRun : MetaRun {
  PushRun() {
    // The table above has English texts only, so the language is pinned to match.
    PlayerPrefsSystem::NowLanguage(eLanguage::EN);
    Tables({{"LocalizationTable", kTexts}});
  }
  // The tasks have to finish without a frame being run. A failed ASSERT here leaves only this
  // helper, not the test that called it.
  void Run(engine::Task<void> task) {
    ASSERT_TRUE(task.IsDone());
    task.Result();
  }
  // Parsed anew at each call, so the result shows the file as it is at that moment.
  nlohmann::json File() {
    std::ifstream in(Path(LocalNotificationCenter::FileName));
    return nlohmann::json::parse(in);
  }
  const std::vector<ScheduledNotification>& Scheduled() { return NotificationSystem::Center().Scheduled(); }
};

bool In(const std::string& text, const Texts& keys) {
  return std::find(keys.begin(), keys.end(), text) != keys.end();
}

}  // namespace

TEST(NotificationSystem, LeavingSchedulesTheFourComeBackNotifications) {
  PushRun run;
  run.Run(NotificationSystem::DoPush());
  EXPECT_TRUE(run.Scheduled().empty()) << "nothing before Init";

  run.Run(NotificationSystem::Init());
  run.Run(NotificationSystem::DoPush());
  const auto& all = run.Scheduled();
  ASSERT_EQ(all.size(), 4u);
  const int ids[] = {2, 3, 4, 5};
  const double hours[] = {10, 24, 48, 96};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(all[i].Id, ids[i]);
    // No frame runs between DoPush and this check, so the times can be compared exactly.
    EXPECT_EQ(all[i].FireTime, run.Now() + Hours(hours[i])) << all[i].Id;
    EXPECT_EQ(all[i].Title, "Dog Park");
    EXPECT_EQ(all[i].Profile, "leave");
    EXPECT_EQ(all[i].Badge, 1);
  }
  EXPECT_EQ(NotificationSystem::Title(), "Dog Park");

  // The file holds what is scheduled, times as the saved game writes them.
  nlohmann::json file = run.File();
  ASSERT_EQ(file["Scheduled"].size(), 4u);
  EXPECT_EQ(file["Scheduled"][0]["Id"], 2);
  // Ten hours after the run's clock, which stands at 13:45:10.25 in the same +08:00 offset.
  EXPECT_EQ(file["Scheduled"][0]["FireTime"], "2024-05-01T23:45:10.25+08:00");
  // The text is drawn at random, so the file is compared with the list in memory and not with a
  // fixed string.
  EXPECT_EQ(file["Scheduled"][3]["Text"], all[3].Text);
}

TEST(NotificationSystem, TheThreeLeaveTextsAreAlwaysDifferent) {
  PushRun run;
  run.Run(NotificationSystem::Init());
  const Texts soon = {"soon 1", "soon 2"};
  const Texts leave = {"leave 1", "leave 2", "leave 3", "leave 4", "leave 5", "leave 6"};
  std::set<std::string> firsts, seen;
  // Enough rounds to see every text: if draws are even, a given leave text is missed in half of
  // the rounds, so missing it in all 60 has a chance of 1 in 2 to the power 60.
  for (int i = 0; i < 60; ++i) {
    run.Run(NotificationSystem::DoPush());  // leaving again without coming back reschedules
    const auto& all = run.Scheduled();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_TRUE(In(all[0].Text, soon)) << all[0].Text;
    // A set drops duplicates, so a size of three means that the three texts differ.
    std::set<std::string> three = {all[1].Text, all[2].Text, all[3].Text};
    EXPECT_EQ(three.size(), 3u);
    for (const auto& t : three) EXPECT_TRUE(In(t, leave)) << t;
    firsts.insert(all[0].Text);
    seen.insert(three.begin(), three.end());
  }
  EXPECT_EQ(firsts.size(), 2u) << "both come-back texts are drawn";
  EXPECT_EQ(seen.size(), 6u) << "every leave text is drawn";
}

TEST(NotificationSystem, ComingBackCancelsEverythingAndClearsTheBadge) {
  PushRun run;
  run.Run(NotificationSystem::Init());
  run.Run(NotificationSystem::DoPush());
  run.Background(test_support::Minutes(5));
  NotificationSystem::CancelPush();
  EXPECT_TRUE(run.Scheduled().empty());
  EXPECT_EQ(NotificationSystem::Center().BadgeNumber(), 0);
  // Cancelling has to rewrite the file too, or it would still list the old schedule.
  nlohmann::json file = run.File();
  EXPECT_TRUE(file["Scheduled"].empty());
  EXPECT_EQ(file["Badge"], 0);

  // No second Init is needed after a cancel.
  run.Run(NotificationSystem::DoPush());
  EXPECT_EQ(run.Scheduled()[0].FireTime, run.Now() + Hours(10)) << "from the new moment of leaving";
}
