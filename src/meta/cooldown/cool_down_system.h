#pragma once
// CoolDownSystem: the base of every timed offer and boost (the bar offers, the sponsor, the
// doubled profit and its gem reward, the marketing campaign, the VIP-dog training timers).
//
// A system holds its state number (StateNow) and one state object at a time (cd_states.h).
// The state object runs the state's countdown, one step per frame, and asks its system for
// the next state when the countdown ends. Two observer lists follow a system: its state
// changes (ICoolDownObserver) and the remaining seconds of a running countdown
// (IActiveTimeObserver).
//
// One transition SetState(x), in this order:
//   1. the state object for x is built; if that changes StateNow, the state observers are
//      told at once, so they hear of the new state while the old one is still current;
//   2. the old state ends (its countdown is cancelled);
//   3. the new state is stored;
//   4. the new state starts, running its countdown's first step inside the call.
// Asking for the state the system is already in builds a fresh state object: its countdown
// starts again and nobody is told. A value the system does not support is ignored.
//
// Frame-timed countdowns stand still while the app is in the background. Saved end times
// are instants (engine::DateTime), compared with the wall clock: a change of time zone or
// of daylight saving neither adds nor removes time. UpdateCD re-reads such a countdown
// from the clock, which its owner does when the app returns from the background.
//
// A system is an engine::Object: its countdowns end with it. All of it runs on the main
// thread; an observer may ask for another transition from inside its notice.
#include <typeindex>

#include "data/state/cool_down_observer.h"
#include "data/state/meta_link.h"
#include "engine/core/clock.h"
#include "engine/core/observer_list.h"
#include "engine/core/ref.h"
#include "engine/core/state_context.h"

namespace dogpark {

class ICDState;

// Told the remaining seconds of an Available or Active countdown at each of its steps.
// `type` is the system's own class, as with ICoolDownObserver.
class IActiveTimeObserver {
 public:
  virtual ~IActiveTimeObserver() = default;
  virtual void OnActTime(eCoolDownStateNow stateNow, double second, std::type_index type) = 0;
};

class ICoolDownSubject {
 public:
  virtual ~ICoolDownSubject() = default;
  virtual void RegisterCD(ICoolDownObserver* coolDownObserver) = 0;
  virtual void UnRegisterCD(ICoolDownObserver* coolDownObserver) = 0;
  virtual void NotifyCDChange() = 0;
};

class IActiveTimeSubject {
 public:
  virtual ~IActiveTimeSubject() = default;
  virtual void RegisterActTime(IActiveTimeObserver* activeTimeObserver) = 0;
  virtual void UnRegisterActTime(IActiveTimeObserver* activeTimeObserver) = 0;
  virtual void NotifyActTimeChange(double second) = 0;
};

// Owns the current state object. A replaced state stays alive until the end of the frame,
// since it is usually replaced from inside its own countdown.
class CDStateContext : public engine::StateContext<ICDState> {
 public:
  // The current state object; null before the first transition.
  ICDState* CDState() const { return State(); }
  // The current state recomputes its remaining seconds; nothing before the first one.
  void UpdateCD() { Update(); }
};

class CoolDownSystem : public engine::Object,
                       public ICoolDownSubject,
                       public IActiveTimeSubject,
                       public ICoolDownState {
 public:
  CoolDownSystem() = default;
  ~CoolDownSystem() override = default;

  // CoolDown until the first transition, before any state object exists.
  eCoolDownStateNow StateNow() const override { return stateNow_; }
  // Set by a state object as it is built; tells no one by itself.
  void StateNow(eCoolDownStateNow stateNow) { stateNow_ = stateNow; }
  dogpark::CDStateContext& CDStateContext() { return cdStateContext_; }
  // The system's own class, handed to every observer.
  std::type_index Type() const { return typeid(*this); }

  // Adds once and tells the newcomer the current state at once; a listed observer is
  // neither added again nor told.
  void RegisterCD(ICoolDownObserver* coolDownObserver) override;
  void UnRegisterCD(ICoolDownObserver* coolDownObserver) override;
  void NotifyCDChange() override;
  // Adds once; the observer hears nothing until the next countdown step.
  void RegisterActTime(IActiveTimeObserver* activeTimeObserver) override;
  void UnRegisterActTime(IActiveTimeObserver* activeTimeObserver) override;
  void NotifyActTimeChange(double second) override;

  // The clock is at or before EffectTime() (the end time itself still counts).
  virtual bool IsAct();
  // The clock is at or before EndTime().
  virtual bool IsCD();
  // Available or Active.
  virtual bool IsShow();
  // End of the active period: a saved end time, or now for systems without one.
  virtual engine::DateTime EffectTime() = 0;
  // Now, for every system that has no cool-down end time of its own.
  virtual engine::DateTime EndTime() = 0;
  // Length of one activation in the system's own unit (seconds or hours); 0 without one.
  virtual int AddActTime() = 0;
  // Base: SetState(CoolDown). Every system has its own first-state rule.
  virtual void Init();
  // Builds the system's state object for x and hands it to the context.
  virtual void SetState(eCoolDownStateNow x) = 0;
  // SetState(Asking): the player tapped the offer.
  virtual void DoAsk();
  // The accept action of the offer popups: AdsActCallBack().
  virtual void DoActive();
  // The reward of one accepted offer.
  virtual void AdsActCallBack() = 0;
  // The current state recomputes its remaining seconds (an Active state from the clock).
  virtual void UpdateCD();

 protected:
  // The wall clock's instant now.
  static engine::DateTime Now();

 private:
  eCoolDownStateNow stateNow_ = eCoolDownStateNow::CoolDown;
  dogpark::CDStateContext cdStateContext_;
  engine::ObserverList<ICoolDownObserver> CoolDownObservers;
  engine::ObserverList<IActiveTimeObserver> ActiveTimeObservers;
};

}  // namespace dogpark
