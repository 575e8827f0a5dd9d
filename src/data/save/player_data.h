#pragma once
// PlayerData: the whole progress of one player, a plain record with a few nested records.
// One live instance exists per run, held by PlayerDataSystem; everything else gets live
// references to its parts and changes them in place. Every change reaches storage with the
// next save.
//
// Each record lists its members with Fields(self, v), calling v("Name", self.Name) in
// declaration order (v.Money for a money text). That order is the order of the saved JSON
// text, and the names are its member names (player_data_json.h).
//
// Times are instants (engine::DateTime); the zero instant is the minimum date-time, an end
// time that was never set. The constructors set the new-game values; the two that read the
// clock (PlayerData and Profit2XValueState) need a running Runtime.
#include <cstdint>
#include <string>
#include <vector>

#include "data/save/ordered_map.h"
#include "engine/core/clock.h"

namespace dogpark {

// Tutorial tips done, one bit each, combined with |.
enum class eFeatureTip : int32_t {
  None = 0,
  FirstTraining = 1,
  UpgradeTraining = 2,
  ClickBox = 4,
  Marketing = 8,
  Unlock = 16,
};
constexpr eFeatureTip operator|(eFeatureTip a, eFeatureTip b) {
  return static_cast<eFeatureTip>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr eFeatureTip operator&(eFeatureTip a, eFeatureTip b) {
  return static_cast<eFeatureTip>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
// Whether every bit of `tip` is set in `flags`.
constexpr bool HasTip(eFeatureTip flags, eFeatureTip tip) { return (flags & tip) == tip; }

enum class eProfit2XGemState : uint8_t { Processing = 0, Achieved = 1, Completed = 2 };
enum class eAchievementState : uint8_t { Processing = 0, Achieved = 1, Completed = 2 };
enum class eVipDogAttribute : int32_t { None = 0, STR = 1, SPD = 2, VIT = 3, AGI = 4 };

// The doubled-profit boost and the gem reward that six takes of it earn.
struct Profit2XValueState {
  engine::DateTime Profit2XEndTime;   // end of the boost
  int32_t WatchProfit2XAdsTimes = 0;  // takes counted towards the gem reward
  eProfit2XGemState Profit2XGemState = eProfit2XGemState::Processing;
  engine::DateTime GetGemEndTime;  // end of the gem reward's cool-down

  // Both end times now, so that a new state counts as ended.
  Profit2XValueState();

  template <typename Self, typename V>
  static void Fields(Self& s, V& v) {
    v("Profit2XEndTime", s.Profit2XEndTime);
    v("WatchProfit2XAdsTimes", s.WatchProfit2XAdsTimes);
    v("Profit2XGemState", s.Profit2XGemState);
    v("GetGemEndTime", s.GetGemEndTime);
  }
  bool operator==(const Profit2XValueState&) const = default;
};

struct MarketingValueState {
  int32_t CountLevel = 1;             // marketing level; its decimal text keys the marketing table
  std::string NowMarketing;           // id of the running or last campaign
  engine::DateTime MarketingEndTime;  // end of that campaign; the minimum when none ran

  template <typename Self, typename V>
  static void Fields(Self& s, V& v) {
    v("CountLevel", s.CountLevel);
    v("NowMarketing", s.NowMarketing);
    v("MarketingEndTime", s.MarketingEndTime);
  }
  bool operator==(const MarketingValueState&) const = default;
};

struct GateValueState {
  bool IsUnlock = false;
  int32_t TimeLevel = 1;  // speed level; its decimal text keys the gate speed table

  template <typename Self, typename V>
  static void Fields(Self& s, V& v) {
    v("IsUnlock", s.IsUnlock);
    v("TimeLevel", s.TimeLevel);
  }
  bool operator==(const GateValueState&) const = default;
};

struct TrainingValueState {
  bool IsUnlock = false;
  int32_t RewardLevel = 1;     // pay level
  int32_t SpaceLevel = 1;      // places
  int32_t TimeLevel = 1;       // cycle-speed level
  std::string MoneyPer = "0";  // income per minute as last computed: whole-number money text

  template <typename Self, typename V>
  static void Fields(Self& s, V& v) {
    v("IsUnlock", s.IsUnlock);
    v("RewardLevel", s.RewardLevel);
    v("SpaceLevel", s.SpaceLevel);
    v("TimeLevel", s.TimeLevel);
    v.Money("MoneyPer", s.MoneyPer);
  }
  bool operator==(const TrainingValueState&) const = default;
};

// Bought with gems; a renovation keeps them.
struct TrainingForeverValueState {
  bool HaveCoach = false;   // the facility's cycle takes half the time
  int32_t RewardLevel = 0;  // permanent pay level

  template <typename Self, typename V>
  static void Fields(Self& s, V& v) {
    v("HaveCoach", s.HaveCoach);
    v("RewardLevel", s.RewardLevel);
  }
  bool operator==(const TrainingForeverValueState&) const = default;
};

struct AchievementState {
  eAchievementState RewardState = eAchievementState::Processing;

  template <typename Self, typename V>
  static void Fields(Self& s, V& v) {
    v("RewardState", s.RewardState);
  }
  bool operator==(const AchievementState&) const = default;
};

struct VipDogValueState {
  bool IsUnlock = false;
  int32_t Level_STR = 0;
  int32_t Level_SPD = 0;
  int32_t Level_VIT = 0;
  int32_t Level_AGI = 0;
  bool IsTraining = false;                                // an attribute training runs
  engine::DateTime TrainingEndTime;                       // its end; the minimum when none ran
  eVipDogAttribute TrainingAdd = eVipDogAttribute::None;  // the attribute being trained

  template <typename Self, typename V>
  static void Fields(Self& s, V& v) {
    v("IsUnlock", s.IsUnlock);
    v("Level_STR", s.Level_STR);
    v("Level_SPD", s.Level_SPD);
    v("Level_VIT", s.Level_VIT);
    v("Level_AGI", s.Level_AGI);
    v("IsTraining", s.IsTraining);
    v("TrainingEndTime", s.TrainingEndTime);
    v("TrainingAdd", s.TrainingAdd);
  }
  bool operator==(const VipDogValueState&) const = default;
};

struct PlayerData {
  std::string AppVersion;         // stamped at each save on pause or quit; nothing reads it
  engine::DateTime CloseAppTime;  // last save on pause or quit; offline earnings count from it
  eFeatureTip FeatureTip = eFeatureTip::None;
  std::string Money = "200";  // money text; the wallet copies its balance in
  int32_t Gem = 0;
  dogpark::Profit2XValueState Profit2XValueState;
  int32_t RenovateTimes = 0;
  dogpark::MarketingValueState MarketingValueState;
  // Entries appear when some part first asks for an id, with the record's new values.
  OrderedMap<GateValueState> GateValueStates;
  OrderedMap<TrainingValueState> TrainingValueStates;
  OrderedMap<TrainingForeverValueState> TrainingForeverValueStates;
  OrderedMap<int64_t> AchievementRecords;  // "{title}_{content}" -> count
  OrderedMap<AchievementState> AchievementNowStates;
  std::vector<std::string> HaveDogs;  // dog kinds already announced, each once
  OrderedMap<VipDogValueState> VipDogValueStates;

  // A new game; CloseAppTime is now.
  PlayerData();

  template <typename Self, typename V>
  static void Fields(Self& s, V& v) {
    v("AppVersion", s.AppVersion);
    v("CloseAppTime", s.CloseAppTime);
    v("FeatureTip", s.FeatureTip);
    v.Money("Money", s.Money);
    v("Gem", s.Gem);
    v("Profit2XValueState", s.Profit2XValueState);
    v("RenovateTimes", s.RenovateTimes);
    v("MarketingValueState", s.MarketingValueState);
    v("GateValueStates", s.GateValueStates);
    v("TrainingValueStates", s.TrainingValueStates);
    v("TrainingForeverValueStates", s.TrainingForeverValueStates);
    v("AchievementRecords", s.AchievementRecords);
    v("AchievementNowStates", s.AchievementNowStates);
    v("HaveDogs", s.HaveDogs);
    v("VipDogValueStates", s.VipDogValueStates);
  }
  bool operator==(const PlayerData&) const = default;
};

}  // namespace dogpark
