/*
 * Takes a station car through its round trip by tweens that hand over in their completion
 * callbacks. Wait is polled through StateUpdate, while the drives advance by callbacks alone. Each
 * leg starts from wherever the last one left the car, and a finished drive asks StationObject for
 * the next state. Idle closes the circle by offering complete groups to the cars.
 */
#include "park/station/station_car_states.h"

#include <algorithm>

#include "engine/scene/transform.h"
#include "park/dog/dog.h"

namespace dogpark {

void StationCarState_Idle::StateStart() {
  StationObject.CarsPlayAnime(Park, false);
  // Comes last because it can put a car into its next state from inside this call.
  StationObject.CheckInStation();
}

void StationCarState_Wait::StateUpdate() {
  // Without a group the car stays in Wait; a group with no dogs passes the test below and the car
  // leaves.
  if (!StationValue) return;
  const auto boarding = [](const Dog* dog) {
    return dog && (dog->StateNow == eDogState::WaitLeave || dog->StateNow == eDogState::DoLeave);
  };
  if (std::any_of(StationValue->WaitDog.begin(), StationValue->WaitDog.end(), boarding)) return;
  StationObject.CarsSetState(Park, eStationCarState::MoveOut);
}

void StationCarState_Drive::StateEnd() {
  // The completion callbacks hold this state, so a drive cut short must not go on to its next leg.
  Rotate.Kill();
  MoveX.Kill();
  MoveZ.Kill();
}

// ---------------------------------------------------------------- out

void StationCarState_MoveOut::StateStart() {
  StationObject.CarsPlayAnime(Park, true);
  // Slot 0 goes from x -2, z 30 to x -17, z 45, then on to x -467. The turn outlasts the step by
  // 0.3 s and ends during the drive away.
  const glm::vec3 at = TransformCar.LocalPosition();
  Rotate = engine::Tween::LocalRotate(TransformCar, glm::vec3(0), TurnSeconds).SetOwner(&StationObject);
  MoveZ = engine::Tween::LocalMoveZ(TransformCar, at.z + LaneStep, StepSeconds)
              .SetEase(engine::Ease::OutSine)
              .SetOwner(&StationObject);
  MoveX = engine::Tween::LocalMoveX(TransformCar, at.x - LaneStep, StepSeconds)
              .SetEase(engine::Ease::InSine)
              .SetOwner(&StationObject)
              .OnComplete([this] {
                MoveX =
                    engine::Tween::LocalMoveX(TransformCar, TransformCar.LocalPosition().x - DriveAway,
                                              DriveSeconds)
                        .SetOwner(&StationObject)
                        .OnComplete([this] { StationObject.CarsSetState(Park, eStationCarState::MoveIn); });
              });
}

// ---------------------------------------------------------------- back in

float StationCarState_MoveIn::AlongSeconds(int slot) {
  // Bays counted from the road end: slot 4 gives k 0 and 0.1 s, slot 0 gives k 4 and 1.3 s.
  const int k = StationObject::MaxCars - 1 - slot;
  return AlongBaseSeconds + AlongSecondsPerBay * static_cast<float>(k);
}

void StationCarState_MoveIn::StateStart() {
  TransformCar.SetEuler(EntryEuler);
  TransformCar.SetLocalPosition(Entry);
  MoveZ = engine::Tween::LocalMoveZ(TransformCar, Entry.z - RoadLength, RoadSeconds)
              .SetEase(engine::Ease::Linear)
              .SetOwner(&StationObject)
              .OnComplete([this] { OntoLane(); });
}

void StationCarState_MoveIn::OntoLane() {
  const glm::vec3 at = TransformCar.LocalPosition();
  Rotate = engine::Tween::LocalRotate(TransformCar, glm::vec3(0), TurnSeconds).SetOwner(&StationObject);
  MoveX = engine::Tween::LocalMoveX(TransformCar, at.x - LaneX, LaneSeconds)
              .SetEase(engine::Ease::InSine)
              .SetOwner(&StationObject);
  MoveZ = engine::Tween::LocalMoveZ(TransformCar, at.z - LaneZ, LaneSeconds)
              .SetEase(engine::Ease::OutSine)
              .SetOwner(&StationObject)
              .OnComplete([this] { AlongLane(); });
}

void StationCarState_MoveIn::AlongLane() {
  const int k = StationObject::MaxCars - 1 - Park;
  const float x = TransformCar.LocalPosition().x;
  // From x 27, slot 4 stops at 23 and slot 0 at -17, each 15 short of its bay's x.
  MoveX = engine::Tween::LocalMoveX(TransformCar, x - BayGap - BaySpacing * static_cast<float>(k),
                                    AlongSeconds(Park))
              .SetOwner(&StationObject)
              .OnComplete([this] { IntoBay(); });
}

void StationCarState_MoveIn::IntoBay() {
  const glm::vec3 at = TransformCar.LocalPosition();
  Rotate = engine::Tween::LocalRotate(TransformCar, StationObject::ParkEuler, BackSeconds)
               .SetOwner(&StationObject);
  // Slot 4 goes from x 23, z 45 to x 38, z 30, its ParkPosition. Idle does not correct the place,
  // so a changed leg length shifts where the car parks.
  MoveZ = engine::Tween::LocalMoveZ(TransformCar, at.z - BackStep, BackSeconds)
              .SetEase(engine::Ease::InSine)
              .SetOwner(&StationObject);
  MoveX = engine::Tween::LocalMoveX(TransformCar, at.x + BackStep, BackSeconds)
              .SetEase(engine::Ease::OutSine)
              .SetOwner(&StationObject)
              .OnComplete([this] { StationObject.CarsSetState(Park, eStationCarState::Idle); });
}

}  // namespace dogpark
