#include "data/save/player_data.h"

#include "engine/core/runtime.h"

namespace dogpark {

namespace {
engine::DateTime Now() { return engine::Runtime::Current().WallClock().Now(); }
}  // namespace

Profit2XValueState::Profit2XValueState() : Profit2XEndTime(Now()), GetGemEndTime(Profit2XEndTime) {}

// One reading of the clock for all three, so a new game's times are equal.
PlayerData::PlayerData() : CloseAppTime(Now()) {
  Profit2XValueState.Profit2XEndTime = CloseAppTime;
  Profit2XValueState.GetGemEndTime = CloseAppTime;
}

}  // namespace dogpark
