// The achievements popup in the whole game, opened through the queue from a saved game and
// pressed through the real pointer path.
#include "ui/popups/achievements/popup_achievements.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "data/wallet/value_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "playtest/commands.h"
#include "playtest/session.h"

using namespace dogpark;
using nlohmann::json;

namespace {

// Expected counts and gem amounts are read from the same table the game loads, so a change to the
// table's numbers does not break the tests.
json TableRows() {
  std::ifstream in(std::string(DOGPARK_ASSET_DIR) + "/Table/AchievementTable.json");
  return json::parse(in);
}

// A whole game booted on its own saved data. The popup pointer stays null until Open has run, and
// ActiveRows and RowIds dereference it, so they must come after Open.
struct PopupRun {
  std::filesystem::path folder;
  std::unique_ptr<playtest::Session> session;
  PopupAchievements* popup = nullptr;

  // A player past the tutorial, with these records and achievement states.
  PopupRun(const json& records, const json& states) {
    // The process id keeps test processes running side by side apart. Within one process the path
    // is the same each time, so two PopupRun objects must not be alive together: the second would
    // delete the first one's folder.
    folder = std::filesystem::temp_directory_path() / ("dogpark-ach-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    json save = {{"FeatureTip", 31},
                 {"Money", "1000000"},
                 {"Gem", 500},
                 {"AchievementRecords", records},
                 {"AchievementNowStates", states}};
    // Both slots hold the same save, so it does not matter which one is loaded. The temporary
    // stream is closed at the end of the statement, which puts the data on disk before Boot reads
    // it.
    for (const char* slot : {"GameSave1", "GameSave2"}) std::ofstream(folder / slot) << save.dump();
    playtest::Options options;
    options.dataFolder = folder.string();
    options.assetRoot = DOGPARK_ASSET_DIR;
    options.now = engine::DateTime::ParseIso("2030-01-01T12:00:00Z");
    std::string error;
    session = playtest::Session::Boot(options, error);
    // A constructor cannot use the ASSERT macros, which return from the function, so the tests
    // assert the session themselves before calling Open.
    EXPECT_TRUE(session) << error;
  }
  ~PopupRun() {
    // The session ends first, while the folder it works in still exists.
    session.reset();
    std::filesystem::remove_all(folder);
  }
  void Open() {
    // The request goes through the popup queue, so frames have to pass before the station can hand
    // back the popup.
    UIStation::AddToLine(eUI::Achievements, {PopupAchievements::PopShow, std::nullopt});
    Wait(1);
    popup = static_cast<PopupAchievements*>(UIStation::Popup(eUI::Achievements));
    ASSERT_TRUE(popup);
  }
  void Wait(double seconds) { session->Step(playtest::Session::FramesOf(seconds)); }
  // The line must parse, since the result is dereferenced directly. For a tap, ok tells that the
  // tap was carried out, not that the button did anything: tapping a goal still counting also
  // returns true.
  bool Do(const std::string& line) {
    return playtest::Execute(*session, *playtest::ParseCommandLine(line)).ok;
  }
  std::vector<ElementAchievements*> ActiveRows() {
    std::vector<ElementAchievements*> out;
    for (ElementAchievements* row : *popup->achievements())
      if (row->Owner().ActiveSelf()) out.push_back(row);
    return out;
  }
  std::vector<std::string> RowIds() {
    std::vector<std::string> out;
    for (ElementAchievements* row : ActiveRows()) out.push_back(row->Owner().Name());
    return out;
  }
};

json State(int rewardState) { return {{"RewardState", rewardState}}; }

}  // namespace

