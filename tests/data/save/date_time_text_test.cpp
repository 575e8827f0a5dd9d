/*
 * Pins down the text form of a date and time in a save. The writer takes a UTC instant and an
 * offset in minutes and gives local time; the reader turns text back into UTC ticks and gives an
 * empty result for text it refuses. The minimum DateTime is special in both directions: it is
 * written without an offset and reads back as the minimum whatever the device's offset.
 */
#include "data/save/date_time_text.h"

#include <gtest/gtest.h>

using namespace dogpark;
using engine::DateTime;
using engine::TimeSpan;

namespace {
// The arguments must form a real date, since the result is dereferenced straight away. A tick is
// 100 ns, so 2'500'000 ticks are a quarter of a second.
DateTime Utc(int y, int mo, int d, int h, int mi, int s, int64_t fractionTicks = 0) {
  return *DateTime::FromCivil(y, mo, d, h, mi, s) + TimeSpan{fractionTicks};
}
}  // namespace

TEST(DateTimeText, WritesLocalTimeWithOffsetAndTrimmedFraction) {
  // The offset is added to the UTC time: at -90 minutes, 05:45:10 becomes 04:15:10 and ends in
  // -01:30. At 300, 20:00 on 31 December becomes 01:00 on 1 January of the next year.
  struct Case {
    DateTime time;
    int offset;
    const char* text;
  } cases[] = {
      {Utc(2024, 5, 1, 5, 45, 10, 2'500'000), 480, "2024-05-01T13:45:10.25+08:00"},
      {Utc(2024, 5, 1, 5, 45, 10), 480, "2024-05-01T13:45:10+08:00"},           // no fraction, no point
      {Utc(2024, 5, 1, 5, 45, 10, 1), 0, "2024-05-01T05:45:10.0000001+00:00"},  // UTC still has its offset
      {Utc(2024, 5, 1, 5, 45, 10, 9'999'999), -90, "2024-05-01T04:15:10.9999999-01:30"},
      {Utc(2024, 12, 31, 20, 0, 0), 300, "2025-01-01T01:00:00+05:00"},  // the local date moves on
      {DateTime{}, 480, "0001-01-01T00:00:00"},                         // the minimum has no offset
  };
  for (const Case& c : cases) EXPECT_EQ(WriteDateTime(c.time, c.offset), c.text);
}

TEST(DateTimeText, ReadsTheInstantWhateverTheZone) {
  const DateTime instant = Utc(2024, 5, 1, 5, 45, 10, 2'500'000);
  // localOffset matters only for text without an offset: 13:45:10.25 at 480 means 05:45:10.25 UTC.
  // Near the minimum, 03:00 at 480 would fall five hours before year 1 and is held at the minimum,
  // while 03:00 at -300 gives 08:00 UTC.
  struct Case {
    const char* text;
    int localOffset;
    DateTime expected;
  } cases[] = {
      {"2024-05-01T13:45:10.25+08:00", 0, instant},
      {"2024-05-01T13:45:10.25+08:00", -300, instant},  // read in another zone: the same instant
      {"2024-05-01T05:45:10.25Z", 480, instant},
      {"2024-04-30T23:45:10.25-06:00", 480, instant},
      {"2024-05-01T13:45:10.250000012+08:00", 0, instant},  // digits past the seventh are dropped
      {"2024-05-01T13:45:10.25", 480, instant},             // no offset: a local time of this device
      {"0001-01-01T00:00:00", 480, DateTime{}},             // the minimum stays the minimum in every zone
      {"0001-01-01T00:00:00", -300, DateTime{}},
      {"0001-01-01T03:00:00", 480, DateTime{}},  // never before the year 1
      {"0001-01-01T03:00:00", -300, DateTime{} + TimeSpan::FromHours(8)},
  };
  for (const Case& c : cases) {
    auto read = ReadDateTime(c.text, c.localOffset);
    ASSERT_TRUE(read) << c.text;
    EXPECT_EQ(read->Ticks, c.expected.Ticks) << c.text;
  }
}

TEST(DateTimeText, RefusesWhatIsNoDateTime) {
  for (const char* text : {"", "yesterday", "2024-05-01", "2024-05-01 13:45:10", "2024-02-30T10:00:00",
                           "2024-05-01T24:00:00", "2024-05-01T13:45:10.", "2024-05-01T13:45:10+8:00",
                           "2024-05-01T13:45:10+08:00x", "2024-05-01T13:45:10+0800", "20x4-05-01T13:45:10"})
    EXPECT_FALSE(ReadDateTime(text, 0)) << text;
}

TEST(DateTimeText, WrittenTextReadsBackToTheSameInstant) {
  for (int64_t fraction : {0, 1, 10, 1'234'567, 9'999'999})
    for (int offset : {-720, -90, 0, 330, 840}) {
      DateTime t = Utc(2031, 3, 30, 1, 59, 59, fraction);
      // The reader is given offset 0, whatever offset the text was written with, so the instant
      // survives only through the offset in the text itself.
      auto back = ReadDateTime(WriteDateTime(t, offset), 0);
      ASSERT_TRUE(back);
      EXPECT_EQ(back->Ticks, t.Ticks) << fraction << " " << offset;
    }
}
