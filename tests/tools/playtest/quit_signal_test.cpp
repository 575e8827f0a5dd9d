// The driver is left running long commands (an hour of autoplay, a day of waiting); a quit
// signal must still end it promptly, with the game saved as a closing game saves it.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <thread>

#include "support/run_program.h"
#include "support/temp_folder.h"

using testing_support::ReadAll;

TEST(PlaytestQuitSignal, EndsALongCommandAndSaves) {
  testing_support::TempFolder dir, work;
  for (const char* slot : {"GameSave1", "GameSave2"})
    testing_support::WriteAll(dir / slot, R"({"FeatureTip":31,"Money":"1000000","Gem":500})");
  testing_support::WriteAll(work / "script.txt", "state\nwait 86400\nstate\n");
  testing_support::ProgramRun run;
  run.arguments = {testing_support::BuiltProgram("playtest"), "--data", dir.Path(), work / "script.txt"};
  run.setEnv = {{"SDL_AUDIODRIVER", "dummy"}};
  run.outputFile = work / "out.txt";
  testing_support::BackgroundProgram driver(run);
  for (int i = 0; i < 1200 && ReadAll(work / "out.txt").find('\n') == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_NE(ReadAll(work / "out.txt").find('\n'), std::string::npos) << "the driver never answered";
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // well into the day's wait

  kill(driver.Pid(), SIGTERM);
  const int status = driver.WaitForExit(30);
  ASSERT_NE(status, -1) << "still waiting out the day after the signal";
  EXPECT_EQ(status, 1) << "a command cut short is not a success";
  const std::string out = ReadAll(work / "out.txt");
  EXPECT_NE(out.find("stopped by a quit signal"), std::string::npos) << out;
  EXPECT_EQ(out.find("\n{\"ok\":true", out.find('\n')), std::string::npos)
      << "a command ran after the signal";
  EXPECT_NE(ReadAll(dir / "GameSave1").find("CloseAppTime"), std::string::npos) << "the quit did not save";
}
