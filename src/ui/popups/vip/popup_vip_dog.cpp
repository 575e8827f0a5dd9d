/*
 * Fills the VIP-dog list and the training sheet from tables and saved state, and turns taps into
 * purchases and trainings. The list loads its rows when it is created; a row then keeps its own
 * price, buttons and wallet subscription. The sheet builds four attribute groups at each Show and
 * subscribes to the shown dog's timer, which drives later redraws until Hide or OnDestroy drops
 * it. Progress is not kept in the widgets: they are redrawn from PlayerDataSystem and the VIP-dog
 * manager. Coroutines that touch a popup or row after a wait carry an engine::Ref and test it
 * again, because the object may be destroyed meanwhile.
 */
#include "ui/popups/vip/popup_vip_dog.h"

#include <cmath>

#include "data/state/player_data_system.h"
#include "data/tables/economy_tables.h"
#include "data/tables/localization_table.h"
#include "data/tables/park_tables.h"
#include "data/wallet/value_system.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/assets/atlas_station.h"
#include "foundation/assets/resource_station.h"
#include "foundation/audio/music_system.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "meta/vip/vip_dog_traing_system.h"
#include "park/vip/vip_dog_manager.h"

namespace dogpark {
namespace {

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}

void SetActive(engine::Button* button, bool on) {
  if (button) button->Owner().SetActive(on);
}

// A VIP dog's portrait is named after its model.
void SetPortrait(engine::UiImage* image, const std::string& asset) {
  // An empty asset name leaves the current picture in place.
  if (!image || asset.empty()) return;
  engine::Ref<engine::UiImage> target(image);
  engine::Task<std::shared_ptr<engine::Sprite>> fetch =
      AtlasStation::GetSprite(eBundle::IconSpriteAtlas, "Icon_" + asset);
  // The sprite may arrive after the image is destroyed, so the callback goes through the Ref. A
  // failed load is marked observed and changes nothing.
  fetch.Then([fetch, target] {
    if (fetch.IsFaulted()) return fetch.MarkObserved();
    if (target && fetch.Result()) {
      target->sprite = fetch.Result();
      target->color = glm::vec4(1);
    }
  });
}

// Null when there is no game system, so callers have to test the result before using it.
VipDogManager* Manager() {
  GameSystem* game = GameSystem::InstanceOrNull();
  return game ? game->VipDogManager : nullptr;
}

}  // namespace

// ---- the list ----

void PopupVipDog::PopShow(PopupArgList) { Open(); }

engine::Task<void> PopupVipDog::Open() {
  PopupVipDog* popup = co_await UIStation::Canvas<PopupVipDog>();
  if (popup) popup->Show();
}

void PopupVipDog::Awake() {
  GUIBase::Awake();
  Init();
}

void PopupVipDog::Start() {
  if (ButtonX) ButtonX->onClick.AddListener([this] { DoClose(); });
}

engine::Task<void> PopupVipDog::Init() { return InitAsync(engine::Ref<PopupVipDog>(this)); }

// Loads the rows one after another, each filled before the next is requested, which keeps
// ElementVipDogs in the order of ListVipDogID. A row that fails to load, or a destroyed popup,
// ends the loop.
engine::Task<void> PopupVipDog::InitAsync(engine::Ref<PopupVipDog> self) {
  std::shared_ptr<dogpark::VipDogTable> table = co_await ResourceStation::LoadJson<dogpark::VipDogTable>();
  if (!self) co_return;
  self->VipDogTable = table;
  self->ListVipDogID = table->GetListID();
  // A local copy: the loop suspends inside its body, and the popup that owns the member may be
  // gone when it resumes.
  const std::vector<std::string> ids = self->ListVipDogID;
  for (const std::string& id : ids) {
    if (!self || !self->RectTransformElementGroup) co_return;
    engine::Task<ElementVipDog*> load =
        UIStation::LoadElement<ElementVipDog>(ElementTemplate, &self->RectTransformElementGroup->Owner());
    ElementVipDog* row = co_await load;
    if (!self || !row) co_return;
    engine::Task<void> set = row->SetData(id);
    co_await set;
    if (!self) co_return;
    self->ElementVipDogs.push_back(row);
  }
}

