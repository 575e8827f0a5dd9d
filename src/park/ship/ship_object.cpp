/*
 * Runs the ship's visit as a chain of states: hidden, sailing in, landing dogs, sailing out and
 * hidden again. Init loads the dog table and enters Idle, which does not end by itself; a visit
 * begins when SetState is called with MoveIn. From there a timer or the unloading routine requests
 * the next state. These delayed steps hold the ship through a Ref and test it first, since it may
 * be destroyed in the meantime.
 */
#include "park/ship/ship_object.h"

#include "data/state/player_data_system.h"
#include "data/tables/park_tables.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/assets/resource_station.h"
#include "foundation/common.h"
#include "park/dog/dog_cloner.h"

namespace dogpark {

namespace {
void ShowShip(const ShipObject& ship, bool show) {
  if (ship.TransformShip) ship.TransformShip->Owner().SetActive(show);
}

// From the clip's start: a restarted visit must not carry on a half-played sail.
void PlayShip(const ShipObject& ship, const char* state) {
  if (ship.AnimatorShip) ship.AnimatorShip->Play(state, 0, 0);
}
}  // namespace

engine::Task<void> ShipObject::Init() {
  engine::Ref<dogpark::ShipObject> self = this;
  engine::Task<std::shared_ptr<dogpark::DogTable>> load = ResourceStation::LoadJson<dogpark::DogTable>();
  std::shared_ptr<dogpark::DogTable> table = co_await load;
  if (!self) co_return;
  // Set before the first state, so a visit that starts from Idle finds the table loaded.
  DogTable = table;
  SetState(eShipObjectState::Idle);
}

void ShipObject::SetState(eShipObjectState state) {
  switch (state) {
    case eShipObjectState::Idle:
      ShipObjectStateContext.SetState<ShipObjectState_Idle>(*this);
      break;
    case eShipObjectState::MoveIn:
      ShipObjectStateContext.SetState<ShipObjectState_MoveIn>(*this);
      break;
    case eShipObjectState::Clone:
      ShipObjectStateContext.SetState<ShipObjectState_Clone>(*this);
      break;
    case eShipObjectState::MoveOut:
      ShipObjectStateContext.SetState<ShipObjectState_MoveOut>(*this);
      break;
    // Other values are ignored and the current state goes on.
    default:
      break;
  }
}

// A null state drops the current one without starting another.
void ShipObject::OnDestroy() { ShipObjectStateContext.SetState(nullptr); }

void ShipObjectState_Idle::StateStart() { ShowShip(ShipObject, false); }

void ShipObjectState_MoveIn::StateStart() {
  ShowShip(ShipObject, true);
  PlayShip(ShipObject, "MoveIn");
  // Inside the state classes ShipObject names the member, so the type has to be written
  // dogpark::ShipObject.
  engine::Ref<dogpark::ShipObject> ship = &ShipObject;
  MoveInTimer = Common::Timer(dogpark::ShipObject::MoveInSeconds, [ship] {
    if (ship) ship->SetState(eShipObjectState::Clone);
  });
}

void ShipObjectState_Clone::StateStart() {
  // Rebuilt on each visit, so dogs whose facility was unlocked since the last one can come along.
  CloneIDList.clear();
  if (ShipObject.DogTable) {
    PlayerDataSystem& save = PlayerDataSystem::Instance();
    for (const std::string& id : ShipObject.DogTable->GetListID())
      if (save.GetTrainingValueState(ShipObject.DogTable->Unlock(id)).IsUnlock) CloneIDList.push_back(id);
  }
  // The routine receives its own copy of the list and does not read CloneIDList while it runs.
  CloneRoutine = engine::Runtime::Current().StartRoutine(Unload(&ShipObject, CloneIDList), &ShipObject);
}

// The id is taken by value so that it lives in the coroutine while the clone is awaited.
engine::Task<void> ShipObjectState_Clone::CloneDog(std::string id) {
  engine::Task<Dog*> clone = DogCloner::Clone(id, true);
  co_await clone;
}

// CloneCount is read before each dog, so the offer may still change the visit's size.
engine::Routine ShipObjectState_Clone::Unload(engine::Ref<dogpark::ShipObject> ship,
                                              std::vector<std::string> ids) {
  // With a CloneCount of 3, three dogs are started with a wait after each, then the final wait
  // follows. A count of 0 goes straight to that final wait.
  for (int i = 0; ship && i < ship->CloneCount; ++i) {
    // With no dog unlocked the ship still takes its time, but lands nobody.
    if (!ids.empty()) {
      // Not awaited, so a slow load does not stretch the interval between dogs.
      engine::Task<void> dog = CloneDog(Common::GetRandomElement(ids));
    }
    co_await engine::WaitSeconds(dogpark::ShipObject::CloneEverySeconds);
  }
  co_await engine::WaitSeconds(dogpark::ShipObject::AfterLastDogSeconds);
  if (ship) ship->SetState(eShipObjectState::MoveOut);
}

void ShipObjectState_MoveOut::StateStart() {
  // The ship is still visible from MoveIn; it is hidden when the timer below brings back Idle, so
  // MoveOutSeconds should cover the clip.
  PlayShip(ShipObject, "MoveOut");
  engine::Ref<dogpark::ShipObject> ship = &ShipObject;
  MoveOutTimer = Common::Timer(dogpark::ShipObject::MoveOutSeconds, [ship] {
    if (ship) ship->SetState(eShipObjectState::Idle);
  });
}

}  // namespace dogpark
