#include "data/tables/table_game_state.h"

#include "data/tables/localization_table.h"
#include "engine/core/runtime.h"

namespace dogpark {

namespace {
struct Slot {
  TableGameState state{
      [] { return 0; },
      [](const std::string&) { return false; },
      [] { return eLanguage::EN; },
  };
};
}  // namespace

TableGameState& TableGameState::Current() { return engine::Runtime::Current().Service<Slot>().state; }

}  // namespace dogpark
