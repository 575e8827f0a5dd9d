#pragma once
// FoodTruckObject: one food truck. This is its side of a dog's visit: a line behind the dog
// being served, the walk to the serving spot, the visit and the walk back to the truck's
// node. The truck's own earnings, its bubble and the tap that collects them come with the
// truck manager.
#include <deque>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/disposable.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace dogpark {

class Dog;

class FoodTruckObject : public engine::Component {
 public:
  static constexpr float LineSpace = 3.0f;

  // ---- set on the template ----
  std::string ID;
  engine::Transform* TransformUsePos = nullptr;  // the serving spot
  engine::Transform* TransformEndPos = nullptr;  // where a served dog walks first

  Dog* UsingDog = nullptr;  // served, or walking to the serving spot
  std::deque<Dog*> LineUp;

  bool IsFull() const;
  bool IsUsingFull() const;
  void AddInLine(Dog* dog);
  void AddInUsing(Dog* dog);
  float GetUseTime() const;
  void DoFoodTruck(Dog* dog);
  void AfterFoodTruck(Dog* dog);
  void MoveOutUsing(Dog* dog);
  void MoveOutLine();
};

}  // namespace dogpark
