#pragma once
// ElementStatistics: one facility's row on the statistics page: icon, reward level, name,
// pay per dog, income per minute and dogs trained per minute, and the marks of the best and
// the worst earner (set by the page). A locked facility's row is hidden. The row follows its
// facility's income for good, refreshing its numbers but never the marks.
#include <memory>
#include <string>

#include "data/state/money_per_observer.h"
#include "data/state/training_income.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "foundation/big_number.h"

namespace engine {
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace dogpark {

class LocalizationTable;

class ElementStatistics : public engine::Component, public IMoneyPerObserver {
 public:
  engine::UiImage* ImageIcon = nullptr;
  engine::Text* TextLevel = nullptr;
  engine::Text* TextName = nullptr;
  engine::Text* TextProfit = nullptr;     // pay per dog
  engine::Text* TextProfitPer = nullptr;  // income per minute
  engine::Text* TextCountPer = nullptr;   // dogs per minute
  engine::SceneObject* ObjectHighestProfitTips = nullptr;
  engine::SceneObject* ObjectLowestProfitTips = nullptr;
  std::string ID;
  TrainingIncomeTables Tables;
  std::shared_ptr<dogpark::LocalizationTable> LocalizationTable;
  bool IsInit = false;

  // The income per minute last shown; the page marks the best and worst by it.
  const BigNumber& Profit() const { return profit; }

  engine::Task<void> SetData(std::string id);
  // Refreshes the row; true when the facility is unlocked (the row is shown).
  engine::Task<bool> UpdateValue();
  void ShowHighestProfitTips(bool show);
  void ShowLowestProfitTips(bool show);
  void OnMoneyPerChange(const std::string& traingingID) override;
  void OnDestroy() override;

  // The numbers as the row writes them.
  static std::string CountPerText(float seconds, const std::string& minute);

 private:
  BigNumber profit;
  bool registered_ = false;
};

}  // namespace dogpark
