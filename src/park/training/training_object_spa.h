#pragma once
// TrainingObject_Spa: the spa, a row of spa units. A dog given a spot takes the first free
// unit, runs in along its entry path and is laid on the unit's bed: its model goes to the
// coach object's place while its root stays on the last path point. There it is pampered
// by the reward band ("Spa1-3", "Spa4", "Spa5"), the unit's coach grooms it ("Spa") and the
// unit's five spa effects play "Spa1".."Spa5", all at the dog's animation speed. When the
// training ends a finishing sparkle goes off above the bed, the dog is put back on its path
// and runs out along the exit path, and coach and effects go back to "Idle". The unit is
// free again only once the sparkle has been handed over by the pool.
//
// The line runs along +z from the facility's node, its head facing -z.
//
// Looks: of the five Levels (one per reward band) the current one stands in place and the
// others are parked far below the ground; each holds one child per unit, shown while that
// unit is bought, as the unit's coach is.
#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/disposable.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "foundation/keyed_list.h"
#include "park/training/training_object.h"
#include "park/training/training_walks.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace dogpark {

class Particle;

// One spa unit, from the template.
struct SpaElement {
  training_walks::Points StartPath;  // the last point is where the dog's root stays
  training_walks::Points EndPath;    // its first point lies on the last of StartPath
  // The coach object: the dog's model lies at its origin; it turns the coach figure, its
  // child, to the dog while it trains.
  engine::Ref<engine::SceneObject> TransformCoach;
  engine::Ref<engine::Animator> AnimatorCoach;
  std::array<engine::Ref<engine::Animator>, 5> AnimatorSpa;

  bool operator==(const SpaElement& other) const;
};

class TrainingObject_Spa : public TrainingObject {
 public:
  static constexpr int SpaUnits = 6;
  static constexpr const char* FinishParticle = "ParticleDone";
  static constexpr const char* CoachSpa = "Spa";
  static constexpr const char* Idle = "Idle";
  // The states of the five spa effects, in their order.
  static constexpr std::array<const char*, 5> SpaStates{"Spa1", "Spa2", "Spa3", "Spa4", "Spa5"};
  // The coach object's turn while a dog trains on its unit, and otherwise.
  static constexpr glm::vec3 CoachTrainingEuler{0, 180, 0};
  static constexpr glm::vec3 CoachIdleEuler{0, -90, 0};
  // Where the finishing sparkle goes off, from the coach object's place.
  static constexpr glm::vec3 ParticleOffset{0, 3, 2.7f};

  // ---- set on the template ----
  std::vector<SpaElement> SpaElements;  // one per unit, in unit order

  training_walks::Walks TrainingPosRoutines;       // entry walks
  KeyedList<Dog*, SpaElement> UsedElement;         // reserved units
  training_walks::Walks TrainingEnterPosRoutines;  // exit walks
  KeyedList<Dog*, engine::Disposable> UpdateAnimatorCoachRoutines;
  KeyedList<Dog*, engine::Disposable> UpdateAnimatorSpaRoutines;
  glm::vec3 HidePos{0, -10000, 0};  // where the other bands' decorations wait

  // The dog's spa state at a reward band: 0 "Spa1-3", 1 "Spa4", 2 "Spa5".
  static int SpaBand(int rewardBand);

  glm::vec3 GetLinePos(int i) const override;
  glm::quat GetFirstRotate() const override;
  void GoTrainingPos(Dog* dog) override;
  void Training(Dog* dog) override;
  void AfterTraining(Dog* dog) override;
  void GoTrainingEnterPos(Dog* dog) override;
  void CheckSpace() override;
  void CheckRewardLevel() override;
  void CheckShowSpaceTip() override;
  void ClearTraining() override;

  // The unit's five effects start their spa states and follow the dog's speed.
  void PlayAnimateSpa(Dog* dog);
  engine::Routine UpdateAnimatorCoach(Dog* dog, engine::Ref<engine::Animator> animator);
  engine::Routine UpdateAnimatorSpa(Dog* dog, std::array<engine::Ref<engine::Animator>, 5> animators);

 protected:
  using TrainingObject::EnumeratorTrainingEnterPos;
  using TrainingObject::EnumeratorTrainingPos;
  // The entry and exit walks along one unit's paths.
  engine::Routine EnumeratorTrainingPos(engine::Ref<TrainingObject> self, Dog* dog, SpaElement unit);
  engine::Routine EnumeratorTrainingEnterPos(engine::Ref<TrainingObject> self, Dog* dog, SpaElement unit);

 private:
  // The end of a treatment once the pool has answered: sparkle (when there is one), the dog
  // back on its path and out, coach and effects to idle, the unit freed.
  void FinishTreatment(engine::Ref<Dog> dog, Dog* key, Particle* particle);
  static void AfterParticle(engine::Ref<TrainingObject_Spa> self, engine::Ref<Dog> dog, Dog* key,
                            engine::Task<Particle*> fetch);
};

}  // namespace dogpark
