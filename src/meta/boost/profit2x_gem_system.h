#pragma once
// Profit2XGemSystem: the gem reward that six takes of the doubled profit earn, and its
// cool-down. Its Active state is the cool-down, running until the saved GetGemEndTime, so
// it follows the clock also while the app is closed.
//   Available  takes count towards the reward; no countdown
//   Active     cooling down after a claim, reporting the remaining seconds; then Available
//
// The saved Profit2XGemState is Processing (counting), Achieved (claimable) or Completed
// (claimed). Completed lasts only inside a claim: the system turns it back into Processing
// when it starts or turns Available. The counting and the claim itself are done by the
// doubled-profit popup, which ends a claim with DoActive().
//
// The game root makes one, calls Init after the doubled profit's and, on every return from
// the background, calls UpdateCD to re-read the cool-down's end from the clock.
#include <memory>

#include "data/tables/economy_tables.h"
#include "engine/core/task.h"
#include "meta/cooldown/cd_states.h"

namespace dogpark {

class Profit2XGemSystem : public CoolDownSystem, public ICoolDownObserver {
 public:
  // The saved end of the cool-down.
  engine::DateTime EffectTime() override;
  engine::DateTime EndTime() override;
  // Profit2XGemCD_Hour: hours of one cool-down.
  int AddActTime() override;
  // Observes itself, loads the value table, then Active while the cool-down's end lies
  // ahead; otherwise Available, with a saved Completed made Processing.
  void Init() override;
  // Available and Active; other values are ignored.
  void SetState(eCoolDownStateNow x) override;
  // After a claim: the cool-down ends Profit2XGemCD_Hour hours from now, the reward counts
  // again (Processing), and the system turns Active.
  void DoActive() override;
  // Nothing: the claim pays through the popup.
  void AdsActCallBack() override {}
  // Its own turn to Available makes a saved Completed Processing; other notices are ignored.
  void OnCD(eCoolDownStateNow stateNow, std::type_index type) override;

  // The global values; set by Init.
  std::shared_ptr<dogpark::ValueTable> ValueTable;

 private:
  engine::Task<void> InitAsync();
  static void CompletedToProcessing();
};

// No countdown: the reward waits for takes.
class Profit2XGem_Available : public CDStateAvailable {
 public:
  using CDStateAvailable::CDStateAvailable;
  void StateStart() override {}
};

class Profit2XGem_Active : public CDStateActive {
 public:
  using CDStateActive::CDStateActive;
  eCoolDownStateNow NextState() const override { return eCoolDownStateNow::Available; }
};

}  // namespace dogpark
