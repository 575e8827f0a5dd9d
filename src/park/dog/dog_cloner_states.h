#pragma once
// The delivery car's five states. Leaving a state always stops what it started: the idle
// timer, the drive's tween, the batch routine and the stilled wheels.
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/disposable.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "park/dog/dog_cloner.h"

namespace dogpark {

// Out of sight down the road; after a visit it waits 10 s before it drives in again.
class DogClonerState_Idle : public IDogClonerState {
 public:
  static constexpr glm::vec3 DefaultPos{144.0f, 0.0f, -380.0f};
  static constexpr float WaitSeconds = 10.0f;

  DogClonerState_Idle(dogpark::DogCloner& cloner, bool waitCD) : IDogClonerState(cloner), WaitCD(waitCD) {}
  ~DogClonerState_Idle() override;
  eDogClonerState State() const override { return eDogClonerState::Idle; }
  void StateStart() override;
  void StateEnd() override;

  bool WaitCD;
  engine::Disposable TimerToMoveIn;

 protected:
  // Steps 1 and 2 of the start: the car placed, the dogs that may come listed.
  void StandReady();

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Until the tutorial grants delivery: ready at the far end, no timer.
class DogClonerState_Tutorial : public DogClonerState_Idle {
 public:
  using DogClonerState_Idle::DogClonerState_Idle;
  eDogClonerState State() const override { return eDogClonerState::Tutorial; }
  void StateStart() override;
  void StateUpdate() override;
  void StateEnd() override {}
};

class DogClonerState_MoveIn : public IDogClonerState {
 public:
  static constexpr glm::vec3 StopPos{144.0f, 0.0f, -1.0f};
  static constexpr float MoveInTime = 7.0f;

  DogClonerState_MoveIn(dogpark::DogCloner& cloner, float skipTime)
      : IDogClonerState(cloner), SkipTime(skipTime) {}
  eDogClonerState State() const override { return eDogClonerState::MoveIn; }
  void StateStart() override;
  void StateEnd() override;

  float SkipTime;
  engine::TweenHandle TweenerMove;
};

// Stopped at the park: one dog every 0.75 s, a third of the arrivals per minute a visit.
class DogClonerState_Clone : public IDogClonerState {
 public:
  static constexpr float WaitCloneTime = 0.75f;

  using IDogClonerState::IDogClonerState;
  eDogClonerState State() const override { return eDogClonerState::Clone; }
  void StateStart() override;
  void StateEnd() override;

  engine::Disposable CloneRoutine;

 private:
  static engine::Routine Batch(engine::Ref<dogpark::DogCloner> cloner);
};

class DogClonerState_MoveOut : public IDogClonerState {
 public:
  static constexpr glm::vec3 StopPos{144.0f, 0.0f, 375.0f};
  static constexpr float MoveOutTime = 7.0f;

  using IDogClonerState::IDogClonerState;
  eDogClonerState State() const override { return eDogClonerState::MoveOut; }
  void StateStart() override;
  void StateEnd() override;

  engine::TweenHandle TweenerMove;
};

}  // namespace dogpark
