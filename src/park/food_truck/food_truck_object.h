#pragma once
// FoodTruckObject: one food truck. This is its side of a dog's visit: one dog served at the
// serving spot and at most one waiting in line behind it; the truck walks the dog to the
// spot, lets it eat and walks it out past the end point back to the truck's own node,
// where the dog goes on with its plan. The truck's own earnings, its bubble and the tap
// that collects them come with the truck manager.
//
// The dog's states drive the visit (dog_states_food_truck.cpp): on arrival they ask IsFull
// and IsUsingFull, then call AddInLine or AddInUsing; at the end of the meal they call
// MoveOutUsing and MoveOutLine; the walk out ends with Dog::CheckTrainingEnd(true).
#include <deque>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/disposable.h"
#include "engine/core/routine.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace dogpark {

class Dog;
class FoodTruckTable;
class FoodTruckValueTable;
class PathNodeTable;

class FoodTruckObject : public engine::Component {
 public:
  static constexpr float LineSpace = 3.0f;
  // The waiting dogs look along +x, the truck's hatch side.
  static constexpr float LineFacingYaw = 90.0f;
  // A served dog faces the hatch.
  static constexpr float ServedYaw = 180.0f;

  // ---- set on the template ----
  std::string ID;
  engine::Transform* TransformUsePos = nullptr;   // the serving spot
  engine::Transform* TransformEndPos = nullptr;   // where a served dog walks first
  engine::Transform* TransformWaitPos = nullptr;  // the first place of the line

  Dog* UsingDog = nullptr;  // served, or walking to the serving spot
  std::deque<Dog*> LineUp;

  std::shared_ptr<dogpark::FoodTruckTable> FoodTruckTable;
  std::shared_ptr<dogpark::FoodTruckValueTable> FoodTruckValueTable;
  std::shared_ptr<dogpark::PathNodeTable> PathNodeTable;

  // The running walks; one of each at a time, since a truck serves one dog.
  engine::Disposable LineUpPos;
  engine::Disposable UsePosRoutine;
  engine::Disposable EndPosRoutine;

  // Takes the id, loads the tables and stands at the truck table's place and turn.
  engine::Task<void> Init(std::string id);

  bool IsFull() const;
  bool IsUsingFull() const;
  bool IsLineUpFull() const;
  void AddInLine(Dog* dog);
  void SetLineUpPos();
  glm::vec3 GetLinePos(int i) const;
  void AddInUsing(Dog* dog);
  void GoUsePos(Dog* dog);
  float GetUseTime() const;
  void DoFoodTruck(Dog* dog);
  void AfterFoodTruck(Dog* dog);
  void GoEndPos(Dog* dog);
  void MoveOutUsing(Dog* dog);
  void MoveOutLine();
  void CheckSpace();
  // Renovation: the walks stop, nobody is served or waiting.
  void ClearFoodTruck();

 private:
  static engine::Routine EnumeratorLineUpPos(engine::Ref<FoodTruckObject> self);
  static engine::Routine EnumeratorUsePos(engine::Ref<FoodTruckObject> self, engine::Ref<Dog> dog);
  static engine::Routine EnumeratorEndPos(engine::Ref<FoodTruckObject> self, engine::Ref<Dog> dog);
  glm::vec3 NodePos(const Dog& dog) const;
};

}  // namespace dogpark
