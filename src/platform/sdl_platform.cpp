#include "platform/sdl_platform.h"

#include <SDL.h>

#include "engine/assets/asset_store.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/device/devices.h"
#include "engine/graphics/graphics.h"
#include "platform/assets/asset_setup.h"
#include "platform/audio/audio_factory.h"
#include "platform/device/app_info.h"
#include "platform/gl_renderer.h"
#include "platform/window/pin_libraries.h"
#include "platform/window/quit_signals.h"

namespace platform {

std::string DefaultDataFolder() {
  char* path = SDL_GetPrefPath("", AppName);
  if (!path) return {};
  std::string folder = path;
  SDL_free(path);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const Options& options, std::string& error) {
  // Our own handlers save before quitting; SDL's would only post a quit event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The mouse and the fingers are separate pointers; no copies in either direction.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
  // First, so that a signal that comes while the window and files are opened still quits
  // in order instead of killing the program.
  InstallQuitSignals();

  std::unique_ptr<SdlPlatform> p(new SdlPlatform());
  p->options_ = options;

  std::vector<std::string> tried;
  p->assetRoot_ = options.assetRoot.empty() ? FindAssetRoot(&tried) : options.assetRoot;
  if (p->assetRoot_.empty()) {
    std::string where;
    for (auto& t : tried) where += (where.empty() ? "" : " or ") + t;
    error = "Dog Park cannot find its assets folder (looked in " + where +
            "). Run the game from its build folder inside the project.";
    return nullptr;
  }

  VideoRequest request{options.width, options.height, options.offscreen, options.title};
  p->video_ = Video::Open(request, error);
  if (!p->video_) return nullptr;
  // Before anything else can fail: a refusal below (a locked data folder) unloads the
  // drivers the window brought in, and their leaks would go unnamed.
  PinLoadedLibraries();

  std::string folder = options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder;
  if (folder.empty()) {
    error = "Dog Park cannot find a folder for its saved game (" + std::string(SDL_GetError()) +
            "). Choose one with --data.";
    return nullptr;
  }
  p->files_ = options.files ? options.files : std::make_shared<PosixFileOps>();
  p->settings_ = FileSettingsStore::Open(folder, error, p->files_);
  if (!p->settings_) return nullptr;

  p->device_ = std::make_unique<SdlDevice>(
      DeviceOptions{folder, options.language, options.editor, options.offscreen}, *p->files_);
  p->audio_ = CreateAudioDevice(options.sound);
  p->renderer_ = std::make_unique<GlRenderer>();
  PinLoadedLibraries();  // and the sound drivers
  p->UpdateScreen();
  engine::Log::Info("Dog Park {0}: data in {1}, assets in {2}, language {3}", AppVersion, folder,
                    p->assetRoot_, p->device_->Language());
  return p;
}

SdlPlatform::~SdlPlatform() {
  for (auto& h : hooks_) h.Dispose();
  // The renderer's GL objects go before the context, the context before SDL.
  renderer_.reset();
  audio_.reset();
  device_.reset();
  settings_.reset();
  video_.reset();
  SDL_Quit();
}

void SdlPlatform::UpdateScreen() {
  glm::ivec2 pixels = video_->DrawablePixels();
  engine::ScreenInfo info;
  info.width = pixels.x;
  info.height = pixels.y;
  // A desktop window has no notch or rounded corners: all of it is safe.
  info.safeArea = {0, 0, pixels.x, pixels.y};
  info.dpi = video_->Dpi();
  if (device_) device_->SetScreen(info);
  if (runtime_) runtime_->Service<engine::Screen>().Set(info);
}

void SdlPlatform::Attach(engine::Runtime& runtime) {
  runtime_ = &runtime;
  runtime.Service<engine::Devices>().Set(device_.get(), settings_.get(), audio_.get());
  UpdateScreen();
  SetUpAssetStore(runtime.Service<engine::AssetStore>(), assetRoot_, *audio_);
  runtime.Service<engine::Graphics>().SetRenderer(renderer_.get());
  runtime.SetTargetFrameRate(60);
  hooks_.push_back(runtime.AddPhaseHook(engine::Phase::Settings, [this] { settings_->Flush(); }));
}

bool SdlPlatform::PumpEvents() {
  WindowMetrics metrics{video_->WindowPoints(), video_->DrawablePixels()};
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (runtime_ && input_.Translate(e, metrics, runtime_->Service<engine::Input>())) continue;
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_WINDOWEVENT:
        OnWindowEvent(e.window.event);
        metrics = {video_->WindowPoints(), video_->DrawablePixels()};
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        SetBackground(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        SetBackground(false);
        break;
      default:
        break;
    }
  }
  if (QuitSignalled()) quit_ = true;
  return !quit_;
}

void SdlPlatform::OnWindowEvent(int event) {
  switch (event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      SetBackground(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      SetBackground(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (runtime_ && !background_) runtime_->SendFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (runtime_ && !background_) runtime_->SendFocus(false);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      UpdateScreen();
      break;
    case SDL_WINDOWEVENT_CLOSE:
      quit_ = true;
      break;
    default:
      break;
  }
}

void SdlPlatform::SetBackground(bool background) {
  if (background == background_ || !runtime_) return;
  background_ = background;
  if (background) {
    // The order a phone uses: focus goes, then the app pauses; the game saves in its pause.
    runtime_->SendFocus(false);
    runtime_->SendPause(true);
    input_.ReleaseAll(runtime_->Service<engine::Input>());
    audio_->PauseAll(true);
    settings_->Flush();
  } else {
    audio_->PauseAll(false);
    runtime_->SendPause(false);
    runtime_->SendFocus(true);
  }
}

void SdlPlatform::Present() { video_->Swap(); }

void SdlPlatform::WaitForGpu() { video_->Finish(); }

void SdlPlatform::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  if (runtime_) runtime_->SendQuit();
  if (!settings_->Flush()) engine::Log::Error("settings: some changes could not be saved before quitting");
}

}  // namespace platform
