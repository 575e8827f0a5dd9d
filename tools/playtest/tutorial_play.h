#pragma once
// The `tutorial` command: plays the running tutorial to its end as a new player would,
// knowing only what shows. While the pointing hand shows it taps at the fingertip; while
// the dialogue shows it taps the line; otherwise it waits.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace playtest {

class Session;

// Fills the answer: "seconds" of game time played, "taps", "steps" (the tutorial steps in
// the order they became current), "done" (no step current at the end) and, when it gave up,
// "stuck" (the step that waited) with "error". False when it gave up.
// With stopAt, it stops as soon as that step becomes current, before acting on it.
bool PlayTutorial(Session& session, nlohmann::ordered_json& out, const std::string& stopAt = "");

}  // namespace playtest
