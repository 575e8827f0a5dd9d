#pragma once
// The training tables: what each facility is and costs, the limits and look thresholds of
// all facilities, the income multipliers of reward ranks, the prices of capacity upgrades,
// the training time per speed level and the gem prices of the permanent reward upgrade.
//
// A facility's saved state holds the levels that index them: reward level L (from 1),
// capacity level S (from 1), speed level T (from 1) and permanent reward level P (from 0).
// The formulas that read these fields live with their readers; in short:
//   pay per dog        (RewardBase + RewardCoefficient x (L - 1)) x CoefficientAll(GetLevels(L))
//                      x renovation rate x (1 + ForeverAddPer_Reward / 100 x P)
//   training time      Time(T), halved by a coach
//   reward upgrade     RewardCostBase x RewardCostCoefficient ^ (L - 1), rounded
//   speed upgrade      TimeCostBase x TimeCostCoefficient ^ (T - 1), rounded
//   capacity upgrade   from S while S < SpaceMax, L >= NextRewardLevel(S), for NextCost(S)
//   permanent upgrade  from P while P < ForeverAddRewardMax, for CostGem(P) gems
// Rows of the level tables are keyed "{level}_{training id}" (LevelKey).
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/table_base.h"

namespace dogpark {

struct TrainingData {
  std::string LocalName;              // text id of the name
  std::string LocalInfo;              // text id of the description
  std::string Icon;                   // icon sprite
  std::string Asset;                  // facility template; the locked placeholder has the same name
  bool CanUse = false;                // takes dogs (only these enter a dog's plan)
  std::string NextID;                 // facility whose placeholder shows once this is built; "None"
  std::string UnlockID;               // prerequisite: "None", "Lock" (never offered) or a training id
  int32_t UnlockRenovate = 0;         // renovations needed before it can be unlocked
  int32_t FenceAround = 0;            // index of the one fence shown for this facility
  int32_t Road = 0;                   // roads with index up to this are shown
  int32_t Tree = 0;                   // trees with index above this are shown
  std::string UnlockCost;             // money
  int32_t SpaceMax = 0;               // highest capacity level (the bar is drawn in ninths)
  std::string RewardBase;             // money: pay at reward level 1
  std::string RewardCoefficient;      // money: pay added per level above 1
  std::string RewardCostBase;         // money
  std::string RewardCostCoefficient;  // money: growth factor of the reward-upgrade price
  std::string TimeCostBase;           // money
  std::string TimeCostCoefficient;    // money: growth factor of the speed-upgrade price
  int32_t CoachGem = 0;               // gem price of the coach

  template <typename V>
  void Fields(V& v) {
    v("LocalName", LocalName);
    v("LocalInfo", LocalInfo);
    v("Icon", Icon);
    v("Asset", Asset);
    v("CanUse", CanUse);
    v("NextID", NextID);
    v("UnlockID", UnlockID);
    v("UnlockRenovate", UnlockRenovate);
    v("FenceAround", FenceAround);
    v("Road", Road);
    v("Tree", Tree);
    v.Money("UnlockCost", UnlockCost);
    v("SpaceMax", SpaceMax);
    v.Money("RewardBase", RewardBase);
    v.Money("RewardCoefficient", RewardCoefficient);
    v.Money("RewardCostBase", RewardCostBase);
    v.Money("RewardCostCoefficient", RewardCostCoefficient);
    v.Money("TimeCostBase", TimeCostBase);
    v.Money("TimeCostCoefficient", TimeCostCoefficient);
    v("CoachGem", CoachGem);
  }
};

// Rows by training id. The first row is the park's first facility, unlocked at every start;
// facilities are built, listed and summed in row order.
class TrainingTable : public TableBase<TrainingData> {
 public:
  static constexpr std::string_view ClassName = "TrainingTable";
  static constexpr std::string_view UnlockID_None = "None";
  static constexpr std::string_view UnlockID_Lock = "Lock";

  TrainingTable() : TableBase(ClassName) {}
  explicit TrainingTable(std::string_view content) : TableBase(ClassName, content) {}

