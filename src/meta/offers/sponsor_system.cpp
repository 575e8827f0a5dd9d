/*
 * Runs the sponsor's visits as a loop of states: count down, fly the helicopter in, roll a reward,
 * wait for a tap, ask, then pay or refuse. The rolled amounts live in SponsorSystem and are copied
 * into the asking state and from there into the popup, while payment reads the system's own
 * fields. Both outcomes end in Refuse, which starts the next cool-down and sends the helicopter
 * away. Helicopter calls do nothing in a scene that has none.
 */
#include "meta/offers/sponsor_system.h"

#include <algorithm>
#include <functional>

#include "data/state/player_data_system.h"
#include "data/wallet/value_system.h"
#include "engine/core/runtime.h"
#include "foundation/audio/music_system.h"
#include "foundation/game_system.h"
#include "meta/tutorial/tutorial_system.h"
#include "park/helicopter/helicopter_object.h"
#include "park/metrics/page_statistics.h"
#include "ui/popups/offers/popup_ad_sponsor.h"
#include "ui/station/ui_station.h"

namespace dogpark {
namespace {

HelicopterObject* Helicopter() {
  GameSystem* game = GameSystem::InstanceOrNull();
  return game ? game->HelicopterObject : nullptr;
}

void SendHelicopter(eHelicopterState state) {
  if (HelicopterObject* helicopter = Helicopter()) helicopter->SetState(state);
}

}  // namespace

double Sponsor_CoolDown::CDSecondMath() {
  engine::Random& rng = engine::Runtime::Current().Rng();
  // The first range is shorter so that a sponsor comes soon after Init. The upper bounds are left
  // out: 49 and 179 are the longest waits.
  return FirstTime ? rng.Range(35, 50) : rng.Range(120, 180);
}

engine::Routine Sponsor_CoolDown::RunCoolDown() {
  CDSecond = CDSecondMath();
  while (CDSecond > 0) {
    CDSecond -= FrameSeconds();
    co_await engine::NextFrame();
  }
  SendHelicopter(eHelicopterState::MoveIn);
  // The helicopter is looked up anew each frame, so the loop also ends if it disappears while
  // flying in.
  while (HelicopterObject* helicopter = Helicopter()) {
    if (helicopter->StateNow() == eHelicopterState::Wait) break;
    co_await engine::NextFrame();
  }
  auto* sponsor = static_cast<SponsorSystem*>(CoolDownSystem);
  // The roll is started before the state changes. Gems are set within this call; money follows
  // when both income sums have arrived.
  sponsor->SetReward();
  sponsor->SetState(NextState());
}

void Sponsor_Asking::StateStart() {
  static_cast<SponsorSystem*>(CoolDownSystem)->RequestPopup(RewardMoney, RewardGem);
}

void SponsorSystem::Init() { SetStateFristTime(); }

void SponsorSystem::SetStateFristTime() {
  if (TutorialSystem::Instance().IsUnforce())
    CDStateContext().SetState<Sponsor_CoolDown>(*this, true);
  else
    CDStateContext().SetState<CDStateTutorial>(*this);
}

void SponsorSystem::SetState(eCoolDownStateNow x) {
  switch (x) {
    case eCoolDownStateNow::CoolDown:
      CDStateContext().SetState<Sponsor_CoolDown>(*this, false);
      break;
    case eCoolDownStateNow::Available:
      CDStateContext().SetState<Sponsor_Available>(*this);
      break;
    case eCoolDownStateNow::Asking:
      CDStateContext().SetState<Sponsor_Asking>(*this, RewardMoney, RewardGem);
      break;
    default:
      break;
  }
}

void SponsorSystem::SetReward() { SetRewardAsync(); }

engine::Task<void> SponsorSystem::SetRewardAsync() {
  const float draw = engine::Runtime::Current().Rng().Value();
  // Gems do not depend on income, so this branch skips both queries. The same draw is passed on,
  // so the overload takes the matching branch.
  if (draw > 0.7f) {
    SetReward(draw, BigNumber());
    co_return;
  }
  engine::Task<BigNumber> trainings = PlayerDataSystem::Instance().GetTrainingMoneyPer();
  BigNumber income = co_await trainings;
  engine::Task<BigNumber> gates = PageStatistics::FeePer();
  BigNumber fee = co_await gates;
  income += fee;
  SetReward(draw, income);
}

void SponsorSystem::SetReward(float draw, const BigNumber& incomePerMinute) {
  engine::Random& rng = engine::Runtime::Current().Rng();
  if (draw <= 0.7f) {
    const int times = std::clamp(rng.Range(5, 21), 5, 20);
    // Income is rounded before it is multiplied: a rounded 120 per minute and 5 times pay 600. The
    // other reward is cleared in each branch, so a visit never pays both.
    RewardMoney = incomePerMinute.Round() * BigNumber(times);
    RewardGem = 0;
  } else {
    RewardMoney = BigNumber();
    RewardGem = std::clamp(rng.Range(4, 16), 4, 15);
  }
}

void SponsorSystem::RequestPopup(const BigNumber& rewardMoney, int rewardGem) {
  // Both actions capture this, so the system must outlive the queued popup.
  std::function<void()> accept = [this] { DoActive(); };
  std::function<void()> refuse = [this] { Refuse(); };
  UIStation::AddToLine(eUI::ADSponsor,
                       {PopupADSponsor::PopShow, PopupArgs{accept, refuse, rewardMoney, rewardGem}});
}

void SponsorSystem::Refuse() {
  SetState(eCoolDownStateNow::CoolDown);
  SendHelicopter(eHelicopterState::MoveOut);
}

void SponsorSystem::AdsActCallBack() { PayAsync(); }

engine::Task<void> SponsorSystem::PayAsync() {
  ValueSystem& wallet = ValueSystem::Instance();
  // Money is tested first. If both amounts are zero, as after a money roll with no income, nothing
  // is paid and the visit just ends.
  if (!RewardMoney.IsZero()) {
    wallet.AddMoney(RewardMoney, true);
  } else if (RewardGem != 0) {
    // Copied so that the particles match the credited gems, whatever RewardGem holds after the
    // co_await.
    const int gems = RewardGem;
    wallet.AddGem(gems, false);
    MusicSystem::Instance().PlaySound(SoundName::GainGem);
    if (GameSystem::InstanceOrNull()) {
      engine::Task<PopupADSponsor*> fetch = UIStation::Canvas<PopupADSponsor>();
      PopupADSponsor* popup = co_await fetch;
      if (popup) popup->ShowGemParticle(gems);
    }
  }
  Refuse();
}

}  // namespace dogpark
