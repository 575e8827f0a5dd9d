/*
 * Brings the player's unlocked VIP dogs into the park and runs their trainings. Init walks the
 * table's ids and has CloneVipDog load each unlocked one, which registers the dog in VipDogs and
 * its timer in VipDogTraingSystems under the same id. The training calls then work through that
 * timer. Loading is asynchronous, so the manager is held by a Ref and tested after a wait.
 */
#include "park/vip/vip_dog_manager.h"

#include <algorithm>

#include "data/state/player_data_system.h"
#include "data/tables/park_tables.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/assets/resource_station.h"
#include "foundation/audio/music_system.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "meta/vip/vip_dog_traing_system.h"
#include "park/vip/vip_dog.h"
#include "ui/popups/vip/popup_vip_dog.h"
#include "ui/station/ui_station.h"

namespace dogpark {

VipDogManager::VipDogManager() = default;
// Defined here, where VipDogTraingSystem is a complete type, which destroying the timers held by
// unique_ptr needs.
VipDogManager::~VipDogManager() = default;

engine::Task<void> VipDogManager::CloneVipDog(std::string id) {
  if (VipDogs.count(id) || VipDogTraingSystems.count(id)) co_return;
  engine::Ref<VipDogManager> self(this);
  engine::Task<engine::SceneObject*> load =
      ResourceStation::LoadInstance(eBundle::Game, VipDogTemplate, nullptr);
  engine::SceneObject* object = co_await load;
  if (!self || !object) co_return;
  VipDog* dog = object->Get<VipDog>();
  // Checked again because another call for the same id may have finished during the load; the
  // later instance is destroyed.
  if (!dog || self->VipDogs.count(id)) {
    engine::SceneObject::Destroy(object);
    co_return;
  }
  dog->Init(id);
  self->VipDogs.emplace(id, dog);
  auto timer = std::make_unique<VipDogTraingSystem>(id);
  // Taken before the move empties timer; the object itself stays at the same address in the map.
  VipDogTraingSystem& system = *timer;
  self->VipDogTraingSystems.emplace(id, std::move(timer));
  system.Init();

  // Dog and timer are registered by now, so training can work even if the table, place or model
  // fails to load.
  engine::Task<std::shared_ptr<dogpark::VipDogTable>> table =
      ResourceStation::LoadJson<dogpark::VipDogTable>();
  std::shared_ptr<dogpark::VipDogTable> vips = co_await table;
  engine::Ref<VipDog> alive(dog);
  if (!self || !alive || !vips) co_return;
  const std::vector<std::string>& ids = vips->GetListID();
  // Places follow the table's id order: the third id stands at VipDogPlaces[2]. A dog whose index
  // has no place keeps the position it was loaded with.
  const size_t index = size_t(std::find(ids.begin(), ids.end(), id) - ids.begin());
  if (index < self->VipDogPlaces.size() && self->VipDogPlaces[index]) {
    object->GetTransform().SetPosition(self->VipDogPlaces[index]->Position());
    object->GetTransform().SetRotation(self->VipDogPlaces[index]->Rotation());
  }
  if (!dog->TransformDogRoot) co_return;
  engine::Task<engine::SceneObject*> model =
      ResourceStation::LoadInstance(eBundle::Dog, vips->Asset(id), &dog->TransformDogRoot->Owner());
  co_await model;
}

engine::Task<void> VipDogManager::Init() {
  engine::Ref<VipDogManager> self(this);
  engine::Task<std::shared_ptr<dogpark::VipDogTable>> load =
      ResourceStation::LoadJson<dogpark::VipDogTable>();
  std::shared_ptr<dogpark::VipDogTable> table = co_await load;
  if (!self) co_return;
  self->VipDogTable = table;
  self->ListVipDogID = table->GetListID();
  // A local copy, since the manager and its list may be destroyed while a clone is awaited.
  const std::vector<std::string> ids = self->ListVipDogID;
  for (const std::string& id : ids) {
    if (!self) co_return;
    if (!PlayerDataSystem::Instance().GetVipDogValueState(id).IsUnlock) continue;
    // Awaited one at a time, so dogs load in table order.
    engine::Task<void> clone = self->CloneVipDog(id);
    co_await clone;
  }
}

void VipDogManager::OpenVipDog() {
  if (UIStation::HaveAnyPopupOpen()) return;
  MusicSystem::Instance().PlaySound(SoundName::ButtonYes);
  GameSystem::Vibrate();
  UIStation::AddToLine(eUI::VipDog, PopupRequest{PopupVipDog::PopShow, std::nullopt});
}

VipDogTraingSystem* VipDogManager::TrainingSystem(const std::string& id) {
  auto it = VipDogTraingSystems.find(id);
  return it == VipDogTraingSystems.end() ? nullptr : it->second.get();
}

// Ignores an unknown id or None. The chosen attribute is recorded before the countdown starts, so
// the save that follows holds both.
void VipDogManager::DoTrainingAct(const std::string& id, eVipDogAttribute trainingAdd) {
  VipDogTraingSystem* system = TrainingSystem(id);
  if (!system || trainingAdd == eVipDogAttribute::None) return;
  // A second start would end the running training early and grant its level at once.
  if (IsTrainingAct(id) || !system->ValueTable) return;
  PlayerDataSystem::Instance().SetVipDogTrainingAdd(id, trainingAdd);
  system->DoActive();
  // The end time must outlive a closed app.
  PlayerDataSystem::Instance().SaveData();
}

// False for an id without a timer, such as a dog that is locked or still loading.
bool VipDogManager::IsTrainingAct(const std::string& id) {
  VipDogTraingSystem* system = TrainingSystem(id);
  return system && system->StateNow() == eCoolDownStateNow::Active && system->IsAct();
}

void VipDogManager::OnPointerClick(engine::PointerEventData& eventData) {
  (void)Common::IsClickMoveOver(eventData);
}

void VipDogManager::OnApplicationPause(bool paused) {
  // Only the return to the app matters: each timer is then updated at once for the time spent
  // away.
  if (paused) return;
  for (auto& [id, system] : VipDogTraingSystems) system->UpdateCD();
}

}  // namespace dogpark
