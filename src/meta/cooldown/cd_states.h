#pragma once
// The state objects of the timed systems: ICDState and the five generic states that every
// system's own states derive from. A state object is built new for every transition and
// never reused.
//
// Building one writes its number into the system's StateNow and, when that changed the
// number, tells the system's state observers at once (cool_down_system.h gives the order of
// a transition).
//
// Countdowns (RunCoolDown, RunAvailable, RunAct) are frame-stepped routines started by
// StateStart and cancelled by StateEnd. The first step runs inside StateStart:
//   1. CDSecond = CDSecondMath(), on the first step only;
//   2. while CDSecond > 0: subtract the frame's game time; RunAvailable and RunAct then
//      report the new value (which may be 0 or below on the last step) to the remaining-time
//      observers; wait for the next frame;
//   3. then the transition: RunCoolDown calls its end hook SetState() (base: the system's
//      SetState(NextState()), Available); RunAvailable asks for CoolDown; RunAct asks for
//      NextState() (CoolDown unless overridden).
// So the frame whose subtraction reaches zero still reports, and the transition comes one
// frame later. A length of zero or less ends at the first step, inside StateStart.
#include "engine/core/disposable.h"
#include "engine/core/routine.h"
#include "meta/cooldown/cool_down_system.h"

namespace dogpark {

class ICDState {
 public:
  ICDState(dogpark::CoolDownSystem& coolDownSystem, eCoolDownStateNow number);
  virtual ~ICDState() = default;
  ICDState(const ICDState&) = delete;
  ICDState& operator=(const ICDState&) = delete;

  virtual void StateStart() = 0;
  virtual void StateEnd() = 0;
  // The state's length in seconds; 0 unless overridden.
  virtual double CDSecondMath() { return 0; }
  // CDSecond = CDSecondMath(): the running countdown goes on from the fresh value.
  void UpdateCD() { CDSecond = CDSecondMath(); }

  // The owning system; a back reference.
  dogpark::CoolDownSystem* CoolDownSystem;
  // Seconds left in the state's countdown.
  double CDSecond = 0;

  // What the state context calls.
  void Start() { StateStart(); }
  void End() { StateEnd(); }
  void Update() { UpdateCD(); }

 protected:
  // The frame's game time in seconds.
  static double FrameSeconds();
  // Starts a countdown bound to the system, so that it ends with it.
  engine::Disposable Run(engine::Routine routine);
};

// Parked while the forced tutorial runs: no countdown.
class CDStateTutorial : public ICDState {
 public:
  explicit CDStateTutorial(dogpark::CoolDownSystem& coolDownSystem)
      : ICDState(coolDownSystem, eCoolDownStateNow::Tutorial) {}
  void StateStart() override {}
  void StateEnd() override {}
};

// The player tapped the offer; the systems' own forms request their popup in StateStart.
class CDStateAsking : public ICDState {
 public:
  explicit CDStateAsking(dogpark::CoolDownSystem& coolDownSystem)
      : ICDState(coolDownSystem, eCoolDownStateNow::Asking) {}
  void StateStart() override {}
  void StateEnd() override {}
};

// Offered for CDSecondMath() seconds, reporting the remaining time, then CoolDown.
class CDStateAvailable : public ICDState {
 public:
  explicit CDStateAvailable(dogpark::CoolDownSystem& coolDownSystem)
      : ICDState(coolDownSystem, eCoolDownStateNow::Available) {}
  void StateStart() override;
  void StateEnd() override;

  engine::Disposable RunAvailableCoutoutine;

 protected:
  engine::Routine RunAvailable();
};

// Waits CDSecondMath() seconds without reports, then runs the end hook SetState().
class CDStateCoolDown : public ICDState {
 public:
  explicit CDStateCoolDown(dogpark::CoolDownSystem& coolDownSystem)
      : ICDState(coolDownSystem, eCoolDownStateNow::CoolDown) {}
  void StateStart() override;
  void StateEnd() override;

  virtual eCoolDownStateNow NextState() const { return eCoolDownStateNow::Available; }
  // The countdown; the sponsor replaces it.
  virtual engine::Routine RunCoolDown();
  // The end-of-countdown hook: the system's SetState(NextState()).
  virtual void SetState();

  engine::Disposable RunCoolDownCoutoutine;
};

// The reward or boost runs until the system's EffectTime(), reporting the remaining time,
// then NextState().
class CDStateActive : public ICDState {
 public:
  explicit CDStateActive(dogpark::CoolDownSystem& coolDownSystem)
      : ICDState(coolDownSystem, eCoolDownStateNow::Active) {}
  void StateStart() override;
  void StateEnd() override;
  // Seconds from now to EffectTime(); negative once that has passed.
  double CDSecondMath() override;

  virtual eCoolDownStateNow NextState() const { return eCoolDownStateNow::CoolDown; }

  engine::Disposable RunActCoutoutine;

 protected:
  engine::Routine RunAct();
};

}  // namespace dogpark
