// Saved games whose text reads well but whose values no game of ours would write: ids that no
// table has, levels past every table, numbers at their limits, negative money. The whole
// game boots on each (damaged in the primary slot, the good game in the backup), plays a
// little and quits: it keeps running, money and gems are not negative, and the next start
// finds a whole game.
//
// DOGPARK_MUTATIONS=N also boots the game on random damaged saves that load as themselves,
// one in every 100 of the N (see mutated_saves_test.cpp).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <iterator>

#include "data/save/player_data_json.h"
#include "data/wallet/value_system.h"
#include "engine/core/log.h"
#include "playtest/session.h"
#include "support/next_start.h"
#include "support/save_mutator.h"
#include "support/temp_folder.h"

using testing_support::NextStartRecord;
using testing_support::ReadAll;
using testing_support::TempFolder;
using testing_support::WriteAll;
using Json = nlohmann::ordered_json;

namespace {
std::string SavedGame(const std::string& name) {
  return ReadAll(std::string(DOGPARK_SOURCE_DIR) + "/tests/data/save/saves/" + name + ".json");
}

// Boots on the damaged primary and the good backup, plays and quits. Returns how many
// failures the game caught and logged on the way.
int PlayOn(const std::string& damaged, const std::string& good) {
  TempFolder dir;
  WriteAll(dir / "GameSave1", damaged);
  WriteAll(dir / "GameSave2", good);
  playtest::Options o;
  o.dataFolder = dir.Path();
  o.assetRoot = DOGPARK_ASSET_DIR;
  o.now = engine::DateTime::ParseIso("2030-01-02T12:00:00Z");
  int exceptionsBefore = engine::Log::ExceptionCount();
  {
    std::string error;
    auto session = playtest::Session::Boot(o, error);
    EXPECT_TRUE(session) << error;
    if (!session) return 0;
    session->Step(playtest::Session::FramesOf(5));
    session->Away(30);
    session->Step(playtest::Session::FramesOf(5));
    auto& wallet = dogpark::ValueSystem::Instance();
    EXPECT_GE(wallet.Money(), dogpark::BigNumber(0));
    EXPECT_GE(wallet.Gem(), 0);
  }
  std::string next = NextStartRecord(dir.Path());
  EXPECT_EQ(next.rfind("no ", 0), std::string::npos) << next;
  return engine::Log::ExceptionCount() - exceptionsBefore;
}

// The middle game with one member set to a value.
std::string With(const std::string& game, const std::vector<std::string>& path, const Json& value) {
  Json root = Json::parse(game);
  Json* at = &root;
  for (const std::string& step : path) at = &(*at)[step];
  *at = value;
  return root.dump();
}
}  // namespace

TEST(MutatedSavesInPlay, ValuesNoGameWritesAreRefusedOrPlayedOn) {
  const std::string good = SavedGame("middle");
  const std::string huge(400, '9');
  struct Case {
    std::vector<std::string> path;
    Json value;
  } cases[] = {
      {{"Money"}, "-5000"},
      {{"Money"}, huge},
      {{"Gem"}, -3},
      {{"Gem"}, 2147483647},
      {{"FeatureTip"}, -1},
      {{"RenovateTimes"}, 2147483647},
      {{"CloseAppTime"}, "9999-12-31T23:59:59+00:00"},
      {{"TrainingValueStates", "T99"}, Json::parse(R"({"IsUnlock":true,"RewardLevel":3})")},
      {{"TrainingValueStates", "T1", "RewardLevel"}, 2147483647},
      {{"TrainingValueStates", "T2", "SpaceLevel"}, -4},
      {{"TrainingValueStates", "T1", "TimeLevel"}, 0},
      {{"TrainingValueStates", "T1", "MoneyPer"}, "-100"},
      {{"GateValueStates", "G1", "TimeLevel"}, 999},
      {{"GateValueStates", "G9"}, Json::parse(R"({"IsUnlock":true,"TimeLevel":1})")},
      {{"HaveDogs"}, Json::array({"D01", "D999", ""})},
      {{"MarketingValueState"}, Json::parse(R"({"CountLevel":2147483647,"NowMarketing":"M999",
                                             "MarketingEndTime":"2030-01-02T13:00:00+00:00"})")},
      {{"VipDogValueStates", "V1"}, Json::parse(R"({"IsUnlock":true,"Level_STR":-7,"IsTraining":true,
                                                  "TrainingAdd":99,"TrainingEndTime":"2030-01-02T12:01:00+00:00"})")},
      {{"Profit2XValueState", "Profit2XGemState"}, 7},
      {{"AchievementNowStates", "A99"}, Json::parse(R"({"RewardState":1})")},
      {{"AchievementNowStates", "A01", "RewardState"}, 250},
  };
  engine::Log::SetQuiet(true);
  std::string caught;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
#ifdef DOGPARK_TESTS_SANITIZED
    if (i % 5 != 0) continue;  // each case boots the whole game, which the sanitizers slow
#endif
    std::string where;
    for (const auto& step : c.path) where += "/" + step;
    SCOPED_TRACE(where + " = " + c.value.dump());
    if (PlayOn(With(good, c.path, c.value), good) > 0) caught += " " + where;
  }
  EXPECT_EQ(caught, "") << "failures caught in play on these";

  // The random damages that still read as a saved game, as many as asked for.
  const int count = std::getenv("DOGPARK_MUTATIONS") ? std::atoi(std::getenv("DOGPARK_MUTATIONS")) : 0;
  testing_support::SaveMutator mutator(2);
  const std::string late = SavedGame("late");
  int played = 0;
  for (int i = 0; i < count; ++i) {
    std::string kind;
    const std::string& base = i % 2 ? good : late;
    std::string damaged = mutator.Mutate(base, i % 2 ? late : good, kind);
    if (i % 100 != 0) continue;
    try {
      engine::Runtime rt;
      if (!dogpark::ReadPlayerData(damaged, 0)) continue;
    } catch (const std::exception&) {
      continue;  // refused: the backup loads, which the load test covers
    }
    SCOPED_TRACE(testing::Message() << "mutation " << i << " (" << kind << ")");
    EXPECT_EQ(PlayOn(damaged, base), 0);
    ++played;
  }
  engine::Log::SetQuiet(false);
  if (count) std::printf("played on %d random damaged saves that read as saved games\n", played);
}
