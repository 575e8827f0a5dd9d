#pragma once
// A small park for the income tests: facility T1 pays 10 plus 2 per reward level above 1,
// with a rank at reward level 5 worth x1.5, cycles of 7 s (speed 1), 60 s (speed 2) and
// none at speed 3; T2 pays 1 every 60 s; one renovation doubles everything; each
// permanent reward level adds 10 %.
#include <string>
#include <utility>
#include <vector>

namespace dogpark::test_support {

inline const std::vector<std::pair<std::string, std::string>> kIncomeTables = {
    {"TrainingTable", R"({"T1": {"RewardBase": "10", "RewardCoefficient": "2"},
                          "T2": {"RewardBase": "1", "RewardCoefficient": "0"}})"},
    {"TrainingRewardTable", R"({"5_T1": {"Coefficient": "1.5"}})"},
    {"TrainingTimeTable", R"({"1_T1": {"Time": 7}, "2_T1": {"Time": 60}, "1_T2": {"Time": 60}})"},
    {"TrainingRewardRankTable", R"({"R1": {"RankValue": 5}})"},
    {"TrainingValueTable", R"({"Common": {"ForeverAddPer_Reward": 10}})"},
    {"RenovateTable", R"({"R1": {"Times": 1, "Rate": 2}})"},
};

}  // namespace dogpark::test_support
