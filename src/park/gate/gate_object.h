#pragma once
// GateObject: all entrance gates. It keeps one queue of dogs per unlocked gate (the head is
// the dog being served), picks the shortest queue, admits or refuses, pays the entry fee
// when a dog's wait ends, opens the doors and shows the locks. Waiting dogs and interface
// rows follow the queues and gate values through two observer lists.
//
// The dogs drive their own passage (dog_states_gate.cpp); this is the gate's side.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "data/state/cool_down_observer.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "foundation/big_number.h"
#include "foundation/keyed_list.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace dogpark {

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

class GateObject : public engine::Component, public ICoolDownObserver {
 public:
  // A queue holds at most this many dogs, the one being served included.
  static constexpr int LineLimit = 5;  // refused when the queue holds more than this
  static constexpr int MinCountSentinel = 99;
  static constexpr int FeePerTraining = 10;

  std::shared_ptr<dogpark::GateTable> GateTable;
  std::shared_ptr<dogpark::RenovateTable> RenovateTable;
  std::vector<std::string> ListGateID;
  KeyedList<std::string, std::deque<Dog*>> GateLines;  // walked in unlock order
  std::vector<engine::SceneObject*> GateLocks;         // gate i's lock is entry i-1
  std::vector<engine::Animator*> AnimatorsDoor;        // gate i's door is entry i

  engine::Task<void> Init();
  void UnlockGate(const std::string& id);
  bool IsUnlockGate(const std::string& id) const;
  int GateLineCount(const std::string& id) const;
  bool IsLineHaveObject(const std::string& id) const;
  bool IsFull(const std::string& id) const;
  int IndexInLine(const std::string& id, const Dog* dog) const;
  std::string MinCountGate() const;
  void AddInLine(const std::string& id, Dog* dog);
  void MoveOutLine(const std::string& id);
  void OpenDoor(const std::string& id);
  void GetMoney(Dog& dog);
  BigNumber AddMoney();
  engine::Task<void> ShowParticle(Dog* dog, BigNumber money);

  void RegisterGateLine(IGateLineObserver* observer);
  void UnRegisterGateLine(IGateLineObserver* observer);
  void NotifyGateLine(const std::string& gateID);
  void RegisterGateValue(IGateValueObserver* observer);
  void UnRegisterGateValue(IGateValueObserver* observer);
  void NotifyGateValue();

  void OnCD(eCoolDownStateNow stateNow, std::type_index type) override;
  // Renovation: locks shown, doors beyond the first hidden, queues gone, Init again.
  void ClearGate();
  void ShowPopupGate();
};

}  // namespace dogpark
