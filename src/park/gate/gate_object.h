#pragma once
// GateObject: all entrance gates. It keeps one queue of dogs per unlocked gate (the head is
// the dog being served), picks the shortest queue, admits or refuses, pays the entry fee
// when a dog's wait ends, opens the doors and shows the locks. Waiting dogs and interface
// rows follow the queues and gate values through two observer lists.
//
// The dogs drive their own passage (dog_states_gate.cpp); this is the gate's side. The
// hand-over at the end of a dog's wait, in order: the dog sets off on its plan, GetMoney,
// MoveOutLine (the next dog moves up), OpenDoor.
//
// Scene wiring: GateLocks and AnimatorsDoor in table order, the gates' tap colliders on the
// click layer below this object, so that a tap reaches OnPointerClick.
#include <deque>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "data/state/cool_down_observer.h"
#include "engine/core/observer_list.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/ui/event_system.h"
#include "foundation/big_number.h"
#include "foundation/keyed_list.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace dogpark {

class CoolDownSystem;
class Dog;
class GateTable;
class RenovateTable;

class IGateLineObserver {
 public:
  virtual ~IGateLineObserver() = default;
  virtual void OnGateLineChange(const std::string& gateID) = 0;
};

class IGateValueObserver {
 public:
  virtual ~IGateValueObserver() = default;
  virtual void OnGateValueChange() = 0;
};

// What waiting dogs and interface rows register with: every change of a gate's queue.
class IGateLineSubject {
 public:
  virtual ~IGateLineSubject() = default;
  virtual void RegisterGateLine(IGateLineObserver* observer) = 0;
  virtual void UnRegisterGateLine(IGateLineObserver* observer) = 0;
  virtual void NotifyGateLine(const std::string& gateID) = 0;
};

// A gate unlocked, or the gate-skip boost started: the served dogs recompute their wait.
class IGateValueSubject {
 public:
  virtual ~IGateValueSubject() = default;
  virtual void RegisterGateValue(IGateValueObserver* observer) = 0;
  virtual void UnRegisterGateValue(IGateValueObserver* observer) = 0;
  virtual void NotifyGateValue() = 0;
};

class GateObject : public engine::Component,
                   public ICoolDownObserver,
                   public engine::IPointerClickHandler,
                   public IGateLineSubject,
                   public IGateValueSubject {
 public:
  // A queue holds at most this many dogs, the one being served included.
  static constexpr int LineLimit = 5;  // refused when the queue holds more than this
  static constexpr int MinCountSentinel = 99;
  static constexpr int FeePerTraining = 10;
  // The door animator's states and the layer they play on.
  static constexpr const char* DoorOpen = "Open";
  static constexpr const char* DoorOpenStill = "OpenStill";
  static constexpr const char* DoorClose = "Close";
  static constexpr int DoorLayer = 0;

  std::shared_ptr<dogpark::GateTable> GateTable;
  std::shared_ptr<dogpark::RenovateTable> RenovateTable;
  std::vector<std::string> ListGateID;
  KeyedList<std::string, std::deque<Dog*>> GateLines;  // walked in unlock order
  std::vector<engine::SceneObject*> GateLocks;         // gate i's lock is entry i-1
  std::vector<engine::Animator*> AnimatorsDoor;        // gate i's door is entry i

  // Loads the tables, unlocks the first gate in the saved game and makes a queue for every
  // gate the saved game marks unlocked. Complete within the call when the tables are cached.
  engine::Task<void> Init();
  // A queue for id, the lock hidden and the door shown (the first gate has neither to
  // change). Writes nothing to the saved game and tells nobody.
  void UnlockGate(const std::string& id);
  bool IsUnlockGate(const std::string& id) const;
  // Queue operations on an id without a queue do nothing or give the empty result.
  int GateLineCount(const std::string& id) const;
  bool IsLineHaveObject(const std::string& id) const;
  bool IsFull(const std::string& id) const;
  int IndexInLine(const std::string& id, const Dog* dog) const;
  // The unlocked gate with the shortest queue, the earlier unlocked on a tie; the first
  // gate of the table when no queue is shorter than the sentinel.
  std::string MinCountGate() const;
  void AddInLine(const std::string& id, Dog* dog);
  void MoveOutLine(const std::string& id);
  // The door lets a dog through, unless the gate-skip boost holds every door open.
  void OpenDoor(const std::string& id);
  // Sound, fee credited, coin text at the dog's ring.
  void GetMoney(Dog& dog);
  BigNumber AddMoney();
  engine::Task<void> ShowParticle(Dog* dog, BigNumber money);
  // The fee: Floor(trainings x 10 x rate), doubled always and again under doubled profit.
  static BigNumber EntryFee(int unlockedTrainings, float renovateRate, bool doubledProfit);

  void RegisterGateLine(IGateLineObserver* observer) override;
  void UnRegisterGateLine(IGateLineObserver* observer) override;
  void NotifyGateLine(const std::string& gateID) override;
  void RegisterGateValue(IGateValueObserver* observer) override;
  void UnRegisterGateValue(IGateValueObserver* observer) override;
  void NotifyGateValue() override;

  // The gate-skip boost: Active holds every shown door open, CoolDown closes them again.
  void OnCD(eCoolDownStateNow stateNow, std::type_index type) override;
  // Renovation: locks shown, doors beyond the first hidden, queues gone, Init again.
  void ClearGate();
  // A tap on a gate: the sound and a vibration, then the gate popup.
  void ShowPopupGate();
  // Taps that moved more than a tap may are drags of the park and open nothing.
  void OnPointerClick(engine::PointerEventData& eventData) override;

  void Start() override;
  void OnDestroy() override;

 private:
  static engine::Task<void> InitAsync(engine::Ref<GateObject> self);
  // The door of gate index, or null when the scene gave none.
  engine::Animator* Door(size_t index) const;
  long IndexOfGate(const std::string& id) const;

  engine::ObserverList<IGateLineObserver> GateLineObservers;
  engine::ObserverList<IGateValueObserver> GateValueObservers;
  // The gate-skip boost this listens to, left when this component goes.
  engine::Ref<CoolDownSystem> skipSystem_;
};

}  // namespace dogpark
