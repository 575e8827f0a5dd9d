#pragma once
// TrainingObject_Obedience: the obedience school. It has one lane per spot; a dog given a
// spot takes the first free lane, runs in along it, turns to face its coach and performs
// a trick chosen at random, which the lane's coach performs with it. When the training
// ends the lane is freed at once and the dog runs out along the lane's exit path.
//
// The look follows the reward band (one of the five Levels shows), the capacity (one child
// of each band decoration per bought spot), and, for the main building, the renovation
// count and the reward level.
//
// Lanes come from the template. A lane's band-4 paths lead up onto a stage: they must have
// as many points as the ground paths, because the walks count the ground path's points and
// swap to the stage path, point for point, once the band reaches 4.
#include <array>
#include <string>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/core/ref.h"
#include "foundation/keyed_list.h"
#include "park/training/training_object.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace dogpark {

// One lane: its four paths (points in walking order; the last entry point is where the dog
// trains) and its coaches, one under each band decoration.
struct ObedienceElement {
  std::vector<engine::Ref<engine::SceneObject>> Level1_4Path_Start;
  std::vector<engine::Ref<engine::SceneObject>> Level5Path_Start;
  std::vector<engine::Ref<engine::SceneObject>> Level1_4Path_End;
  std::vector<engine::Ref<engine::SceneObject>> Level5Path_End;
  std::vector<engine::Ref<engine::Animator>> AnimatorsCoach;

  bool operator==(const ObedienceElement& other) const;
};

// The main building's three looks after one number of renovations.
struct ObedienceMainLevel {
  engine::SceneObject* Level1 = nullptr;
  engine::SceneObject* Level2 = nullptr;
  engine::SceneObject* Level3 = nullptr;
};

class TrainingObject_Obedience : public TrainingObject {
 public:
  // The band at which the dogs train on the raised stage.
  static constexpr int StageBand = 4;
  static constexpr float StageHeight = 1.55f;
  static constexpr const char* CoachIdle = "Idle";

  // ---- set on the template ----
  std::vector<ObedienceMainLevel> MainLevels;     // index = renovation count
  std::vector<engine::SceneObject*> ObjectsText;  // [0] before, [1] from the sixth place's reward
  std::vector<ObedienceElement> Path;             // one per lane, in lane order

  KeyedList<Dog*, engine::Disposable> TrainingPosRoutines;       // entry walks
  KeyedList<Dog*, ObedienceElement> UsedElement;                 // reserved lanes
  KeyedList<Dog*, engine::Disposable> TrainingEnterPosRoutines;  // exit walks

  glm::quat GetFirstRotate() const override;
  void CheckShowSpaceTip() override;
  void GoTrainingPos(Dog* dog) override;
  void GoTrainingEnterPos(Dog* dog) override;
  void AfterTraining(Dog* dog) override;
  void CheckSpace() override;
  void CheckRewardLevel() override;
  void Training(Dog* dog) override;
  void ClearTraining() override;
  void CheckMainLevels();

  // A coach takes part while the object two levels above it is active by its own flag:
  // coaches stand inside the band decorations, so only the shown band's coaches move.
  static bool CoachTakesPart(const engine::Animator& coach);

 protected:
  using TrainingObject::EnumeratorTrainingEnterPos;
  using TrainingObject::EnumeratorTrainingPos;
  // The entry and exit walks along one lane's contents.
  engine::Routine EnumeratorTrainingPos(engine::Ref<TrainingObject> self, Dog* dog, ObedienceElement lane);
  engine::Routine EnumeratorTrainingEnterPos(engine::Ref<TrainingObject> self, Dog* dog,
                                             ObedienceElement lane);

 private:
  // The lane reserved by the dog; null when it holds none.
  const ObedienceElement* LaneOf(Dog* dog) const;
  void PlayCoaches(const ObedienceElement& lane, const std::string& state);
};

}  // namespace dogpark