void PopupVipDog::Show() {
  GUIBase::Show();
  // Distance 0 asks for the computed slide, from fully below the canvas.
  ShowPopupMoveUp(RectTransformPopup, nullptr, 0);
}

void PopupVipDog::DoClose() {
  MusicSystem::Instance().PlaySound(SoundName::ButtonNo);
  GameSystem::Vibrate();
  Hide();
}

void PopupVipDog::Hide() { SlideOutAndPark(RectTransformPopup, eUI::VipDog); }

// ---- a row ----

void ElementVipDog::UnlockCost(const BigNumber& value) {
  unlockCost = value;
  SetText(TextUnlcokCost, Common::BigNumberString3Digit(value));
}

void ElementVipDog::Start() { Register(); }

// Also at the making: the rows of a list that has not been shown yet follow the wallet too.
void ElementVipDog::Register() {
  // Both Start and SetData come here, in either order. Without the flag each button would get two
  // listeners, and one tap would run its handler twice.
  if (registered_) return;
  registered_ = true;
  if (ButtonQuestionMark) ButtonQuestionMark->onClick.AddListener([this] { ShowVipDogTraining(); });
  if (ButtonTraining) ButtonTraining->onClick.AddListener([this] { ShowVipDogTraining(); });
  if (ButtonUnlock) ButtonUnlock->onClick.AddListener([this] { UnlockVipDog(); });
  ValueSystem::Instance().RegisterMoney(this);
}

void ElementVipDog::OnDestroy() {
  // The wallet was given a plain pointer to this row, so it has to be withdrawn before the row
  // goes away.
  if (registered_) ValueSystem::Instance().UnRegisterMoney(this);
  registered_ = false;
}

engine::Task<void> ElementVipDog::SetData(std::string id) {
  Register();
  return SetDataAsync(engine::Ref<ElementVipDog>(this), std::move(id));
}

// Static, with the id taken by value, so the coroutine's frame owns what it needs across both
// loads and does not depend on the row staying alive.
engine::Task<void> ElementVipDog::SetDataAsync(engine::Ref<ElementVipDog> self, std::string id) {
  if (!self) co_return;
  self->ID = id;
  std::shared_ptr<dogpark::VipDogTable> table = co_await ResourceStation::LoadJson<dogpark::VipDogTable>();
  std::shared_ptr<dogpark::LocalizationTable> texts =
      co_await ResourceStation::LoadJson<dogpark::LocalizationTable>();
  if (!self) co_return;
  self->VipDogTable = table;
  self->LocalizationTable = texts;
  SetText(self->TextName, texts->LocalizationText(table->LocalName(id)));
  SetText(self->TextInfo, texts->LocalizationText(table->LocalInfo(id)));
  SetPortrait(self->ImageIcon, table->Asset(id));
  self->SetupElement();
  // Registration came before the price was known, so the buy button is judged again now that
  // SetupElement has set the real cost.
  self->OnMoneyChange(ValueSystem::Instance().Money());
}

void ElementVipDog::SetupElement() {
  if (!VipDogTable) return;
  UnlockCost(VipDogTable->UnlockCost(ID));
  // The saved state alone decides the layout: a bought dog shows the two training buttons, an
  // unbought one the buy button. This makes the method fit for repeated calls, as after a
  // purchase.
  const bool bought = PlayerDataSystem::Instance().GetVipDogValueState(ID).IsUnlock;
  SetActive(ButtonQuestionMark, bought);
  SetActive(ButtonTraining, bought);
  SetActive(ButtonUnlock, !bought);
  SetActive(ButtonGemSkip, false);
}

