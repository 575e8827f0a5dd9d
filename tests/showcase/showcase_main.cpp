// The engine's showcase as a program: the real platform, in a window or off screen, and the
// loop. It prints where its button is, one line per click of it, and can draw a set number
// of frames and keep the last as a picture.
//
//   build/showcase                                  a window, until it is closed
//   build/showcase --offscreen --shot park.png      60 frames off screen, then the picture
//   build/showcase --quit-after 5 --shot last.png   five seconds in a window, then the picture
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/graphics/text/font.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "platform/assets/asset_setup.h"
#include "platform/platform.h"
#include "showcase/showcase_scene.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto FrameInterval = std::chrono::microseconds(1'000'000 / 60);
constexpr float FixedStep = 1.0f / 60;
// A picture asked for without a frame count shows the scene a second in: the dog trotting,
// the spray up.
constexpr int DefaultShotFrames = 60;

struct Settings {
  bool offscreen = false;
  std::string shot;
  int frames = 0;
  double quitAfter = 0;
  int width = 540, height = 960;
};

// A data folder of its own, so the showcase never locks or writes the game's.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dogpark-showcase-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

void PrintLine(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);  // a watcher reads the lines as they come
}

// The button's centre in window pixels from the top left, where a pointer clicks it.
void PrintButtonPlace(engine::Runtime& runtime, const showcase::Showcase& show) {
  glm::vec2 centre = show.button->Owner().Get<engine::RectTransform>()->ScreenRect().Center();
  int height = runtime.Service<engine::Screen>().Info().height;
  PrintLine(
      fmt::format("{0} at {1},{2}", showcase::kButtonName, int(centre.x), int(float(height) - centre.y)));
}

bool SaveShot(platform::Platform& p, const std::string& file) {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  if (!p.Renderer().ReadPixels(width, height, rgba)) {
    std::fprintf(stderr, "showcase: no frame was drawn to keep\n");
    return false;
  }
  if (!platform::SavePng(file, width, height, rgba)) {
    std::fprintf(stderr, "showcase: cannot write %s\n", file.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Settings s;
  CLI::App cli{"The engine's showcase: a dog, a fountain and every widget, in a window.", "showcase"};
  cli.add_flag("--offscreen", s.offscreen, "Draw without a window");
  cli.add_option("--shot", s.shot, "Write the last frame drawn as a PNG file when it ends");
  cli.add_option("--frames", s.frames, "End after this many frames, each a 60th of a second of game time")
      ->check(CLI::PositiveNumber);
  cli.add_option("--quit-after", s.quitAfter, "End after this many seconds")->check(CLI::PositiveNumber);
  cli.add_option("--width", s.width, "Window width in pixels")->check(CLI::Range(64, 4096));
  cli.add_option("--height", s.height, "Window height in pixels")->check(CLI::Range(64, 4096));
  CLI11_PARSE(cli, argc, argv);
  if (!s.shot.empty() && s.frames == 0 && s.quitAfter == 0) s.frames = DefaultShotFrames;

  ScratchFolder data;
  platform::Options options;
  options.width = s.width;
  options.height = s.height;
  options.offscreen = s.offscreen;
  options.sound = false;
  options.dataFolder = data.Path();
  options.title = "Dog Park Showcase";
  std::string error;
  auto platform = platform::Platform::Create(options, error);
  if (!platform) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }

  int status = 0;
  {
    engine::Runtime runtime;
    platform->Attach(runtime);
    engine::InstallEngine(runtime);
    engine::InstallFonts(runtime.Service<engine::AssetStore>());
    showcase::Showcase show = showcase::BuildShowcase(runtime, {.print = PrintLine});

    // Counted frames step a fixed time, so that a picture is the same on every run.
    const bool counted = s.frames > 0;
    const auto begin = Clock::now();
    auto last = begin;
    for (int frame = 0; platform->PumpEvents(); ++frame) {
      auto start = Clock::now();
      if (counted && frame >= s.frames) break;
      if (s.quitAfter > 0 && std::chrono::duration<double>(start - begin).count() >= s.quitAfter) break;
      if (platform->Minimised()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        last = Clock::now();
        continue;
      }
      runtime.Step(counted ? FixedStep : std::chrono::duration<float>(start - last).count());
      last = start;
      platform->Present();
      if (frame == 0) PrintButtonPlace(runtime, show);
      if (!counted) std::this_thread::sleep_until(start + FrameInterval);
    }
    if (!s.shot.empty() && !SaveShot(*platform, s.shot)) status = 1;
    platform->Shutdown();
  }
  return status;
}
