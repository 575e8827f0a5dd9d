/*
 * Drives the doubled-profit popup from two sides: button clicks change the saved state, and
 * observer calls from the two boost systems redraw the panel. A finished offer comes back through
 * DoAdsCallBack, which starts the boost, counts the take and, at the sixth, makes the gem reward
 * claimable. DoGetGem then pays, clears the count and starts the reward's cool-down. The value
 * table loads from Awake on its own, so every reader of it allows for a null pointer. Start
 * registers the observers and OnDestroy takes them off again.
 */
#include "ui/popups/adx2/popup_adx2.h"

#include <cmath>

#include "data/state/player_data_system.h"
#include "data/tables/economy_tables.h"
#include "data/wallet/value_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/assets/resource_station.h"
#include "foundation/audio/music_system.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "foundation/pool/pool_system.h"
#include "meta/boost/profit2x_gem_system.h"
#include "meta/boost/profit2x_system.h"
#include "park/effects/fly_object.h"
#include "services/ads_system.h"
#include "services/analytics_system.h"

namespace dogpark {
namespace {

// Tied to the number of marks, so the reward opens exactly when the row is full: five takes light
// five marks, the sixth lights the last and meets this limit.
constexpr int TakesForGems = PopupADX2::MarkCount;

void Shown(engine::SceneObject* object, bool show) {
  if (object) object->SetActive(show);
}

}  // namespace

void PopupADX2::PopShow(PopupArgList) { Open(); }

engine::Task<void> PopupADX2::Open() {
  PopupADX2* popup = co_await UIStation::Canvas<PopupADX2>();
  if (popup) popup->Show();
}

void PopupADX2::Awake() {
  GUIBase::Awake();
  LoadValueTable(engine::Ref<PopupADX2>(this));
}

engine::Task<void> PopupADX2::LoadValueTable(engine::Ref<PopupADX2> self) {
  std::shared_ptr<dogpark::ValueTable> table = co_await ResourceStation::LoadJson<dogpark::ValueTable>();
  // The popup may be gone by the time the table arrives, so the reference is tested before any
  // member is written.
  if (!self || !table) co_return;
  self->ValueTable = table;
  if (self->TextGemReward) self->TextGemReward->text = std::to_string(table->Profit2XGetGem());
}

void PopupADX2::Start() {
  GameSystem::Profit2XSystem().RegisterActTime(this);
  GameSystem::Profit2XGemSystem().RegisterActTime(this);
  GameSystem::Profit2XGemSystem().RegisterCD(this);
  // The listeners hold a checked reference instead of a bare pointer, so a click that arrives
  // after the popup's destruction does nothing.
  engine::Ref<PopupADX2> self(this);
  if (ButtonAds)
    ButtonAds->onClick.AddListener([self] {
      if (self) self->DoAds();
    });
  if (ButtonGetGem)
    ButtonGetGem->onClick.AddListener([self] {
      if (self) self->DoGetGem();
    });
  if (ButtonX)
    ButtonX->onClick.AddListener([self] {
      if (self) self->DoClose();
    });
  // Set last, so OnDestroy unregisters only what was registered; a popup destroyed before its
  // Start skips that work.
  started_ = true;
}

void PopupADX2::OnDestroy() {
  // The boost systems are reached through GameSystem, so nothing is unregistered once its instance
  // is gone.
  if (!started_ || !GameSystem::InstanceOrNull()) return;
  GameSystem::Profit2XSystem().UnRegisterActTime(this);
  GameSystem::Profit2XGemSystem().UnRegisterActTime(this);
  GameSystem::Profit2XGemSystem().UnRegisterCD(this);
}

void PopupADX2::Show() {
  GUIBase::Show();
  ShowPopupMoveUp(PopupGroup, nullptr, 0);
  CheckGemOn();
}

void PopupADX2::Hide() { SlideOutAndPark(PopupGroup, eUI::ADX2); }

void PopupADX2::DoAds() {
  AnalyticsSystem::WatchAds_X2();
  MusicSystem::Instance().PlaySound(SoundName::ButtonYes);
  GameSystem::Vibrate();
  std::shared_ptr<AdsRewardVideoCallBack> record = AdsSystem::Instance().NewAdsRewardVideoCallBack();
  engine::Ref<PopupADX2> self(this);
  // Attached before the record is handed to the service, because an offer that ends at once would
  // otherwise find no callback. The popup can also be destroyed while the offer runs, hence the
  // check.
  record->CloseEvent = [self] {
    if (self) self->DoAdsCallBack();
  };
  AdsSystem::Instance().ShowRewardVideo(record);
}

void PopupADX2::DoAdsCallBack() {
  AnalyticsSystem::FinishAds_X2();
  MusicSystem::Instance().PlaySound(SoundName::AdsFinish);
  GameSystem::Profit2XSystem().DoActive();
  PlayerDataSystem& game = PlayerDataSystem::Instance();
  dogpark::Profit2XGemSystem& gems = GameSystem::Profit2XGemSystem();
  // Takes during the reward's cool-down do not count towards the next one.
  if (!gems.IsAct()) game.AddWatchProfit2XAdsTimes();
  // With five takes counted, this one makes six and moves Processing to Achieved. In the other
  // reward states a further take still starts the boost but leaves the reward as it is.
  if (game.GetWatchProfit2XAdsTimes() >= TakesForGems &&
      game.GetProfit2XGemState() == eProfit2XGemState::Processing) {
    game.SetProfit2XGemState(eProfit2XGemState::Achieved);
    // The saved reward state has changed but the cool-down state has not, so the handler is called
    // by hand to swap the counting hint for the claim button.
    OnCD(gems.StateNow(), gems.Type());
  }
  CheckGemOn();
}

void PopupADX2::DoGetGem() {
  MusicSystem::Instance().PlaySound(SoundName::ButtonYes);
  GameSystem::Vibrate();
  const int reward = ValueTable ? ValueTable->Profit2XGetGem() : 0;
  ValueSystem::Instance().AddGem(reward, false);
  MusicSystem::Instance().PlaySound(SoundName::GainGem);
  ShowGemParticle(reward);
  PlayerDataSystem& game = PlayerDataSystem::Instance();
  // Count and state are written before the cool-down starts, so an OnCD call arriving from
  // DoActive already reads Completed and cannot show the claim button again.
  game.ResetWatchProfit2XAdsTimes();
  game.SetProfit2XGemState(eProfit2XGemState::Completed);
  GameSystem::Profit2XGemSystem().DoActive();
  game.SaveData();
  CheckGemOn();
}

void PopupADX2::DoClose() {
  MusicSystem::Instance().PlaySound(SoundName::ButtonNo);
  GameSystem::Vibrate();
  Hide();
}

void PopupADX2::CheckGemOn() {
  const int takes = PlayerDataSystem::Instance().GetWatchProfit2XAdsTimes();
  // A count of 4 lights marks 0 to 3; a count above six simply lights them all.
  for (int i = 0; i < MarkCount; ++i) Shown(ObjectMarks[size_t(i)], i < takes);
}

void PopupADX2::ShowGemParticle(int addValue) {
  const glm::vec3 start = ButtonGetGem ? ButtonGetGem->GetTransform().Position() : glm::vec3(0);
  FlyGemFrom(start, addValue);
}

// Static and fed by value, so the flight needs nothing from the popup and still starts if the
// popup goes away while the gem is being fetched.
engine::Task<void> PopupADX2::FlyGemFrom(glm::vec3 start, int addValue) {
  // Named before it is awaited: the compiler mishandles temporaries inside co_await.
  engine::Task<FlyGem*> fetch = PoolSystem::Instance().Get<FlyGem>(eBundle::Game, FlyGem::TemplateName,
                                                                   sFileExtension::Prefab, nullptr);
  FlyGem* gem = co_await fetch;
  if (gem) gem->Fly(addValue, start, GameSystem::GemPos(), Common::SortingLayer_FlyObject);
}

// At most one of the three views shows: the hint for Available with Processing, the claim button
// for Available with Achieved, the cool-down for Active. Calls from other systems are ignored by
// type.
void PopupADX2::OnCD(eCoolDownStateNow stateNow, std::type_index type) {
  if (type != typeid(dogpark::Profit2XGemSystem)) return;
  const eProfit2XGemState reward = PlayerDataSystem::Instance().GetProfit2XGemState();
  const bool available = stateNow == eCoolDownStateNow::Available;
  Shown(ObjectCounting, available && reward == eProfit2XGemState::Processing);
  if (ButtonGetGem) Shown(&ButtonGetGem->Owner(), available && reward == eProfit2XGemState::Achieved);
  Shown(ObjectCoolDown, stateNow == eCoolDownStateNow::Active);
}

// Both systems report here and the type picks the labels. A negative time is dropped, leaving the
// last text in place.
void PopupADX2::OnActTime(eCoolDownStateNow, double second, std::type_index type) {
  if (second < 0) return;
  const int whole = int(std::floor(second));
  if (type == typeid(dogpark::Profit2XSystem)) {
    if (TextTime) TextTime->text = Common::TimeStringHMS(whole);
    // The bar needs the table's maximum, and a maximum of zero would divide by zero. With a
    // maximum of 4 hours, 7200 seconds left give 7200 / 14400, a half-full bar; the fraction of a
    // second is kept here, while the text is rounded down.
    if (ImageBar && ValueTable && ValueTable->Profit2X_MaxHour() > 0)
      ImageBar->fillAmount = float(second / (ValueTable->Profit2X_MaxHour() * 3600.0));
  } else if (type == typeid(dogpark::Profit2XGemSystem)) {
    if (TextGemCD) TextGemCD->text = Common::TimeStringHMS(whole);
  }
}

}  // namespace dogpark
