/*
 * Counts the game's actions and turns them into gem rewards. A counted action raises its record in
 * the saved game and notifies the subject of that key, whose registered tasks compare the record
 * with their goal and move from Processing to Achieved. A claim makes the goal Completed, pays the
 * gems and lets the next unused table row in. Progress lives in the saved maps alone; Initialize
 * builds the subjects and tasks from them, and until it has run the lists are empty and the badge
 * is told nothing.
 */
#include "meta/achievement/achievement_manager.h"

#include <algorithm>

#include "data/state/cached_table.h"
#include "data/state/player_data_system.h"
#include "data/wallet/value_system.h"
#include "engine/core/log.h"
#include "foundation/audio/music_system.h"
#include "ui/popups/achievements/popup_achievements.h"

namespace dogpark {

// These spellings become part of the record keys in the saved game and must match the table's
// types. A changed one would start a new record at zero and leave the old one unread.
const char* TitleName(eAchievementTypeTitle title) {
  switch (title) {
    case eAchievementTypeTitle::Obedience:
      return "Obedience";
    case eAchievementTypeTitle::Agility:
      return "Agility";
    case eAchievementTypeTitle::Catch:
      return "Catch";
    case eAchievementTypeTitle::Swim:
      return "Swim";
    case eAchievementTypeTitle::Rescue:
      return "Rescue";
    case eAchievementTypeTitle::Spa:
      return "Spa";
    case eAchievementTypeTitle::Gate:
      return "Gate";
    case eAchievementTypeTitle::CollectEarnings:
      return "CollectEarnings";
    case eAchievementTypeTitle::ImproveMarketing:
      return "ImproveMarketing";
    case eAchievementTypeTitle::Renovate:
      return "Renovate";
  }
  return "";
}

const char* ContentName(eAchievementTypeContent content) {
  switch (content) {
    case eAchievementTypeContent::Value:
      return "Value";
    case eAchievementTypeContent::Capacity:
      return "Capacity";
    case eAchievementTypeContent::Build:
      return "Build";
  }
  return "";
}

std::string AchievementManager::AchievementType(eAchievementTypeTitle title,
                                                eAchievementTypeContent content) {
  return std::string(TitleName(title)) + "_" + ContentName(content);
}

eAchievementTypeTitle AchievementManager::TraingingID2Title(const std::string& id) {
  if (id == "T1") return eAchievementTypeTitle::Obedience;
  if (id == "T2") return eAchievementTypeTitle::Agility;
  if (id == "T3") return eAchievementTypeTitle::Catch;
  if (id == "T4") return eAchievementTypeTitle::Swim;
  if (id == "T5") return eAchievementTypeTitle::Rescue;
  if (id == "T6") return eAchievementTypeTitle::Spa;
  return eAchievementTypeTitle::CollectEarnings;
}

namespace {
// Must equal what AchievementType builds, here "CollectEarnings" + "_" + "Value", or the special
// rules for these two keys no longer apply.
const char* const kCollectEarnings = "CollectEarnings_Value";
const char* const kRenovateBuild = "Renovate_Build";
}  // namespace

// ---------------------------------------------------------------- subject and task

void AchievementSubject::Register(IObserver* observer) {
  // An observer is listed once at most, so a single UnRegister is enough to take it off.
  if (std::find(observers.begin(), observers.end(), observer) == observers.end())
    observers.push_back(observer);
}

void AchievementSubject::UnRegister(IObserver* observer) {
  auto it = std::find(observers.begin(), observers.end(), observer);
  if (it != observers.end()) observers.erase(it);
}

void AchievementSubject::Notify() {
  const int64_t record = NowRecord();
  // A copy: a task that becomes achieved may lead to changes of the list.
  std::vector<IObserver*> now = observers;
  for (IObserver* observer : now) observer->Update(record);
}

int64_t AchievementSubject::NowRecord() { return PlayerDataSystem::Instance().AchievementRecords()[type]; }

AchievementTask::AchievementTask(std::string id, AchievementData data, AchievementSubject* subject)
    : id(std::move(id)), data(std::move(data)), subject(subject) {
  // A Completed goal gets a task too when a saved game is loaded, but stays off the subject and
  // hears no counts. The state must be entered before the task is made, or this lookup logs an
  // error. The parameter id has been moved from by now, hence this->id.
  if (subject && AchievementManager::Instance().AchievementState(this->id) != eAchievementState::Completed)
    subject->Register(this);
}

void AchievementTask::Update(int64_t value) {
  AchievementManager::Instance().UpdateAchievementState(id, value >= data.Times);
}

void AchievementTask::Complete() {
  // The state changes before the gems are paid because paying saves the game: the save then holds
  // the goal as claimed. The other way round it could hold the gems together with a goal still
  // open to claim.
  AchievementManager::Instance().SetAchievementState(id, eAchievementState::Completed);
  if (subject) subject->UnRegister(this);
  GetReward();
}

void AchievementTask::GetReward() {
  // No count-up here: the flying gem animates the counter when it lands.
  ValueSystem::Instance().AddGem(static_cast<int32_t>(data.GemAmount), false);
  MusicSystem::Instance().PlaySound(SoundName::GainGem);
}

// ---------------------------------------------------------------- manager

AchievementManager::List AchievementManager::GetList(const OrderedMap<dogpark::AchievementState>& states) {
  List list;
  // An achieved goal that is not yet claimed stays in the list and so keeps its place among the
  // three.
  for (const auto& [id, state] : states)
    if (state.RewardState != eAchievementState::Completed) list.emplace_back(id, state);
  return list;
}

// The saved game's own maps, looked up each time: a new game started over a damaged save
// replaces the record they live in.
OrderedMap<int64_t>& AchievementManager::Records() const {
  return PlayerDataSystem::Instance().AchievementRecords();
}
OrderedMap<dogpark::AchievementState>& AchievementManager::States() const {
  return PlayerDataSystem::Instance().PlayerData().AchievementNowStates;
}

void AchievementManager::Initialize() {
  table_ = CachedTable<AchievementTable>();
  PlayerDataSystem::Instance().AchievementStates();  // enters the first three of a new game
  // Asks the static GetList, since the member one returns an empty list until initialized_ is set.
  if (GetList(States()).size() < RunningCount) CheckNewAchievement();
  // Subjects come before tasks, because each task is handed its subject when made. Check comes
  // last, as it does nothing before initialized_ is set.
  Initial_AchievementSubjects();
  Initial_AchievementTasks();
  initialized_ = true;
  Check();
}

void AchievementManager::CheckNewAchievement() {
  auto& states = States();
  for (const auto& [id, row] : table_->All()) {
    if (GetList(states).size() >= RunningCount) return;
    // Claimed goals stay in the map, so they never enter again. With row 1 Completed and rows 2
    // and 4 running, row 3 is the one added.
    if (states.contains(id)) continue;
    states[id] = dogpark::AchievementState{};
  }
}

void AchievementManager::Initial_AchievementSubjects() {
  for (const std::string& type : table_->DistinctTypes())
    achievementSubjects.emplace(type, std::make_unique<AchievementSubject>(type));
}

void AchievementManager::Initial_AchievementTasks() {
  for (const auto& [id, state] : States()) {
    AchievementData data = table_->Data(id);
    AchievementSubject* subject = Subject(data.Type);
    achievementNowTasks[id] = std::make_unique<AchievementTask>(id, data, subject);
  }
}

// Null for a key no table row uses; such actions are still recorded, but no task is told.
AchievementSubject* AchievementManager::Subject(const std::string& type) {
  auto it = achievementSubjects.find(type);
  return it == achievementSubjects.end() ? nullptr : it->second.get();
}

int64_t& AchievementManager::AchievementRecord(const std::string& type) { return Records()[type]; }

// A goal counts as running until it is claimed, so earnings go on counting while an achieved one
// waits.
bool AchievementManager::IsRunning(const std::string& type) const {
  if (!table_) return false;
  for (const auto& [id, state] : GetList())
    if (table_->Type(id) == type) return true;
  return false;
}

void AchievementManager::AddRecordValue(const std::string& type) {
  // Earnings count only towards a running goal, so that an old stock of taps cannot
  // achieve the next collecting goal at once.
  if (type == kCollectEarnings && !IsRunning(type)) return;
  // Raised before Notify, which reads the record afresh from the saved game.
  ++AchievementRecord(type);
  if (AchievementSubject* subject = Subject(type)) subject->Notify();
}

AchievementManager::List AchievementManager::GetList() const {
  if (!initialized_) return {};
  return GetList(States());
}

int64_t AchievementManager::NowValue(const std::string& type) {
  if (AchievementSubject* subject = Subject(type)) return subject->NowRecord();
  return AchievementRecord(type);
}

eAchievementState AchievementManager::AchievementState(const std::string& id) const {
  const dogpark::AchievementState* state = States().find(id);
  if (!state) {
    engine::Log::Error("AchievementNowStates not Contains {0}", id);
    return eAchievementState::Processing;
  }
  return state->RewardState;
}

void AchievementManager::SetAchievementState(const std::string& id, eAchievementState state) {
  dogpark::AchievementState* saved = States().find(id);
  if (!saved) {
    engine::Log::Error("AchievementNowStates not Contains {0}", id);
    return;
  }
  saved->RewardState = state;
}

void AchievementManager::UpdateAchievementState(const std::string& id, bool achieved) {
  // Only the first arrival at the goal passes. With a goal of 10, count 10 makes it Achieved and
  // shows the tip; count 11 stops here, and a claimed goal is never set back.
  if (!achieved || AchievementState(id) != eAchievementState::Processing) return;
  SetAchievementState(id, eAchievementState::Achieved);
  needToSorted = true;
  Notify();
}

void AchievementManager::Notify() {
  Check();
  for (auto& observer : OtherAchieved) observer();
}

void AchievementManager::AddNewFreshTask(const std::string& id, const AchievementData& data) {
  // Entered first, since both the task's constructor and Update look the state up.
  States()[id] = dogpark::AchievementState{};
  auto task = std::make_unique<AchievementTask>(id, data, Subject(data.Type));
  AchievementTask& made = *task;
  achievementNowTasks[id] = std::move(task);
  // The record may already be high enough from earlier counts: at 12 with a goal of 10 the new
  // task is achieved at once, without waiting for another action.
  made.Update(NowValue(data.Type));
}

void AchievementManager::Complete(const std::string& id, const AchievementData&) {
  auto it = achievementNowTasks.find(id);
  if (it == achievementNowTasks.end()) {
    engine::Log::Error("AchievementNowStates not Contains {0}", id);
    return;
  }
  AchievementTask& task = *it->second;
  task.Complete();
  const std::string type = table_->Type(id);
  // The claimed goal no longer counts as running here. Unless another collecting goal shares the
  // record, it goes back to 0 before the next goal enters, so a surplus such as 23 taps on a goal
  // of 20 is not carried over. Other keys keep their records.
  if (type == kCollectEarnings && !IsRunning(type)) AchievementRecord(type) = 0;
  // One claim frees one place, so one row enters. Once every row has been used nothing does, and
  // fewer than three run.
  for (const auto& [nextId, row] : table_->All()) {
    if (States().contains(nextId)) continue;
    AddNewFreshTask(nextId, row);
    break;
  }
  // The wallet saved when the gems came in, before the next goal entered; save the
  // finished claim too, so that what a restart finds matches what was paid.
  PlayerDataSystem::Instance().SaveData();
  ShowPopupAchievements(GetList());
}

// The list is taken by value so that it outlives the wait for the popup.
engine::Task<void> AchievementManager::ShowPopupAchievements(List list) {
  PopupAchievements* popup = co_await UIStation::Canvas<PopupAchievements>();
  if (popup) popup->Refresh(list);
}

void AchievementManager::Check() {
  if (!initialized_) return;
  int count = 0;
  for (const auto& [id, state] : States()) count += state.RewardState == eAchievementState::Achieved;
  for (auto& observer : OtherUpdate) observer(count);
}

bool AchievementManager::IsHaveAchieved() const {
  if (!initialized_) return false;
  for (const auto& [id, state] : States())
    if (state.RewardState == eAchievementState::Achieved) return true;
  return false;
}

bool AchievementManager::CheckIfNeedToSorted() {
  // Several goals reached between two calls cost a single refresh.
  if (needToSorted) {
    ShowPopupAchievements(GetList());
    needToSorted = false;
  }
  return false;
}

void AchievementManager::SetAllRecordValueDefault() {
  for (auto& [type, record] : Records())
    if (type != kRenovateBuild) record = 0;
  // Tasks only move goals forward, so the way back is done here. A "Swim_Capacity" goal of 5,
  // achieved but unclaimed, now has record 0 and returns to Processing; its task is still
  // registered and counts again. Claimed goals are not in the list and stay Completed.
  if (table_) {
    for (const auto& [id, state] : GetList()) {
      AchievementData data = table_->Data(id);
      if (data.Type == kRenovateBuild || state.RewardState != eAchievementState::Achieved) continue;
      if (AchievementRecord(data.Type) < data.Times) SetAchievementState(id, eAchievementState::Processing);
    }
  }
  Check();
}

// Observers cannot be taken off again, so whatever the function captures must live as long as the
// manager. Joining does not call it: the first number comes with the next Check.
void AchievementManager::JoinObserver(ObserverUpdate observerUpdate) {
  OtherUpdate.push_back(std::move(observerUpdate));
}

void AchievementManager::JoinObserverAchieved(ObserverAchieved observerAchieved) {
  OtherAchieved.push_back(std::move(observerAchieved));
}

}  // namespace dogpark
