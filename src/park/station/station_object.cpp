/*
 * Gathers leaving dogs into groups and hands each complete group to an idle car. AddInStation
 * fills the last group, CheckInStation offers the full ones, and DoLeave gives one to a car and
 * drops it from the list, after which the car's Wait state holds it. The car states call back into
 * CarsSetState and CheckInStation, so these can run inside a state change. Init has to come first,
 * since a slot without a machine ignores state requests.
 */
#include "park/station/station_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "park/dog/dog.h"
#include "park/station/station_car_states.h"

namespace dogpark {

namespace {
// These must agree with the legs of StationCarState_MoveIn: for slot 4 they end at x 57 - 30 - 4 +
// 15 = 38, the same as 10 x 4 - 2, and at z 30.
constexpr float BaySpacing = 10;
constexpr float FirstBayX = -2;
constexpr float BayZ = 30;
}  // namespace

glm::vec3 StationObject::ParkPosition(int slot) {
  return {BaySpacing * static_cast<float>(slot) + FirstBayX, 0, BayZ};
}

void StationObject::Init() {
  for (int slot = 0; slot < static_cast<int>(AnimatorsCar.size()); ++slot) {
    // A second Init keeps the machine, so that a drive under way is ended, not orphaned.
    if (!StateCars.contains(slot)) StateCars.set(slot, std::make_shared<StationCarStateContext>());
    CarsSetState(slot, eStationCarState::Idle);
  }
}

// ---------------------------------------------------------------- groups

void StationObject::AddNewStationValue() {
  auto group = std::make_shared<StationValue>();
  // A copy, so spots taken in one group leave StandPos and the next group's choice untouched.
  group->NoUsePos = StandPos;
  StationValues.push_back(std::move(group));
}

void StationObject::AddInStation(Dog& dog) {
  if (StationValues.empty()) AddNewStationValue();
  // The sixteenth dog opens a second group. Filling a group does not send it off here; that is
  // left to CheckInStation.
  if (static_cast<int>(StationValues.back()->WaitDog.size()) > GroupSize - 1) AddNewStationValue();
  StationValue& group = *StationValues.back();
  group.WaitDog.push_back(&dog);
  if (group.NoUsePos.empty()) {
    // The square has fewer spots than a group: the dog waits at the station's middle.
    engine::Log::Error("StationObject: no free standing spot for the dog {0}", dog.ID);
    dog.StationPos = GetTransform().Position();
    return;
  }
  const int drawn = engine::Runtime::Current().Rng().Range(0, static_cast<int>(group.NoUsePos.size()));
  // Keeps the index valid whether or not Range can return its upper bound.
  const size_t index = static_cast<size_t>(std::clamp(drawn, 0, static_cast<int>(group.NoUsePos.size()) - 1));
  dog.StationPos = group.NoUsePos[index]->Position();
  group.NoUsePos.erase(group.NoUsePos.begin() + static_cast<long>(index));
}

StationValueRef StationObject::DogInStationValue(const Dog* dog) const {
  for (const StationValueRef& group : StationValues)
    if (std::find(group->WaitDog.begin(), group->WaitDog.end(), dog) != group->WaitDog.end()) return group;
  return nullptr;
}

void StationObject::DoLeave(const StationValueRef& group) {
  if (!group) return;
  int slot = -1;
  for (const auto& [park, context] : StateCars)
    if (context->GetState() == eStationCarState::Idle) {
      slot = park;
      break;
    }
  // Slot and car are settled before any dog is touched, so a refused group stays listed and
  // unchanged.
  if (slot < 0) return;
  engine::Transform* car = CarTransform(slot);
  if (!car) return;
  const glm::vec3 carPos = car->Position();
  const std::vector<Dog*> dogs = group->WaitDog;  // a dog's new state must not change the walk
  for (Dog* dog : dogs)
    if (dog) dog->SetState(eDogState::DoLeave, carPos);
  // The dogs change state first, because Wait drives off once none of them is in WaitLeave or
  // DoLeave.
  CarsSetState(slot, eStationCarState::Wait, group);
  auto it = std::find(StationValues.begin(), StationValues.end(), group);
  if (it != StationValues.end()) StationValues.erase(it);
}

void StationObject::CheckInStation() {
  // Runs backwards because DoLeave erases the group it places. With sizes 15, 15 and 4 and one
  // idle car, index 2 is passed over, index 1 leaves and index 0 stays.
  for (size_t i = StationValues.size(); i-- > 0;) {
    if (i >= StationValues.size()) continue;
    // This reference keeps the group alive after DoLeave has erased it from the list.
    StationValueRef group = StationValues[i];
    if (static_cast<int>(group->WaitDog.size()) > GroupSize - 1) DoLeave(group);
  }
}

// ---------------------------------------------------------------- cars

engine::Transform* StationObject::CarTransform(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(AnimatorsCar.size()) || !AnimatorsCar[static_cast<size_t>(slot)])
    return nullptr;
  return &AnimatorsCar[static_cast<size_t>(slot)]->GetTransform();
}

