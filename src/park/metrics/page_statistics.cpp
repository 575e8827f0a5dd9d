/*
 * Computes the park's figures and turns them into grades. The four figure functions are coroutines
 * that load their tables and then combine them with the saved game, while the Emoji functions only
 * compare a number with the thresholds below. Where a figure needs several tables, the loads are
 * started together and awaited afterwards. The saved game is read after the last co_await, so the
 * result reflects the state once loading is done, not the state at the call.
 */
#include "park/metrics/page_statistics.h"

#include <cmath>
#include <memory>
#include <string>

#include "data/state/player_data_system.h"
#include "data/tables/economy_tables.h"
#include "data/tables/park_tables.h"
#include "data/tables/training_tables.h"
#include "foundation/assets/resource_station.h"
#include "foundation/game_system.h"
#include "meta/boost/marketing_ads_system.h"
#include "meta/boost/profit2x_system.h"
#include "park/gate/gate_object.h"

namespace dogpark {

namespace {
constexpr int FeePerFacility = 10;  // a gate's fee per unlocked facility
constexpr int AlwaysDouble = 2;     // income always counts double
// Multiplies on top of AlwaysDouble, so an active boost makes the fee four times its base.
constexpr int ProfitBoost = 2;

// Arrivals per minute.
constexpr float ManyDogs = 18.0f;
constexpr float SomeDogs = 9.0f;
// Dogs per gate.
constexpr int LongQueue = 5;
constexpr int SomeQueue = 3;
// Training places per facility.
constexpr int RoomyFacilities = 7;
// Inclusive lower bounds for the rounded-up average: 7 and more is roomy, 3 to 6 is middling.
constexpr int TightFacilities = 3;

// The speed and marketing tables are looked up by the level written as decimal text.
std::string LevelText(int level) { return std::to_string(level); }
}  // namespace

engine::Task<BigNumber> PageStatistics::FeePer() {
  engine::Task<std::shared_ptr<GateTable>> gates = ResourceStation::LoadJson<GateTable>();
  engine::Task<std::shared_ptr<GateSpeedTable>> speeds = ResourceStation::LoadJson<GateSpeedTable>();
  engine::Task<std::shared_ptr<RenovateTable>> renovations = ResourceStation::LoadJson<RenovateTable>();
  std::shared_ptr<GateTable> gateTable = co_await gates;
  std::shared_ptr<GateSpeedTable> speedTable = co_await speeds;
  std::shared_ptr<RenovateTable> renovateTable = co_await renovations;
  PlayerDataSystem& save = PlayerDataSystem::Instance();
  float speed = 0.0f;
  for (const std::string& id : gateTable->GetListID()) {
    const GateValueState& gate = save.GetGateValueState(id);
    if (gate.IsUnlock) speed += speedTable->Speed(LevelText(gate.TimeLevel));
  }
  // Two unlocked gates with speeds 3 and 4.5 and four unlocked facilities give 7.5 * 40 = 300.
  // Without an unlocked gate or facility the product is zero.
  const float perMinute = speed * static_cast<float>(save.GetTrainingUnlockCount() * FeePerFacility);
  BigNumber fee = BigNumber::FromFloat(perMinute) *
                  BigNumber::FromFloat(renovateTable->TotalRate(save.GetRenovateTimes()));
  fee *= AlwaysDouble;
  if (GameSystem::Profit2XSystem().StateNow() == eCoolDownStateNow::Active) fee *= ProfitBoost;
  // Rounded down only at the end, so a fraction still counts in the doublings: 10.5 becomes 21 and
  // then 42, where flooring first would give 40.
  co_return fee.Floor();
}

engine::Task<float> PageStatistics::NowCount() {
  engine::Task<std::shared_ptr<MarketingTable>> marketing = ResourceStation::LoadJson<MarketingTable>();
  engine::Task<std::shared_ptr<MarketingAdsTable>> campaigns = ResourceStation::LoadJson<MarketingAdsTable>();
  std::shared_ptr<MarketingTable> marketingTable = co_await marketing;
  std::shared_ptr<MarketingAdsTable> campaignTable = co_await campaigns;
  const MarketingValueState& state = PlayerDataSystem::Instance().GetMarketingValueState();
  float count = static_cast<float>(marketingTable->DogCount(LevelText(state.CountLevel)));
  // AddPercent is a fraction added to the whole: 0.5 turns 12 dogs into 18, which lifts the grade
  // from Soso to Smile.
  if (GameSystem::MarketingAdsSystem().IsAct()) count *= campaignTable->AddPercent(state.NowMarketing) + 1.0f;
  co_return count;
}

engine::Task<int> PageStatistics::NowSpaceCount() {
  engine::Task<std::shared_ptr<dogpark::TrainingTable>> trainings =
      ResourceStation::LoadJson<dogpark::TrainingTable>();
  std::shared_ptr<dogpark::TrainingTable> trainingTable = co_await trainings;
  PlayerDataSystem& save = PlayerDataSystem::Instance();
  int places = 0;
  for (const std::string& id : trainingTable->GetListID()) {
    const TrainingValueState& facility = save.GetTrainingValueState(id);
    // A facility's space level is itself its number of places. Locked facilities are skipped
    // whatever level is saved for them.
    if (facility.IsUnlock) places += facility.SpaceLevel;
  }
  co_return places;
}

engine::Task<int> PageStatistics::NowGateCount() {
  engine::Task<std::shared_ptr<GateTable>> gates = ResourceStation::LoadJson<GateTable>();
  std::shared_ptr<GateTable> gateTable = co_await gates;
  GateObject* gateObject = GameSystem::Instance().GateObject;
  // Without a gate object no queue can be read; the 0 returned is graded Smile.
  if (!gateObject) co_return 0;
  PlayerDataSystem& save = PlayerDataSystem::Instance();
  int queued = 0;
  for (const std::string& id : gateTable->GetListID())
    if (save.GetGateValueState(id).IsUnlock) queued += gateObject->GateLineCount(id);
  co_return queued;
}

eEmoji PageStatistics::EmojiNowCount(float count) {
  if (count >= ManyDogs) return eEmoji::Smile;
  if (count >= SomeDogs) return eEmoji::Soso;
  return eEmoji::Angry;
}

// With no unlocked gate nobody queues: the grade is good rather than a division by zero.
eEmoji PageStatistics::EmojiNowGateCount(int count) {
  const int gates = PlayerDataSystem::Instance().GetGateUnlockCount();
  if (gates <= 0) return eEmoji::Smile;
  // Rounds down, in favour of the better grade: 14 dogs at 3 gates are 4.67 each, taken as 4 and
  // graded Soso; the 15th dog makes it 5 and Angry.
  return EmojiGateCount(static_cast<int>(std::floor(static_cast<float>(count) / static_cast<float>(gates))));
}

// With no unlocked facility there is no place at all: the worst grade.
eEmoji PageStatistics::EmojiNowSpaceCount(int count) {
  const int facilities = PlayerDataSystem::Instance().GetTrainingUnlockCount();
  if (facilities <= 0) return eEmoji::Angry;
  // Rounds up, again towards the better grade: 13 places in 2 facilities are 6.5 each, taken as 7
  // and graded Smile.
  const int perFacility =
      static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(facilities)));
  if (perFacility >= RoomyFacilities) return eEmoji::Smile;
  if (perFacility >= TightFacilities) return eEmoji::Soso;
  return eEmoji::Angry;
}

// Expects the queue at one gate, not the park's total; EmojiNowGateCount divides before calling
// it.
eEmoji PageStatistics::EmojiGateCount(int count) {
  if (count < SomeQueue) return eEmoji::Smile;
  if (count < LongQueue) return eEmoji::Soso;
  return eEmoji::Angry;
}

}  // namespace dogpark
