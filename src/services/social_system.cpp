/*
 * Sets a started flag in a state object held by the current Runtime, where IsInitialized reads it
 * back.
 */
#include "services/social_system.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace dogpark {
namespace {
struct SocialState {
  bool initialized = false;
};
}  // namespace

bool SocialSystem::IsInitialized() { return engine::Runtime::Current().Service<SocialState>().initialized; }

// A repeated call leaves the flag true and merely logs again.
void SocialSystem::Init() {
  engine::Runtime::Current().Service<SocialState>().initialized = true;
  engine::Log::Info("SocialSystem: started locally; no account is connected");
}

}  // namespace dogpark
