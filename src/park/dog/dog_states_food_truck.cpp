// The dog at a food truck: the check on arrival, the one place in line, the walk to the
// serving spot, the meal and the walk back to the truck's node. The truck walks the dog and
// moves it on; the dog finds it by its CurrentNodeKey.
#include "engine/core/log.h"
#include "foundation/game_system.h"
#include "park/dog/dog.h"
#include "park/dog/dog_states.h"
#include "park/food_truck/food_truck_object.h"

namespace dogpark {

namespace {
FoodTruckObject* TruckAt(const std::string& id) {
  FoodTruckObject* const* found = GameSystem::FoodTruckObject().find(id);
  return found ? *found : nullptr;
}

void LostTruck(Dog& dog) {
  engine::Log::Error("Food truck {0} is gone: dog {1} walks on", dog.CurrentNodeKey, dog.ID);
  dog.CheckTrainingEnd(true);
}
}  // namespace

void DogState_CheckFoodTruck::StateStart() {
  FoodTruckObject* truck = TruckAt(Dog.CurrentNodeKey);
  if (truck && !truck->IsFull()) {
    Dog.SetState(truck->IsUsingFull() ? eDogState::WaitFoodTruckLine : eDogState::MoveToFoodTruckSpot);
    return;
  }
  Dog.CheckTrainingEnd(true);
}

void DogState_WaitFoodTruckLine::StateStart() {
  if (FoodTruckObject* truck = TruckAt(Dog.CurrentNodeKey))
    truck->AddInLine(&Dog);
  else
    LostTruck(Dog);
}

void DogState_MoveToFoodTruckSpot::StateStart() {
  if (FoodTruckObject* truck = TruckAt(Dog.CurrentNodeKey))
    truck->AddInUsing(&Dog);
  else
    LostTruck(Dog);
}

void DogState_DoFoodTruck::SetCD() {
  if (FoodTruckObject* truck = TruckAt(Dog.CurrentNodeKey)) CD = truck->GetUseTime();
}

void DogState_DoFoodTruck::StateStart() {
  DogState_CD::StateStart();
  if (FoodTruckObject* truck = TruckAt(Dog.CurrentNodeKey)) truck->DoFoodTruck(&Dog);
}

// The waiting dog is called to the serving spot in the same call.
void DogState_DoFoodTruck::CDEnd() {
  FoodTruckObject* truck = TruckAt(Dog.CurrentNodeKey);
  Dog.SetAnimateSpeed(1.0f);
  Dog.FinishTrainings.push_back(Dog.CurrentNodeKey);
  Dog.SetState(eDogState::MoveToFoodTruckEnd, Dog.CurrentNodeKey);
  Dog.PlayIdle(false);
  if (truck) {
    truck->MoveOutUsing(&Dog);
    truck->MoveOutLine();
  }
  DogState_CD::CDEnd();
}

void DogState_MoveToFoodTruckEnd::StateStart() {
  if (FoodTruckObject* truck = TruckAt(Dog.CurrentNodeKey))
    truck->AfterFoodTruck(&Dog);
  else
    LostTruck(Dog);
}

}  // namespace dogpark
