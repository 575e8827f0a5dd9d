/*
 * Places the food trucks and selects trucks and dog breeds by scanning the park tables in row
 * order. The truck list without arguments takes the renovation count and unlock states from the
 * saved game and passes them to the overload that holds the rule, which can so run without a saved
 * game.
 */
#include "data/tables/park_tables.h"

#include "data/state/player_data_system.h"
#include "engine/scene/transform.h"

namespace dogpark {

glm::vec3 FoodTruckTable::Pos(const std::string& id) const {
  const FoodTruckData* row = Row(id);
  return row ? glm::vec3(row->PosX, row->PosY, row->PosZ) : glm::vec3(0.0f);
}

glm::quat FoodTruckTable::Rotate(const std::string& id) const {
  const FoodTruckData* row = Row(id);
  // The first number is w, so this is the identity rotation.
  if (!row) return glm::quat(1, 0, 0, 0);
  return engine::Transform::FromEuler({0.0f, row->Rotate, 0.0f});
}

std::vector<std::string> FoodTruckTable::GetUnlockFoodTruckList() const {
  PlayerDataSystem& state = PlayerDataSystem::Instance();
  // Asking for a facility's state creates a locked one when it has none.
  return GetUnlockFoodTruckList(state.GetRenovateTimes(), [&state](const std::string& id) {
    return state.GetTrainingValueState(id).IsUnlock;
  });
}

std::vector<std::string> FoodTruckTable::GetUnlockFoodTruckList(
    int renovateTimes, const std::function<bool(const std::string&)>& isTrainingUnlocked) const {
  std::vector<std::string> ids;
  // The renovation test must stay first: it keeps the unlock question, which can create a state,
  // from being asked for trucks still out of reach. With 1 renovation done, a truck needing 2 is
  // skipped unasked.
  for (const auto& [id, row] : TableData)
    if (row.Renovate <= renovateTimes && isTrainingUnlocked(row.UnlockTraining)) ids.push_back(id);
  return ids;
}

std::vector<std::string> DogTable::GetListTraining(const std::string& trainingID) const {
  std::vector<std::string> ids;
  for (const auto& [id, row] : TableData)
    if (row.Unlock == trainingID) ids.push_back(id);
  return ids;
}

std::vector<std::string> DogTable::GetListSize(int size) const {
  std::vector<std::string> ids;
  // A size that no row has gives an empty list.
  for (const auto& [id, row] : TableData)
    if (static_cast<int>(row.Size) == size) ids.push_back(id);
  return ids;
}

}  // namespace dogpark
