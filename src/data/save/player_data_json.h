#pragma once
// The saved game as one JSON text, and back.
//
// Writing: one compact object (no spaces or line breaks), every member always, in the
// order of the records' Fields; nested records as objects in their own order; maps as
// objects in insertion order; the dog list as an array; integers and enumerations as
// numbers, booleans as true and false, money as its decimal text, times as date-time text
// (date_time_text.h) at the given local offset.
//
// Reading: a new-game record first, then each member found replaces its own (exact name
// first, else one that differs only in letter case); unknown members are skipped and
// absent ones keep their new-game value. Map entries start from their record's new
// values. Text members always hold text here (empty when unset), so null is never written;
// a null text member reads as empty text.
//
// A text that cannot be trusted fails the read with SaveReadError, naming the member:
// not JSON or not an object, a member of the wrong kind or out of its range (a 32-bit
// whole number beyond a billion either way, which leaves the game's sums room), a date-time
// that is not one, a money member (Money, MoneyPer) that is not a decimal number, money or
// gems below zero, null where a nested record, a map, a map entry or the dog list belongs,
// or nesting far deeper than any saved game's. An empty text, only spaces, or a bare null
// yields no record at all (null), which is no error.

#include <memory>
#include <stdexcept>
#include <string>

#include "data/save/player_data.h"

namespace dogpark {

class SaveReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string WritePlayerData(const PlayerData& data, int offsetMinutes);

// Needs a running Runtime: the new-game record reads the clock.
std::unique_ptr<PlayerData> ReadPlayerData(const std::string& text, int localOffsetMinutes);

}  // namespace dogpark
