/*
 * Runs the doubled-profit boost against a saved end time. A take moves the end, and the Active
 * state counts down to it before the system returns to Available. Takes need the value table that
 * Init loads asynchronously, so AddActTime throws until it is there.
 */
#include "meta/boost/profit2x_system.h"

#include <algorithm>
#include <stdexcept>

#include "data/state/player_data_system.h"
#include "foundation/assets/resource_station.h"

namespace dogpark {

Profit2XSystem::Profit2XSystem() {
  MetaLink& link = MetaLink::Current();
  link.Profit2XSystem = this;
  link.Profit2XType = typeid(Profit2XSystem);
}

Profit2XSystem::~Profit2XSystem() {
  // The run may outlive the game root; leave no dangling link behind.
  engine::Runtime* rt = engine::Runtime::CurrentOrNull();
  MetaLink* link = rt ? rt->FindService<MetaLink>() : nullptr;
  // Cleared only while it still points here, so a system that linked itself later keeps its link.
  if (link && link->Profit2XSystem == this) link->Profit2XSystem = nullptr;
}

engine::DateTime Profit2XSystem::EffectTime() { return PlayerDataSystem::Instance().GetProfit2XEndTime(); }
engine::DateTime Profit2XSystem::EndTime() { return Now(); }

int Profit2XSystem::AddActTime() {
  if (!ValueTable) throw std::logic_error("Profit2XSystem is used before Init");
  return ValueTable->Profit2X_Hour();
}

void Profit2XSystem::Init() { InitAsync(); }

engine::Task<void> Profit2XSystem::InitAsync() {
  engine::Task<std::shared_ptr<dogpark::ValueTable>> load = ResourceStation::LoadJson<dogpark::ValueTable>();
  ValueTable = co_await load;
  SetState(IsAct() ? eCoolDownStateNow::Active : eCoolDownStateNow::Available);
}

void Profit2XSystem::SetState(eCoolDownStateNow x) {
  switch (x) {
    case eCoolDownStateNow::Available:
      CDStateContext().SetState<Profit2X_Available>(*this);
      break;
    case eCoolDownStateNow::Active:
      CDStateContext().SetState<Profit2X_Active>(*this);
      break;
    // Profit2X_Available keeps the base countdown with length 0, which asks for CoolDown as soon
    // as it starts; ignoring that here keeps the system Available.
    default:
      break;
  }
}

void Profit2XSystem::AdsActCallBack() {
  PlayerDataSystem& game = PlayerDataSystem::Instance();
  const engine::TimeSpan take = engine::TimeSpan::FromHours(AddActTime());
  const engine::DateTime now = Now();
  if (StateNow() == eCoolDownStateNow::Active) {
    // With 5-hour takes, a 3-hour cap and 4 hours left, the capped end is 3 hours away (the
    // smaller of 9 and 3), so the saved 4 hours stay.
    const engine::DateTime saved = game.GetProfit2XEndTime();
    const engine::DateTime cap = now + engine::TimeSpan::FromHours(ValueTable->Profit2X_MaxHour());
    // Capped, but a take never shortens a boost that already runs past the cap (a fresh take
    // of more hours than the cap allows does).
    game.SetProfit2XEndTime(std::max(saved, std::min(saved + take, cap)));
  } else {
    game.SetProfit2XEndTime(now + take);
    SetState(eCoolDownStateNow::Active);
  }
  // A running countdown reads the end only when it starts; without this, an extended boost would
  // turn Available at the old time.
  UpdateCD();
}

}  // namespace dogpark
