#pragma once
// TrainingObject_Obstacle: the obstacle course. Every dog shares one start point, one course
// spot and one end point. A dog given a place runs to the start point; its model is then put
// on the course spot and plays the course of the reward band ("Obstacle1".."Obstacle5"),
// which carries it round the course. After the training the dog is put at the end point and
// leaves one frame later.
//
// The look grows with the band: the band decorations add up, and three course objects
// (Turnon1..3) are shown or hidden by band, for things a richer course replaces.
#include <string>

#include "engine/core/disposable.h"
#include "engine/core/ref.h"
#include "foundation/keyed_list.h"
#include "park/training/training_object.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace dogpark {

class TrainingObject_Obstacle : public TrainingObject {
 public:
  // ---- set on the template ----
  engine::Transform* TransformStartPos = nullptr;
  engine::Transform* TransformEndPos = nullptr;
  engine::SceneObject* Turnon1 = nullptr;
  engine::SceneObject* Turnon2 = nullptr;
  engine::SceneObject* Turnon3 = nullptr;

  KeyedList<Dog*, engine::Disposable> TrainingPosRoutines;       // entry walks
  KeyedList<Dog*, engine::Disposable> TrainingEnterPosRoutines;  // exit walks

  // Whether Turnon1..3 show at a reward band.
  static bool Turnon1Shown(int band) { return band <= 2; }
  static bool Turnon2Shown(int band) { return band == 0; }
  static bool Turnon3Shown(int band) { return band <= 3; }

  glm::quat GetFirstRotate() const override;
  void GoTrainingPos(Dog* dog) override;
  void GoTrainingEnterPos(Dog* dog) override;
  void AfterTraining(Dog* dog) override;
  void CheckSpace() override;
  void CheckRewardLevel() override;
  void Training(Dog* dog) override;
  void ClearTraining() override;

 protected:
  engine::Routine EnumeratorTrainingPos(engine::Ref<TrainingObject> self, Dog* dog) override;
  engine::Routine EnumeratorTrainingEnterPos(engine::Ref<TrainingObject> self, Dog* dog) override;
};

}  // namespace dogpark
