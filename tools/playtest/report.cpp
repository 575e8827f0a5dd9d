#include "playtest/report.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "playtest/session.h"

namespace playtest {

void ReportState(Session&, nlohmann::ordered_json& out) {
  // The order of the driver's documented members; those the game does not have yet are null.
  for (const char* member : {"money", "shownMoney", "gems", "shownGems", "dogs", "popups", "teaching", "hand",
                             "texts", "tappable"})
    out[member] = nullptr;
  out["exceptions"] = engine::Log::ExceptionCount();
  out["save"] = nullptr;
}

}  // namespace playtest
