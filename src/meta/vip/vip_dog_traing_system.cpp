/*
 * Runs one dog's training countdown on the shared cool-down states, with the saved dog record
 * holding its progress. AdsActCallBack writes the start and enters Active; when that state ends,
 * its StateEnd calls TrainingEnd, which turns the stored attribute into a level. InitAsync resumes
 * or settles a training found in the save.
 */
#include "meta/vip/vip_dog_traing_system.h"

#include <stdexcept>

#include "data/state/player_data_system.h"
#include "foundation/assets/resource_station.h"

namespace dogpark {

engine::DateTime VipDogTraingSystem::EffectTime() {
  return PlayerDataSystem::Instance().GetVipDogValueState(ID).TrainingEndTime;
}

engine::DateTime VipDogTraingSystem::EndTime() { return engine::DateTime{}; }

int VipDogTraingSystem::AddActTime() {
  // The table stays null until InitAsync has loaded it.
  if (!ValueTable) throw std::logic_error("VipDogTraingSystem is used before Init");
  return ValueTable->VipTrainingTime_Min();
}

void VipDogTraingSystem::Init() { InitAsync(engine::Ref<VipDogTraingSystem>(this)); }

engine::Task<void> VipDogTraingSystem::InitAsync(engine::Ref<VipDogTraingSystem> self) {
  engine::Task<std::shared_ptr<dogpark::ValueTable>> load = ResourceStation::LoadJson<dogpark::ValueTable>();
  std::shared_ptr<dogpark::ValueTable> table = co_await load;
  // The timer may be gone by the time the table arrives, so self is tested before any use.
  if (!self) co_return;
  self->ValueTable = table;
  const bool training = PlayerDataSystem::Instance().GetVipDogValueState(self->ID).IsTraining;
  if (training && self->IsAct()) {
    self->SetState(eCoolDownStateNow::Active);
    co_return;
  }
  self->SetState(eCoolDownStateNow::Available);
  // Active was never entered on this path, so its StateEnd will not run and the level is granted
  // directly.
  if (training) self->TrainingEnd();
}

void VipDogTraingSystem::SetState(eCoolDownStateNow x) {
  switch (x) {
    case eCoolDownStateNow::Available:
      CDStateContext().SetState<VipDogTraing_Available>(*this);
      break;
    case eCoolDownStateNow::Active:
      CDStateContext().SetState<VipDogTraing_Active>(*this);
      break;
    default:
      break;
  }
}

void VipDogTraingSystem::AdsActCallBack() {
  PlayerDataSystem& game = PlayerDataSystem::Instance();
  game.SetVipDogIsTraining(ID, true);
  // Stored before Active is entered, because EffectTime reads the end from the save. With 30
  // minutes, a start at 12:00 ends at 12:30.
  game.SetVipDogTrainingEndTime(ID, Now() + engine::TimeSpan::FromMinutes(AddActTime()));
  SetState(eCoolDownStateNow::Active);
}

void VipDogTraingSystem::TrainingEnd() {
  PlayerDataSystem& game = PlayerDataSystem::Instance();
  game.SetVipDogIsTraining(ID, false);
  switch (game.GetVipDogValueState(ID).TrainingAdd) {
    case eVipDogAttribute::STR:
      game.AddVip_Level_STR(ID);
      break;
    case eVipDogAttribute::SPD:
      game.AddVip_Level_SPD(ID);
      break;
    case eVipDogAttribute::VIT:
      game.AddVip_Level_VIT(ID);
      break;
    case eVipDogAttribute::AGI:
      game.AddVip_Level_AGI(ID);
      break;
    case eVipDogAttribute::None:
      break;
  }
  // Reset only after the switch has read it; a repeated call then finds None and adds no level.
  game.SetVipDogTrainingAdd(ID, eVipDogAttribute::None);
}

void VipDogTraing_Active::StateEnd() {
  static_cast<VipDogTraingSystem*>(CoolDownSystem)->TrainingEnd();
  CDStateActive::StateEnd();
}

}  // namespace dogpark
