/*
 * Gives each dog a spa unit, lays it on the bed, runs the treatment and sends it out again.
 * UsedElement ties dog and unit together from GoTrainingPos until the end of FinishTreatment, and
 * the steps between find the unit through it. Walking is left to training_walks: the two
 * Enumerator methods only describe a walk and what happens on arrival. AfterTraining merely asks
 * the pool for the sparkle, and the rest of the ending runs when that request completes. Two more
 * routines per dog tie the coach's and the effects' speed to the dog's; they end in
 * FinishTreatment or ClearTraining.
 */
#include "park/training/training_object_spa.h"

#include <exception>
#include <string>

#include "data/tables/training_tables.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/pool/pool_system.h"
#include "park/dog/dog.h"
#include "park/effects/particle_with_text.h"

namespace dogpark {

namespace {

constexpr glm::vec3 LineHeadEuler{0, 180, 0};
// On the bed the dog lies along the unit, nose to -x.
constexpr glm::vec3 LyingEuler{0, -90, 0};
constexpr float TipLift = 0.1f;

std::vector<engine::Ref<engine::Animator>> AnimatorList(
    const std::array<engine::Ref<engine::Animator>, 5>& animators) {
  return {animators.begin(), animators.end()};
}

// The routine is disposed of through its entry before the entry goes, as the handle cannot be
// found afterwards. A dog without a routine skips the disposal.
void Stop(KeyedList<Dog*, engine::Disposable>& routines, Dog* dog) {
  if (engine::Disposable* routine = routines.find(dog)) routine->Dispose();
  routines.erase(dog);
}

void StopAll(KeyedList<Dog*, engine::Disposable>& routines) {
  for (auto& [dog, routine] : routines) routine.Dispose();
  routines.clear();
}

void Turn(const engine::Ref<engine::SceneObject>& object, glm::vec3 euler) {
  if (object) object->GetTransform().SetEuler(euler);
}

// Speed is set along with the state, which undoes whatever speed the follow routines last left on
// the animator.
void PlayAt(const engine::Ref<engine::Animator>& animator, const char* state, float speed) {
  if (!animator) return;
  animator->Play(state, 0);
  animator->speed = speed;
}

}  // namespace

// As units carry no number, this comparison is how GoTrainingPos recognises a reserved unit from
// its copy in UsedElement.
bool SpaElement::operator==(const SpaElement& other) const {
  return StartPath == other.StartPath && EndPath == other.EndPath && TransformCoach == other.TransformCoach &&
         AnimatorCoach == other.AnimatorCoach && AnimatorSpa == other.AnimatorSpa;
}

// Reward bands 0 to 2 share state 0, band 3 gives 1, and band 4 or more gives 2.
int TrainingObject_Spa::SpaBand(int rewardBand) {
  if (rewardBand >= 4) return 2;
  if (rewardBand == 3) return 1;
  return 0;
}

// ---------------------------------------------------------------- the line

glm::vec3 TrainingObject_Spa::GetLinePos(int i) const {
  // Place 0 is WaitPos itself and place 2 lies two LineSpace further along z; the height is fixed
  // at 0 whatever WaitPos.y holds.
  return {WaitPos.x, 0.0f, WaitPos.z + LineSpace * static_cast<float>(i)};
}

glm::quat TrainingObject_Spa::GetFirstRotate() const { return engine::Transform::FromEuler(LineHeadEuler); }

// ---------------------------------------------------------------- the visit

void TrainingObject_Spa::GoTrainingPos(Dog* dog) {
  // Only a bought unit is shown: a dog is never laid on one that is not (the pool may still
  // owe a leaving dog its sparkle, so the bought ones can all be taken).
  const int bought = SpaceLevel();
  const SpaElement* free = nullptr;
  // The search stops at the first free unit and at the bought count: with 6 units and 4 bought,
  // only indices 0 to 3 are tried.
  for (size_t j = 0; j < SpaElements.size() && static_cast<int>(j) < bought && !free; ++j) {
    bool taken = false;
    for (const auto& [other, held] : UsedElement) taken = taken || held == SpaElements[j];
    if (!taken) free = &SpaElements[j];
  }
  if (!free) {
    GiveUpSpot(dog, "no free spa unit");
    return;
  }
  const SpaElement unit = *free;
  // The reservation is made before the walk starts, because arrival sets DoTraining and Training
  // finds the unit through this entry.
  UsedElement.set(dog, unit);
  training_walks::Start(TrainingPosRoutines, dog, EnumeratorTrainingPos(this, dog, unit), this);
}

engine::Routine TrainingObject_Spa::EnumeratorTrainingPos(engine::Ref<TrainingObject> self, Dog* dog,
                                                          SpaElement unit) {
  training_walks::Walk walk;
  walk.path = unit.StartPath;
  walk.guarded = true;
  // The callbacks hold their own copies of path and coach, because walk is moved into Run and unit
  // ends with this function.
  const training_walks::Points path = unit.StartPath;
  const engine::Ref<engine::SceneObject> coach = unit.TransformCoach;
  // The coach object is checked along with the path, since arrived dereferences it without a test
  // of its own.
  walk.stillThere = [path, coach] { return training_walks::AllThere(path) && coach; };
  walk.arrived = [dog, coach] {
    dog->TransformDogRoot->SetPosition(coach->GetTransform().Position());
    dog->TransformDogRoot->SetRotation(engine::Transform::FromEuler(LyingEuler));
    dog->SetState(eDogState::DoTraining);
  };
  return training_walks::Run(self, dog, std::move(walk), &TrainingPosRoutines);
}

void TrainingObject_Spa::Training(Dog* dog) {
  dog->PlayAnimateSpa(SpaBand(RewardBand()));
  PlayAnimateSpa(dog);
  if (const SpaElement* unit = UsedElement.find(dog)) {
    Turn(unit->TransformCoach, CoachTrainingEuler);
    if (unit->AnimatorCoach) {
      unit->AnimatorCoach->Play(CoachSpa, 0);
      // Any earlier follow routine for this dog is stopped first; replacing the handle alone could
      // leave two routines setting the same animator's speed.
      Stop(UpdateAnimatorCoachRoutines, dog);
      UpdateAnimatorCoachRoutines.set(
          dog, engine::Runtime::Current().StartRoutine(UpdateAnimatorCoach(dog, unit->AnimatorCoach), this));
    }
  }
  TrainingObject::Training(dog);
}

void TrainingObject_Spa::PlayAnimateSpa(Dog* dog) {
  const SpaElement* unit = UsedElement.find(dog);
  if (!unit) return;
  // Effect k plays SpaStates[k], so both arrays must keep the same length and order. An empty
  // effect slot is passed over.
  for (size_t k = 0; k < unit->AnimatorSpa.size(); ++k)
    if (unit->AnimatorSpa[k]) unit->AnimatorSpa[k]->Play(SpaStates[k], 0);
  Stop(UpdateAnimatorSpaRoutines, dog);
  UpdateAnimatorSpaRoutines.set(
      dog, engine::Runtime::Current().StartRoutine(UpdateAnimatorSpa(dog, unit->AnimatorSpa), this));
}

engine::Routine TrainingObject_Spa::UpdateAnimatorCoach(Dog* dog, engine::Ref<engine::Animator> animator) {
  return training_walks::FollowSpeed(dog, {animator});
}

engine::Routine TrainingObject_Spa::UpdateAnimatorSpa(
    Dog* dog, std::array<engine::Ref<engine::Animator>, 5> animators) {
  return training_walks::FollowSpeed(dog, AnimatorList(animators));
}

// The unit stays the dog's until the pool has answered for the sparkle; with the template
// cached that is within this call, before the dog's state takes the next dog from the line.
void TrainingObject_Spa::AfterTraining(Dog* dog) {
  engine::Task<Particle*> fetch = PoolSystem::Instance().Get<Particle>(eBundle::Particle, FinishParticle,
                                                                       sFileExtension::Prefab, nullptr);
  AfterParticle(this, dog, dog, fetch);
}

// The dog comes in twice for a reason: the Ref tells whether it still exists when the pool
// answers, while the raw key finds its entries in the lists even if it does not.
void TrainingObject_Spa::AfterParticle(engine::Ref<TrainingObject_Spa> self, engine::Ref<Dog> dog, Dog* key,
                                       engine::Task<Particle*> fetch) {
  fetch.Then([self, dog, key, fetch] {
    Particle* particle = nullptr;
    // Result is called on a faulted task just to rethrow the error, so that its message can be
    // logged. The particle stays null and the treatment is finished without it.
    if (fetch.IsFaulted()) {
      fetch.MarkObserved();
      try {
        fetch.Result();
      } catch (const std::exception& e) {
        engine::Log::Error("{0}: the finishing sparkle failed ({1}); the dog leaves without it",
                           self ? self->ID : std::string("spa"), e.what());
      } catch (...) {
        engine::Log::Error("the spa's finishing sparkle failed; the dog leaves without it");
      }
    } else {
      particle = fetch.Result();
    }
    // A facility cleared while the pool was loading has sent its dogs away already.
    if (!self) {
      if (particle) PoolSystem::Instance().Recover(&particle->Owner());
      return;
    }
    if (!particle && !fetch.IsFaulted())
      engine::Log::Error("{0}: no finishing sparkle to be had; the dog leaves without it", self->ID);
    self->FinishTreatment(dog, key, particle);
  });
}

void TrainingObject_Spa::FinishTreatment(engine::Ref<Dog> dog, Dog* key, Particle* particle) {
  // No entry means that ClearTraining ran while the pool was loading: the particle goes back and
  // the dog is left alone.
  const SpaElement* held = UsedElement.find(key);
  if (!held) {
    if (particle) PoolSystem::Instance().Recover(&particle->Owner());
    return;
  }
  const SpaElement unit = *held;
  // A sparkle without a coach object has no place to go off and returns to the pool. With the
  // coach at (10, 0, 5) it appears at (10, 3, 7.7).
  if (particle && unit.TransformCoach)
    particle->SetPosition(unit.TransformCoach->GetTransform().Position() + ParticleOffset);
  else if (particle)
    PoolSystem::Instance().Recover(&particle->Owner());
  // A dog that is gone skips only its own part; coach, effects and reservation are still reset
  // below.
  if (dog) {
    dog->TransformDogRoot->SetRotation(glm::quat(1, 0, 0, 0));
    if (!unit.EndPath.empty() && unit.EndPath.front())
      dog->TransformDogRoot->SetPosition(unit.EndPath.front()->GetTransform().Position());
    else
      dog->TransformDogRoot->SetLocalPosition(glm::vec3(0));
    // The unit must still be reserved here, because GoTrainingEnterPos takes the exit path from
    // UsedElement.
    GoTrainingEnterPos(key);
  }
  // The follow routines stop before the animators are reset, or they could overwrite the speed of
  // 1 set below.
  Stop(UpdateAnimatorSpaRoutines, key);
  Stop(UpdateAnimatorCoachRoutines, key);
  for (const engine::Ref<engine::Animator>& effect : unit.AnimatorSpa) PlayAt(effect, Idle, 1);
  Turn(unit.TransformCoach, CoachIdleEuler);
  PlayAt(unit.AnimatorCoach, Idle, 1);
  UsedElement.erase(key);
}

void TrainingObject_Spa::GoTrainingEnterPos(Dog* dog) {
  const SpaElement* unit = UsedElement.find(dog);
  if (!unit) {
    TrainingObject::GoTrainingEnterPos(dog);
    return;
  }
  training_walks::Start(TrainingEnterPosRoutines, dog, EnumeratorTrainingEnterPos(this, dog, *unit), this);
}

engine::Routine TrainingObject_Spa::EnumeratorTrainingEnterPos(engine::Ref<TrainingObject> self, Dog* dog,
                                                               SpaElement unit) {
  training_walks::Walk walk;
  walk.path = unit.EndPath;
  walk.arrived = [dog] { training_walks::HandBack(*dog); };
  return training_walks::Run(self, dog, std::move(walk), &TrainingEnterPosRoutines);
}

// ---------------------------------------------------------------- looks

void TrainingObject_Spa::CheckSpace() {
  // With 2 units bought, children 0 and 1 of every band show, and so do the coach objects of units
  // 0 and 1. The coach objects need their own loop because they are reached through SpaElements,
  // not Levels.
  const int space = SpaceLevel();
  for (engine::SceneObject* band : Levels) {
    if (!band) continue;
    for (size_t c = 0; c < band->ChildCount(); ++c) band->Child(c)->SetActive(static_cast<int>(c) < space);
  }
  for (size_t j = 0; j < SpaElements.size(); ++j)
    if (SpaElements[j].TransformCoach) SpaElements[j].TransformCoach->SetActive(static_cast<int>(j) < space);
  TrainingObject::CheckSpace();
}

void TrainingObject_Spa::CheckRewardLevel() {
  const int band = RewardBand();
  // Bands are moved, not deactivated, so their active flags stay as they were. At band 1,
  // Levels[1] sits at local zero and the others at HidePos.
  for (size_t k = 0; k < Levels.size(); ++k)
    if (Levels[k])
      Levels[k]->GetTransform().SetLocalPosition(static_cast<int>(k) == band ? glm::vec3(0) : HidePos);
  CheckShowSpaceTip();
}

void TrainingObject_Spa::CheckShowSpaceTip() {
  TrainingObject::CheckShowSpaceTip();
  const int space = SpaceLevel();
  if (!ObjectBuySpaceTip || space < 1 || space >= TrainingTable->SpaceMax(ID)) return;
  // The bought count doubles as the index of the next unit, so with 3 bought the tip goes just
  // above the parent of TrainingPos[3].
  if (static_cast<size_t>(space) >= TrainingPos.size() || !TrainingPos[static_cast<size_t>(space)]) return;
  const engine::Transform* place = TrainingPos[static_cast<size_t>(space)]->Parent();
  if (place) ObjectBuySpaceTip->GetTransform().SetPosition(place->Position() + glm::vec3(0, TipLift, 0));
}

void TrainingObject_Spa::ClearTraining() {
  training_walks::StopAll(TrainingPosRoutines);
  training_walks::StopAll(TrainingEnterPosRoutines);
  StopAll(UpdateAnimatorSpaRoutines);
  StopAll(UpdateAnimatorCoachRoutines);
  // Emptying this list also settles sparkles still on their way: FinishTreatment then finds no
  // unit and only returns the particle.
  UsedElement.clear();
  TrainingObject::ClearTraining();
}

}  // namespace dogpark
