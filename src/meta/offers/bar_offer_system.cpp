#include "meta/offers/bar_offer_system.h"

#include <stdexcept>

#include "foundation/assets/resource_station.h"

namespace dogpark {

void BarOfferSystem::Init() { InitAsync(); }

engine::Task<void> BarOfferSystem::InitAsync() {
  engine::Task<std::shared_ptr<dogpark::ValueTable>> load = ResourceStation::LoadJson<dogpark::ValueTable>();
  ValueTable = co_await load;
  SetStateFirstTime();
}

const ValueTable& BarOfferSystem::Values() const {
  if (!ValueTable) throw std::logic_error("a bar offer is used before Init");
  return *ValueTable;
}

}  // namespace dogpark
