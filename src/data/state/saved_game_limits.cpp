/*
 * Brings a saved record within the design tables, changing it in place and returning one message
 * per change. Entries whose id is in no table are dropped first, so the level checks that follow
 * ask for the limits of known facilities. An empty result means that nothing was changed.
 */
#include "data/state/saved_game_limits.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/tables/economy_tables.h"
#include "data/tables/park_tables.h"
#include "data/tables/training_tables.h"

namespace dogpark {

namespace {

class Fitter {
 public:
  // With limits 1..10, a value of 12 becomes 10 and 0 becomes 1, each with a message; 7 passes
  // silently.
  void Fit(const std::string& what, int32_t& value, int low, int high) {
    if (high < low) return;  // the table has no such level at all; nothing to fit to
    int32_t fitted = std::clamp<int32_t>(value, low, high);
    if (fitted == value) return;
    changes.push_back(
        fmt::format("{0} {1} is outside {2}..{3}; it is now {4}", what, value, low, high, fitted));
    value = fitted;
  }
  template <typename Map, typename Table>
  void DropUnknown(const std::string& what, Map& states, const Table& table) {
    states.RemoveIf([&](const std::string& id) {
      if (table.TableData.find(id)) return false;
      changes.push_back(fmt::format("{0} {1} is in no table; it is dropped", what, id));
      return true;
    });
  }
  std::vector<std::string> changes;
};

}  // namespace

std::vector<std::string> FitSavedGameToTables(PlayerData& data, const SavedGameLimits& limits) {
  Fitter fit;
  fit.DropUnknown("facility", data.TrainingValueStates, limits.training);
  fit.DropUnknown("permanent upgrade of", data.TrainingForeverValueStates, limits.training);
  fit.DropUnknown("gate", data.GateValueStates, limits.gates);
  fit.DropUnknown("VIP dog", data.VipDogValueStates, limits.vipDogs);
  const TrainingValueTable& tv = limits.trainingValues;
  for (auto& [id, state] : data.TrainingValueStates) {
    fit.Fit(id + " reward level", state.RewardLevel, 1, tv.RewardMax());
    // Capacity has a maximum per facility, while reward and speed share one across all of them.
    fit.Fit(id + " capacity level", state.SpaceLevel, 1, limits.training.SpaceMax(id));
    fit.Fit(id + " speed level", state.TimeLevel, 1, tv.TimeMax());
  }
  for (auto& [id, state] : data.TrainingForeverValueStates)
    fit.Fit(id + " permanent level", state.RewardLevel, 0, tv.ForeverAddRewardMax());
  for (auto& [id, state] : data.GateValueStates)
    fit.Fit(id + " speed level", state.TimeLevel, 1, limits.values.GateLevelMax());
  // An empty table has no highest level to look up, so the saved level is then left alone.
  if (limits.marketing.Count() > 0)
    fit.Fit("marketing level", data.MarketingValueState.CountLevel, 1,
            limits.marketing.Level(limits.marketing.GetID_MaxLevel()));
  // The largest Times of any row is the ceiling: rows of 1, 3 and 2 allow 0..3, and an empty table
  // allows just 0.
  int renovations = 0;
  for (const std::string& id : limits.renovate.GetListID())
    renovations = std::max(renovations, limits.renovate.Times(id));
  fit.Fit("renovation count", data.RenovateTimes, 0, renovations);
  return fit.changes;
}

}  // namespace dogpark
