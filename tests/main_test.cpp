// The player's program, run as a player would run it.
#include <gtest/gtest.h>

#include <signal.h>
#include <filesystem>

#include "support/run_program.h"
#include "support/temp_folder.h"

using testing_support::BuiltProgram;
using testing_support::ProgramRun;
using testing_support::RunProgram;

TEST(DogparkProgram, WithoutADisplayItExitsWithASentenceForThePlayer) {
  testing_support::TempFolder data;
  ProgramRun run;
  run.arguments = {BuiltProgram("dogpark"), "--data", data.Path()};
  run.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  auto r = RunProgram(run);
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("Dog Park needs a graphical display"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("xvfb-run"), std::string::npos) << r.err;
}

TEST(DogparkProgram, ABadOptionPrintsTheUsageAndExitsWithTwo) {
  auto r = RunProgram({.arguments = {BuiltProgram("dogpark"), "--no-such-option"}});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("Usage: dogpark"), std::string::npos) << r.err;
}

// On a virtual display: the game runs with no sound device, a second copy is kept off its
// data folder, and a quit signal ends it cleanly.
TEST(DogparkProgram, RunsSilentlyOnAVirtualDisplayAndQuitsOnSignals) {
  testing_support::VirtualDisplay display;
  if (display.Name().empty()) GTEST_SKIP() << "Xvfb is not installed";
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    testing_support::TempFolder data;
    ProgramRun game;
    game.arguments = {BuiltProgram("dogpark"), "--data", data.Path()};
    game.setEnv = {{"DISPLAY", display.Name()}, {"SDL_AUDIODRIVER", "no-such-driver"}};
    game.unsetEnv = {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
#ifdef DOGPARK_TESTS_SANITIZED
    // Past the start-up's loads, which the sanitizers slow: a quit while templates are still
    // on their way leaves their routines behind, and the leak checker names them.
    game.terminateAfterSeconds = 10;
#else
    game.terminateAfterSeconds = 3;
#endif
    game.terminateSignal = signal;

    // The second copy starts while the first holds the folder.
    testing_support::ProgramResult second;
    {
      testing_support::BackgroundProgram first(game);
      for (int i = 0; i < 100 && !std::filesystem::exists(data / ".device-id"); ++i) usleep(50'000);
      ProgramRun again = game;
      again.terminateAfterSeconds = 0;
      second = RunProgram(again);
      EXPECT_EQ(first.Stop(signal), 0);
    }
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.err.find("already running"), std::string::npos) << second.err;

    auto r = RunProgram(game);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("x11 driver"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("runs silent"), std::string::npos) << r.err;
    EXPECT_TRUE(std::filesystem::exists(data / ".device-id"));
  }
}
