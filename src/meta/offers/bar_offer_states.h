#pragma once
// The states that the three bar offers (bonus dogs, gate skip, training skip) share, one
// class per offer through the System parameter:
//   CoolDown   a random whole number of seconds: 35 to 49 the first time after Init,
//              45 to 59 after that; its end is the system's CoolDownEnd()
//   Available  30 seconds with the remaining time reported, then CoolDown
//   Asking     the offer's popup is requested
//   Active     the two skips: the system's AddActTime() seconds, then CoolDown
#include "meta/cooldown/cd_states.h"

namespace dogpark {

// The cool-down's length in whole seconds, drawn from the run's generator.
int BarOfferCoolDownSeconds(bool firstTime);

template <class System>
class BarOffer_CoolDown : public CDStateCoolDown {
 public:
  BarOffer_CoolDown(dogpark::CoolDownSystem& coolDownSystem, bool firstTime)
      : CDStateCoolDown(coolDownSystem), FirstTime(firstTime) {}
  double CDSecondMath() override { return BarOfferCoolDownSeconds(FirstTime); }
  void SetState() override { static_cast<System*>(CoolDownSystem)->CoolDownEnd(); }

  bool FirstTime;
};

template <class System>
class BarOffer_Available : public CDStateAvailable {
 public:
  static constexpr double Seconds = 30;
  using CDStateAvailable::CDStateAvailable;
  double CDSecondMath() override { return Seconds; }
};

template <class System>
class BarOffer_Asking : public CDStateAsking {
 public:
  using CDStateAsking::CDStateAsking;
  void StateStart() override { static_cast<System*>(CoolDownSystem)->RequestPopup(); }
};

template <class System>
class BarOffer_Active : public CDStateActive {
 public:
  using CDStateActive::CDStateActive;
  double CDSecondMath() override { return CoolDownSystem->AddActTime(); }
};

}  // namespace dogpark
