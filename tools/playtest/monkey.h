#pragma once
// The `monkey` command: seeded random input, all through the real input path: taps, double
// taps, holds, drags, wheel turns, back keys, waits and absences. Most taps aim at something
// that would take a tap now, so they reach deep into popups; the rest land anywhere.
// Afterwards it checks what no input may break:
//   exceptions  nothing has thrown, during the run or the checks
//   tutorial    a tutorial left running still plays to its end
//   popups      every open popup closes with its close button or the back key
//   camera      a drag on the park moves the camera
//   earns       the money rises over a minute with no input
//   wallet      money and gems are not negative, and once the count-up has settled equal
//               what the bar shows
#include <nlohmann/json_fwd.hpp>

namespace playtest {

class Session;

// Fills the answer: "actions" by kind, "aimed" (taps and holds at something tappable),
// "minutes" of game time, "popups" (class name to the actions after which it was open),
// "checks" (name to true, or to what went wrong) and, when one failed, "failures". The
// choices follow the session's seed. False when a check failed.
bool Monkey(Session& session, int actions, nlohmann::ordered_json& out);

}  // namespace playtest
