/*
 * Answers the game's questions about the device from values settled at construction, and passes
 * rumble and links on to SDL. The constructor picks the language, then reads or creates the
 * install id through the given IFileOps, which it does not keep. The haptic device is opened only
 * when the first vibration asks for it, and the destructor closes it.
 */
#include "platform/device/sdl_device.h"

#include <SDL.h>

#include <random>

#include "engine/core/log.h"
#include "platform/device/app_info.h"
#include "platform/device/language.h"
#include "platform/settings/file_ops.h"

namespace platform {

SdlDevice::SdlDevice(const DeviceOptions& options, IFileOps& files)
    : dataFolder_(options.dataFolder), editor_(options.editor), offscreen_(options.offscreen) {
  language_ = options.languageOverride.empty() ? LanguageOfLocales(PreferredLocales())
                                               : LanguageOfLocale(options.languageOverride);
  deviceId_ = LoadOrCreateId(dataFolder_, files);
}

SdlDevice::~SdlDevice() {
  if (haptic_) SDL_HapticClose(haptic_);
}

std::string SdlDevice::AppVersion() const { return platform::AppVersion; }
std::string SdlDevice::AppIdentifier() const { return platform::AppIdentifier; }

std::string SdlDevice::LoadOrCreateId(const std::string& folder, IFileOps& files) {
  // Only a stored id of exactly 32 characters is accepted; a missing file or another length, a
  // trailing newline included, leads to a new id.
  if (auto id = files.Read(folder + "/" + DeviceIdFile); id && id->size() == 32) return *id;
  // Not game chance: an install id must differ between installs, so it does not come
  // from the seeded generator.
  std::random_device entropy;
  static const char* hex = "0123456789abcdef";
  std::string id;
  // Four random bits choose each digit: a draw ending in 0x2b gives 11, hence 'b'.
  for (int i = 0; i < 32; ++i) id += hex[entropy() & 15];
  if (auto r = ReplaceFileAtomically(files, folder, DeviceIdFile, id); !r)
    engine::Log::Warning("device: the install id could not be stored: {0}", r.error);
  return id;
}

void SdlDevice::Vibrate(int milliseconds) {
  // Set before the attempt, so a device without rumble is probed once and later calls go straight
  // to the log.
  if (!hapticTried_) {
    hapticTried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
      haptic_ = SDL_HapticOpen(0);
      if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
        SDL_HapticClose(haptic_);
        haptic_ = nullptr;
      }
    }
  }
  if (haptic_ && SDL_HapticRumblePlay(haptic_, 0.5f, static_cast<Uint32>(milliseconds)) == 0) return;
  engine::Log::Debug("vibrate {0} ms", milliseconds);
}

bool SdlDevice::OpenLink(const std::string& url) {
  if (offscreen_) {
    engine::Log::Info("link {0} (not opened without a window)", url);
    return true;
  }
  // SDL hands the link to the desktop's handler directly; no shell sees the text.
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  engine::Log::Warning("could not open {0}: {1}", url, SDL_GetError());
  return false;
}

}  // namespace platform
