#pragma once
// BarOfferSystem: what the three offers of the right-hand bar share (bonus dogs, gate skip,
// training skip). Each cycles cool-down, available and asking, the two skips also active;
// nothing of them is saved, so every start of the game begins again with Init, and so do
// a renovation and the end of the forced tutorial.
//
// Init loads the value table and takes the first state: the first, shorter cool-down once
// the forced tutorial is over, the Tutorial state before that.
//
// Two parts join with the park and the popups:
//   CoolDownEnd    offers the offer only when the park metric it helps with is not at its
//                  best grade and the other two bar offers are not both showing, and starts
//                  a new cool-down otherwise.
//   RequestPopup   Asking queues the offer popup (accept: DoActive; refuse: CoolDown).
#include <memory>

#include "data/tables/economy_tables.h"
#include "engine/core/task.h"
#include "meta/cooldown/cd_states.h"
#include "meta/offers/bar_offer_states.h"
#include "meta/offers/popup_ad_reward_type.h"
#include "ui/station/ui_station.h"

namespace dogpark {

// An offer's button shows: it is Available or Asking.
bool OfferShowing(const CoolDownSystem& offer);

class BarOfferSystem : public CoolDownSystem {
 public:
  // Loads the value table (cached after start-up), then SetStateFirstTime().
  void Init() override;
  // The first cool-down once the forced tutorial is over, else the Tutorial state.
  virtual void SetStateFirstTime() = 0;
  // Now: the offers have no saved times.
  engine::DateTime EffectTime() override { return Now(); }
  engine::DateTime EndTime() override { return Now(); }

  // The end of a cool-down (see above).
  void CoolDownEnd();
  // The Asking state's popup request (see above).
  void RequestPopup();

  // The popup's kind of this offer.
  virtual ePopupADRewardType PopupType() const = 0;
  // Whether the park needs the offer: its metric is not at its best grade.
  virtual engine::Task<bool> Needed() = 0;
  // Both other bar offers are Available or Asking.
  virtual bool OthersShowing() const = 0;
  // The request's list: type, accept, refuse, and what the offer adds to it.
  virtual PopupArgs RequestArgs();

  // The global values; set by Init.
  std::shared_ptr<dogpark::ValueTable> ValueTable;

 protected:
  // The value table; throws before Init has loaded it.
  const dogpark::ValueTable& Values() const;

 private:
  engine::Task<void> InitAsync();
  engine::Task<void> CoolDownEndAsync();
};

}  // namespace dogpark
