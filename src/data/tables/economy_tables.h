#pragma once
// The economy and progress tables: the global values, the marketing levels and campaigns,
// the gem-to-money offers, the achievements and the renovation steps.
//   arrivals        MarketingTable::DogCount of the level, x (1 + AddPercent) during a campaign
//   campaign price  income per minute / 1.2 x Coefficient, rounded down
//   exchange        pays the income per minute x Minute for CostValue gems
//   renovation n    can be done while the count is below Times; multiplies income by Rate
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/table_base.h"

namespace dogpark {

struct ValueData {
  int32_t Offline3XCostGem = 0;  // gems to triple the offline earnings
  int32_t GateLevelMax = 0;      // highest gate speed level
  int32_t TrainingSkip_Sec = 0;  // seconds of one training-skip boost
  int32_t GateSkip_Sec = 0;      // seconds of one gate-skip boost
  int32_t BonusDog_Min = 0;      // dogs the bonus ship brings, drawn from Min to Max
  int32_t BonusDog_Max = 0;
  int32_t Profit2X_Hour = 0;        // hours of doubled profit one offer adds ...
  int32_t Profit2X_MaxHour = 0;     // ... never beyond this many hours from now
  int32_t Profit2XGemCD_Hour = 0;   // cool-down of the doubled-profit gem reward
  int32_t Profit2XGetGem = 0;       // gems that reward pays
  int32_t VipTrainingTime_Min = 0;  // minutes of one VIP-dog training

  template <typename V>
  void Fields(V& v) {
    v("Offline3XCostGem", Offline3XCostGem);
    v("GateLevelMax", GateLevelMax);
    v("TrainingSkip_Sec", TrainingSkip_Sec);
    v("GateSkip_Sec", GateSkip_Sec);
    v("BonusDog_Min", BonusDog_Min);
    v("BonusDog_Max", BonusDog_Max);
    v("Profit2X_Hour", Profit2X_Hour);
    v("Profit2X_MaxHour", Profit2X_MaxHour);
    v("Profit2XGemCD_Hour", Profit2XGemCD_Hour);
    v("Profit2XGetGem", Profit2XGetGem);
    v("VipTrainingTime_Min", VipTrainingTime_Min);
  }
};

// One row, "Common"; its properties throw when the file lacks it.
class ValueTable : public TableBase<ValueData> {
 public:
  static constexpr std::string_view ClassName = "ValueTable";
  static inline const std::string CommonKey = "Common";

  ValueTable() : TableBase(ClassName) {}
  explicit ValueTable(std::string_view content) : TableBase(ClassName, content) {}

  int Offline3XCostGem() const { return CommonRow(CommonKey).Offline3XCostGem; }
  int GateLevelMax() const { return CommonRow(CommonKey).GateLevelMax; }
  int TrainingSkip_Sec() const { return CommonRow(CommonKey).TrainingSkip_Sec; }
  int GateSkip_Sec() const { return CommonRow(CommonKey).GateSkip_Sec; }
  int BonusDog_Min() const { return CommonRow(CommonKey).BonusDog_Min; }
  int BonusDog_Max() const { return CommonRow(CommonKey).BonusDog_Max; }
  int Profit2X_Hour() const { return CommonRow(CommonKey).Profit2X_Hour; }
  int Profit2X_MaxHour() const { return CommonRow(CommonKey).Profit2X_MaxHour; }
  int Profit2XGemCD_Hour() const { return CommonRow(CommonKey).Profit2XGemCD_Hour; }
  int Profit2XGetGem() const { return CommonRow(CommonKey).Profit2XGetGem; }
  int VipTrainingTime_Min() const { return CommonRow(CommonKey).VipTrainingTime_Min; }
};

struct MarketingData {
  int32_t Level = 0;     // the level this row stands for
  std::string Cost;      // money: price of the next level
  int32_t DogCount = 0;  // arrivals per minute at this level

  template <typename V>
  void Fields(V& v) {
    v("Level", Level);
    v.Money("Cost", Cost);
    v("DogCount", DogCount);
  }
};

// Rows by marketing level as decimal text ("1", "2", ...).
class MarketingTable : public TableBase<MarketingData> {
 public:
  static constexpr std::string_view ClassName = "MarketingTable";

  MarketingTable() : TableBase(ClassName) {}
  explicit MarketingTable(std::string_view content) : TableBase(ClassName, content) {}

  int Level(const std::string& id) const { return Get(id, &MarketingData::Level); }
  int DogCount(const std::string& id) const { return Get(id, &MarketingData::DogCount); }
  BigNumber Cost(const std::string& id) const { return Money(id, &MarketingData::Cost, "Cost"); }
  // The row with the highest Level; of equal levels the later row. Throws on an empty table.
  std::string GetID_MaxLevel() const;
};

struct MarketingAdsData {
  std::string Asset;        // not read by the game
  std::string LocalName;    // text id of the campaign's name
  int32_t EffectTime = 0;   // minutes the campaign runs
  float AddPercent = 0;     // extra arrivals as a fraction (0.5 adds half)
  std::string Coefficient;  // money: price factor

  template <typename V>
  void Fields(V& v) {
    v("Asset", Asset);
    v("LocalName", LocalName);
    v("EffectTime", EffectTime);
    v("AddPercent", AddPercent);
    v.Money("Coefficient", Coefficient);
  }
};

// Rows by campaign id, listed in row order.
class MarketingAdsTable : public TableBase<MarketingAdsData> {
 public:
  static constexpr std::string_view ClassName = "MarketingAdsTable";

