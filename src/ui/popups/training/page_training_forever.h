#pragma once
// PageTrainingForever: the gem-bought upgrades of the facility shown that a renovation
// keeps: a coach, bought once, that halves the training time, and permanent reward levels
// up to a cap, each adding a fixed percentage to the pay. Plain clicks, no repeat.
#include <memory>
#include <string>

#include "data/wallet/value_observers.h"
#include "engine/core/task.h"
#include "ui/station/gui_base.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace dogpark {

class LocalizationTable;
class TrainingRewardForeverTable;
class TrainingTable;
class TrainingValueTable;

class PageTrainingForever : public UIPage, public IGemObserver {
 public:
  // ---- template ----
  engine::Text* TextNameTime = nullptr;
  engine::Text* TextInfoTime = nullptr;
  engine::Text* TextTimeCost = nullptr;
  // The two offers' pictures; the page does not drive them.
  engine::UiImage* ImageCoachIcon = nullptr;
  engine::UiImage* ImageSearchIcon = nullptr;
  engine::SceneObject* ObjectTextNextTimePer = nullptr;
  engine::SceneObject* ObjectInfoReward_Time = nullptr;
  engine::Button* ButtonUpgradeTime = nullptr;
  engine::Text* TextNameReward = nullptr;
  engine::Text* TextInfoReward = nullptr;
  engine::SceneObject* ObjectInfoReward = nullptr;
  engine::Text* TextOldRewardPer = nullptr;
  engine::Text* TextNewRewardPer = nullptr;
  engine::Text* TextMaxRewardPer = nullptr;
  engine::SceneObject* ObjectMaxReward = nullptr;  // the cap's frame around TextMaxRewardPer
  engine::Text* TextRewardCost = nullptr;
  engine::Button* ButtonUpgradeReward = nullptr;

  // ---- state ----
  std::string ID;
  int RewardLevel = 0;

  int TimeCost() const { return timeCost; }
  int RewardCost() const { return rewardCost; }
  void TimeCost(int gems);
  void RewardCost(int gems);

  void Init(int index) override;
  void Start() override;
  void OnDestroy() override;

  void UpdateValue(const std::string& id);
  void OnGemChange(int32_t gem) override;
  void DoBuyTime();
  void DoBuyReward();
  void UpdateTimeGroup();
  void UpdateRewardGroup();

 private:
  static engine::Task<void> InitAsync(engine::Ref<PageTrainingForever> self);
  std::string FacilityName() const;
  void Bind();

  int timeCost = 0, rewardCost = 0;
  std::shared_ptr<TrainingTable> trainingTable_;
  std::shared_ptr<TrainingValueTable> valueTable_;
  std::shared_ptr<TrainingRewardForeverTable> foreverTable_;
  std::shared_ptr<LocalizationTable> localizationTable_;
  bool bound_ = false;
};

}  // namespace dogpark
