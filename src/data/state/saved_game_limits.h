#pragma once
// Levels beyond what the design tables hold come only from a damaged or hand-edited save,
// or from tables that shrank. Left alone, the park would look up rows that do not exist
// and stop earning, so a loaded game is brought within the tables before anything reads it.
// The states of gates, facilities and VIP dogs that no table has are dropped: the park would
// count them as open.
#include <string>
#include <vector>

#include "data/save/player_data.h"

namespace dogpark {

class GateTable;
class TrainingTable;
class VipDogTable;
class TrainingValueTable;
class ValueTable;
class MarketingTable;
class RenovateTable;

struct SavedGameLimits {
  const TrainingTable& training;
  const TrainingValueTable& trainingValues;
  const ValueTable& values;
  const MarketingTable& marketing;
  const RenovateTable& renovate;
  const GateTable& gates;
  const VipDogTable& vipDogs;
};

// Brings every level within its table's range and drops unknown states; returns one line
// for each change. Only before anything holds a reference into the record.
std::vector<std::string> FitSavedGameToTables(PlayerData& data, const SavedGameLimits& limits);

}  // namespace dogpark
