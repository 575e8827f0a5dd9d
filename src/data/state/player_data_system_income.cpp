// The income per minute of PlayerDataSystem: recomputed whenever one of its inputs
// changes and whenever the doubled-profit boost changes state.
#include <fmt/format.h>

#include <stdexcept>

#include "data/state/meta_link.h"
#include "data/state/player_data_system.h"
#include "data/state/training_income.h"
#include "foundation/assets/resource_station.h"

namespace dogpark {

// The id is taken by value so that the coroutine owns it: Recompute does not wait, and the
// caller's string may be gone when the load resumes.
engine::Task<BigNumber> PlayerDataSystem::SetTrainingMoneyPer(std::string id) {
  engine::Task<TrainingIncomeTables> load = TrainingIncomeTables::Load();
  TrainingIncomeTables tables = co_await load;
  // Read after the wait, so the calculation uses the levels as they are once the tables have
  // arrived.
  dogpark::PlayerData& data = PlayerData();
  const TrainingValueState* state = data.TrainingValueStates.find(id);
  if (!state) throw std::out_of_range(fmt::format("training {0} has no saved state", id));

  // A locked facility keeps this default, which is stored and announced like any other result.
  BigNumber perMinute;
  if (state->IsUnlock)
    perMinute = TrainingIncomePerMinute(tables, id, *state, GetTrainingForeverValueState(id),
                                        data.RenovateTimes, MetaLink::Current().IsProfit2XActive());
  // Stored before the notices, so an observer that asks for the total in its callback gets the new
  // value.
  data.TrainingValueStates.find(id)->MoneyPer = perMinute.ToString();
  NotifyMoneyPer(id);
  NotifyAllMoneyPer();
  co_return perMinute;
}

engine::Task<void> PlayerDataSystem::SetAllTrainingMoneyPer() {
  auto& states = PlayerData().TrainingValueStates;
  // By index with the length read again: entries never move, and one added while a
  // recomputation waits is simply visited too.
  for (size_t i = 0; i < states.size(); ++i) {
    std::string id = states.at(i).first;
    engine::Task<BigNumber> one = SetTrainingMoneyPer(id);
    // Waiting here keeps the notices in map order.
    co_await one;
  }
}

engine::Task<BigNumber> PlayerDataSystem::GetTrainingMoneyPer() {
  engine::Task<std::shared_ptr<TrainingTable>> load = ResourceStation::LoadJson<TrainingTable>();
  std::shared_ptr<TrainingTable> training = co_await load;
  BigNumber sum;
  for (const std::string& id : training->GetListID()) {
    const TrainingValueState& state = GetTrainingValueState(id);
    // Unlocked "100", locked "50" and unlocked "25" add up to 125.
    if (state.IsUnlock) sum += BigNumber::Parse(state.MoneyPer);
  }
  co_return sum;
}

void PlayerDataSystem::RegisterMoneyPer(IMoneyPerObserver* moneyPerObserver) {
  MoneyPerObservers.Add(moneyPerObserver);
}
void PlayerDataSystem::UnRegisterMoneyPer(IMoneyPerObserver* moneyPerObserver) {
  MoneyPerObservers.Remove(moneyPerObserver);
}
void PlayerDataSystem::NotifyMoneyPer(const std::string& traingingID) {
  MoneyPerObservers.Notify([&](IMoneyPerObserver& o) { o.OnMoneyPerChange(traingingID); });
}
void PlayerDataSystem::RegisterAllMoneyPer(IAllMoneyPerObserver* allMoneyPerObserver) {
  AllMoneyPerObservers.Add(allMoneyPerObserver);
}
void PlayerDataSystem::UnRegisterAllMoneyPer(IAllMoneyPerObserver* allMoneyPerObserver) {
  AllMoneyPerObservers.Remove(allMoneyPerObserver);
}
void PlayerDataSystem::NotifyAllMoneyPer() {
  AllMoneyPerObservers.Notify([](IAllMoneyPerObserver& o) { o.OnAllMoneyPerChange(); });
}

// The new state is not used: the calculation asks MetaLink, so the system must already report its
// new state when it sends this notice. Leaving Active thus also removes the boost from the stored
// incomes.
void PlayerDataSystem::OnCD(eCoolDownStateNow, std::type_index type) {
  if (MetaLink::Current().IsProfit2XSystem(type)) SetAllTrainingMoneyPer();
}

}  // namespace dogpark
