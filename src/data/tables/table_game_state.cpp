/*
 * Supplies the TableGameState held in the current runtime's Slot, whose defaults answer zero
 * renovations and every facility locked.
 */
#include "data/tables/table_game_state.h"

#include "engine/core/runtime.h"

namespace dogpark {

namespace {
struct Slot {
  TableGameState state{
      [] { return 0; },
      [](const std::string&) { return false; },
  };
};
}  // namespace

TableGameState& TableGameState::Current() { return engine::Runtime::Current().Service<Slot>().state; }

}  // namespace dogpark
