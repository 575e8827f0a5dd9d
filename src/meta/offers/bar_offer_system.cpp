/*
 * Takes a bar offer from a finished cool-down to its popup. CoolDownEnd waits for the park metric
 * and then shows the offer or starts a new cool-down. RequestPopup queues the popup, whose two
 * callbacks lead to DoActive or back to CoolDown.
 */
#include "meta/offers/bar_offer_system.h"

#include <functional>
#include <stdexcept>

#include "foundation/assets/resource_station.h"
#include "ui/popups/offers/popup_ad_reward.h"

namespace dogpark {

bool OfferShowing(const CoolDownSystem& offer) {
  return offer.StateNow() == eCoolDownStateNow::Available || offer.StateNow() == eCoolDownStateNow::Asking;
}

void BarOfferSystem::Init() { InitAsync(); }

engine::Task<void> BarOfferSystem::InitAsync() {
  engine::Task<std::shared_ptr<dogpark::ValueTable>> load = ResourceStation::LoadJson<dogpark::ValueTable>();
  ValueTable = co_await load;
  SetStateFirstTime();
}

const ValueTable& BarOfferSystem::Values() const {
  if (!ValueTable) throw std::logic_error("a bar offer is used before Init");
  return *ValueTable;
}

void BarOfferSystem::CoolDownEnd() { CoolDownEndAsync(); }

engine::Task<void> BarOfferSystem::CoolDownEndAsync() {
  // The state that ended; an Init while the metric loads has replaced it and decides alone.
  const ICDState* ended = CDStateContext().CDState();
  engine::Task<bool> needed = Needed();
  const bool wanted = co_await needed;
  if (CDStateContext().CDState() != ended) co_return;
  // OthersShowing is asked after the wait, so it sees the other offers as they are now. If either
  // condition fails, a fresh CoolDown draws a new random length.
  if (!OthersShowing() && wanted)
    SetState(eCoolDownStateNow::Available);
  else
    SetState(eCoolDownStateNow::CoolDown);
}

PopupArgs BarOfferSystem::RequestArgs() {
  // Both callbacks hold a plain pointer to this system, which has to outlive the queued request.
  std::function<void()> accept = [this] { DoActive(); };
  std::function<void()> refuse = [this] { SetState(eCoolDownStateNow::CoolDown); };
  return PopupArgs{PopupType(), accept, refuse};
}

void BarOfferSystem::RequestPopup() {
  UIStation::AddToLine(eUI::ADReward, {PopupADReward::PopShow, RequestArgs()});
}

}  // namespace dogpark
