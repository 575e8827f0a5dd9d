#pragma once
// AnalyticsSystem: the catalogue of the game's analytics events. Every event is a bare name
// without parameters; the values that matter are formatted into the name itself
// ("UnlockTraining_T3_Renovate_2"). The pages and popups call one operation per event at
// the moment the player does the thing counted.
//
// Two local services take the events: the custom-event service takes every event, the
// app-event service also the unlock of a training facility. Both write one line per event
// to the engine log and to Analytics.txt in the device's data folder,
//   <local date-time> TAB <service: "custom", "app" or "user"> TAB <event name or user id>
// and never send anything off the machine. The custom-event service learns the device's
// id as its user once per run, with the first event.
//
// Class-level state lives with the run (a Runtime service), so a new run starts afresh.
#include <functional>
#include <string>

#include "engine/core/task.h"
#include "meta/offers/popup_ad_reward_type.h"

namespace dogpark {

class AnalyticsSystem {
 public:
  // The two kinds of sponsor reward in event names.
  static constexpr const char* Money = "Money";
  static constexpr const char* Gem = "Gem";
  // The file in the data folder that takes one line per event.
  static constexpr const char* FileName = "Analytics.txt";

  // The custom-event service's user has been set this run.
  static bool IsInit();
  // The app-event service's dependency check has succeeded this run.
  static bool IsAppEventInit();

  // Sets the custom-event service's user to the device's id, once per run.
  static void Init();
  // Init(), then the action if it is set.
  static void SendAnalytics(const std::function<void()>& action);

  // ---- the events, each one custom event ----
  // "UnlockTraining_{0}_Renovate_{1}": the facility and the renovations done so far.
  static void UnlockTraining(const std::string& id);
  // "Marketing_{0}": the campaign started.
  static void Marketing(const std::string& nowAds);
  // "RateUs_{0}": how many times the rate-us popup has been shown.
  static void RateUs(int times);
  // "UnlockGate_{0}_Renovate_{1}".
  static void UnlockGate(const std::string& id);
  // "WatchAds_Sponsor_Money" when the sponsor pays money, else "WatchAds_Sponsor_Gem".
  static void WatchAds_Sponsor(bool money);
  static void FinishAds_Sponsor(bool money);
  // "WatchAds_Others_BonusDog", "..._SkipTraining", "..._SkipGate".
  static void WatchAds_Others(ePopupADRewardType type);
  static void FinishAds_Others(ePopupADRewardType type);
  static void WatchAds_X2();
  static void FinishAds_X2();
  static void WatchAds_Offline2X();
  static void FinishAds_Offline2X();
  // "ExchangeToMoney_{0}": the exchange offer's id.
  static void ExchangeToMoney(const std::string& id);
  static void Offline3X();
  // "BuyCoach_{0}": the facility.
  static void BuyCoach(const std::string& id);
  // "BuyReward_{0}_{1}": the facility and its permanent reward level after the purchase.
  static void BuyReward(const std::string& id, int level);

  // The same name as UnlockTraining, straight to the app-event service (no Init, no check).
  static void UnlockTrainingAppEvent(const std::string& id);

  // ---- called by nothing in the game ----
  // "Renovate_{0}" with the renovations done; the id is not used.
  static void Renovate(const std::string& id);
  static void RenovateAppEvent(const std::string& id);
  // The app-event service's dependency check, once it has succeeded; a failed check logs
  // its status. The result is IsAppEventInit().
  static engine::Task<bool> AppEventInit();
  // AppEventInit(), then the action if it is set, whatever the check said.
  static engine::Task<void> SendAppEventAnalytics(std::function<void()> action);

  // "UnlockTraining_T3_Renovate_2" and its siblings, for callers that need the text.
  static std::string UnlockTrainingName(const std::string& id);

 private:
  static void Custom(const std::string& name);
};

}  // namespace dogpark
