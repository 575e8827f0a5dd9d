#pragma once
// What `state` reports. Members the game does not provide yet are null; "exceptions" counts
// the failures caught at frame boundaries since the run started.
#include <nlohmann/json_fwd.hpp>

namespace engine {
class Runtime;
}

namespace playtest {

class Session;

void ReportState(Session& session, nlohmann::ordered_json& out);

// What is alive, for leak checks in long runs: scene objects and components, routines,
// scheduled work (timers, per-frame and next-frame calls), top-level tweens, listed
// observers, and the resident memory ("rssKB").
nlohmann::ordered_json LiveCounts(engine::Runtime& runtime);

}  // namespace playtest
