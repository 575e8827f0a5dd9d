#include "park/training/training_object_swimming.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "park/dog/dog.h"

namespace dogpark {

namespace {

// The head of the line and a dog set into the water both look into the pool.
constexpr glm::vec3 IntoPoolEuler{0, -90, 0};
// A dog back on the deck looks out, towards the exit gate, as its swim ends.
constexpr glm::vec3 OutOfPoolEuler{0, 90, 0};

}  // namespace

glm::quat TrainingObject_Swimming::GetFirstRotate() const {
  return engine::Transform::FromEuler(IntoPoolEuler);
}

// ---------------------------------------------------------------- the visit

void TrainingObject_Swimming::GoTrainingPos(Dog* dog) {
  training_walks::Start(TrainingPosRoutines, dog, EnumeratorTrainingPos(this, dog), this);
}

engine::Routine TrainingObject_Swimming::EnumeratorTrainingPos(engine::Ref<TrainingObject> self, Dog* dog) {
  // The spot is taken now, so that a spot destroyed during the walk is seen as gone.
  engine::Ref<engine::SceneObject> spot;
  if (!TrainingPos.empty() && TrainingPos[0]) spot = &TrainingPos[0]->Owner();
  training_walks::Walk walk;
  walk.path = EnterPath;
  // The model may still stand in the water from an earlier visit: the root is what walks.
  walk.measure = training_walks::Measure::Root;
  walk.guarded = true;
  walk.stillThere = [spot] { return static_cast<bool>(spot); };
  walk.arrived = [dog, spot] {
    dog->TransformDogRoot->SetRotation(engine::Transform::FromEuler(IntoPoolEuler));
    dog->TransformDogRoot->SetPosition(spot->GetTransform().Position());
    dog->SetState(eDogState::DoTraining);
  };
  return training_walks::Run(self, dog, std::move(walk), &TrainingPosRoutines);
}

void TrainingObject_Swimming::Training(Dog* dog) {
  dog->PlayAnimateSwimming(std::to_string(RewardBand() + 1));
  TrainingObject::Training(dog);
}

void TrainingObject_Swimming::AfterTraining(Dog* dog) {
  if (!EndPath.empty() && EndPath[0]) dog->TransformRoot->SetPosition(EndPath[0]->GetTransform().Position());
  dog->TransformDogRoot->SetLocalPosition(glm::vec3(0));
  dog->TransformDogRoot->SetRotation(engine::Transform::FromEuler(OutOfPoolEuler));
  GoTrainingEnterPos(dog);
}

void TrainingObject_Swimming::GoTrainingEnterPos(Dog* dog) {
  training_walks::Start(TrainingEnterPosRoutines, dog, EnumeratorTrainingEnterPos(this, dog), this);
}

// Ends on the last point of the exit path, which stands on the facility's exit node.
engine::Routine TrainingObject_Swimming::EnumeratorTrainingEnterPos(engine::Ref<TrainingObject> self,
                                                                    Dog* dog) {
  training_walks::Walk walk;
  walk.path = EndPath;
  walk.measure = training_walks::Measure::Root;
  walk.arrived = [dog] { training_walks::HandBack(*dog); };
  return training_walks::Run(self, dog, std::move(walk), &TrainingEnterPosRoutines);
}

// ---------------------------------------------------------------- looks

void TrainingObject_Swimming::CheckSpace() { TrainingObject::CheckSpace(); }

void TrainingObject_Swimming::CheckRewardLevel() {
  CheckShowSpaceTip();
  const int band = RewardBand();
  for (size_t k = 0; k < Levels.size(); ++k)
    if (Levels[k]) Levels[k]->SetActive(static_cast<int>(k) == band);
}

void TrainingObject_Swimming::ClearTraining() {
  training_walks::StopAll(TrainingPosRoutines);
  training_walks::StopAll(TrainingEnterPosRoutines);
  TrainingObject::ClearTraining();
}

}  // namespace dogpark
