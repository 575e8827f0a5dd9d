#pragma once
// DogCloner: the delivery car, and the one factory of visitor dogs. It waits out of sight,
// drives in along the road, lets out a third of the park's arrivals per minute one dog
// every 0.75 s (the fraction carried to the next visit), drives out and waits again. Until
// the tutorial grants delivery it stands in its tutorial state. Its own transform is the
// parent of every dog.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/curve.h"
#include "engine/core/ref.h"
#include "engine/core/state_context.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "foundation/update_system.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace dogpark {

class DogCloner;
class MarketingTable;
class MarketingAdsTable;

enum class eDogClonerState : int { None = 0, Idle = 1, MoveIn = 2, Clone = 3, MoveOut = 4, Tutorial = 5 };

class IDogClonerState {
 public:
  explicit IDogClonerState(dogpark::DogCloner& cloner) : DogCloner(cloner) {}
  virtual ~IDogClonerState() = default;
  virtual eDogClonerState State() const { return eDogClonerState::None; }
  virtual void StateStart() {}
  virtual void StateUpdate() {}
  virtual void StateEnd() {}
  void Start() { StateStart(); }
  void Update() { StateUpdate(); }
  void End() { StateEnd(); }

 protected:
  dogpark::DogCloner& DogCloner;
};

class DogClonerStateContext : public engine::StateContext<IDogClonerState> {
 public:
  IDogClonerState* DogClonerState() const { return State(); }
  void StateUpdate() { Update(); }
  eDogClonerState GetState() const { return State() ? State()->State() : eDogClonerState::None; }
};

class Dog;

class DogCloner : public engine::Component, public IUpdateMono {
 public:
  // ---- set in the scene ----
  // A weak reference: when the scene is torn down the car's own object may go first, and
  // ending the state still asks the animator for its speed.
  engine::Ref<engine::Animator> AnimatorCar;
  engine::Transform* TransformCar = nullptr;
  engine::AnimationCurve AnimationCurveMoveIn;
  engine::AnimationCurve AnimationCurveMoveOut;

  std::vector<std::string> CloneIDList;
  std::shared_ptr<dogpark::MarketingTable> MarketingTable;
  std::shared_ptr<dogpark::MarketingAdsTable> MarketingAdsTable;
  dogpark::DogClonerStateContext DogClonerStateContext;
  float remaining = 0;  // the fraction of a dog carried to the next visit

  engine::Task<void> Init();
  void SetState(eDogClonerState state, bool waitCD);
  void SetState(eDogClonerState state, float skipTime);
  void SetState(eDogClonerState state);
  eDogClonerState StateNow() const { return DogClonerStateContext.GetState(); }
  engine::Transform& Transform() const;

  // A dog from the pool, under the dogs' parent, set up with that id.
  static engine::Task<Dog*> Clone(std::string id, bool ship);
  // One visit's batch: a third of the arrivals per minute plus the fraction carried over,
  // in single precision; the new fraction is kept for the next visit.
  int TakeBatch(float nowCount);
  // Clone(id, false), then the tutorial hears of the dog.
  static engine::Task<void> CloneDog(std::string id);

  void UpdateDo() override;
  bool IsEnable() override { return Enabled(); }
  bool IsActive() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace dogpark
