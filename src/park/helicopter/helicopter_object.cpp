/*
 * Moves the sponsor's helicopter through its visit by timers that belong to the current state.
 * SetState is the one way from state to state: outside callers start an arrival or a departure,
 * and the timers inside MoveIn and MoveOut carry each on to Wait or Idle. Taps from both receivers
 * meet in Tapped, which passes them on to the sponsor offer and leaves the helicopter's own state
 * alone.
 */
#include "park/helicopter/helicopter_object.h"

#include "engine/core/ref.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "meta/offers/sponsor_system.h"

namespace dogpark {

namespace {
// A missing animator is skipped, so the timers still carry the visit on without its animation.
void Play(engine::Animator* animator, const char* state) {
  if (animator) animator->Play(state, 0, 0);
}
}  // namespace

void HelicopterObject::SetState(eHelicopterState state) {
  switch (state) {
    case eHelicopterState::Idle:
      HelicopterStateContext.SetState<HelicopterState_Idle>(*this);
      break;
    case eHelicopterState::MoveIn:
      HelicopterStateContext.SetState<HelicopterState_MoveIn>(*this);
      break;
    case eHelicopterState::Wait:
      HelicopterStateContext.SetState<HelicopterState_Wait>(*this);
      break;
    case eHelicopterState::MoveOut:
      HelicopterStateContext.SetState<HelicopterState_MoveOut>(*this);
      break;
    default:
      break;
  }
}

void HelicopterObject::ShowHelicopter(bool show) {
  if (ObjectHelicopter) ObjectHelicopter->SetActive(show);
}

void HelicopterObject::ShowRole(bool show) {
  if (AnimatorRole) AnimatorRole->Owner().SetActive(show);
}

void HelicopterObject::OnPointerClick(engine::PointerEventData& eventData) { Tapped(eventData); }

void HelicopterObject::Tapped(const engine::PointerEventData& eventData) {
  if (Common::IsClickMoveOver(eventData)) return;
  if (StateNow() != eHelicopterState::Wait) return;
  GameSystem::SponsorSystem().SetState(eCoolDownStateNow::Asking);
}

// Ends the running state, so that its pending timers are cancelled along with the component.
void HelicopterObject::OnDestroy() { HelicopterStateContext.SetState(nullptr); }

void SponsorClick::OnPointerClick(engine::PointerEventData& eventData) {
  // With no game or no helicopter set, the tap is dropped.
  GameSystem* game = GameSystem::InstanceOrNull();
  if (dogpark::HelicopterObject* helicopter = game ? game->HelicopterObject : nullptr)
    helicopter->Tapped(eventData);
}

void HelicopterState_Idle::StateStart() {
  HelicopterObject.ShowHelicopter(false);
  HelicopterObject.ShowRole(false);
}

void HelicopterState_MoveIn::StateStart() {
  HelicopterObject.ShowHelicopter(true);
  Play(HelicopterObject.AnimatorHelicopter, "Fly1");
  engine::Ref<dogpark::HelicopterObject> helicopter = &HelicopterObject;
  // The second timer lives in this state, so that ending the state cancels it too.
  HelicopterState_MoveIn* self = this;
  // The two timers run one after the other: the sponsor appears at 9 s and Wait begins at 9 + 15 =
  // 24 s.
  PlayHelicopterTimer = Common::Timer(dogpark::HelicopterObject::FlyInSeconds, [helicopter, self] {
    // Tested before self is used, because the state is owned by the helicopter and goes with it.
    if (!helicopter) return;
    helicopter->ShowRole(true);
    Play(helicopter->AnimatorRole, "GetOff");
    // This callback captures only the helicopter, not self: SetState replaces the very state that
    // started the timer.
    self->PlayRoleTimer = Common::Timer(dogpark::HelicopterObject::GetOffSeconds, [helicopter] {
      if (helicopter) helicopter->SetState(eHelicopterState::Wait);
    });
  });
}

void HelicopterState_MoveIn::StateEnd() {
  // Either timer may be the pending one, depending on how far the arrival got, so both are
  // disposed.
  PlayHelicopterTimer.Dispose();
  PlayRoleTimer.Dispose();
}

// Hides nothing itself: helicopter and sponsor stay shown until Idle begins, 15 + 10 = 25 s after
// the start.
void HelicopterState_MoveOut::StateStart() {
  Play(HelicopterObject.AnimatorRole, "Back");
  engine::Ref<dogpark::HelicopterObject> helicopter = &HelicopterObject;
  HelicopterState_MoveOut* self = this;
  PlayRoleTimer = Common::Timer(dogpark::HelicopterObject::BackSeconds, [helicopter, self] {
    if (!helicopter) return;
    Play(helicopter->AnimatorHelicopter, "Fly2");
    self->PlayHelicopterTimer = Common::Timer(dogpark::HelicopterObject::FlyOutSeconds, [helicopter] {
      if (helicopter) helicopter->SetState(eHelicopterState::Idle);
    });
  });
}

// Without this, a departure cut short by a new state would still play "Fly2" or force Idle later.
void HelicopterState_MoveOut::StateEnd() {
  PlayRoleTimer.Dispose();
  PlayHelicopterTimer.Dispose();
}

}  // namespace dogpark
