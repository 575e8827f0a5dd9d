#pragma once
// A loaded new game with the tables the timed systems read, a simulated clock and frames of
// 0.1 s, and observers that record what a timed system tells them.
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "data/game_state_fixture.h"
#include "meta/cooldown/cd_states.h"

namespace dogpark::test_support {

// Hours of the doubled profit (4, at most 12 ahead), a one-day gem cool-down, skips of 60 s
// and 90 s, bonus dogs 3 to 5, and a campaign of 30 minutes ("M2").
inline std::string ValueTableText(int profitHour = 4, int profitMaxHour = 12) {
  return "{\"Common\": {\"Profit2X_Hour\": " + std::to_string(profitHour) +
         ", \"Profit2X_MaxHour\": " + std::to_string(profitMaxHour) +
         ", \"Profit2XGemCD_Hour\": 24, \"Profit2XGetGem\": 30, \"GateSkip_Sec\": 60,"
         " \"TrainingSkip_Sec\": 90, \"BonusDog_Min\": 3, \"BonusDog_Max\": 5}}";
}
inline const char* kMarketingAdsTable =
    R"({"M2": {"LocalName": "Marketing_M2_Name", "EffectTime": 30, "AddPercent": 0.5, "Coefficient": "12"}})";

struct Recorder : ICoolDownObserver, IActiveTimeObserver {
  std::vector<eCoolDownStateNow> states;
  std::vector<double> seconds;
  std::vector<std::type_index> types;
  void OnCD(eCoolDownStateNow stateNow, std::type_index type) override {
    states.push_back(stateNow);
    types.push_back(type);
  }
  void OnActTime(eCoolDownStateNow, double second, std::type_index) override { seconds.push_back(second); }
  void Watch(CoolDownSystem& system) {
    system.RegisterCD(this);
    system.RegisterActTime(this);
    states.clear();
    types.clear();
  }
};

struct MetaRun : GameStateFixture {
  static constexpr float Frame = 0.1f;
  PlayerDataSystem& game = Game();

  explicit MetaRun(int profitHour = 4, int profitMaxHour = 12) {
    Tables({{"ValueTable", ValueTableText(profitHour, profitMaxHour)},
            {"MarketingAdsTable", kMarketingAdsTable}});
    rt.Step(Frame);  // so that a countdown started between frames sees a frame's time
  }
  engine::DateTime Now() { return rt.WallClock().Now(); }
  // Frames of game time; the wall clock moves with them.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      rt.WallClock().Advance(engine::TimeSpan::FromSeconds(Frame));
      rt.Step(Frame);
    }
  }
  // The app in the background: the clock moves, no frame runs.
  void Background(engine::TimeSpan away) { rt.WallClock().Advance(away); }
};

inline engine::TimeSpan Hours(double h) { return engine::TimeSpan::FromHours(h); }
inline engine::TimeSpan Minutes(double m) { return engine::TimeSpan::FromMinutes(m); }

}  // namespace dogpark::test_support
