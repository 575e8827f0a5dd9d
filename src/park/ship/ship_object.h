#pragma once
// ShipObject: the bonus-dog ship. When the player takes the bonus-dog offer, the offer sets
// CloneCount and calls SetState(MoveIn); the ship sails in, lets that many dogs ashore at
// the start node "Start2" and sails away again. It only plays the visit out.
//
//   Idle     hidden
//   MoveIn   shown, "MoveIn" plays; Clone after 5.5 s
//   Clone    one dog every 0.75 s, read against CloneCount before each; MoveOut 1 s after
//   MoveOut  "MoveOut" plays; Idle after 5 s
//
// Leaving a state cancels what it started, so a new MoveIn restarts the visit and Init (at a
// renovation) ends it; dogs already ashore walk on.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/state_context.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace dogpark {

class DogTable;
class ShipObject;

enum class eShipObjectState : int { None = 0, Idle = 1, MoveIn = 2, Clone = 3, MoveOut = 4 };

class IShipObjectState {
 public:
  explicit IShipObjectState(dogpark::ShipObject& ship) : ShipObject(ship) {}
  virtual ~IShipObjectState() = default;
  virtual eShipObjectState State() const { return eShipObjectState::None; }
  virtual void StateStart() {}
  virtual void StateUpdate() {}
  virtual void StateEnd() {}
  void Start() { StateStart(); }
  void Update() { StateUpdate(); }
  void End() { StateEnd(); }

  dogpark::ShipObject& ShipObject;
};

class ShipObjectStateContext : public engine::StateContext<IShipObjectState> {
 public:
  IShipObjectState* ShipObjectState() const { return State(); }
  void StateUpdate() { Update(); }
  eShipObjectState GetState() const { return State() ? State()->State() : eShipObjectState::None; }
};

class ShipObject : public engine::Component {
 public:
  static constexpr float MoveInSeconds = 5.5f;
  static constexpr float CloneEverySeconds = 0.75f;
  static constexpr float AfterLastDogSeconds = 1.0f;
  static constexpr float MoveOutSeconds = 5.0f;

  // ---- set in the scene ----
  engine::Transform* TransformShip = nullptr;  // hidden while idle
  engine::Animator* AnimatorShip = nullptr;    // states "MoveIn" and "MoveOut"

  dogpark::ShipObjectStateContext ShipObjectStateContext;
  std::shared_ptr<dogpark::DogTable> DogTable;
  // Dogs of the current visit; written by the offer before it sends the ship.
  int CloneCount = 0;

  // Loads the dog table, then Idle.
  engine::Task<void> Init();
  // Idle, MoveIn, Clone and MoveOut; None and other values change nothing.
  void SetState(eShipObjectState state);
  eShipObjectState StateNow() const { return ShipObjectStateContext.GetState(); }

  void OnDestroy() override;
};

class ShipObjectState_Idle : public IShipObjectState {
 public:
  using IShipObjectState::IShipObjectState;
  eShipObjectState State() const override { return eShipObjectState::Idle; }
  void StateStart() override;
};

class ShipObjectState_MoveIn : public IShipObjectState {
 public:
  using IShipObjectState::IShipObjectState;
  eShipObjectState State() const override { return eShipObjectState::MoveIn; }
  void StateStart() override;
  void StateEnd() override { MoveInTimer.Dispose(); }

  engine::Disposable MoveInTimer;
};

class ShipObjectState_Clone : public IShipObjectState {
 public:
  using IShipObjectState::IShipObjectState;
  eShipObjectState State() const override { return eShipObjectState::Clone; }
  void StateStart() override;
  void StateEnd() override { CloneRoutine.Dispose(); }

  // A pooled dog of that kind comes ashore at "Start2".
  static engine::Task<void> CloneDog(std::string id);

  std::vector<std::string> CloneIDList;  // dogs whose unlock facility is unlocked, table order
  engine::Disposable CloneRoutine;

 private:
  static engine::Routine Unload(engine::Ref<dogpark::ShipObject> ship, std::vector<std::string> ids);
};

class ShipObjectState_MoveOut : public IShipObjectState {
 public:
  using IShipObjectState::IShipObjectState;
  eShipObjectState State() const override { return eShipObjectState::MoveOut; }
  void StateStart() override;
  void StateEnd() override { MoveOutTimer.Dispose(); }

  engine::Disposable MoveOutTimer;
};

}  // namespace dogpark
