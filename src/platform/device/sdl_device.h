#pragma once
// The device as SDL sees it: language, a random id per install, the screen, the data
// folder, rumble and the desktop's link handler.
#include <string>

#include "engine/device/device.h"

struct _SDL_Haptic;

namespace platform {

class IFileOps;

struct DeviceOptions {
  std::string dataFolder;        // already created and locked
  std::string languageOverride;  // a locale such as "ja" or "zh-TW"; empty: the device's
  bool editor = false;
  // Without a window nobody is there to read a link: it is logged, not handed to the desktop.
  bool offscreen = false;
};

class SdlDevice : public engine::IDevice {
 public:
  SdlDevice(const DeviceOptions& options, IFileOps& files);
  ~SdlDevice() override;

  std::string Language() const override { return language_; }
  std::string DeviceId() const override { return deviceId_; }
  std::string AppVersion() const override;
  std::string AppIdentifier() const override;
  engine::ScreenInfo Screen() const override { return screen_; }
  std::string DataFolder() const override { return dataFolder_; }
  void Vibrate(int milliseconds) override;
  bool OpenLink(const std::string& url) override;
  bool IsEditor() const override { return editor_; }

  // The platform tells the device when the window's size changes.
  void SetScreen(const engine::ScreenInfo& screen) { screen_ = screen; }

  static constexpr const char* DeviceIdFile = ".device-id";

 private:
  static std::string LoadOrCreateId(const std::string& folder, IFileOps& files);

  std::string language_;
  std::string deviceId_;
  std::string dataFolder_;
  bool editor_;
  bool offscreen_;
  engine::ScreenInfo screen_;
  _SDL_Haptic* haptic_ = nullptr;
  bool hapticTried_ = false;
};

}  // namespace platform
