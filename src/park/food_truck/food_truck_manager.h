#pragma once
// FoodTruckManager: which food trucks stand in the park. A truck stands once the renovation
// count has reached its row's Renovate and its UnlockTraining facility is unlocked; it is
// taken from the pool then and stays until the next renovation, which clears them all and
// checks again.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "foundation/keyed_list.h"

namespace dogpark {

class FoodTruckObject;
class FoodTruckTable;

class FoodTruckManager : public engine::Component {
 public:
  static constexpr const char* TemplateName = "FoodTruckObject";

  // The live trucks by id; the dogs find them here.
  KeyedList<std::string, FoodTruckObject*> FoodTruckObjects;
  std::shared_ptr<dogpark::FoodTruckTable> FoodTruckTable;
  std::vector<std::string> ListIDFoodTruck;  // table order

  // Start-up and after a renovation: loads the table and spawns what is unlocked.
  engine::Task<void> Init();
  // After every training unlock too.
  void CheckFoodTruckUnlock();
  void UnlockFoodTruck(const std::string& id);
  engine::Task<void> CloneFoodTruck(std::string id);
  // Renovation: every truck back to the pool, then the check again.
  void ClearAll();
};

}  // namespace dogpark
