/*
 * Runs the delivery car as a cycle of states, each of which starts a timer, tween or routine and
 * asks for the next state through SetState when that is done. Init must finish loading before the
 * first state is entered, and Start puts the car on the update list. Waiting refills CloneIDList
 * with the unlocked dogs; letting out draws random ids from it and passes them to CloneDog. The
 * car itself holds what outlives a state: the id list and the fraction of a dog left over.
 */
#include "park/dog/dog_cloner.h"

#include <cmath>

#include "data/state/player_data_system.h"
#include "data/tables/economy_tables.h"
#include "data/tables/park_tables.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/assets/resource_station.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "foundation/pool/pool_system.h"
#include "meta/tutorial/tutorial_system.h"
#include "park/dog/dog.h"
#include "park/dog/dog_cloner_states.h"
#include "park/metrics/page_statistics.h"

namespace dogpark {

namespace {
constexpr float ArrivalsPerVisit = 3.0f;  // a visit brings a third of the dogs per minute
constexpr glm::vec3 OutOfSight{10000.0f, 0.0f, 0.0f};
constexpr const char* DogTemplate = "Dog";
}  // namespace

// ---------------------------------------------------------------- the car

engine::Transform& DogCloner::Transform() const { return GetTransform(); }

engine::Task<void> DogCloner::Init() {
  // The car may be destroyed while the tables load, so results go into locals and members are
  // written only after this reference is checked.
  engine::Ref<dogpark::DogCloner> self = this;
  engine::Task<std::shared_ptr<dogpark::MarketingTable>> marketing =
      ResourceStation::LoadJson<dogpark::MarketingTable>();
  std::shared_ptr<dogpark::MarketingTable> marketingTable = co_await marketing;
  engine::Task<std::shared_ptr<dogpark::MarketingAdsTable>> campaigns =
      ResourceStation::LoadJson<dogpark::MarketingAdsTable>();
  std::shared_ptr<dogpark::MarketingAdsTable> campaignTable = co_await campaigns;
  if (!self) co_return;
  MarketingTable = marketingTable;
  MarketingAdsTable = campaignTable;
  SetState(eDogClonerState::Idle, false);
}

// Serves Idle alone and ignores other states. The second argument's type picks the overload, so
// MoveIn with a bool does nothing. While delivery isn't granted the tutorial state is entered
// instead, keeping waitCD to hand on later.
void DogCloner::SetState(eDogClonerState state, bool waitCD) {
  if (state != eDogClonerState::Idle) return;
  if (TutorialSystem::Instance().CanDogClone)
    DogClonerStateContext.SetState<DogClonerState_Idle>(*this, waitCD);
  else
    DogClonerStateContext.SetState<DogClonerState_Tutorial>(*this, waitCD);
}

void DogCloner::SetState(eDogClonerState state, float skipTime) {
  if (state != eDogClonerState::MoveIn) return;
  DogClonerStateContext.SetState<DogClonerState_MoveIn>(*this, skipTime);
}

void DogCloner::SetState(eDogClonerState state) {
  switch (state) {
    case eDogClonerState::MoveIn:
      DogClonerStateContext.SetState<DogClonerState_MoveIn>(*this, 0.0f);
      break;
    case eDogClonerState::Clone:
      DogClonerStateContext.SetState<DogClonerState_Clone>(*this);
      break;
    case eDogClonerState::MoveOut:
      DogClonerStateContext.SetState<DogClonerState_MoveOut>(*this);
      break;
    default:
      break;  // the others need their argument
  }
}

// Changes remaining, so call it once per visit. At 7.5 arrivals a minute the first visit gives
// 2.5: 2 dogs and 0.5 kept; the next gives 3.0: 3 dogs and nothing kept.
int DogCloner::TakeBatch(float nowCount) {
  const float count = nowCount / ArrivalsPerVisit + remaining;
  const float whole = std::floor(count);
  remaining = count - whole;
  return static_cast<int>(whole);
}

// Returns null when the template yields no dog; otherwise the dog comes back only after SetData
// has finished.
engine::Task<Dog*> DogCloner::Clone(std::string id, bool ship) {
  engine::Task<Dog*> fetch =
      PoolSystem::Instance().Get<Dog>(eBundle::Game, DogTemplate, OutOfSight, glm::vec3(1.0f),
                                      sFileExtension::Prefab, &GameSystem::DogParent().Owner());
  Dog* dog = co_await fetch;
  if (!dog) {
    engine::Log::Error("The template {0} has no dog", DogTemplate);
    co_return nullptr;
  }
  engine::Task<void> setUp = dog->SetData(id, ship);
  co_await setUp;
  co_return dog;
}

// Waits for Clone, so the tutorial step isn't reported while the dog is still being set up.
engine::Task<void> DogCloner::CloneDog(std::string id) {
  engine::Task<Dog*> clone = Clone(id, false);
  co_await clone;
  TutorialSystem::Instance().DoneStep("DogClone");
}

// Only the tutorial state overrides StateUpdate; the others move on by timer, tween or routine.
void DogCloner::UpdateDo() { DogClonerStateContext.StateUpdate(); }
bool DogCloner::IsActive() { return Owner().ActiveSelf(); }
void DogCloner::Start() { UpdateSystem::Instance().AddToList(this); }

// At teardown the update system may already be gone, hence InstanceOrNull. Clearing the state
// stops whatever it still has running.
void DogCloner::OnDestroy() {
  if (UpdateSystem* pump = UpdateSystem::InstanceOrNull()) pump->RemoveFormList(this);
  DogClonerStateContext.SetState(nullptr);
}

// ---------------------------------------------------------------- waiting

DogClonerState_Idle::~DogClonerState_Idle() { *alive_ = false; }

void DogClonerState_Idle::StandReady() {
  if (DogCloner.TransformCar) DogCloner.TransformCar->SetPosition(DefaultPos);
  engine::Task<std::shared_ptr<DogTable>> load = ResourceStation::LoadJson<DogTable>();
  std::weak_ptr<bool> alive = alive_;
  dogpark::DogCloner* cloner = &DogCloner;
  load.Then([load, alive, cloner] {
    // The load can outlast this state. The state lives in the car's own context, so while the flag
    // holds, the raw cloner pointer is valid too; afterwards the list is left untouched.
    if (alive.expired() || !*alive.lock()) return;
    if (load.IsFaulted()) {
      load.MarkObserved();
      engine::Log::Error("The delivery car has no dog table: nobody comes");
      // With an empty list the car still makes its round, but the Clone state sends it straight
      // on.
      cloner->CloneIDList.clear();
      return;
    }
    const DogTable& dogs = *load.Result();
    PlayerDataSystem& save = PlayerDataSystem::Instance();
    // Rebuilt at each wait, so ids don't pile up and newly unlocked dogs can join.
    cloner->CloneIDList.clear();
    for (const std::string& id : dogs.GetListID())
      if (save.GetTrainingValueState(dogs.Unlock(id)).IsUnlock) cloner->CloneIDList.push_back(id);
  });
}

void DogClonerState_Idle::StateStart() {
  StandReady();
  if (WaitCD) {
    engine::Ref<dogpark::DogCloner> cloner = &DogCloner;
    TimerToMoveIn = Common::Timer(WaitSeconds, [cloner] {
      if (cloner) cloner->SetState(eDogClonerState::MoveIn);
    });
  } else {
    // This replaces the running state, so nothing may follow it here.
    DogCloner.SetState(eDogClonerState::MoveIn);
  }
}

void DogClonerState_Idle::StateEnd() { TimerToMoveIn.Dispose(); }

void DogClonerState_Tutorial::StateStart() { StandReady(); }

void DogClonerState_Tutorial::StateUpdate() {
  // SetState tests CanDogClone again; called before the grant, it would only build another
  // tutorial state.
  if (TutorialSystem::Instance().CanDogClone) DogCloner.SetState(eDogClonerState::Idle, WaitCD);
}

// ---------------------------------------------------------------- driving

namespace {
// Needs a non-null TransformCar, which both callers check first. An empty curve leaves the tween's
// own easing.
engine::TweenHandle Drive(dogpark::DogCloner& cloner, glm::vec3 to, float seconds,
                          const engine::AnimationCurve& ease) {
  engine::TweenHandle tween = engine::Tween::Move(*cloner.TransformCar, to, seconds);
  if (!ease.Empty()) tween.SetEase(ease);
  return tween;
}
}  // namespace

void DogClonerState_MoveIn::StateStart() {
  if (!DogCloner.TransformCar) {
    DogCloner.SetState(eDogClonerState::Clone);
    return;
  }
  TweenerMove = Drive(DogCloner, StopPos, MoveInTime, DogCloner.AnimationCurveMoveIn);
  // The jump comes before the completion is attached, so that it can never fire it.
  if (SkipTime > 0.0f) TweenerMove.Goto(SkipTime, true);
  engine::Ref<dogpark::DogCloner> cloner = &DogCloner;
  // Of the 7 s drive, a skip of 3 leaves 4 s and the completion changes the state. A skip of 7 or
  // more ends the tween before a completion exists, so the change is made here.
  if (!TweenerMove.IsActive()) {  // a jump to the end or beyond: the car is there
    DogCloner.SetState(eDogClonerState::Clone);
    return;
  }
  TweenerMove.OnComplete([cloner] {
    if (cloner) cloner->SetState(eDogClonerState::Clone);
  });
}

void DogClonerState_MoveIn::StateEnd() {
  if (TweenerMove.IsActive()) TweenerMove.Kill(false);
}

void DogClonerState_MoveOut::StateStart() {
  if (!DogCloner.TransformCar) {
    DogCloner.SetState(eDogClonerState::Idle, true);
    return;
  }
  // Drives on from z -1 to z 375; Idle then puts the car back at z -380, so every visit runs the
  // same way.
  TweenerMove = Drive(DogCloner, StopPos, MoveOutTime, DogCloner.AnimationCurveMoveOut);
  engine::Ref<dogpark::DogCloner> cloner = &DogCloner;
  TweenerMove.OnComplete([cloner] {
    if (cloner) cloner->SetState(eDogClonerState::Idle, true);
  });
}

void DogClonerState_MoveOut::StateEnd() {
  if (TweenerMove.IsActive()) TweenerMove.Kill(false);
}

// ---------------------------------------------------------------- letting dogs out

void DogClonerState_Clone::StateStart() {
  if (DogCloner.AnimatorCar) DogCloner.AnimatorCar->speed = 0.0f;
  if (DogCloner.CloneIDList.empty()) {
    DogCloner.SetState(eDogClonerState::MoveOut);
    return;
  }
  CloneRoutine = engine::Runtime::Current().StartRoutine(Batch(&DogCloner), &DogCloner);
}

void DogClonerState_Clone::StateEnd() {
  if (DogCloner.AnimatorCar) DogCloner.AnimatorCar->speed = 1.0f;
  // Batch ends by changing the state, so this can run from inside the routine itself; nothing in
  // Batch may follow that call.
  CloneRoutine.Dispose();
}

// Static and given the car rather than the state, it checks the reference again after each wait. A
// batch of 0 goes straight to MoveOut, with the fraction kept.
engine::Routine DogClonerState_Clone::Batch(engine::Ref<dogpark::DogCloner> cloner) {
  engine::Task<float> nowCount = PageStatistics::NowCount();
  co_await engine::NextFrame();
  const float perMinute = co_await nowCount;
  if (!cloner) co_return;
  const int batch = cloner->TakeBatch(perMinute);
  for (int i = 0; i < batch; ++i) {
    if (!cloner) co_return;
    // Not awaited, so a slow load doesn't hold up the next dog: a batch of 4 takes about 3 s,
    // including the wait after the last.
    engine::Task<void> dog = dogpark::DogCloner::CloneDog(Common::GetRandomElement(cloner->CloneIDList));
    co_await engine::WaitSeconds(WaitCloneTime);
  }
  if (cloner) cloner->SetState(eDogClonerState::MoveOut);
}

}  // namespace dogpark
