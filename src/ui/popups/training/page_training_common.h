#pragma once
// PageTrainingCommon: the money upgrades of the facility shown, reward (pay per dog),
// capacity (dogs at once) and speed (length of a training), each with its level, bar, price
// and a hold-to-repeat button. The reward part also shows the rank steps: the reward levels
// from which the pay is multiplied.
//
// Prices: reward and speed are Base x Coefficient ^ (level - 1) rounded half up; capacity is
// the table's price of the next level and also needs the table's reward level first.
// Every upgrade re-checks cap and money itself, since a hold runs it whatever the button says.
#include <memory>
#include <string>
#include <vector>

#include "data/wallet/value_observers.h"
#include "engine/core/task.h"
#include "foundation/big_number.h"
#include "ui/station/gui_base.h"
#include "ui/widgets/auto_click.h"

namespace engine {
class Animator;
class Button;
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace dogpark {

class LocalizationTable;
class PopupTraining;
class TrainingRewardRankTable;
class TrainingRewardTable;
class TrainingSpaceTable;
class TrainingTable;
class TrainingTimeTable;
class TrainingValueTable;

class PageTrainingCommon : public UIPage, public IMoneyObserver {
 public:
  // From this reward level on, each reward upgrade reports its tutorial step.
  static constexpr int TutorialRewardLevel = 10;
  // The capacity bar is drawn in ninths.
  static constexpr float SpaceStep = 1.0f / 9.0f;

  // ---- template ----
  engine::Text* TextInfo = nullptr;
  engine::UiImage* ImageIcon = nullptr;
  engine::Text* TextRewardLevel = nullptr;
  engine::Animator* AnimatorProgressReward = nullptr;
  engine::Animator* AnimatorProgressReward_2 = nullptr;
  engine::UiImage* ImageRewardProgress = nullptr;
  engine::Text* TextNowRankCoefficient = nullptr;
  engine::Text* TextNextRank = nullptr;
  engine::Text* TextNextRankCoefficient = nullptr;
  engine::SceneObject* ObjectNextRank = nullptr;
  // Shown from under their buttons once a cap hides them; the page does not drive them.
  engine::SceneObject* ObjectRewardTick = nullptr;
  engine::SceneObject* ObjectTimeTick = nullptr;
  engine::Button* ButtonRewardUpgrade = nullptr;
  engine::Text* TextRewardCost = nullptr;
  engine::Text* TextSpaceLevel = nullptr;
  engine::UiImage* ImageSpaceProgressBack = nullptr;
  engine::UiImage* ImageSpaceProgress = nullptr;
  engine::UiImage* ImageAnimatorProgress = nullptr;
  engine::Animator* AnimatorProgressSpace = nullptr;
  engine::Button* ButtonSpaceUpgrade = nullptr;
  engine::SceneObject* ObjectTextSpaceUpgradeLimit = nullptr;
  engine::Text* TextSpaceUpgradeLimit = nullptr;
  engine::Text* TextSpaceCost = nullptr;
  engine::Text* TextTimeLevel = nullptr;
  engine::UiImage* ImageTimeProgress = nullptr;
  engine::Animator* AnimatorProgressTime = nullptr;
  engine::Button* ButtonTimeUpgrade = nullptr;
  engine::Text* TextTimeCost = nullptr;

  // ---- state ----
  std::unique_ptr<AutoClick> AutoClickRewardUpgrade;
  std::unique_ptr<AutoClick> AutoClickSpaceUpgrade;
  std::unique_ptr<AutoClick> AutoClickTimeUpgrade;
  std::string ID;
  std::vector<int> RankValueList;
  dogpark::PopupTraining* PopupTraining = nullptr;
  int RewardLevel = 1, SpaceLevel = 1, TimeLevel = 1;

  const BigNumber& RewardCost() const { return rewardCost; }
  const BigNumber& SpaceCost() const { return spaceCost; }
  const BigNumber& TimeCost() const { return timeCost; }
  void RewardCost(const BigNumber& value);
  void SpaceCost(const BigNumber& value);
  void TimeCost(const BigNumber& value);
  engine::RectTransform* TransformValueButton() const;

  // Once, by the popup's set-up: tables, the wallet, the three hold-to-repeat controllers.
  engine::Task<void> Init(int index, dogpark::PopupTraining* owner);
  void OnDestroy() override;

  void UpdateValue(const std::string& id);
  void OnMoneyChange(const BigNumber& money) override;
  void DoRewardUpgrade(bool& forceStop);
  void DoSpaceUpgrade(bool& forceStop);
  void DoTimeUpgrade(bool& forceStop);
  void UpdateRewardValue();
  void UpdateSpaceValue();
  void UpdateTimeValue();
  void MathRewardProgress();
  void SetIcon();

  // Base x coefficient ^ (level - 1), rounded to the whole amount, halves up.
  static BigNumber LevelPrice(const BigNumber& base, const BigNumber& coefficient, int level);
  // The look band 1..5 of a reward level against the four thresholds.
  static int IconBand(int rewardLevel, int level2, int level3, int level4, int level5);

 private:
  static engine::Task<void> InitAsync(engine::Ref<PageTrainingCommon> self, int index);
  int NextRewardLevel() const;
  BigNumber RankFactor(int rank) const;
  void TellFacility(bool space);

  BigNumber rewardCost, spaceCost, timeCost;
  std::shared_ptr<TrainingTable> trainingTable_;
  std::shared_ptr<TrainingRewardTable> rewardTable_;
  std::shared_ptr<TrainingSpaceTable> spaceTable_;
  std::shared_ptr<TrainingTimeTable> timeTable_;
  std::shared_ptr<TrainingValueTable> valueTable_;
  std::shared_ptr<LocalizationTable> localizationTable_;
  std::shared_ptr<TrainingRewardRankTable> rankTable_;
  bool registered_ = false;
};

}  // namespace dogpark