eStationCarState StationObject::CarState(int slot) const {
  const auto* context = StateCars.find(slot);
  return context ? (*context)->GetState() : eStationCarState::None;
}

void StationObject::CarsSetState(int slot, eStationCarState state) {
  auto* context = StateCars.find(slot);
  engine::Transform* car = CarTransform(slot);
  if (!context || !car) return;
  switch (state) {
    case eStationCarState::Idle:
      (*context)->SetState<StationCarState_Idle>(*this, slot);
      break;
    case eStationCarState::MoveOut:
      (*context)->SetState<StationCarState_MoveOut>(*this, slot, *car);
      break;
    case eStationCarState::MoveIn:
      (*context)->SetState<StationCarState_MoveIn>(*this, slot, *car);
      break;
    // Wait changes nothing here because it needs a group; it goes through the overload below.
    default:
      break;
  }
}

void StationObject::CarsSetState(int slot, eStationCarState state, const StationValueRef& group) {
  auto* context = StateCars.find(slot);
  if (state != eStationCarState::Wait || !context || !CarTransform(slot)) return;
  (*context)->SetState<StationCarState_Wait>(*this, slot, group);
}

void StationObject::CarsSetStateIde() {
  // The order matters: with the groups gone, Idle finds none to board, and entering Idle ends a
  // running drive, whose tweens could otherwise move the car after it is placed below.
  StationValues.clear();
  for (const auto& [slot, context] : StateCars) CarsSetState(slot, eStationCarState::Idle);
  for (int slot = 0; slot < static_cast<int>(AnimatorsCar.size()); ++slot) {
    engine::Transform* car = CarTransform(slot);
    if (!car) continue;
    car->SetLocalEuler(ParkEuler);
    car->SetLocalPosition(ParkPosition(slot));
  }
}

void StationObject::CarsPlayAnime(int slot, bool play) {
  if (slot < 0 || slot >= static_cast<int>(AnimatorsCar.size())) return;
  if (engine::Animator* animator = AnimatorsCar[static_cast<size_t>(slot)]) animator->SetEnabled(play);
}

// ---------------------------------------------------------------- the pump

void StationObject::UpdateDo() {
  for (size_t i = 0; i < StateCars.size(); ++i) {
    // The copied pointer holds the machine for the length of its update.
    std::shared_ptr<StationCarStateContext> context = StateCars.at(i).second;
    context->StateUpdate();
  }
}

bool StationObject::IsActive() { return Owner().ActiveSelf(); }

void StationObject::Start() { UpdateSystem::Instance().AddToList(this); }

void StationObject::OnDestroy() {
  // At shutdown the pump may be gone before the station, hence the lookup that can return null.
  if (UpdateSystem* pump = UpdateSystem::InstanceOrNull()) pump->RemoveFormList(this);
}

}  // namespace dogpark
