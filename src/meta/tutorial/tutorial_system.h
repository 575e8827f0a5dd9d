#pragma once
// TutorialSystem: the tutorial's state and the face it turns to the rest of the game.
//
//   featureTip      the tips done (eFeatureTip flags); the only tutorial state that is
//                   saved, and it only grows
//   IsUnforce()     the Marketing tip is done: the forced part of the tutorial is over.
//                   Until then the head-up canvases start hidden, world taps reach only the
//                   tutorial layer, the camera cannot pan or zoom, the timed offers wait in
//                   their Tutorial state and no offline earnings are computed
//   IsTeaching()    a step is current
//   CanDogClone, CanGateCoolDown, CanTrainingCoolDown
//                   what the park waits for: dogs delivered, gate waits and trainings
//                   counting down. False in every run until a completed step grants them;
//                   CheckTipReward grants again those of the tips already done
//
// The script is the tutorial table: steps grouped into tips by their ID (the tip's flag
// value), each tip running its steps one after the other. A step starts an action and then
// waits until DoneStep brings its TouchCondition (tutorial_steps.h lists the names).
// Completing a step grants its Reward, records its TouchTip, hides the pointing hand and
// moves to NextStep, which starts at the end of the next frame if its preconditions hold.
//
// Two parts of the game join from outside, each through a narrow interface:
//   ITutorialHost     the game root: the head-up canvases and the world-tap layer mask
//   ITutorialActions  the step actions, their clean-ups and the pointing hand
// Without them the state, the permissions and the completions work all the same.
//
// All on the main thread. DoneStep may come from anywhere in a frame, several times in a
// row; each call sees the current step that the call before left.
#include <memory>
#include <string>

#include "data/save/player_data.h"
#include "data/tables/tutorial_tables.h"
#include "engine/core/observer_list.h"
#include "foundation/singleton.h"

namespace dogpark {

// What the tutorial switches on the game root.
class ITutorialHost {
 public:
  virtual ~ITutorialHost() = default;
  // The head-up canvases other than the top bar.
  virtual void ShowCanvasMain(bool show) = 0;
  // The top bar with money and gems.
  virtual void ShowCanvasTop(bool show) = 0;
  // Which world layers take taps through the main camera.
  virtual void SetEventMask(unsigned layerMask) = 0;
};

// The step actions: what a step does when it starts, what its completion undoes, and the
// pointing hand.
class ITutorialActions {
 public:
  virtual ~ITutorialActions() = default;
  // Starts the action named by the step's Event; an unknown name starts nothing.
  virtual void StartAction(const TutorialData& step) = 0;
  // The clean-up that belongs to a completion name, run before the step completes.
  virtual void CleanUp(const std::string& touchCondition) = 0;
  // Hides the pointing hand if it exists.
  virtual void HideFinger() = 0;
};

// Whether the tutorial controls the interface. Nothing in the game registers or notifies.
class IUIControllingObserver {
 public:
  virtual ~IUIControllingObserver() = default;
  virtual void OnUIControlling(bool controlling) = 0;
};

class IUIControllingSubject {
 public:
  virtual ~IUIControllingSubject() = default;
  virtual void RegisterUIControlling(IUIControllingObserver* observer) = 0;
  virtual void UnRegisterUIControlling(IUIControllingObserver* observer) = 0;
  virtual void NotifyUIControlling(bool controlling) = 0;
};

// "None", "Marketing", "FirstTraining, UpgradeTraining": the flags by name; a set with
// bits that no tip has is written as its number.
std::string FeatureTipName(eFeatureTip tip);

class TutorialSystem : public Singleton<TutorialSystem>, public IUIControllingSubject {
 public:
  // The money balance that the precondition "EnoughMoney" asks for.
  static constexpr int EnoughMoneyAmount = 10000;
  static constexpr const char* EnoughMoney = "EnoughMoney";