void ElementVipDog::OnMoneyChange(const BigNumber& money) {
  // Money equal to the price is enough: with a cost of 500, a wallet of 500 enables the button and
  // 499 disables it.
  if (ButtonUnlock) ButtonUnlock->SetInteractable(money >= unlockCost);
}

engine::Task<void> ElementVipDog::UnlockVipDog() { return UnlockAsync(engine::Ref<ElementVipDog>(this)); }

engine::Task<void> ElementVipDog::UnlockAsync(engine::Ref<ElementVipDog> self) {
  if (!self || !self->VipDogTable) co_return;
  ValueSystem& wallet = ValueSystem::Instance();
  PlayerDataSystem& game = PlayerDataSystem::Instance();
  // A tap that reaches a disabled button, or a second tap on a bought dog, buys nothing.
  if (wallet.Money() < self->unlockCost || game.GetVipDogValueState(self->ID).IsUnlock) co_return;
  // Unlocking, paying and saving run without a wait between them, so a second tap cannot get in
  // before IsUnlock is set. The save comes last to include both changes.
  game.UnlockVipDog(self->ID);
  wallet.MinusMoney(self->unlockCost);
  game.SaveData();
  // The purchase is already complete here. Without a manager no dog is placed now, but the unlock
  // and the payment stand.
  if (VipDogManager* manager = Manager()) {
    engine::Task<void> clone = manager->CloneVipDog(self->ID);
    co_await clone;
  }
  if (!self) co_return;
  self->SetupElement();
  PopupVipDog* list = co_await UIStation::Canvas<PopupVipDog>();
  if (list) list->Hide();
}

engine::Task<void> ElementVipDog::ShowVipDogTraining() {
  return ShowTrainingAsync(engine::Ref<ElementVipDog>(this));
}

engine::Task<void> ElementVipDog::ShowTrainingAsync(engine::Ref<ElementVipDog> self) {
  if (!self) co_return;
  // Copied before the wait, because the row may be destroyed by the time the sheet is available.
  const std::string id = self->ID;
  PopupVipDogTraining* sheet = co_await UIStation::Canvas<PopupVipDogTraining>();
  if (sheet) sheet->Show(id);
}

// ---- an attribute of the sheet ----

VipDogAttributeUIGroup::VipDogAttributeUIGroup(std::string id, VipDogAttributeUIGroup_Tools tools,
                                               std::shared_ptr<dogpark::VipDogTable> vipDogTable)
    : ID(std::move(id)), Tools(tools), VipDogTable(std::move(vipDogTable)) {
  if (Tools.ButtonTraining) {
    // The groups are rebuilt on the same buttons at each Show. Clearing first drops the previous
    // group's listener, which captured a pointer to a group about to be deleted.
    Tools.ButtonTraining->onClick.RemoveAllListeners();
    Tools.ButtonTraining->onClick.AddListener([this] { DoTraining(); });
  }
}

void VipDogAttributeUIGroup::ShowValue(int base, int level) {
  // A table value of 12 with 3 trained levels shows as "15".
  SetText(Tools.TextAttribute, std::to_string(base + level));
}

// Despite the name, this and its three siblings raise nothing: they only redraw the label from the
// table and the saved level. The table pointer is used unchecked, so it must be set.
void VipDogAttributeUIGroup_STR::UpgradeAttribute() {
  ShowValue(VipDogTable->STR(ID), PlayerDataSystem::Instance().GetVipDogValueState(ID).Level_STR);
}
void VipDogAttributeUIGroup_SPD::UpgradeAttribute() {
  ShowValue(VipDogTable->SPD(ID), PlayerDataSystem::Instance().GetVipDogValueState(ID).Level_SPD);
}
void VipDogAttributeUIGroup_VIT::UpgradeAttribute() {
  ShowValue(VipDogTable->VIT(ID), PlayerDataSystem::Instance().GetVipDogValueState(ID).Level_VIT);
}
void VipDogAttributeUIGroup_AGI::UpgradeAttribute() {
  ShowValue(VipDogTable->AGI(ID), PlayerDataSystem::Instance().GetVipDogValueState(ID).Level_AGI);
}

