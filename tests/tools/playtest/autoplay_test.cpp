// `autoplay` in the whole game: from a saved game past the tutorial it plays a few minutes
// through real taps, and its answer carries what it did, the milestones and the income.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "foundation/big_number.h"
#include "foundation/common.h"
#include "playtest/autoplay.h"
#include "playtest/commands.h"
#include "support/driver_command.h"
#include "support/game_session.h"

namespace {

using testing_support::Command;

}  // namespace

TEST(PlaytestAutoplay, ReadsPricesAsDrawn) {
  struct Case {
    const char* text;
    double value;  // negative: not an amount
  } cases[] = {
      {"4", 4},          {"5000", 5000}, {"10K", 1e4}, {"1.5B", 1.5e9}, {"999Q", 999e15},
      {"2.4aa", 2.4e18}, {"1bb", 1e21},  {"Max", -1},  {"120/min", -1}, {"", -1},
      {"1K5", -1},       {"x1.5", -1},   {"1aB", -1},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(playtest::ShownAmount(c.text), c.value) << c.text;
  // Every amount the game draws, up to the letter names of three letters, reads back.
  for (int digits = 1; digits <= 80; ++digits) {
    const std::string amount = "7" + std::string(digits - 1, '0');
    const std::string shown = dogpark::Common::BigNumberString(dogpark::BigNumber::Parse(amount));
    EXPECT_NEAR(playtest::ShownAmount(shown) / std::pow(10.0, digits - 1), 7.0, 1e-9) << shown;
  }
}

TEST(PlaytestAutoplay, BuysCollectsRenovatesAndReportsTheIncome) {
#ifdef DOGPARK_TESTS_SANITIZED
  GTEST_SKIP() << "minutes of play are too slow under the sanitizers";
#endif
  // Rich enough for the first renovation, which comes before anything else.
  testing_support::GameSession s(R"({"FeatureTip":31,"Money":"1000000000000"})");
  ASSERT_TRUE(s);
  EXPECT_FALSE(Command(*s, "autoplay 0")["ok"]);
  EXPECT_FALSE(Command(*s, "autoplay")["ok"]);

  const double minutes = 3;
  nlohmann::json played = Command(*s, "autoplay 3");
  ASSERT_TRUE(played["ok"]) << played;
  // It stops at the first moment after the time is up, within one look round the shops.
  EXPECT_GE(played["minutes"].get<double>(), minutes);
  EXPECT_LT(played["minutes"].get<double>(), minutes + 1);
  EXPECT_GE(played["bought"].get<int>(), 1) << played;
  EXPECT_GE(played["collected"].get<int>(), 1) << played;
  EXPECT_EQ(played["renovations"], 1) << played;
  ASSERT_TRUE(played["milestones"].contains("Renovate1")) << played;
  double renovated = played["milestones"]["Renovate1"].get<double>();
  EXPECT_GT(renovated, 0);
  EXPECT_LT(renovated, 1);
  // About an action a second, never a flurry.
  EXPECT_LE(played["taps"].get<int>(), int(minutes * 90)) << played;
  // One income reading a minute, as shown, and the renovation's doubling shows in it.
  const nlohmann::json& income = played["income"];
  ASSERT_GE(income.size(), size_t(minutes)) << income;
  for (size_t i = 0; i < income.size(); ++i) EXPECT_EQ(income[i][0], int(i));
  EXPECT_GE(income.back()[1].get<double>(), 2 * income.front()[1].get<double>()) << income;

  nlohmann::json state = Command(*s, "state");
  EXPECT_EQ(state["exceptions"], 0);
  EXPECT_EQ(state["popups"].size(), 0u) << state["popups"];
}

// The balance's first promises, in the real game: a new game, its tutorial and then play
// as autoplay plays it, to the first renovation.
TEST(PlaytestAutoplay, ANewGameKeepsItsMilestonesToTheFirstRenovation) {
#ifdef DOGPARK_TESTS_SANITIZED
  GTEST_SKIP() << "an hour of play is too slow under the sanitizers";
#endif
  testing_support::GameSession s("{}");
  ASSERT_TRUE(s);
  nlohmann::json played = Command(*s, "autoplay 80 Renovate1");
  ASSERT_TRUE(played["ok"]) << played;
  const nlohmann::json& at = played["milestones"];
  std::printf("milestones %s, longest with nothing affordable %s s\n", at.dump().c_str(),
              played["longestUnaffordableSeconds"].dump().c_str());
  auto minute = [&](const char* event) { return at.contains(event) ? at[event].get<double>() : 1e9; };
  EXPECT_LE(minute("T2"), 10) << at;
  EXPECT_LE(minute("T3"), 30) << at;
  EXPECT_LE(minute("G2"), 30) << at;
  EXPECT_GE(minute("Renovate1"), 40) << at;
  EXPECT_LE(minute("Renovate1"), 75) << at;
  EXPECT_LE(played["longestUnaffordableSeconds"].get<double>(), 90) << played;
  nlohmann::json state = Command(*s, "state");
  EXPECT_EQ(state["exceptions"], 0);
  EXPECT_EQ(state["save"]["RenovateTimes"], 1);
}
