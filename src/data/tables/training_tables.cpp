/*
 * Finds the reward ranks a level has reached and multiplies their income coefficients. GetLevels
 * yields the rank values that CoefficientAll takes as its levels.
 */
#include "data/tables/training_tables.h"

namespace dogpark {

const std::vector<int>& TrainingRewardRankTable::RankValueList() const {
  // The cache is never refreshed, which holds because rows do not change after construction.
  if (TempRankValueList.empty())
    for (const auto& [id, row] : TableData) TempRankValueList.push_back(row.RankValue);
  return TempRankValueList;
}

std::vector<int> TrainingRewardRankTable::GetLevels(int level) const {
  std::vector<int> reached;
  for (int v : RankValueList())
    if (v <= level) reached.push_back(v);
  return reached;
}

int TrainingRewardRankTable::GetLevel(int level) const {
  const std::vector<int>& v = RankValueList();
  if (v.empty()) return 0;
  // With ranks 1, 10 and 25, level 12 gives 10, and level 30 matches no pair and takes the last,
  // 25.
  for (size_t i = 0; i + 1 < v.size(); ++i)
    if (v[i] <= level && level < v[i + 1]) return v[i];
  return v.back();
}

BigNumber TrainingRewardTable::Coefficient(int level, const std::string& id) const {
  return Money(LevelKey(level, id), &TrainingRewardData::Coefficient, "Coefficient");
}

BigNumber TrainingRewardTable::CoefficientAll(const std::vector<int>& levels, const std::string& id) const {
  // Coefficients "2" and "1.5" give 3.
  BigNumber product(1);
  for (int level : levels) {
    std::string key = LevelKey(level, id);
    // A rank without a row leaves the product alone (a factor of 1, not 0).
    if (const TrainingRewardData* row = Row(key)) product *= ParseMoney(row->Coefficient, key, "Coefficient");
  }
  return product;
}

}  // namespace dogpark
