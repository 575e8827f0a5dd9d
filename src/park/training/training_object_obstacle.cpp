#include "park/training/training_object_obstacle.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "park/dog/dog.h"

namespace dogpark {

namespace {

// The head of the line looks into the course; the dog starts the course facing the same
// way, and comes off it turned round, towards the exit.
constexpr glm::vec3 LineHeadEuler{0, -90, 0};
constexpr glm::vec3 CourseEuler{0, -90, 0};
constexpr glm::vec3 FinishEuler{0, 180, 0};

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

glm::quat TrainingObject_Obstacle::GetFirstRotate() const {
  return engine::Transform::FromEuler(LineHeadEuler);
}

// ---------------------------------------------------------------- the visit

void TrainingObject_Obstacle::GoTrainingPos(Dog* dog) {
  engine::Disposable walk = engine::Runtime::Current().StartRoutine(EnumeratorTrainingPos(this, dog), this);
  if (walk.IsRunning()) TrainingPosRoutines.set(dog, walk);
}

engine::Routine TrainingObject_Obstacle::EnumeratorTrainingPos(engine::Ref<TrainingObject> self, Dog* dog) {
  while (self && dog && TransformStartPos) {
    const glm::vec3 start = TransformStartPos->Position();
    if (Dog::SamePos(dog->TransformDogRoot->Position(), start)) break;
    dog->MoveToTarget(start);
    dog->FaceDirect(dog->TransformRoot->Position(), start);
    co_await engine::NextFrame();
  }
  if (!self) co_return;
  TrainingPosRoutines.erase(dog);
  for (engine::Transform* spot : TrainingPos) {
    if (spot) continue;
    // The game never takes the course away from a standing facility; should it happen, the
    // dog gives its place up and goes on rather than standing at the start for ever.
    engine::Log::Error("{0}: the course spot is gone; the dog goes on", ID);
    MoveOutTrain(dog);
    dog->CheckTrainingEnd(true);
    MoveOutLine();
    co_return;
  }
  if (TrainingPos.empty()) co_return;
  // Only the model goes onto the course: the root stays at the start point.
  dog->TransformDogRoot->SetRotation(engine::Transform::FromEuler(CourseEuler));
  dog->TransformDogRoot->SetPosition(TrainingPos[0]->Position());
  dog->SetState(eDogState::DoTraining);
}

void TrainingObject_Obstacle::Training(Dog* dog) {
  dog->PlayAnimateObstacle(std::to_string(RewardBand() + 1));
  TrainingObject::Training(dog);
}

void TrainingObject_Obstacle::AfterTraining(Dog* dog) {
  if (TransformEndPos) dog->TransformRoot->SetPosition(TransformEndPos->Position());
  dog->TransformDogRoot->SetLocalPosition(glm::vec3(0));
  dog->TransformDogRoot->SetRotation(engine::Transform::FromEuler(FinishEuler));
  GoTrainingEnterPos(dog);
}

void TrainingObject_Obstacle::GoTrainingEnterPos(Dog* dog) {
  engine::Disposable walk =
      engine::Runtime::Current().StartRoutine(EnumeratorTrainingEnterPos(this, dog), this);
  if (walk.IsRunning()) TrainingEnterPosRoutines.set(dog, walk);
}

// One frame at the end point first: the dog's state has only just been set to leave.
engine::Routine TrainingObject_Obstacle::EnumeratorTrainingEnterPos(engine::Ref<TrainingObject> self,
                                                                    Dog* dog) {
  co_await engine::NextFrame();
  if (!self) co_return;
  TrainingEnterPosRoutines.erase(dog);
  dog->CurrentNodeKey += "E";
  dog->CheckTrainingEnd(true);
}

// ---------------------------------------------------------------- looks

void TrainingObject_Obstacle::CheckSpace() { TrainingObject::CheckSpace(); }

void TrainingObject_Obstacle::CheckRewardLevel() {
  CheckShowSpaceTip();
  const int band = RewardBand();
  for (size_t k = 0; k < Levels.size(); ++k) Show(Levels[k], static_cast<int>(k) <= band);
  Show(Turnon1, Turnon1Shown(band));
  Show(Turnon2, Turnon2Shown(band));
  Show(Turnon3, Turnon3Shown(band));
}

void TrainingObject_Obstacle::ClearTraining() {
  for (auto& [dog, walk] : TrainingPosRoutines) walk.Dispose();
  TrainingPosRoutines.clear();
  for (auto& [dog, walk] : TrainingEnterPosRoutines) walk.Dispose();
  TrainingEnterPosRoutines.clear();
  TrainingObject::ClearTraining();
}

}  // namespace dogpark
