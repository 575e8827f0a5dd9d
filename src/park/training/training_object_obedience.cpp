/*
 * Takes each dog through a lesson: GoTrainingPos reserves a lane and starts the entry walk, the
 * walk ends by setting DoTraining, Training plays the trick on dog and coaches, and AfterTraining
 * starts the exit walk and frees the lane. UsedElement is the shared record of which dog holds
 * which lane, and the look methods read it too. Both walks are coroutines with their own copy of
 * the lane, so a walk out can outlive the reservation. Their handles are kept per dog so that
 * ClearTraining can stop them midway.
 */
#include "park/training/training_object_obedience.h"

#include "data/state/player_data_system.h"
#include "data/tables/training_tables.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "park/dog/dog.h"

namespace dogpark {

namespace {

// The head of the line looks into the school; a training dog faces its coach.
constexpr glm::vec3 LineHeadEuler{0, -90, 0};
constexpr glm::vec3 TrainingEuler{0, 90, 0};

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// Lanes carry no number, so their contents identify them: GoTrainingPos uses this to match the
// copies in UsedElement against Path. Two lanes with equal contents would count as one, and
// reserving either would block both.
bool ObedienceElement::operator==(const ObedienceElement& other) const {
  return Level1_4Path_Start == other.Level1_4Path_Start && Level5Path_Start == other.Level5Path_Start &&
         Level1_4Path_End == other.Level1_4Path_End && Level5Path_End == other.Level5Path_End &&
         AnimatorsCoach == other.AnimatorsCoach;
}

glm::quat TrainingObject_Obedience::GetFirstRotate() const {
  return engine::Transform::FromEuler(LineHeadEuler);
}

// A coach lacking a parent or grandparent yields false and is left alone.
bool TrainingObject_Obedience::CoachTakesPart(const engine::Animator& coach) {
  const engine::SceneObject* parent = coach.Owner().Parent();
  const engine::SceneObject* grandparent = parent ? parent->Parent() : nullptr;
  return grandparent && grandparent->ActiveSelf();
}

// Coaches of hidden bands are skipped, not queued, so a band change has to call this again once
// the new band is showing.
void TrainingObject_Obedience::PlayCoaches(const ObedienceElement& lane, const std::string& state) {
  for (const engine::Ref<engine::Animator>& coach : lane.AnimatorsCoach)
    if (coach && CoachTakesPart(*coach)) coach->Play(state, 0);
}

const ObedienceElement* TrainingObject_Obedience::LaneOf(Dog* dog) const { return UsedElement.find(dog); }

// ---------------------------------------------------------------- the visit

void TrainingObject_Obedience::GoTrainingPos(Dog* dog) {
  const ObedienceElement* free = nullptr;
  // Lanes are tried in template order, so with lanes 0 and 2 reserved the dog gets lane 1.
  for (const ObedienceElement& lane : Path) {
    bool reserved = false;
    for (const auto& [other, used] : UsedElement) reserved = reserved || used == lane;
    if (!reserved) {
      free = &lane;
      break;
    }
  }
  if (!free) {
    // Only when the template has fewer lanes than places: the dog must not stand forever.
    engine::Log::Error("{0}: no free lane for a dog with a place; it goes on", ID);
    MoveOutTrain(dog);
    dog->CheckTrainingEnd(true);
    return;
  }
  UsedElement.set(dog, *free);
  engine::Disposable walk =
      engine::Runtime::Current().StartRoutine(EnumeratorTrainingPos(this, dog, *free), this);
  // A walk that is already over has done its own erase; storing its handle now would leave a stale
  // entry until ClearTraining.
  if (walk.IsRunning()) TrainingPosRoutines.set(dog, walk);
}

// The lane is taken by value because the coroutine goes on over many frames, while the entry in
// UsedElement may be erased. The facility is checked through self after each wait, before any
// member is used.
engine::Routine TrainingObject_Obedience::EnumeratorTrainingPos(engine::Ref<TrainingObject> self, Dog* dog,
                                                                ObedienceElement lane) {
  const size_t count = lane.Level1_4Path_Start.size();
  // The index moves on only when the dog stands on the point, and that costs no frame: a dog
  // already at point 0 heads for point 1 at once.
  for (size_t i = 0; i < count;) {
    if (!self) co_return;
    // Both paths must have the point, whichever is in use, since the band can switch before the
    // next step. With 4 ground points and 3 stage points the walk is given up at i = 3.
    if (i >= lane.Level5Path_Start.size() || !lane.Level1_4Path_Start[i] || !lane.Level5Path_Start[i]) {
      // The game never takes a point away from a standing school; if it happens, the dog
      // gives its place up and goes on rather than standing there for ever.
      engine::Log::Error("{0}: a lane lost point {1} of its way in; the dog goes on", ID, i);
      TrainingPosRoutines.erase(dog);
      // Lane and place are given up before MoveOutLine, so anything that call sets going finds
      // this lane unreserved.
      UsedElement.erase(dog);
      MoveOutTrain(dog);
      dog->CheckTrainingEnd(true);
      MoveOutLine();
      co_return;
    }
    // The band may change between two steps: the stage path takes over at the same point.
    const auto& path = RewardBand() < StageBand ? lane.Level1_4Path_Start : lane.Level5Path_Start;
    const glm::vec3 target = path[i]->GetTransform().Position();
    if (Dog::SamePos(dog->TransformRoot->Position(), target)) {
      ++i;
      continue;
    }
    dog->MoveToTarget(target);
    dog->FaceDirect(dog->TransformRoot->Position(), target);
    co_await engine::NextFrame();
  }
  if (!self) co_return;
  // An empty entry path falls straight through to here, and the dog trains where it stands. The
  // turn comes before the state change, so training begins with the dog facing its coach.
  dog->TransformDogRoot->SetRotation(engine::Transform::FromEuler(TrainingEuler));
  dog->SetState(eDogState::DoTraining);
  TrainingPosRoutines.erase(dog);
}

void TrainingObject_Obedience::Training(Dog* dog) {
  dog->PlayAnimateObstacle();
  // AnimatePlayNow is read only after PlayAnimateObstacle, so the coaches get the state that call
  // left on the dog.
  if (const ObedienceElement* lane = LaneOf(dog)) PlayCoaches(*lane, dog->AnimatePlayNow);
  TrainingObject::Training(dog);
}

void TrainingObject_Obedience::AfterTraining(Dog* dog) {
  // The exit walk must start before the erase: it looks the lane up in UsedElement, and without an
  // entry it would fall back to the base class's way out.
  GoTrainingEnterPos(dog);
  // Freed before the dog's state takes the next dog from the line.
  UsedElement.erase(dog);
}

void TrainingObject_Obedience::GoTrainingEnterPos(Dog* dog) {
  const ObedienceElement* lane = LaneOf(dog);
  if (!lane) {
    TrainingObject::GoTrainingEnterPos(dog);
    return;
  }
  engine::Disposable walk =
      engine::Runtime::Current().StartRoutine(EnumeratorTrainingEnterPos(this, dog, *lane), this);
  if (walk.IsRunning()) TrainingEnterPosRoutines.set(dog, walk);
}

engine::Routine TrainingObject_Obedience::EnumeratorTrainingEnterPos(engine::Ref<TrainingObject> self,
                                                                     Dog* dog, ObedienceElement lane) {
  PlayCoaches(lane, CoachIdle);
  const size_t count = lane.Level1_4Path_End.size();
  for (size_t i = 0; i < count;) {
    if (!self) co_return;
    const auto& path = RewardBand() < StageBand ? lane.Level1_4Path_End : lane.Level5Path_End;
    // The rules make no checks on the way out; a point that is gone is simply passed by.
    engine::SceneObject* point = i < path.size() ? path[i].Get() : nullptr;
    if (!point) {
      ++i;
      continue;
    }
    const glm::vec3 target = point->GetTransform().Position();
    if (Dog::SamePos(dog->TransformRoot->Position(), target)) {
      ++i;
      continue;
    }
    dog->MoveToTarget(target);
    dog->FaceDirect(dog->TransformRoot->Position(), target);
    co_await engine::NextFrame();
  }
  if (!self) co_return;
  // The key is extended before CheckTrainingEnd, so that call already sees the new value.
  dog->CurrentNodeKey += "E";
  dog->CheckTrainingEnd(true);
  TrainingEnterPosRoutines.erase(dog);
}

// ---------------------------------------------------------------- looks

void TrainingObject_Obedience::CheckSpace() {
  const int space = SpaceLevel();
  // Hidden bands are updated as well, so switching bands needs no second pass. With 3 places
  // bought, children 0 to 2 show and the rest are off.
  for (engine::SceneObject* band : Levels) {
    if (!band) continue;
    for (size_t c = 0; c < band->ChildCount(); ++c) band->Child(c)->SetActive(static_cast<int>(c) < space);
  }
  TrainingObject::CheckSpace();
}

void TrainingObject_Obedience::CheckShowSpaceTip() {
  TrainingObject::CheckShowSpaceTip();
  const int space = SpaceLevel();
  // The number of places bought is also the index of the next one: with 2 bought, the tip moves to
  // the parent of TrainingPos[2]. Nothing is moved before the first purchase or at the maximum.
  if (!ObjectBuySpaceTip || space < 1 || space >= TrainingTable->SpaceMax(ID)) return;
  if (static_cast<size_t>(space) >= TrainingPos.size() || !TrainingPos[space]) return;
  engine::Transform* spot = TrainingPos[space]->Parent();
  if (spot) ObjectBuySpaceTip->GetTransform().SetPosition(spot->Position());
}

void TrainingObject_Obedience::CheckMainLevels() {
  const int reward = RewardLevel();
  const int beforeFifth = TrainingSpaceTable->NextRewardLevel(4, ID);
  const int beforeSeventh = TrainingSpaceTable->NextRewardLevel(6, ID);
  const int renovations = PlayerDataSystem::Instance().GetRenovateTimes();
  for (size_t j = 0; j < MainLevels.size(); ++j) {
    // Just the entry whose index equals the renovation count can show; a count past the end of the
    // list hides them all.
    const bool now = static_cast<int>(j) == renovations;
    // The three ranges meet without overlap. If the two thresholds were 20 and 50, reward 19 would
    // show Level1, 20 to 49 Level2, and 50 upwards Level3.
    Show(MainLevels[j].Level1, now && reward < beforeFifth);
    Show(MainLevels[j].Level2, now && beforeFifth <= reward && reward < beforeSeventh);
    Show(MainLevels[j].Level3, now && reward >= beforeSeventh);
  }
  if (!ObjectsText.empty()) Show(ObjectsText[0], reward < beforeSeventh);
  if (ObjectsText.size() > 1) Show(ObjectsText[1], reward >= beforeSeventh);
}

void TrainingObject_Obedience::CheckRewardLevel() {
  CheckShowSpaceTip();
  CheckMainLevels();
  const int band = RewardBand();
  // The bands are switched before the coaches are played below, because CoachTakesPart reads the
  // bands' active flags.
  for (size_t k = 0; k < Levels.size(); ++k) Show(Levels[k], static_cast<int>(k) == band);
  // Dogs already training are lifted onto the stage here, with x and z kept. Dogs still walking
  // are left out, as their walk changes to the stage path by itself.
  if (band == StageBand) {
    for (const auto& [dog, lane] : UsedElement) {
      if (dog->StateNow != eDogState::DoTraining) continue;
      glm::vec3 at = dog->TransformRoot->Position();
      at.y = StageHeight;
      dog->TransformRoot->SetPosition(at);
    }
  }
  for (const auto& [dog, lane] : UsedElement)
    PlayCoaches(lane, dog->StateNow == eDogState::DoTraining ? dog->AnimatePlayNow : std::string(CoachIdle));
}

void TrainingObject_Obedience::ClearTraining() {
  // The walks are stopped before the reservations go, so no walk keeps moving a dog after the
  // facility is cleared.
  for (auto& [dog, walk] : TrainingPosRoutines) walk.Dispose();
  TrainingPosRoutines.clear();
  for (auto& [dog, walk] : TrainingEnterPosRoutines) walk.Dispose();
  TrainingEnterPosRoutines.clear();
  UsedElement.clear();
  TrainingObject::ClearTraining();
}

}  // namespace dogpark
