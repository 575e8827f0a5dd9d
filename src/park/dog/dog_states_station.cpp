// The dog's departure: the walk to the station, a standing spot in the newest group, the
// wait, the run to the departing car and the return to the pool.
#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "foundation/game_system.h"
#include "park/dog/dog.h"
#include "park/dog/dog_states.h"
#include "park/station/station_object.h"

namespace dogpark {

namespace {
// A group with more dogs than this leaves as soon as a car is idle.
constexpr size_t GroupReady = StationObject::GroupSize - 1;
}  // namespace

void DogState_MoveToStationPos::StateStart() {
  StationObject* station = GameSystem::Instance().StationObject;
  if (!station) {
    engine::Log::Error("No station for dog {0}: it leaves the park where it stands", Dog.ID);
    Dog.SetState(eDogState::MoveOutGame);
    return;
  }
  station->AddInStation(Dog);
  StationValueRef group = station->DogInStationValue(&Dog);
  if (group && group->WaitDog.size() > GroupReady) station->DoLeave(group);
}

void DogState_MoveToStationPos::StateUpdate() {
  Dog.MoveToTarget(Dog.StationPos);
  const glm::vec3 pos = Dog.TransformRoot->Position();
  Dog.FaceDirect(pos, Dog.StationPos);
  if (dogpark::Dog::SamePos(pos, Dog.StationPos)) Dog.SetState(eDogState::WaitLeave);
}

void DogState_WaitLeave::StateStart() { Dog.PlayAnimateSitLieDown(); }

// Every waiting dog comes to face the same way.
void DogState_WaitLeave::StateUpdate() { Dog.FaceDirect(glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); }

void DogState_DoLeave::StateStart() { Dog.PlayIdle(false); }

void DogState_DoLeave::StateUpdate() {
  Dog.MoveToTarget(LeavePos);
  const glm::vec3 pos = Dog.TransformRoot->Position();
  Dog.FaceDirect(pos, LeavePos);
  if (dogpark::Dog::SamePos(pos, LeavePos)) Dog.SetState(eDogState::MoveOutGame);
}

void DogState_MoveOutGame::StateStart() { Dog.MoveOut(true); }

}  // namespace dogpark
