#pragma once
// The park tables: entrance gates and their speed per level, food trucks and their shared
// timings, the dog breeds that arrive and the VIP dogs.
//   gate wait       60 / Speed(text of the gate's speed level) seconds
//   gate upgrade    Base x Coefficient ^ (level - 1), not rounded, while level < GateLevelMax
//   arrivals        the dogs whose Unlock facility is unlocked, in row order
//   truck stop      with probability UsePer a dog's plan gets one unlocked truck
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/table_base.h"

namespace dogpark {

struct GateData {
  int32_t Index = 0;        // not read by the game
  std::string UnlockCost;   // money
  std::string Base;         // money: upgrade price at speed level 1
  std::string Coefficient;  // money: growth factor of the upgrade price

  template <typename V>
  void Fields(V& v) {
    v("Index", Index);
    v.Money("UnlockCost", UnlockCost);
    v.Money("Base", Base);
    v.Money("Coefficient", Coefficient);
  }
};

// Rows by gate id, built in row order; the first row ("G1") is open at every start and
// stays open through a renovation.
class GateTable : public TableBase<GateData> {
 public:
  static constexpr std::string_view ClassName = "GateTable";

  GateTable() : TableBase(ClassName) {}
  explicit GateTable(std::string_view content) : TableBase(ClassName, content) {}

  int Index(const std::string& id) const { return Get(id, &GateData::Index); }
  BigNumber UnlockCost(const std::string& id) const { return Money(id, &GateData::UnlockCost, "UnlockCost"); }
  BigNumber Base(const std::string& id) const { return Money(id, &GateData::Base, "Base"); }
  BigNumber Coefficient(const std::string& id) const {
    return Money(id, &GateData::Coefficient, "Coefficient");
  }
};

struct GateSpeedData {
  float Speed = 0;  // dogs served per minute

  template <typename V>
  void Fields(V& v) {
    v("Speed", Speed);
  }
};

// Rows by speed level as decimal text ("1", "2", ...), one for every level up to
// ValueTable::GateLevelMax.
class GateSpeedTable : public TableBase<GateSpeedData> {
 public:
  static constexpr std::string_view ClassName = "GateSpeedTable";

  GateSpeedTable() : TableBase(ClassName) {}
  explicit GateSpeedTable(std::string_view content) : TableBase(ClassName, content) {}

  float Speed(const std::string& id) const { return Get(id, &GateSpeedData::Speed); }
};

struct FoodTruckData {
  int32_t Renovate = 0;        // renovations needed before the truck stands
  std::string UnlockTraining;  // facility that must be unlocked first
  float PosX = 0;
  float PosY = 0;
  float PosZ = 0;
  float Rotate = 0;  // degrees about the vertical axis

  template <typename V>
  void Fields(V& v) {
    v("Renovate", Renovate);
    v("UnlockTraining", UnlockTraining);
    v("PosX", PosX);
    v("PosY", PosY);
    v("PosZ", PosZ);
    v("Rotate", Rotate);
  }
};

// Rows by truck id; ids contain "FT" and training ids must not, since a dog's plan tells
// the two apart by it.
class FoodTruckTable : public TableBase<FoodTruckData> {
 public:
  static constexpr std::string_view ClassName = "FoodTruckTable";

  FoodTruckTable() : TableBase(ClassName) {}
  explicit FoodTruckTable(std::string_view content) : TableBase(ClassName, content) {}

  int Renovate(const std::string& id) const { return Get(id, &FoodTruckData::Renovate); }
  std::string UnlockTraining(const std::string& id) const { return Get(id, &FoodTruckData::UnlockTraining); }
  // The zero vector for a missing truck.
  glm::vec3 Pos(const std::string& id) const;
  // Rotate degrees about the vertical axis; no turn for a missing truck.
  glm::quat Rotate(const std::string& id) const;

  // The trucks that stand now, in row order: Renovate at most the saved renovation count
  // and the UnlockTraining facility unlocked in the saved game.
  std::vector<std::string> GetUnlockFoodTruckList() const;
  std::vector<std::string> GetUnlockFoodTruckList(
      int renovateTimes, const std::function<bool(const std::string& trainingId)>& isTrainingUnlocked) const;
};

struct FoodTruckValueData {
  float EarnTime_Min = 0;  // seconds before an empty truck is full again, drawn between
  float EarnTime_Max = 0;
  float EarnRate_Min = 0;  // a full truck holds the park's income per minute times a rate
  float EarnRate_Max = 0;  // drawn between these
  float UseTime = 0;       // seconds a dog is served
  float UsePer = 0;        // chance that a dog's plan gets a truck stop

