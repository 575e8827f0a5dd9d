#include "meta/achievement/achievement_manager.h"

#include "data/state/player_data_system.h"

namespace dogpark {

const char* TitleName(eAchievementTypeTitle title) {
  switch (title) {
    case eAchievementTypeTitle::Obedience:
      return "Obedience";
    case eAchievementTypeTitle::Agility:
      return "Agility";
    case eAchievementTypeTitle::Catch:
      return "Catch";
    case eAchievementTypeTitle::Swim:
      return "Swim";
    case eAchievementTypeTitle::Rescue:
      return "Rescue";
    case eAchievementTypeTitle::Spa:
      return "Spa";
    case eAchievementTypeTitle::Gate:
      return "Gate";
    case eAchievementTypeTitle::CollectEarnings:
      return "CollectEarnings";
    case eAchievementTypeTitle::ImproveMarketing:
      return "ImproveMarketing";
    case eAchievementTypeTitle::Renovate:
      return "Renovate";
  }
  return "";
}

const char* ContentName(eAchievementTypeContent content) {
  switch (content) {
    case eAchievementTypeContent::Value:
      return "Value";
    case eAchievementTypeContent::Capacity:
      return "Capacity";
    case eAchievementTypeContent::Build:
      return "Build";
  }
  return "";
}

std::string AchievementManager::AchievementType(eAchievementTypeTitle title,
                                                eAchievementTypeContent content) {
  return std::string(TitleName(title)) + "_" + ContentName(content);
}

eAchievementTypeTitle AchievementManager::TraingingID2Title(const std::string& id) {
  if (id == "T1") return eAchievementTypeTitle::Obedience;
  if (id == "T2") return eAchievementTypeTitle::Agility;
  if (id == "T3") return eAchievementTypeTitle::Catch;
  if (id == "T4") return eAchievementTypeTitle::Swim;
  if (id == "T5") return eAchievementTypeTitle::Rescue;
  if (id == "T6") return eAchievementTypeTitle::Spa;
  return eAchievementTypeTitle::CollectEarnings;
}

// The counting alone, until the whole manager lands.
void AchievementManager::AddRecordValue(const std::string& type) {
  auto& records = PlayerDataSystem::Instance().AchievementRecords();
  records[type] += 1;
}

void AchievementManager::Initialize() {}
std::vector<std::pair<std::string, dogpark::AchievementState>> AchievementManager::GetList() const {
  return {};
}
int64_t AchievementManager::NowValue(const std::string&) { return 0; }
eAchievementState AchievementManager::AchievementState(const std::string&) const {
  return eAchievementState::Processing;
}
void AchievementManager::Complete(const std::string&, const AchievementData&) {}
void AchievementManager::Check() {}
bool AchievementManager::IsHaveAchieved() const { return false; }
bool AchievementManager::CheckIfNeedToSorted() { return false; }
void AchievementManager::SetAllRecordValueDefault() {}
void AchievementManager::JoinObserver(std::function<void(int)>) {}
void AchievementManager::JoinObserverAchieved(std::function<void()>) {}

}  // namespace dogpark
