// The dog at a training facility: the admission check on arrival, the line, the walk to a
// spot, the training (paid at its start) and the walk out. The facility owns the line, the
// spots and the walks, and moves the dog on; the dog finds it by its CurrentNodeKey.
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "foundation/game_system.h"
#include "meta/offers/skip_systems.h"
#include "meta/tutorial/tutorial_system.h"
#include "park/dog/dog.h"
#include "park/dog/dog_states.h"
#include "park/training/training_object.h"

namespace dogpark {

namespace {
// The model's child that travels with the body during a training: the ring hangs from it.
constexpr size_t RingAnchorChild = 1;
constexpr float SkipPace = 2.0f;  // the training-skip boost runs time twice as fast

TrainingObject* FacilityAt(const std::string& id) {
  TrainingObject* const* found = GameSystem::TrainingObjects().find(id);
  return found ? *found : nullptr;
}

// The facility went away while the dog was its guest: the dog walks on with its plan.
void LostFacility(Dog& dog) {
  engine::Log::Error("Facility {0} is gone: dog {1} walks on", dog.CurrentNodeKey, dog.ID);
  dog.CheckTrainingEnd(true);
}
}  // namespace

void DogState_CheckTraining::StateStart() {
  TrainingObject* facility = FacilityAt(Dog.CurrentNodeKey);
  if (facility && !facility->IsFull()) {
    Dog.SetState(facility->IsTrainFull() ? eDogState::WaitTrainingLine : eDogState::MoveToTrainingSpot);
    return;
  }
  Dog.CheckTrainingEnd(true);
}

void DogState_WaitTrainingLine::StateStart() {
  if (TrainingObject* facility = FacilityAt(Dog.CurrentNodeKey))
    facility->AddInLine(&Dog);
  else
    LostFacility(Dog);
}

void DogState_MoveToTrainingSpot::StateStart() {
  if (TrainingObject* facility = FacilityAt(Dog.CurrentNodeKey))
    facility->AddInTrain(&Dog);
  else
    LostFacility(Dog);
}

void DogState_DoTraining::SetCD() {
  if (TrainingObject* facility = FacilityAt(Dog.CurrentNodeKey)) {
    CD = facility->GetTrainingTime();
    DefaultCD = facility->GetDefaultTrainingTime();
  }
}

void DogState_DoTraining::StateStart() {
  SetCD();
  if (TrainingObject* facility = FacilityAt(Dog.CurrentNodeKey)) facility->Training(&Dog);
  engine::SceneObject* model = Dog.ObjectModel.Get();
  if (model && model->ChildCount() > RingAnchorChild)
    Dog.SetSpriteCDParent(&model->Child(RingAnchorChild)->GetTransform());
  TutorialSystem::Instance().DoneStep("DoTraining");
}

float DogState_DoTraining::deltaTime() {
  Dog.FixSpriteCDRotation();
  if (!TutorialSystem::Instance().CanTrainingCoolDown) {
    Dog.SetAnimateSpeed(1.0f);
    return 0.0f;
  }
  Dog.ShowCD(true);
  const float pace = CD / DefaultCD;
  const float frame = engine::Runtime::Current().Time().deltaTime;
  if (GameSystem::TrainingSkipSystem().IsAct()) {
    Dog.SetAnimateSpeed(pace / SkipPace);
    return SkipPace * frame;
  }
  Dog.SetAnimateSpeed(pace);
  return frame;
}

// The freed spot goes to the head of the line in the same frame.
void DogState_DoTraining::CDEnd() {
  TrainingObject* facility = FacilityAt(Dog.CurrentNodeKey);
  Dog.SetSpriteCDParent(Dog.TransformRoot);
  Dog.SetAnimateSpeed(1.0f);
  Dog.FinishTrainings.push_back(Dog.CurrentNodeKey);
  Dog.SetState(eDogState::MoveToTrainingEnter, Dog.CurrentNodeKey);
  Dog.PlayIdle(false);
  if (facility) {
    facility->MoveOutTrain(&Dog);
    facility->MoveOutLine();
  }
  DogState_CD::CDEnd();
  TutorialSystem::Instance().DoneStep("DoTrainingEnd");
}

void DogState_MoveToTrainingEnter::StateStart() {
  if (TrainingObject* facility = FacilityAt(Dog.CurrentNodeKey))
    facility->AfterTraining(&Dog);
  else
    LostFacility(Dog);
}

}  // namespace dogpark
