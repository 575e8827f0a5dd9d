#pragma once
// BonusDogSystem: the bar offer of extra dogs (bar_offer_system.h). Each time the offer is
// asked it rolls how many dogs it offers (CloneCount, BonusDog_Min to BonusDog_Max, both
// included); accepting sends the ship in with that many and returns to CoolDown. It has no
// Active state, and its IsAct() is read by nobody.
//
// Without a ship in the scene accepting only starts the cool-down.
// The request's list carries CloneCount as a fourth entry.
#include "meta/offers/bar_offer_system.h"

namespace dogpark {

class BonusDogSystem;

using BonusDog_CoolDown = BarOffer_CoolDown<BonusDogSystem>;
using BonusDog_Available = BarOffer_Available<BonusDogSystem>;
using BonusDog_Asking = BarOffer_Asking<BonusDogSystem>;

class BonusDogSystem : public BarOfferSystem {
 public:
  int AddActTime() override { return 0; }
  ePopupADRewardType PopupType() const override { return ePopupADRewardType::BonusDog; }
  engine::Task<bool> Needed() override;
  bool OthersShowing() const override;
  PopupArgs RequestArgs() override;
  void SetStateFirstTime() override;
  // CoolDown (not the first), Available and Asking; other values are ignored.
  void SetState(eCoolDownStateNow x) override;
  // The ship brings CloneCount() dogs; then CoolDown.
  void AdsActCallBack() override;

  // Rolls CloneCount anew.
  void SetCloneCount();
  int CloneCount() const { return cloneCount_; }
  // Asking rolls CloneCount before it requests the popup.
  void RequestPopup();

 private:
  int cloneCount_ = 0;
};

}  // namespace dogpark
