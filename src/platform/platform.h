#pragma once
// The real platform: an SDL2 window with an OpenGL ES 3.0 context (or SDL's offscreen
// driver for the play-test driver), input, audio, settings files and the device. This is
// the only code that includes SDL or OpenGL.
#include <memory>
#include <string>

#include "engine/device/audio.h"
#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "engine/graphics/draw_list.h"

namespace engine {
class Runtime;
}

namespace platform {

struct Options {
  int width = 540, height = 960;
  std::string dataFolder;  // empty: the user's data folder for the game
  bool offscreen = false;  // no window: the play-test driver
  bool editor = false;
  std::string title = "Dog Park";
};

class Platform {
 public:
  virtual ~Platform() = default;
  // Fails with a sentence that says what to do (no display, no GL, data folder locked).
  static std::unique_ptr<Platform> Create(const Options& options, std::string& error);

  virtual engine::IDevice& Device() = 0;
  virtual engine::ISettingsStore& Settings() = 0;
  virtual engine::IAudioDevice& Audio() = 0;
  virtual engine::IRenderer& Renderer() = 0;
  // The folder of assets/, found beside the executable.
  virtual std::string AssetRoot() const = 0;

  // Binds to a runtime: screen size, input, decoders for the asset store, settings flush
  // at the end of each frame, app events.
  virtual void Attach(engine::Runtime& runtime) = 0;
  // Reads window and input events into the runtime; false when the player closed the
  // game or a quit signal came.
  virtual bool PumpEvents() = 0;
  // Shows the frame drawn this step.
  virtual void Present() = 0;
  virtual bool Minimised() const = 0;
};

}  // namespace platform
