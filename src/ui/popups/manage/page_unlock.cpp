/*
 * Lists the facilities that can be bought and sells them. PageUnlock builds the rows one after
 * another in table order and passes money changes on to them while it is shown; each row loads its
 * own texts and icon and decides between a tick, a buy button and a tip naming what is missing. A
 * purchase starts in the row, which unlocks the facility, pays, and then has the page refresh all
 * rows, because one unlock can open another.
 */
#include "ui/popups/manage/page_unlock.h"

#include <fmt/format.h>

#include "data/settings/player_prefs_system.h"
#include "data/state/player_data_system.h"
#include "data/tables/localization_table.h"
#include "data/tables/training_tables.h"
#include "data/wallet/value_system.h"
#include "engine/core/runtime.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/assets/atlas_station.h"
#include "foundation/assets/resource_station.h"
#include "foundation/audio/music_system.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "meta/achievement/achievement_manager.h"
#include "meta/tutorial/tutorial_steps.h"
#include "meta/tutorial/tutorial_system.h"
#include "park/training/training_base_object.h"
#include "services/analytics_system.h"
#include "ui/popups/option/popup_option.h"

namespace dogpark {

namespace {

// A layout may leave out some of these objects, so null is accepted.
void SetShown(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// ---------------------------------------------------------------- page

void PageUnlock::Init(int index) {
  UIPage::Init(index);
  MakeRows();
}

engine::Task<void> PageUnlock::MakeRows() {
  engine::Ref<PageUnlock> self(this);
  engine::Task<std::shared_ptr<dogpark::TrainingTable>> load =
      ResourceStation::LoadJson<dogpark::TrainingTable>();
  std::shared_ptr<dogpark::TrainingTable> table = co_await load;
  if (!self) co_return;
  TrainingTable = table;
  ListID = TrainingTable->GetListID();
  // Without a scroll view the rows go straight under the page.
  engine::SceneObject* parent = ScrollRectUnlock ? &ScrollRectUnlock->Owner() : &Owner();
  // The loop waits between rows, so it walks its own copy and a new assignment to ListID cannot
  // disturb it.
  const std::vector<std::string> ids = ListID;
  for (const std::string& id : ids) {
    // Facilities carrying this marker get no row at all.
    if (TrainingTable->UnlockID(id) == dogpark::TrainingTable::UnlockID_Lock) continue;
    engine::Task<ElementUnlock*> make = UIStation::LoadElement<ElementUnlock>("ElementUnlock", parent);
    // Waiting for each row before asking for the next keeps ElementUnlocks in table order, which
    // TransformUnlockButton depends on.
    ElementUnlock* row = co_await make;
    if (!self) co_return;
    if (!row) continue;
    ElementUnlocks.push_back(row);
    // Not awaited: the row fills itself in while the next one is being made.
    row->SetData(id, this);
  }
}

void PageUnlock::Show() {
  UIPage::Show();
  ValueSystem& wallet = ValueSystem::Instance();
  wallet.RegisterMoney(this);
  // Changes made while the page was hidden were not heard, so the rows are given the current sum
  // at once.
  OnMoneyChange(wallet.Money());
}

void PageUnlock::Hide() {
  UIPage::Hide();
  ValueSystem::Instance().UnRegisterMoney(this);
}

void PageUnlock::OnMoneyChange(const BigNumber& money) {
  for (ElementUnlock* row : ElementUnlocks) row->OnMoneyChange(money);
}

void PageUnlock::UpdateAllElement() {
  for (ElementUnlock* row : ElementUnlocks) row->UpdateValue();
}

engine::Transform* PageUnlock::TransformUnlockButton() const {
  // The second row's button, or null while fewer than two rows exist; rows arrive over time, so
  // callers must expect null.
  return ElementUnlocks.size() < 2 ? nullptr : ElementUnlocks[1]->TransformUnlockButton();
}

void PageUnlock::OnDestroy() {
  // The page may be destroyed without a Hide. The lookup gives null once the wallet is gone.
  if (auto* wallet = engine::Runtime::Current().FindService<ValueSystem>()) wallet->UnRegisterMoney(this);
}

// ---------------------------------------------------------------- row

void ElementUnlock::Awake() {
  if (!ButtonUnlock) return;
  engine::Ref<ElementUnlock> self(this);
  ButtonUnlock->onClick.AddListener([self] {
    if (self) self->UnlockTraining();
  });
}

void ElementUnlock::Cost(const BigNumber& value) {
  cost = value;
  if (TextCost) TextCost->text = Common::BigNumberString3Digit(cost);
}

engine::Task<void> ElementUnlock::SetData(std::string id, dogpark::PageUnlock* pageUnlock) {
  engine::Ref<ElementUnlock> self(this);
  ID = id;
  PageUnlock = pageUnlock;
  // The row keeps its tables, so a later SetData loads only the icon again.
  if (!TrainingTable) {
    engine::Task<std::shared_ptr<dogpark::TrainingTable>> load =
        ResourceStation::LoadJson<dogpark::TrainingTable>();
    std::shared_ptr<dogpark::TrainingTable> table = co_await load;
    if (!self) co_return;
    TrainingTable = table;
  }
  if (!LocalizationTable) {
    engine::Task<std::shared_ptr<dogpark::LocalizationTable>> load =
        ResourceStation::LoadJson<dogpark::LocalizationTable>();
    std::shared_ptr<dogpark::LocalizationTable> table = co_await load;
    if (!self) co_return;
    LocalizationTable = table;
  }
  engine::Task<std::shared_ptr<engine::Sprite>> icon =
      AtlasStation::GetSprite(eBundle::IconSpriteAtlas, TrainingTable->Icon(ID));
  std::shared_ptr<engine::Sprite> sprite = co_await icon;
  if (!self) co_return;
  if (ImageIcon && sprite) {
    ImageIcon->sprite = sprite;
    ImageIcon->color = glm::vec4(1);
  }
  if (TextName) TextName->text = LocalizationTable->LocalizationText(TrainingTable->LocalName(ID));
  // The tips name what is missing.
  if (TextTipRenovate)
    TextTipRenovate->text =
        fmt::format(fmt::runtime(LocalizationTable->LocalizationText("Manage_NeedsRenovate")),
                    TrainingTable->UnlockRenovate(ID));
  // The facility that must be unlocked before this one. UnlockID_None means there is no such
  // condition, so that tip's text is left untouched.
  const std::string before = TrainingTable->UnlockID(ID);
  if (TextTipsTraining && before != dogpark::TrainingTable::UnlockID_None)
    TextTipsTraining->text =
        fmt::format(fmt::runtime(LocalizationTable->LocalizationText("Manage_NeedsTraining")),
                    LocalizationTable->LocalizationText(TrainingTable->LocalName(before)));
  // Set before UpdateValue, which compares the player's money with this price.
  Cost(TrainingTable->UnlockCost(ID));
  UpdateValue();
}

void ElementUnlock::UpdateValue() {
  // Placed ahead of the table check, so the button's usable state is refreshed even while the
  // table is still loading.
  OnMoneyChange(ValueSystem::Instance().Money());
  if (!TrainingTable) return;
  PlayerDataSystem& game = PlayerDataSystem::Instance();
  engine::SceneObject* button = ButtonUnlock ? &ButtonUnlock->Owner() : nullptr;
  // An owned facility shows the tick alone, and its conditions no longer matter.
  if (game.GetTrainingValueState(ID).IsUnlock) {
    SetShown(button, false);
    SetShown(ObjectTick, true);
    SetShown(ObjectTipRenovate, false);
    SetShown(ObjectTipsTraining, false);
    return;
  }
  SetShown(ObjectTick, false);
  const std::string before = TrainingTable->UnlockID(ID);
  // Renovation is tested first and hides the training condition. If 2 renovations are needed and 1
  // is done, only the renovation tip shows, even when the earlier facility is locked too. After
  // the second, the training tip shows until that facility is unlocked, then the button.
  const bool needsRenovation = game.GetRenovateTimes() < TrainingTable->UnlockRenovate(ID);
  const bool needsTraining = !needsRenovation && before != dogpark::TrainingTable::UnlockID_None &&
                             !game.GetTrainingValueState(before).IsUnlock;
  // Exactly one of button, renovation tip and training tip is on for a locked facility. Lack of
  // money does not hide the button, it only makes it unusable.
  SetShown(button, !needsRenovation && !needsTraining);
  SetShown(ObjectTipRenovate, needsRenovation);
  SetShown(ObjectTipsTraining, needsTraining);
}

void ElementUnlock::OnMoneyChange(const BigNumber& money) {
  // Money equal to the price is enough, matching the test in UnlockTraining.
  if (ButtonUnlock) ButtonUnlock->SetInteractable(money >= cost);
}

void ElementUnlock::UnlockTraining() {
  ValueSystem& wallet = ValueSystem::Instance();
  if (wallet.Money() < cost) return;
  AnalyticsSystem::UnlockTraining(ID);
  AnalyticsSystem::UnlockTrainingAppEvent(ID);
  MusicSystem::Instance().PlaySound(SoundName::MoneyCost);
  // Has to come before UpdateAllElement, which reads the unlock states to choose what each row
  // shows.
  if (dogpark::TrainingBaseObject* base = GameSystem::Instance().TrainingBaseObject) base->UnlockTraining(ID);
  AchievementManager::Instance().AddRecordValue(AchievementManager::AchievementType(
      AchievementManager::TraingingID2Title(ID), eAchievementTypeContent::Build));
  TutorialSystem& tutorial = TutorialSystem::Instance();
  tutorial.DoneStep(TutorialStep::ClickUnlockButton);
  tutorial.TouchTip(eFeatureTip::Unlock);
  // Copied so that the sum stays the same while the wallet informs its observers.
  const BigNumber price = cost;
  wallet.MinusMoney(price);
  // Refreshes every row, not just this one: this facility may be the condition another row was
  // waiting for.
  if (PageUnlock) PageUnlock->UpdateAllElement();
  CheckShowPopupRate();
  if (ButtonUnlock) UIStation::ShowButtonParticle(&ButtonUnlock->GetTransform());
}

void ElementUnlock::CheckShowPopupRate() {
  // Once the player has clicked to rate, no further request is queued; until then each unlock adds
  // one to the popup line.
  if (PlayerPrefsSystem::ClickedRateUs()) return;
  UIStation::AddToLine(eUI::RateUs, {PopupRateUs::PopShow, std::nullopt});
}

engine::Transform* ElementUnlock::TransformUnlockButton() const {
  return ButtonUnlock ? &ButtonUnlock->GetTransform() : nullptr;
}

}  // namespace dogpark
