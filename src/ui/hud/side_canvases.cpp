/*
 * Connects the canvases' buttons and indicators to the game's systems. Start binds the presses and
 * registers the canvas as an observer where it has something to follow; money, cool-down and
 * countdown callbacks then drive the highlights, icons and labels. Many presses queue a popup
 * through UIStation, while an offer press only sets its cool-down system to Asking. Where started_
 * exists it records that Start ran, so that OnDestroy undoes only registrations that were made.
 * Cool-down callbacks carry the system's type, since one canvas can follow several.
 */
#include "ui/hud/side_canvases.h"

#include <cmath>

#include "data/state/player_data_system.h"
#include "data/tables/economy_tables.h"
#include "data/wallet/value_system.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/assets/resource_station.h"
#include "foundation/audio/music_system.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "meta/achievement/achievement_manager.h"
#include "meta/boost/profit2x_system.h"
#include "meta/offers/bonus_dog_system.h"
#include "meta/offers/skip_systems.h"
#include "meta/offers/sponsor_system.h"
#include "meta/tutorial/tutorial_system.h"
#include "park/vip/vip_dog_manager.h"
#include "ui/hud/custom_grid_layout.h"
#include "ui/hud/hud_openers.h"
#include "ui/popups/adx2/popup_adx2.h"
#include "ui/popups/exchange/popup_exchange.h"
#include "ui/popups/renovate/popup_renovate.h"
#include "ui/station/ui_station.h"

