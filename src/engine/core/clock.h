#pragma once
// Wall-clock time. A DateTime is an instant in 100 ns ticks since 0001-01-01 00:00 UTC, so
// that year 1 ("never") fits; comparisons are between instants, and the local offset only
// matters when a time is written as text.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct TimeSpan {
  int64_t Ticks = 0;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static TimeSpan FromSeconds(double s) { return {static_cast<int64_t>(s * TicksPerSecond)}; }
  static TimeSpan FromMinutes(double m) { return FromSeconds(m * 60.0); }
  static TimeSpan FromHours(double h) { return FromSeconds(h * 3600.0); }
  double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
  double TotalMinutes() const { return TotalSeconds() / 60.0; }
  double TotalHours() const { return TotalSeconds() / 3600.0; }
  auto operator<=>(const TimeSpan&) const = default;
};

struct DateTime {
  int64_t Ticks = 0;  // UTC
  // Ticks between 0001-01-01 and 1970-01-01.
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

  static DateTime FromUnixSeconds(double seconds);
  double ToUnixSeconds() const;
  // Civil fields in UTC, shifted by offsetMinutes.
  static std::optional<DateTime> FromCivil(int year, int month, int day, int hour, int minute, int second,
                                           int offsetMinutes = 0);
  // Parses "YYYY-MM-DDTHH:MM:SS[.fff][Z|+HH:MM]"; no zone means offsetMinutes.
  static std::optional<DateTime> ParseIso(const std::string& text, int offsetMinutes = 0);
  std::string ToIso(int offsetMinutes = 0) const;

  DateTime operator+(TimeSpan d) const { return {Ticks + d.Ticks}; }
  DateTime operator-(TimeSpan d) const { return {Ticks - d.Ticks}; }
  TimeSpan operator-(DateTime o) const { return {Ticks - o.Ticks}; }
  auto operator<=>(const DateTime&) const = default;
};

// The game's wall clock: real, or simulated for scripted runs and tests.
class Clock {
 public:
  DateTime Now() const;
  // The local offset from UTC in minutes, as the device reports it now.
  int LocalOffsetMinutes() const;

  void SetSimulated(DateTime now);
  void Advance(TimeSpan by);  // simulated only
  bool IsSimulated() const { return simulated_.has_value(); }
  void SetLocalOffsetMinutes(int minutes) { offset_ = minutes; }

 private:
  std::optional<DateTime> simulated_;
  std::optional<int> offset_;
};

}  // namespace engine
