#include "platform/platform.h"

namespace platform {
std::unique_ptr<Platform> Platform::Create(const Options&, std::string& error) {
  error = "not built yet";
  return nullptr;
}
}  // namespace platform
