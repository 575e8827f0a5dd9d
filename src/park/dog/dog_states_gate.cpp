// The dog from its arrival to its plan: the walk to the gate-choice point, the choice of a
// gate, the line, the service and the fee, the refused dog's turn towards the station, and
// the plan of facilities.
#include <memory>

#include "data/state/player_data_system.h"
#include "data/tables/park_tables.h"
#include "data/tables/route_tables.h"
#include "data/tables/training_tables.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/transform.h"
#include "foundation/assets/resource_station.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "meta/offers/skip_systems.h"
#include "meta/tutorial/tutorial_system.h"
#include "park/dog/dog.h"
#include "park/dog/dog_states.h"
#include "park/training/training_object.h"

namespace dogpark {

namespace {
// A gate's key alone names its serving spot; with this suffix it names the node where an arriving
// dog ends its walk. Gate G1 would have the nodes G1 and G1S.
constexpr const char* FrontSuffix = "S";
constexpr const char* RefusedTurn = "Leave3";
constexpr float SecondsPerMinute = 60.0f;
constexpr float RunAfterGate = 0.1f;  // seconds before the served dog breaks into a run

GateObject* Gates() { return GameSystem::Instance().GateObject; }

// Without gates nobody can be admitted: the dog turns to the station at once.
void LeaveWithoutGate(Dog& dog) {
  engine::Log::Error("No gate for dog {0} at {1}: it leaves by the station", dog.ID, dog.CurrentNodeKey);
  dog.SetState(eDogState::MoveToStationPos);
}
}  // namespace

// ---------------------------------------------------------------- 2, 3, 4

void DogState_ChooseGate::StateStart() {
  GateObject* gates = Gates();
  const std::string gateID = gates ? gates->MinCountGate() : std::string();
  if (gateID.empty()) {
    LeaveWithoutGate(Dog);
    return;
  }
  Dog.GateID = gateID;
  Dog.SetState(eDogState::MoveToGate, Dog.CurrentNodeKey, Dog.GateID + FrontSuffix);
}

void DogState_MoveToGate::StateEnd() { TutorialSystem::Instance().DoneStep("MoveToGate"); }

// Three outcomes: a locked gate or a full line sends the dog away over the Leave route, an empty
// line takes it straight to the service, and anything else makes it queue.
void DogState_CheckGate::StateStart() {
  GateObject* gates = Gates();
  if (!gates) {
    LeaveWithoutGate(Dog);
    return;
  }
  const std::string front = Dog.GateID + FrontSuffix;
  if (!PlayerDataSystem::Instance().GetGateValueState(Dog.GateID).IsUnlock) {
    Dog.SetState(eDogState::Leave, front, RefusedTurn);
    return;
  }
  eDogState next = eDogState::WaitGateCD;
  if (gates->IsLineHaveObject(Dog.GateID)) {
    if (gates->IsFull(Dog.GateID)) {
      Dog.SetState(eDogState::Leave, front, RefusedTurn);
      return;
    }
    next = eDogState::WaitGateLine;
  }
  // Joins only after the line was examined, or the dog would find itself there and never go
  // straight to the service. It still joins before the switch, because WaitGateLine asks for its
  // index as soon as it starts.
  gates->AddInLine(Dog.GateID, &Dog);
  Dog.SetState(next);
}

// ---------------------------------------------------------------- 5: the line

void DogState_WaitGateLine::StateStart() {
  if (GateObject* gates = Gates()) gates->RegisterGateLine(this);
  GatePos = Dog.PathNodeTable ? Dog.PathNodeTable->Pos(Dog.GateID) : glm::vec3(0.0f);
  // Called by hand to get the first slot. GatePos has to be set by now, since the slot is measured
  // from it.
  OnGateLineChange(Dog.GateID);
}

// Runs for changes at every gate, hence the filter on the dog's own. Without a gate object the
// index falls to 0, so the dog heads for the front slot instead of waiting on a line nobody moves.
void DogState_WaitGateLine::OnGateLineChange(const std::string& gateID) {
  if (gateID != Dog.GateID) return;
  GateObject* gates = Gates();
  LineIndex = gates ? gates->IndexInLine(Dog.GateID, &Dog) : 0;
  // The line extends along +x from the gate. With the gate at x = 10, index 0 stands at 12.5,
  // index 1 at 15.5 and index 2 at 18.5.
  LinePos = glm::vec3(GatePos.x + LineSpaceAdd + LineSpace * static_cast<float>(LineIndex), 0.0f, GatePos.z);
}

void DogState_WaitGateLine::StateUpdate() {
  Dog.MoveToTarget(LinePos);
  // Faces the gate rather than the slot, so the dog looks towards the gate while it shuffles up.
  Dog.FaceDirect(Dog.TransformRoot->Position(), GatePos);
  if (LineIndex == 0 && dogpark::Dog::SamePos(Dog.TransformRoot->Position(), LinePos))
    Dog.SetState(eDogState::WaitGateCD);
  Dog.PlayIdle(dogpark::Dog::SamePos(Dog.TransformRoot->Position(), LinePos));
}

void DogState_WaitGateLine::StateEnd() {
  if (GateObject* gates = Gates()) gates->UnRegisterGateLine(this);
}

// ---------------------------------------------------------------- 6: the service

DogState_WaitGateCD::DogState_WaitGateCD(dogpark::Dog& dog) : DogState_CD(dog) {}

DogState_WaitGateCD::~DogState_WaitGateCD() { *alive_ = false; }

// Does not call the base StateStart, which would show the ring at once; here the dog must first
// walk to the spot, and StateUpdate shows the ring there.
void DogState_WaitGateCD::StateStart() {
  if (GateObject* gates = Gates()) {
    gates->RegisterGateValue(this);
    registered_ = true;
  }
  GatePos = Dog.PathNodeTable ? Dog.PathNodeTable->Pos(Dog.GateID) : glm::vec3(0.0f);
  SetCD();
}

// Runs at the start and again whenever a gate value changes. The timer pauses until the table has
// arrived, but Timer keeps its angle: a dog half served at CD = 6 that gets CD = 3 has 1.5 seconds
// left.
void DogState_WaitGateCD::SetCD() {
  IsSetCD = false;
  engine::Task<std::shared_ptr<GateSpeedTable>> load = ResourceStation::LoadJson<GateSpeedTable>();
  std::weak_ptr<bool> alive = alive_;
  load.Then([this, alive, load] {
    if (alive.expired() || !*alive.lock()) return;
    if (load.IsFaulted()) {
      load.MarkObserved();
      engine::Log::Error("Gate {0}: no speed table, the dog is served at the default pace", Dog.GateID);
      // CD keeps its last value, 5 if no table was ever applied. The flag must be set even so, or
      // the timer would never run.
      IsSetCD = true;
      return;
    }
    ApplySpeed(*load.Result());
  });
}

// Speed counts dogs per minute, so a speed of 12 gives a stay of 5 seconds.
void DogState_WaitGateCD::ApplySpeed(const GateSpeedTable& speeds) {
  const int level = PlayerDataSystem::Instance().GetGateValueState(Dog.GateID).TimeLevel;
  const float speed = speeds.Speed(std::to_string(level));
  if (speed > 0.0f) {
    CD = SecondsPerMinute / speed;
  } else {
    // A level the table lacks would hold the gate shut for ever.
    engine::Log::Error("Gate {0}: no speed for level {1}", Dog.GateID, level);
  }
  // Comes after the table so that the boost wins. Dividing by a CD of 0 makes the timer step
  // infinite, and the service ends on the first frame that counts.
  if (GameSystem::GateSkipSystem().IsAct()) CD = 0;
  IsSetCD = true;
}

void DogState_WaitGateCD::OnGateValueChange() { SetCD(); }

void DogState_WaitGateCD::StateUpdate() {
  const glm::vec3 pos = Dog.TransformRoot->Position();
  if (dogpark::Dog::SamePos(pos, GatePos)) {
    Dog.PlayIdle(true);
    if (IsSetCD && TutorialSystem::Instance().CanGateCoolDown) {
      Dog.ShowCD(true);
      DogState_CD::StateUpdate();
    }
    return;
  }
  Dog.FaceDirect(Dog.TransformDogRoot->Position(), GatePos);
  Dog.MoveToTarget(GatePos);
  Dog.PlayIdle(false);
}

// The hand-over order matters: the next walk starts before the fee is paid, and the dogs
// behind move up after it.
void DogState_WaitGateCD::CDEnd() {
  engine::Ref<dogpark::Dog> dog = &Dog;
  Common::Timer(RunAfterGate, [dog] {
    if (dog) dog->PlayIdle(false);
  });
  Dog.CurrentNodeKey = Dog.GateID;
  const std::string gateID = Dog.GateID;
  // SetState runs StateEnd, which would unregister at once. With the flag cleared it does nothing,
  // and this copy remembers that the observer still has to come off.
  const bool wasRegistered = registered_;
  registered_ = false;  // taken off below, in its place in the order
  Dog.SetState(eDogState::ChooseTraining);
  if (GateObject* gates = Gates()) {
    gates->GetMoney(Dog);
    gates->MoveOutLine(gateID);
    gates->OpenDoor(gateID);
    if (wasRegistered) gates->UnRegisterGateValue(this);
  }
  DogState_CD::CDEnd();
  TutorialSystem::Instance().DoneStep("DoGateEnd");
}

// Does the unregistering when the service is cut short, as when ClearAllDog sets every dog to
// None.
void DogState_WaitGateCD::StateEnd() {
  if (!registered_) return;
  registered_ = false;
  if (GateObject* gates = Gates()) gates->UnRegisterGateValue(this);
}

// ---------------------------------------------------------------- 8: the plan

void DogState_ChooseTraining::StateStart() {
  // Facilities come first: a truck is added only to a plan that has one, and after the shuffle,
  // which could otherwise move it to the front.
  CheckTraining();
  CheckFoodTruck();
  Dog.CheckTrainingEnd(false);
}

void DogState_ChooseTraining::CheckTraining() {
  PlayerDataSystem& save = PlayerDataSystem::Instance();
  for (const auto& [id, facility] : GameSystem::TrainingObjects()) {
    if (!facility) continue;
    if (!save.GetTrainingValueState(id).IsUnlock || facility->IsFull()) continue;
    if (!Dog.TrainingTable || !Dog.TrainingTable->CanUse(id)) continue;
    Dog.Trainings.push_back(id);
  }
  Common::RandomSort(Dog.Trainings);
}

void DogState_ChooseTraining::CheckFoodTruck() {
  if (Dog.Trainings.empty() || !Dog.FoodTruckTable || !Dog.FoodTruckValueTable) return;
  engine::Random& rng = engine::Runtime::Current().Rng();
  if (rng.Value() > Dog.FoodTruckValueTable->UsePer()) return;
  const std::string truck = Common::GetRandomElement(Dog.FoodTruckTable->GetUnlockFoodTruckList());
  const int count = static_cast<int>(Dog.Trainings.size());
  // After the first facility; before the last one unless it is the only one.
  const int at = Common::CheckValid_Int(rng.Range(1, count), 1, count);
  // With one facility the index is 1, the end of the list, so the truck follows it. An empty key
  // means no truck was picked and the plan stays as it is.
  if (!truck.empty()) Dog.Trainings.insert(Dog.Trainings.begin() + at, truck);
}

}  // namespace dogpark
