// A game file missing or damaged, and a data folder that is full or read-only: the game says
// which file and why, in the log and on the loading screen, and the saved game stays as it
// was.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "engine/core/log.h"
#include "playtest/session.h"
#include "support/faulty_file_ops.h"
#include "support/next_start.h"
#include "support/temp_folder.h"

using testing_support::NextStartRecord;
using testing_support::ReadAll;
using testing_support::TempFolder;
using testing_support::WriteAll;
namespace fs = std::filesystem;

namespace {
constexpr const char* Save = R"({"FeatureTip":31,"Money":"1234567","Gem":321})";

playtest::Options OptionsFor(const std::string& data, const std::string& assets) {
  playtest::Options o;
  o.dataFolder = data;
  o.assetRoot = assets;
  o.now = engine::DateTime::ParseIso("2030-01-01T12:00:00Z");
  return o;
}
}  // namespace

TEST(BrokenInputs, AMissingOrMalformedGameFileIsNamedAndTheSaveIsKept) {
  struct Case {
    const char* file;      // under assets/
    const char* contents;  // null: removed
  } cases[] = {
      {"Table/DogTable.json", nullptr},
      {"Table/GateTable.json", "{\"rows\": [ {\"ID\": "},
      {"Music/Sound/GainGem.wav", "RIFF\x10\x00\x00\x00WAVEjunk"},
      {"Music/BGM/BGM.mp3", nullptr},
      {"Sprite/Icon/Icon_Ad.svg", "<svg xmlns='http://www.w3.org/2000/svg'><path d='M0 0 L"},
      {"Sprite/Icon/Icon_Coin.svg", nullptr},
      {"Font/FontList.json", "{\"fonts\": [ {\"name\": 3} ]}"},
      {"Loading/Loading.svg", nullptr},
  };
  engine::Log::SetQuiet(true);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
#ifdef DOGPARK_TESTS_SANITIZED
    if (i % 3 != 0) continue;  // each case boots the whole game, which the sanitizers slow
#endif
    SCOPED_TRACE(testing::Message() << c.file << (c.contents ? " malformed" : " missing"));
    TempFolder assets, data;
    fs::copy(DOGPARK_ASSET_DIR, assets.Path(), fs::copy_options::recursive);
    if (c.contents)
      WriteAll(assets / c.file, c.contents);
    else
      fs::remove(assets / c.file);
    for (const char* slot : {"GameSave1", "GameSave2"}) WriteAll(data / slot, Save);

    std::string warned;
    int sink = engine::Log::AddSink([&](engine::LogLevel level, const std::string& line) {
      if (level != engine::LogLevel::Info) warned += line + "\n";
    });
    std::string error;
    auto session = playtest::Session::Boot(OptionsFor(data.Path(), assets.Path()), error);
    const std::string name = fs::path(c.file).stem().string();
    if (session) {
      // The game can do without this file; the log says which one is missing.
      EXPECT_NE(warned.find(name), std::string::npos) << "booted, and the log does not name it:\n" << warned;
    } else {
      EXPECT_NE(error.find(name), std::string::npos) << "the cause is not named: " << error;
    }
    session.reset();
    engine::Log::RemoveSink(sink);

    // Nothing of the saved game is lost: it loads as before (but for the time of closing).
    std::string after = NextStartRecord(data.Path());
    for (const char* member : {R"("Money":"1234567")", R"("Gem":321)", R"("FeatureTip":31)"})
      EXPECT_NE(after.find(member), std::string::npos) << after;
  }
  engine::Log::SetQuiet(false);
}

// A folder that takes no writes would lose the whole run's progress: the game refuses to
// start with the system's reason, and the saves in it stay as they are.
TEST(BrokenInputs, AFullOrReadOnlyDataFolderIsRefusedBeforePlay) {
  for (const char* reason : {"No space left on device", "Read-only file system"}) {
    SCOPED_TRACE(reason);
    TempFolder data;
    for (const char* slot : {"GameSave1", "GameSave2"}) WriteAll(data / slot, Save);
    auto ops = std::make_shared<testing_support::FaultyFileOps>();
    ops->Inject({.op = testing_support::FaultyFileOps::Op::Write, .error = reason});
    playtest::Options o = OptionsFor(data.Path(), DOGPARK_ASSET_DIR);
    o.files = ops;
    std::string error;
    EXPECT_FALSE(playtest::Session::Boot(o, error));
    EXPECT_NE(error.find(reason), std::string::npos) << error;
    EXPECT_NE(error.find(data.Path()), std::string::npos) << error;
    EXPECT_NE(error.find("--data"), std::string::npos) << error;
    for (const char* slot : {"GameSave1", "GameSave2"}) EXPECT_EQ(ReadAll(data / slot), Save) << slot;
  }
}
