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
#include <string>
#include <utility>
#include <vector>

#include "data/save/player_data.h"
#include "data/tables/economy_tables.h"
#include "foundation/singleton.h"

namespace dogpark {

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
  // "{title}_{content}".
  static std::string AchievementType(eAchievementTypeTitle title, eAchievementTypeContent content);
  // "T1" Obedience ... "T6" Spa; any other id CollectEarnings.
  static eAchievementTypeTitle TraingingID2Title(const std::string& id);

  // Start-up, once, by the game root, first of its initialisers.
  void Initialize();
  // Counts one for the record key.
  void AddRecordValue(const std::string& type);
  // The running achievements (not claimed), in list order.
  std::vector<std::pair<std::string, dogpark::AchievementState>> GetList() const;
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
  void JoinObserver(std::function<void(int cases)> observerUpdate);
  void JoinObserverAchieved(std::function<void()> observerAchieved);
};

}  // namespace dogpark