void VipDogAttributeUIGroup::DoTraining() {
  VipDogManager* manager = Manager();
  // One training per dog: a tap while any attribute of this dog is being trained is dropped,
  // without sound or vibration.
  if (!manager || manager->IsTrainingAct(ID)) return;
  MusicSystem::Instance().PlaySound(SoundName::ButtonYes);
  GameSystem::Vibrate();
  manager->DoTrainingAct(ID, Attribute());
  // Redraws only this attribute. The other three groups are refreshed through the sheet's OnCD.
  ShowTrainingState();
}

void VipDogAttributeUIGroup::ShowTrainingState() {
  VipDogManager* manager = Manager();
  const bool running = manager && manager->IsTrainingAct(ID);
  // TrainingAdd is compared only while a training runs, so a value left there otherwise cannot
  // bring up the marker.
  const bool mine =
      running && PlayerDataSystem::Instance().GetVipDogValueState(ID).TrainingAdd == Attribute();
  SetActive(Tools.ButtonTraining, !mine);
  SetActive(Tools.ButtonGemSkip, mine);
  // Three cases: nothing running gives an enabled button, another attribute running gives a
  // visible but disabled one, and this attribute running hides it behind the marker. Without a
  // manager it is disabled.
  if (Tools.ButtonTraining) Tools.ButtonTraining->SetInteractable(manager && !running);
  if (mine) {
    VipDogTraingSystem* system = manager->TrainingSystem(ID);
    const double left =
        system ? (system->EffectTime() - engine::Runtime::Current().WallClock().Now()).TotalSeconds() : 0;
    ShowTimeLeft(left);
  }
}

void VipDogAttributeUIGroup::ShowTimeLeft(double seconds) {
  // Rounded up, so 0.4 seconds still reads as 1 and zero appears only once the time is over. A
  // finish time already past would be negative and is held at 0.
  SetText(Tools.TextGemSkipCount, Common::TimeString(static_cast<int>(std::ceil(std::max(seconds, 0.0)))));
}

// ---- the sheet ----

void PopupVipDogTraining::PopShow(PopupArgList args) {
  // Exactly one argument, and it must be a string; a wrong count or type gives null.
  const std::string* id = args && args->size() == 1 ? PopupArg<std::string>(args, 0) : nullptr;
  if (!id) {
    // A request that never opens would hold the queue for good.
    UIStation::RemoveAction(eUI::VipDogTraining);
    return;
  }
  Open(*id);
}

engine::Task<void> PopupVipDogTraining::Open(std::string id) {
  PopupVipDogTraining* sheet = co_await UIStation::Canvas<PopupVipDogTraining>();
  if (sheet) sheet->Show(id);
}

void PopupVipDogTraining::Awake() {
  GUIBase::Awake();
  LoadTable(engine::Ref<PopupVipDogTraining>(this));
}

engine::Task<void> PopupVipDogTraining::LoadTable(engine::Ref<PopupVipDogTraining> self) {
  std::shared_ptr<dogpark::VipDogTable> table = co_await ResourceStation::LoadJson<dogpark::VipDogTable>();
  if (self) self->VipDogTable = table;
}

void PopupVipDogTraining::Start() {
  if (ButtonX) ButtonX->onClick.AddListener([this] { DoClose(); });
}

