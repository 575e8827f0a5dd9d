/*
 * Answers questions about the economy tables that a lookup by id cannot, such as the highest
 * level, the row at a position or the combined renovation rate. Row order matters: it settles ties
 * and decides which rows count as first. The tables are only read, and results are returned as
 * copies.
 */
#include "data/tables/economy_tables.h"

#include <algorithm>

namespace dogpark {

std::string MarketingTable::GetID_MaxLevel() const {
  if (TableData.empty()) throw TableError(TableName(), "", "", "the table has no rows, so no highest level");
  const auto* best = &TableData.at(0);
  for (const auto& entry : TableData)
    // On equal levels the later row wins.
    if (!(best->second.Level > entry.second.Level)) best = &entry;
  return best->first;
}

sExchangeData ExchangeCashTable::operator[](int index) const {
  if (index < 0 || index >= Count()) return sExchangeData{};
  return TableData.at(static_cast<size_t>(index)).second;
}

std::vector<std::string> AchievementTable::DistinctTypes() const {
  std::vector<std::string> types;
  // The linear search keeps the types in first-seen order, which a sorted set would lose.
  for (const auto& [id, row] : TableData)
    if (std::find(types.begin(), types.end(), row.Type) == types.end()) types.push_back(row.Type);
  return types;
}

RowMap<AchievementData> AchievementTable::TopThree() const {
  RowMap<AchievementData> top;
  for (const auto& [id, row] : TableData) {
    if (top.size() == 3) break;
    top.add(id, row);
  }
  return top;
}

float RenovateTable::TotalRate(int times) const {
  float rate = 1.0f;
  // Rates 2 and 3 at Times 1 and 2 give 1 after no renovation, 2 after one and 6 after two.
  for (const auto& [id, row] : TableData)
    if (row.Times <= times) rate *= static_cast<float>(row.Rate);
  return rate;
}

std::string RenovateTable::Times2ID(int times) const {
  for (const auto& [id, row] : TableData)
    if (row.Times == times) return id;
  return "";
}

}  // namespace dogpark
