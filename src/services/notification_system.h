#pragma once
// NotificationSystem: the come-back notifications. Whenever the app goes to the background
// or quits, four are scheduled (after 10 hours, when the offline earnings have reached
// their limit, then after one, two and four days); whenever it gains the focus again, all
// are cancelled and the badge is cleared. Titles and texts are localisation keys.
//
//   id  after  text
//   2   10 h   one of Push_2H_1, Push_2H_2
//   3   24 h   one of Push_Leave1 ... Push_Leave6
//   4   48 h   one of the five left after id 3's
//   5   96 h   one of the four left after id 4's
//
// On a desktop nothing is delivered: the local centre keeps the schedule, writes it to
// Notifications.json in the device's data folder at every change and logs each entry.
// Class-level state lives with the run (a Runtime service). All on the main thread.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/task.h"

namespace dogpark {

class LocalizationTable;

// One scheduled notification.
struct ScheduledNotification {
  int Id = 0;
  engine::DateTime FireTime;
  std::string Title;
  std::string Text;
  std::string Profile;
  int Badge = 0;  // the app's badge number while it shows
};

// The machine's own notification centre; nothing is delivered.
class LocalNotificationCenter {
 public:
  static constexpr const char* FileName = "Notifications.json";

  // Received notifications handled by the app, the first id and whether ids count up:
  // recorded only.
  void Initialize(bool handleReceivedByApp, int startId, bool incrementalIds);
  // Replaces an entry of the same id.
  void Schedule(const ScheduledNotification& notification);
  void CancelAll();
  int BadgeNumber() const { return badge_; }
  void SetBadgeNumber(int badge);
  const std::vector<ScheduledNotification>& Scheduled() const { return scheduled_; }

 private:
  // The schedule and the badge to the data folder (write, then rename).
  void Write() const;

  std::vector<ScheduledNotification> scheduled_;
  int badge_ = 0;
};

class NotificationSystem {
 public:
  static constexpr const char* notificationProfile_default = "default";  // used by no schedule
  static constexpr const char* notificationProfile_leave = "leave";

  // Init has run this run.
  static bool IsInit();
  // Taken at every DoPush; null before the first.
  static std::shared_ptr<dogpark::LocalizationTable> LocalizationTable();
  // "" until the first DoPush, then the text of "AppName".
  static std::string Title();
  static LocalNotificationCenter& Center();

  // Once, from the boot: sets the centre up and cancels what is scheduled.
  static engine::Task<void> Init();
  // On pause and quit, after saving: ids 2 to 5 from now, with new random texts. Nothing
  // before Init.
  static engine::Task<void> DoPush();
  // On gaining the focus: cancels everything and clears the badge. Nothing before Init.
  static void CancelPush();

  static void PushLeave10H(const std::string& content);
  static void PushLeave24H(const std::string& content);
  static void PushLeave48H(const std::string& content);
  static void PushLeave96H(const std::string& content);
  // A uniform index into a non-empty list, from the run's generator.
  static int GetRandomIndex(const std::vector<std::string>& list);
  // Ids 100 to 103 after 30, 40, 50 and 60 seconds; nothing in the game calls it.
  static void TestPush();
};

}  // namespace dogpark