  std::string LocalName(const std::string& id) const { return Get(id, &TrainingData::LocalName); }
  std::string LocalInfo(const std::string& id) const { return Get(id, &TrainingData::LocalInfo); }
  std::string Icon(const std::string& id) const { return Get(id, &TrainingData::Icon); }
  std::string Asset(const std::string& id) const { return Get(id, &TrainingData::Asset); }
  std::string NextID(const std::string& id) const { return Get(id, &TrainingData::NextID); }
  std::string UnlockID(const std::string& id) const { return Get(id, &TrainingData::UnlockID); }
  bool CanUse(const std::string& id) const { return Get(id, &TrainingData::CanUse); }
  int UnlockRenovate(const std::string& id) const { return Get(id, &TrainingData::UnlockRenovate); }
  int FenceAround(const std::string& id) const { return Get(id, &TrainingData::FenceAround); }
  int Road(const std::string& id) const { return Get(id, &TrainingData::Road); }
  int Tree(const std::string& id) const { return Get(id, &TrainingData::Tree); }
  int SpaceMax(const std::string& id) const { return Get(id, &TrainingData::SpaceMax); }
  int CoachGem(const std::string& id) const { return Get(id, &TrainingData::CoachGem); }
  BigNumber UnlockCost(const std::string& id) const {
    return Money(id, &TrainingData::UnlockCost, "UnlockCost");
  }
  BigNumber RewardBase(const std::string& id) const {
    return Money(id, &TrainingData::RewardBase, "RewardBase");
  }
  BigNumber RewardCoefficient(const std::string& id) const {
    return Money(id, &TrainingData::RewardCoefficient, "RewardCoefficient");
  }
  BigNumber RewardCostBase(const std::string& id) const {
    return Money(id, &TrainingData::RewardCostBase, "RewardCostBase");
  }
  BigNumber RewardCostCoefficient(const std::string& id) const {
    return Money(id, &TrainingData::RewardCostCoefficient, "RewardCostCoefficient");
  }
  BigNumber TimeCostBase(const std::string& id) const {
    return Money(id, &TrainingData::TimeCostBase, "TimeCostBase");
  }
  BigNumber TimeCostCoefficient(const std::string& id) const {
    return Money(id, &TrainingData::TimeCostCoefficient, "TimeCostCoefficient");
  }
};

struct TrainingValueData {
  int32_t RewardMax = 0;  // reward upgrades are offered while the level is below it
  int32_t TimeMax = 0;    // speed upgrades likewise; the speed bar shows level / TimeMax
  int32_t Level1 = 0;     // lower bound of the first level prop (flying disk, talent)
  int32_t Level2 = 0;     // reward level from which look stage 2 applies
  int32_t Level3 = 0;
  int32_t Level4 = 0;
  int32_t Level5 = 0;
  int32_t ForeverAddPer_Time = 0;    // shown in the coach offer only; the coach halves time
  int32_t ForeverAddPer_Reward = 0;  // percent of income per permanent reward level
  int32_t ForeverAddRewardMax = 0;   // highest permanent reward level

  template <typename V>
  void Fields(V& v) {
    v("RewardMax", RewardMax);
    v("TimeMax", TimeMax);
    v("Level1", Level1);
    v("Level2", Level2);
    v("Level3", Level3);
    v("Level4", Level4);
    v("Level5", Level5);
    v("ForeverAddPer_Time", ForeverAddPer_Time);
    v("ForeverAddPer_Reward", ForeverAddPer_Reward);
    v("ForeverAddRewardMax", ForeverAddRewardMax);
  }
};

// One row, "Common"; its properties throw when the file lacks it.
class TrainingValueTable : public TableBase<TrainingValueData> {
 public:
  static constexpr std::string_view ClassName = "TrainingValueTable";
  static inline const std::string CommonKey = "Common";

  TrainingValueTable() : TableBase(ClassName) {}
  explicit TrainingValueTable(std::string_view content) : TableBase(ClassName, content) {}

  int RewardMax() const { return CommonRow(CommonKey).RewardMax; }
  int TimeMax() const { return CommonRow(CommonKey).TimeMax; }
  int Level1() const { return CommonRow(CommonKey).Level1; }
  int Level2() const { return CommonRow(CommonKey).Level2; }
  int Level3() const { return CommonRow(CommonKey).Level3; }
  int Level4() const { return CommonRow(CommonKey).Level4; }
  int Level5() const { return CommonRow(CommonKey).Level5; }
  int ForeverAddPer_Time() const { return CommonRow(CommonKey).ForeverAddPer_Time; }
  int ForeverAddPer_Reward() const { return CommonRow(CommonKey).ForeverAddPer_Reward; }
  int ForeverAddRewardMax() const { return CommonRow(CommonKey).ForeverAddRewardMax; }
};

struct TrainingRewardRankData {
  int32_t RankValue = 0;  // the reward level at which a rank begins

