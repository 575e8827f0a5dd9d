#pragma once
// What `state` reports. Members the game does not provide yet are null; "exceptions" counts
// the failures caught at frame boundaries since the run started.
#include <nlohmann/json_fwd.hpp>

namespace playtest {

class Session;

void ReportState(Session& session, nlohmann::ordered_json& out);

}  // namespace playtest
