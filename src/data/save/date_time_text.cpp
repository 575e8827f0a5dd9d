#include "data/save/date_time_text.h"

#include <fmt/format.h>

#include <cstdlib>

namespace dogpark {

namespace {
constexpr int64_t kTicksPerSecond = engine::TimeSpan::TicksPerSecond;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads `count` digits at text[at]; -1 when they are not all digits.
int Digits(const std::string& text, size_t at, size_t count) {
  if (at + count > text.size()) return -1;
  int value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (!IsDigit(text[i])) return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}
}  // namespace

std::string WriteDateTime(engine::DateTime time, int offsetMinutes) {
  if (time.Ticks <= 0) return "0001-01-01T00:00:00";
  // ToIso gives the local date and time in its first 19 characters; the fraction and the
  // offset are written here in the saved game's own form.
  std::string text = time.ToIso(offsetMinutes).substr(0, 19);
  int64_t fraction = time.Ticks % kTicksPerSecond;
  if (fraction != 0) {
    std::string digits = fmt::format("{:07}", fraction);
    digits.erase(digits.find_last_not_of('0') + 1);
    text += "." + digits;
  }
  int magnitude = std::abs(offsetMinutes);
  text += fmt::format("{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
  return text;
}

std::optional<engine::DateTime> ReadDateTime(const std::string& text, int localOffsetMinutes) {
  // YYYY-MM-DDTHH:MM:SS
  if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) return std::nullopt;

  size_t at = 19;
  int64_t fraction = 0;
  if (at < text.size() && text[at] == '.') {
    ++at;
    size_t first = at;
    int64_t scale = kTicksPerSecond / 10;
    while (at < text.size() && IsDigit(text[at])) {
      fraction += (text[at] - '0') * scale;
      scale /= 10;
      ++at;
    }
    if (at == first) return std::nullopt;
  }

  bool hasOffset = true;
  int offset = 0;
  if (at == text.size()) {
    hasOffset = false;
    offset = localOffsetMinutes;
  } else if (text[at] == 'Z' && at + 1 == text.size()) {
    offset = 0;
  } else if ((text[at] == '+' || text[at] == '-') && at + 6 == text.size() && text[at + 3] == ':') {
    int oh = Digits(text, at + 1, 2), om = Digits(text, at + 4, 2);
    if (oh < 0 || om < 0 || oh > 14 || om > 59) return std::nullopt;
    offset = (oh * 60 + om) * (text[at] == '-' ? -1 : 1);
  } else {
    return std::nullopt;
  }

  // FromCivil checks the calendar (no 30 February, no hour 24).
  auto civil = engine::DateTime::FromCivil(year, month, day, hour, minute, second, offset);
  if (!civil) return std::nullopt;
  civil->Ticks += fraction;
  // The minimum is the minimum in every zone (an end time never set stays never set), and
  // another local time near it must not fall before the year 1 east of UTC.
  if (!hasOffset && (civil->Ticks < 0 || text == "0001-01-01T00:00:00")) civil->Ticks = 0;
  if (civil->Ticks < 0) return std::nullopt;
  return civil;
}

}  // namespace dogpark
