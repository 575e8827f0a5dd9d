// Long play with renovations: what is alive (scene objects, routines, scheduled work,
// tweens, observers) and the memory level off instead of growing with every renovation.
// Autoplay plays; before a renovation stretch the wallet is handed the price, as a player who
// saved up for it would have it, and the player's first look round the shops renovates.
//
// CI plays three renovations, a minute and a half apart, and counts just after each. The long run, eight
// simulated hours with a sample every half hour printed as a table:
//   DOGPARK_LONG_RUN_HOURS=8 build/tests/dogpark_tests --gtest_filter='LongRun.*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/state/player_data_system.h"
#include "data/tables/economy_tables.h"
#include "data/wallet/value_system.h"
#include "engine/core/log.h"
#include "foundation/assets/resource_station.h"
#include "playtest/commands.h"
#include "playtest/report.h"
#include "support/driver_command.h"
#include "support/game_session.h"

namespace {

using testing_support::Command;

using Json = nlohmann::ordered_json;

// More than any renovation costs (the renovation takes the whole balance), and still an
// amount the bar can draw for the player to read.
const char* const RenovationSavings = "900000000000000000";
// The long run's later renovations cost more than that, and a player who saved for one has
// also opened the facilities of the new stage first.
const char* const LateRenovationSavings = "90000000000000000000";
const char* const Counted[] = {"objects", "components", "routines", "scheduled", "tweens", "observers"};

// Whether the table offers a renovation after those taken. Autoplay also renovates on its
// own when it has earned the price, so the handed savings may find the last one taken.
bool RenovationLeft(testing_support::GameSession& game) {
  auto table = dogpark::ResourceStation::LoadJson<dogpark::RenovateTable>();
  game.Wait(0.1);
  if (!table.IsDone() || !table.Result()) return false;
  const std::string next =
      table.Result()->Times2ID(dogpark::PlayerDataSystem::Instance().GetRenovateTimes() + 1);
  return !next.empty() && table.Result()->CanUse(next);
}

// Plays a stretch; with savings handed over first, it must renovate in it.
Json Stretch(testing_support::GameSession& game, double minutes, bool renovate) {
  if (renovate) dogpark::ValueSystem::Instance().SetMoney(dogpark::BigNumber::Parse(LateRenovationSavings));
  Json played = Command(*game, "autoplay " + std::to_string(minutes));
  EXPECT_TRUE(played["ok"]) << played;
  if (renovate && played["renovations"] != 1) {
    Json state = Command(*game, "state");
    ADD_FAILURE() << "no renovation after " << dogpark::PlayerDataSystem::Instance().GetRenovateTimes()
                  << ": " << played << "\npopups " << state["popups"] << ", money " << state["money"]
                  << ", shown " << state["shownMoney"] << ", teaching " << state["teaching"] << ", tappable "
                  << state["tappable"].dump().substr(0, 2000);
  }
  return playtest::LiveCounts(game->Runtime());
}

// Renovates with savings handed over, then counts the park just rebuilt from its start; then
// plays on, so that the next renovation clears a grown park again.
Json RenovateAndCount(testing_support::GameSession& game, double minutes) {
  dogpark::ValueSystem::Instance().SetMoney(dogpark::BigNumber::Parse(RenovationSavings));
  Json played = Command(*game, "autoplay " + std::to_string(minutes) + " Renovate1");
  EXPECT_EQ(played["renovations"], 1) << played;
  game.Wait(5);
  Json counts = playtest::LiveCounts(game->Runtime());
  EXPECT_TRUE(Command(*game, "autoplay " + std::to_string(minutes))["ok"]);
  return counts;
}

void Print(int minute, const Json& counts) {
  std::printf("%6d", minute);
  for (const char* name : Counted) std::printf(" %10lld", counts[name].get<long long>());
  std::printf(" %10lld\n", counts["rssKB"].get<long long>());
  std::fflush(stdout);
}

}  // namespace

TEST(LongRun, WhatIsAliveLevelsOffOverRenovations) {
#ifdef DOGPARK_TESTS_SANITIZED
  GTEST_SKIP() << "half an hour of play is too slow under the sanitizers";
#endif
  const char* hoursText = std::getenv("DOGPARK_LONG_RUN_HOURS");
  const double hours = hoursText ? std::atof(hoursText) : 0;
  testing_support::GameSession game(R"({"FeatureTip":31,"Money":"1000000","Gem":200})");
  ASSERT_TRUE(game);
  const int exceptions = engine::Log::ExceptionCount();

  if (hours <= 0) {
    // Each renovation returns the park to its start; what the one before made is gone. The
    // pools keep as many dogs as were ever out at once, and the popups made are kept, so
    // objects may grow a little as the park grows between renovations; the rest may not.
    std::vector<Json> after;
    for (int r = 0; r < 3; ++r) after.push_back(RenovateAndCount(game, 1.5));
    for (const char* name : Counted) {
      const double first = after[0][name].get<double>();
      const bool pooled = std::string(name) == "objects" || std::string(name) == "components";
      const double slack = pooled ? 0.15 * first : 3;
      for (size_t r = 1; r < after.size(); ++r)
        EXPECT_LE(after[r][name].get<double>(), first + slack)
            << name << " after renovation " << r + 1 << ": " << after[0][name] << ", " << after[1][name]
            << ", " << after[2][name];
    }
  } else {
    // Renovations in the first hours, every other stretch until the table offers no more,
    // then long play after the last one.
    const int stretches = int(hours * 2);
    std::printf("minute    objects components   routines  scheduled     tweens  observers      rssKB\n");
    std::vector<Json> samples;
    for (int i = 0; i < stretches; ++i) {
      bool renovate = i % 2 == 1 && RenovationLeft(game);
      samples.push_back(Stretch(game, 30, renovate));
      Print((i + 1) * 30, samples.back());
    }
    if (stretches > 9) {
      EXPECT_FALSE(RenovationLeft(game)) << "the renovation stretches end before the table's last";
    }
    // Level: the last quarter stays within a little of what the second quarter reached.
    auto most = [&](const char* name, size_t from, size_t to) {
      double m = 0;
      for (size_t i = from; i < to; ++i) m = std::max(m, samples[i][name].get<double>());
      return m;
    };
    const size_t n = samples.size();
    for (const char* name : Counted)
      EXPECT_LE(most(name, 3 * n / 4, n), most(name, n / 4, n / 2) * 1.1 + 10) << name;
    EXPECT_LE(most("rssKB", 3 * n / 4, n), most("rssKB", n / 4, n / 2) * 1.1) << "memory";
  }
  EXPECT_EQ(engine::Log::ExceptionCount(), exceptions);
}
