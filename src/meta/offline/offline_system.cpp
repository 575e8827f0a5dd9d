/*
 * Works out the pay for time away from the saved close time and the current clock. Init and
 * MathOffline both lower IsInit and run the same computation, which either ends at once or goes on
 * in ShowOffline until the income has arrived. Every path raises IsInit again at its end.
 */
#include "meta/offline/offline_system.h"

#include <algorithm>
#include <cmath>

#include "data/state/player_data_system.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "meta/tutorial/tutorial_system.h"
#include "ui/popups/offline/popup_offline.h"
#include "ui/station/ui_station.h"

namespace dogpark {
namespace {

engine::DateTime Now() { return engine::Runtime::Current().WallClock().Now(); }

}  // namespace

// A clock set back behind the close time fails this test, so no negative span is paid.
bool OfflineSystem::IsEnough() const { return Now() > PlayerDataSystem::Instance().GetCloseAppTime(); }

int OfflineSystem::OfflineMinutes() const {
  const double minutes = (Now() - PlayerDataSystem::Instance().GetCloseAppTime()).TotalMinutes();
  // Truncation drops a begun minute: 2.9 minutes give 2, which is below the minimum.
  return int(std::trunc(minutes));
}

void OfflineSystem::Init() {
  IsInit = false;
  OfflineMoney();
}

void OfflineSystem::MathOffline() {
  IsInit = false;
  OfflineMoney();
}

void OfflineSystem::OfflineMoney() {
  TutorialSystem& tutorial = TutorialSystem::Instance();
  if (tutorial.IsUnforce() && !tutorial.IsTeaching() && IsEnough()) {
    const int minutes = OfflineMinutes();
    if (minutes >= OFFLINE_TIME_MIN) {
      // Both values are capped at 600: 720 minutes pass 600 twice, 45 minutes pass 45 twice.
      ShowOffline(std::min(minutes, TimeLimit()), std::min(minutes, OFFLINE_TIME_BONUS));
      return;
    }
  }
  IsInit = true;
}

engine::Task<void> OfflineSystem::ShowOffline(int totalMin, int bonusMin) {
  engine::Task<BigNumber> income = PlayerDataSystem::Instance().GetTrainingMoneyPer();
  // A failed query must not hold the tip wait for the rest of the run: the computation
  // ends, without pay, and says why.
  try {
    const BigNumber perMinute = co_await income;
    const BigNumber total = perMinute * BigNumber(totalMin);
    // With no income there is nothing to credit, so no popup is queued.
    if (!total.IsZero()) {
      const BigNumber amount = total.Round();
      UIStation::AddToLine(eUI::Offline, {PopupOffline::PopShow, PopupArgs{amount, bonusMin}});
    }
  } catch (const std::exception& e) {
    engine::Log::Error("Offline earnings: {0}", e.what());
  }
  IsInit = true;
}

}  // namespace dogpark
