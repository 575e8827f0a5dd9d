#include "meta/offers/sponsor_system.h"

#include "data/wallet/value_system.h"
#include "engine/core/runtime.h"
#include "foundation/audio/music_system.h"
#include "meta/tutorial/tutorial_system.h"

namespace dogpark {

double Sponsor_CoolDown::CDSecondMath() {
  engine::Random& rng = engine::Runtime::Current().Rng();
  return FirstTime ? rng.Range(35, 50) : rng.Range(120, 180);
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

void SponsorSystem::AdsActCallBack() {
  ValueSystem& wallet = ValueSystem::Instance();
  if (!RewardMoney.IsZero()) {
    wallet.AddMoney(RewardMoney, true);
  } else if (RewardGem != 0) {
    wallet.AddGem(RewardGem, false);
    MusicSystem::Instance().PlaySound(SoundName::GainGem);
  }
  SetState(eCoolDownStateNow::CoolDown);
}

}  // namespace dogpark
