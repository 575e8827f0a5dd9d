#pragma once
// Profit2XSystem: the doubled-profit boost. Each take adds Profit2X_Hour hours to its saved
// end time (Profit2XValueState.Profit2XEndTime), so the boost follows the clock, also while
// the app is closed.
//   Available  no boost; no countdown
//   Active     until the saved end time, reporting the remaining seconds; then Available
//
// A take while Available ends Profit2X_Hour hours from now. A take while Active extends the
// end by Profit2X_Hour hours but never beyond Profit2X_MaxHour hours from now, and never
// earlier than it already was (a cap below one take's hours must not cost the player time).
// Worked example with 4 and 12 hours: from Available 4 h; with 3 h left 7 h; with 10 h left
// 12 h; with 12 h left 12 h.
//
// Two readings of "the boost runs": IsAct() follows the clock (fees, pay and food-truck
// earnings double while it holds, the end time itself included), while StateNow() is
// Active follows the state (the incomes per minute, recomputed by the game state at every
// state change). The system links itself into the game state's MetaLink for its lifetime.
//
// The game root makes one, calls Init, registers the game state as its state observer and,
// on every return from the background, calls UpdateCD to re-read the end from the clock.
#include <memory>

#include "data/tables/economy_tables.h"
#include "engine/core/task.h"
#include "meta/cooldown/cd_states.h"

namespace dogpark {

class Profit2XSystem : public CoolDownSystem {
 public:
  Profit2XSystem();
  ~Profit2XSystem() override;

  // The saved end of the boost.
  engine::DateTime EffectTime() override;
  engine::DateTime EndTime() override;
  // Profit2X_Hour: hours that one take adds.
  int AddActTime() override;
  // Loads the value table, then Active if the saved end lies ahead, else Available.
  void Init() override;
  // Available and Active; other values are ignored.
  void SetState(eCoolDownStateNow x) override;
  // One take (see above), then UpdateCD so that a running countdown re-reads the end.
  void AdsActCallBack() override;

  // The global values; set by Init.
  std::shared_ptr<dogpark::ValueTable> ValueTable;

 private:
  engine::Task<void> InitAsync();
};

class Profit2X_Available : public CDStateAvailable {
 public:
  using CDStateAvailable::CDStateAvailable;
};

class Profit2X_Active : public CDStateActive {
 public:
  using CDStateActive::CDStateActive;
  eCoolDownStateNow NextState() const override { return eCoolDownStateNow::Available; }
};

}  // namespace dogpark