  template <typename V>
  void Fields(V& v) {
    v("EarnTime_Min", EarnTime_Min);
    v("EarnTime_Max", EarnTime_Max);
    v("EarnRate_Min", EarnRate_Min);
    v("EarnRate_Max", EarnRate_Max);
    v("UseTime", UseTime);
    v("UsePer", UsePer);
  }
};

// One row, "Common"; its properties throw when the file lacks it.
class FoodTruckValueTable : public TableBase<FoodTruckValueData> {
 public:
  static constexpr std::string_view ClassName = "FoodTruckValueTable";
  static inline const std::string Common_Key = "Common";

  FoodTruckValueTable() : TableBase(ClassName) {}
  explicit FoodTruckValueTable(std::string_view content) : TableBase(ClassName, content) {}

  float EarnTime_Min() const { return CommonRow(Common_Key).EarnTime_Min; }
  float EarnTime_Max() const { return CommonRow(Common_Key).EarnTime_Max; }
  float EarnRate_Min() const { return CommonRow(Common_Key).EarnRate_Min; }
  float EarnRate_Max() const { return CommonRow(Common_Key).EarnRate_Max; }
  float UseTime() const { return CommonRow(Common_Key).UseTime; }
  float UsePer() const { return CommonRow(Common_Key).UsePer; }
};

enum class eDogSize : int { S = 0, M = 1, L = 2 };

struct DogData {
  std::string Asset;   // model template; also the icon's sprite name
  std::string Unlock;  // facility whose unlocking makes this dog arrive
  eDogSize Size = eDogSize::S;

  template <typename V>
  void Fields(V& v) {
    v("Asset", Asset);
    v("Unlock", Unlock);
    v("Size", Size);
  }
};

class DogTable : public TableBase<DogData> {
 public:
  static constexpr std::string_view ClassName = "DogTable";

  DogTable() : TableBase(ClassName) {}
  explicit DogTable(std::string_view content) : TableBase(ClassName, content) {}

  std::string Asset(const std::string& id) const { return Get(id, &DogData::Asset); }
  std::string Unlock(const std::string& id) const { return Get(id, &DogData::Unlock); }
  eDogSize Size(const std::string& id) const { return Get(id, &DogData::Size); }
  // The icon shares the model's name.
  std::string Icon(const std::string& id) const { return Get(id, &DogData::Asset); }

  // New lists of dog ids in row order.
  std::vector<std::string> GetListTraining(const std::string& trainingID) const;
  std::vector<std::string> GetListSize(int size) const;
};

struct VipDogData {
  std::string Asset;       // not read by the game
  std::string LocalName;   // text id of the name
  std::string LocalInfo;   // not read by the game
  std::string UnlockCost;  // money
  int32_t STR = 0;         // base values; the saved levels are added when shown
  int32_t SPD = 0;
  int32_t VIT = 0;
  int32_t AGI = 0;

  template <typename V>
  void Fields(V& v) {
    v("Asset", Asset);
    v("LocalName", LocalName);
    v("LocalInfo", LocalInfo);
    v.Money("UnlockCost", UnlockCost);
    v("STR", STR);
    v("SPD", SPD);
    v("VIT", VIT);
    v("AGI", AGI);
  }
};

class VipDogTable : public TableBase<VipDogData> {
 public:
  static constexpr std::string_view ClassName = "VipDogTable";

  VipDogTable() : TableBase(ClassName) {}
  explicit VipDogTable(std::string_view content) : TableBase(ClassName, content) {}

  std::string Asset(const std::string& id) const { return Get(id, &VipDogData::Asset); }
  std::string LocalName(const std::string& id) const { return Get(id, &VipDogData::LocalName); }
  std::string LocalInfo(const std::string& id) const { return Get(id, &VipDogData::LocalInfo); }
  BigNumber UnlockCost(const std::string& id) const {
    return Money(id, &VipDogData::UnlockCost, "UnlockCost");
  }
  int STR(const std::string& id) const { return Get(id, &VipDogData::STR); }
  int SPD(const std::string& id) const { return Get(id, &VipDogData::SPD); }
  int VIT(const std::string& id) const { return Get(id, &VipDogData::VIT); }
  int AGI(const std::string& id) const { return Get(id, &VipDogData::AGI); }
};

}  // namespace dogpark
