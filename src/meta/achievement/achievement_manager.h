#pragma once
// AchievementManager: the achievements that pay gems for repeating the game's main actions.
// Every such action counts one for its record key ("Swim_Capacity", "Gate_Build"); the
// table lists the achievements in order; at most three run at a time, each becomes
// achieved when its record reaches its count and pays its gems when the player claims it.
// A renovation sets the records back to zero, except the count of renovations.
//
//   AchievementManager::Instance().AddRecordValue(
//       AchievementManager::AchievementType(eAchievementTypeTitle::Gate, eAchievementTypeContent::Build));
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/save/player_data.h"
#include "data/tables/economy_tables.h"
#include "engine/core/task.h"
#include "foundation/singleton.h"

namespace dogpark {

class IObserver {
 public:
  virtual ~IObserver() = default;
  virtual void Update(int64_t value) = 0;
};

class ISubject {
 public:
  virtual ~ISubject() = default;
  virtual void Register(IObserver* observer) = 0;
  virtual void UnRegister(IObserver* observer) = 0;
  virtual void Notify() = 0;
};

// One record key: tells its registered tasks the key's record at every count.
class AchievementSubject : public ISubject {
 public:
  explicit AchievementSubject(std::string type) : type(std::move(type)) {}
  void Register(IObserver* observer) override;
  void UnRegister(IObserver* observer) override;
  void Notify() override;
  // The record of the key, created with 0 when absent.
  virtual int64_t NowRecord();

  std::string type;
  std::vector<IObserver*> observers;
};

// One listed achievement, registered at its key's subject until it is claimed.
class AchievementTask : public IObserver {
 public:
  AchievementTask(std::string id, AchievementData data, AchievementSubject* subject);
  void Update(int64_t value) override;
  // Claimed: Completed, off its subject, gems paid.
  void Complete();
  void GetReward();

  std::string id;
  AchievementData data;
  AchievementSubject* subject = nullptr;
};

enum class eAchievementTypeTitle : uint8_t {
  Obedience = 0,
  Agility = 1,
  Catch = 2,
  Swim = 3,
  Rescue = 4,
  Spa = 5,
  Gate = 6,
  CollectEarnings = 7,
  ImproveMarketing = 8,
  Renovate = 9,
};
const char* TitleName(eAchievementTypeTitle title);

enum class eAchievementTypeContent : uint8_t { Value = 0, Capacity = 1, Build = 2 };
const char* ContentName(eAchievementTypeContent content);

class AchievementManager : public Singleton<AchievementManager> {
 public:
  using List = std::vector<std::pair<std::string, dogpark::AchievementState>>;
  static constexpr int RunningCount = 3;

  // The entries of states that are not Completed, in map order.
  static List GetList(const OrderedMap<dogpark::AchievementState>& states);

  // "{title}_{content}".
  static std::string AchievementType(eAchievementTypeTitle title, eAchievementTypeContent content);
  // "T1" Obedience ... "T6" Spa; any other id CollectEarnings.
  static eAchievementTypeTitle TraingingID2Title(const std::string& id);

  // Start-up, once, by the game root, first of its initialisers.
  void Initialize();
  // Counts one for the record key.
  void AddRecordValue(const std::string& type);
  // The running achievements (not claimed), in list order.
  List GetList() const;
  // The record of a key that the table watches.
  int64_t NowValue(const std::string& type);
  eAchievementState AchievementState(const std::string& id) const;
  // Claims achievement id's gems (the gem counter is animated by the flying gem).
  void Complete(const std::string& id, const AchievementData& data);
  // Tells the badge how many are achieved.
  void Check();
  bool IsHaveAchieved() const;
  // Re-binds the popup's rows when an achievement became achieved; always false.
  bool CheckIfNeedToSorted();
  // The renovation's reset: every record but "Renovate_Build" to 0.
  void SetAllRecordValueDefault();
  // The badge (told the number achieved) and the tip (told that one was just reached).
  using ObserverUpdate = std::function<void(int cases)>;
  using ObserverAchieved = std::function<void()>;
  void JoinObserver(ObserverUpdate observerUpdate);
  void JoinObserverAchieved(ObserverAchieved observerAchieved);

  bool IsInitialized() const { return initialized_; }
  // Called by a task when its record changed: Processing becomes Achieved at the count.
  void UpdateAchievementState(const std::string& id, bool achieved);
  void SetAchievementState(const std::string& id, eAchievementState state);

 private:
  OrderedMap<int64_t>& Records() const;
  OrderedMap<dogpark::AchievementState>& States() const;
  // Tops the list up to three running, in table order.
  void CheckNewAchievement();
  void Initial_AchievementSubjects();
  void Initial_AchievementTasks();
  // Enters the id as Processing and evaluates it at once.
  void AddNewFreshTask(const std::string& id, const AchievementData& data);
  AchievementSubject* Subject(const std::string& type);
  // Badge count, then the just-achieved tip.
  void Notify();
  int64_t& AchievementRecord(const std::string& type);
  bool IsRunning(const std::string& type) const;
  // Re-binds the popup's rows (making the popup when it was never made).
  engine::Task<void> ShowPopupAchievements(List list);

  std::map<std::string, std::unique_ptr<AchievementSubject>> achievementSubjects;
  std::map<std::string, std::unique_ptr<AchievementTask>> achievementNowTasks;
  std::shared_ptr<AchievementTable> table_;
  bool needToSorted = false;
  bool initialized_ = false;
  std::vector<ObserverUpdate> OtherUpdate;
  std::vector<ObserverAchieved> OtherAchieved;
};

}  // namespace dogpark
