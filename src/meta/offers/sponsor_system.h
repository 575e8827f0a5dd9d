#pragma once
// SponsorSystem: after a cool-down a helicopter flies a sponsor into the park; tapping it
// (or the sponsor button of the right-hand bar) asks, and accepting pays either money or
// gems at once. Nothing of it is saved; every start of the game, a renovation and the end
// of the forced tutorial begin again with Init.
//   Tutorial   while the forced tutorial runs
//   CoolDown   35 to 49 seconds the first time after Init, 120 to 179 after that
//   Available  the helicopter waits, without a time limit
//   Asking     the sponsor popup is requested with the amounts copied at that moment
// There is no Active state: accepting or refusing returns to CoolDown.
//
// The parts that join with the park and the popups:
//   - the end of the cool-down sends the helicopter in, waits until it has landed, rolls
//     the reward (70 % money: the park's training and gate income per minute, times 5 to
//     20; 30 % gems: 4 to 15) and turns Available. A scene without a helicopter turns
//     Available at once;
//   - Asking queues the sponsor popup (accept: DoActive; refuse: CoolDown and away);
//   - paid gems fly from the popup to the gem counter, which counts up as they land;
//   - after paying or refusing the helicopter flies off.
#include "engine/core/task.h"
#include "foundation/big_number.h"
#include "meta/cooldown/cd_states.h"

namespace dogpark {

class SponsorSystem : public CoolDownSystem {
 public:
  engine::DateTime EffectTime() override { return Now(); }
  engine::DateTime EndTime() override { return Now(); }
  int AddActTime() override { return 0; }
  // SetStateFristTime().
  void Init() override;
  // The first cool-down once the forced tutorial is over, else the Tutorial state.
  void SetStateFristTime();
  // CoolDown (not the first), Available and Asking; other values are ignored.
  void SetState(eCoolDownStateNow x) override;
  // Pays RewardMoney, counting the display up, or else RewardGem with the sound GainGem;
  // then CoolDown.
  void AdsActCallBack() override;

  // Rolls the reward; the amounts are set once the income sums have arrived.
  void SetReward();
  // The roll for a value drawn in [0, 1] and an income per minute: money up to 0.7.
  void SetReward(float draw, const BigNumber& incomePerMinute);
  // Queues the sponsor popup with the amounts of this visit.
  void RequestPopup(const BigNumber& rewardMoney, int rewardGem);
  // The refuse action: CoolDown, and the helicopter leaves.
  void Refuse();

  // The rolled reward: at most one of the two is not zero.
  BigNumber RewardMoney;
  int RewardGem = 0;

 private:
  engine::Task<void> SetRewardAsync();
  engine::Task<void> PayAsync();
};

class Sponsor_CoolDown : public CDStateCoolDown {
 public:
  Sponsor_CoolDown(dogpark::CoolDownSystem& coolDownSystem, bool firstTime)
      : CDStateCoolDown(coolDownSystem), FirstTime(firstTime) {}
  double CDSecondMath() override;
  // Counts down, calls the helicopter in and turns Available once it has landed.
  engine::Routine RunCoolDown() override;

  bool FirstTime;
};

// The helicopter waits: no countdown, no remaining-time reports.
class Sponsor_Available : public CDStateAvailable {
 public:
  using CDStateAvailable::CDStateAvailable;
  void StateStart() override {}
};

// Every ask of one visit shows the same amounts.
class Sponsor_Asking : public CDStateAsking {
 public:
  Sponsor_Asking(dogpark::CoolDownSystem& coolDownSystem, BigNumber rewardMoney, int rewardGem)
      : CDStateAsking(coolDownSystem), RewardMoney(std::move(rewardMoney)), RewardGem(rewardGem) {}
  void StateStart() override;

  BigNumber RewardMoney;
  int RewardGem;
};

}  // namespace dogpark