void PopupVipDogTraining::Show(const std::string& id) {
  // The attribute groups read the table without checking it, so nothing can be built before
  // LoadTable has finished.
  if (!VipDogTable) return;
  ID = id;
  GUIBase::Show();
  const auto& tools = VipDogAttributeUIGroup_Tools_All;
  // The new group is constructed before the old one is deleted, so the button is already rewired
  // when the old group dies. The index must match the widget order in the tools array.
  UIGroups[0] = std::make_unique<VipDogAttributeUIGroup_STR>(ID, tools[0], VipDogTable);
  UIGroups[1] = std::make_unique<VipDogAttributeUIGroup_SPD>(ID, tools[1], VipDogTable);
  UIGroups[2] = std::make_unique<VipDogAttributeUIGroup_VIT>(ID, tools[2], VipDogTable);
  UIGroups[3] = std::make_unique<VipDogAttributeUIGroup_AGI>(ID, tools[3], VipDogTable);
  for (auto& group : UIGroups) {
    group->UpgradeAttribute();
    group->ShowTrainingState();
  }
  VipDogManager* manager = Manager();
  Follow(manager ? manager->TrainingSystem(ID) : nullptr);
  ShowTexts(engine::Ref<PopupVipDogTraining>(this), ID);
}

engine::Task<void> PopupVipDogTraining::ShowTexts(engine::Ref<PopupVipDogTraining> self, std::string id) {
  std::shared_ptr<dogpark::LocalizationTable> texts =
      co_await ResourceStation::LoadJson<dogpark::LocalizationTable>();
  std::shared_ptr<dogpark::ValueTable> values = co_await ResourceStation::LoadJson<dogpark::ValueTable>();
  // The sheet may have moved on to another dog during the loads; texts for the earlier id are then
  // dropped.
  if (!self || !self->VipDogTable || self->ID != id) co_return;
  SetText(self->TextName, texts->LocalizationText(self->VipDogTable->LocalName(id)));
  SetText(self->TextInfo, texts->LocalizationText(self->VipDogTable->LocalInfo(id)));
  // The table holds minutes and TimeString takes seconds: 30 minutes become 1800.
  SetText(self->TextTrainingTimes, Common::TimeString(values->VipTrainingTime_Min() * 60));
  SetPortrait(self->ImageIcon, self->VipDogTable->Asset(id));
}

void PopupVipDogTraining::Follow(VipDogTraingSystem* system) {
  // Leaves the old timer before joining the new one, so showing the same dog twice does not
  // register the sheet twice. The Ref reads as null if the old system is gone, and a null argument
  // just stops following.
  if (CoolDownSystem* old = followed_.Get()) {
    old->UnRegisterCD(this);
    old->UnRegisterActTime(this);
  }
  followed_ = engine::Ref<CoolDownSystem>(system);
  if (!system) return;
  system->RegisterCD(this);
  system->RegisterActTime(this);
}

void PopupVipDogTraining::OnCD(eCoolDownStateNow, std::type_index) {
  // Told as the state changes, before the old state has ended: read the levels next frame.
  engine::Ref<PopupVipDogTraining> self(this);
  Common::Timer(0, [self] {
    // The sheet can be closed or destroyed during that frame, so both are tested when the timer
    // fires.
    if (!self || !self->IsOpen()) return;
    for (auto& group : self->UIGroups)
      if (group) {
        group->UpgradeAttribute();
        group->ShowTrainingState();
      }
  });
}

void PopupVipDogTraining::OnActTime(eCoolDownStateNow, double second, std::type_index) {
  // A visible skip marker identifies the attribute being trained, so only its countdown is
  // updated.
  for (auto& group : UIGroups)
    if (group && group->Tools.ButtonGemSkip && group->Tools.ButtonGemSkip->Owner().ActiveSelf())
      group->ShowTimeLeft(second);
}

void PopupVipDogTraining::DoClose() {
  MusicSystem::Instance().PlaySound(SoundName::ButtonNo);
  GameSystem::Vibrate();
  Hide();
}

void PopupVipDogTraining::Hide() {
  // Unsubscribed first, so a parked sheet gets no more timer calls. Unlike the list, the sheet
  // closes at once without a slide, and its queue entry is released in the same call.
  Follow(nullptr);
  GUIBase::Hide();
  UIStation::RemoveAction(eUI::VipDogTraining);
}

void PopupVipDogTraining::OnDestroy() { Follow(nullptr); }

}  // namespace dogpark
