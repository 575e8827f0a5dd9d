#pragma once
// The small part of the runtime that low-level headers need, without including it.
#include <memory>

namespace engine {

// Keeps an object alive until the end of the current frame (or frees it now when no
// runtime is running).
void RetireLater(std::shared_ptr<void> object);

}  // namespace engine
