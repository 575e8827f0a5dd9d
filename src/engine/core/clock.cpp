/*
 * Converts between tick instants, civil dates, Unix seconds and ISO text, and supplies the current
 * time. Parsed text goes through FromCivil, which counts whole days from 1970 and scales to ticks;
 * ToIso walks the opposite way through CivilFromDays. Clock answers with its simulated instant or
 * offset override when one is set, and otherwise asks the system on each call.
 */
#include "engine/core/clock.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {
// Days from 1970-01-01 to a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years run from March here, so January and February count towards the year before and a leap
  // day comes last.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Zero-based day of the March-based year: 1 March gives 2 / 5 + 1 - 1 = 0, and 1 January (month
  // index 10) gives 1532 / 5 = 306.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // A 400-year era has 146097 days; 719468 is the distance from 0000-03-01 to 1970-01-01.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  // Division truncates towards zero, so negative days are shifted first to round down and keep doe
  // within 0..146096.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp + (mp < 10 ? 3 : -9);
  y += m <= 2;
}
}  // namespace

DateTime DateTime::FromUnixSeconds(double seconds) {
  return {UnixEpochTicks + static_cast<int64_t>(std::llround(seconds * TimeSpan::TicksPerSecond))};
}
double DateTime::ToUnixSeconds() const {
  return static_cast<double>(Ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                                            int offsetMinutes) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
      minute < 0 || minute > 59 || second < 0 || second > 59)
    return std::nullopt;
  // The range check lets day 31 through for every month. Converting to days and back exposes
  // impossible dates: 31 April returns as 1 May, so the fields differ and the result is empty.
  int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  int64_t y;
  unsigned m, d;
  CivilFromDays(days, y, m, d);
  if (static_cast<int>(m) != month || static_cast<int>(d) != day) return std::nullopt;
  // Local time minus its offset is UTC: 12:00 at +120 minutes becomes 10:00.
  int64_t secs = days * 86400 + hour * 3600 + minute * 60 + second - offsetMinutes * 60;
  return DateTime{UnixEpochTicks + secs * TimeSpan::TicksPerSecond};
}

std::optional<DateTime> DateTime::ParseIso(const std::string& text, int offsetMinutes) {
  int Y, M, D, h, mi, s;
  int n = 0;
  // %n stores how many characters were read but is not counted in the result, so 6 means all
  // fields matched.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &Y, &M, &D, &h, &mi, &s, &n) != 6)
    return std::nullopt;
  size_t i = static_cast<size_t>(n);
  int64_t frac = 0;
  if (i < text.size() && text[i] == '.') {
    // The first fraction digit is worth 1,000,000 ticks, so ".25" adds 2,000,000 + 500,000. After
    // seven digits scale reaches 0 and further digits are consumed without effect.
    int64_t scale = TimeSpan::TicksPerSecond / 10;
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      frac += (text[i] - '0') * scale;
      scale /= 10;
      ++i;
    }
  }
  int offset = offsetMinutes;
  if (i < text.size()) {
    if (text[i] == 'Z' && i + 1 == text.size()) {
      offset = 0;
    } else if ((text[i] == '+' || text[i] == '-') && text.size() - i == 6 && text[i + 3] == ':') {
      // Exactly six characters remain, as in "+05:30", which gives 330 minutes.
      int oh = std::stoi(text.substr(i + 1, 2)), om = std::stoi(text.substr(i + 4, 2));
      offset = (oh * 60 + om) * (text[i] == '-' ? -1 : 1);
    } else {
      return std::nullopt;
    }
  }
  auto t = FromCivil(Y, M, D, h, mi, s, offset);
  if (!t) return std::nullopt;
  t->Ticks += frac;
  return t;
}

std::string DateTime::ToIso(int offsetMinutes) const {
  int64_t local = Ticks - UnixEpochTicks + int64_t(offsetMinutes) * 60 * TimeSpan::TicksPerSecond;
  // Both divisions round down, so instants before 1970 keep a time of day within 0..86399: one
  // tick before the epoch gives second -1, day -1 and rem 86399. The fraction of a second is not
  // written.
  int64_t secs = local >= 0 ? local / TimeSpan::TicksPerSecond
                            : -((-local + TimeSpan::TicksPerSecond - 1) / TimeSpan::TicksPerSecond);
  int64_t days = secs >= 0 ? secs / 86400 : -((-secs + 86399) / 86400);
  int64_t rem = secs - days * 86400;
  int64_t y;
  unsigned m, d;
  CivilFromDays(days, y, m, d);
  std::string zone = offsetMinutes == 0
                         ? "Z"
                         : fmt::format("{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+',
                                       std::abs(offsetMinutes) / 60, std::abs(offsetMinutes) % 60);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", y, m, d, rem / 3600, rem / 60 % 60, rem % 60,
                     zone);
}

DateTime Clock::Now() const {
  if (simulated_) return *simulated_;
  auto now = std::chrono::system_clock::now().time_since_epoch();
  // One tick is 100 ns.
  auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
  return {DateTime::UnixEpochTicks + ticks};
}

int Clock::LocalOffsetMinutes() const {
  if (offset_) return *offset_;
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<int>(local.tm_gmtoff / 60);
}

void Clock::SetSimulated(DateTime now) { simulated_ = now; }
void Clock::Advance(TimeSpan by) {
  if (simulated_) simulated_->Ticks += by.Ticks;
}

}  // namespace engine
