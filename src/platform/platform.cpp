/*
 * Binds the abstract factory to SdlPlatform, so callers need only the interface.
 */
#include "platform/platform.h"

#include "platform/sdl_platform.h"

namespace platform {

std::unique_ptr<Platform> Platform::Create(const Options& options, std::string& error) {
  return SdlPlatform::Create(options, error);
}

}  // namespace platform
