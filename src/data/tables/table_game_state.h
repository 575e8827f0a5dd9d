#pragma once
// What the tables read of the rest of the game: the saved renovation count and facility
// unlocks (the food trucks' placement list) and the device's language (the localisation
// table, once, when it is built). The game-state interface and the device settings set
// these when they start; until then the tables see a new game on an English device.
#include <functional>
#include <string>

namespace dogpark {

enum class eLanguage : int;

struct TableGameState {
  std::function<int()> RenovateTimes;
  // Asking for a facility's state creates a locked one when it has none.
  std::function<bool(const std::string& trainingId)> IsTrainingUnlocked;
  std::function<eLanguage()> NowLanguage;

  // The running game's; a fresh one (new game, English) when nothing has set it.
  static TableGameState& Current();
};

}  // namespace dogpark
