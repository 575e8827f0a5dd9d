/*
 * Checks the analytics calls by reading back the text file they write. Each call adds a line with
 * a time, a kind (user, app or custom) and an event name into which the values are built. The user
 * line is written once in a run, ahead of the first custom event, and that state starts anew with
 * the next MetaRun.
 */
#include "services/analytics_system.h"

#include <gtest/gtest.h>

#include <fstream>

#include "meta/meta_fixture.h"

using namespace dogpark;
using test_support::MetaRun;
using Texts = std::vector<std::string>;

namespace {
// "<kind> <name>" of every line of the analytics file, without the time.
Texts Lines(const MetaRun& run) {
  // Relies on each line being time, tab, kind, tab, name. The part up to the first tab is cut off
  // and the next tab becomes a space, so a line ending in custom, tab, RateUs_3 gives "custom
  // RateUs_3".
  Texts out;
  std::ifstream file(run.Path(AnalyticsSystem::FileName));
  for (std::string line; std::getline(file, line);) {
    size_t tab = line.find('\t');
    std::string rest = line.substr(tab + 1);
    rest[rest.find('\t')] = ' ';
    out.push_back(rest);
  }
  return out;
}
}  // namespace

TEST(AnalyticsSystem, EveryEventCarriesItsValuesInItsName) {
  MetaRun run;
  // A value other than zero shows that the count in the names is read from the player data: it
  // comes back as the 2 in UnlockTraining_T3_Renovate_2.
  run.game.PlayerData().RenovateTimes = 2;
  using A = AnalyticsSystem;
  A::UnlockTraining("T3");
  A::UnlockTrainingAppEvent("T3");
  A::Marketing("M2");
  A::RateUs(3);
  A::UnlockGate("G2");
  // The flag picks the last part of the name: true gives Money, false gives Gem.
  A::WatchAds_Sponsor(true);
  A::FinishAds_Sponsor(false);
  A::WatchAds_Others(ePopupADRewardType::BonusDog);
  A::FinishAds_Others(ePopupADRewardType::BonusDog);
  A::WatchAds_Others(ePopupADRewardType::SkipGate);
  A::FinishAds_Others(ePopupADRewardType::SkipTraining);
  A::WatchAds_X2();
  A::FinishAds_X2();
  A::WatchAds_Offline2X();
  A::FinishAds_Offline2X();
  A::ExchangeToMoney("E1");
  A::Offline3X();
  A::BuyCoach("T1");
  A::BuyReward("T1", 3);
  // The id passed here does not appear in the event; the name carries the renovation count
  // instead, so R9 gives Renovate_2.
  A::Renovate("R9");
  A::RenovateAppEvent("R9");
  engine::Task<void> later = A::SendAppEventAnalytics([] { AnalyticsSystem::Marketing("M3"); });
  // The task is done without a frame having run, so the callback has already written its event,
  // the last line expected below.
  EXPECT_TRUE(later.IsDone());
  EXPECT_TRUE(A::IsAppEventInit());

  const Texts expected = {"user test-device",
                          "custom UnlockTraining_T3_Renovate_2",
                          "app UnlockTraining_T3_Renovate_2",
                          "custom Marketing_M2",
                          "custom RateUs_3",
                          "custom UnlockGate_G2_Renovate_2",
                          "custom WatchAds_Sponsor_Money",
                          "custom FinishAds_Sponsor_Gem",
                          "custom WatchAds_Others_BonusDog",
                          "custom FinishAds_Others_BonusDog",
                          "custom WatchAds_Others_SkipGate",
                          "custom FinishAds_Others_SkipTraining",
                          "custom WatchAds_X2",
                          "custom FinishAds_X2",
                          "custom WatchAds_Offline2X",
                          "custom FinishAds_Offline2X",
                          "custom ExchangeToMoney_E1",
                          "custom Offline3X",
                          "custom BuyCoach_T1",
                          "custom BuyReward_T1_3",
                          "custom Renovate_2",
                          "app Renovate_2",
                          "custom Marketing_M3"};
  // Comparing the whole list also fixes the order and proves that no call writes an extra line.
  EXPECT_EQ(Lines(run), expected);
  EXPECT_EQ(run.logs.Count("Analytics.txt: custom RateUs_3"), 1) << "and the log has them too";
}

TEST(AnalyticsSystem, TheUserIsSetOncePerRun) {
  {
    // This run has to end before the next one is made, hence the block around it.
    MetaRun run;
    EXPECT_FALSE(AnalyticsSystem::IsInit());
    AnalyticsSystem::UnlockTrainingAppEvent("T1");  // the app-event service needs no user
    EXPECT_FALSE(AnalyticsSystem::IsInit());
    AnalyticsSystem::Offline3X();
    AnalyticsSystem::Offline3X();
    EXPECT_TRUE(AnalyticsSystem::IsInit());
    // The app event stands before the user line because it does not set the user. The first custom
    // event does, and the second adds no further user line.
    EXPECT_EQ(Lines(run), (Texts{"app UnlockTraining_T1_Renovate_0", "user test-device", "custom Offline3X",
                                 "custom Offline3X"}));
  }
  MetaRun next;
  EXPECT_FALSE(AnalyticsSystem::IsInit()) << "a new run starts afresh";
}
