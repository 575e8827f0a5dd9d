/*
 * Holds the saved game in memory and edits it in place: the accessors go through PlayerData(),
 * which throws until Load or ResetDamagedSave has filled playerData_. Setters change memory, and
 * SetGem also writes the record out. Keyed states come from operator[] on the record's maps, so
 * asking for an unknown id creates its entry. Facility setters end in Recompute, which starts the
 * income calculation that stores MoneyPer and tells the observers. SaveData stamps the record and
 * passes it to Save, which refuses when no record is loaded or the save was deleted.
 */
#include "data/state/player_data_system.h"

#include <algorithm>
#include <stdexcept>

#include "data/settings/player_prefs_system.h"
#include "data/state/cached_table.h"
#include "data/tables/economy_tables.h"
#include "data/tables/training_tables.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/device/devices.h"

namespace dogpark {

// ---------------------------------------------------------------- load and save

void PlayerDataSystem::Init() { Load(); }

void PlayerDataSystem::Load() {
  // The store is kept before the record is read, so after a load that throws, ResetDamagedSave
  // still has it to copy the slots from.
  slMaster_ = SLMaster::GetSLMaster();
  playerData_ = slMaster_->Load();
}

std::vector<std::string> PlayerDataSystem::ResetDamagedSave() {
  if (!slMaster_) slMaster_ = SLMaster::GetSLMaster();
  // The copies come first: if one cannot be written, the exception leaves before playerData_ is
  // replaced, and with no record loaded later saves still leave the slots alone.
  std::vector<std::string> kept = slMaster_->CopyDamagedAside();
  playerData_ = slMaster_->NewData();
  return kept;
}

bool PlayerDataSystem::SaveData() {
  // Tested here as well as in Save, because PlayerData() below would throw without a record, while
  // a pause or quit should just get false.
  if (!HasRecordToSave()) return false;
  dogpark::PlayerData& data = PlayerData();
  engine::Runtime& rt = engine::Runtime::Current();
  data.AppVersion = rt.Service<engine::Devices>().Device().AppVersion();
  data.CloseAppTime = rt.WallClock().Now();
  return Save();
}

bool PlayerDataSystem::Save() {
  if (!HasRecordToSave()) return false;
  // The record stays in memory after a delete, so without this test the next pause, quit or gem
  // change would write the save back.
  if (PlayerPrefsSystem::IsDelete()) return false;
  return slMaster_->Save(*playerData_);
}

bool PlayerDataSystem::HasRecordToSave() {
  if (playerData_) return true;
  // A pause or quit while the start-up shows an unreadable save must not write over it.
  engine::Log::Warning("No saved game is loaded; nothing is saved");
  return false;
}

void PlayerDataSystem::Delete() {
  engine::Log::Info("Delete All PlayerData");
  // Called for its throw alone: with no record loaded the deletion stops here, before slMaster_,
  // which may still be null, is used.
  PlayerData();
  slMaster_->DeleteSave();
}

// Load and ResetDamagedSave replace the object behind this reference, so one obtained earlier must
// not be used after either of them.
dogpark::PlayerData& PlayerDataSystem::PlayerData() {
  if (!playerData_)
    throw std::logic_error("the saved game is not loaded: PlayerDataSystem::Init comes first");
  return *playerData_;
}

// ---------------------------------------------------------------- plain values

std::string PlayerDataSystem::GetAppVersion() { return PlayerData().AppVersion; }
void PlayerDataSystem::SetAppVersion(const std::string& appVertion) { PlayerData().AppVersion = appVertion; }
engine::DateTime PlayerDataSystem::GetCloseAppTime() { return PlayerData().CloseAppTime; }
void PlayerDataSystem::SetCloseAppTime(engine::DateTime closeAppTime) {
  PlayerData().CloseAppTime = closeAppTime;
}
eFeatureTip PlayerDataSystem::GetFeatureTip() { return PlayerData().FeatureTip; }
void PlayerDataSystem::SetFeatureTip(eFeatureTip featureTip) { PlayerData().FeatureTip = featureTip; }
// The amount is kept as text and parsed on each call; changing the returned number does nothing to
// the record until it goes back through SetMoney.
BigNumber PlayerDataSystem::GetMoney() { return BigNumber::Parse(PlayerData().Money); }
void PlayerDataSystem::SetMoney(const BigNumber& money) { PlayerData().Money = money.ToString(); }
int PlayerDataSystem::GetGem() { return PlayerData().Gem; }
void PlayerDataSystem::SetGem(int gem) {
  PlayerData().Gem = gem;
  // The result is dropped: if the write is refused or fails, the new count is still in memory and
  // goes out with the next save that succeeds.
  Save();
}

// Changing these values recomputes no income. The calculation asks MetaLink whether the boost is
// Active, and OnCD starts the recomputation when that system reports a change.
Profit2XValueState& PlayerDataSystem::GetProfit2XValueState() { return PlayerData().Profit2XValueState; }
void PlayerDataSystem::SetProfit2XValueState(const dogpark::Profit2XValueState& state) {
  PlayerData().Profit2XValueState = state;
}
engine::DateTime PlayerDataSystem::GetProfit2XEndTime() { return GetProfit2XValueState().Profit2XEndTime; }
void PlayerDataSystem::SetProfit2XEndTime(engine::DateTime time) {
  GetProfit2XValueState().Profit2XEndTime = time;
}
int PlayerDataSystem::GetWatchProfit2XAdsTimes() { return GetProfit2XValueState().WatchProfit2XAdsTimes; }
void PlayerDataSystem::AddWatchProfit2XAdsTimes() { ++GetProfit2XValueState().WatchProfit2XAdsTimes; }
void PlayerDataSystem::ResetWatchProfit2XAdsTimes() { GetProfit2XValueState().WatchProfit2XAdsTimes = 0; }
eProfit2XGemState PlayerDataSystem::GetProfit2XGemState() { return GetProfit2XValueState().Profit2XGemState; }
void PlayerDataSystem::SetProfit2XGemState(eProfit2XGemState state) {
  GetProfit2XValueState().Profit2XGemState = state;
}
engine::DateTime PlayerDataSystem::GetGetGemEndTime() { return GetProfit2XValueState().GetGemEndTime; }
void PlayerDataSystem::SetGetGemEndTime(engine::DateTime time) {
  GetProfit2XValueState().GetGemEndTime = time;
}

int PlayerDataSystem::GetRenovateTimes() { return PlayerData().RenovateTimes; }
// The count is an input of the income calculation, but raising it starts none. Raise it before
// SetAllTrainingValueDefault if the incomes computed there are to include it.
void PlayerDataSystem::AddRenovateTimes() { ++PlayerData().RenovateTimes; }

MarketingValueState& PlayerDataSystem::GetMarketingValueState() { return PlayerData().MarketingValueState; }
void PlayerDataSystem::SetMarketingValueState(const dogpark::MarketingValueState& state) {
  PlayerData().MarketingValueState = state;
}
void PlayerDataSystem::MarketingValueState_Count_AddOne() { ++GetMarketingValueState().CountLevel; }
void PlayerDataSystem::SetAllMarketingValueDefault() {
  PlayerData().MarketingValueState = dogpark::MarketingValueState{};
}

std::vector<std::string>& PlayerDataSystem::GetHaveDogs() { return PlayerData().HaveDogs; }
// Ids stay unique as long as they are added here; GetHaveDogs hands out the list itself, and a
// push_back on that skips the test.
void PlayerDataSystem::AddHaveDog(const std::string& id) {
  if (!IsHaveDog(id)) GetHaveDogs().push_back(id);
}
bool PlayerDataSystem::IsHaveDog(const std::string& id) {
  const auto& dogs = GetHaveDogs();
  return std::find(dogs.begin(), dogs.end(), id) != dogs.end();
}

OrderedMap<int64_t>& PlayerDataSystem::AchievementRecords() { return PlayerData().AchievementRecords; }
OrderedMap<AchievementState>& PlayerDataSystem::AchievementStates() {
  CheckPlayerAchievement();
  return PlayerData().AchievementNowStates;
}

void PlayerDataSystem::CheckPlayerAchievement() {
  auto& states = PlayerData().AchievementNowStates;
  std::shared_ptr<AchievementTable> table = CachedTable<AchievementTable>();
  // States already present keep their progress, which lets AchievementStates run this on every
  // call. With one of three ids stored, just the other two are entered.
  for (const auto& [id, row] : table->TopThree())
    if (!states.contains(id)) states[id] = dogpark::AchievementState{};
}

// ---------------------------------------------------------------- gates

void PlayerDataSystem::CheckGateValueState(const std::string& id) { PlayerData().GateValueStates[id]; }
GateValueState& PlayerDataSystem::GetGateValueState(const std::string& id) {
  return PlayerData().GateValueStates[id];
}
void PlayerDataSystem::SetGateValueState(const std::string& id, const GateValueState& state) {
  GetGateValueState(id) = state;
}
void PlayerDataSystem::UnlockGate(const std::string& id) { GetGateValueState(id).IsUnlock = true; }
// Adds one with no ceiling; the table's top level is applied by FitSavedGameToTables, not here.
void PlayerDataSystem::UpgradeGateCD(const std::string& id) { ++GetGateValueState(id).TimeLevel; }

// ---------------------------------------------------------------- facilities

void PlayerDataSystem::Recompute(const std::string& id) {
  // Started, not awaited: a failure stays in the dropped task, which logs it.
  SetTrainingMoneyPer(id);
}

// The bare lookup is the whole check: a missing id gets a default entry, an existing one is left
// as it was, and no income is computed.
void PlayerDataSystem::CheckTrainingValueState(const std::string& id) {
  PlayerData().TrainingValueStates[id];
}
// Levels changed through this reference start no recomputation, so MoneyPer keeps its old value
// until SetTrainingMoneyPer next runs for the id.
TrainingValueState& PlayerDataSystem::GetTrainingValueState(const std::string& id) {
  return PlayerData().TrainingValueStates[id];
}
void PlayerDataSystem::SetTrainingValueState(const std::string& id, const TrainingValueState& state) {
  GetTrainingValueState(id) = state;
  // Must follow the assignment: with the tables cached, the calculation runs inside this call and
  // reads the entry as it stands. The MoneyPer carried in `state` is replaced by the result.
  Recompute(id);
}
void PlayerDataSystem::UnlockTraining(const std::string& id) {
  GetTrainingValueState(id).IsUnlock = true;
  Recompute(id);
}
void PlayerDataSystem::TrainingValueState_Reward_AddOne(const std::string& id) {
  ++GetTrainingValueState(id).RewardLevel;
  Recompute(id);
}
void PlayerDataSystem::TrainingValueState_Space_AddOne(const std::string& id) {
  ++GetTrainingValueState(id).SpaceLevel;
  Recompute(id);
}
void PlayerDataSystem::TrainingValueState_Time_AddOne(const std::string& id) {
  ++GetTrainingValueState(id).TimeLevel;
  Recompute(id);
}

void PlayerDataSystem::CheckTrainingForeverValueState(const std::string& id) {
  PlayerData().TrainingForeverValueStates[id];
}
TrainingForeverValueState& PlayerDataSystem::GetTrainingForeverValueState(const std::string& id) {
  return PlayerData().TrainingForeverValueStates[id];
}
void PlayerDataSystem::SetTrainingForeverValueState(const std::string& id,
                                                    const TrainingForeverValueState& state) {
  GetTrainingForeverValueState(id) = state;
  // The calculation needs the facility's own entry as well. If just the permanent state exists,
  // the task fails with out_of_range: the upgrade is stored, but no observer is told.
  Recompute(id);
}
void PlayerDataSystem::TrainingForeverValueState_BuyCoach(const std::string& id) {
  GetTrainingForeverValueState(id).HaveCoach = true;
  Recompute(id);
}
void PlayerDataSystem::TrainingForeverValueState_Reward_AddOne(const std::string& id) {
  ++GetTrainingForeverValueState(id).RewardLevel;
  Recompute(id);
}

// ---------------------------------------------------------------- VIP dogs

void PlayerDataSystem::CheckVipDogValueState(const std::string& id) { PlayerData().VipDogValueStates[id]; }
// The VIP setters do not call Recompute, since SetTrainingMoneyPer passes no VIP state to the
// income calculation.
VipDogValueState& PlayerDataSystem::GetVipDogValueState(const std::string& id) {
  return PlayerData().VipDogValueStates[id];
}
void PlayerDataSystem::SetVipDogValueState(const std::string& id, const VipDogValueState& state) {
  GetVipDogValueState(id) = state;
}
void PlayerDataSystem::UnlockVipDog(const std::string& id) { GetVipDogValueState(id).IsUnlock = true; }
void PlayerDataSystem::AddVip_Level_STR(const std::string& id) { ++GetVipDogValueState(id).Level_STR; }
void PlayerDataSystem::AddVip_Level_SPD(const std::string& id) { ++GetVipDogValueState(id).Level_SPD; }
void PlayerDataSystem::AddVip_Level_VIT(const std::string& id) { ++GetVipDogValueState(id).Level_VIT; }
void PlayerDataSystem::AddVip_Level_AGI(const std::string& id) { ++GetVipDogValueState(id).Level_AGI; }
void PlayerDataSystem::SetVipDogIsTraining(const std::string& id, bool isTraining) {
  GetVipDogValueState(id).IsTraining = isTraining;
}
void PlayerDataSystem::SetVipDogTrainingEndTime(const std::string& id, engine::DateTime trainingEndTime) {
  GetVipDogValueState(id).TrainingEndTime = trainingEndTime;
}
void PlayerDataSystem::SetVipDogTrainingAdd(const std::string& id, eVipDogAttribute trainingAdd) {
  GetVipDogValueState(id).TrainingAdd = trainingAdd;
}

// ---------------------------------------------------------------- counts and renovation

int PlayerDataSystem::GetGateUnlockCount() {
  int count = 0;
  // The flag adds 0 or 1, so three entries with two unlocked give 2. Walking the stored entries
  // instead of the table's ids is what keeps the count from creating any.
  for (const auto& [id, state] : PlayerData().GateValueStates) count += state.IsUnlock;
  return count;
}

int PlayerDataSystem::GetTrainingUnlockCount() {
  int count = 0;
  for (const auto& [id, state] : PlayerData().TrainingValueStates) count += state.IsUnlock;
  return count;
}

void PlayerDataSystem::SetAllTrainingValueDefault() {
  auto& states = PlayerData().TrainingValueStates;
  // The park's first facility is the training table's first row (the game root builds
  // its facilities in that order), and it is never locked.
  const std::vector<std::string>& ids = CachedTable<TrainingTable>()->GetListID();
  // front() on an empty vector is undefined, hence the test.
  const std::string first = ids.empty() ? std::string() : ids.front();
  // By index: a recomputation may wait for a table, and entries never move.
  for (size_t i = 0; i < states.size(); ++i) {
    auto& [id, state] = states.at(i);
    if (id != first) state.IsUnlock = false;
    state.RewardLevel = 1;
    state.SpaceLevel = 1;
    state.TimeLevel = 1;
    // Cleared before the recomputation, so a total taken while that waits for a table, or after it
    // fails, counts nothing for this facility instead of its old rate.
    state.MoneyPer = "0";
    // Observers are told after each facility, before the later ones are reset. With three unlocked
    // facilities storing 10, 20 and 30 and the first now worth 2, a total read in its notice is
    // 52.
    Recompute(id);
  }
}

// Gates are no input of the income calculation, so nothing is recomputed. The first gate keeps its
// flag and is not unlocked here.
void PlayerDataSystem::SetAllGateValueDefault() {
  for (auto& [id, state] : PlayerData().GateValueStates) {
    state.TimeLevel = 1;
    if (id != FirstGateID) state.IsUnlock = false;
  }
}

}  // namespace dogpark
