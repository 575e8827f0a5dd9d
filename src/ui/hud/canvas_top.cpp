/*
 * Shows the money and gem counters and an income panel, and keeps them current by registering the
 * bar as an observer. Awake joins the wallet; Start wires the buttons and the gem trigger and
 * joins the update pump and the achievement, income and cool-down sources. Income and cool-down
 * changes lead to RefreshDetail, which awaits the figures and then writes them. Callbacks and
 * coroutines that use the bar hold an engine::Ref and test it first, since they may run after the
 * bar is gone.
 */
#include "ui/hud/canvas_top.h"

#include <algorithm>

#include "data/state/player_data_system.h"
#include "data/wallet/value_system.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/text.h"
#include "foundation/audio/music_system.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "meta/achievement/achievement_manager.h"
#include "meta/boost/profit2x_system.h"
#include "meta/tutorial/tutorial_system.h"
#include "park/effects/fly_object.h"
#include "park/metrics/page_statistics.h"
#include "ui/popups/exchange/popup_exchange.h"
#include "ui/station/ui_station.h"

namespace dogpark {

glm::vec3 CanvasTop::GemPos() const { return gemIcon ? gemIcon->Position() : glm::vec3(0); }

void CanvasTop::Awake() {
  ValueSystem::Instance().RegisterShowMoney(this);
  ValueSystem::Instance().RegisterShowGem(this);
  graphicRaycaster = Owner().Get<engine::GraphicRaycaster>();
}

void CanvasTop::Start() {
  engine::Ref<CanvasTop> self(this);
  if (gemIcon) {
    TriggerRelay* relay = gemIcon->Owner().Get<TriggerRelay>();
    // A relay already on the icon is reused. It has room for one listener, so assigning onEnter
    // replaces whatever was set before.
    if (!relay) relay = &gemIcon->Owner().Add<TriggerRelay>();
    relay->onEnter = [self](engine::Collider& other) {
      if (self) self->OnGemArrive(other);
    };
  }
  if (Shop)
    Shop->onClick.AddListener([self] {
      if (self) self->OpenExchange();
    });
  if (exchange)
    exchange->onClick.AddListener([self] {
      if (self) self->ShowInfo();
    });
  UpdateSystem::Instance().AddToList(this);
  RefreshDetail();
  AchievementManager::Instance().JoinObserverAchieved([self] {
    if (self) self->ObserverUpdate();
  });
  PlayerDataSystem::Instance().RegisterAllMoneyPer(this);
  GameSystem::Profit2XSystem().RegisterCD(this);
  started_ = true;
}

// The wallet and the game state outlive the scene; nothing may keep a destroyed bar.
void CanvasTop::OnDestroy() {
  ValueSystem::Instance().UnRegisterShowMoney(this);
  ValueSystem::Instance().UnRegisterShowGem(this);
  // The wallet registrations above come from Awake. Those below are made in Start, which has not
  // run if the bar is destroyed early, so started_ decides whether there is anything to undo.
  if (!started_) return;
  // The pump and the game system may be gone before the bar, hence the InstanceOrNull tests before
  // using them.
  if (UpdateSystem* pump = UpdateSystem::InstanceOrNull()) pump->RemoveFormList(this);
  PlayerDataSystem::Instance().UnRegisterAllMoneyPer(this);
  if (GameSystem::InstanceOrNull()) GameSystem::Profit2XSystem().UnRegisterCD(this);
}

void CanvasTop::OnShowMoneyChange(const BigNumber& showMoney) {
  if (TextCoin) TextCoin->text = Common::BigNumberString3Digit(showMoney);
}

void CanvasTop::OnShowGemChange(int32_t showGem) {
  if (TextGem) TextGem->text = std::to_string(showGem);
}

bool CanvasTop::IsActive() { return info && info->ActiveSelf(); }

void CanvasTop::OnAllMoneyPerChange() { RefreshDetail(); }

// Every report of the Profit2X cool-down recomputes the figures, whatever state it brings; other
// cool-downs are ignored.
void CanvasTop::OnCD(eCoolDownStateNow, std::type_index type) {
  if (type == typeid(dogpark::Profit2XSystem)) RefreshDetail();
}

// Colliders without a FlyGem are ignored. The counter text is not written here but in
// OnShowGemChange, when the wallet reports a new shown value.
void CanvasTop::OnGemArrive(engine::Collider& other) {
  FlyGem* gem = other.Owner().Get<FlyGem>();
  if (!gem) return;
  ValueSystem::Instance().ReadyGemTween(gem->AddValue());
}

engine::Task<void> CanvasTop::ShowExchangeNow() {
  PopupExchange* popup = co_await UIStation::Canvas<PopupExchange>();
  if (popup) popup->Show();
}

void CanvasTop::OpenExchange() {
  // Returning ahead of the sound and vibration means a tap while the exchange is open gives no
  // feedback.
  if (UIStation::IsOpen(eUI::Exchange)) return;
  MusicSystem::Instance().PlaySound(SoundName::ButtonYes);
  GameSystem::Vibrate();
  // Over an open popup the exchange opens at once, outside the queue.
  if (UIStation::HaveAnyPopupOpen()) {
    // The task is not awaited. ShowExchangeNow is static and uses nothing of the bar, so it does
    // not depend on the bar staying alive.
    ShowExchangeNow();
    return;
  }
  UIStation::AddToLine(eUI::Exchange, {PopupExchange::PopShow, PopupArgs{0}});
}

void CanvasTop::ShowInfo() {
  MusicSystem::Instance().PlaySound(SoundName::ButtonYes);
  GameSystem::Vibrate();
  if (!info) return;
  info->SetActive(!info->ActiveSelf());
  // Tested after the toggle, so the figures are fetched when the panel opens and not when it
  // closes.
  if (info->ActiveSelf()) RefreshDetail();
}

void CanvasTop::RefreshDetail() { RefreshDetailAsync(engine::Ref<CanvasTop>(this)); }

// Static, with the Ref held by value, so the coroutine never relies on this. The bar can be
// destroyed during either co_await, which is why self is tested after each one and not just once.
engine::Task<void> CanvasTop::RefreshDetailAsync(engine::Ref<CanvasTop> self) {
  BigNumber fee = co_await PageStatistics::FeePer();
  if (!self) co_return;
  if (self->Ticket) self->Ticket->text = Common::BigNumberString3Digit(fee);
  BigNumber training = co_await PlayerDataSystem::Instance().GetTrainingMoneyPer();
  if (!self) co_return;
  if (self->Equipment) self->Equipment->text = Common::BigNumberString3Digit(training);
}

void CanvasTop::UpdateDo() {
  if (InputCheckDown()) HideDetail();
}

void CanvasTop::HideDetail() {
  if (!IsBack_R() && info) info->SetActive(false);
}

bool CanvasTop::InputCheckDown() const {
  const engine::Input& input = engine::Runtime::Current().Service<engine::Input>();
  // Only pointer 0 counts; a Down from pointer 1, say, does not close the panel.
  for (const engine::PointerInput& e : input.Events())
    if (e.id == 0 && e.action == engine::PointerAction::Down) return true;
  return false;
}

// Every element under the first touch counts, not only the topmost, so the labels lying on
// Back_R do not hide it.
bool CanvasTop::IsBack_R() const {
  // Without Back_R or an active raycaster the answer is false, so HideDetail then closes the panel
  // wherever the touch begins.
  if (!Back_R || !graphicRaycaster || !graphicRaycaster->IsActiveAndEnabled()) return false;
  const engine::Input& input = engine::Runtime::Current().Service<engine::Input>();
  glm::vec2 at{0};
  bool found = false;
  // Looks for the same event as InputCheckDown, so both judge the same touch; the position is
  // where it began.
  for (const engine::PointerInput& e : input.Events())
    if (e.id == 0 && e.action == engine::PointerAction::Down) {
      at = e.position;
      found = true;
      break;
    }
  if (!found) return false;
  // The hit must be Back_R itself; a hit on one of its children does not count on its own.
  for (const engine::UiHit& hit : engine::Runtime::Current().Service<engine::CanvasSystem>().RaycastAll(at))
    if (hit.object == Back_R) return true;
  return false;
}

void CanvasTop::ObserverUpdate() {
  // The routine still waiting is dropped first, so several achievements reached during a tutorial
  // or popup lead to one tip instead of one each.
  CheckAchievementCoroutine.Dispose();
  CheckAchievementCoroutine =
      engine::Runtime::Current().StartRoutine(CheckAchievement(engine::Ref<CanvasTop>(this)), this);
}

// Waits first for the tutorial to be unforced, then for the popups to close. Neither wait touches
// the bar, so self is tested once, after both.
engine::Routine CanvasTop::CheckAchievement(engine::Ref<CanvasTop> self) {
  auto unforced = engine::WaitUntil([] { return TutorialSystem::Instance().IsUnforce(); });
  co_await unforced;
  auto clear = engine::WaitWhile([] { return UIStation::HaveAnyPopupOpen(); });
  co_await clear;
  if (!self || !self->AnimatorAchievementTips) co_return;
  // Both conditions are read after the waits because the bar's visibility and the achievements may
  // have changed in the meantime.
  if (self->AnimatorAchievementTips->Owner().ActiveInHierarchy() &&
      AchievementManager::Instance().IsHaveAchieved())
    self->AnimatorAchievementTips->Play("Show", 0, 0);
}

}  // namespace dogpark
