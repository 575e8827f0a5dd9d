/*
 * Pays the earnings in steps and keeps the field profit equal to the total credited in the current
 * showing. PopShow unpacks the queue's list, Open waits for the canvas, and Show credits the first
 * amount. The offers then credit only the difference and raise profit to the new total, so Get
 * adds no money itself: it passes profit on for the count-up and hides the popup. The table loads
 * run as static coroutines that hold a Ref to the popup and test it after the wait.
 */
#include "ui/popups/offline/popup_offline.h"

#include <fmt/format.h>

#include <any>

#include "data/state/player_data_system.h"
#include "data/tables/economy_tables.h"
#include "data/tables/localization_table.h"
#include "data/wallet/value_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/assets/resource_station.h"
#include "foundation/audio/music_system.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "foundation/pool/pool_system.h"
#include "meta/offline/offline_system.h"
#include "park/effects/particle_with_text.h"
#include "services/ads_system.h"
#include "services/analytics_system.h"
#include "ui/popups/exchange/popup_exchange.h"
#include "ui/popups/training/text_format.h"

namespace dogpark {
namespace {

constexpr const char* CoinBurst = "ParticleCoinUI";
constexpr const char* TimeColor = "#FFFFFF";

void Shown(engine::SceneObject* object, bool show) {
  if (object) object->SetActive(show);
}

// The cast keeps the fraction: 90 minutes gives "1.5", where whole-number division would give
// "1.0".
std::string Hours(int minutes) { return fmt::format("{:.1f}", float(minutes) / 60.0f); }

}  // namespace

void PopupOffline::Profit(const BigNumber& value) {
  profit = value;
  if (TextProfit) TextProfit->text = Common::BigNumberString3Digit(value);
}

// The value is kept even without a label, because Profit3X compares and charges the field, not the
// text.
void PopupOffline::Cost3XGem(int value) {
  cost3XGem = value;
  if (Text3XGemCost) Text3XGemCost->text = std::to_string(value);
}

void PopupOffline::PopShow(PopupArgList args) {
  const BigNumber* amount = PopupArg<BigNumber>(args, 0);
  const int* minutes = PopupArg<int>(args, 1);
  if (!amount || !minutes) {
    UIStation::RemoveAction(eUI::Offline);
    return;
  }
  Open(*amount, *minutes);
}

// The parameters are taken by value: the coroutine needs them after its wait, when the list they
// came from may be gone.
engine::Task<void> PopupOffline::Open(BigNumber amount, int minutes) {
  PopupOffline* popup = co_await UIStation::Canvas<PopupOffline>();
  if (popup) popup->Show(amount, minutes);
}

void PopupOffline::Awake() {
  GUIBase::Awake();
  LoadCost(engine::Ref<PopupOffline>(this));
}

engine::Task<void> PopupOffline::LoadCost(engine::Ref<PopupOffline> self) {
  std::shared_ptr<ValueTable> table = co_await ResourceStation::LoadJson<ValueTable>();
  if (self && table) self->Cost3XGem(table->Offline3XCostGem());
}

void PopupOffline::Start() {
  engine::Ref<PopupOffline> self(this);
  if (Button2X)
    Button2X->onClick.AddListener([self] {
      if (self) self->Profit2X();
    });
  if (Button3X)
    Button3X->onClick.AddListener([self] {
      if (self) self->Profit3X();
    });
  if (ButtonClose)
    ButtonClose->onClick.AddListener([self] {
      if (self) self->Get();
    });
}

void PopupOffline::Show(const BigNumber& totalProfit, int bonusMin) {
  GUIBase::Show();
  ShowPopupMoveUp(RectTransformPopup, nullptr, 0);
  collected_ = false;
  Profit(totalProfit);
  // This has to follow Profit(totalProfit), because it credits the amount just stored.
  ValueSystem::Instance().AddMoney(Profit(), false);
  BonusMin = bonusMin;
  ShowOffers(true);
  Shown(ObjectX2, false);
  Shown(ObjectX3, false);
  // The text is written after a load and reads BonusMin then, so BonusMin is set first.
  WriteTime(engine::Ref<PopupOffline>(this));
}

engine::Task<void> PopupOffline::WriteTime(engine::Ref<PopupOffline> self) {
  std::shared_ptr<LocalizationTable> table = co_await ResourceStation::LoadJson<LocalizationTable>();
  if (!self || !table || !self->TextTime) co_return;
  self->TextTime->text =
      popup_text::Fill(table->LocalizationText("Offline_MaxAway"), TimeColor, Hours(self->BonusMin),
                       Hours(GameSystem::OfflineSystem().TimeLimit()));
}

void PopupOffline::Hide() { SlideOutAndPark(RectTransformPopup, eUI::Offline); }

// Both buttons are switched together, so once one offer has paid, the other disappears with it.
void PopupOffline::ShowOffers(bool show) {
  if (Button2X) Shown(&Button2X->Owner(), show);
  if (Button3X) Shown(&Button3X->Owner(), show);
}

void PopupOffline::Profit2X() {
  if (collected_) return;
  AnalyticsSystem::WatchAds_Offline2X();
  MusicSystem::Instance().PlaySound(SoundName::ButtonYes);
  GameSystem::Vibrate();
  std::shared_ptr<AdsRewardVideoCallBack> record = AdsSystem::Instance().NewAdsRewardVideoCallBack();
  engine::Ref<PopupOffline> self(this);
  // The video can outlast the popup, so the callback holds a Ref and does nothing once the popup
  // is destroyed.
  record->CloseEvent = [self] {
    if (self) self->AdsCallBack();
  };
  AdsSystem::Instance().ShowRewardVideo(record);
}

void PopupOffline::AdsCallBack() {
  // Checked again because collect may have been pressed between the request and this callback.
  if (collected_) return;
  AnalyticsSystem::FinishAds_Offline2X();
  MusicSystem::Instance().PlaySound(SoundName::AdsFinish);
  // The first share was credited in Show, so doubling adds one more: 100 becomes 100 + 100, and
  // the display then shows 200. Raising profit before this line would credit 200 instead.
  ValueSystem::Instance().AddMoney(Profit(), false);
  Profit(Profit() * BigNumber(2));
  ShowOffers(false);
  Shown(ObjectX2, true);
}

void PopupOffline::Profit3X() {
  if (collected_) return;
  ValueSystem& wallet = ValueSystem::Instance();
  // Holding exactly the price is enough. With fewer gems nothing is charged, and the exchange
  // popup opens while both offers stay.
  if (wallet.Gem() < Cost3XGem()) {
    PopupExchange::PopShow(PopupArgs{0});
    return;
  }
  AnalyticsSystem::Offline3X();
  MusicSystem::Instance().PlaySound(SoundName::AdsFinish);
  GameSystem::Vibrate();
  wallet.MinusGem(Cost3XGem());
  // Two more shares on top of the one already credited: for 100 this adds 200, and the next line
  // shows 300.
  wallet.AddMoney(Profit() * BigNumber(2), false);
  Profit(Profit() * BigNumber(3));
  ShowOffers(false);
  Shown(ObjectX3, true);
  // The gem change saved on its own, before the money was bought: store both together.
  PlayerDataSystem::Instance().SaveData();
}

void PopupOffline::Get() {
  if (collected_) return;
  collected_ = true;
  MusicSystem::Instance().PlaySound(SoundName::GainMoney);
  GameSystem::Vibrate();
  ValueSystem::Instance().ReadyMoneyTween(Profit());
  // The button's position is read before Hide starts the slide. Without a button the burst appears
  // at the origin.
  BurstAt(ButtonClose ? ButtonClose->GetTransform().Position() : glm::vec3(0));
  Hide();
}

engine::Task<void> PopupOffline::BurstAt(glm::vec3 at) {
  // Named before it is awaited: the compiler mishandles temporaries inside co_await.
  engine::Task<Particle*> fetch =
      PoolSystem::Instance().Get<Particle>(eBundle::Particle, CoinBurst, sFileExtension::Prefab, nullptr);
  Particle* burst = co_await fetch;
  if (burst) burst->SetPosition(at);
}

}  // namespace dogpark
