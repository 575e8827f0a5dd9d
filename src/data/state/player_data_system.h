#pragma once
// PlayerDataSystem: the one entry point to the saved game. It loads the record through the
// save store at start-up, hands out and changes its values for the rest of the game,
// creates the saved states of gates, facilities and VIP dogs on first use, resets the
// park's progress for a renovation, saves, and computes and publishes each training
// facility's income per minute (player_data_system_income.cpp).
//
// Getters of nested records, maps and the list return the live objects, never copies; a
// change made through them is part of the record and is saved with it. References stay
// valid for the run (OrderedMap keeps its entries in place).
//
// Every change stays in memory until the next save: on pause and quit (SaveData) and at
// every change of the gem count (SetGem). After a delete nothing is saved for the run.
//
// Until a record is loaded, saving writes nothing and the other operations throw
// std::logic_error.
#include <memory>
#include <string>
#include <vector>

#include "data/save/player_data.h"
#include "data/save/sl_master.h"
#include "data/state/cool_down_observer.h"
#include "data/state/money_per_observer.h"
#include "engine/core/observer_list.h"
#include "engine/core/task.h"
#include "foundation/big_number.h"
#include "foundation/singleton.h"

namespace dogpark {

class PlayerDataSystem : public Singleton<PlayerDataSystem>,
                         public IMoneyPerSubject,
                         public IAllMoneyPerSubject,
                         public ICoolDownObserver {
 public:
  // ---- load and save ----
  // Load; called once by the boot, before the language is chosen. A failing load (neither
  // slot readable: SaveLoadError) reaches the caller and leaves no record loaded.
  void Init();
  // Picks the store (SLMaster::GetSLMaster) and keeps it, then loads the record from it.
  void Load();
  bool IsLoaded() const { return playerData_ != nullptr; }
  // For a load that failed: copies the unreadable slots into the data folder (their
  // paths are returned, for the start-up to show) and then starts a new game, which the
  // next save writes over them. Throws when a copy cannot be written; nothing changes then.
  std::vector<std::string> ResetDamagedSave();
  // Stamps AppVersion (the application's version) and CloseAppTime (now), then Save.
  // Called on pause and on quit.
  bool SaveData();
  // Hands the record to the store, unless the save was deleted this run. True when both
  // slots took it. With no record loaded (the load failed) it writes nothing.
  bool Save();
  // Logs "Delete All PlayerData" and deletes both slots. Nothing in the game calls it.
  void Delete();

  dogpark::PlayerData& PlayerData();
  dogpark::SLMaster* SLMaster() { return slMaster_.get(); }

  // ---- plain values (memory only; SetGem saves) ----
  std::string GetAppVersion();
  void SetAppVersion(const std::string& appVertion);
  engine::DateTime GetCloseAppTime();
  void SetCloseAppTime(engine::DateTime closeAppTime);
  eFeatureTip GetFeatureTip();
  void SetFeatureTip(eFeatureTip featureTip);
  // Parsed from the saved text; the load has checked that it is a decimal number.
  BigNumber GetMoney();
  void SetMoney(const BigNumber& money);
  int GetGem();
  // Stores the count and saves the whole record.
  void SetGem(int gem);

  dogpark::Profit2XValueState& GetProfit2XValueState();
  void SetProfit2XValueState(const dogpark::Profit2XValueState& state);
  engine::DateTime GetProfit2XEndTime();
  void SetProfit2XEndTime(engine::DateTime time);
  int GetWatchProfit2XAdsTimes();
  void AddWatchProfit2XAdsTimes();
  void ResetWatchProfit2XAdsTimes();
  eProfit2XGemState GetProfit2XGemState();
  void SetProfit2XGemState(eProfit2XGemState state);
  engine::DateTime GetGetGemEndTime();
  void SetGetGemEndTime(engine::DateTime time);

  int GetRenovateTimes();
  void AddRenovateTimes();

  dogpark::MarketingValueState& GetMarketingValueState();
  void SetMarketingValueState(const dogpark::MarketingValueState& state);
  void MarketingValueState_Count_AddOne();
  // A new marketing record: level 1, no campaign, end time the minimum. A running campaign
  // ends with it.
  void SetAllMarketingValueDefault();

  std::vector<std::string>& GetHaveDogs();
  // Appends the id unless it is already listed.
  void AddHaveDog(const std::string& id);
  bool IsHaveDog(const std::string& id);

  OrderedMap<int64_t>& AchievementRecords();
  // CheckPlayerAchievement first, then the live map.
  OrderedMap<dogpark::AchievementState>& AchievementStates();
  // Enters each of the achievement table's first three rows (file order) that has no
  // state yet as Processing. The table must be cached (the start-up preload does it).
  void CheckPlayerAchievement();

  // ---- keyed states ----
  // Every operation of a family first applies its check: an id without an entry gets one
  // with the record's new values. Reading therefore creates entries, which are saved.
  // Ids are not checked against the tables.
  void CheckGateValueState(const std::string& id);
  GateValueState& GetGateValueState(const std::string& id);
  void SetGateValueState(const std::string& id, const GateValueState& state);
  void UnlockGate(const std::string& id);
  void UpgradeGateCD(const std::string& id);

  // The operations that change what a facility earns recompute its income per minute,
  // started without waiting; with the tables cached it is stored and announced before
  // they return.
  void CheckTrainingValueState(const std::string& id);
  TrainingValueState& GetTrainingValueState(const std::string& id);
  void SetTrainingValueState(const std::string& id, const TrainingValueState& state);
  void UnlockTraining(const std::string& id);
  void TrainingValueState_Reward_AddOne(const std::string& id);
  void TrainingValueState_Space_AddOne(const std::string& id);
  void TrainingValueState_Time_AddOne(const std::string& id);

  void CheckTrainingForeverValueState(const std::string& id);
  TrainingForeverValueState& GetTrainingForeverValueState(const std::string& id);
  void SetTrainingForeverValueState(const std::string& id, const TrainingForeverValueState& state);
  void TrainingForeverValueState_BuyCoach(const std::string& id);
  void TrainingForeverValueState_Reward_AddOne(const std::string& id);

  void CheckVipDogValueState(const std::string& id);
  VipDogValueState& GetVipDogValueState(const std::string& id);
  void SetVipDogValueState(const std::string& id, const VipDogValueState& state);
  void UnlockVipDog(const std::string& id);
  void AddVip_Level_STR(const std::string& id);
  void AddVip_Level_SPD(const std::string& id);
  void AddVip_Level_VIT(const std::string& id);
  void AddVip_Level_AGI(const std::string& id);
  void SetVipDogIsTraining(const std::string& id, bool isTraining);
  void SetVipDogTrainingEndTime(const std::string& id, engine::DateTime trainingEndTime);
  void SetVipDogTrainingAdd(const std::string& id, eVipDogAttribute trainingAdd);

  // Unlocked entries among those that exist; neither creates any.
  int GetGateUnlockCount();
  int GetTrainingUnlockCount();

  // ---- renovation ----
  // Every facility entry, in map order: locked (but the park's first facility, the
  // training table's first row, keeps its flag), levels 1, MoneyPer "0", then recomputed.
  // Permanent upgrades stay. The training table must be cached.
  void SetAllTrainingValueDefault();
  // Every gate entry: TimeLevel 1, locked unless it is "G1".
  void SetAllGateValueDefault();

  // ---- income per minute ----
  // Recomputes, stores and announces facility id's income per minute (training_income.h)
  // and returns it. The facility's entry must exist; otherwise, or when the speed level
  // has no cycle time, it fails without storing or telling anyone.
  engine::Task<BigNumber> SetTrainingMoneyPer(std::string id);
  // SetTrainingMoneyPer for every facility entry, in map order, one after another; a
  // failure ends the walk.
  engine::Task<void> SetAllTrainingMoneyPer();
  // The park's total: the stored values of the unlocked facilities of the training table
  // (whose entries are created when missing). Nothing is recomputed.
  engine::Task<BigNumber> GetTrainingMoneyPer();

  void RegisterMoneyPer(IMoneyPerObserver* moneyPerObserver) override;
  void UnRegisterMoneyPer(IMoneyPerObserver* moneyPerObserver) override;
  void NotifyMoneyPer(const std::string& traingingID) override;
  void RegisterAllMoneyPer(IAllMoneyPerObserver* allMoneyPerObserver) override;
  void UnRegisterAllMoneyPer(IAllMoneyPerObserver* allMoneyPerObserver) override;
  void NotifyAllMoneyPer() override;
  // A state change of the doubled-profit system recomputes every facility (its
  // registration reports the current state, so this also runs once at start-up); notices
  // of other systems are ignored.
  void OnCD(eCoolDownStateNow stateNow, std::type_index type) override;

  static constexpr const char* FirstGateID = "G1";

 private:
  void Recompute(const std::string& id);
  // True when a record is loaded; otherwise logs that nothing is saved.
  bool HasRecordToSave();

  std::unique_ptr<dogpark::PlayerData> playerData_;
  std::unique_ptr<dogpark::SLMaster> slMaster_;
  engine::ObserverList<IMoneyPerObserver> MoneyPerObservers;
  engine::ObserverList<IAllMoneyPerObserver> AllMoneyPerObservers;
};

}  // namespace dogpark
