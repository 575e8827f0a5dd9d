#pragma once
// OfflineSystem: pays for the time the park stood still. At the end of the start-up and at
// every return from the background it counts the whole minutes since the last save; from 3
// minutes on it turns them, at most 600, into money at the park's income per minute and
// queues the offline popup, which credits it when it opens.
//
// Nothing is paid while the forced tutorial runs or a tutorial step is current. Minutes
// that are not paid are gone: the next save writes a new close time.
#include "engine/core/task.h"

namespace dogpark {

class OfflineSystem {
 public:
  static constexpr int OFFLINE_TIME_MIN = 3;
  static constexpr int OFFLINE_TIME_BONUS = 600;

  // True once the latest computation has ended; the tip wait reads it.
  bool IsInit = false;

  int TimeLimit() const { return OFFLINE_TIME_BONUS; }
  // The clock is past the saved close time.
  bool IsEnough() const;
  // Whole minutes since the saved close time, truncated toward zero.
  int OfflineMinutes() const;

  void Init();
  void MathOffline();
  void OfflineMoney();
  // Nobody awaits it: it ends by setting IsInit.
  engine::Task<void> ShowOffline(int totalMin, int bonusMin);
};

}  // namespace dogpark
