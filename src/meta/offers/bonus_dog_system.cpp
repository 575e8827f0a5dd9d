/*
 * Drives the bar offer that rolls a number of dogs and has the ship bring them. The number is
 * rolled as the popup is requested, kept in cloneCount_, added to the popup's arguments and handed
 * to the ship on acceptance, so what the player sees and what arrives come from one roll.
 * Accepting then restarts the cool-down.
 */
#include "meta/offers/bonus_dog_system.h"

#include "engine/core/runtime.h"
#include "foundation/game_system.h"
#include "meta/offers/skip_systems.h"
#include "meta/tutorial/tutorial_system.h"
#include "park/metrics/page_statistics.h"
#include "park/ship/ship_object.h"

namespace dogpark {

void BonusDogSystem::SetStateFirstTime() {
  if (TutorialSystem::Instance().IsUnforce())
    CDStateContext().SetState<BonusDog_CoolDown>(*this, true);
  else
    CDStateContext().SetState<CDStateTutorial>(*this);
}

void BonusDogSystem::SetState(eCoolDownStateNow x) {
  switch (x) {
    case eCoolDownStateNow::CoolDown:
      CDStateContext().SetState<BonusDog_CoolDown>(*this, false);
      break;
    case eCoolDownStateNow::Available:
      CDStateContext().SetState<BonusDog_Available>(*this);
      break;
    case eCoolDownStateNow::Asking:
      CDStateContext().SetState<BonusDog_Asking>(*this);
      break;
    default:
      break;
  }
}

void BonusDogSystem::AdsActCallBack() {
  GameSystem* game = GameSystem::InstanceOrNull();
  if (ShipObject* ship = game ? game->ShipObject : nullptr) {
    // The count is set before MoveIn, so the ship's new state already finds it.
    ship->CloneCount = cloneCount_;
    ship->SetState(eShipObjectState::MoveIn);
  }
  SetState(eCoolDownStateNow::CoolDown);
}

void BonusDogSystem::SetCloneCount() {
  const dogpark::ValueTable& values = Values();
  // Range leaves out its upper bound, hence the + 1: a minimum of 2 and a maximum of 4 give
  // Range(2, 5), so 2, 3 or 4.
  cloneCount_ = engine::Runtime::Current().Rng().Range(values.BonusDog_Min(), values.BonusDog_Max() + 1);
}

void BonusDogSystem::RequestPopup() {
  SetCloneCount();
  BarOfferSystem::RequestPopup();
}

PopupArgs BonusDogSystem::RequestArgs() {
  PopupArgs args = BarOfferSystem::RequestArgs();
  args.emplace_back(cloneCount_);
  return args;
}

engine::Task<bool> BonusDogSystem::Needed() {
  engine::Task<float> arriving = PageStatistics::NowCount();
  const float perMinute = co_await arriving;
  co_return PageStatistics::EmojiNowCount(perMinute) != eEmoji::Smile;
}

bool BonusDogSystem::OthersShowing() const {
  if (!GameSystem::InstanceOrNull()) return false;
  // Both other offers must be showing; one alone gives false.
  return OfferShowing(GameSystem::TrainingSkipSystem()) && OfferShowing(GameSystem::GateSkipSystem());
}

}  // namespace dogpark
