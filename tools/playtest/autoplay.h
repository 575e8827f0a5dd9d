#pragma once
// The `autoplay` command: plays on as an attentive player would, seeing only what shows
// (visible buttons, their texts and prices) and acting through real taps at about one a
// second. A new game first plays its tutorial with the tutorial player.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace playtest {

class Session;

// Fills the answer: "minutes" played, "taps", "bought", "collected", "offers", "offersTaken"
// (per offer button), "achievements", "renovations", "milestones" (event to the minute it
// first happened), "grades" (the faces seen per statistic),
// "longestUnaffordableSeconds" and "income" ([minute, income per minute as shown]).
// It stops early once the milestone `until` happens, when one is named.
// False, with "error", when the tutorial could not be finished.
bool Autoplay(Session& session, double minutes, nlohmann::ordered_json& out, const std::string& until = "");

// A price or amount as drawn ("4", "10K", "1.5B"); negative when it is not one.
double ShownAmount(const std::string& text);

}  // namespace playtest
