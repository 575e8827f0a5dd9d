/*
 * Keeps the gem reward's cool-down as a saved end time: a claim writes the end, and the Active
 * state counts down to it. The system observes itself, so the countdown's switch to Available
 * comes back through OnCD, where a saved Completed is reset. The value table must be loaded before
 * DoActive can be used.
 */
#include "meta/boost/profit2x_gem_system.h"

#include <stdexcept>

#include "data/state/player_data_system.h"
#include "foundation/assets/resource_station.h"

namespace dogpark {

engine::DateTime Profit2XGemSystem::EffectTime() { return PlayerDataSystem::Instance().GetGetGemEndTime(); }
engine::DateTime Profit2XGemSystem::EndTime() { return Now(); }

int Profit2XGemSystem::AddActTime() {
  if (!ValueTable) throw std::logic_error("Profit2XGemSystem is used before Init");
  return ValueTable->Profit2XGemCD_Hour();
}

void Profit2XGemSystem::Init() {
  RegisterCD(this);
  InitAsync();
}

engine::Task<void> Profit2XGemSystem::InitAsync() {
  engine::Task<std::shared_ptr<dogpark::ValueTable>> load = ResourceStation::LoadJson<dogpark::ValueTable>();
  ValueTable = co_await load;
  if (IsAct()) {
    SetState(eCoolDownStateNow::Active);
  } else {
    SetState(eCoolDownStateNow::Available);
    // Needed when Init runs again while already Available: the state number does not change then,
    // so OnCD hears nothing.
    CompletedToProcessing();
  }
}

void Profit2XGemSystem::SetState(eCoolDownStateNow x) {
  switch (x) {
    case eCoolDownStateNow::Available:
      CDStateContext().SetState<Profit2XGem_Available>(*this);
      break;
    case eCoolDownStateNow::Active:
      CDStateContext().SetState<Profit2XGem_Active>(*this);
      break;
    default:
      break;
  }
}

void Profit2XGemSystem::DoActive() {
  PlayerDataSystem& game = PlayerDataSystem::Instance();
  // Saved before the switch, because Active reads the end at its first step; a past end would turn
  // it straight back to Available.
  game.SetGetGemEndTime(Now() + engine::TimeSpan::FromHours(AddActTime()));
  game.SetProfit2XGemState(eProfit2XGemState::Processing);
  SetState(eCoolDownStateNow::Active);
}

void Profit2XGemSystem::OnCD(eCoolDownStateNow stateNow, std::type_index type) {
  if (type == Type() && stateNow == eCoolDownStateNow::Available) CompletedToProcessing();
}

void Profit2XGemSystem::CompletedToProcessing() {
  PlayerDataSystem& game = PlayerDataSystem::Instance();
  // Achieved is left alone, so an unclaimed reward survives a restart.
  if (game.GetProfit2XGemState() == eProfit2XGemState::Completed)
    game.SetProfit2XGemState(eProfit2XGemState::Processing);
}

}  // namespace dogpark
