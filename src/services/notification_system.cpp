/*
 * Keeps a schedule of future notifications in memory and mirrors it, with the badge, to a JSON
 * file after each change. DoPush loads the localisation table, picks texts at random and passes
 * them through the PushLeave methods to Push, which adds time, title and badge and hands the entry
 * to the centre. CancelPush empties the schedule and resets the badge. Both do nothing until Init
 * has set its flag, and all of them share one NotificationState held by the current Runtime.
 */
#include "services/notification_system.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/save/date_time_text.h"
#include "data/save/text_file.h"
#include "data/tables/localization_table.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "foundation/assets/resource_station.h"
#include "foundation/common.h"
#include "services/local_record.h"

namespace dogpark {

namespace {

// Cancelling clears only the centre; the table and the title stay until the next DoPush replaces
// them.
struct NotificationState {
  bool isInit = false;
  std::shared_ptr<dogpark::LocalizationTable> localizationTable;
  std::string title;
  LocalNotificationCenter center;
};

NotificationState& State() { return engine::Runtime::Current().Service<NotificationState>(); }

engine::Clock& WallClock() { return engine::Runtime::Current().WallClock(); }

// Only the text is shifted to local time, with the offset the clock reports at this moment; the
// stored FireTime is left as it is.
std::string LocalText(engine::DateTime time) { return WriteDateTime(time, WallClock().LocalOffsetMinutes()); }

// The localised text of a key; "" before the first DoPush or for a missing key.
std::string Text(const std::string& key) {
  const auto& table = State().localizationTable;
  return table ? table->LocalizationText(key) : std::string();
}

// The delay counts from the clock's now at this call and may be a fraction of an hour, which
// TestPush relies on.
void Push(int id, double hoursAhead, const std::string& content) {
  LocalNotificationCenter& center = State().center;
  ScheduledNotification n;
  n.Id = id;
  n.FireTime = WallClock().Now() + engine::TimeSpan::FromHours(hoursAhead);
  n.Title = State().title;
  n.Text = content;
  n.Profile = NotificationSystem::notificationProfile_leave;
  // Scheduling does not raise the centre's own badge, so the entries of one batch share a number:
  // after CancelPush has set it to 0, all four from DoPush carry 1.
  n.Badge = center.BadgeNumber() + 1;
  center.Schedule(n);
}

// Picks one of the list for each push in turn, never the same entry twice.
void PushDistinct(std::vector<std::string> texts, const std::vector<void (*)(const std::string&)>& pushes) {
  // texts is a private copy, so the caller's list is untouched. It needs at least as many entries
  // as there are pushes: with six texts and three pushes the draws are from 6, then 5, then 4.
  for (auto push : pushes) {
    std::string picked = texts[NotificationSystem::GetRandomIndex(texts)];
    push(picked);
    // The search compares text, not position, and succeeds because picked was copied from this
    // list. If two entries hold equal text, just one is removed and the other can still be drawn.
    texts.erase(std::find(texts.begin(), texts.end(), picked));
  }
}

}  // namespace

// ---- the local centre

void LocalNotificationCenter::Initialize(bool handleReceivedByApp, int startId, bool incrementalIds) {
  engine::Log::Info("Notifications: local centre (received by app {0}, first id {1}, incremental ids {2})",
                    handleReceivedByApp, startId, incrementalIds);
}

// Ids stay unique in the schedule: the old entry is dropped and the new one goes to the end, so
// repeated DoPush calls do not pile up entries.
void LocalNotificationCenter::Schedule(const ScheduledNotification& notification) {
  std::erase_if(scheduled_, [&](const ScheduledNotification& n) { return n.Id == notification.Id; });
  scheduled_.push_back(notification);
  engine::Log::Info("Notification {0} at {1}: {2} / {3} (profile {4}, badge {5})", notification.Id,
                    LocalText(notification.FireTime), notification.Title, notification.Text,
                    notification.Profile, notification.Badge);
  Write();
}

void LocalNotificationCenter::CancelAll() {
  scheduled_.clear();
  engine::Log::Info("Notifications: all cancelled");
  Write();
}

void LocalNotificationCenter::SetBadgeNumber(int badge) {
  badge_ = badge;
  Write();
}

// The whole file is rebuilt from memory on every call, so a DoPush that schedules four entries
// writes it four times. Without a device the schedule lives in memory alone.
void LocalNotificationCenter::Write() const {
  std::string path = DataFolderPath(FileName);
  if (path.empty()) return;
  // ordered_json keeps the keys in insertion order; the library's plain json type would sort them
  // by name.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const ScheduledNotification& n : scheduled_)
    list.push_back({{"Id", n.Id},
                    {"FireTime", LocalText(n.FireTime)},
                    {"Title", n.Title},
                    {"Text", n.Text},
                    {"Profile", n.Profile},
                    {"Badge", n.Badge}});
  nlohmann::ordered_json file = {{"Badge", badge_}, {"Scheduled", list}};
  // A failure is logged and goes no further, so the schedule in memory stands and the caller
  // carries on. dump is inside the try because it throws on text that is not valid UTF-8.
  try {
    WriteTextFile(path, file.dump(2) + "\n");
  } catch (const std::exception& e) {
    engine::Log::Warning("{0}", e.what());
  }
}

// ---- the service

bool NotificationSystem::IsInit() { return State().isInit; }
std::shared_ptr<LocalizationTable> NotificationSystem::LocalizationTable() {
  return State().localizationTable;
}
std::string NotificationSystem::Title() { return State().title; }
LocalNotificationCenter& NotificationSystem::Center() { return State().center; }

engine::Task<void> NotificationSystem::Init() {
  State().center.Initialize(true, 0, false);
  // The flag must be set before CancelPush, which returns at once while it is false and would then
  // cancel nothing.
  State().isInit = true;
  CancelPush();
  co_return;
}

engine::Task<void> NotificationSystem::DoPush() {
  if (!IsInit()) co_return;
  engine::Task<std::shared_ptr<dogpark::LocalizationTable>> load =
      ResourceStation::LoadJson<dogpark::LocalizationTable>();
  // The table must be stored before the calls to Text below, which read it from the state;
  // otherwise the first DoPush would get empty strings.
  State().localizationTable = co_await load;
  State().title = Text("AppName");

  std::vector<std::string> soon = {Text("Push_2H_1"), Text("Push_2H_2")};
  PushLeave10H(soon[GetRandomIndex(soon)]);
  std::vector<std::string> leave;
  for (int i = 1; i <= 6; ++i) leave.push_back(Text("Push_Leave" + std::to_string(i)));
  PushDistinct(leave, {&PushLeave24H, &PushLeave48H, &PushLeave96H});
}

void NotificationSystem::CancelPush() {
  if (!IsInit()) return;
  State().center.CancelAll();
  State().center.SetBadgeNumber(0);
}

void NotificationSystem::PushLeave10H(const std::string& content) { Push(2, 10, content); }
void NotificationSystem::PushLeave24H(const std::string& content) { Push(3, 24, content); }
void NotificationSystem::PushLeave48H(const std::string& content) { Push(4, 48, content); }
void NotificationSystem::PushLeave96H(const std::string& content) { Push(5, 96, content); }

int NotificationSystem::GetRandomIndex(const std::vector<std::string>& list) {
  // Six entries give the bounds 0 to 5. An empty list would give 0 to -1, which holds no valid
  // index, so callers must pass at least one entry.
  const int count = static_cast<int>(list.size());
  return Common::CheckValid_Int(engine::Runtime::Current().Rng().Range(0, count), 0, count - 1);
}

void NotificationSystem::TestPush() {
  // Seconds become hours: i = 3 gives (30 + 30) / 3600.0, about 0.0167 h, where an integer
  // division would give 0. The ids lie apart from 2 to 5, so the regular entries are not replaced.
  // The texts are empty until a DoPush has loaded the table.
  for (int i = 0; i < 4; ++i)
    Push(100 + i, (30 + 10 * i) / 3600.0, Text("Push_Leave" + std::to_string(i + 1)));
}

}  // namespace dogpark
