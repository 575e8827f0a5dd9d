/*
 * Passes state changes and remaining seconds on to two observer lists and gives the default
 * actions of a timed system. State objects call the Notify methods as they are built and as they
 * count down. The default actions only forward to SetState, AdsActCallBack or the current state
 * object.
 */
#include "meta/cooldown/cool_down_system.h"

#include "engine/core/runtime.h"
#include "meta/cooldown/cd_states.h"

namespace dogpark {

void CoolDownSystem::RegisterCD(ICoolDownObserver* coolDownObserver) {
  // A late observer learns the current state at once.
  if (CoolDownObservers.Add(coolDownObserver)) coolDownObserver->OnCD(StateNow(), Type());
}

void CoolDownSystem::UnRegisterCD(ICoolDownObserver* coolDownObserver) {
  CoolDownObservers.Remove(coolDownObserver);
}

void CoolDownSystem::NotifyCDChange() {
  // Read once before the round: if an observer asks for another transition, the observers after it
  // still get this round's state.
  eCoolDownStateNow now = StateNow();
  std::type_index type = Type();
  CoolDownObservers.Notify([&](ICoolDownObserver& o) { o.OnCD(now, type); });
}

void CoolDownSystem::RegisterActTime(IActiveTimeObserver* activeTimeObserver) {
  ActiveTimeObservers.Add(activeTimeObserver);
}

void CoolDownSystem::UnRegisterActTime(IActiveTimeObserver* activeTimeObserver) {
  ActiveTimeObservers.Remove(activeTimeObserver);
}

void CoolDownSystem::NotifyActTimeChange(double second) {
  eCoolDownStateNow now = StateNow();
  std::type_index type = Type();
  ActiveTimeObservers.Notify([&](IActiveTimeObserver& o) { o.OnActTime(now, second, type); });
}

bool CoolDownSystem::IsAct() { return Now() <= EffectTime(); }
bool CoolDownSystem::IsCD() { return Now() <= EndTime(); }
bool CoolDownSystem::IsShow() {
  // Asking does not count here, unlike in OfferShowing, which takes Asking and leaves out Active.
  return StateNow() == eCoolDownStateNow::Available || StateNow() == eCoolDownStateNow::Active;
}

void CoolDownSystem::Init() { SetState(eCoolDownStateNow::CoolDown); }
void CoolDownSystem::DoAsk() { SetState(eCoolDownStateNow::Asking); }
void CoolDownSystem::DoActive() { AdsActCallBack(); }
// Changes only the seconds: a countdown found to be over switches state at its next step, not in
// this call.
void CoolDownSystem::UpdateCD() { cdStateContext_.UpdateCD(); }

engine::DateTime CoolDownSystem::Now() { return engine::Runtime::Current().WallClock().Now(); }

}  // namespace dogpark
