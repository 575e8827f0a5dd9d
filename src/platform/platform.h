#pragma once
// The real platform: an SDL2 window with an OpenGL ES 3.0 context (or SDL's offscreen
// driver for the play-test driver), input, audio, settings files and the device. This is
// the only code that includes SDL or OpenGL.
//
// A program creates one Platform, then a Runtime, attaches the runtime and runs the loop:
//   while (platform->PumpEvents()) { if (!platform->Minimised()) { runtime.Step(dt); platform->Present(); } }
//   platform->Shutdown();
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

class IFileOps;

struct Options {
  int width = 540, height = 960;  // the window, in screen points
  std::string dataFolder;         // empty: the user's data folder for the game
  std::string assetRoot;          // empty: the assets folder found beside the executable
  std::string language;           // a locale ("ja", "zh-TW") instead of the device's
  bool offscreen = false;         // no window: the play-test driver
  bool sound = true;              // false: the silent audio device
  bool editor = false;
  std::string title = "Dog Park";
  // The file operations behind the settings and the device id; null: the real ones. A test
  // hands in its own to make a write, sync or rename fail.
  std::shared_ptr<IFileOps> files;
};

class Platform {
 public:
  virtual ~Platform() = default;
  // Fails with a sentence that says what to do (no display, no GL, data folder locked, no
  // assets).
  static std::unique_ptr<Platform> Create(const Options& options, std::string& error);

  virtual engine::IDevice& Device() = 0;
  virtual engine::ISettingsStore& Settings() = 0;
  virtual engine::IAudioDevice& Audio() = 0;
  virtual engine::IRenderer& Renderer() = 0;
  // The folder of assets/, found beside the executable (or given in the options).
  virtual std::string AssetRoot() const = 0;

  // Binds to a runtime: the Devices and Screen services, the asset store's root and
  // decoders, the renderer, settings written at the end of each frame.
  virtual void Attach(engine::Runtime& runtime) = 0;
  // Reads window and input events into the runtime; false when the player closed the
  // game or a quit signal came.
  virtual bool PumpEvents() = 0;
  // Shows the frame drawn this step.
  virtual void Present() = 0;
  // In the background (minimised): nothing is stepped or drawn.
  virtual bool Minimised() const = 0;
  // Going to the background: focus and pause reach the game, held pointers are released,
  // sound pauses and the settings are written. Coming back undoes it in reverse order.
  virtual void SetBackground(bool background) = 0;
  // Tells the game it quits and writes the settings; once, after the loop.
  virtual void Shutdown() = 0;
  // Waits until the GPU has finished the frame (for timing).
  virtual void WaitForGpu() = 0;
};

}  // namespace platform
