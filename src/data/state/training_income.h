#pragma once
// The one formula of a facility's earnings, shared by its pay per trained dog and its
// income per minute. The money factors are exact; the three that come from single
// precision (the renovation rate, the permanent reward factor and the time factor) are
// computed in single precision as written below and enter through their 7 significant
// digits (60 / 7 enters as 8.571428; 1 + 0.1 x 3, just below 1.3, enters as 1.3).
#include <memory>
#include <string>

#include "data/save/player_data.h"
#include "data/tables/economy_tables.h"
#include "data/tables/training_tables.h"
#include "engine/core/task.h"
#include "foundation/big_number.h"

namespace dogpark {

// The six tables the formula reads, cached after the start-up preload.
struct TrainingIncomeTables {
  std::shared_ptr<TrainingTable> Training;
  std::shared_ptr<TrainingRewardTable> Reward;
  std::shared_ptr<TrainingTimeTable> Time;
  std::shared_ptr<TrainingRewardRankTable> Rank;
  std::shared_ptr<TrainingValueTable> Value;
  std::shared_ptr<RenovateTable> Renovate;

  // Awaits each, one after another, in the order above.
  static engine::Task<TrainingIncomeTables> Load();
};

// One trained dog's pay before the doublings, exact:
//   (RewardBase + RewardCoefficient x (rewardLevel - 1)) x CoefficientAll(ranks reached)
//   x TotalRate(renovateTimes) x (1 + ForeverAddPer_Reward / 100 x foreverRewardLevel)
// the last factor only when foreverRewardLevel is 1 or more.
BigNumber TrainingPayBeforeDoubling(const TrainingIncomeTables& tables, const std::string& id,
                                    int rewardLevel, int renovateTimes, int foreverRewardLevel);

// What an unlocked facility earns in a minute with every place training without pause:
//   floor(pay x 60 / (cycle time x (0.5 with a coach, else 1)) x SpaceLevel x 2 x boost)
// where every income counts double and boost is 2 while the doubled-profit boost is
// Active, else 1. Throws std::domain_error when the speed level has no cycle time.
BigNumber TrainingIncomePerMinute(const TrainingIncomeTables& tables, const std::string& id,
                                  const TrainingValueState& state, const TrainingForeverValueState& forever,
                                  int renovateTimes, bool profit2XActive);

}  // namespace dogpark