namespace dogpark {
namespace {

// Does nothing for a button that is not set. The listener checks a Ref to the owner before acting,
// because actions capture the canvas as a bare this and the button may be pressed after the canvas
// is gone.
template <typename F>
void Bind(engine::Button* button, engine::Component* owner, F action) {
  if (!button) return;
  engine::Ref<engine::Component> alive(owner);
  button->onClick.AddListener([alive, action] {
    if (alive) action();
  });
}

// Timed systems belong to the game root; a canvas that outlives it has nothing to leave.
bool GameAlive() { return GameSystem::InstanceOrNull() != nullptr; }

}  // namespace

void HudButtonFeedback() {
  MusicSystem::Instance().PlaySound(SoundName::ButtonYes);
  GameSystem::Vibrate();
}

void PlayHighlight(engine::Animator* animator, bool on) {
  // A hidden animator is left alone and the wanted state is not kept, so it takes a later call to
  // show it.
  if (!animator || !animator->Owner().ActiveInHierarchy()) return;
  animator->Play(on ? "On" : "Off", 0, 0);
}

// ---- top right ----

engine::Transform* CanvasTopRight::TransformButtonMarketing() const {
  return ButtonMarketing ? &ButtonMarketing->GetTransform() : nullptr;
}

void CanvasTopRight::Start() {
  Bind(ButtonAchievements, this, [this] { DoOpenAchievements(); });
  Bind(ButtonStatistics, this, [this] { DoOpenManage_Statistics(); });
  Bind(ButtonMarketing, this, [this] { DoOpenManage_Marketing(); });
  Bind(ButtonRenovate, this, [this] { DoOpenRenovate(); });
  engine::Ref<CanvasTopRight> self(this);
  // OnDestroy does not take this observer back; the Ref makes a count that arrives after the
  // canvas is destroyed do nothing.
  AchievementManager::Instance().JoinObserver([self](int count) {
    if (self) self->ObserverUpdate(count);
  });
  ValueSystem::Instance().RegisterMoney(this);
  started_ = true;
}

void CanvasTopRight::OnDestroy() {
  if (started_) ValueSystem::Instance().UnRegisterMoney(this);
}

void CanvasTopRight::DoOpenAchievements() {
  HudButtonFeedback();
  UIStation::AddToLine(eUI::Achievements, hud::AchievementsRequest());
}

void CanvasTopRight::DoOpenManage_Statistics() {
  HudButtonFeedback();
  UIStation::AddToLine(eUI::Manage, hud::ManageRequest(2));
}

void CanvasTopRight::DoOpenManage_Marketing() {
  TutorialSystem::Instance().DoneStep("ClickMarketing");
  HudButtonFeedback();
  UIStation::AddToLine(eUI::Manage, hud::ManageRequest(1));
}

void CanvasTopRight::DoOpenRenovate() {
  HudButtonFeedback();
  UIStation::AddToLine(eUI::Renovate, {PopupRenovate::PopShow, std::nullopt});
}

void CanvasTopRight::ObserverUpdate(int count) { PlayHighlight(AnimatorAchievements, count > 0); }

// The amount passed in is not used: both checks load a table first and read the wallet afterwards,
// so they compare the balance of that moment.
void CanvasTopRight::OnMoneyChange(const BigNumber&) {
  CheckUpgradeCost();
  CheckRenovateCost();
}

void CanvasTopRight::CheckUpgradeCost() { CheckUpgradeCostAsync(engine::Ref<CanvasTopRight>(this)); }
void CanvasTopRight::CheckRenovateCost() { CheckRenovateCostAsync(engine::Ref<CanvasTopRight>(this)); }

engine::Task<void> CanvasTopRight::CheckUpgradeCostAsync(engine::Ref<CanvasTopRight> self) {
  std::shared_ptr<MarketingTable> table = co_await ResourceStation::LoadJson<MarketingTable>();
  // The canvas may be destroyed while the table loads, so self is tested before it is used.
  if (!self || !table) co_return;
  const int level = PlayerDataSystem::Instance().GetMarketingValueState().CountLevel;
  const bool below = level < table->Level(table->GetID_MaxLevel());
  // Testing below first means no cost is looked up at the last level. Money equal to the cost is
  // enough: with a cost of 500, a balance of 500 gives "On" and 499 gives "Off".
  const bool on = below && !(ValueSystem::Instance().Money() < table->Cost(std::to_string(level)));
  PlayHighlight(self->AnimatorMarketing, on);
}

engine::Task<void> CanvasTopRight::CheckRenovateCostAsync(engine::Ref<CanvasTopRight> self) {
  std::shared_ptr<RenovateTable> table = co_await ResourceStation::LoadJson<RenovateTable>();
  if (!self || !table) co_return;
  // The table is asked for the renovation after those done: after 2 it looks up number 3. An empty
  // ID turns the highlight off without a cost lookup.
  const std::string next = table->Times2ID(PlayerDataSystem::Instance().GetRenovateTimes() + 1);
  const bool on =
      !next.empty() && table->CanUse(next) && !(ValueSystem::Instance().Money() < table->Cost(next));
  PlayHighlight(self->AnimatorRenovate, on);
}

// ---- right: the offers ----

void CanvasRight::Start() {
  for (engine::Button* button : {ButtonSponsor, ButtonShip, ButtonSpeedUp, ButtonGate}) {
    if (!button) continue;
    // The name is copied at Start and Click compares it with the buttons' current names, so
    // renaming a button later would break its press, and two buttons sharing a name would both
    // reach the first match.
    const std::string name = button->Owner().Name();
    Bind(button, this, [this, name] { Click(name); });
  }
  GameSystem::SponsorSystem().RegisterCD(this);
  GameSystem::BonusDogSystem().RegisterCD(this);
  GameSystem::TrainingSkipSystem().RegisterCD(this);
  GameSystem::GateSkipSystem().RegisterCD(this);
  started_ = true;
}

void CanvasRight::OnDestroy() {
  if (!started_ || !GameAlive()) return;
  GameSystem::SponsorSystem().UnRegisterCD(this);
  GameSystem::BonusDogSystem().UnRegisterCD(this);
  GameSystem::TrainingSkipSystem().UnRegisterCD(this);
  GameSystem::GateSkipSystem().UnRegisterCD(this);
}

void CanvasRight::Click(const std::string& name) {
  HudButtonFeedback();
  auto named = [&name](engine::Button* button) { return button && button->Owner().Name() == name; };
  CoolDownSystem* system = nullptr;
  if (named(ButtonSponsor))
    system = &GameSystem::SponsorSystem();
  else if (named(ButtonShip))
    system = &GameSystem::BonusDogSystem();
  else if (named(ButtonSpeedUp))
    system = &GameSystem::TrainingSkipSystem();
  else if (named(ButtonGate))
    system = &GameSystem::GateSkipSystem();
  // OnCD treats Asking like Available, so the button stays on screen while the player is asked.
  if (system) system->SetState(eCoolDownStateNow::Asking);
}

void CanvasRight::OnCD(eCoolDownStateNow stateNow, std::type_index type) {
  engine::SceneObject* offer = nullptr;
  if (type == typeid(SponsorSystem))
    offer = Sponsor;
  else if (type == typeid(BonusDogSystem))
    offer = Ship;
  else if (type == typeid(TrainingSkipSystem))
    offer = SpeedUp;
  else if (type == typeid(GateSkipSystem))
    offer = Gate;
  if (offer)
    offer->SetActive(stateNow == eCoolDownStateNow::Available || stateNow == eCoolDownStateNow::Asking);
  // The grid waits before it reads its slots, so switches made above and during that wait are
  // already in effect.
  if (CustomGridLayout) CustomGridLayout->UpdatePos();
}

// ---- left: the running skips ----

void CanvasLeft::Start() {
  GameSystem::TrainingSkipSystem().RegisterCD(this);
  GameSystem::TrainingSkipSystem().RegisterActTime(this);
  GameSystem::GateSkipSystem().RegisterCD(this);
  GameSystem::GateSkipSystem().RegisterActTime(this);
  started_ = true;
}

void CanvasLeft::OnDestroy() {
  if (!started_ || !GameAlive()) return;
  GameSystem::TrainingSkipSystem().UnRegisterCD(this);
  GameSystem::TrainingSkipSystem().UnRegisterActTime(this);
  GameSystem::GateSkipSystem().UnRegisterCD(this);
  GameSystem::GateSkipSystem().UnRegisterActTime(this);
}

void CanvasLeft::OnCD(eCoolDownStateNow stateNow, std::type_index type) {
  // Only Active shows an icon, so a skip that is merely offered or asked stays hidden on this
  // side; CanvasRight shows it in those states instead.
  const bool active = stateNow == eCoolDownStateNow::Active;
  if (type == typeid(TrainingSkipSystem) && SpeedUp)
    SpeedUp->SetActive(active);
  else if (type == typeid(GateSkipSystem) && Gate)
    Gate->SetActive(active);
  if (CustomGridLayout) CustomGridLayout->UpdatePos();
}

void CanvasLeft::OnActTime(eCoolDownStateNow, double second, std::type_index type) {
  // A negative time leaves the last text standing. Otherwise the fraction is cut: 59.9 is passed
  // on as 59 seconds.
  if (second < 0) return;
  const std::string text = Common::TimeStringHMS(int(std::floor(second)));
  if (type == typeid(TrainingSkipSystem) && TextSpeedUpCD)
    TextSpeedUpCD->text = text;
  else if (type == typeid(GateSkipSystem) && TextGateCD)
    TextGateCD->text = text;
}

// ---- bottom: doubled profit and the shop ----

void CanvasBottom::Start() {
  GameSystem::Profit2XSystem().RegisterCD(this);
  GameSystem::Profit2XSystem().RegisterActTime(this);
  Bind(ButtonShop, this, [this] { ShowExchange(); });
  Bind(ButtonX2, this, [this] { ShowX2(); });
  started_ = true;
}

void CanvasBottom::OnDestroy() {
  if (!started_ || !GameAlive()) return;
  GameSystem::Profit2XSystem().UnRegisterCD(this);
  GameSystem::Profit2XSystem().UnRegisterActTime(this);
}

void CanvasBottom::ShowExchange() {
  HudButtonFeedback();
  UIStation::AddToLine(eUI::Exchange, {PopupExchange::PopShow, PopupArgs{0}});
}

void CanvasBottom::ShowX2() {
  HudButtonFeedback();
  UIStation::AddToLine(eUI::ADX2, {PopupADX2::PopShow, std::nullopt});
}

void CanvasBottom::OnCD(eCoolDownStateNow stateNow, std::type_index type) {
  if (type != typeid(Profit2XSystem)) return;
  const bool active = stateNow == eCoolDownStateNow::Active;
  // The two objects swap: whatever the state, one is switched on when the other is switched off.
  if (ObjectsTime[0]) ObjectsTime[0]->SetActive(active);
  if (ObjectsTime[1]) ObjectsTime[1]->SetActive(!active);
}

void CanvasBottom::OnActTime(eCoolDownStateNow, double second, std::type_index type) {
  if (type != typeid(Profit2XSystem) || !TextX2ActTime) return;
  TextX2ActTime->text = Common::TimeStringHMS(int(std::floor(second)));
}

// ---- bottom right ----

void CanvasBottomRight::Start() {
  Bind(ButtonOption, this, [this] { ShowOption(); });
  Bind(ButtonVipDog, this, [] {
    // The manager is looked up at the press, not at Start, and a press without one has no effect.
    if (VipDogManager* vips = GameSystem::Instance().VipDogManager) vips->OpenVipDog();
  });
}

void CanvasBottomRight::ShowOption() {
  HudButtonFeedback();
  UIStation::AddToLine(eUI::Option, hud::OptionRequest());
}

}  // namespace dogpark
