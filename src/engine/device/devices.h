#pragma once
// The devices that the platform (or a test) hands to the game, kept by the runtime as a
// service: `runtime.Service<Devices>().Settings()`. The platform owns them and outlives the
// runtime's use of them.
#include <stdexcept>

#include "engine/device/audio.h"
#include "engine/device/device.h"
#include "engine/device/settings.h"

namespace engine {

class Devices {
 public:
  void Set(IDevice* device, ISettingsStore* settings, IAudioDevice* audio) {
    device_ = device;
    settings_ = settings;
    audio_ = audio;
  }
  // Each throws when no platform has handed the device in.
  IDevice& Device() const { return Need(device_, "device"); }
  ISettingsStore& Settings() const { return Need(settings_, "settings store"); }
  IAudioDevice& Audio() const { return Need(audio_, "audio device"); }

 private:
  template <typename T>
  static T& Need(T* p, const char* what) {
    if (!p) throw std::logic_error(std::string("no ") + what + " was handed to the runtime");
    return *p;
  }
  IDevice* device_ = nullptr;
  ISettingsStore* settings_ = nullptr;
  IAudioDevice* audio_ = nullptr;
};

}  // namespace engine
