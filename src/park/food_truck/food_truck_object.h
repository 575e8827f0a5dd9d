#pragma once
// FoodTruckObject: one food truck. This is its side of a dog's visit: one dog served at the
// serving spot and at most one waiting in line behind it; the truck walks the dog to the
// spot, lets it eat and walks it out past the end point back to the truck's own node,
// where the dog goes on with its plan.
//
// Apart from the dogs a truck earns on its own: after a random wait its money box fills
// with a share of the park's income per minute, the collect bubble shows, and a tap on the
// truck credits it and starts the next wait.
//
// The dog's states drive the visit (dog_states_food_truck.cpp): on arrival they ask IsFull
// and IsUsingFull, then call AddInLine or AddInUsing; at the end of the meal they call
// MoveOutUsing and MoveOutLine; the walk out ends with Dog::CheckTrainingEnd(true).
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/disposable.h"
#include "engine/core/routine.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/ui/event_system.h"
#include "foundation/big_number.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace dogpark {

class Dog;
class FoodTruckTable;
class FoodTruckValueTable;
class PathNodeTable;

class FoodTruckObject;

enum class eFoodTruckState : int { None = 0, Wait = 1, Full = 2 };

// One state of the earnings machine; no per-frame step.
class IFoodTruckState {
 public:
  explicit IFoodTruckState(FoodTruckObject& truck) : truck(truck) {}
  virtual ~IFoodTruckState() = default;
  virtual eFoodTruckState State() const { return eFoodTruckState::None; }
  virtual void StateStart() {}
  virtual void StateEnd() {}

 protected:
  FoodTruckObject& truck;
};

class FoodTruckStateContext {
 public:
  ~FoodTruckStateContext() { SetState(nullptr); }
  void SetState(std::unique_ptr<IFoodTruckState> state);
  eFoodTruckState GetState() const { return state_ ? state_->State() : eFoodTruckState::None; }

 private:
  std::unique_ptr<IFoodTruckState> state_;
};

// Waits a random time, then the box is full.
class FoodTruckState_Wait : public IFoodTruckState {
 public:
  using IFoodTruckState::IFoodTruckState;
  eFoodTruckState State() const override { return eFoodTruckState::Wait; }
  void StateStart() override;
  void StateEnd() override { EarnMoneyTimer.Dispose(); }
  engine::Disposable EarnMoneyTimer;
};

// Holds the money until it is collected. A box that came up empty (no income yet) would
// never be collected, so then the truck waits again on the next frame.
class FoodTruckState_Full : public IFoodTruckState {
 public:
  using IFoodTruckState::IFoodTruckState;
  eFoodTruckState State() const override { return eFoodTruckState::Full; }
  void StateStart() override;
  void StateEnd() override { EmptyRetry.Dispose(); }
  engine::Disposable EmptyRetry;
};

class FoodTruckObject : public engine::Component, public engine::IPointerClickHandler {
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
  engine::SceneObject* ObjectTipsGet = nullptr;   // the collect bubble
  // The looks, one per truck id by name; the one named by ID shows, the first otherwise.
  std::vector<engine::SceneObject*> Looks;
  glm::vec3 FixParticlePos{0.0f, 8.0f, 0.0f};  // the coin text, above the truck

  Dog* UsingDog = nullptr;  // served, or walking to the serving spot
  std::deque<Dog*> LineUp;

  std::shared_ptr<dogpark::FoodTruckTable> FoodTruckTable;
  std::shared_ptr<dogpark::FoodTruckValueTable> FoodTruckValueTable;
  std::shared_ptr<dogpark::PathNodeTable> PathNodeTable;

  // The running walks; one of each at a time, since a truck serves one dog.
  engine::Disposable LineUpPos;
  engine::Disposable UsePosRoutine;
  engine::Disposable EndPosRoutine;

  dogpark::FoodTruckStateContext FoodTruckStateContext;

  // Takes the id, loads the tables, stands at the truck table's place and turn and waits
  // with an empty box.
  engine::Task<void> Init(std::string id);

  // The money box; the bubble shows exactly while it holds money.
  const BigNumber& NowMoney() const { return nowMoney; }
  void SetNowMoney(const BigNumber& money);

  // Wait and Full start a new state; anything else leaves the truck without one.
  void SetState(eFoodTruckState state);
  eFoodTruckState GetState() const { return FoodTruckStateContext.GetState(); }
  // A random share of the income per minute, doubled (and doubled again under the boost).
  engine::Task<void> MathNowMoney();
  engine::Task<void> ShowParticle(BigNumber money);
  // The collection: sound, tutorial, achievement, the money counted up, back to waiting.
  void AddMoney();
  void OnPointerClick(engine::PointerEventData& eventData) override;
  // The box for an income per minute and a rate.
  static BigNumber EarnedMoney(const BigNumber& moneyPerMinute, float rate, bool doubledProfit);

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
  // Renovation: the walks stop, nobody is served or waiting, the box is empty, no state;
  // the truck goes back to the pool.
  void ClearFoodTruck();

 private:
  static engine::Routine EnumeratorLineUpPos(engine::Ref<FoodTruckObject> self);
  static engine::Routine EnumeratorUsePos(engine::Ref<FoodTruckObject> self, engine::Ref<Dog> dog);
  static engine::Routine EnumeratorEndPos(engine::Ref<FoodTruckObject> self, engine::Ref<Dog> dog);
  glm::vec3 NodePos(const Dog& dog) const;
  void ShowLook();

  BigNumber nowMoney;
};

}  // namespace dogpark
