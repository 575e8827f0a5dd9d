/*
 * Runs the marketing tab as a set of display routines that purchases, toggles and observer
 * callbacks call again whenever a value changes. InitAsync loads three tables in turn, selects a
 * campaign and binds the listeners once. Level changes go through UpadateMarketingValue and
 * campaign changes through ChangeAdsInfo; both store a new price and then call OnMoneyChange, so
 * that the buttons match it. While IsInit is false these entry points put their work off by one
 * frame. Routines that wait check a self reference before touching the page again.
 */
#include "ui/popups/manage/page_marketing.h"

#include <cmath>

#include <fmt/format.h>

#include "data/state/player_data_system.h"
#include "data/tables/economy_tables.h"
#include "data/tables/localization_table.h"
#include "data/wallet/value_system.h"
#include "engine/core/runtime.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/assets/atlas_station.h"
#include "foundation/assets/resource_station.h"
#include "foundation/audio/music_system.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "meta/achievement/achievement_manager.h"
#include "meta/boost/marketing_ads_system.h"
#include "meta/tutorial/tutorial_steps.h"
#include "meta/tutorial/tutorial_system.h"
#include "park/metrics/page_statistics.h"
#include "services/analytics_system.h"

namespace dogpark {

namespace {

// A campaign costs the park's income per minute divided by this, times its factor.
const BigNumber PriceMinutes = BigNumber::FromFloat(1.2f);

// Dogs a minute, as the player reads them: 12, 12.5, never a long tail.
std::string FlowText(float count, const std::string& minute) {
  // Seven significant digits drop float noise and trailing zeros: a stored 13.1999998 reads 13.2,
  // and 12.0 reads 12.
  return fmt::format("{0}/{1}", fmt::format("{:.7g}", count), minute);
}

}  // namespace

// The exact number is kept beside the shortened text, because purchases and button states compare
// against the number. Callers must follow up with OnMoneyChange, as the setter leaves the button
// alone.
void PageMarketing::UpgradeCost(const BigNumber& value) {
  upgradeCost = value;
  if (TextUpgradeCost) TextUpgradeCost->text = Common::BigNumberString3Digit(upgradeCost);
}

void PageMarketing::AdsCost(const BigNumber& value) {
  adsCost = value;
  if (TextAdsCost) TextAdsCost->text = Common::BigNumberString3Digit(adsCost);
}

// ---------------------------------------------------------------- set-up

void PageMarketing::Init(int index) {
  // Lowered on every call, so a repeated Init sends display requests down the deferred path until
  // the tables are in again.
  IsInit = false;
  UIPage::Init(index);
  InitAsync();
}

engine::Task<void> PageMarketing::InitAsync() {
  engine::Ref<PageMarketing> self(this);
  engine::Task<std::shared_ptr<dogpark::MarketingTable>> levels =
      ResourceStation::LoadJson<dogpark::MarketingTable>();
  std::shared_ptr<dogpark::MarketingTable> levelTable = co_await levels;
  if (!self) co_return;
  MarketingTable = levelTable;
  MaxCountID = MarketingTable->GetID_MaxLevel();
  // The bar runs from 0 to the last row's level number, so its position is the level itself and
  // needs no scaling.
  if (SliderPorgress) SliderPorgress->SetRange(0, float(MarketingTable->Level(MaxCountID)));
  // IsInit is still false here, so the level display appears on the next frame. It needs the level
  // table, which is already set, and copes without the texts that load later.
  UpadateMarketingValue();
  engine::Task<std::shared_ptr<dogpark::MarketingAdsTable>> ads =
      ResourceStation::LoadJson<dogpark::MarketingAdsTable>();
  std::shared_ptr<dogpark::MarketingAdsTable> adsTable = co_await ads;
  if (!self) co_return;
  MarketingAdsTable = adsTable;
  MarketingAdsListID = MarketingAdsTable->GetListID();
  engine::Task<std::shared_ptr<dogpark::LocalizationTable>> texts =
      ResourceStation::LoadJson<dogpark::LocalizationTable>();
  std::shared_ptr<dogpark::LocalizationTable> textTable = co_await texts;
  if (!self) co_return;
  LocalizationTable = textTable;
  // Must come after the campaign list and the texts are stored: it picks the campaign by its place
  // in that list, and the details drawn a frame later use both.
  SwitchToggle();
  IsInit = true;
  BindOnce();
}

// The controls and the four subjects, once: from then on the page follows them for good.
void PageMarketing::BindOnce() {
  // Init can run many times, but a second pass here would add every listener again and make one
  // click buy twice.
  if (bound_) return;
  bound_ = true;
  // The listeners hold this reference instead of a bare pointer, so a click after the page is
  // destroyed does nothing.
  engine::Ref<PageMarketing> self(this);
  if (ButtonUpgrade)
    ButtonUpgrade->onClick.AddListener([self] {
      if (self) self->DoUpgrade();
    });
  const auto toggles = ToggleMAds();
  for (int n = 0; n < int(toggles.size()); ++n)
    if (toggles[n])
      toggles[n]->onValueChanged.AddListener([self, n](bool on) {
        if (self) self->OnToggleMAds(n, on);
      });
  if (ButtonUseAds)
    ButtonUseAds->onClick.AddListener([self] {
      if (self) self->DoUseAds();
    });
  MarketingAdsSystem& campaign = GameSystem::MarketingAdsSystem();
  // Remembered so that OnDestroy leaves the very timer that was joined; the reference turns null
  // if the timer goes first.
  campaign_ = &campaign;
  campaign.RegisterCD(this);
  campaign.RegisterActTime(this);
  ValueSystem::Instance().RegisterMoney(this);
  PlayerDataSystem::Instance().RegisterAllMoneyPer(this);
}

void PageMarketing::OnDestroy() {
  // A page destroyed before its first load finished has registered with nothing.
  if (!bound_) return;
  engine::Runtime& rt = engine::Runtime::Current();
  if (auto* wallet = rt.FindService<ValueSystem>()) wallet->UnRegisterMoney(this);
  if (auto* game = rt.FindService<PlayerDataSystem>()) game->UnRegisterAllMoneyPer(this);
  if (campaign_) {
    campaign_->UnRegisterCD(this);
    campaign_->UnRegisterActTime(this);
  }
}

// Delays by a single frame and does not wait for loading to end, so the routine passed in must
// check for the tables it uses.
void PageMarketing::AfterInit(void (PageMarketing::*routine)()) {
  engine::Ref<PageMarketing> self(this);
  engine::Runtime::Current().NextFrame(
      [self, routine] {
        if (self) (self.Get()->*routine)();
      },
      this);
}

// ---------------------------------------------------------------- level

void PageMarketing::UpadateMarketingValue() {
  if (!IsInit) return AfterInit(&PageMarketing::ShowMarketingValue);
  ShowMarketingValue();
}

void PageMarketing::ShowMarketingValue() {
  if (!MarketingTable) return;
  // Rows are keyed by the level written as text: level 3 reads row "3". The comparison with
  // MaxCountID below relies on the same form.
  NowCountID = std::to_string(PlayerDataSystem::Instance().GetMarketingValueState().CountLevel);
  UpgradeCost(MarketingTable->Cost(NowCountID));
  SetNowCount();
  if (TextProgress) TextProgress->text = fmt::format("{0}/{1}", NowCountID, MaxCountID);
  if (SliderPorgress) SliderPorgress->SetValueWithoutNotify(float(MarketingTable->Level(NowCountID)));
  // At the last level there is nothing left to buy, so the button disappears instead of turning
  // grey.
  if (ButtonUpgrade) ButtonUpgrade->Owner().SetActive(NowCountID != MaxCountID);
  // The money has not changed but the price has, so the buttons are judged again.
  OnMoneyChange(ValueSystem::Instance().Money());
}

void PageMarketing::DoUpgrade() {
  ValueSystem& wallet = ValueSystem::Instance();
  // Checked here too, whatever state the button is in; money equal to the price is enough.
  if (upgradeCost > wallet.Money()) return;
  MusicSystem::Instance().PlaySound(SoundName::MoneyCost);
  PlayerDataSystem::Instance().MarketingValueState_Count_AddOne();
  AchievementManager::Instance().AddRecordValue(AchievementManager::AchievementType(
      eAchievementTypeTitle::ImproveMarketing, eAchievementTypeContent::Value));
  // A copy, so the sum taken stays fixed whatever the money observers do during the deduction.
  const BigNumber price = upgradeCost;
  wallet.MinusMoney(price);
  // Comes after the level was raised, because it reads the new level and replaces the price just
  // paid with the next one.
  UpadateMarketingValue();
  if (ButtonUpgrade) UIStation::ShowButtonParticle(&ButtonUpgrade->GetTransform());
}

// ---------------------------------------------------------------- flow

void PageMarketing::SetNowCount() {
  if (!IsInit) {
    engine::Ref<PageMarketing> self(this);
    engine::Runtime::Current().NextFrame(
        [self] {
          if (self) self->ShowNowCount();
        },
        this);
    return;
  }
  ShowNowCount();
}

// Asks for the park's flow and updates the number and the face from the same result, so the two
// agree. Without the text table the minute word is left empty.
engine::Task<void> PageMarketing::ShowNowCount() {
  engine::Ref<PageMarketing> self(this);
  engine::Task<float> now = PageStatistics::NowCount();
  float count = co_await now;
  if (!self) co_return;
  const std::string minute =
      LocalizationTable ? LocalizationTable->LocalizationText("Localization_Minute") : "";
  if (TextNowCount) TextNowCount->text = FlowText(count, minute);
  SetEmoji(count);
}

// The bounds belong to the better face: 8.9 gives emoji_Bar4, exactly 9 gives emoji_Bar3, and
// exactly 18 gives emoji_Bar1.
const char* PageMarketing::EmojiSprite(float count) {
  if (count < FlowSad) return "emoji_Bar4";
  if (count < FlowSoso) return "emoji_Bar3";
  return "emoji_Bar1";
}

void PageMarketing::SetEmoji(float count) {
  if (!ImageEmoji) return;
  // The sprite may arrive after the image is destroyed, so the callback holds a reference to the
  // image and tests it.
  engine::Ref<engine::UiImage> image(ImageEmoji);
  engine::Task<std::shared_ptr<engine::Sprite>> fetch =
      AtlasStation::GetSprite(eBundle::IconSpriteAtlas, EmojiSprite(count));
  fetch.Then([fetch, image] {
    // A failed load is marked as observed and the previous face stays.
    if (fetch.IsFaulted()) return fetch.MarkObserved();
    if (image && fetch.Result()) image->sprite = fetch.Result();
  });
}

// ---------------------------------------------------------------- campaigns

void PageMarketing::OnToggleMAds(int n, bool isToggle) {
  // Changing the selection also reports the toggle that went off; only the one that went on
  // counts. Toggles beyond the table's last campaign are ignored.
  if (!isToggle || n < 0 || n >= int(MarketingAdsListID.size())) return;
  const std::string& id = MarketingAdsListID[n];
  // While a campaign runs, only its own toggle may stay selected; any other choice is turned back
  // before NowAds changes.
  if (GameSystem::MarketingAdsSystem().IsAct() &&
      PlayerDataSystem::Instance().GetMarketingValueState().NowMarketing != id) {
    SwitchToggle();
    return;
  }
  // Index 1 is the second toggle, the same one TransformToggle hands out.
  if (n == 1) TutorialSystem::Instance().DoneStep(TutorialStep::ClickToggle);
  NowAds = id;
  ChangeAdsInfo();
}

void PageMarketing::SwitchToggle() {
  // A running campaign that has no toggle would send the snap-back round for ever.
  if (snapping_) return;
  snapping_ = true;
  const std::string& saved = PlayerDataSystem::Instance().GetMarketingValueState().NowMarketing;
  int k = -1;
  for (int i = 0; i < int(MarketingAdsListID.size()); ++i)
    if (MarketingAdsListID[i] == saved) {
      k = i;
      break;
    }
  // A saved campaign without a toggle (none yet, or beyond the toggles) selects the first.
  const auto toggles = ToggleMAds();
  // Covers -1 (not found) as well as an index past the toggles: with four toggles, a saved
  // campaign fifth in the table has k = 4 and falls back to 0.
  if (k < 1 || k >= std::min<int>(MaxCampaigns, int(toggles.size())) || !toggles[k]) k = 0;
  if (toggles[k]) toggles[k]->SetIsOn(true);
  // Called directly as well, because the toggle may already be on or its listener not yet bound;
  // NowAds must be set in those cases too.
  OnToggleMAds(k, true);
  snapping_ = false;
}

void PageMarketing::ChangeAdsInfo() {
  if (!IsInit) {
    engine::Ref<PageMarketing> self(this);
    engine::Runtime::Current().NextFrame(
        [self] {
          if (self) self->ShowAdsInfo();
        },
        this);
    return;
  }
  ShowAdsInfo();
}

engine::Task<void> PageMarketing::ShowAdsInfo() {
  engine::Ref<PageMarketing> self(this);
  if (!MarketingAdsTable || NowAds.empty()) co_return;
  // The selection can change during the wait below; the copy keeps the name, percentage, price and
  // duration of one pass on the same campaign.
  const std::string id = NowAds;
  if (TextAdsName && LocalizationTable)
    TextAdsName->text = LocalizationTable->LocalizationText(MarketingAdsTable->LocalName(id));
  // The table holds a fraction: 0.2 is shown as "+20%".
  const float percent = MarketingAdsTable->AddPercent(id) * 100.0f;
  if (TextAddPercent) TextAddPercent->text = fmt::format("+{0}%", fmt::format("{:.7g}", percent));
  engine::Task<BigNumber> income = PlayerDataSystem::Instance().GetTrainingMoneyPer();
  BigNumber perMinute = co_await income;
  if (!self) co_return;
  // An income of 1200 a minute with a factor of 2 costs about 2000. The income is fetched anew on
  // each pass, so the price keeps up with the park.
  AdsCost((perMinute / PriceMinutes * MarketingAdsTable->Coefficient(id)).Floor());
  OnMoneyChange(ValueSystem::Instance().Money());
  // The table gives minutes, while the bar and the countdown work in seconds: 5 becomes 300.
  const int seconds = MarketingAdsTable->EffectTime(id) * Common::SECONDS_PER_MINUTE;
  if (SliderTime) SliderTime->SetRange(0, float(seconds));
  // During a campaign OnActTime owns the time text and the bar, so they are left alone here.
  // Otherwise the full duration is shown over an empty bar.
  if (GameSystem::MarketingAdsSystem().IsAct()) {
    UpadateMarketingValue();
  } else {
    if (TextAdsTime) TextAdsTime->text = Common::TimeStringHMS(seconds);
    if (SliderTime) SliderTime->SetValueWithoutNotify(0);
  }
}

void PageMarketing::DoUseAds() {
  ValueSystem& wallet = ValueSystem::Instance();
  // Guards the purchase itself; having exactly the price is enough.
  if (adsCost > wallet.Money()) return;
  MusicSystem::Instance().PlaySound(SoundName::MoneyCost);
  GameSystem::Vibrate();
  AnalyticsSystem::Marketing(NowAds);
  const BigNumber price = adsCost;
  wallet.MinusMoney(price);
  TutorialSystem::Instance().DoneStep(TutorialStep::ClickUse);
  // The page does not switch to its running look here; OnCD does that when the timer reports its
  // new state.
  GameSystem::MarketingAdsSystem().DoActive(NowAds);
  if (ButtonUseAds) UIStation::ShowButtonParticle(&ButtonUseAds->GetTransform());
}

// ---------------------------------------------------------------- events

void PageMarketing::OnMoneyChange(const BigNumber& money) {
  // Serves both as the wallet's callback and as a direct call after a price change. Each button is
  // judged against its own price.
  if (ButtonUpgrade) ButtonUpgrade->SetInteractable(money >= upgradeCost);
  if (ButtonUseAds) ButtonUseAds->SetInteractable(money >= adsCost);
}

void PageMarketing::OnCD(eCoolDownStateNow stateNow, std::type_index type) {
  // The callback names the timer it comes from; anything but the marketing timer is ignored.
  if (type != std::type_index(typeid(MarketingAdsSystem))) return;
  // The buy button and the running marker are never on together, and a state other than Available
  // or Active hides both.
  if (ButtonUseAds) ButtonUseAds->Owner().SetActive(stateNow == eCoolDownStateNow::Available);
  if (ObjectUsedAds) ObjectUsedAds->SetActive(stateNow == eCoolDownStateNow::Active);
  // The campaign state decides which time is shown, and a campaign adds to the flow, so both
  // displays are drawn again.
  ChangeAdsInfo();
  SetNowCount();
}

void PageMarketing::OnActTime(eCoolDownStateNow, double second, std::type_index type) {
  if (type != std::type_index(typeid(MarketingAdsSystem))) return;
  // Part seconds are dropped, so 59.9 counts as 59 in the text and on the bar alike.
  const int s = int(std::floor(second));
  if (TextAdsTime) TextAdsTime->text = Common::TimeStringHMS(s);
  if (SliderTime) SliderTime->SetValueWithoutNotify(float(s));
}

// Campaign prices derive from the income, so a change in any facility's earnings prices the
// selected campaign anew.
void PageMarketing::OnAllMoneyPerChange() { ChangeAdsInfo(); }

// Gives the second toggle, whose selection completes the ClickToggle step, or null if the layout
// lacks it.
engine::Transform* PageMarketing::TransformToggle() const {
  return ToggleMAds2 ? &ToggleMAds2->GetTransform() : nullptr;
}

engine::Transform* PageMarketing::TransformUseButton() const {
  return ButtonUseAds ? &ButtonUseAds->GetTransform() : nullptr;
}

}  // namespace dogpark
