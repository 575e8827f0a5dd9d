// Weak stand-ins for the operations of the gates, the station and the training facilities
// that the dog calls directly, so that the dog links before their own code is in the
// build. The real definitions replace them at link time; until then none of those objects
// can exist, and a call here only says that something is wired wrongly.
#include <string>

#include "engine/core/log.h"
#include "park/gate/gate_object.h"
#include "park/station/station_object.h"
#include "park/training/training_object.h"

#define DOGPARK_STAND_IN __attribute__((weak))

namespace dogpark {

namespace {
void Missing(const char* what) { engine::Log::Error("{0} is not built in", what); }
}  // namespace

DOGPARK_STAND_IN std::string GateObject::MinCountGate() const {
  Missing("GateObject::MinCountGate");
  return {};
}
DOGPARK_STAND_IN int GateObject::GateLineCount(const std::string&) const {
  Missing("GateObject::GateLineCount");
  return 0;
}
DOGPARK_STAND_IN bool GateObject::IsLineHaveObject(const std::string&) const {
  Missing("GateObject::IsLineHaveObject");
  return false;
}
DOGPARK_STAND_IN bool GateObject::IsFull(const std::string&) const {
  Missing("GateObject::IsFull");
  return true;
}
DOGPARK_STAND_IN int GateObject::IndexInLine(const std::string&, const Dog*) const {
  Missing("GateObject::IndexInLine");
  return -1;
}
DOGPARK_STAND_IN void GateObject::AddInLine(const std::string&, Dog*) { Missing("GateObject::AddInLine"); }
DOGPARK_STAND_IN void GateObject::MoveOutLine(const std::string&) { Missing("GateObject::MoveOutLine"); }
DOGPARK_STAND_IN void GateObject::OpenDoor(const std::string&) { Missing("GateObject::OpenDoor"); }
DOGPARK_STAND_IN void GateObject::GetMoney(Dog&) { Missing("GateObject::GetMoney"); }
DOGPARK_STAND_IN void GateObject::RegisterGateLine(IGateLineObserver*) {
  Missing("GateObject::RegisterGateLine");
}
DOGPARK_STAND_IN void GateObject::UnRegisterGateLine(IGateLineObserver*) {
  Missing("GateObject::UnRegisterGateLine");
}
DOGPARK_STAND_IN void GateObject::RegisterGateValue(IGateValueObserver*) {
  Missing("GateObject::RegisterGateValue");
}
DOGPARK_STAND_IN void GateObject::UnRegisterGateValue(IGateValueObserver*) {
  Missing("GateObject::UnRegisterGateValue");
}

DOGPARK_STAND_IN void StationObject::AddInStation(Dog&) { Missing("StationObject::AddInStation"); }
DOGPARK_STAND_IN StationValueRef StationObject::DogInStationValue(const Dog*) const {
  Missing("StationObject::DogInStationValue");
  return {};
}
DOGPARK_STAND_IN void StationObject::DoLeave(const StationValueRef&) { Missing("StationObject::DoLeave"); }

DOGPARK_STAND_IN bool TrainingObject::IsFull() const {
  Missing("TrainingObject::IsFull");
  return true;
}
DOGPARK_STAND_IN bool TrainingObject::IsTrainFull() const {
  Missing("TrainingObject::IsTrainFull");
  return true;
}
DOGPARK_STAND_IN void TrainingObject::AddInLine(Dog*) { Missing("TrainingObject::AddInLine"); }
DOGPARK_STAND_IN void TrainingObject::MoveOutTrain(Dog*) { Missing("TrainingObject::MoveOutTrain"); }

}  // namespace dogpark
