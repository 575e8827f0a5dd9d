#pragma once
// The saved game's date-time text: "2024-05-01T13:45:10.25+08:00".
//   date, "T", time; then, only when the second has a fraction, "." and one to seven digits
//   of it in 100 ns units without trailing zeros; then the local offset as +hh:mm or -hh:mm
//   ("+00:00" for UTC itself).
//   The minimum date-time (an end time never set) has no offset: "0001-01-01T00:00:00".
// A time is an instant: the offset only says how it was shown where it was written, so a
// save read in another time zone, or across a change to daylight saving, keeps every
// instant and every duration.
#include <optional>
#include <string>

#include "engine/core/clock.h"

namespace dogpark {

// The text of `time` shown at `offsetMinutes` from UTC.
std::string WriteDateTime(engine::DateTime time, int offsetMinutes);

// The instant of a date-time text; null for anything else. "Z" means UTC. A text without
// an offset was written as a local time and is read at `localOffsetMinutes`, but never
// before the minimum date-time, and the minimum's own text is the minimum in every zone.
// Up to seven fraction digits count; more are ignored.
std::optional<engine::DateTime> ReadDateTime(const std::string& text, int localOffsetMinutes);

}  // namespace dogpark
