/*
 * Plain getters and setters over one set of flags held in memory by the current runtime.
 */
#include "foundation/device_prefs.h"

#include "engine/core/runtime.h"

namespace dogpark::device_prefs {
namespace {
struct Values {
  bool muteBGM = false;
  bool muteSound = false;
  bool loading = false;
};
// Returns a reference, so the setters change the shared values; all start as false in a new
// runtime.
Values& Now() { return engine::Runtime::Current().Service<Values>(); }
}  // namespace

bool IsMuteBGM() { return Now().muteBGM; }
void SetIsMuteBGM(bool mute) { Now().muteBGM = mute; }
bool IsMuteSound() { return Now().muteSound; }
void SetIsMuteSound(bool mute) { Now().muteSound = mute; }
bool IsLoading() { return Now().loading; }
void SetIsLoading(bool loading) { Now().loading = loading; }

}  // namespace dogpark::device_prefs