  // ---- joining parts (not owned; null to leave)
  void SetHost(ITutorialHost* host) { host_ = host; }
  void SetActions(ITutorialActions* actions) { actions_ = actions; }

  // ---- start-up
  // Once, after the preload: logs "FeatureTip = {0}" at error level, keeps the flags and
  // takes the tutorial table from the loader's cache. Until Marketing is done it hides the
  // head-up canvases and narrows world taps to the tutorial layer.
  void Initialize(eFeatureTip featureTip);
  // Grants again, in table order, every step reward of the tips already done (the
  // permissions and canvases are not saved). The game root calls it one frame after
  // Initialize.
  void CheckTipReward();
  // Starts the first tip, in table order, that is not done and whose first step's
  // conditions hold: it becomes current and runs at the end of the next frame. Nothing
  // while a step is current.
  void ActiveTipTask();

  // ---- state
  // Every bit of tip is done; tip 0 always is.
  bool HadTip(int tip) const;
  bool HadTip(eFeatureTip tip) const { return HadTip(static_cast<int>(tip)); }
  bool IsUnforce() const { return HadTip(eFeatureTip::Marketing); }
  bool IsTeaching() const { return !currStep.ID.empty(); }
  eFeatureTip FeatureTip() const { return featureTip; }
  // The current step, a copy of its row; ID and Step are empty when none is current.
  const TutorialData& CurrStep() const { return currStep; }

  // Records a tip as done: logs "TouchTip({0}) : {1}" at error level and hands the new set
  // to the game state (saved with the next save). A tip already done changes nothing.
  void TouchTip(int tip);
  void TouchTip(eFeatureTip tip) { TouchTip(static_cast<int>(tip)); }

  // Completes the current step when the name equals its TouchCondition; any other name,
  // and every name before a step has become current, is ignored. A run ends by clearing
  // only ID and Step, so while no other step has become current, the last step's name
  // completes it once more.
  void DoneStep(const std::string& touchCondition);

  bool CanDogClone = false;
  bool CanGateCoolDown = false;
  bool CanTrainingCoolDown = false;

  // ---- the script engine, for the step actions
  // The step's HadTip is done (a text that is no number counts as none), and with
  // "EnoughMoney" the balance is at least EnoughMoneyAmount.
  bool CheckPreCondition(const TutorialData& step);
  // The name equals the current step's TouchCondition: runs its clean-up and says so.
  bool CheckDone(const std::string& touchCondition);
  // Grants the step's Reward; an unknown reward grants nothing.
  void GetStepReward(const TutorialData& step);
  // "" ends the tip's run (clears ID and Step); otherwise that row becomes current under
  // that name ("Not ContainsKey : {0}" and an empty row for a name the table lacks).
  void NextStep(const std::string& nextStep);
  // A decimal integer, surrounding blanks and a sign allowed; otherwise logs
  // "tip id : {0} Try Parse error !!!" at error level and gives false.
  static bool ConverToIntValue(const std::string& id, int& tip);
  // Runs a step that became current: one whose TouchParameter2 is set completes at once
  // without its action; any other starts its action.
  void DoTask(TutorialData step);

  void RegisterUIControlling(IUIControllingObserver* observer) override { ctrlObservers.Add(observer); }
  void UnRegisterUIControlling(IUIControllingObserver* observer) override { ctrlObservers.Remove(observer); }
  void NotifyUIControlling(bool controlling) override;

 private:
  // DoTask(step) at the end of the next frame.
  void ScheduleTask(const TutorialData& step);
  void EndRun();

  eFeatureTip featureTip = eFeatureTip::None;
  std::shared_ptr<TutorialTable> tutorialTable = std::make_shared<TutorialTable>();
  TutorialData currStep;
  engine::ObserverList<IUIControllingObserver> ctrlObservers;
  ITutorialHost* host_ = nullptr;
  ITutorialActions* actions_ = nullptr;
};

}  // namespace dogpark
