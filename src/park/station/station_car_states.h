#pragma once
// The station cars' states. Each drive is a chain of tweens in the car parent's local space;
// every hand-over runs inside the completion of the tween before it, and ending a drive kills
// its running tweens where they stand.
//   Idle     parked, wheels still; offers the complete groups to the cars at once
//   Wait     the group boards: once none of its dogs is still waiting or running, MoveOut
//   MoveOut  out of the bay onto the lane, then 450 units along -x, out of sight
//   MoveIn   from (57, 0, 215) down the road, onto the lane, along it to the bay, backing in
#include <glm/vec3.hpp>

#include "engine/core/tween.h"
#include "park/station/station_object.h"

namespace dogpark {

class StationCarState_Idle : public IStationCarState {
 public:
  using IStationCarState::IStationCarState;
  eStationCarState State() const override { return eStationCarState::Idle; }
  void StateStart() override;
};

class StationCarState_Wait : public IStationCarState {
 public:
  StationCarState_Wait(dogpark::StationObject& station, int park, StationValueRef group)
      : IStationCarState(station, park), StationValue(std::move(group)) {}
  eStationCarState State() const override { return eStationCarState::Wait; }
  void StateUpdate() override;

  StationValueRef StationValue;
};

// The shared part of the two drives: the car and its three tween handles.
class StationCarState_Drive : public IStationCarState {
 public:
  StationCarState_Drive(dogpark::StationObject& station, int park, engine::Transform& car)
      : IStationCarState(station, park), TransformCar(car) {}
  void StateEnd() override;

  engine::Transform& TransformCar;
  engine::TweenHandle Rotate, MoveX, MoveZ;
};

class StationCarState_MoveOut : public StationCarState_Drive {
 public:
  using StationCarState_Drive::StationCarState_Drive;
  // Out of the bay: turn to -x while stepping back onto the lane.
  static constexpr float LaneStep = 15;
  static constexpr float TurnSeconds = 0.8f;
  static constexpr float StepSeconds = 0.5f;
  // Then along the lane until far out of sight.
  static constexpr float DriveAway = 450;
  static constexpr float DriveSeconds = 10.5f;

  eStationCarState State() const override { return eStationCarState::MoveOut; }
  void StateStart() override;
};

class StationCarState_MoveIn : public StationCarState_Drive {
 public:
  using StationCarState_Drive::StationCarState_Drive;
  static constexpr glm::vec3 Entry{57, 0, 215};
  static constexpr glm::vec3 EntryEuler{0, -90, 0};  // world, facing -z down the road
  static constexpr float RoadLength = 145;
  static constexpr float RoadSeconds = 3;
  // Onto the lane.
  static constexpr float TurnSeconds = 1.5f;
  static constexpr float LaneX = 30, LaneZ = 25, LaneSeconds = 0.8f;
  // Along the lane to the bay: a slot farther from the road takes longer.
  static constexpr float BayGap = 4, BaySpacing = 10;
  static constexpr float AlongBaseSeconds = 0.1f, AlongSecondsPerBay = 0.3f;
  // Backing into the bay.
  static constexpr float BackSeconds = 1, BackStep = 15;

  eStationCarState State() const override { return eStationCarState::MoveIn; }
  void StateStart() override;
  // Seconds of the run along the lane to a slot's bay.
  static float AlongSeconds(int slot);

 private:
  void OntoLane();
  void AlongLane();
  void IntoBay();
};

}  // namespace dogpark
