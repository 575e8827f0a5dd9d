#pragma once
// TrainingObject_Swimming: the pool. Every dog comes in along one entry path and goes out
// along one exit path. At the end of the entry path the dog's model is set into the water on
// the pool spot (TrainingPos[0], the same spot for every place) and plays the swim of the
// reward band ("Pool1".."Pool5"), which carries it round the pool; the dog's root stays on
// the deck. After the training the root is put at the start of the exit path, the model
// comes back onto it, and the dog walks out.
//
// There is nothing to reserve and no prop: the look is one of five decorations, by band.
#include "engine/core/disposable.h"
#include "engine/core/ref.h"
#include "foundation/keyed_list.h"
#include "park/training/training_object.h"
#include "park/training/training_walks.h"

namespace dogpark {

class TrainingObject_Swimming : public TrainingObject {
 public:
  // ---- set on the template ----
  training_walks::Points EnterPath;  // from the entry gate to the pool's edge
  training_walks::Points EndPath;    // from the pool's other edge to the exit gate

  training_walks::Walks TrainingPosRoutines;       // entry walks
  training_walks::Walks TrainingEnterPosRoutines;  // exit walks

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
