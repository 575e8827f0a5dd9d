/*
 * Fills the achievements popup with a row per listed achievement and lets each row claim its
 * reward. PopShow fetches the popup and calls Show, which refreshes rows that exist already; Start
 * runs a routine that builds the rows one per frame. Refresh with a list refills the rows by
 * position, while Refresh without one only rereads progress and state. A claim goes from the row's
 * button to the particles and then to AchievementManager. Rows sit in achievements_ in list order,
 * which the refill relies on.
 */
#include "ui/popups/achievements/popup_achievements.h"

#include <algorithm>

#include "data/state/cached_table.h"
#include "data/tables/localization_table.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/assets/resource_station.h"
#include "foundation/audio/music_system.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "foundation/pool/pool_system.h"
#include "park/effects/fly_object.h"

namespace dogpark {
namespace {

// The table's text with its one number in place of {0}.
std::string WithNumber(std::string text, int64_t number) {
  // The search goes on behind the inserted number, so inserted text is not scanned again: "Reach
  // {0}" with 25 becomes "Reach 25".
  const std::string slot = "{0}";
  const std::string value = std::to_string(number);
  for (size_t at = text.find(slot); at != std::string::npos; at = text.find(slot, at + value.size()))
    text.replace(at, slot.size(), value);
  return text;
}

void PutDefaultFont(engine::Text* text) {
  if (!text) return;
  engine::Task<std::shared_ptr<engine::Font>> fetch = ResourceStation::LoadAsset<engine::Font>(
      eBundle::Font, LocalizationTable::DefaultFont(), sFileExtension::Font);
  // The label may be destroyed before the font arrives, so a Ref is kept and tested.
  engine::Ref<engine::Text> label = text;
  fetch.Then([fetch, label] {
    if (fetch.IsFaulted()) return fetch.MarkObserved();
    if (label) label->font = fetch.Result();
  });
}

}  // namespace

// ---------------------------------------------------------------- row

void ElementAchievements::Start() {
  if (button) button->onClick.AddListener([this] { GetReward(); });
}

void ElementAchievements::SetData(const std::string& id, const AchievementData& row) {
  ID = id;
  data = row;
  std::shared_ptr<LocalizationTable> texts = CachedTable<LocalizationTable>();
  if (title) title->text = texts->LocalizationText(data.LocalName);
  // Upgrades count from level 1, so the level to reach is one past the count; collecting
  // counts from nothing.
  const int64_t goal = data.Type == "CollectEarnings_Value" ? data.Times : data.Times + 1;
  if (info) info->text = WithNumber(texts->LocalizationText(data.LocalInfo), goal);
  PutDefaultFont(title);
  PutDefaultFont(info);
  // Bar and progress use the bare count: an upgrade row with Times 24 names 25 in its info text,
  // while its bar ends at 24.
  if (bar) bar->SetRange(0, static_cast<float>(data.Times));
  if (profit) profit->text = Common::BigNumberString(BigNumber(data.GemAmount));
  Refresh();
}

void ElementAchievements::Refresh() {
  AchievementManager& manager = AchievementManager::Instance();
  // Progress past the target is capped, so 30 of 24 reads 24/24 and the bar stays in its range.
  const int64_t shown = std::min(manager.NowValue(data.Type), data.Times);
  if (bar) bar->SetValueWithoutNotify(static_cast<float>(shown));
  if (progress) progress->text = std::to_string(shown) + "/" + std::to_string(data.Times);
  if (button) button->SetInteractable(manager.AchievementState(ID) == eAchievementState::Achieved);
}

void ElementAchievements::GetReward() {
  GameSystem::Vibrate();
  // Switched off before Complete, so a second press cannot claim again while the first is handled;
  // a later Refresh sets the button from the manager's state.
  if (button) button->SetInteractable(false);
  ShowParticle();
  AchievementManager::Instance().Complete(ID, data);
}

void ElementAchievements::ShowParticle() {
  const glm::vec3 from = button ? button->Owner().GetTransform().Position() : glm::vec3(0);
  const int gems = static_cast<int>(data.GemAmount);
  engine::Task<FlyGem*> fetch = PoolSystem::Instance().Get<FlyGem>(eBundle::Game, FlyGem::TemplateName,
                                                                   sFileExtension::Prefab, nullptr);
  // Start point and amount are captured as values, so the gem can fly even if the row is gone or
  // refilled when the fetch ends.
  fetch.Then([fetch, from, gems] {
    if (fetch.IsFaulted()) return fetch.MarkObserved();
    if (FlyGem* gem = fetch.Result())
      gem->Fly(gems, from, GameSystem::GemPos(), Common::SortingLayer_FlyObject);
  });
  if (button) UIStation::ShowButtonParticle(&button->Owner().GetTransform());
}

// ---------------------------------------------------------------- popup

void PopupAchievements::PopShow(PopupArgList) {
  engine::Task<PopupAchievements*> made = UIStation::Canvas<PopupAchievements>();
  made.Then([made] {
    if (made.IsFaulted()) return made.MarkObserved();
    if (PopupAchievements* popup = made.Result()) popup->Show();
  });
}

void PopupAchievements::Start() {
  if (ObjectButtonX)
    if (auto* close = ObjectButtonX->Get<engine::Button>()) close->onClick.AddListener([this] { DoClose(); });
  engine::Runtime::Current().StartRoutine(SetupAchievement(this), this);
}

engine::Routine PopupAchievements::SetupAchievement(engine::Ref<PopupAchievements> self) {
  std::shared_ptr<AchievementTable> table = CachedTable<AchievementTable>();
  // The routine holds its own copy of the list, so the loop is unaffected if the manager's list
  // changes between frames.
  const AchievementManager::List list = AchievementManager::Instance().GetList();
  self->achievements_.clear();
  self->achievements_.reserve(list.size());
  // Set before the first row exists: a Show during the build then refreshes the rows made so far.
  self->hasRows_ = true;
  for (const auto& [id, state] : list) {
    self->NewAchievement(id, table->Data(id));
    co_await engine::NextFrame();
    // The popup can be destroyed during the wait, and self is used again below.
    if (!self) co_return;
  }
  if (self->ObjectNoMission) self->ObjectNoMission->SetActive(list.empty());
}

ElementAchievements* PopupAchievements::NewAchievement(const std::string& id, const AchievementData& row) {
  engine::SceneObject* parent = RectTransformContent ? &RectTransformContent->Owner() : &Owner();
  engine::Task<ElementAchievements*> made =
      UIStation::LoadElement<ElementAchievements>(ElementAchievements::TemplateName, parent);
  // The row template is preloaded, so the row is there at once.
  if (!made.IsDone() || made.IsFaulted()) {
    if (made.IsFaulted()) made.MarkObserved();
    engine::Log::Error("{0} is not loaded", ElementAchievements::TemplateName);
    return nullptr;
  }
  ElementAchievements* element = made.Result();
  if (!element) return nullptr;
  element->SetData(id, row);
  element->Owner().SetName(id);
  achievements_.push_back(element);
  return element;
}

void PopupAchievements::Show() {
  GUIBase::Show();
  // On a first Show before the routine has begun there is nothing to refresh; the rows get current
  // values when they are built.
  if (hasRows_) {
    AchievementManager::Instance().CheckIfNeedToSorted();
    Refresh();
  }
  ShowPopupMoveUp(RectTransformPopup, nullptr, 0);
}

void PopupAchievements::Hide() { SlideOutAndPark(RectTransformPopup, eUI::Achievements); }

void PopupAchievements::EscapeDo() {
  GUIBase::EscapeDo();
  DoClose();
}

void PopupAchievements::DoClose() {
  GameSystem::Vibrate();
  MusicSystem::Instance().PlaySound(SoundName::ButtonNo);
  Hide();
  AchievementManager::Instance().Check();
}

// With 5 rows and a list of 3, rows 0 to 2 are refilled and rows 3 and 4 hidden; with a list of 7,
// two rows are added at the end. Hidden rows stay in achievements_ for reuse, hence the
// SetActive(true) on each refilled one.
void PopupAchievements::Refresh(const AchievementManager::List& list) {
  std::shared_ptr<AchievementTable> table = CachedTable<AchievementTable>();
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string& id = list[i].first;
    if (i < achievements_.size()) {
      ElementAchievements* row = achievements_[i];
      row->Owner().SetActive(true);
      row->SetData(id, table->Data(id));
      row->Owner().SetName(id);
    } else {
      NewAchievement(id, table->Data(id));
    }
  }
  for (size_t i = list.size(); i < achievements_.size(); ++i) achievements_[i]->Owner().SetActive(false);
  if (ObjectNoMission) ObjectNoMission->SetActive(list.empty());
}

// Hidden rows are reread too; order and IDs stay as they are.
void PopupAchievements::Refresh() {
  for (ElementAchievements* row : achievements_) row->Refresh();
}

}  // namespace dogpark
