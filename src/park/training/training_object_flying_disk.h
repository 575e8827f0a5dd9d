#pragma once
// TrainingObject_FlyingDisk: the flying-disk field. It is a field of six lanes; a dog given
// a spot takes the first free lane, runs in along the lane's entry path and trains at its
// end: the dog leaps for the disk, every coach of the lane throws, and the disk of the
// reward band in the dog's size flies, all at the dog's animation speed. When the training
// ends the lane is freed at once and the dog runs out along the lane's exit path to the
// facility's exit node.
//
// Looks: a lane's group shows once the capacity reaches it; a lock sign (Levels[k]) stands
// at lane k + 1 until the reward level allows that capacity upgrade; only the coach of the
// current band is in view, the others wait at HidePos. A coach carries its band's lane
// dressing, so the lane grows richer with the band.
//
// The template supplies six lanes, five coaches and five items per lane, a TrainingPos
// transform per lane (the buy-a-place hint goes to its x) and five Levels objects.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/core/ref.h"
#include "foundation/keyed_list.h"
#include "park/training/training_object.h"
#include "park/training/training_walks.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace dogpark {

class TrainingObject_FlyingDisk;

// The disk of one reward band on one lane, in the three sizes.
struct FlyDiskElement_Item {
  engine::Ref<engine::Animator> AnimatorItemL;
  engine::Ref<engine::Animator> AnimatorItemM;
  engine::Ref<engine::Animator> AnimatorItemS;

  bool operator==(const FlyDiskElement_Item& other) const = default;
};

// One lane. The last point of StartPath is where the dog trains. The parent of coach 0's
// object is the lane's group, shown or hidden as a whole.
struct FlyDiskElement {
  static constexpr int Bands = 5;

  training_walks::Points StartPath;
  training_walks::Points EndPath;
  std::array<engine::Ref<engine::Animator>, Bands> AnimatorsCoach{};  // index = reward band
  std::array<FlyDiskElement_Item, Bands> Items{};                     // index = reward band

  bool operator==(const FlyDiskElement& other) const = default;
};

// The prop handler of one dog: shows the disk of its size and keeps it at the dog's pace.
class FlyDiskElementItemStrategy {
 public:
  FlyDiskElementItemStrategy(dogpark::TrainingObject_FlyingDisk* facility, dogpark::Dog* dog);
  virtual ~FlyDiskElementItemStrategy();

  engine::Ref<dogpark::TrainingObject_FlyingDisk> TrainingObject_FlyingDisk;
  dogpark::Dog* Dog = nullptr;
  engine::Disposable ItemRoutine;

  // A new handler for the dog's size; null for a size the field has no disk for.
  static std::shared_ptr<FlyDiskElementItemStrategy> GetStrategy(dogpark::TrainingObject_FlyingDisk* facility,
                                                                 dogpark::Dog* dog);

  // Shows and plays the disk of the item at index (the reward band) on the dog's lane.
  virtual void ShowItem(int index) = 0;
  // Stops the speed following; the exit walk hides the disk.
  void ClearItem();

 protected:
  void Show(int index, engine::Ref<engine::Animator> FlyDiskElement_Item::*size, const char* state);
};

class FlyDiskElementItemStrategy_S : public FlyDiskElementItemStrategy {
 public:
  using FlyDiskElementItemStrategy::FlyDiskElementItemStrategy;
  void ShowItem(int index) override;
};

class FlyDiskElementItemStrategy_M : public FlyDiskElementItemStrategy {
 public:
  using FlyDiskElementItemStrategy::FlyDiskElementItemStrategy;
  void ShowItem(int index) override;
};

class FlyDiskElementItemStrategy_L : public FlyDiskElementItemStrategy {
 public:
  using FlyDiskElementItemStrategy::FlyDiskElementItemStrategy;
  void ShowItem(int index) override;
};

class TrainingObject_FlyingDisk : public TrainingObject {
 public:
  static constexpr int LaneCount = 6;
  static constexpr const char* CoachThrow = "Frisbee";
  static constexpr const char* CoachIdle = "Idle";

  // ---- set on the template ----
  std::vector<FlyDiskElement> FlyDiskElements;  // one per lane, in lane order

  // Where a coach of another band waits, out of sight; its object stays active.
  glm::vec3 HidePos{0.0f, -10000.0f, 0.0f};
  training_walks::Walks TrainingPosRoutines;       // entry walks
  KeyedList<Dog*, FlyDiskElement> UsedElement;     // reserved lanes
  training_walks::Walks TrainingEnterPosRoutines;  // exit walks
  KeyedList<Dog*, std::shared_ptr<FlyDiskElementItemStrategy>> FlyDiskElementItemStrategys;
  KeyedList<Dog*, std::vector<engine::Disposable>> CoachRoutines;

  void Start() override;

  void CheckShowSpaceTip() override;
  glm::vec3 GetLinePos(int i) const override;
  void GoTrainingPos(Dog* dog) override;
  void GoTrainingEnterPos(Dog* dog) override;
  void AfterTraining(Dog* dog) override;
  void CheckSpace() override;
  void CheckRewardLevel() override;
  void Training(Dog* dog) override;
  void ClearTraining() override;

  void HideAllItem();
  void ShowItem(Dog* dog);
  void ShowCoach(Dog* dog);
  engine::Disposable UpdateAnimatorItemSpeed(Dog* dog, engine::Animator* animator);
  engine::Disposable UpdateAnimatorCoach(Dog* dog, engine::Animator* animator);

  // The coach in view at a reward level: -1 below Level1, else its band.
  int CoachInView() const;

 protected:
  using TrainingObject::EnumeratorTrainingEnterPos;
  using TrainingObject::EnumeratorTrainingPos;
  // The entry and exit walks along one lane's contents.
  engine::Routine EnumeratorTrainingPos(engine::Ref<TrainingObject> self, Dog* dog, FlyDiskElement element);
  engine::Routine EnumeratorTrainingEnterPos(engine::Ref<TrainingObject> self, Dog* dog,
                                             FlyDiskElement element);
};

}  // namespace dogpark
