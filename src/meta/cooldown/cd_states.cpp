/*
 * Runs the countdowns behind the timed systems. A state announces itself while being built, starts
 * its routine in StateStart, and at the end asks the system for the next state, which ends this
 * one through StateEnd. CDSecond is shared: the routine lowers it frame by frame, and UpdateCD may
 * overwrite it in between.
 */
#include "meta/cooldown/cd_states.h"

#include "engine/core/runtime.h"

namespace dogpark {

ICDState::ICDState(dogpark::CoolDownSystem& coolDownSystem, eCoolDownStateNow number)
    : CoolDownSystem(&coolDownSystem) {
  if (coolDownSystem.StateNow() == number) return;
  // Stored before the notice, since NotifyCDChange reads the number back from the system.
  coolDownSystem.StateNow(number);
  coolDownSystem.NotifyCDChange();
}

double ICDState::FrameSeconds() { return engine::Runtime::Current().Time().deltaTime; }

engine::Disposable ICDState::Run(engine::Routine routine) {
  return engine::Runtime::Current().StartRoutine(std::move(routine), CoolDownSystem);
}

// ---- Available

void CDStateAvailable::StateStart() { RunAvailableCoutoutine = Run(RunAvailable()); }
void CDStateAvailable::StateEnd() { RunAvailableCoutoutine.Dispose(); }

engine::Routine CDStateAvailable::RunAvailable() {
  CDSecond = CDSecondMath();
  while (CDSecond > 0) {
    CDSecond -= FrameSeconds();
    CoolDownSystem->NotifyActTimeChange(CDSecond);
    co_await engine::NextFrame();
  }
  // Comes last because, when the system accepts the switch, StateEnd disposes this very routine.
  CoolDownSystem->SetState(eCoolDownStateNow::CoolDown);
}

// ---- CoolDown

void CDStateCoolDown::StateStart() { RunCoolDownCoutoutine = Run(RunCoolDown()); }
void CDStateCoolDown::StateEnd() { RunCoolDownCoutoutine.Dispose(); }

engine::Routine CDStateCoolDown::RunCoolDown() {
  CDSecond = CDSecondMath();
  while (CDSecond > 0) {
    CDSecond -= FrameSeconds();
    co_await engine::NextFrame();
  }
  SetState();
}

void CDStateCoolDown::SetState() { CoolDownSystem->SetState(NextState()); }

// ---- Active

void CDStateActive::StateStart() { RunActCoutoutine = Run(RunAct()); }
void CDStateActive::StateEnd() { RunActCoutoutine.Dispose(); }

double CDStateActive::CDSecondMath() {
  // With an end at 12:00, a countdown that stood still from 11:10 holds 3000 seconds; recomputed
  // at 11:40 it gives 1200.
  return (CoolDownSystem->EffectTime() - engine::Runtime::Current().WallClock().Now()).TotalSeconds();
}

engine::Routine CDStateActive::RunAct() {
  CDSecond = CDSecondMath();
  while (CDSecond > 0) {
    CDSecond -= FrameSeconds();
    CoolDownSystem->NotifyActTimeChange(CDSecond);
    co_await engine::NextFrame();
  }
  CoolDownSystem->SetState(NextState());
}

}  // namespace dogpark
