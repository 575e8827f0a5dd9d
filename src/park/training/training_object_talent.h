#pragma once
// TrainingObject_Talent: the talent stage. Every dog walks to one start point, performs on
// the stage's one spot (TrainingPos[0]) with a toy of its own, and is put at one end point
// afterwards, from where it leaves one frame later. The dog's act for the reward band
// ("Talent1".."Talent5") carries its model round the stage; the toy's state, named by the
// dog's size and the band ("S1".."L5"), carries the toy beside it at the dog's pace.
//
// The decorations add up with the reward level, and one lock object stands for the next
// decoration still to earn.
#include <memory>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/core/ref.h"
#include "foundation/keyed_list.h"
#include "park/training/training_object.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
}  // namespace engine

namespace dogpark {

class TrainingObject_Talent;

// One toy of the stage: taken by a dog from its spot until its act is over.
struct TalentElement {
  engine::Animator* AnimatorPuppytoy = nullptr;
  bool operator==(const TalentElement& other) const { return AnimatorPuppytoy == other.AnimatorPuppytoy; }
};

// The toy handler of one dog on one stage. The subclasses differ only by the size name
// the toy's state begins with.
class TalentElementItemStrategy {
 public:
  TalentElementItemStrategy(dogpark::TrainingObject_Talent* facility, dogpark::Dog* dog);
  virtual ~TalentElementItemStrategy();

  dogpark::TrainingObject_Talent* TrainingObject_Talent;
  dogpark::Dog* Dog;
  engine::Disposable ItemRoutine;  // the toy's speed-following routine, once shown

  // Shows the dog's toy playing its size's state for band number index (1..5).
  virtual void ShowItem(int index) = 0;
  // Hides the dog's toy and stops its routine.
  void ClearItem();

  // The handler for the dog's size; null for a size it does not know.
  static std::shared_ptr<TalentElementItemStrategy> GetStrategy(dogpark::TrainingObject_Talent* facility,
                                                                dogpark::Dog* dog);

 protected:
  void Show(const char* sizeName, int index);
};

class TalentElementItemStrategy_S : public TalentElementItemStrategy {
 public:
  using TalentElementItemStrategy::TalentElementItemStrategy;
  void ShowItem(int index) override { Show("S", index); }
};
class TalentElementItemStrategy_M : public TalentElementItemStrategy {
 public:
  using TalentElementItemStrategy::TalentElementItemStrategy;
  void ShowItem(int index) override { Show("M", index); }
};
class TalentElementItemStrategy_L : public TalentElementItemStrategy {
 public:
  using TalentElementItemStrategy::TalentElementItemStrategy;
  void ShowItem(int index) override { Show("L", index); }
};

class TrainingObject_Talent : public TrainingObject {
 public:
  // ---- set on the template ----
  std::vector<engine::SceneObject*> LevelLocks;  // four: entry k shows at band k
  engine::Transform* TransformStartPos = nullptr;
  engine::Transform* TransformEndPos = nullptr;
  std::vector<TalentElement> TalentElements;  // the toys, in scene order

  KeyedList<Dog*, TalentElement> UsedElement;
  KeyedList<Dog*, engine::Disposable> TrainingPosRoutines;       // entry walks
  KeyedList<Dog*, engine::Disposable> TrainingEnterPosRoutines;  // exit walks
  KeyedList<Dog*, std::shared_ptr<TalentElementItemStrategy>> TalentElementItemStrategys;

  glm::quat GetFirstRotate() const override;
  void GoTrainingPos(Dog* dog) override;
  void GoTrainingEnterPos(Dog* dog) override;
  void AfterTraining(Dog* dog) override;
  void CheckSpace() override;
  void CheckRewardLevel() override;
  void Training(Dog* dog) override;
  void ClearTraining() override;

  // Every toy's object hidden.
  void HideAllItem();
  // Each frame, the toy's animator takes the dog's animation speed.
  engine::Disposable UpdateAnimatorPuppytoy(Dog* dog, engine::Animator* animator);

  void Start() override;

 protected:
  engine::Routine EnumeratorTrainingPos(engine::Ref<TrainingObject> self, Dog* dog) override;
  engine::Routine EnumeratorTrainingEnterPos(engine::Ref<TrainingObject> self, Dog* dog) override;
};

}  // namespace dogpark
