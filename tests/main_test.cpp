// The player's program, run as a player would run it.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "support/run_program.h"
#include "support/temp_folder.h"
#include "support/x_window.h"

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
    game.terminateAfterSeconds = 3;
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

namespace {
// Processor time the process has used so far, in seconds.
double CpuSeconds(int pid) {
  std::string stat = testing_support::ReadAll("/proc/" + std::to_string(pid) + "/stat");
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  long ticks = 0;
  for (int i = 3; fields >> field && i <= 15; ++i)
    if (i == 14 || i == 15) ticks += std::stol(field);  // user and system time
  return double(ticks) / double(sysconf(_SC_CLK_TCK));
}
// The close times in both save slots, which tell one save from the next. Read from the files
// directly: the running game holds the folder's lock.
std::string SavedCloseTimes(const std::string& folder) {
  std::string times;
  for (const char* slot : {"/GameSave1", "/GameSave2"}) {
    std::string text = testing_support::ReadAll(folder + slot);
    size_t at = text.find("\"CloseAppTime\":");
    times += at == std::string::npos ? "none " : text.substr(at + 16, 33) + " ";
  }
  return times;
}
bool WaitFor(const std::function<bool()>& done, double seconds) {
  for (int i = 0; i < int(seconds * 20); ++i) {
    if (done()) return true;
    usleep(50'000);
  }
  return done();
}
}  // namespace

// In the real window, as a window manager drives it: minimised, the game pauses and saves and
// then uses next to no processor time; restored, it runs again; resized, it carries on; the
// close button quits and saves.
TEST(DogparkProgram, TheWindowPausesWhenMinimisedAndTheCloseButtonQuitsAndSaves) {
  testing_support::VirtualDisplay display;
  if (display.Name().empty()) GTEST_SKIP() << "Xvfb is not installed";
  testing_support::TempFolder data, logs;
  for (const char* slot : {"GameSave1", "GameSave2"})
    testing_support::WriteAll(data / slot, R"({"FeatureTip":31,"Money":"1000000","Gem":500})");
  ProgramRun run;
  run.arguments = {BuiltProgram("dogpark"), "--data", data.Path()};
  run.setEnv = {{"DISPLAY", display.Name()}, {"SDL_AUDIODRIVER", "dummy"}};
  run.unsetEnv = {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  run.errorFile = logs / "err.txt";
  testing_support::BackgroundProgram game(run);
  auto log = [&] { return testing_support::ReadAll(logs / "err.txt"); };

  testing_support::XWindow window;
  ASSERT_TRUE(WaitFor([&] { return window.Find(display.Name(), game.Pid()); }, 30)) << log();
  // The park is up once the start-up has read the offline time and shown the ads as ready.
  ASSERT_TRUE(WaitFor([&] { return log().find("Init Ads Complete") != std::string::npos; }, 60)) << log();
  sleep(2);
  const std::string atStart = SavedCloseTimes(data.Path());

  window.Minimise();
  ASSERT_TRUE(WaitFor([&] { return log().find("profile leave") != std::string::npos; }, 10))
      << "no pause: " << log();
  // The pause logs its notifications before the settings reach the disk.
  EXPECT_TRUE(WaitFor([&] { return SavedCloseTimes(data.Path()) != atStart; }, 10))
      << "minimising did not save";
  const std::string minimised = SavedCloseTimes(data.Path());
  double before = CpuSeconds(game.Pid());
  sleep(2);
  double idle = (CpuSeconds(game.Pid()) - before) / 2;
  EXPECT_LT(idle, 0.05) << "minimised, it still uses " << idle * 100 << "% of a core";

  window.Restore();
  before = CpuSeconds(game.Pid());
  sleep(1);
  EXPECT_GT(CpuSeconds(game.Pid()) - before, 0.1) << "restored, it does not draw";
  window.Resize(480, 720);
  sleep(1);

  window.Close();
  EXPECT_EQ(game.WaitForExit(30), 0) << log();
  const std::string closed = SavedCloseTimes(data.Path());
  EXPECT_NE(closed, minimised) << "closing did not save";
  EXPECT_EQ(log().find("X Error"), std::string::npos) << log();

  // Once more on the same folder, and a quit signal instead of the button.
  run.errorFile = logs / "again.txt";
  testing_support::BackgroundProgram again(run);
  auto logAgain = [&] { return testing_support::ReadAll(logs / "again.txt"); };
  ASSERT_TRUE(WaitFor([&] { return logAgain().find("Init Ads Complete") != std::string::npos; }, 60))
      << logAgain();
  sleep(2);
  EXPECT_EQ(again.Stop(SIGTERM), 0) << logAgain();
  EXPECT_NE(SavedCloseTimes(data.Path()), closed) << "the signal did not save";
}