TEST(PopupAchievements, RowsShowProgressAndOnlyAWaitingRewardCanBeClaimed) {
  const json table = TableRows();
  // A01 starts with its reward waiting (state 1); A02 and A03 are still counting (state 0). The
  // record of 3 is the one A03 shows as its progress.
  PopupRun run({{"Obedience_Value", 7}, {"ImproveMarketing_Value", 3}},
               {{"A01", State(1)}, {"A02", State(0)}, {"A03", State(0)}});
  ASSERT_TRUE(run.session);
  run.Open();
  ASSERT_EQ(run.RowIds(), (std::vector<std::string>{"A01", "A02", "A03"}));
  ElementAchievements* full = run.ActiveRows()[0];
  ElementAchievements* part = run.ActiveRows()[2];
  const int64_t times = table["A01"]["Times"];
  EXPECT_EQ(full->progress->text, std::to_string(times) + "/" + std::to_string(times))
      << "capped at the count";
  EXPECT_FLOAT_EQ(full->bar->NormalizedValue(), 1);
  EXPECT_EQ(part->progress->text, "3/" + std::to_string(int64_t(table["A03"]["Times"])));
  EXPECT_NE(full->info->text.find(std::to_string(times + 1)), std::string::npos) << full->info->text;
  EXPECT_NE(full->title->text, "");

  const int gems = ValueSystem::Instance().Gem();
  EXPECT_TRUE(run.Do("tap PopupAchievements/A02/ButtonClaim"));
  EXPECT_EQ(ValueSystem::Instance().Gem(), gems) << "a goal still counting pays nothing";

  EXPECT_TRUE(run.Do("tap PopupAchievements/A01/ButtonClaim"));
  // The wallet is credited at once, while ShowGem, the displayed amount, stays at the old value
  // until the flying gem lands.
  EXPECT_EQ(ValueSystem::Instance().Gem(), gems + int(table["A01"]["GemAmount"]));
  // The rows move up and the entering goal takes the last one.
  EXPECT_EQ(run.RowIds(), (std::vector<std::string>{"A02", "A03", "A04"}));
  // The rows are fetched again because the claim shifted them: index 2 was A03 and is now A04.
  ElementAchievements* collect = run.ActiveRows()[2];
  ASSERT_EQ(collect->data.Type, "CollectEarnings_Value");
  const int64_t collectTimes = table["A04"]["Times"];
  EXPECT_NE(collect->info->text.find(std::to_string(collectTimes)), std::string::npos)
      << "collecting shows its own count: " << collect->info->text;
  EXPECT_FALSE(run.ActiveRows()[0]->button->Interactable());
  EXPECT_EQ(ValueSystem::Instance().ShowGem(), gems) << "the flying gem counts the display up when it lands";
}

TEST(PopupAchievements, AnExhaustedTableShowsOnlyTheSign) {
  const json table = TableRows();
  json states = json::object();
  // State 2 on every id in the table leaves no goal to enter the list, so the sign is shown in
  // place of rows.
  for (const auto& [id, row] : table.items()) states[id] = State(2);
  PopupRun run(json::object(), states);
  ASSERT_TRUE(run.session);
  run.Open();
  EXPECT_TRUE(run.RowIds().empty());
  EXPECT_TRUE(run.popup->ObjectNoMission->ActiveSelf());
}

TEST(PopupAchievements, TheBackKeyClosesLikeTheCloseButtonAndUpdatesTheBadge) {
  // Each way of closing gets a fresh game; the first PopupRun is destroyed at the end of its pass,
  // before the next one reuses the folder.
  for (const char* how : {"back", "tap PopupAchievements/ButtonX"}) {
    PopupRun run({{"Gate_Build", 1}}, {{"A01", State(0)}, {"A02", State(0)}, {"A03", State(0)}});
    ASSERT_TRUE(run.session);
    run.Open();
    std::vector<int> badge;
    AchievementManager::Instance().JoinObserver([&badge](int n) { badge.push_back(n); });
    EXPECT_TRUE(run.Do(how)) << how;
    run.Wait(1);
    EXPECT_FALSE(run.popup->IsOpen()) << how;
    EXPECT_FALSE(UIStation::IsLiningUp(eUI::Achievements)) << how;
    // The whole vector is compared, so a second notification fails the test just as a missing one
    // does.
    EXPECT_EQ(badge, std::vector<int>{0}) << how << ": told the current count once";
  }
}
