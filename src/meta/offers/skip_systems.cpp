/*
 * Runs the two timed skip offers, one for the gates and one for trainings, as parallel systems
 * over a shared state switch. Each judges from a park statistic whether it is needed, looks at the
 * other offers of the bar, and turns Active when accepted. Being Active is the whole effect on
 * this side: the park asks for it through IsAct(), so no separate flag has to be kept in step with
 * the state.
 */
#include "meta/offers/skip_systems.h"

#include "foundation/game_system.h"
#include "meta/offers/bonus_dog_system.h"
#include "meta/tutorial/tutorial_system.h"
#include "park/gate/gate_object.h"
#include "park/metrics/page_statistics.h"

namespace dogpark {

namespace {

// The one state table of both skips.
template <class System, class CoolDown, class Available, class Asking, class Active>
void SetSkipState(System& system, eCoolDownStateNow x) {
  // An unlisted value leaves the current state running, as nothing is replaced.
  switch (x) {
    case eCoolDownStateNow::CoolDown:
      // False marks a repeat cool-down; the first one is set with true in SetStateFirstTime. The
      // word template is needed because the type of system depends on a template parameter.
      system.CDStateContext().template SetState<CoolDown>(system, false);
      break;
    case eCoolDownStateNow::Available:
      system.CDStateContext().template SetState<Available>(system);
      break;
    case eCoolDownStateNow::Asking:
      system.CDStateContext().template SetState<Asking>(system);
      break;
    case eCoolDownStateNow::Active:
      system.CDStateContext().template SetState<Active>(system);
      break;
    default:
      break;
  }
}

}  // namespace

engine::Task<bool> GateSkipSystem::Needed() {
  engine::Task<int> queued = PageStatistics::NowGateCount();
  const int count = co_await queued;
  // Any face but Smile counts as a need for the offer.
  co_return PageStatistics::EmojiNowGateCount(count) != eEmoji::Smile;
}

bool GateSkipSystem::OthersShowing() const {
  if (!GameSystem::InstanceOrNull()) return false;
  // True only if both other offers show at once. Without a game system there is nothing to ask, so
  // the answer is false.
  return OfferShowing(GameSystem::BonusDogSystem()) && OfferShowing(GameSystem::TrainingSkipSystem());
}

int GateSkipSystem::AddActTime() { return Values().GateSkip_Sec(); }

void GateSkipSystem::SetStateFirstTime() {
  if (TutorialSystem::Instance().IsUnforce())
    CDStateContext().SetState<GateSkip_CoolDown>(*this, true);
  else
    CDStateContext().SetState<CDStateTutorial>(*this);
}

void GateSkipSystem::SetState(eCoolDownStateNow x) {
  SetSkipState<GateSkipSystem, GateSkip_CoolDown, GateSkip_Available, GateSkip_Asking, GateSkip_Active>(*this,
                                                                                                        x);
}

void GateSkipSystem::AdsActCallBack() {
  // Active has to be set before the gates are notified: the recomputed wait depends on IsAct(),
  // which reads this state.
  SetState(eCoolDownStateNow::Active);
  // Every dog being served at a gate recomputes its wait, which is now none.
  GameSystem* game = GameSystem::InstanceOrNull();
  if (game && game->GateObject) game->GateObject->NotifyGateValue();
}

engine::Task<bool> TrainingSkipSystem::Needed() {
  engine::Task<int> places = PageStatistics::NowSpaceCount();
  const int count = co_await places;
  co_return PageStatistics::EmojiNowSpaceCount(count) != eEmoji::Smile;
}

bool TrainingSkipSystem::OthersShowing() const {
  if (!GameSystem::InstanceOrNull()) return false;
  return OfferShowing(GameSystem::BonusDogSystem()) && OfferShowing(GameSystem::GateSkipSystem());
}

int TrainingSkipSystem::AddActTime() { return Values().TrainingSkip_Sec(); }

void TrainingSkipSystem::SetStateFirstTime() {
  // Waits for the Marketing tip, where the gate skip asks IsUnforce(), so the two can leave the
  // Tutorial state under different conditions.
  if (TutorialSystem::Instance().HadTip(eFeatureTip::Marketing))
    CDStateContext().SetState<TrainingSkip_CoolDown>(*this, true);
  else
    CDStateContext().SetState<CDStateTutorial>(*this);
}

void TrainingSkipSystem::SetState(eCoolDownStateNow x) {
  SetSkipState<TrainingSkipSystem, TrainingSkip_CoolDown, TrainingSkip_Available, TrainingSkip_Asking,
               TrainingSkip_Active>(*this, x);
}

void TrainingSkipSystem::AdsActCallBack() { SetState(eCoolDownStateNow::Active); }

}  // namespace dogpark
