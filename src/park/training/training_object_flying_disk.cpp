/*
 * Gives each training dog a lane of its own and keeps the disk and the coaches there in step with
 * it. GoTrainingPos reserves a lane in UsedElement, the entry walk ends in DoTraining, and
 * Training then starts the leap, the disk, the throws and the base class's pay. AfterTraining
 * starts the exit walk, releases the lane and stops the routines that followed the dog's speed.
 * Walks, lanes, disk handlers and coach routines are all kept by dog, so whatever is started for a
 * dog has to be removed under the same key. The walks work on their own copy of the lane, which
 * lets the reservation end while the dog is still running out.
 */
#include "park/training/training_object_flying_disk.h"

#include "data/tables/park_tables.h"
#include "data/tables/route_tables.h"
#include "data/tables/training_tables.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "park/dog/dog.h"

namespace dogpark {

namespace {

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void ShowProp(const engine::Ref<engine::Animator>& prop, bool shown) {
  if (prop) prop->Owner().SetActive(shown);
}

// Clears all five bands in all three sizes, so no caller has to know which disk was shown. A disk
// started at band 1 is still hidden if the reward level has reached band 2 by the time the dog
// leaves.
void HideProps(const FlyDiskElement& lane) {
  for (const FlyDiskElement_Item& item : lane.Items) {
    ShowProp(item.AnimatorItemL, false);
    ShowProp(item.AnimatorItemM, false);
    ShowProp(item.AnimatorItemS, false);
  }
}

}  // namespace

// ---------------------------------------------------------------- the size strategies

FlyDiskElementItemStrategy::FlyDiskElementItemStrategy(dogpark::TrainingObject_FlyingDisk* facility,
                                                       dogpark::Dog* dog)
    : TrainingObject_FlyingDisk(facility), Dog(dog) {}

FlyDiskElementItemStrategy::~FlyDiskElementItemStrategy() = default;

std::shared_ptr<FlyDiskElementItemStrategy> FlyDiskElementItemStrategy::GetStrategy(
    dogpark::TrainingObject_FlyingDisk* facility, dogpark::Dog* dog) {
  switch (dog->DogSize()) {
    case eDogSize::S:
      return std::make_shared<FlyDiskElementItemStrategy_S>(facility, dog);
    case eDogSize::M:
      return std::make_shared<FlyDiskElementItemStrategy_M>(facility, dog);
    case eDogSize::L:
      return std::make_shared<FlyDiskElementItemStrategy_L>(facility, dog);
  }
  return nullptr;
}

void FlyDiskElementItemStrategy::ClearItem() {
  ItemRoutine.Dispose();
  ItemRoutine = engine::Disposable();
}

void FlyDiskElementItemStrategy::Show(int index, engine::Ref<engine::Animator> FlyDiskElement_Item::*size,
                                      const char* state) {
  // The facility may have been destroyed while a handler is still held, so the reference is tested
  // before its lanes are read.
  if (!TrainingObject_FlyingDisk) return;
  // The lane is looked up by dog, so the reservation must exist before the disk is asked for;
  // without one nothing is shown and ItemRoutine stays empty.
  const FlyDiskElement* lane = TrainingObject_FlyingDisk->UsedElement.find(Dog);
  if (!lane || index < 0 || index >= FlyDiskElement::Bands) return;
  // The member pointer picks the size and the index picks the band: index 3 with AnimatorItemM
  // reads Items[3].AnimatorItemM. The three subclasses differ only in this pointer and the state
  // name.
  engine::Animator* prop = (lane->Items[static_cast<size_t>(index)].*size).Get();
  if (!prop) return;
  prop->Owner().SetActive(true);
  // From the start: the disk's flight is timed against the dog's leap, which starts now.
  prop->Play(state, 0, 0);
  ItemRoutine = TrainingObject_FlyingDisk->UpdateAnimatorItemSpeed(Dog, prop);
}

void FlyDiskElementItemStrategy_S::ShowItem(int index) {
  Show(index, &FlyDiskElement_Item::AnimatorItemS, "S");
}
void FlyDiskElementItemStrategy_M::ShowItem(int index) {
  Show(index, &FlyDiskElement_Item::AnimatorItemM, "M");
}
void FlyDiskElementItemStrategy_L::ShowItem(int index) {
  Show(index, &FlyDiskElement_Item::AnimatorItemL, "L");
}

// ---------------------------------------------------------------- the visit

void TrainingObject_FlyingDisk::Start() { HideAllItem(); }

glm::vec3 TrainingObject_FlyingDisk::GetLinePos(int i) const {
  // This line runs along -z instead of the base's +x: with WaitPos.z at 20, slot 2 is at 14, while
  // x stays the same.
  return {WaitPos.x, 0.0f, WaitPos.z - LineSpace * static_cast<float>(i)};
}

void TrainingObject_FlyingDisk::GoTrainingPos(Dog* dog) {
  const FlyDiskElement* free = training_walks::FirstFree(FlyDiskElements, UsedElement);
  if (!free) {
    // Six lanes and at most six places make this unreachable; a dog must not wait for ever.
    GiveUpSpot(dog, "no free lane");
    return;
  }
  // Reserved before the walk starts, so that the next dog's search already sees the lane as taken,
  // even while this one is still running in.
  UsedElement.set(dog, *free);
  training_walks::Start(TrainingPosRoutines, dog, EnumeratorTrainingPos(this, dog, *free), this);
}

engine::Routine TrainingObject_FlyingDisk::EnumeratorTrainingPos(engine::Ref<TrainingObject> self, Dog* dog,
                                                                 FlyDiskElement element) {
  training_walks::Walk in;
  in.path = element.StartPath;
  in.guarded = true;
  // Training begins on arrival, not on reservation, so the leap and the pay wait for the run-in.
  // The dog is turned to the fixed rotation first, as the path may have left it facing any way.
  in.arrived = [dog] {
    dog->TransformDogRoot->SetRotation(glm::quat(1, 0, 0, 0));
    dog->SetState(eDogState::DoTraining);
  };
  return training_walks::Run(self, dog, std::move(in), &TrainingPosRoutines);
}

void TrainingObject_FlyingDisk::Training(Dog* dog) {
  // The leap, the disk and the throws all start within this one call, which is what keeps them in
  // step; the base class then plays the sound and pays.
  dog->PlayAnimateFlyingDisk();
  ShowItem(dog);
  ShowCoach(dog);
  TrainingObject::Training(dog);
}

void TrainingObject_FlyingDisk::ShowItem(Dog* dog) {
  const int band = RewardBand();
  // A dog that already has a handler keeps it. Replacing it would lose the handle of the speed
  // routine that ClearItem has to stop.
  if (FlyDiskElementItemStrategys.contains(dog)) return;
  std::shared_ptr<FlyDiskElementItemStrategy> strategy = FlyDiskElementItemStrategy::GetStrategy(this, dog);
  if (!strategy) return;
  FlyDiskElementItemStrategys.set(dog, strategy);
  // The band is read once per training, so a reward upgrade in the middle changes the coach in
  // view but not the disk in flight.
  strategy->ShowItem(band);
}

void TrainingObject_FlyingDisk::ShowCoach(Dog* dog) {
  const FlyDiskElement* lane = UsedElement.find(dog);
  if (!lane) return;
  // The dog gets an empty list first, so the lookup below finds an entry. Each coach adds one
  // handle to it, five for a fully equipped lane, and AfterTraining stops them all.
  if (!CoachRoutines.contains(dog)) CoachRoutines.set(dog, {});
  std::vector<engine::Disposable>& routines = *CoachRoutines.find(dog);
  // The parked coaches too: a reward upgrade mid-training brings one into view in step.
  for (const engine::Ref<engine::Animator>& coach : lane->AnimatorsCoach) {
    if (!coach) continue;
    coach->Play(CoachThrow, 0, 0);
    routines.push_back(UpdateAnimatorCoach(dog, coach.Get()));
  }
}

engine::Disposable TrainingObject_FlyingDisk::UpdateAnimatorItemSpeed(Dog* dog, engine::Animator* animator) {
  return training_walks::StartFollowSpeed(dog, {animator}, this);
}

engine::Disposable TrainingObject_FlyingDisk::UpdateAnimatorCoach(Dog* dog, engine::Animator* animator) {
  return training_walks::StartFollowSpeed(dog, {animator}, this);
}

void TrainingObject_FlyingDisk::AfterTraining(Dog* dog) {
  // Must come before the erase below: the exit walk takes its lane from UsedElement, and without
  // an entry the dog would fall back to the base class's exit and skip the run along EndPath.
  GoTrainingEnterPos(dog);
  // Freed before the dog's state takes the next dog from the line.
  UsedElement.erase(dog);
  if (std::shared_ptr<FlyDiskElementItemStrategy>* strategy = FlyDiskElementItemStrategys.find(dog)) {
    (*strategy)->ClearItem();
    FlyDiskElementItemStrategys.erase(dog);
  }
  if (std::vector<engine::Disposable>* routines = CoachRoutines.find(dog)) {
    // Stopped here so that these routines no longer set the coaches' speed, which the exit walk
    // puts back to 1.
    for (engine::Disposable& routine : *routines) routine.Dispose();
    CoachRoutines.erase(dog);
  }
}

void TrainingObject_FlyingDisk::GoTrainingEnterPos(Dog* dog) {
  const FlyDiskElement* lane = UsedElement.find(dog);
  // A dog without a lane has no exit path to follow and leaves by the base class's immediate
  // hand-over.
  if (!lane) {
    TrainingObject::GoTrainingEnterPos(dog);
    return;
  }
  training_walks::Start(TrainingEnterPosRoutines, dog, EnumeratorTrainingEnterPos(this, dog, *lane), this);
}

engine::Routine TrainingObject_FlyingDisk::EnumeratorTrainingEnterPos(engine::Ref<TrainingObject> self,
                                                                      Dog* dog, FlyDiskElement element) {
  training_walks::Walk out;
  out.path = element.EndPath;
  // Returns the lane to rest for the next dog: the coaches go back to idle at normal speed after
  // following the dog's pace, and the disks vanish. The lane is captured by value because its
  // entry in UsedElement is erased while the walk goes on.
  out.first = [element] {
    for (const engine::Ref<engine::Animator>& coach : element.AnimatorsCoach) {
      if (!coach) continue;
      coach->Play(CoachIdle, 0);
      coach->speed = 1;
    }
    HideProps(element);
  };
  // The point beyond the lane is the exit node, found by adding "E" to the dog's key, so "T1"
  // leads to "T1E". Only the lookup uses the longer key; the dog's own is not changed here. The
  // captured pointer keeps the table alive for the walk.
  out.thenTo = [nodes = PathNodeTable, dog]() -> std::optional<glm::vec3> {
    return nodes->Pos(dog->CurrentNodeKey + "E");
  };
  out.arrived = [dog] { training_walks::HandBack(*dog); };
  return training_walks::Run(self, dog, std::move(out), &TrainingEnterPosRoutines);
}

// ---------------------------------------------------------------- looks

void TrainingObject_FlyingDisk::HideAllItem() {
  // Run from Start, so a disk left active on the template is not seen before the first training.
  for (const FlyDiskElement& lane : FlyDiskElements) HideProps(lane);
}

void TrainingObject_FlyingDisk::CheckSpace() {
  TrainingObject::CheckSpace();
  const int space = SpaceLevel();
  for (int k = 0; k < LaneCount && k < static_cast<int>(FlyDiskElements.size()); ++k) {
    // Coach 0 serves only as the way to the lane's group, its parent. With a space level of 3,
    // lanes 0 to 2 are shown and lanes 3 to 5 hidden.
    const engine::Ref<engine::Animator>& first = FlyDiskElements[static_cast<size_t>(k)].AnimatorsCoach[0];
    if (first) Show(first->Owner().Parent(), space > k);
  }
}

int TrainingObject_FlyingDisk::CoachInView() const {
  // RewardBand gives 0 both below Level1 and just above it, so the lower case is split off here.
  // As -1 matches no band, every coach is then parked.
  return RewardLevel() < TrainingValueTable->Level1() ? -1 : RewardBand();
}

void TrainingObject_FlyingDisk::CheckRewardLevel() {
  CheckShowSpaceTip();
  const int reward = RewardLevel();
  // Index k stands for the upgrade from k + 1 places to k + 2, so Levels[0] guards the second
  // lane. The first lane needs no sign, which is why five signs serve six lanes.
  for (size_t k = 0; k < Levels.size(); ++k)
    Show(Levels[k], reward < TrainingSpaceTable->NextRewardLevel(static_cast<int>(k) + 1, ID));
  // Coaches are moved and not switched off, so the parked ones keep playing. For band 2, coach 2
  // goes to its parent's origin and the others to HidePos, on every lane.
  const int inView = CoachInView();
  for (const FlyDiskElement& lane : FlyDiskElements)
    for (size_t band = 0; band < lane.AnimatorsCoach.size(); ++band)
      if (const engine::Ref<engine::Animator>& coach = lane.AnimatorsCoach[band])
        coach->Owner().GetTransform().SetLocalPosition(static_cast<int>(band) == inView ? glm::vec3(0)
                                                                                        : HidePos);
}

void TrainingObject_FlyingDisk::CheckShowSpaceTip() {
  TrainingObject::CheckShowSpaceTip();
  const int space = SpaceLevel();
  // At full capacity there is no next lane to point at, so the tip keeps its last position.
  if (!ObjectBuySpaceTip || space < 1 || space >= TrainingTable->SpaceMax(ID)) return;
  if (static_cast<size_t>(space) >= TrainingPos.size() || !TrainingPos[static_cast<size_t>(space)]) return;
  // The space level, read as an index from 0, names the next lane to buy: with 2 places,
  // TrainingPos[2] belongs to the third lane.
  const float x = TrainingPos[static_cast<size_t>(space)]->LocalPosition().x;
  ObjectBuySpaceTip->GetTransform().SetLocalPosition({x, 0, 0});
}

void TrainingObject_FlyingDisk::ClearTraining() {
  // The walks stop before the lanes and handlers are cleared, so none of them goes on steering a
  // dog through a facility that is being torn down.
  training_walks::StopAll(TrainingPosRoutines);
  training_walks::StopAll(TrainingEnterPosRoutines);
  for (auto& [dog, strategy] : FlyDiskElementItemStrategys) strategy->ClearItem();
  FlyDiskElementItemStrategys.clear();
  for (auto& [dog, routines] : CoachRoutines)
    for (engine::Disposable& routine : routines) routine.Dispose();
  CoachRoutines.clear();
  UsedElement.clear();
  // Last, because the base class destroys the owner; before that it calls this class's CheckSpace
  // and CheckRewardLevel, which still need the lanes and tables.
  TrainingObject::ClearTraining();
}

}  // namespace dogpark
