// The player's program: options, the real platform, the game and the loop.
#include <malloc.h>
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/command_line.h"
#include "app/game_app.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "platform/platform.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto FrameInterval = std::chrono::microseconds(1'000'000 / 60);
// In the background nothing runs; the loop only looks for the return now and then.
constexpr auto BackgroundPoll = std::chrono::milliseconds(50);

}  // namespace

int main(int argc, char** argv) {
  const auto launch = Clock::now();
  // The boot makes and frees many large buffers (the scenery's meshes grow as they merge).
  // Left to itself malloc soon keeps such buffers in its heap, where the holes they leave
  // between live blocks are never given back; mapped apart, each goes back when freed. The
  // driver's drawing threads need no heaps of their own either.
  mallopt(M_MMAP_THRESHOLD, 512 * 1024);
  mallopt(M_ARENA_MAX, 2);
  std::vector<std::string> arguments(argv + 1, argv + argc);
  app::ParseResult parsed = app::ParseCommandLine(arguments);
  if (parsed.outcome == app::ParseResult::Exit) {
    std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
    return parsed.exitCode;
  }
  const app::CommandLine& cl = parsed.options;

  platform::Options options;
  options.width = cl.width;
  options.height = cl.height;
  options.dataFolder = cl.dataFolder;
  options.language = cl.language;
  options.editor = cl.editor;
  std::string error;
  auto platform = platform::Platform::Create(options, error);
  if (!platform) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }

  int status = 0;
  {
    engine::Runtime runtime;
    if (cl.seed) runtime.Rng().Seed(*cl.seed);
    platform->Attach(runtime);
    app::GameApp game(runtime, app::TheGame());
    game.Start();

    auto last = Clock::now();
    bool failureShown = false;
    bool bootTold = false;
    while (platform->PumpEvents()) {
      if (platform->Minimised()) {
        std::this_thread::sleep_for(BackgroundPoll);
        last = Clock::now();  // time away is not a frame
        continue;
      }
      auto start = Clock::now();
      runtime.Step(std::chrono::duration<float>(start - last).count());
      last = start;
      platform->Present();
      if (!bootTold && game.Booted()) {
        bootTold = true;
        engine::Log::Info(
            "Loaded in {0} ms",
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - launch).count());
      }
      if (!failureShown) {
        if (std::string why = game.BootFailure(); !why.empty()) {
          engine::Log::Error("Dog Park could not start: {0}", why);
          failureShown = true;
          status = 1;
        }
      }
      // While the loading screen shows, a frame is only the next step of the boot: waiting
      // for the display's pace would only hold the game back.
      if (bootTold) std::this_thread::sleep_until(start + FrameInterval);
    }
    platform->Shutdown();
  }
  return status;
}
