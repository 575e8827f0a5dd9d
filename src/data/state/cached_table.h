#pragma once
// A design table that must already be cached, for the few synchronous readers that rely
// on the start-up preload. A single-threaded game cannot block until a load completes, so
// a table that is not there yet is a fault in the start-up order, reported as such.
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

#include "foundation/assets/resource_station.h"

namespace dogpark {

template <DesignTable T>
std::shared_ptr<T> CachedTable() {
  engine::Task<std::shared_ptr<T>> load = ResourceStation::LoadJson<T>();
  if (!load.IsDone())
    throw std::logic_error(
        fmt::format("{0} is not loaded yet: the start-up preload comes first", T::ClassName));
  return load.Result();
}

}  // namespace dogpark
