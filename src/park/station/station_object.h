#pragma once
// StationObject: the departure station. Dogs at the end of their visit stand on the square
// in groups of fifteen; a complete group runs to the lowest idle car, which waits until all
// have boarded, drives off and comes back empty to its parking place.
//
// Each car has a small state machine (station_car_states.h): Idle -> Wait -> MoveOut ->
// MoveIn -> Idle. The cars' parent is not turned: the drives are written in its local space,
// parking at (10 x slot - 2, 0, 30) turned (0, 90, 0), leaving along -x and coming back from
// (57, 0, 215).
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/state_context.h"
#include "engine/scene/component.h"
#include "foundation/keyed_list.h"
#include "foundation/update_system.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace dogpark {

class Dog;
class StationObject;

enum class eStationCarState : int { None = 0, Idle = 1, Wait = 2, MoveOut = 3, MoveIn = 4 };

// One open group: its free standing spots and its dogs in order of arrival. Shared, so that
// a boarding car and the station's list speak of the same group.
struct StationValue {
  std::vector<engine::Transform*> NoUsePos;
  std::vector<Dog*> WaitDog;
};
using StationValueRef = std::shared_ptr<StationValue>;

class IStationCarState {
 public:
  IStationCarState(dogpark::StationObject& station, int park) : StationObject(station), Park(park) {}
  virtual ~IStationCarState() = default;
  virtual eStationCarState State() const { return eStationCarState::None; }
  virtual void StateStart() {}
  virtual void StateUpdate() {}
  virtual void StateEnd() {}
  void Start() { StateStart(); }
  void Update() { StateUpdate(); }
  void End() { StateEnd(); }

  dogpark::StationObject& StationObject;
  int Park;
};

class StationCarStateContext : public engine::StateContext<IStationCarState> {
 public:
  IStationCarState* StationCarState() const { return State(); }
  void StateUpdate() { Update(); }
  eStationCarState GetState() const { return State() ? State()->State() : eStationCarState::None; }
};

class StationObject : public engine::Component, public IUpdateMono {
 public:
  static constexpr int GroupSize = 15;  // complete when it holds more than 14
  static constexpr int MaxCars = 5;

  // ---- set in the scene ----
  std::vector<engine::Transform*> StandPos;
  std::vector<engine::Animator*> AnimatorsCar;

  KeyedList<int, std::shared_ptr<StationCarStateContext>> StateCars;
  std::vector<StationValueRef> StationValues;  // oldest first; only the last takes dogs

  // Every car Idle, in slot order.
  void Init();
  // Joins the newest open group (a new one when there is none or it is complete) and
  // takes one of its free spots at random for the dog's StationPos.
  void AddInStation(Dog& dog);
  void AddNewStationValue();
  // The group holding the dog; an empty value when none does.
  StationValueRef DogInStationValue(const Dog* dog) const;
  // The lowest idle car takes the group: its dogs run to the car and the group closes.
  // Without an idle car nothing happens and the group waits.
  void DoLeave(const StationValueRef& group);
  // Complete groups, newest first, offered to the idle cars.
  void CheckInStation();
  void CarsSetState(int slot, eStationCarState state);
  void CarsSetState(int slot, eStationCarState state, const StationValueRef& group);
  // Renovation: groups discarded, every car idle at its parking place.
  void CarsSetStateIde();
  void CarsPlayAnime(int slot, bool play);
  eStationCarState CarState(int slot) const;
  engine::Transform* CarTransform(int slot) const;
  // A car's parking place in its parent's space, and how it stands there (Euler degrees).
  static glm::vec3 ParkPosition(int slot);
  static constexpr glm::vec3 ParkEuler{0, 90, 0};

  void UpdateDo() override;
  bool IsEnable() override { return Enabled(); }
  bool IsActive() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace dogpark
