/*
 * Builds the training facilities from the table and the player's unlock records, and keeps
 * scenery, placeholders, unlock hint and known dog kinds in step with them. Init and
 * UnlockTraining both build through CloneTraining, then set fence, roads and trees for that
 * facility; ClearTraining removes everything and runs Init again. These builders suspend while
 * loading, so they test a Ref to the component before going on with its members. The table has to
 * be loaded first, as CloneTraining and the scenery checks read it without a test.
 */
#include "park/training/training_base_object.h"

#include "data/state/player_data_system.h"
#include "data/tables/park_tables.h"
#include "data/tables/training_tables.h"
#include "data/wallet/value_system.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"
#include "foundation/assets/resource_station.h"
#include "foundation/audio/music_system.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "meta/tutorial/tutorial_steps.h"
#include "meta/tutorial/tutorial_system.h"
#include "park/food_truck/food_truck_manager.h"
#include "park/training/training_object.h"
#include "ui/popups/manage/popup_manage.h"
#include "ui/popups/newdog/popup_new_dog.h"
#include "ui/station/ui_station.h"

namespace dogpark {

namespace {

void PlayTapFeedback() {
  MusicSystem::Instance().PlaySound(SoundName::ButtonYes);
  GameSystem::Vibrate();
}

}  // namespace

// ---------------------------------------------------------------- lock placeholders

void TrainingObjectLock::OnPointerClick(engine::PointerEventData& eventData) {
  if (Common::IsClickMoveOver(eventData)) return;
  ShowPopupTrainingBase();
}

// A locked placeholder is the next facility on the unlock page: the same as the base.
void TrainingObjectLock::ShowPopupTrainingBase() {
  // Without a base in GameSystem the tap does nothing.
  if (dogpark::TrainingBaseObject* base = GameSystem::Instance().TrainingBaseObject)
    base->ShowPopupTrainingBase();
}

// ---------------------------------------------------------------- building

engine::Task<void> TrainingBaseObject::Init() {
  engine::Ref<TrainingBaseObject> self = this;
  engine::Task<std::shared_ptr<dogpark::TrainingTable>> load =
      ResourceStation::LoadJson<dogpark::TrainingTable>();
  std::shared_ptr<dogpark::TrainingTable> table = co_await load;
  if (!self) co_return;
  TrainingTable = table;
  ListIDTraining = TrainingTable->GetListID();
  PlayerDataSystem& game = PlayerDataSystem::Instance();
  // At every set-up: the first facility of the table is never locked.
  if (!ListIDTraining.empty()) game.UnlockTraining(ListIDTraining.front());
  // The loop suspends at each load, so it walks a copy that another Init cannot replace under it.
  const std::vector<std::string> ids = ListIDTraining;
  for (const std::string& id : ids) {
    // Standing facilities are skipped, so a repeated Init adds just what is missing. Table order
    // matters: each pass overwrites the scenery, and the last facility built decides how it looks.
    if (!game.GetTrainingValueState(id).IsUnlock || TrainingObjects.contains(id)) continue;
    engine::Task<glm::vec3> clone = CloneTraining(id);
    co_await clone;
    if (!self) co_return;
    CheckFenceAround(id);
    CheckRoad(id);
    CheckTree(id);
    // The kinds of facilities that already stand are met, not news.
    engine::Task<std::vector<std::string>> met = CheckNewDog(id, true);
  }
  ValueSystem& wallet = ValueSystem::Instance();
  wallet.RegisterMoney(this);
  // Sets the hint from the present balance, now that the placeholders it is moved to exist.
  OnMoneyChange(wallet.Money());
}

// Puts up the facility, takes down its placeholder and sets one for the next. With A and B
// unlocked in a table A, B, C, building A places one for B, and building B replaces that with one
// for C.
engine::Task<glm::vec3> TrainingBaseObject::CloneTraining(std::string id) {
  engine::Ref<TrainingBaseObject> self = this;
  engine::Task<engine::SceneObject*> make =
      ResourceStation::LoadInstance(eBundle::Training, TrainingTable->Asset(id), nullptr);
  engine::SceneObject* instance = co_await make;
  if (!self) co_return instance->GetTransform().Position();
  instance->SetName(id);
  if (TrainingObject* facility = instance->Get<TrainingObject>()) {
    facility->Init();
    TrainingObjects.set(id, facility);
  }
  if (engine::SceneObject** lock = LockTrainingObjects.find(id)) {
    // The pointer leads into the list, so the object is destroyed before its entry is erased.
    engine::SceneObject::Destroy(*lock);
    LockTrainingObjects.erase(id);
  }
  const std::string next = TrainingTable->NextID(id);
  // One placeholder per facility still to come, never one for a facility that stands.
  if (next != dogpark::TrainingTable::UnlockID_None && !TrainingObjects.contains(next) &&
      !LockTrainingObjects.contains(next)) {
    engine::Task<engine::SceneObject*> makeLock =
        ResourceStation::LoadInstance(eBundle::LockTraining, TrainingTable->Asset(next), nullptr);
    engine::SceneObject* lock = co_await makeLock;
    if (self) {
      lock->SetName(LockPrefix + next);
      if (auto* tap = lock->Get<TrainingObjectLock>()) tap->Base = this;
      LockTrainingObjects.set(next, lock);
    }
  }
  co_return instance->GetTransform().Position();
}

engine::Task<void> TrainingBaseObject::UnlockTraining(std::string id) {
  engine::Ref<TrainingBaseObject> self = this;
  // Recorded before the load, so a facility whose loading is cut short is built by the next Init.
  // This method itself tests neither price nor renovation count.
  PlayerDataSystem::Instance().UnlockTraining(id);
  engine::Task<glm::vec3> clone = CloneTraining(id);
  co_await clone;
  if (!self) co_return;
  CheckFenceAround(id);
  CheckRoad(id);
  CheckTree(id);
  // A truck may wait for this facility.
  if (dogpark::FoodTruckManager* trucks = GameSystem::Instance().FoodTruckManager)
    trucks->CheckFoodTruckUnlock();
  // Unlike in Init, kinds first met here are announced.
  engine::Task<std::vector<std::string>> news = CheckNewDog(id, false);
}

engine::Task<void> TrainingBaseObject::ClearTraining() {
  // Each facility empties its lists and destroys itself.
  const auto facilities = TrainingObjects;
  // Walks a copy, so changes to TrainingObjects during the calls cannot disturb the loop.
  for (const auto& [id, facility] : facilities) facility->ClearTraining();
  // Both lists must be empty before Init runs: it skips ids in TrainingObjects, and CloneTraining
  // sets no placeholder for an id in LockTrainingObjects.
  TrainingObjects.clear();
  for (const auto& [id, lock] : LockTrainingObjects) engine::SceneObject::Destroy(lock);
  LockTrainingObjects.clear();
  engine::Task<void> again = Init();
  co_await again;
}

// ---------------------------------------------------------------- decorations

void TrainingBaseObject::CheckFenceAround(const std::string& id) {
  const int shown = TrainingTable->FenceAround(id);
  // A single fence shows, the one whose index matches; a value outside the list hides them all.
  for (size_t i = 0; i < FenceArounds.size(); ++i)
    if (FenceArounds[i]) FenceArounds[i]->SetActive(static_cast<int>(i) == shown);
}

void TrainingBaseObject::CheckRoad(const std::string& id) {
  const int last = TrainingTable->Road(id);
  // Roads add up: with 2, roads 0, 1 and 2 show and later ones hide; -1 hides them all.
  for (size_t i = 0; i < Roads.size(); ++i)
    if (Roads[i]) Roads[i]->SetActive(static_cast<int>(i) <= last);
}

void TrainingBaseObject::CheckTree(const std::string& id) {
  const int last = TrainingTable->Tree(id);
  // The reverse of the roads: with 1 and four trees, 0 and 1 are hidden while 2 and 3 stay.
  for (size_t i = 0; i < Trees.size(); ++i)
    if (Trees[i]) Trees[i]->SetActive(static_cast<int>(i) > last);
}

// ---------------------------------------------------------------- the unlock hint

void TrainingBaseObject::OnMoneyChange(const BigNumber& money) {
  PlayerDataSystem& game = PlayerDataSystem::Instance();
  // Refreshed before the hint is tested, so the count is current even without a hint object.
  RenovateTimes = game.GetRenovateTimes();
  if (!ObjectTips) return;
  if (TrainingTable) {
    for (const std::string& id : ListIDTraining) {
      if (game.GetTrainingValueState(id).IsUnlock || TrainingTable->UnlockRenovate(id) > RenovateTimes ||
          !TrainingTable->CanUse(id))
        continue;
      // Only the first facility that may be unlocked counts, even when a later one is cheaper.
      const bool affordable = money >= TrainingTable->UnlockCost(id);
      if (affordable)
        if (engine::SceneObject** lock = LockTrainingObjects.find(id))
          ObjectTips->GetTransform().SetPosition((*lock)->GetTransform().Position());
      // With 400 in hand and the first candidate at 500, the hint stays hidden even if a later one
      // costs 300; at exactly 500 it shows.
      ObjectTips->SetActive(affordable);
      return;
    }
  }
  // Reached while the table is not loaded yet, or when no facility qualifies.
  ObjectTips->SetActive(false);
}

// ---------------------------------------------------------------- new dog kinds

engine::Task<std::vector<std::string>> TrainingBaseObject::CheckNewDog(std::string id, bool skipShowNewDog) {
  engine::Task<std::shared_ptr<dogpark::DogTable>> load = ResourceStation::LoadJson<dogpark::DogTable>();
  std::shared_ptr<dogpark::DogTable> dogs = co_await load;
  PlayerDataSystem& game = PlayerDataSystem::Instance();
  std::vector<std::string> collected;
  for (const std::string& dog : dogs->GetListTraining(id)) {
    if (game.IsHaveDog(dog)) continue;
    // Recorded before anything is shown, so a later call passes over this kind and does not
    // announce it again.
    game.AddHaveDog(dog);
    collected.push_back(dog);
  }
  if (!collected.empty() && !skipShowNewDog) CheckShowNewDog(collected);
  // Holds the kinds new to this call, even when skipShowNewDog held the popup back.
  co_return collected;
}

void TrainingBaseObject::CheckShowNewDog(const std::vector<std::string>& newDogs) {
  UIStation::AddToLine(eUI::NewDog, {PopupNewDog::PopShow, PopupArgs{newDogs}});
}

// ---------------------------------------------------------------- taps

void TrainingBaseObject::OnPointerClick(engine::PointerEventData& eventData) {
  if (Common::IsClickMoveOver(eventData)) return;
  ShowPopupTrainingBase();
}

void TrainingBaseObject::ShowPopupTrainingBase() {
  // Tested first, so a tap while a popup is open neither completes the tutorial step nor plays the
  // feedback.
  if (UIStation::HaveAnyPopupOpen()) return;
  TutorialSystem::Instance().DoneStep(TutorialStep::ClickTrainingUnlock);
  PlayTapFeedback();
  UIStation::AddToLine(eUI::Manage, {PopupManage::PopShow, PopupArgs{eManagePage::Unlock}});
}

void TrainingBaseObject::OnDestroy() {
  // Looked up in a way that can yield null, as the wallet may be gone first at shutdown.
  if (auto* wallet = engine::Runtime::Current().FindService<ValueSystem>()) wallet->UnRegisterMoney(this);
}

}  // namespace dogpark
