/*
 * Runs a dog's visit to the stage as a chain of steps, each started by the one before.
 * GoTrainingPos reserves a toy in UsedElement and starts the entry walk, whose arrival switches
 * the dog to DoTraining. Training then plays the act and shows the toy through a size-specific
 * handler, and AfterTraining starts the exit walk and gives the toy back. The handlers find their
 * toy through UsedElement, so a reservation has to last until ClearItem has run.
 */
#include "park/training/training_object_talent.h"

#include <string>

#include "data/tables/park_tables.h"
#include "data/tables/training_tables.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "park/dog/dog.h"
#include "park/training/training_walks.h"

namespace dogpark {

namespace walks = training_walks;

namespace {

// The head of the line and every performer face -x, into the stage.
constexpr glm::vec3 FacingStage{0, -90, 0};

// Null entries are skipped, so the Levels and LevelLocks lists may have gaps.
void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// ---------------------------------------------------------------- toy handlers

TalentElementItemStrategy::TalentElementItemStrategy(dogpark::TrainingObject_Talent* facility,
                                                     dogpark::Dog* dog)
    : TrainingObject_Talent(facility), Dog(dog) {}

TalentElementItemStrategy::~TalentElementItemStrategy() = default;

std::shared_ptr<TalentElementItemStrategy> TalentElementItemStrategy::GetStrategy(
    dogpark::TrainingObject_Talent* facility, dogpark::Dog* dog) {
  switch (dog->DogSize()) {
    case eDogSize::S:
      return std::make_shared<TalentElementItemStrategy_S>(facility, dog);
    case eDogSize::M:
      return std::make_shared<TalentElementItemStrategy_M>(facility, dog);
    case eDogSize::L:
      return std::make_shared<TalentElementItemStrategy_L>(facility, dog);
  }
  // Training accepts null and plays the dog's act without a toy.
  return nullptr;
}

// The state name is the size name followed by the number: "M" with index 3 plays "M3". A dog
// without a reserved toy gets nothing shown, and ItemRoutine stays as it was.
void TalentElementItemStrategy::Show(const char* sizeName, int index) {
  const TalentElement* toy = TrainingObject_Talent->UsedElement.find(Dog);
  if (!toy || !toy->AnimatorPuppytoy) return;
  engine::Animator& animator = *toy->AnimatorPuppytoy;
  animator.Owner().SetActive(true);
  // From the start: the toy's act runs beside the dog's, which starts now too.
  animator.Play(sizeName + std::to_string(index), 0, 0);
  ItemRoutine = TrainingObject_Talent->UpdateAnimatorPuppytoy(Dog, &animator);
}

// The facility still holds the dog's toy when this runs.
void TalentElementItemStrategy::ClearItem() {
  const TalentElement* toy = TrainingObject_Talent->UsedElement.find(Dog);
  if (toy && toy->AnimatorPuppytoy) toy->AnimatorPuppytoy->Owner().SetActive(false);
  // Disposed even when no toy was found, so the speed routine doesn't depend on the reservation.
  ItemRoutine.Dispose();
}

// ---------------------------------------------------------------- the visit

glm::quat TrainingObject_Talent::GetFirstRotate() const { return engine::Transform::FromEuler(FacingStage); }

void TrainingObject_Talent::Start() { HideAllItem(); }

void TrainingObject_Talent::HideAllItem() {
  for (const TalentElement& toy : TalentElements)
    if (toy.AnimatorPuppytoy) toy.AnimatorPuppytoy->Owner().SetActive(false);
}

engine::Disposable TrainingObject_Talent::UpdateAnimatorPuppytoy(Dog* dog, engine::Animator* animator) {
  return walks::StartFollowSpeed(dog, {animator}, this);
}

// Takes the first toy no other dog holds. With toys A, B and C, and A and C held, the dog gets B.
void TrainingObject_Talent::GoTrainingPos(Dog* dog) {
  const TalentElement* toy = walks::FirstFree(TalentElements, UsedElement);
  if (!toy) {
    // Unreachable with a toy per place; a dog must not stand at the gate for ever.
    GiveUpSpot(dog, "no toy is free");
    return;
  }
  // Reserved before the walk starts: the first step runs inside Start, and a dog already on the
  // start point reaches the stage there and then.
  UsedElement.set(dog, *toy);
  walks::Start(TrainingPosRoutines, dog, EnumeratorTrainingPos(this, dog), this);
}

engine::Routine TrainingObject_Talent::EnumeratorTrainingPos(engine::Ref<TrainingObject>, Dog* dog) {
  walks::Walk in;
  if (TransformStartPos) in.path.push_back(&TransformStartPos->Owner());
  walks::Points spots;
  // A null spot is kept as an empty entry, which makes AllThere fail and so stops the dog from
  // being set on the stage.
  for (engine::Transform* spot : TrainingPos) spots.push_back(spot ? &spot->Owner() : nullptr);
  in.guarded = true;
  // Replaces the default check, which would look only at the start point in the path. The test for
  // an empty list is needed because AllThere accepts one, while arrived reads spots.front().
  in.stillThere = [spots] { return !spots.empty() && walks::AllThere(spots); };
  in.arrived = [dog, spots] {
    // Only the model goes onto the stage: the root stays at the start point.
    dog->TransformDogRoot->SetRotation(engine::Transform::FromEuler(FacingStage));
    dog->TransformDogRoot->SetPosition(spots.front()->GetTransform().Position());
    dog->SetState(eDogState::DoTraining);
  };
  return walks::Run(this, dog, std::move(in), &TrainingPosRoutines);
}

// RewardBand counts from 0 and the acts from 1: band 2 plays act "3" for the dog, and "S3" for the
// toy of a small one.
void TrainingObject_Talent::Training(Dog* dog) {
  const int act = RewardBand() + 1;
  dog->PlayAnimateTalent(std::to_string(act));
  std::shared_ptr<TalentElementItemStrategy> toy = TalentElementItemStrategy::GetStrategy(this, dog);
  if (toy) {
    // Kept per dog so that AfterTraining or ClearTraining can later hide the toy and stop its
    // routine.
    TalentElementItemStrategys.set(dog, toy);
    toy->ShowItem(act);
  }
  TrainingObject::Training(dog);
}

void TrainingObject_Talent::AfterTraining(Dog* dog) {
  if (TransformEndPos) dog->TransformRoot->SetPosition(TransformEndPos->Position());
  // The entry walk moved the model away from its root. Clearing the local offset and rotation
  // brings it back onto the root, which the exit walk relies on, as it measures arrival by the
  // model's position.
  dog->TransformDogRoot->SetLocalPosition(glm::vec3(0));
  dog->TransformDogRoot->SetLocalRotation(glm::quat(1, 0, 0, 0));
  // The exit walk waits a frame before handing the dog back, so the toy is cleared and freed below
  // before the dog goes on.
  GoTrainingEnterPos(dog);
  if (std::shared_ptr<TalentElementItemStrategy>* toy = TalentElementItemStrategys.find(dog)) {
    (*toy)->ClearItem();
    TalentElementItemStrategys.erase(dog);
  }
  UsedElement.erase(dog);
}

void TrainingObject_Talent::GoTrainingEnterPos(Dog* dog) {
  walks::Start(TrainingEnterPosRoutines, dog, EnumeratorTrainingEnterPos(this, dog), this);
}

// AfterTraining has put the dog on the end point: the walk only waits one frame there, as
// the dog's state has only just been set to leave.
engine::Routine TrainingObject_Talent::EnumeratorTrainingEnterPos(engine::Ref<TrainingObject>, Dog* dog) {
  walks::Walk out;
  if (TransformEndPos) out.path.push_back(&TransformEndPos->Owner());
  out.waitFrames = 1;
  out.arrived = [dog] { walks::HandBack(*dog); };
  return walks::Run(this, dog, std::move(out), &TrainingEnterPosRoutines);
}

// ---------------------------------------------------------------- looks

void TrainingObject_Talent::CheckSpace() { TrainingObject::CheckSpace(); }

// Levels accumulate while only one lock shows. With thresholds 0, 10, 20, 30 and 40, a reward of
// 25 shows Levels 0 to 2. Levels may hold at most five entries, one per threshold.
void TrainingObject_Talent::CheckRewardLevel() {
  TrainingObject::CheckRewardLevel();
  const int reward = RewardLevel();
  const int thresholds[5] = {TrainingValueTable->Level1(), TrainingValueTable->Level2(),
                             TrainingValueTable->Level3(), TrainingValueTable->Level4(),
                             TrainingValueTable->Level5()};
  for (size_t k = 0; k < Levels.size(); ++k) Show(Levels[k], reward >= thresholds[k]);
  const int band = RewardBand();
  // With four locks, band 4 matches none of them and they are all hidden.
  for (size_t k = 0; k < LevelLocks.size(); ++k) Show(LevelLocks[k], static_cast<int>(k) == band);
}

// Walks stop first, so none can arrive during the clean-up. The toys are hidden while UsedElement
// still names them, and only then are the reservations dropped.
void TrainingObject_Talent::ClearTraining() {
  walks::StopAll(TrainingPosRoutines);
  walks::StopAll(TrainingEnterPosRoutines);
  for (auto& [dog, toy] : TalentElementItemStrategys) toy->ClearItem();
  TalentElementItemStrategys.clear();
  UsedElement.clear();
  TrainingObject::ClearTraining();
}

}  // namespace dogpark
