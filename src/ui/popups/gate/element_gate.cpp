/*
 * Keeps one gate's row in step with the save, the wallet and the gate's line, and carries out its
 * unlock and upgrades. SetData registers the row and loads its tables; from then on UpdateValue
 * derives prices, level and speed from the saved state, while wallet and line notices refresh only
 * the parts they touch. Both actions follow the same path: check the price, change the save, take
 * the money, call UpdateValue, then ask the popup to refresh its totals. MoveOut ends the row's
 * life and takes it off its observers first.
 */
#include "ui/popups/gate/element_gate.h"

#include <algorithm>

#include "data/state/player_data_system.h"
#include "data/tables/economy_tables.h"
#include "data/tables/localization_table.h"
#include "data/tables/park_tables.h"
#include "data/wallet/value_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/assets/atlas_station.h"
#include "foundation/assets/resource_station.h"
#include "foundation/audio/music_system.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "meta/achievement/achievement_manager.h"
#include "park/metrics/page_statistics.h"
#include "services/analytics_system.h"
#include "ui/popups/gate/popup_gate.h"
#include "ui/popups/training/text_format.h"
#include "ui/station/ui_station.h"

namespace dogpark {
namespace {

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

void ElementGate::UnlockCost(const BigNumber& value) {
  // The full value stays in the field for the comparison and the charge; only the label is
  // shortened.
  unlockCost = value;
  SetText(TextUnlockCost, Common::BigNumberString3Digit(value));
}
void ElementGate::UpgradeCost(const BigNumber& value) {
  upgradeCost = value;
  SetText(TextUpgradeCost, Common::BigNumberString3Digit(value));
}

// UpdateValue stores the speed for a locked gate too, so the lock is checked here; otherwise the
// popup's total would include gates that serve nobody.
float ElementGate::Speed() const {
  return PlayerDataSystem::Instance().GetGateValueState(ID).IsUnlock ? speed : 0;
}

const char* ElementGate::EmojiSprite(int dogsInLine) {
  switch (PageStatistics::EmojiGateCount(dogsInLine)) {
    case eEmoji::Smile:
      return "emoji_Bar1";
    case eEmoji::Soso:
      return "emoji_Bar3";
    case eEmoji::Angry:
      // Leaves the switch for the last return, which also covers any mood not named above.
      break;
  }
  return "emoji_Bar4";
}

// Null once the gate object has been destroyed, so callers check the result.
GateObject* ElementGate::Gates() const { return gates_.Get(); }

// ---- set-up ----

void ElementGate::Start() { Register(); }

// Done at the row's making as well as at its start: a row made under a hidden popup still
// has to follow the wallet and the lines.
void ElementGate::Register() {
  // Both SetData and Start come here, and a second pass would double the listeners, making one
  // click act twice.
  if (registered_) return;
  registered_ = true;
  ValueSystem::Instance().RegisterMoney(this);
  if (GateObject* gates = GameSystem::Instance().GateObject) {
    gates_ = engine::Ref<GateObject>(gates);
    gates->RegisterGateLine(this);
  }
  if (ButtonUnlock) ButtonUnlock->onClick.AddListener([this] { DoUnlock(); });
  if (ButtonUpgrade)
    AutoClickUpgrade = std::make_unique<AutoClick>(ButtonUpgrade, SoundName::MoneyCost,
                                                   [this](bool& stop) { DoUpgrade(stop); });
}

void ElementGate::OnDestroy() {
  // MoveOut calls this directly, so a further call at the object's destruction finds the flag
  // cleared and returns.
  if (!registered_) return;
  ValueSystem::Instance().UnRegisterMoney(this);
  if (GateObject* gates = Gates()) gates->UnRegisterGateLine(this);
  registered_ = false;
}

engine::Task<void> ElementGate::SetData(std::string id) {
  Register();
  return SetDataAsync(engine::Ref<ElementGate>(this), std::move(id));
}

// The id is taken by value because it is used again after the loads, when the caller's string may
// be gone.
engine::Task<void> ElementGate::SetDataAsync(engine::Ref<ElementGate> self, std::string id) {
  if (!self) co_return;
  // Set before the first load, so line notices that arrive meanwhile are already matched to the
  // right gate.
  self->ID = id;
  auto gates = co_await ResourceStation::LoadJson<GateTable>();
  auto speeds = co_await ResourceStation::LoadJson<GateSpeedTable>();
  auto values = co_await ResourceStation::LoadJson<ValueTable>();
  auto localization = co_await ResourceStation::LoadJson<LocalizationTable>();
  if (!self) co_return;
  // The four tables are stored with no suspension between them, so a non-null gateTable_ tells the
  // other methods that all the loads have finished.
  self->gateTable_ = gates;
  self->speedTable_ = speeds;
  self->valueTable_ = values;
  self->localizationTable_ = localization;
  const std::vector<std::string>& ids = gates->GetListID();
  // The shown number is the gate's place in the table counted from 1: the third id gives 3.
  const auto at = std::find(ids.begin(), ids.end(), id);
  SetText(self->TextName, popup_text::Fill(localization->LocalizationText("PopupGate_Name"),
                                           std::to_string(int(at - ids.begin()) + 1)));
  self->UpdateValue();
  self->OnGateLineChange(self->ID);
}

// ---- refresh ----

void ElementGate::UpdateValue() {
  if (!gateTable_) return;
  const GateValueState& state = PlayerDataSystem::Instance().GetGateValueState(ID);
  // The unlock price is fixed per gate, while the upgrade price below grows with the level as base
  // times coefficient to the power of level minus one. Base 100 and coefficient 1.5 at level 3
  // give 100 * 1.5 * 1.5 = 225; levels 0 and 1 both give the base.
  UnlockCost(gateTable_->UnlockCost(ID));
  // Not rounded: a fractional price is charged with its fraction.
  UpgradeCost(gateTable_->Base(ID) * gateTable_->Coefficient(ID).Pow(std::max(state.TimeLevel - 1, 0)));
  SetText(TextLevel, std::to_string(state.TimeLevel));
  speed = speedTable_->Speed(std::to_string(state.TimeLevel));
  SetText(TextCountPer, popup_text::Fill("{0}/{1}", popup_text::FloatText(speed),
                                         localizationTable_->LocalizationText("Localization_Minute")));
  if (ObjectUnlockGroup) ObjectUnlockGroup->SetActive(!state.IsUnlock);
  if (ObjectUpgradeGroup) ObjectUpgradeGroup->SetActive(state.IsUnlock);
  // At the top level there is nothing left to buy, so the button disappears; DoUpgrade checks the
  // same limit for a hold still in progress.
  if (ButtonUpgrade) ButtonUpgrade->Owner().SetActive(state.TimeLevel < valueTable_->GateLevelMax());
  // The prices may have changed while the balance did not, so no wallet notice can be counted on
  // to update the buttons.
  OnMoneyChange(ValueSystem::Instance().Money());
}

void ElementGate::OnMoneyChange(const BigNumber& money) {
  if (ButtonUnlock) ButtonUnlock->SetInteractable(money >= unlockCost);
  if (ButtonUpgrade) ButtonUpgrade->SetInteractable(money >= upgradeCost);
}

void ElementGate::OnGateLineChange(const std::string& gateID) {
  // Notices carry the id of the gate concerned, and those for other gates are not this row's
  // business.
  if (gateID != ID) return;
  GateObject* gates = Gates();
  SetText(TextNowWait, std::to_string(gates ? gates->GateLineCount(ID) : 0));
  SetEmoji();
}

void ElementGate::SetEmoji() {
  if (!ImageEmoji) return;
  GateObject* gates = Gates();
  // The sprite may arrive after the row is gone, so the continuation holds a checked reference to
  // the image and not the row.
  engine::Ref<engine::UiImage> image(ImageEmoji);
  engine::Task<std::shared_ptr<engine::Sprite>> fetch =
      AtlasStation::GetSprite(eBundle::IconSpriteAtlas, EmojiSprite(gates ? gates->GateLineCount(ID) : 0));
  fetch.Then([fetch, image] {
    if (fetch.IsFaulted()) return fetch.MarkObserved();
    if (image && fetch.Result()) {
      image->sprite = fetch.Result();
      // Full white at full opacity, so the sprite appears in its own colours.
      image->color = glm::vec4(1);
    }
  });
}

// ---- actions ----

void ElementGate::DoUnlock() {
  ValueSystem& wallet = ValueSystem::Instance();
  // Before the tables arrive the price is still its initial value and would not be a real one, so
  // nothing can be bought yet. A balance equal to the price is enough.
  if (!gateTable_ || unlockCost > wallet.Money()) return;
  // Copied so that the amount taken is the amount just checked, even if a notice in between
  // rewrites the member.
  const BigNumber paid = unlockCost;
  MusicSystem::Instance().PlaySound(SoundName::MoneyCost);
  GateObject* gates = Gates();
  if (gates) gates->UnlockGate(ID);
  PlayerDataSystem::Instance().UnlockGate(ID);
  AnalyticsSystem::UnlockGate(ID);
  AchievementManager::Instance().AddRecordValue(
      AchievementManager::AchievementType(eAchievementTypeTitle::Gate, eAchievementTypeContent::Build));
  // Sent after the save has recorded the unlock, so listeners that look there find the gate open.
  if (gates) gates->NotifyGateValue();
  wallet.MinusMoney(paid);
  UpdateValue();
  AddElement();
  RefreshSpeed();
  if (ButtonUnlock) UIStation::ShowButtonParticle(&ButtonUnlock->GetTransform());
}

engine::Task<void> ElementGate::AddElement() {
  PopupGate* popup = co_await UIStation::Canvas<PopupGate>();
  if (popup) popup->AddGateElement();
}

engine::Task<void> ElementGate::RefreshSpeed() {
  PopupGate* popup = co_await UIStation::Canvas<PopupGate>();
  if (popup) popup->Refresh();
}

void ElementGate::DoUpgrade(bool& isForceStop) {
  ValueSystem& wallet = ValueSystem::Instance();
  if (!gateTable_ ||
      !(PlayerDataSystem::Instance().GetGateValueState(ID).TimeLevel < valueTable_->GateLevelMax()) ||
      upgradeCost > wallet.Money()) {
    // Ends the hold-to-repeat when the level is at its limit or the money runs out. Each repeat
    // passes through this check again with the price of the new level.
    isForceStop = true;
    return;
  }
  // The price of the level being left; UpdateValue below replaces the member with the next one.
  const BigNumber paid = upgradeCost;
  PlayerDataSystem::Instance().UpgradeGateCD(ID);
  wallet.MinusMoney(paid);
  UpdateValue();
  RefreshSpeed();
  if (ButtonUpgrade) UIStation::ShowButtonParticle(&ButtonUpgrade->GetTransform());
}

void ElementGate::MoveOut() {
  // The repeat is stopped and the observers removed before destruction is requested, so no upgrade
  // or notice reaches a row that is on its way out.
  if (AutoClickUpgrade) AutoClickUpgrade->ForceAutoClickStop();
  OnDestroy();
  engine::SceneObject::Destroy(&Owner());
}

}  // namespace dogpark
