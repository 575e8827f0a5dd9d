#pragma once
// The dog's life as a state machine: one class per state, a new object at every switch.
// The walk states derive from DogState_MoveToTarget, the timed stays from DogState_CD.
// Switching ends the old state, stores the new one and starts it; a start may switch again
// at once, and a caller's steps after its SetState call run after the new state started.
#include <list>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/state_context.h"

namespace dogpark {

class Dog;

enum class eDogState : int {
  None = 0,
  MoveToGateChoose = 1,
  ChooseGate = 2,
  MoveToGate = 3,
  CheckGate = 4,
  WaitGateLine = 5,
  WaitGateCD = 6,
  Leave = 7,
  ChooseTraining = 8,
  MoveToTraining = 9,
  WaitTrainingLine = 10,
  MoveToTrainingSpot = 11,
  DoTraining = 12,
  CheckTraining = 13,
  MoveToTrainingEnter = 14,
  MoveToFoodTruck = 15,
  WaitFoodTruckLine = 16,
  MoveToFoodTruckSpot = 17,
  DoFoodTruck = 18,
  CheckFoodTruck = 19,
  MoveToFoodTruckEnd = 20,
  MoveToStation = 21,
  MoveToStationPos = 22,
  WaitLeave = 23,
  DoLeave = 24,
  MoveOutGame = 25,
};

class IDogState {
 public:
  explicit IDogState(dogpark::Dog& dog) : Dog(dog) {}
  virtual ~IDogState() = default;
  IDogState(const IDogState&) = delete;
  IDogState& operator=(const IDogState&) = delete;

  virtual eDogState State() const { return eDogState::None; }
  virtual void StateStart() = 0;
  virtual void StateUpdate() = 0;
  virtual void StateEnd() = 0;

  // For the state context.
  void Start() { StateStart(); }
  void Update() { StateUpdate(); }
  void End() { StateEnd(); }

 protected:
  dogpark::Dog& Dog;
};

class DogStateContext : public engine::StateContext<IDogState> {
 public:
  IDogState* DogState() const { return State(); }
  void StateUpdate() { Update(); }
  eDogState GetState() const { return State() ? State()->State() : eDogState::None; }
};

// Walks a route of the route table node by node, in straight lines, then takes NextState.
class DogState_MoveToTarget : public IDogState {
 public:
  DogState_MoveToTarget(dogpark::Dog& dog, std::string startNodeKey, std::string goalNodeKey);

  void StateStart() override;
  void StateUpdate() override;
  void StateEnd() override {}
  virtual eDogState NextState() const { return eDogState::None; }
  glm::vec3 GetTargetPos(const std::string& node) const;

  std::string StartNodeKey;
  std::string GoalNodeKey;
  std::string TargetNodeKey;
  glm::vec3 TargetPos{0.0f};
  std::list<std::string> Path;

 protected:
  // The dog stands on the first node of Path: it becomes the current node, and the walk
  // either ends or heads for the next one.
  void NodeChange();
};

// A stay of CD seconds, shown by the timer ring running one full turn.
class DogState_CD : public IDogState {
 public:
  explicit DogState_CD(dogpark::Dog& dog) : IDogState(dog) {}

  void StateStart() override;
  void StateUpdate() override;
  void StateEnd() override {}
  virtual void SetCD() { CD = 5; }
  // Seconds that count this frame.
  virtual float deltaTime();
  virtual void CDEnd();

  float Timer = 0;  // degrees of the ring already run
  float CD = 5;     // seconds of the whole stay
  static constexpr float MaxAngle = 360;
};

}  // namespace dogpark
