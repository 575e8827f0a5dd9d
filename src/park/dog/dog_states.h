#pragma once
// The dog's 25 states, one small class each. Dog::SetState builds them; nobody else does.
//
//   arrival and gate (dog_states_gate.cpp)         1 MoveToGateChoose .. 8 ChooseTraining
//   training facilities (dog_states_training.cpp)  9 MoveToTraining .. 14 MoveToTrainingEnter
//   food trucks (dog_states_food_truck.cpp)        15 MoveToFoodTruck .. 20 MoveToFoodTruckEnd
//   departure (dog_states_station.cpp)             21 MoveToStation .. 25 MoveOutGame
//
// Facilities, gates and the station own their lines, spots and walks; these states ask them
// for admission on arrival and hand the dog over. Where a part of the park is missing (no
// gates, no station, a facility gone) the dog logs it and goes on, so that it never stands
// for ever and never holds up the others.
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "park/dog/dog_state.h"
#include "park/gate/gate_object.h"

namespace dogpark {

class GateSpeedTable;

// ---------------------------------------------------------------- arrival and gate

class DogState_MoveToGateChoose : public DogState_MoveToTarget {
 public:
  using DogState_MoveToTarget::DogState_MoveToTarget;
  eDogState State() const override { return eDogState::MoveToGateChoose; }
  eDogState NextState() const override { return eDogState::ChooseGate; }
};

class DogState_ChooseGate : public IDogState {
 public:
  using IDogState::IDogState;
  eDogState State() const override { return eDogState::ChooseGate; }
  void StateStart() override;
  void StateUpdate() override {}
  void StateEnd() override {}
};

class DogState_MoveToGate : public DogState_MoveToTarget {
 public:
  using DogState_MoveToTarget::DogState_MoveToTarget;
  eDogState State() const override { return eDogState::MoveToGate; }
  eDogState NextState() const override { return eDogState::CheckGate; }
  // Reports "MoveToGate" to the tutorial, also when a reset cuts the walk short.
  void StateEnd() override;
};

class DogState_CheckGate : public IDogState {
 public:
  using IDogState::IDogState;
  eDogState State() const override { return eDogState::CheckGate; }
  void StateStart() override;
  void StateUpdate() override {}
  void StateEnd() override {}
};

// In the gate's line: the slot follows the dog's place, the head walks up to the front.
class DogState_WaitGateLine : public IDogState, public IGateLineObserver {
 public:
  static constexpr float LineSpaceAdd = 2.5f;  // from the gate's spot to the front slot
  static constexpr float LineSpace = 3.0f;     // between two slots

  using IDogState::IDogState;
  eDogState State() const override { return eDogState::WaitGateLine; }
  void StateStart() override;
  void StateUpdate() override;
  void StateEnd() override;
  void OnGateLineChange(const std::string& gateID) override;

  int LineIndex = 0;
  glm::vec3 LinePos{0.0f};
  glm::vec3 GatePos{0.0f};
};

// Served at the gate: the timer runs only while the dog stands on the spot and the tutorial
// allows gate timers. The fee is paid after the next walk has started.
class DogState_WaitGateCD : public DogState_CD, public IGateValueObserver {
 public:
  explicit DogState_WaitGateCD(dogpark::Dog& dog);
  ~DogState_WaitGateCD() override;
  eDogState State() const override { return eDogState::WaitGateCD; }
  void StateStart() override;
  void StateUpdate() override;
  void StateEnd() override;
  void SetCD() override;
  void CDEnd() override;
  void OnGateValueChange() override;

  glm::vec3 GatePos{0.0f};
  bool IsSetCD = false;

 private:
  void ApplySpeed(const GateSpeedTable& speeds);
  bool registered_ = false;
  // Tells a late table load that this state is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class DogState_Leave : public DogState_MoveToTarget {
 public:
  using DogState_MoveToTarget::DogState_MoveToTarget;
  eDogState State() const override { return eDogState::Leave; }
  eDogState NextState() const override { return eDogState::MoveToStationPos; }
};

// Draws up the plan of facilities and sets off to the first.
class DogState_ChooseTraining : public IDogState {
 public:
  using IDogState::IDogState;
  eDogState State() const override { return eDogState::ChooseTraining; }
  void StateStart() override;
  void StateUpdate() override {}
  void StateEnd() override {}

