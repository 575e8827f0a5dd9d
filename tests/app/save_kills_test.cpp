// The play-test driver, which saves through the same platform as the player's program,
// killed at random moments while it saves over and over (each absence is a save). After
// every kill the next start must find a whole game: never a fresh one, never one older
// than the game the killed run started from.
//
// Most of a save's time goes to the game, not to the disk, so every other kill waits for a
// slot's temporary file to appear and strikes a few microseconds later, inside the write,
// sync and rename of the files.
//
// DOGPARK_KILLS=N sets the number of kills (default 12, 3 under the sanitizers);
// DOGPARK_KILL_SEED=N the moments.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "foundation/big_number.h"
#include "support/next_start.h"
#include "support/run_program.h"
#include "support/temp_folder.h"

using testing_support::BuiltProgram;
using testing_support::NextStartRecord;
using testing_support::ReadAll;
using testing_support::TempFolder;
using testing_support::WriteAll;

namespace {
int EnvOr(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

// Waits until a save slot's temporary file has been created `skip + 1` times in the folder
// (or two seconds have passed).
void WaitForSlotWrites(int inotifyFd, int skip) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  alignas(inotify_event) char buffer[4096];
  while (std::chrono::steady_clock::now() < end) {
    pollfd p{inotifyFd, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    ssize_t n = read(inotifyFd, buffer, sizeof buffer);
    for (ssize_t at = 0; at < n;) {
      auto* e = reinterpret_cast<inotify_event*>(buffer + at);
      if (e->len > 0 && std::string(e->name).rfind(".GameSave", 0) == 0 && skip-- == 0) return;
      at += ssize_t(sizeof(inotify_event) + e->len);
    }
  }
}
}  // namespace

TEST(SaveKills, EveryStartAfterAKillFindsAWholeGame) {
#ifdef DOGPARK_TESTS_SANITIZED
  const int kills = EnvOr("DOGPARK_KILLS", 3);  // each boot takes seconds under the sanitizers
#else
  const int kills = EnvOr("DOGPARK_KILLS", 12);
#endif
  const int seed = EnvOr("DOGPARK_KILL_SEED", 1);
  std::mt19937 rng(seed);
  // After the boot, the run only saves: 2 seconds hold about 150 saves of three files each.
  std::uniform_int_distribution<int> killAfterMicros(0, 2'000'000);
  std::uniform_int_distribution<int> skipWrites(0, 40), strikeMicros(0, 200);

  TempFolder dir, work;
  for (const char* slot : {"GameSave1", "GameSave2"})
    WriteAll(dir / slot, R"({"FeatureTip":31,"Money":"1000000","Gem":500})");
  {
    std::ofstream script(work / "saves.txt");
    script << "state\n";
    for (int i = 0; i < 5000; ++i) script << "away 0\nwait 0.1\n";
  }
  testing_support::ProgramRun run;
  run.arguments = {BuiltProgram("playtest"), "--data", dir.Path(), work / "saves.txt"};
  run.outputFile = work / "out.txt";

  int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, dir.Path().c_str(), IN_CREATE), 0);

  dogpark::BigNumber lastMoney(0);
  int midWrite = 0, betweenSlots = 0;
  for (int k = 0; k < kills; ++k) {
    SCOPED_TRACE(testing::Message() << "kill " << k << " of seed " << seed);
    {
      testing_support::BackgroundProgram game(run);
      // Until the boot is over and the first command has answered.
      for (int i = 0; i < 600 && ReadAll(work / "out.txt").find('\n') == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      if (k % 2 == 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicros(rng)));
      } else {
        char drain[4096];
        while (read(watch, drain, sizeof drain) > 0) {
        }
        WaitForSlotWrites(watch, skipWrites(rng));
        std::this_thread::sleep_for(std::chrono::microseconds(strikeMicros(rng)));
      }
      EXPECT_EQ(game.Stop(SIGKILL), 128 + SIGKILL) << "the run ended before it was killed";
    }
    if (std::filesystem::exists(dir / ".GameSave1.tmp") || std::filesystem::exists(dir / ".GameSave2.tmp"))
      ++midWrite;
    if (ReadAll(dir / "GameSave1") != ReadAll(dir / "GameSave2")) ++betweenSlots;

    std::string next = NextStartRecord(dir.Path());
    EXPECT_FALSE(std::filesystem::exists(dir / ".GameSave1.tmp")) << "a start clears what a kill left";
    ASSERT_EQ(next.rfind("no ", 0), std::string::npos) << next;
    auto record = nlohmann::json::parse(next);
    EXPECT_EQ(record["FeatureTip"], 31) << "a fresh game";
    dogpark::BigNumber money = dogpark::BigNumber::Parse(record["Money"].get<std::string>());
    // Nothing is bought, so money only grows: less would be a game older than the old one.
    EXPECT_GE(money, lastMoney) << next;
    EXPECT_GE(money, dogpark::BigNumber(1000000)) << next;
    lastMoney = money;
  }
  close(watch);
  std::printf("%d kills: %d in the middle of a write, %d between the two slots\n", kills, midWrite,
              betweenSlots);
}
