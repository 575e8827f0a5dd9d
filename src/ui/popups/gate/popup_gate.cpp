/*
 * Lists the gate rows and shows the totals above them: the fee per dog and the combined speed.
 * Awake starts building the rows one after another up to the first locked gate, and an unlock
 * later appends the next one through AddGateElement. Refresh is the common end of the paths that
 * change a figure: showing the popup, an upgrade or unlock in a row, and a change of the profit
 * boost. The order of ElementGates must match ListGateID, because the number of rows serves as the
 * index of the next gate.
 */
#include "ui/popups/gate/popup_gate.h"

#include "data/state/player_data_system.h"
#include "data/tables/economy_tables.h"
#include "data/tables/localization_table.h"
#include "data/tables/park_tables.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/assets/resource_station.h"
#include "foundation/audio/music_system.h"
#include "foundation/game_system.h"
#include "meta/boost/profit2x_system.h"
#include "ui/popups/gate/element_gate.h"
#include "ui/popups/training/text_format.h"

namespace dogpark {

BigNumber PopupGate::Fee(int unlockedFacilities, float renovateRate, bool boostActive) {
  const float perDog = float(unlockedFacilities * FeePerFacility) * renovateRate;
  // Rounded down only at the end, so fractions count in the doubling: 7.6 per dog becomes 15.2 and
  // pays 15, or 30.4 and pays 30 with the boost. Rounding first would give 14 and 28.
  BigNumber fee = BigNumber::FromFloat(perDog) * 2;  // income always counts double
  if (boostActive) fee *= 2;
  return fee.Floor();
}

// ---- opening ----

void PopupGate::PopShow(PopupArgList) { OpenAsync(); }

engine::Task<void> PopupGate::OpenAsync() {
  PopupGate* popup = co_await UIStation::Canvas<PopupGate>();
  if (!popup) {
    // Without a popup nothing would ever close this request, so it is withdrawn to let the queue
    // go on.
    UIStation::RemoveAction(eUI::Gate);
    co_return;
  }
  popup->Show();
}

// ---- set-up ----

void PopupGate::Awake() {
  GUIBase::Awake();
  Init();
}

void PopupGate::Start() {
  if (ButtonX) ButtonX->onClick.AddListener([this] { DoClose(); });
  CoolDownSystem& profit = GameSystem::Profit2XSystem();
  // Kept as a checked reference so that OnDestroy can tell whether the system still exists before
  // unregistering.
  profitSystem_ = engine::Ref<CoolDownSystem>(&profit);
  profit.RegisterCD(this);  // tells the current state at once, so refreshes
}

void PopupGate::OnDestroy() {
  if (CoolDownSystem* profit = profitSystem_.Get()) profit->UnRegisterCD(this);
}

engine::Task<void> PopupGate::Init() { return InitAsync(engine::Ref<PopupGate>(this)); }

engine::Task<void> PopupGate::InitAsync(engine::Ref<PopupGate> self) {
  auto gates = co_await ResourceStation::LoadJson<GateTable>();
  if (!self) co_return;
  self->ListGateID = gates->GetListID();
  // The loop suspends at each row, so it walks its own copy; the member could be replaced or
  // destroyed with the popup in the meantime.
  const std::vector<std::string> ids = self->ListGateID;
  for (const std::string& id : ids) {
    // Awaited one by one to keep the rows in table order. With gates 1 and 2 unlocked and 3
    // locked, three rows are made and the loop stops.
    co_await CloneAsync(self, id);
    if (!self) co_return;
    // Every gate up to and including the first locked one.
    if (!PlayerDataSystem::Instance().GetGateValueState(id).IsUnlock) break;
  }
}

engine::Task<void> PopupGate::CloneElement(std::string id) {
  return CloneAsync(engine::Ref<PopupGate>(this), id);
}

engine::Task<void> PopupGate::CloneAsync(engine::Ref<PopupGate> self, std::string id) {
  if (!self) co_return;
  engine::SceneObject* content = self->ScrollContent ? &self->ScrollContent->Owner() : nullptr;
  ElementGate* row = co_await UIStation::LoadElement<ElementGate>(RowTemplate, content);
  if (!self || !row) co_return;
  // Added before its data has loaded, so Refresh may meet a row without tables; its UpdateValue
  // then returns early and its speed counts as 0.
  self->ElementGates.push_back(row);
  co_await row->SetData(id);
}

void PopupGate::AddGateElement() {
  // Three rows present means index 3, the fourth gate, comes next. When every gate has its row,
  // nothing happens.
  if (ElementGates.size() < ListGateID.size()) CloneElement(ListGateID[ElementGates.size()]);
}

void PopupGate::Refresh() {
  float total = 0;
  for (ElementGate* row : ElementGates) {
    // Brings the row's speed up to date before it is added. UpdateValue does not call back into
    // this method, so the loop cannot recurse.
    row->UpdateValue();
    total += row->Speed();
  }
  engine::Task<std::shared_ptr<RenovateTable>> renovate = ResourceStation::LoadJson<RenovateTable>();
  engine::Task<std::shared_ptr<LocalizationTable>> localization =
      ResourceStation::LoadJson<LocalizationTable>();
  engine::Ref<PopupGate> self(this);
  // Both tables are in the boot's cache; the continuations run within this call.
  renovate.Then([renovate, self] {
    if (renovate.IsFaulted()) return renovate.MarkObserved();
    if (!self || !self->TextFee) return;
    PlayerDataSystem& save = PlayerDataSystem::Instance();
    // The fee depends on the boost being active at this moment, which is why OnCD leads back to
    // Refresh.
    const bool boost = GameSystem::Profit2XSystem().StateNow() == eCoolDownStateNow::Active;
    self->TextFee->text =
        Fee(save.GetTrainingUnlockCount(), renovate.Result()->TotalRate(save.GetRenovateTimes()), boost)
            .ToString();
  });
  localization.Then([localization, self, total] {
    if (localization.IsFaulted()) return localization.MarkObserved();
    if (!self || !self->TextSpeed) return;
    self->TextSpeed->text = popup_text::Fill("{0}/{1}", popup_text::FloatText(total),
                                             localization.Result()->LocalizationText("Localization_Minute"));
  });
}

void PopupGate::RefreshElement() {
  // Rows unregister and go first, then the list is emptied, since Init appends to it and
  // AddGateElement takes its size as an index.
  for (ElementGate* row : ElementGates) row->MoveOut();
  ElementGates.clear();
  Init();
}

void PopupGate::OnCD(eCoolDownStateNow, std::type_index type) {
  // Any change of the boost's state may double or halve the fee, so the new state itself is not
  // examined here.
  if (type == std::type_index(typeid(dogpark::Profit2XSystem))) Refresh();
}

// ---- show and hide ----

void PopupGate::Show() {
  GUIBase::Show();
  ShowPopupMoveUp(RectTransformPopup, nullptr, 0);
  // Run at each opening, because training, renovation or the boost may have changed the fee while
  // the popup was closed.
  Refresh();
}

void PopupGate::Hide() { SlideOutAndPark(RectTransformPopup, eUI::Gate); }

void PopupGate::DoClose() {
  MusicSystem::Instance().PlaySound(SoundName::ButtonNo);
  GameSystem::Vibrate();
  Hide();
}

}  // namespace dogpark