  template <typename V>
  void Fields(V& v) {
    v("RankValue", RankValue);
  }
};

// Rank values in file order, which must be ascending; the row ids play no part.
class TrainingRewardRankTable : public TableBase<TrainingRewardRankData> {
 public:
  static constexpr std::string_view ClassName = "TrainingRewardRankTable";

  // The cached rank values; empty until RankValueList() first finds some.
  mutable std::vector<int> TempRankValueList;

  TrainingRewardRankTable() : TableBase(ClassName) {}
  explicit TrainingRewardRankTable(std::string_view content) : TableBase(ClassName, content) {}

  // The rank values in file order; the same list at every call once it holds values.
  const std::vector<int>& RankValueList() const;
  // The rank values reached at reward level `level` (v <= level), in order.
  std::vector<int> GetLevels(int level) const;
  // The rank value of the rank that `level` lies in: v[i] for the first i with
  // v[i] <= level < v[i+1], else the last value; 0 for a table without rows.
  int GetLevel(int level) const;
};

struct TrainingRewardData {
  std::string Coefficient;  // money: income multiplier gained on reaching the rank

  template <typename V>
  void Fields(V& v) {
    v.Money("Coefficient", Coefficient);
  }
};

// Rows "{rank value}_{training id}"; a rank without a row multiplies by 1.
class TrainingRewardTable : public TableBase<TrainingRewardData> {
 public:
  static constexpr std::string_view ClassName = "TrainingRewardTable";

  TrainingRewardTable() : TableBase(ClassName) {}
  explicit TrainingRewardTable(std::string_view content) : TableBase(ClassName, content) {}

  // 0 when the row is missing.
  BigNumber Coefficient(int level, const std::string& id) const;
  // The exact product of the coefficients of every listed rank; missing rows count as 1,
  // and an empty list gives 1.
  BigNumber CoefficientAll(const std::vector<int>& levels, const std::string& id) const;
};

struct TrainingSpaceData {
  std::string NextCost;         // money: price of raising capacity from this level by one
  int32_t NextRewardLevel = 0;  // reward level needed before that raise

  template <typename V>
  void Fields(V& v) {
    v.Money("NextCost", NextCost);
    v("NextRewardLevel", NextRewardLevel);
  }
};

// Rows "{capacity level}_{training id}" for levels 1 to SpaceMax - 1.
class TrainingSpaceTable : public TableBase<TrainingSpaceData> {
 public:
  static constexpr std::string_view ClassName = "TrainingSpaceTable";

  TrainingSpaceTable() : TableBase(ClassName) {}
  explicit TrainingSpaceTable(std::string_view content) : TableBase(ClassName, content) {}

  BigNumber NextCost(int level, const std::string& id) const {
    return Money(LevelKey(level, id), &TrainingSpaceData::NextCost, "NextCost");
  }
  // 0 (no requirement) when the row is missing.
  int NextRewardLevel(int level, const std::string& id) const {
    return Get(LevelKey(level, id), &TrainingSpaceData::NextRewardLevel);
  }
};

struct TrainingTimeData {
  float Time = 0;  // seconds of one training at this speed level

  template <typename V>
  void Fields(V& v) {
    v("Time", Time);
  }
};

// Rows "{speed level}_{training id}" for levels 1 to TimeMax.
class TrainingTimeTable : public TableBase<TrainingTimeData> {
 public:
  static constexpr std::string_view ClassName = "TrainingTimeTable";

  TrainingTimeTable() : TableBase(ClassName) {}
  explicit TrainingTimeTable(std::string_view content) : TableBase(ClassName, content) {}

  // 0 when the row is missing.
  float Time(int level, const std::string& id) const {
    return Get(LevelKey(level, id), &TrainingTimeData::Time);
  }
};

struct TrainingRewardForeverData {
  int32_t CostGem = 0;  // gems to raise the permanent reward level from this level by one

  template <typename V>
  void Fields(V& v) {
    v("CostGem", CostGem);
  }
};

// Rows "{permanent level}_{training id}" for levels 0 to ForeverAddRewardMax - 1.
class TrainingRewardForeverTable : public TableBase<TrainingRewardForeverData> {
 public:
  static constexpr std::string_view ClassName = "TrainingRewardForeverTable";

  TrainingRewardForeverTable() : TableBase(ClassName) {}
  explicit TrainingRewardForeverTable(std::string_view content) : TableBase(ClassName, content) {}

  // 0 when the row is missing.
  int CostGem(int level, const std::string& id) const {
    return Get(LevelKey(level, id), &TrainingRewardForeverData::CostGem);
  }
};

}  // namespace dogpark
