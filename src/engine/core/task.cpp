/*
 * Turns unread task failures into log lines, and waits out a whole list before failing with its
 * first error.
 */
#include "engine/core/task.h"

#include "engine/core/log.h"

namespace engine {

void LogUnobservedTaskFailure(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log::Exception("unobserved task", e.what());
  } catch (...) {
    Log::Exception("unobserved task", "unknown failure");
  }
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
  std::exception_ptr first;
  for (auto& t : tasks) {
    try {
      co_await t;
    } catch (...) {
      // First in list order, not in time; later ones count as observed and go unlogged.
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace engine
