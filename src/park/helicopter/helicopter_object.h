#pragma once
// HelicopterObject: the sponsor's helicopter. The sponsor offer sends it in when its
// cool-down ends, waits until it is in Wait, and sends it away once the offer is taken or
// declined. A tap on the landed helicopter or on the sponsor (SponsorClick) asks the offer.
//
//   Idle     helicopter and sponsor hidden
//   MoveIn   shown, "Fly1"; after 9 s the sponsor appears and plays "GetOff"; Wait 15 s later
//   Wait     taps count only here
//   MoveOut  the sponsor plays "Back"; after 15 s "Fly2"; Idle 10 s later
//
// Leaving MoveIn or MoveOut cancels both of its timers, so Init puts it away at once.
#include "engine/core/disposable.h"
#include "engine/core/state_context.h"
#include "engine/scene/component.h"
#include "engine/ui/event_system.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace dogpark {

class HelicopterObject;

enum class eHelicopterState : int { None = 0, Idle = 1, MoveIn = 2, Wait = 3, MoveOut = 4 };

class IHelicopterState {
 public:
  explicit IHelicopterState(dogpark::HelicopterObject& helicopter) : HelicopterObject(helicopter) {}
  virtual ~IHelicopterState() = default;
  virtual eHelicopterState State() const { return eHelicopterState::None; }
  virtual void StateStart() {}
  virtual void StateUpdate() {}
  virtual void StateEnd() {}
  void Start() { StateStart(); }
  void Update() { StateUpdate(); }
  void End() { StateEnd(); }

  dogpark::HelicopterObject& HelicopterObject;
};

class HelicopterStateContext : public engine::StateContext<IHelicopterState> {
 public:
  IHelicopterState* HelicopterState() const { return State(); }
  void StateUpdate() { Update(); }
  eHelicopterState GetState() const { return State() ? State()->State() : eHelicopterState::None; }
};

class HelicopterObject : public engine::Component, public engine::IPointerClickHandler {
 public:
  static constexpr float FlyInSeconds = 9.0f;
  static constexpr float GetOffSeconds = 15.0f;
  static constexpr float BackSeconds = 15.0f;
  static constexpr float FlyOutSeconds = 10.0f;

  // ---- set in the scene ----
  engine::SceneObject* ObjectHelicopter = nullptr;  // hidden while idle
  engine::Animator* AnimatorHelicopter = nullptr;   // "Fly1" arrival, "Fly2" departure
  engine::Animator* AnimatorRole = nullptr;         // the sponsor: "GetOff", "Back"

  dogpark::HelicopterStateContext HelicopterStateContext;

  void Init() { SetState(eHelicopterState::Idle); }
  // Idle, MoveIn, Wait and MoveOut; None and other values change nothing.
  void SetState(eHelicopterState state);
  eHelicopterState StateNow() const { return HelicopterStateContext.GetState(); }

  void OnPointerClick(engine::PointerEventData& eventData) override;
  // The rule of both tap receivers: a tap, not a drag, while landed asks the sponsor offer.
  // No sound, no vibration, no test for open popups.
  void Tapped(const engine::PointerEventData& eventData);

  void ShowHelicopter(bool show);
  void ShowRole(bool show);

  void OnDestroy() override;
};

// The tap receiver on the sponsor person; the same rule as a tap on the helicopter.
class SponsorClick : public engine::Component, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEventData& eventData) override;
};

class HelicopterState_Idle : public IHelicopterState {
 public:
  using IHelicopterState::IHelicopterState;
  eHelicopterState State() const override { return eHelicopterState::Idle; }
  void StateStart() override;
};

class HelicopterState_MoveIn : public IHelicopterState {
 public:
  using IHelicopterState::IHelicopterState;
  eHelicopterState State() const override { return eHelicopterState::MoveIn; }
  void StateStart() override;
  void StateEnd() override;

  engine::Disposable PlayHelicopterTimer;
  engine::Disposable PlayRoleTimer;
};

class HelicopterState_Wait : public IHelicopterState {
 public:
  using IHelicopterState::IHelicopterState;
  eHelicopterState State() const override { return eHelicopterState::Wait; }
};

class HelicopterState_MoveOut : public IHelicopterState {
 public:
  using IHelicopterState::IHelicopterState;
  eHelicopterState State() const override { return eHelicopterState::MoveOut; }
  void StateStart() override;
  void StateEnd() override;

  engine::Disposable PlayRoleTimer;
  engine::Disposable PlayHelicopterTimer;
};

}  // namespace dogpark
