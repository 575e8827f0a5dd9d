/*
 * Turns a facility's saved levels and the design tables into the money it earns. Load gathers the
 * shared tables first; both formulas then dereference them without a null check, so each pointer
 * they read must be set beforehand. The per-minute figure is built on the per-dog pay, so a change
 * to the pay formula reaches both results. Neither formula keeps state of its own.
 */
#include "data/state/training_income.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "foundation/assets/resource_station.h"

namespace dogpark {

engine::Task<TrainingIncomeTables> TrainingIncomeTables::Load() {
  TrainingIncomeTables tables;
  engine::Task<std::shared_ptr<TrainingTable>> training = ResourceStation::LoadJson<TrainingTable>();
  tables.Training = co_await training;
  engine::Task<std::shared_ptr<TrainingRewardTable>> reward =
      ResourceStation::LoadJson<TrainingRewardTable>();
  tables.Reward = co_await reward;
  engine::Task<std::shared_ptr<TrainingTimeTable>> time = ResourceStation::LoadJson<TrainingTimeTable>();
  tables.Time = co_await time;
  engine::Task<std::shared_ptr<TrainingRewardRankTable>> rank =
      ResourceStation::LoadJson<TrainingRewardRankTable>();
  tables.Rank = co_await rank;
  engine::Task<std::shared_ptr<TrainingValueTable>> value = ResourceStation::LoadJson<TrainingValueTable>();
  tables.Value = co_await value;
  engine::Task<std::shared_ptr<RenovateTable>> renovate = ResourceStation::LoadJson<RenovateTable>();
  tables.Renovate = co_await renovate;
  co_return tables;
}

BigNumber TrainingPayBeforeDoubling(const TrainingIncomeTables& tables, const std::string& id,
                                    int rewardLevel, int renovateTimes, int foreverRewardLevel) {
  // Level 1 pays the base alone, because the coefficient is multiplied by 0; level 4 adds it three
  // times.
  BigNumber x =
      tables.Training->RewardBase(id) + tables.Training->RewardCoefficient(id) * BigNumber(rewardLevel - 1);
  x *= tables.Reward->CoefficientAll(tables.Rank->GetLevels(rewardLevel), id);
  x *= BigNumber::FromFloat(tables.Renovate->TotalRate(renovateTimes));
  // At level 0 the pay is left as it stands, and a negative level cannot lower it.
  if (foreverRewardLevel >= 1) {
    // Step by step in single precision: the rounding of each step is part of the rules.
    float percent = static_cast<float>(tables.Value->ForeverAddPer_Reward()) / 100.0f;
    float raised = percent * static_cast<float>(foreverRewardLevel);
    float factor = raised + 1.0f;
    x *= BigNumber::FromFloat(factor);
  }
  return x;
}

BigNumber TrainingIncomePerMinute(const TrainingIncomeTables& tables, const std::string& id,
                                  const TrainingValueState& state, const TrainingForeverValueState& forever,
                                  int renovateTimes, bool profit2XActive) {
  BigNumber x = TrainingPayBeforeDoubling(tables, id, state.RewardLevel, renovateTimes, forever.RewardLevel);
  float seconds = tables.Time->Time(state.TimeLevel, id);
  // A coach halves the cycle: 20 seconds become 10, so a place finishes 6 dogs a minute instead of
  // 3.
  float coach = forever.HaveCoach ? 0.5f : 1.0f;
  float cycle = seconds * coach;
  float perMinute = 60.0f / cycle;
  // A cycle of 0 seconds divides to infinity instead of trapping, so the test follows the division
  // and stops the value before it reaches the money factors.
  if (!std::isfinite(perMinute))
    throw std::domain_error(
        fmt::format("training {0} has no cycle time at speed level {1}", id, state.TimeLevel));
  x *= BigNumber::FromFloat(perMinute);
  x *= BigNumber(state.SpaceLevel);
  x *= BigNumber(2);
  if (profit2XActive) x *= BigNumber(2);
  // Rounding down once, at the end, keeps fractions of the pay: 2.5 x 6 runs x 1 place x 2 gives
  // 30, while rounding the pay first would give 24.
  return x.Floor();
}

}  // namespace dogpark
