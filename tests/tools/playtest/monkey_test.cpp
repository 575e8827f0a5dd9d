// `monkey` in the whole game: seeded random input from a new game, a middle game and a late
// one, then the checks (nothing thrown, popups close, the camera is free, the park earns,
// the wallet matches its bar). A short run per case here; the long run sets the actions:
//   DOGPARK_MONKEY_ACTIONS=17000 build-sanitize/tests/dogpark_tests --gtest_filter='*Monkey*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "playtest/commands.h"
#include "support/driver_command.h"
#include "support/game_session.h"

namespace {

using testing_support::Command;

struct Game {
  const char* name;
  const char* save;
};

const Game Games[] = {
    {"New", "{}"},
    {"Middle",
     R"({"FeatureTip":31,"Money":"2500000","Gem":40,"MarketingValueState":{"CountLevel":12},)"
     R"("GateValueStates":{"G1":{"IsUnlock":true,"TimeLevel":3},"G2":{"IsUnlock":true,"TimeLevel":1}},)"
     R"("TrainingValueStates":{"T1":{"IsUnlock":true,"RewardLevel":25,"SpaceLevel":4,"TimeLevel":2},)"
     R"("T2":{"IsUnlock":true,"RewardLevel":10,"SpaceLevel":2,"TimeLevel":1},)"
     R"("T3":{"IsUnlock":true,"RewardLevel":1,"SpaceLevel":1}}})"},
    {"Late",
     R"({"FeatureTip":31,"Money":"900000000000000","Gem":777,"RenovateTimes":3,)"
     R"("Profit2XValueState":{"Profit2XEndTime":"2030-01-01T14:00:00+00:00","WatchProfit2XAdsTimes":3},)"
     R"("MarketingValueState":{"CountLevel":60,"NowMarketing":"M2","MarketingEndTime":"2030-01-01T13:00:00+00:00"},)"
     R"("GateValueStates":{"G1":{"IsUnlock":true,"TimeLevel":4},"G2":{"IsUnlock":true,"TimeLevel":4},)"
     R"("G3":{"IsUnlock":true,"TimeLevel":4},"G4":{"IsUnlock":true,"TimeLevel":3},)"
     R"("G5":{"IsUnlock":true,"TimeLevel":2},"G6":{"IsUnlock":true,"TimeLevel":1}},)"
     R"("TrainingValueStates":{"T1":{"IsUnlock":true,"RewardLevel":80,"SpaceLevel":6,"TimeLevel":4},)"
     R"("T2":{"IsUnlock":true,"RewardLevel":60,"SpaceLevel":6,"TimeLevel":3},)"
     R"("T3":{"IsUnlock":true,"RewardLevel":50,"SpaceLevel":5,"TimeLevel":3},)"
     R"("T4":{"IsUnlock":true,"RewardLevel":30,"SpaceLevel":4,"TimeLevel":2},)"
     R"("T5":{"IsUnlock":true,"RewardLevel":20,"SpaceLevel":3,"TimeLevel":1},)"
     R"("T6":{"IsUnlock":true,"RewardLevel":5,"SpaceLevel":1,"TimeLevel":1}},)"
     R"("TrainingForeverValueStates":{"T1":{"HaveCoach":true,"RewardLevel":2}},)"
     R"("AchievementNowStates":{"A01":{"RewardState":2},"A02":{"RewardState":1}},)"
     R"("VipDogValueStates":{"V1":{"IsUnlock":true,"Level_STR":2}}})"},
};

int Actions() {
  if (const char* text = std::getenv("DOGPARK_MONKEY_ACTIONS")) return std::atoi(text);
#ifdef DOGPARK_TESTS_SANITIZED
  return 80;
#else
  return 400;
#endif
}

class PlaytestMonkey : public ::testing::TestWithParam<std::tuple<Game, int>> {};

TEST_P(PlaytestMonkey, LeavesNothingBroken) {
  const auto& [game, seed] = GetParam();
  testing_support::GameSession s(game.save, nullptr, nullptr, seed);
  ASSERT_TRUE(s);
  nlohmann::json played = Command(*s, "monkey " + std::to_string(Actions()));
  std::printf("%s\n", played.dump().c_str());
  ASSERT_TRUE(played["ok"]) << played;
  for (const auto& [check, result] : played["checks"].items()) EXPECT_EQ(result, true) << check;
  int actions = 0;
  for (const auto& [kind, count] : played["actions"].items()) actions += count.get<int>();
  EXPECT_EQ(actions, Actions());
  // Past the tutorial many taps reach something, so the popups were opened and used; in a
  // new game the tutorial's hand lets only its own target take a tap for its first minutes.
  if (std::string(game.name) != "New") {
    EXPECT_GT(played["aimed"].get<int>(), Actions() / 4) << played;
    EXPECT_FALSE(played["popups"].empty()) << played;
  }
}

#ifdef DOGPARK_TESTS_SANITIZED
// The checks alone take minutes of game time: one seed a game.
const int Seeds[] = {1};
#else
const int Seeds[] = {1, 2};
#endif

INSTANTIATE_TEST_SUITE_P(Games, PlaytestMonkey,
                         ::testing::Combine(::testing::ValuesIn(Games), ::testing::ValuesIn(Seeds)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "Seed" +
                                  std::to_string(std::get<1>(info.param));
                         });

TEST(PlaytestMonkeyCommand, RefusesAWrongCount) {
  testing_support::GameSession s;
  ASSERT_TRUE(s);
  for (const char* line : {"monkey", "monkey 0", "monkey -3", "monkey 2.5", "monkey lots"})
    EXPECT_FALSE(Command(*s, line)["ok"]) << line;
}

}  // namespace
