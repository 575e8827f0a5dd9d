// Weak stand-ins for the operations of the gates, the station and the training facilities
// that the dog calls directly, so that the dog links before their own code is in the
// build. The real definitions replace them at link time; until then none of those objects
// can exist, and a call here only says that something is wired wrongly. The virtual
// members are here too: their weak definitions make the classes' type records weak, which
// the sanitizer's type checks of the dog's calls need.
#include <string>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/ui/event_system.h"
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

DOGPARK_STAND_IN void GateObject::OnCD(eCoolDownStateNow, std::type_index) { Missing("GateObject::OnCD"); }

DOGPARK_STAND_IN void StationObject::AddInStation(Dog&) { Missing("StationObject::AddInStation"); }
DOGPARK_STAND_IN StationValueRef StationObject::DogInStationValue(const Dog*) const {
  Missing("StationObject::DogInStationValue");
  return {};
}
DOGPARK_STAND_IN void StationObject::DoLeave(const StationValueRef&) { Missing("StationObject::DoLeave"); }

DOGPARK_STAND_IN void StationObject::UpdateDo() { Missing("StationObject::UpdateDo"); }
DOGPARK_STAND_IN bool StationObject::IsActive() { return false; }
DOGPARK_STAND_IN void StationObject::Start() { Missing("StationObject::Start"); }
DOGPARK_STAND_IN void StationObject::OnDestroy() {}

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
DOGPARK_STAND_IN TrainingObject::~TrainingObject() {}
DOGPARK_STAND_IN void TrainingObject::MoveOutLine() { Missing("TrainingObject::MoveOutLine"); }
DOGPARK_STAND_IN glm::vec3 TrainingObject::GetLinePos(int) const { return glm::vec3(0.0f); }
DOGPARK_STAND_IN glm::quat TrainingObject::GetFirstRotate() const { return glm::quat(1, 0, 0, 0); }
DOGPARK_STAND_IN void TrainingObject::AddInTrain(Dog*) { Missing("TrainingObject::AddInTrain"); }
DOGPARK_STAND_IN void TrainingObject::GoTrainingPos(Dog*) { Missing("TrainingObject::GoTrainingPos"); }
DOGPARK_STAND_IN float TrainingObject::GetTrainingTime() const { return 0.0f; }
DOGPARK_STAND_IN float TrainingObject::GetDefaultTrainingTime() const { return 0.0f; }
DOGPARK_STAND_IN void TrainingObject::Training(Dog*) { Missing("TrainingObject::Training"); }
DOGPARK_STAND_IN void TrainingObject::AfterTraining(Dog*) { Missing("TrainingObject::AfterTraining"); }
DOGPARK_STAND_IN void TrainingObject::GoTrainingEnterPos(Dog*) {
  Missing("TrainingObject::GoTrainingEnterPos");
}
DOGPARK_STAND_IN void TrainingObject::CheckSpace() {}
DOGPARK_STAND_IN void TrainingObject::CheckRewardLevel() {}
DOGPARK_STAND_IN void TrainingObject::CheckShowSpaceTip() {}
DOGPARK_STAND_IN void TrainingObject::ClearTraining() {}
DOGPARK_STAND_IN void TrainingObject::OnPointerClick(engine::PointerEventData&) {}
DOGPARK_STAND_IN engine::Routine TrainingObject::EnumeratorLineUpPos(engine::Ref<TrainingObject>) {
  return engine::Routine();
}
DOGPARK_STAND_IN engine::Routine TrainingObject::EnumeratorTrainingPos(engine::Ref<TrainingObject>, Dog*) {
  return engine::Routine();
}
DOGPARK_STAND_IN engine::Routine TrainingObject::EnumeratorTrainingEnterPos(engine::Ref<TrainingObject>,
                                                                            Dog*) {
  return engine::Routine();
}

}  // namespace dogpark
