#pragma once
// The desktop platform: SDL2 for the window, input, sound, rumble and links; settings as
// files in the data folder. Platform::Create builds one.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/disposable.h"
#include "platform/device/sdl_device.h"
#include "platform/input/input_translator.h"
#include "platform/platform.h"
#include "platform/settings/file_settings_store.h"
#include "platform/window/video.h"

namespace platform {

// The user's data folder for the game: SDL's preference path.
std::string DefaultDataFolder();

class SdlPlatform : public Platform {
 public:
  static std::unique_ptr<SdlPlatform> Create(const Options& options, std::string& error);
  ~SdlPlatform() override;

  engine::IDevice& Device() override { return *device_; }
  engine::ISettingsStore& Settings() override { return *settings_; }
  engine::IAudioDevice& Audio() override { return *audio_; }
  engine::IRenderer& Renderer() override { return *renderer_; }
  std::string AssetRoot() const override { return assetRoot_; }

  void Attach(engine::Runtime& runtime) override;
  bool PumpEvents() override;
  void Present() override;
  bool Minimised() const override { return background_; }
  void SetBackground(bool background) override;
  void Shutdown() override;
  void WaitForGpu() override;

 private:
  SdlPlatform() = default;
  void UpdateScreen();
  void OnWindowEvent(int event);

  Options options_;
  std::string assetRoot_;
  std::unique_ptr<Video> video_;
  std::shared_ptr<IFileOps> files_;
  std::unique_ptr<FileSettingsStore> settings_;
  std::unique_ptr<SdlDevice> device_;
  std::unique_ptr<engine::IAudioDevice> audio_;
  std::unique_ptr<engine::IRenderer> renderer_;
  InputTranslator input_;
  engine::Runtime* runtime_ = nullptr;
  std::vector<engine::Disposable> hooks_;
  bool background_ = false;
  bool quit_ = false;
  bool shutDown_ = false;
};

}  // namespace platform