  MarketingAdsTable() : TableBase(ClassName) {}
  explicit MarketingAdsTable(std::string_view content) : TableBase(ClassName, content) {}

  std::string Asset(const std::string& id) const { return Get(id, &MarketingAdsData::Asset); }
  std::string LocalName(const std::string& id) const { return Get(id, &MarketingAdsData::LocalName); }
  int EffectTime(const std::string& id) const { return Get(id, &MarketingAdsData::EffectTime); }
  float AddPercent(const std::string& id) const { return Get(id, &MarketingAdsData::AddPercent); }
  BigNumber Coefficient(const std::string& id) const {
    return Money(id, &MarketingAdsData::Coefficient, "Coefficient");
  }
};

struct sExchangeData {
  std::string ItemID;      // carried by the offer's button
  uint32_t Minute = 0;     // pays this many minutes of income
  uint8_t CostType = 0;    // carried by the offer's button
  uint32_t CostValue = 0;  // gem price

  template <typename V>
  void Fields(V& v) {
    v("ItemID", ItemID);
    v("Minute", Minute);
    v("CostType", CostType);
    v("CostValue", CostValue);
  }
};

// Rows by offer id (also the analytics name), bound in row order to the page's slots.
class ExchangeCashTable : public TableBase<sExchangeData> {
 public:
  static constexpr std::string_view ClassName = "ExchangeCashTable";

  ExchangeCashTable() : TableBase(ClassName) {}
  explicit ExchangeCashTable(std::string_view content) : TableBase(ClassName, content) {}

  // The index-th row in row order; the zero record outside 0 to Count() - 1.
  sExchangeData operator[](int index) const;
};

struct AchievementData {
  std::string Type;        // counter key "{title}_{content}", e.g. "Gate_Build"
  std::string LocalName;   // text id of the title
  std::string LocalInfo;   // text id of the description
  int64_t Times = 0;       // the count to reach
  uint64_t GemAmount = 0;  // gems paid; paid as a 32-bit signed amount

  template <typename V>
  void Fields(V& v) {
    v("Type", Type);
    v("LocalName", LocalName);
    v("LocalInfo", LocalInfo);
    v("Times", Times);
    v("GemAmount", GemAmount);
  }
};

// Rows by achievement id; rows of one Type form a ladder of rising Times, and the list of
// running achievements fills in row order.
class AchievementTable : public TableBase<AchievementData> {
 public:
  static constexpr std::string_view ClassName = "AchievementTable";

  AchievementTable() : TableBase(ClassName) {}
  explicit AchievementTable(std::string_view content) : TableBase(ClassName, content) {}

  std::string Type(const std::string& id) const { return Get(id, &AchievementData::Type); }
  std::string LocalName(const std::string& id) const { return Get(id, &AchievementData::LocalName); }
  std::string LocalInfo(const std::string& id) const { return Get(id, &AchievementData::LocalInfo); }
  int64_t Times(const std::string& id) const { return Get(id, &AchievementData::Times); }

  // Each Type once, in the order of its first row.
  std::vector<std::string> DistinctTypes() const;
  // A new map of the first three rows (fewer when the table is shorter).
  RowMap<AchievementData> TopThree() const;
  // The table's own rows.
  const RowMap<AchievementData>& All() const { return TableData; }
};

struct RenovateData {
  std::string Asset;      // icon sprite "Icon_" + Asset
  std::string LocalName;  // text id of the name
  std::string LocalInfo;  // text id of the description
  int32_t Times = 0;      // ordinal: 1 for the first renovation, 2 for the second, ...
  bool CanUse = false;    // offered; otherwise shown as a hidden step
  std::string Cost;       // money
  int32_t Rate = 0;       // income multiplier this renovation adds

  template <typename V>
  void Fields(V& v) {
    v("Asset", Asset);
    v("LocalName", LocalName);
    v("LocalInfo", LocalInfo);
    v("Times", Times);
    v("CanUse", CanUse);
    v.Money("Cost", Cost);
    v("Rate", Rate);
  }
};

class RenovateTable : public TableBase<RenovateData> {
 public:
  static constexpr std::string_view ClassName = "RenovateTable";

  RenovateTable() : TableBase(ClassName) {}
  explicit RenovateTable(std::string_view content) : TableBase(ClassName, content) {}

  std::string Asset(const std::string& id) const { return Get(id, &RenovateData::Asset); }
  std::string LocalName(const std::string& id) const { return Get(id, &RenovateData::LocalName); }
  std::string LocalInfo(const std::string& id) const { return Get(id, &RenovateData::LocalInfo); }
  int Times(const std::string& id) const { return Get(id, &RenovateData::Times); }
  int Rate(const std::string& id) const { return Get(id, &RenovateData::Rate); }
  bool CanUse(const std::string& id) const { return Get(id, &RenovateData::CanUse); }
  BigNumber Cost(const std::string& id) const { return Money(id, &RenovateData::Cost, "Cost"); }

  // The income multiplier after `times` renovations: the single-precision product, from
  // 1, of Rate over the rows whose Times is at most `times`.
  float TotalRate(int times) const;
  // The first row whose Times equals `times`; empty text when none does.
  std::string Times2ID(int times) const;
};

}  // namespace dogpark
