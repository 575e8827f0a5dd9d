/*
 * Turns each game event into one formatted name and appends it as a line to the analytics file
 * through AppendLocalRecord. Custom events pass through Custom and SendAnalytics, which run Init
 * first, so the user line comes before the run's first custom event. App events go through
 * AppEvent instead, which writes at once and consults neither flag. Both flags sit in one
 * AnalyticsState held by the current Runtime.
 */
#include "services/analytics_system.h"

#include <fmt/format.h>

#include "data/state/player_data_system.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/device/devices.h"
#include "services/local_record.h"

namespace dogpark {

namespace {

// The flags are independent: isInit guards the user line, isAppEventInit records that the
// app-event check has run, and setting one does not affect the other.
struct AnalyticsState {
  bool isInit = false;
  bool isAppEventInit = false;
};

AnalyticsState& State() { return engine::Runtime::Current().Service<AnalyticsState>(); }

// Read anew for every name, so an event carries the renovation count at the moment it is sent.
// Code that both raises the count and sends an event must mind the order.
int RenovateTimes() { return PlayerDataSystem::Instance().GetRenovateTimes(); }

void AppEvent(const std::string& name) { AppendLocalRecord(AnalyticsSystem::FileName, "app", name); }

const char* SponsorKind(bool money) { return money ? AnalyticsSystem::Money : AnalyticsSystem::Gem; }

}  // namespace

bool AnalyticsSystem::IsInit() { return State().isInit; }
bool AnalyticsSystem::IsAppEventInit() { return State().isAppEventInit; }

// Later calls return at the flag, which keeps the user line to one per run. Without a device the
// id is logged as "unknown" and the flag is set all the same, so the line is not repeated if a
// device appears later in the run.
void AnalyticsSystem::Init() {
  AnalyticsState& state = State();
  if (state.isInit) return;
  engine::Devices& devices = engine::Runtime::Current().Service<engine::Devices>();
  AppendLocalRecord(FileName, "user",
                    devices.HasDevice() ? devices.Device().DeviceId() : std::string("unknown"));
  state.isInit = true;
}

// The action runs before this returns. An empty action still triggers Init, so the user line can
// be written without an event after it.
void AnalyticsSystem::SendAnalytics(const std::function<void()>& action) {
  Init();
  if (action) action();
}

void AnalyticsSystem::Custom(const std::string& name) {
  // The lambda may hold name by reference because SendAnalytics runs it before returning; if
  // actions were ever stored for later, it would need its own copy.
  SendAnalytics([&name] { AppendLocalRecord(FileName, "custom", name); });
}

// Shared by UnlockTraining and UnlockTrainingAppEvent, so their lines carry the same text as long
// as the renovation count does not change between the two calls.
std::string AnalyticsSystem::UnlockTrainingName(const std::string& id) {
  return fmt::format("UnlockTraining_{0}_Renovate_{1}", id, RenovateTimes());
}

void AnalyticsSystem::UnlockTraining(const std::string& id) { Custom(UnlockTrainingName(id)); }
void AnalyticsSystem::Marketing(const std::string& nowAds) { Custom(fmt::format("Marketing_{0}", nowAds)); }
void AnalyticsSystem::RateUs(int times) { Custom(fmt::format("RateUs_{0}", times)); }
void AnalyticsSystem::UnlockGate(const std::string& id) {
  Custom(fmt::format("UnlockGate_{0}_Renovate_{1}", id, RenovateTimes()));
}
void AnalyticsSystem::WatchAds_Sponsor(bool money) {
  Custom(fmt::format("WatchAds_Sponsor_{0}", SponsorKind(money)));
}
void AnalyticsSystem::FinishAds_Sponsor(bool money) {
  Custom(fmt::format("FinishAds_Sponsor_{0}", SponsorKind(money)));
}
// The suffix comes from ePopupADRewardTypeName, so changing a name there also changes the recorded
// events here and in FinishAds_Others.
void AnalyticsSystem::WatchAds_Others(ePopupADRewardType type) {
  Custom(fmt::format("WatchAds_Others_{0}", ePopupADRewardTypeName(type)));
}
void AnalyticsSystem::FinishAds_Others(ePopupADRewardType type) {
  Custom(fmt::format("FinishAds_Others_{0}", ePopupADRewardTypeName(type)));
}
void AnalyticsSystem::WatchAds_X2() { Custom("WatchAds_X2"); }
void AnalyticsSystem::FinishAds_X2() { Custom("FinishAds_X2"); }
void AnalyticsSystem::WatchAds_Offline2X() { Custom("WatchAds_Offline2X"); }
void AnalyticsSystem::FinishAds_Offline2X() { Custom("FinishAds_Offline2X"); }
void AnalyticsSystem::ExchangeToMoney(const std::string& id) {
  Custom(fmt::format("ExchangeToMoney_{0}", id));
}
void AnalyticsSystem::Offline3X() { Custom("Offline3X"); }
void AnalyticsSystem::BuyCoach(const std::string& id) { Custom(fmt::format("BuyCoach_{0}", id)); }
// For example, id "T3" at level 4 gives "BuyReward_T3_4".
void AnalyticsSystem::BuyReward(const std::string& id, int level) {
  Custom(fmt::format("BuyReward_{0}_{1}", id, level));
}

// Since this bypasses Init, its line stands ahead of the user line when it comes before the run's
// first custom event.
void AnalyticsSystem::UnlockTrainingAppEvent(const std::string& id) { AppEvent(UnlockTrainingName(id)); }

void AnalyticsSystem::Renovate(const std::string&) { Custom(fmt::format("Renovate_{0}", RenovateTimes())); }
void AnalyticsSystem::RenovateAppEvent(const std::string&) {
  AppEvent(fmt::format("Renovate_{0}", RenovateTimes()));
}

engine::Task<bool> AnalyticsSystem::AppEventInit() {
  AnalyticsState& state = State();
  // The local service has no dependencies to fix: its check always comes back available.
  if (!state.isAppEventInit) state.isAppEventInit = true;
  co_return state.isAppEventInit;
}

// The action is taken by value so that the coroutine owns its copy while it waits for the check.
engine::Task<void> AnalyticsSystem::SendAppEventAnalytics(std::function<void()> action) {
  engine::Task<bool> check = AppEventInit();
  co_await check;
  if (action) action();
}

}  // namespace dogpark
