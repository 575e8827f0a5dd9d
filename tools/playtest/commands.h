#pragma once
// The driver's commands, one a line; "#" starts a comment. Each answers with one line of
// JSON: {"ok":true, ...} or {"ok":false,"error":"..."}.
//   wait SECONDS              game time passes
//   tap TARGET                press and release
//   hold TARGET SECONDS       press, hold, release
//   drag X,Y X,Y              press, move in steps, release
//   wheel STEPS               mouse wheel at the screen's centre
//   pinch RATIO               two fingers spread (>1) or close (<1) around the centre
//   back                      the back key
//   focus TARGET              brings the target into view
//   away MINUTES              to the background, the clock moves on (or back), and return
//   shot FILE                 the screen as a PNG
//   state                     reports the game's state
//   tutorial [STEP]           plays the running tutorial to its end (or until STEP is
//                             current), as a player who taps where the hand points and
//                             through the dialogue
//   bench SECONDS             medians of step and frame times, draw calls, triangles, dogs
//   crowd TIMES               for measuring: each arriving dog brings TIMES - 1 more
//   timed COMMAND ...         runs the command with every frame drawn; adds its millis
//                             and its longest frame
#include <optional>
#include <string>
#include <vector>

namespace playtest {

class Session;

struct Command {
  std::string name;
  std::vector<std::string> args;
};

// None for a blank line or a comment.
std::optional<Command> ParseCommandLine(const std::string& line);

struct Answer {
  bool ok = true;
  std::string json;  // one line, without the newline
};

// Runs the command through the session's real input path and answers it.
Answer Execute(Session& session, const Command& command);

// {"ok":false,"error":...} for a failure outside any command (a boot that failed).
std::string FailureJson(const std::string& error);

}  // namespace playtest