  // The candidates: unlocked, usable facilities that are not full, shuffled.
  void CheckTraining();
  // With the trucks' use probability one unlocked truck joins the plan, never first and
  // last only when the plan holds one facility.
  void CheckFoodTruck();
};

// ---------------------------------------------------------------- training facilities

class DogState_MoveToTraining : public DogState_MoveToTarget {
 public:
  using DogState_MoveToTarget::DogState_MoveToTarget;
  eDogState State() const override { return eDogState::MoveToTraining; }
  eDogState NextState() const override { return eDogState::CheckTraining; }
};

class DogState_WaitTrainingLine : public IDogState {
 public:
  using IDogState::IDogState;
  eDogState State() const override { return eDogState::WaitTrainingLine; }
  void StateStart() override;
  void StateUpdate() override {}
  void StateEnd() override {}
};

class DogState_MoveToTrainingSpot : public IDogState {
 public:
  using IDogState::IDogState;
  eDogState State() const override { return eDogState::MoveToTrainingSpot; }
  void StateStart() override;
  void StateUpdate() override {}
  void StateEnd() override {}
};

// Training: paid at the start; the ring hangs from the animated model and shows only while
// time counts. The model animates DefaultCD / CD times as fast, twice that under the skip.
class DogState_DoTraining : public DogState_CD {
 public:
  using DogState_CD::DogState_CD;
  eDogState State() const override { return eDogState::DoTraining; }
  void StateStart() override;
  void SetCD() override;
  float deltaTime() override;
  void CDEnd() override;

  float DefaultCD = 0;
};

class DogState_CheckTraining : public IDogState {
 public:
  using IDogState::IDogState;
  eDogState State() const override { return eDogState::CheckTraining; }
  void StateStart() override;
  void StateUpdate() override {}
  void StateEnd() override {}
};

class DogState_MoveToTrainingEnter : public IDogState {
 public:
  using IDogState::IDogState;
  eDogState State() const override { return eDogState::MoveToTrainingEnter; }
  void StateStart() override;
  void StateUpdate() override {}
  void StateEnd() override {}
};

// ---------------------------------------------------------------- food trucks

class DogState_MoveToFoodTruck : public DogState_MoveToTarget {
 public:
  using DogState_MoveToTarget::DogState_MoveToTarget;
  eDogState State() const override { return eDogState::MoveToFoodTruck; }
  eDogState NextState() const override { return eDogState::CheckFoodTruck; }
};

class DogState_WaitFoodTruckLine : public IDogState {
 public:
  using IDogState::IDogState;
  eDogState State() const override { return eDogState::WaitFoodTruckLine; }
  void StateStart() override;
  void StateUpdate() override {}
  void StateEnd() override {}
};

class DogState_MoveToFoodTruckSpot : public IDogState {
 public:
  using IDogState::IDogState;
  eDogState State() const override { return eDogState::MoveToFoodTruckSpot; }
  void StateStart() override;
  void StateUpdate() override {}
  void StateEnd() override {}
};

// Eating: plain frame time, no permission and no boost; the visit pays nothing.
class DogState_DoFoodTruck : public DogState_CD {
 public:
  using DogState_CD::DogState_CD;
  eDogState State() const override { return eDogState::DoFoodTruck; }
  void StateStart() override;
  void SetCD() override;
  void CDEnd() override;
};

class DogState_CheckFoodTruck : public IDogState {
 public:
  using IDogState::IDogState;
  eDogState State() const override { return eDogState::CheckFoodTruck; }
  void StateStart() override;
  void StateUpdate() override {}
  void StateEnd() override {}
};

class DogState_MoveToFoodTruckEnd : public IDogState {
 public:
  using IDogState::IDogState;
  eDogState State() const override { return eDogState::MoveToFoodTruckEnd; }
  void StateStart() override;
  void StateUpdate() override {}
  void StateEnd() override {}
};

// ---------------------------------------------------------------- departure

class DogState_MoveToStation : public DogState_MoveToTarget {
 public:
  using DogState_MoveToTarget::DogState_MoveToTarget;
  eDogState State() const override { return eDogState::MoveToStation; }
  eDogState NextState() const override { return eDogState::MoveToStationPos; }
};

// Joins the newest station group and walks to its standing spot; the fifteenth dog of a
// group sends the whole group to a car.
class DogState_MoveToStationPos : public IDogState {
 public:
  using IDogState::IDogState;
  eDogState State() const override { return eDogState::MoveToStationPos; }
  void StateStart() override;
  void StateUpdate() override;
  void StateEnd() override {}
};

class DogState_WaitLeave : public IDogState {
 public:
  using IDogState::IDogState;
  eDogState State() const override { return eDogState::WaitLeave; }
  void StateStart() override;
  void StateUpdate() override;
  void StateEnd() override {}
};

class DogState_DoLeave : public IDogState {
 public:
  DogState_DoLeave(dogpark::Dog& dog, glm::vec3 leavePos) : IDogState(dog), LeavePos(leavePos) {}
  eDogState State() const override { return eDogState::DoLeave; }
  void StateStart() override;
  void StateUpdate() override;
  void StateEnd() override {}

  glm::vec3 LeavePos{0.0f};  // the departing car
};

class DogState_MoveOutGame : public IDogState {
 public:
  using IDogState::IDogState;
  eDogState State() const override { return eDogState::MoveOutGame; }
  void StateStart() override;
  void StateUpdate() override {}
  void StateEnd() override {}
};

}  // namespace dogpark
