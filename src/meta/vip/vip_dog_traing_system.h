#pragma once
// VipDogTraingSystem: the training timer of one VIP dog. A training raises one chosen
// attribute by one level when it ends; its end time is saved (VipDogValueState), so a
// training runs on while the game is closed.
//   Available  no training runs; no countdown
//   Active     until the saved TrainingEndTime, reporting the remaining seconds; then
//              Available. Every end of this state completes the training (TrainingEnd).
//
// DoActive starts a training of ValueTable.VipTrainingTime_Min minutes for the attribute
// already stored in TrainingAdd. The VIP-dog service refuses a second start while one runs,
// since ending the running state early would grant its level at once.
#include <memory>
#include <string>

#include "data/tables/economy_tables.h"
#include "engine/core/task.h"
#include "meta/cooldown/cd_states.h"

namespace dogpark {

class VipDogTraingSystem : public CoolDownSystem {
 public:
  explicit VipDogTraingSystem(std::string id) : ID(std::move(id)) {}

  // The saved end of the running (or last) training.
  engine::DateTime EffectTime() override;
  // The earliest instant: this timer never cools down.
  engine::DateTime EndTime() override;
  // VipTrainingTime_Min: minutes of one training.
  int AddActTime() override;
  // Loads the value table, then Active while a saved training lies ahead; a saved training
  // whose end has passed is completed at once.
  void Init() override;
  // Available and Active; other values are ignored.
  void SetState(eCoolDownStateNow x) override;
  // Saves the training as running until now plus its minutes, then Active.
  void AdsActCallBack() override;
  // The saved attribute gains one level; the training is no longer running. Does not save.
  void TrainingEnd();

  std::string ID;
  std::shared_ptr<dogpark::ValueTable> ValueTable;

 private:
  static engine::Task<void> InitAsync(engine::Ref<VipDogTraingSystem> self);
};

// Rests without a countdown of its own until a training starts.
class VipDogTraing_Available : public CDStateAvailable {
 public:
  using CDStateAvailable::CDStateAvailable;
};

class VipDogTraing_Active : public CDStateActive {
 public:
  using CDStateActive::CDStateActive;
  eCoolDownStateNow NextState() const override { return eCoolDownStateNow::Available; }
  void StateEnd() override;
};

}  // namespace dogpark
