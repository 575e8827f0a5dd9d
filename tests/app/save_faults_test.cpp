// The whole game saving through file operations that fail. Whichever step of a save fails,
// once or from then on, on whichever file, the next start finds the old game or the new one,
// whole: never a fresh game and never a record put together from two saves.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/wallet/value_system.h"
#include "engine/core/log.h"
#include "playtest/session.h"
#include "support/faulty_file_ops.h"
#include "support/next_start.h"
#include "support/temp_folder.h"

using testing_support::FaultyFileOps;
using testing_support::NextStartRecord;
using testing_support::ReadAll;
using testing_support::RecordOf;
using testing_support::TempFolder;
using testing_support::WriteAll;

namespace {

constexpr const char* OldSave = R"({"FeatureTip":31,"Money":"1000000","Gem":500})";

playtest::Options OptionsFor(const std::string& folder, std::shared_ptr<platform::IFileOps> files) {
  playtest::Options o;
  o.dataFolder = folder;
  o.assetRoot = DOGPARK_ASSET_DIR;
  o.now = engine::DateTime::ParseIso("2030-01-01T12:00:00Z");
  o.files = std::move(files);
  return o;
}

}  // namespace

TEST(SaveFaults, TheNextStartFindsTheOldOrTheNewGameWhicheverStepFails) {
  using Op = FaultyFileOps::Op;
  using Cut = FaultyFileOps::Cut;
  struct Case {
    Op op;
    const char* file;  // "": every file
    int times;
    Cut cut = Cut::No;
  };
  std::vector<Case> cases;
  for (Op op : {Op::Write, Op::Sync, Op::Rename})
    for (const char* file : {"GameSave1", "GameSave2", "IsLoadBackupData", ""})
      for (int times : {1, -1}) cases.push_back({op, file, times});
  for (const char* file : {"GameSave1", "GameSave2", ""}) {
    cases.push_back({Op::Write, file, -1, Cut::AndFail});
    // A disk that reports a half-written file as done: the other slot still holds it whole.
    cases.push_back({Op::Write, file, 1, Cut::Silently});
  }

  // In full, so that the members a short text leaves out do not take the time of each read.
  const std::string oldRecord = RecordOf(OldSave);
  engine::Log::SetQuiet(true);
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
#ifdef DOGPARK_TESTS_SANITIZED
    if (i % 6 != 0) continue;  // each case boots the whole game, which the sanitizers slow
#endif
    SCOPED_TRACE(testing::Message() << "op " << int(c.op) << " on '" << c.file << "' times " << c.times
                                    << " cut " << int(c.cut));
    TempFolder dir;
    for (const char* slot : {"GameSave1", "GameSave2"}) WriteAll(dir / slot, oldRecord);

    auto ops = std::make_shared<FaultyFileOps>();
    std::string newText;
    {
      std::string error;
      auto session = playtest::Session::Boot(OptionsFor(dir.Path(), ops), error);
      ASSERT_TRUE(session) << error;
      dogpark::ValueSystem::Instance().AddMoney(dogpark::BigNumber(12345), false);
      session->Step(2);
      int errorsBefore = engine::Log::ErrorCount();
      ops->Inject({.op = c.op, .pathHas = c.file, .times = c.times, .cut = c.cut});
      session->Quit();
      // The store holds what the game last saved, whether or not it reached the disk.
      engine::ISettingsStore& settings = session->Platform().Settings();
      newText = settings.GetString(settings.GetInt("IsLoadBackupData") ? "GameSave2" : "GameSave1");
      EXPECT_GT(ops->Injected(), 0) << "the fault was never met";
      if (c.cut != Cut::Silently) {
        EXPECT_GT(engine::Log::ErrorCount(), errorsBefore) << "not logged";
      }
    }  // closing tries once more
    ASSERT_NE(RecordOf(newText), oldRecord);

    const std::string next = NextStartRecord(dir.Path());
    if (c.times == 1) {
      EXPECT_EQ(next, RecordOf(newText)) << "a failure that passes is tried again until the game is saved";
    } else {
      EXPECT_TRUE(next == oldRecord || next == RecordOf(newText)) << next;
    }
    for (const char* f : {".GameSave1.tmp", ".GameSave2.tmp", ".IsLoadBackupData.tmp"})
      EXPECT_FALSE(std::filesystem::exists(dir / f)) << f;
  }
  engine::Log::SetQuiet(false);
}

// A disk that fills in the middle of play: the game keeps running, logs the cause once, keeps
// the old files whole, and writes everything as soon as there is room again.
TEST(SaveFaults, AFullDiskInPlayIsLoggedOnceAndTheSaveLandsWhenThereIsRoom) {
  TempFolder dir;
  for (const char* slot : {"GameSave1", "GameSave2"}) WriteAll(dir / slot, OldSave);
  auto ops = std::make_shared<FaultyFileOps>();
  std::string error;
  auto session = playtest::Session::Boot(OptionsFor(dir.Path(), ops), error);
  ASSERT_TRUE(session) << error;
  session->Step(2);
  const std::string before1 = ReadAll(dir / "GameSave1"), before2 = ReadAll(dir / "GameSave2");

  ops->Inject({.op = FaultyFileOps::Op::Write});
  testing::internal::CaptureStderr();
  for (int i = 0; i < 5; ++i) session->Away(1);  // each a save
  session->Step(60);
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadAll(dir / "GameSave1"), before1);
  EXPECT_EQ(ReadAll(dir / "GameSave2"), before2);
  EXPECT_TRUE(session->Platform().Settings().HasPending());
  size_t first = log.find("No space left on device");
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find("No space left on device", first + 1), std::string::npos) << "logged more than once";

  ops->Heal();
  session->Step(1);
  EXPECT_FALSE(session->Platform().Settings().HasPending());
  EXPECT_NE(ReadAll(dir / "GameSave1"), before1);
  EXPECT_EQ(ReadAll(dir / "GameSave1"), ReadAll(dir / "GameSave2"));
}
