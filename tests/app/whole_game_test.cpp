// The whole game, as the play-test driver runs it: boot, play, quit, and start again in the
// same process with the same data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/wallet/value_system.h"
#include "engine/core/clock.h"
#include "foundation/game_system.h"
#include "playtest/session.h"

namespace {

// An unopened file gives an empty string rather than an error, so a slot that was never written
// shows up below as a failed search for its contents.
std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct DataFolder {
  std::filesystem::path path;
  DataFolder() {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folders. Ids get reused, so whatever an earlier process left under this name is
    // removed before the folder is made.
    path = std::filesystem::temp_directory_path() / ("dogpark-whole-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~DataFolder() { std::filesystem::remove_all(path); }
};

playtest::Options OptionsFor(const DataFolder& data) {
  playtest::Options o;
  o.dataFolder = data.path.string();
  o.assetRoot = DOGPARK_ASSET_DIR;
  o.now = engine::DateTime::ParseIso("2030-01-01T12:00:00Z");
  return o;
}

}  // namespace

TEST(WholeGame, QuitsWithBothSlotsWrittenAndStartsAgainFromThem) {
  // Declared before both sessions and so destroyed after them: the second session still has its
  // folder when it quits at the end of the test.
  DataFolder data;
  std::string error;
  {
    auto session = playtest::Session::Boot(OptionsFor(data), error);
    ASSERT_TRUE(session) << error;
    EXPECT_TRUE(dogpark::GameSystem::Instance().StartupDone());
    dogpark::ValueSystem::Instance().AddMoney(1000, false);
    session->Step(playtest::Session::FramesOf(1));
  }  // quits as a player does, and so saves
  std::string slot1 = ReadFile(data.path / "GameSave1"), slot2 = ReadFile(data.path / "GameSave2");
  // The test adds 1000, so the other 200 must come from the fresh game itself.
  EXPECT_NE(slot1.find("\"Money\":\"1200\""), std::string::npos) << slot1;
  EXPECT_EQ(slot1, slot2);

  auto again = playtest::Session::Boot(OptionsFor(data), error);
  ASSERT_TRUE(again) << error;
  EXPECT_EQ(dogpark::ValueSystem::Instance().Money(), dogpark::BigNumber(1200));
}
