/*
 * Offers money and gems for watching a video and reports the player's answer through callbacks.
 * PopShow checks the list and Open hands it to Show, which keeps the callbacks and amounts and
 * makes the buttons work again. Accepting goes through DoAds to DoAdsCallBack, which pays and
 * leaves the popup up for HideDelay; refusing hides it at once. answered_ lets one answer through
 * per showing, and hideTimer_ is dropped on each Show and Hide.
 */
#include "ui/popups/offers/popup_ad_sponsor.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/audio/music_system.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "foundation/pool/pool_system.h"
#include "park/effects/fly_object.h"
#include "services/ads_system.h"
#include "services/analytics_system.h"

namespace dogpark {
namespace {

using Action = std::function<void()>;

}  // namespace

void PopupADSponsor::PopShow(PopupArgList args) {
  const auto* accept = PopupArg<Action>(args, 0);
  const auto* refuse = PopupArg<Action>(args, 1);
  const auto* money = PopupArg<BigNumber>(args, 2);
  const auto* gems = PopupArg<int>(args, 3);
  // Both amounts must be in the list, so an offer of money alone still passes 0 gems.
  if (!args || args->size() != 4 || !accept || !refuse || !money || !gems) {
    UIStation::RemoveAction(eUI::ADSponsor);
    return;
  }
  Open(*accept, *refuse, *money, *gems);
}

engine::Task<void> PopupADSponsor::Open(Action accept, Action refuse, BigNumber money, int gems) {
  engine::Task<PopupADSponsor*> fetch = UIStation::Canvas<PopupADSponsor>();
  PopupADSponsor* popup = co_await fetch;
  if (popup)
    popup->Show(std::move(accept), std::move(refuse), std::move(money), gems);
  else
    UIStation::RemoveAction(eUI::ADSponsor);
}

void PopupADSponsor::Start() {
  engine::Ref<PopupADSponsor> self(this);
  if (ButtonAds)
    ButtonAds->onClick.AddListener([self] {
      if (self) self->DoAds();
    });
  if (ButtonX)
    ButtonX->onClick.AddListener([self] {
      if (self) self->DoClose();
    });
}

void PopupADSponsor::Show(Action adsCallBack, Action closeCallBack, BigNumber rewardMoney, int rewardGem) {
  // A timer left from an accepted showing would otherwise close this new one early.
  hideTimer_.Dispose();
  ShowPopupMoveUp(PopupGroup, nullptr, 0);
  GUIBase::Show();
  // Undoes the disabling in DoAdsCallBack, as the popup is reused.
  if (ButtonAds) ButtonAds->SetInteractable(true);
  AdsCallBack = std::move(adsCallBack);
  CloseCallBack = std::move(closeCallBack);
  ProfitMoney(std::move(rewardMoney));
  ProfitGem(rewardGem);
  answered_ = false;
}

void PopupADSponsor::ProfitMoney(BigNumber amount) {
  // Stored before the text test, because DoAds and DoAdsCallBack read the amount even when the
  // template has no text for it.
  profitMoney = std::move(amount);
  if (!TextProfitMoney) return;
  TextProfitMoney->text = Common::BigNumberString3Digit(profitMoney);
  // The money's card holds the text; it shows with it.
  TextProfitMoney->Owner().Parent()->SetActive(!profitMoney.IsZero());
}

void PopupADSponsor::ProfitGem(int count) {
  profitGem = count;
  if (!TextProfitGem) return;
  TextProfitGem->text = Common::BigNumberString3Digit(BigNumber(count));
  // With money and 0 gems only the money card shows. The text must have a parent object, which is
  // the card switched here.
  TextProfitGem->Owner().Parent()->SetActive(count != 0);
}

void PopupADSponsor::Hide() {
  // Hiding during the delay drops the pending timer, so the popup is not slid out a second time.
  hideTimer_.Dispose();
  SlideOutAndPark(PopupGroup, eUI::ADSponsor);
}

void PopupADSponsor::DoAds() {
  if (answered_) return;
  answered_ = true;
  // The flag tells only whether money is on offer: money with gems gives true, gems alone give
  // false.
  const bool money = !profitMoney.IsZero();
  AnalyticsSystem::WatchAds_Sponsor(money);
  MusicSystem::Instance().PlaySound(SoundName::ButtonYes);
  GameSystem::Vibrate();
  std::shared_ptr<AdsRewardVideoCallBack> record = AdsSystem::Instance().NewAdsRewardVideoCallBack();
  engine::Ref<PopupADSponsor> self(this);
  record->CloseEvent = [self] {
    if (self) self->DoAdsCallBack();
  };
  AdsSystem::Instance().ShowRewardVideo(record);
}

void PopupADSponsor::DoAdsCallBack() {
  AnalyticsSystem::FinishAds_Sponsor(!profitMoney.IsZero());
  MusicSystem::Instance().PlaySound(SoundName::AdsFinish);
  if (AdsCallBack) AdsCallBack();
  engine::Ref<PopupADSponsor> self(this);
  hideTimer_ = Common::Timer(HideDelay, [self] {
    if (self) self->Hide();
  });
  // answered_ already stops a second payment; this takes the button itself out of use while the
  // popup waits for the timer.
  if (ButtonAds) ButtonAds->SetInteractable(false);
}

void PopupADSponsor::DoClose() {
  if (answered_) return;
  answered_ = true;
  MusicSystem::Instance().PlaySound(SoundName::ButtonNo);
  GameSystem::Vibrate();
  Hide();
  if (CloseCallBack) CloseCallBack();
}

void PopupADSponsor::ShowGemParticle(int addValue) {
  // Read now and passed by value, so the gem starts where the button was, wherever the popup has
  // moved once the pool delivers.
  const glm::vec3 start = ButtonAds ? ButtonAds->GetTransform().Position() : glm::vec3(0);
  FlyGemFrom(start, addValue);
}

engine::Task<void> PopupADSponsor::FlyGemFrom(glm::vec3 start, int addValue) {
  engine::Task<FlyGem*> fetch = PoolSystem::Instance().Get<FlyGem>(eBundle::Game, FlyGem::TemplateName,
                                                                   sFileExtension::Prefab, nullptr);
  FlyGem* gem = co_await fetch;
  // Nothing after the wait touches the popup's members, so the flight does not depend on the popup
  // still being there. Without a gem from the pool there is no flight.
  if (gem) gem->Fly(addValue, start, GameSystem::GemPos(), Common::SortingLayer_FlyObject);
}

}  // namespace dogpark
