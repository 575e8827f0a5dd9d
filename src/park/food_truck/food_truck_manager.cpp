/*
 * Spawns a pooled truck for each table row whose renovation and training conditions are met. Init
 * loads the table and runs the check; the check starts a clone for ids without a truck, and the
 * clone enters the map only when its fetch has finished. ClearAll empties the map and goes through
 * Init again.
 */
#include "park/food_truck/food_truck_manager.h"

#include "data/state/player_data_system.h"
#include "data/tables/park_tables.h"
#include "foundation/assets/resource_station.h"
#include "foundation/pool/pool_system.h"
#include "park/food_truck/food_truck_object.h"

namespace dogpark {

engine::Task<void> FoodTruckManager::Init() {
  // Taken before the await, so that the resumed code can tell whether the manager still exists.
  engine::Ref<FoodTruckManager> self = this;
  engine::Task<std::shared_ptr<dogpark::FoodTruckTable>> load =
      ResourceStation::LoadJson<dogpark::FoodTruckTable>();
  std::shared_ptr<dogpark::FoodTruckTable> table = co_await load;
  if (!self || !table) co_return;
  FoodTruckTable = table;
  ListIDFoodTruck = FoodTruckTable->GetListID();
  CheckFoodTruckUnlock();
}

void FoodTruckManager::CheckFoodTruckUnlock() {
  if (!FoodTruckTable) return;
  PlayerDataSystem& game = PlayerDataSystem::Instance();
  const std::vector<std::string> ids = ListIDFoodTruck;
  for (const std::string& id : ids) {
    if (game.GetRenovateTimes() < FoodTruckTable->Renovate(id)) continue;
    if (!game.GetTrainingValueState(FoodTruckTable->UnlockTraining(id)).IsUnlock) continue;
    UnlockFoodTruck(id);
  }
}

void FoodTruckManager::UnlockFoodTruck(const std::string& id) {
  // The map knows finished clones only, so a second check during a fetch starts another;
  // CloneFoodTruck sorts that out on arrival.
  if (!FoodTruckObjects.contains(id)) CloneFoodTruck(id);
}

engine::Task<void> FoodTruckManager::CloneFoodTruck(std::string id) {
  engine::Ref<FoodTruckManager> self = this;
  engine::Task<FoodTruckObject*> fetch = PoolSystem::Instance().Get<FoodTruckObject>(
      eBundle::Training, TemplateName, sFileExtension::Prefab, nullptr);
  FoodTruckObject* truck = co_await fetch;
  if (!self || !truck) co_return;
  // Two unlocks in flight for one id: the later one gives its truck back.
  if (FoodTruckObjects.contains(id)) {
    PoolSystem::Instance().Recover(&truck->Owner());
    co_return;
  }
  truck->Owner().SetName(id);
  truck->Init(id);
  FoodTruckObjects.set(id, truck);
}

void FoodTruckManager::ClearAll() {
  for (auto& [id, truck] : FoodTruckObjects)
    if (truck) truck->ClearFoodTruck();
  // Emptied before Init, whose check skips ids still in the map.
  FoodTruckObjects.clear();
  Init();
}

}  // namespace dogpark
