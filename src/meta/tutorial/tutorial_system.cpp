/*
 * Walks the player through the rows of a tutorial table, with currStep as the one active row.
 * ActiveTipTask picks a tip's first row, ScheduleTask delays it and DoTask starts its action.
 * DoneStep then matches a reported name against the row, grants its reward, records its tip and
 * moves on through NextStep, until EndRun clears its ID and Step. The finished tips in featureTip
 * decide which tips may start and which rewards CheckTipReward restores, so Initialize has to come
 * first.
 */
#include "meta/tutorial/tutorial_system.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "data/state/player_data_system.h"
#include "data/wallet/value_system.h"
#include "engine/core/log.h"
#include "foundation/assets/resource_station.h"
#include "foundation/common.h"
#include "meta/tutorial/tutorial_steps.h"

namespace dogpark {

namespace {

// The order here is the order of names in the log text. A flag without an entry makes
// FeatureTipName fall back to the number.
constexpr std::pair<eFeatureTip, const char*> kTipNames[] = {
    {eFeatureTip::FirstTraining, "FirstTraining"},
    {eFeatureTip::UpgradeTraining, "UpgradeTraining"},
    {eFeatureTip::ClickBox, "ClickBox"},
    {eFeatureTip::Marketing, "Marketing"},
    {eFeatureTip::Unlock, "Unlock"},
};

// Takes the table once its load is done; with the preload it is done at once.
engine::Task<void> TakeTable(std::shared_ptr<TutorialTable>* slot) {
  engine::Task<std::shared_ptr<TutorialTable>> load = ResourceStation::LoadJson<TutorialTable>();
  if (!load.IsDone()) engine::Log::Error("TutorialTable was not preloaded: the tutorial waits for it");
  *slot = co_await load;
}

}  // namespace

std::string FeatureTipName(eFeatureTip tip) {
  const int32_t flags = static_cast<int32_t>(tip);
  if (flags == 0) return "None";
  std::string names;
  int32_t known = 0;
  for (auto [flag, name] : kTipNames) {
    if (!HasTip(tip, flag)) continue;
    known |= static_cast<int32_t>(flag);
    if (!names.empty()) names += ", ";
    names += name;
  }
  // One unnamed bit is enough to drop the names gathered so far, so the text never hides part of
  // the set.
  return known == flags ? names : std::to_string(flags);
}

void TutorialSystem::Initialize(eFeatureTip featureTip) {
  engine::Log::Error("FeatureTip = {0}", FeatureTipName(featureTip));
  this->featureTip = featureTip;
  TakeTable(&tutorialTable);
  // IsUnforce reads featureTip, so the flags have to be stored before this test.
  if (IsUnforce() || !host_) return;
  host_->ShowCanvasMain(false);
  host_->ShowCanvasTop(false);
  host_->SetEventMask(Common::LAYERMASK_Tutorial());
}

void TutorialSystem::CheckTipReward() {
  for (const auto& [id, steps] : tutorialTable->Tasks()) {
    int tip = 0;
    // An ID that combines flags counts only when all of them are done, and an ID of 0 always
    // counts.
    if (!ConverToIntValue(id, tip) || !HadTip(tip)) continue;
    for (const TutorialData& step : steps)
      if (!step.Reward.empty()) GetStepReward(step);
  }
}

void TutorialSystem::ActiveTipTask() {
  if (IsTeaching()) return;
  for (const auto& [id, steps] : tutorialTable->Tasks()) {
    int tip = 0;
    if (!ConverToIntValue(id, tip) || HadTip(tip) || steps.empty()) continue;
    // Only the first row's conditions are tested. A tip that fails them is passed over, and a
    // later one in the table may start instead.
    if (!CheckPreCondition(steps.front())) continue;
    currStep = steps.front();
    ScheduleTask(currStep);
    return;
  }
}

// Comparing with tip, not with zero, demands every bit: with featureTip 1, asking for 3 gives 1 &
// 3 = 1, so false.
bool TutorialSystem::HadTip(int tip) const { return (static_cast<int>(featureTip) & tip) == tip; }

void TutorialSystem::TouchTip(int tip) {
  if (HadTip(tip)) return;
  eFeatureTip added = static_cast<eFeatureTip>(static_cast<int>(featureTip) | tip);
  engine::Log::Error("TouchTip({0}) : {1}", FeatureTipName(static_cast<eFeatureTip>(tip)),
                     FeatureTipName(added));
  featureTip = added;
  PlayerDataSystem::Instance().SetFeatureTip(featureTip);
}

void TutorialSystem::DoneStep(const std::string& touchCondition) {
  if (!CheckDone(touchCondition)) return;
  // The step is replaced below; its own fields decide what its completion grants.
  const TutorialData done = currStep;
  GetStepReward(done);
  int tip = 0;
  // Recorded before the next row's conditions are checked, so that row's HadTip may name the tip
  // completed just now.
  if (!done.TouchTip.empty() && ConverToIntValue(done.TouchTip, tip)) TouchTip(tip);
  if (actions_) actions_->HideFinger();
  NextStep(done.NextStep);
  // NextStep leaves Step empty when the run has ended, and then there is nothing to schedule.
  if (currStep.Step.empty()) return;
  // A failed condition ends the run unrecorded: the tip starts again from its first step.
  if (CheckPreCondition(currStep))
    ScheduleTask(currStep);
  else
    EndRun();
}

bool TutorialSystem::CheckPreCondition(const TutorialData& step) {
  int tip = 0;
  if (!step.HadTip.empty() && ConverToIntValue(step.HadTip, tip) && !HadTip(tip)) return false;
  // Any other PreCondition text, known or not, lets the step pass.
  if (step.PreCondition == EnoughMoney)
    return ValueSystem::Instance().Money() >= BigNumber(EnoughMoneyAmount);
  return true;
}

bool TutorialSystem::CheckDone(const std::string& touchCondition) {
  // An empty name would match a never-set step: nothing has started yet.
  if (touchCondition.empty() || touchCondition != currStep.TouchCondition) return false;
  if (actions_) actions_->CleanUp(touchCondition);
  return true;
}

// Permissions are only ever switched on here, so granting the same reward twice is harmless. The
// canvas rewards do nothing without a host.
void TutorialSystem::GetStepReward(const TutorialData& step) {
  const std::string& reward = step.Reward;
  if (reward == TutorialReward::DogClone)
    CanDogClone = true;
  else if (reward == TutorialReward::GateCoolDown)
    CanGateCoolDown = true;
  else if (reward == TutorialReward::TrainingCoolDown)
    CanTrainingCoolDown = true;
  else if (reward == TutorialReward::ShowCanvasTop && host_)
    host_->ShowCanvasTop(true);
  else if (reward == TutorialReward::ShowCanvasMain && host_)
    host_->ShowCanvasMain(true);
}

void TutorialSystem::NextStep(const std::string& nextStep) {
  if (nextStep.empty()) {
    EndRun();
    return;
  }
  const auto& ids = tutorialTable->GetListID();
  if (std::find(ids.begin(), ids.end(), nextStep) == ids.end()) {
    // A script error: logged, and the tip's run ends unrecorded, to start again later.
    tutorialTable->Data(nextStep);
    EndRun();
    return;
  }
  currStep = tutorialTable->Data(nextStep);
  // DoneStep takes an empty Step for the end of the run, so the row is given the name it was
  // looked up by.
  currStep.Step = nextStep;
}

// The whole trimmed text must be a number that fits an int: " +12 " gives 12, while "12a", blanks
// alone or an overflow fail and leave tip untouched.
bool TutorialSystem::ConverToIntValue(const std::string& id, int& tip) {
  size_t from = id.find_first_not_of(" \t\r\n");
  size_t to = id.find_last_not_of(" \t\r\n");
  bool parsed = false;
  if (from != std::string::npos) {
    const char* first = id.data() + from;
    const char* last = id.data() + to + 1;
    // from_chars accepts a minus but no plus, so a leading plus is skipped by hand. "+-5" keeps
    // its plus and therefore fails.
    if (*first == '+' && last - first > 1 && first[1] != '-') ++first;
    int value = 0;
    auto [end, error] = std::from_chars(first, last, value);
    parsed = error == std::errc() && end == last;
    if (parsed) tip = value;
  }
  if (!parsed) engine::Log::Error("tip id : {0} Try Parse error !!!", id);
  return parsed;
}

void TutorialSystem::DoTask(TutorialData step) {
  if (!step.TouchParameter2.empty() && CheckDone(step.TouchCondition)) {
    DoneStep(step.TouchCondition);
    return;
  }
  if (actions_) actions_->StartAction(step);
}

void TutorialSystem::NotifyUIControlling(bool controlling) {
  ctrlObservers.Notify([controlling](IUIControllingObserver& o) { o.OnUIControlling(controlling); });
}

// The lambdas hold their own copy of the row, so a later change of currStep does not alter what
// DoTask receives.
void TutorialSystem::ScheduleTask(const TutorialData& step) {
  // At the end of the next frame, so the step that just completed has been seen through.
  engine::Runtime::Current().NextFrame(
      [step] { engine::Runtime::Current().EndOfFrame([step] { TutorialSystem::Instance().DoTask(step); }); });
}

// Clearing ID makes IsTeaching false, which lets ActiveTipTask start a tip again.
void TutorialSystem::EndRun() {
  currStep.ID.clear();
  currStep.Step.clear();
}

}  // namespace dogpark
