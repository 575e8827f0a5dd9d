/*
 * Starts marketing campaigns and keeps the cool-down state in step with the saved game, from which
 * the end time is read.
 */
#include "meta/boost/marketing_ads_system.h"

#include "data/state/player_data_system.h"
#include "data/tables/economy_tables.h"
#include "foundation/assets/resource_station.h"

namespace dogpark {

engine::DateTime MarketingAdsSystem::EffectTime() {
  return PlayerDataSystem::Instance().GetMarketingValueState().MarketingEndTime;
}
engine::DateTime MarketingAdsSystem::EndTime() { return Now(); }

void MarketingAdsSystem::Init() {
  SetState(IsAct() ? eCoolDownStateNow::Active : eCoolDownStateNow::Available);
}

void MarketingAdsSystem::SetState(eCoolDownStateNow x) {
  switch (x) {
    case eCoolDownStateNow::Available:
      CDStateContext().SetState<MarketingAdsStateAvailable>(*this);
      break;
    case eCoolDownStateNow::Active:
      CDStateContext().SetState<MarketingAdsCDStateActive>(*this);
      break;
    default:
      break;
  }
}

// The id is taken by value because the coroutine may be suspended while the table loads.
engine::Task<void> MarketingAdsSystem::DoActive(std::string id) {
  engine::Task<std::shared_ptr<MarketingAdsTable>> load = ResourceStation::LoadJson<MarketingAdsTable>();
  std::shared_ptr<MarketingAdsTable> campaigns = co_await load;
  PlayerDataSystem& game = PlayerDataSystem::Instance();
  MarketingValueState state;
  // The saved state is replaced as a whole, so the level count has to be carried over.
  state.CountLevel = game.GetMarketingValueState().CountLevel;
  state.NowMarketing = id;
  // Stored as a moment, not as time left: 30 minutes started at 12:00 gives 12:30.
  state.MarketingEndTime = Now() + engine::TimeSpan::FromMinutes(campaigns->EffectTime(id));
  game.SetMarketingValueState(state);
  // Entered last, so that the active state finds the new end time already stored.
  SetState(eCoolDownStateNow::Active);
}

}  // namespace dogpark
