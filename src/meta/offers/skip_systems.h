#pragma once
// The two skip offers of the right-hand bar (bar_offer_system.h):
//   GateSkipSystem      for GateSkip_Sec seconds no dog waits at a gate
//   TrainingSkipSystem  for TrainingSkip_Sec seconds trainings run twice as fast
// Accepting turns the offer Active for that many seconds of frame time, then CoolDown.
// Here IsAct() means the state is Active and IsCD() that it is CoolDown: the park reads
// IsAct() when a dog starts its gate wait or a door would open, and in every training step.
//
// Accepting the gate skip is followed by the gate object's NotifyGateValue, so that the dog
// already waiting at the head of each line passes at once.
#include "meta/offers/bar_offer_system.h"

namespace dogpark {

class GateSkipSystem;
class TrainingSkipSystem;

using GateSkip_CoolDown = BarOffer_CoolDown<GateSkipSystem>;
using GateSkip_Available = BarOffer_Available<GateSkipSystem>;
using GateSkip_Asking = BarOffer_Asking<GateSkipSystem>;
using GateSkip_Active = BarOffer_Active<GateSkipSystem>;

using TrainingSkip_CoolDown = BarOffer_CoolDown<TrainingSkipSystem>;
using TrainingSkip_Available = BarOffer_Available<TrainingSkipSystem>;
using TrainingSkip_Asking = BarOffer_Asking<TrainingSkipSystem>;
using TrainingSkip_Active = BarOffer_Active<TrainingSkipSystem>;

class GateSkipSystem : public BarOfferSystem {
 public:
  ePopupADRewardType PopupType() const override { return ePopupADRewardType::SkipGate; }
  engine::Task<bool> Needed() override;
  bool OthersShowing() const override;
  // GateSkip_Sec.
  int AddActTime() override;
  bool IsAct() override { return StateNow() == eCoolDownStateNow::Active; }
  bool IsCD() override { return StateNow() == eCoolDownStateNow::CoolDown; }
  void SetStateFirstTime() override;
  // CoolDown (not the first), Available, Asking and Active; other values are ignored.
  void SetState(eCoolDownStateNow x) override;
  // Active.
  void AdsActCallBack() override;
};

class TrainingSkipSystem : public BarOfferSystem {
 public:
  ePopupADRewardType PopupType() const override { return ePopupADRewardType::SkipTraining; }
  engine::Task<bool> Needed() override;
  bool OthersShowing() const override;
  // TrainingSkip_Sec.
  int AddActTime() override;
  bool IsAct() override { return StateNow() == eCoolDownStateNow::Active; }
  bool IsCD() override { return StateNow() == eCoolDownStateNow::CoolDown; }
  // Asks for the Marketing tip, which is the end of the forced tutorial.
  void SetStateFirstTime() override;
  void SetState(eCoolDownStateNow x) override;
  // Active.
  void AdsActCallBack() override;
};

}  // namespace dogpark
