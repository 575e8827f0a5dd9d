#pragma once
// What the tables read of the saved game: the renovation count and facility unlocks (the
// food trucks' placement list). The game-state interface sets these when it starts; until
// then the tables see a new game.
#include <functional>
#include <string>

namespace dogpark {

struct TableGameState {
  std::function<int()> RenovateTimes;
  // Asking for a facility's state creates a locked one when it has none.
  std::function<bool(const std::string& trainingId)> IsTrainingUnlocked;

  // The running game's; a fresh one (new game) when nothing has set it.
  static TableGameState& Current();
};

}  // namespace dogpark
