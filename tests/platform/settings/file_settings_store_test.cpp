/*
 * Checks a settings store that keeps each key in a file of its own inside one folder. Values set
 * are visible to reads at once but stay pending until Flush or the closing of the store writes
 * them, by way of a temporary file renamed over the old one. FaultyFileOps stands in for the file
 * system where a test needs to record renames or make a step fail. An open store holds a lock on
 * its folder, so the tests close one store before they expect another to open there.
 */
#include "platform/settings/file_settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "support/faulty_file_ops.h"
#include "support/temp_folder.h"

using platform::FileResult;
using platform::FileSettingsStore;
using testing_support::FaultyFileOps;
using testing_support::ReadAll;
using testing_support::TempFolder;
using testing_support::WriteAll;

namespace {

std::unique_ptr<FileSettingsStore> OpenStore(const std::string& folder,
                                             std::shared_ptr<platform::IFileOps> ops = nullptr) {
  std::string error;
  auto store = FileSettingsStore::Open(folder, error, std::move(ops));
  EXPECT_TRUE(store) << error;
  return store;
}

// The quiet flag belongs to the whole log, not to one test. TearDown also runs after a failed
// ASSERT, so the flag does not leak into later tests.
class QuietLog : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetQuiet(true); }
  void TearDown() override { engine::Log::SetQuiet(false); }
};

}  // namespace

using SettingsStore = QuietLog;

TEST_F(SettingsStore, ValuesSurviveAReopenAndHandWrittenFilesReadAsText) {
  TempFolder dir;
  {
    // This store lives in its own block, because the folder can be opened again only after it is
    // destroyed.
    auto store = OpenStore(dir.Path());
    store->SetInt("IsMuteBGM", 1);
    store->SetInt("Negative", -42);
    store->SetString("NowLanguage", "JP");
    store->SetString("Tricky", "#int 5\nnot a number");  // looks like a marker, stays text
    store->SetString("Empty", "");
    store->SetString("Gone", "soon");
    ASSERT_TRUE(store->Flush());
    // Deleted after the flush, so a file for the key already exists and the closing store has to
    // remove it.
    store->DeleteKey("Gone");
    EXPECT_FALSE(store->HasKey("Gone"));
  }  // closing writes what is pending
  WriteAll(dir / "GameSave1", R"({"FeatureTip":31,"Money":"1000000"})");
  WriteAll(dir / "HandNumber", "7\n");
  // A leftover has the name of its target with a dot in front and .tmp behind. Opening the store
  // removes it and leaves the whole GameSave1 beside it as it was.
  WriteAll(dir / ".GameSave1.tmp", R"({"FeatureTip":31,"Mon)");  // a write a kill cut off

  auto store = OpenStore(dir.Path());
  EXPECT_EQ(store->GetInt("IsMuteBGM"), 1);
  EXPECT_EQ(store->GetInt("Negative"), -42);
  EXPECT_EQ(store->GetString("NowLanguage", "ZH_TW"), "JP");
  EXPECT_EQ(store->GetString("Tricky"), "#int 5\nnot a number");
  // An empty string is a stored value and not an absent key, so the default given on the next line
  // must not be used.
  EXPECT_TRUE(store->HasKey("Empty"));
  EXPECT_EQ(store->GetString("Empty", "default"), "");
  EXPECT_FALSE(store->HasKey("Gone"));
  EXPECT_FALSE(std::filesystem::exists(dir / "Gone"));
  EXPECT_EQ(store->GetString("GameSave1"), R"({"FeatureTip":31,"Money":"1000000"})");
  // Text written by hand reads as a number too, and the newline an editor leaves at the end does
  // no harm.
  EXPECT_EQ(store->GetInt("HandNumber"), 7);
  EXPECT_FALSE(std::filesystem::exists(dir / ".GameSave1.tmp"));
  // Mismatched kinds and absent keys read as the default.
  EXPECT_EQ(store->GetInt("NowLanguage", 3), 3);
  EXPECT_EQ(store->GetString("IsMuteBGM", "d"), "d");
  EXPECT_EQ(store->GetInt("ShowRateUs"), 0);
  EXPECT_EQ(store->GetString("Missing", "ZH_TW"), "ZH_TW");
}

TEST_F(SettingsStore, KeysBecomeFileNamesInsideTheFolder) {
  // Escaped bytes become a percent sign and two hex digits. Only a leading dot is escaped, so
  // "../up" turns into %2E, a plain dot, %2F and "up". That keeps key files apart from the dotted
  // temporary names, and escaping the percent sign itself keeps "100%" distinct from a key spelled
  // "100%25".
  struct Case {
    std::string key, file;
  } cases[] = {
      {"GameSave1", "GameSave1"},         {"a.b-c_d", "a.b-c_d"}, {"../up", "%2E.%2Fup"},
      {"/etc/passwd", "%2Fetc%2Fpasswd"}, {".lock", "%2Elock"},   {"100%", "100%25"},
      {"\xE6\x97\xA5", "%E6%97%A5"},
  };
  for (const Case& c : cases) EXPECT_EQ(FileSettingsStore::FileNameOf(c.key), c.file) << c.key;
  EXPECT_THROW(FileSettingsStore::FileNameOf(""), std::invalid_argument);

  TempFolder dir;
  // The store sits one level below the temporary folder, so an unescaped "../up" would land at
  // dir/up, where the check below looks for it.
  auto inner = dir / "data";
  auto store = OpenStore(inner);
  store->SetString("../up", "x");
  ASSERT_TRUE(store->Flush());
  EXPECT_TRUE(std::filesystem::exists(inner + "/%2E.%2Fup"));
  EXPECT_FALSE(std::filesystem::exists(dir / "up"));
  EXPECT_THROW(store->SetInt("", 1), std::invalid_argument);
  // A refused key throws before anything is queued.
  EXPECT_FALSE(store->HasPending());
}

TEST_F(SettingsStore, WritesGoInTheOrderTheKeysWereLastSet) {
  TempFolder dir;
  auto ops = std::make_shared<FaultyFileOps>();
  auto store = OpenStore(dir.Path(), ops);
  ops->renamedTo.clear();  // the write tried at opening
  store->SetString("GameSave1", "a");
  store->SetString("GameSave2", "a");
  store->SetInt("IsLoadBackupData", 1);
  store->SetString("GameSave1", "b");  // set again: now last
  ASSERT_TRUE(store->Flush());
  // One rename for each key, although GameSave1 was set twice: the second set replaces the pending
  // value and moves the key behind the other two.
  EXPECT_EQ(ops->renamedTo, (std::vector<std::string>{"GameSave2", "IsLoadBackupData", "GameSave1"}));
  EXPECT_FALSE(store->HasPending());
  ops->renamedTo.clear();
  EXPECT_TRUE(store->Flush());  // nothing pending: nothing written
  EXPECT_TRUE(ops->renamedTo.empty());
}

// Each step of replacing a file fails, once or from then on. The old file stays whole, a
// later key does not overtake the failed one, and the write is tried again.
TEST_F(SettingsStore, AFailedWriteKeepsTheOldFileAndIsRetried) {
  using Op = FaultyFileOps::Op;
  using Cut = FaultyFileOps::Cut;
  // A failures value of 1 makes the step fail once and then work; -1 makes it fail at every try.
  struct Case {
    Op op;
    int failures;
    Cut cut = Cut::No;
  } cases[] = {{Op::Write, 1},  {Op::Sync, 1},  {Op::Rename, 1},  {Op::Write, 1, Cut::AndFail},
               {Op::Write, -1}, {Op::Sync, -1}, {Op::Rename, -1}, {Op::Write, -1, Cut::AndFail}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "op " << int(c.op) << " failures " << c.failures << " cut "
                                    << int(c.cut));
    TempFolder dir;
    {
      auto first = OpenStore(dir.Path());
      first->SetString("GameSave1", "old");
      ASSERT_TRUE(first->Flush());
    }
    // The raw bytes are kept for comparison, so the test does not depend on how a string is stored
    // in its file.
    const std::string oldFile = ReadAll(dir / "GameSave1");

    auto ops = std::make_shared<FaultyFileOps>();
    auto store = OpenStore(dir.Path(), ops);
    ops->renamedTo.clear();
    // Injected only after opening, so the write tried at opening is not the one that fails. The
    // fault hits only paths with GameSave1 in them, so IsLoadBackupData could be written; that it
    // is missing after the flush shows that the flush stopped at the failed key.
    ops->Inject({.op = c.op, .pathHas = "GameSave1", .times = c.failures, .cut = c.cut});
    // The error count runs on across cases and tests, so only the difference means anything.
    int errorsBefore = engine::Log::ErrorCount();
    store->SetString("GameSave1", "new");
    store->SetInt("IsLoadBackupData", 1);

    EXPECT_FALSE(store->Flush());
    EXPECT_TRUE(store->HasPending());
    EXPECT_EQ(ReadAll(dir / "GameSave1"), oldFile);
    EXPECT_FALSE(std::filesystem::exists(dir / "IsLoadBackupData"));
    EXPECT_FALSE(std::filesystem::exists(dir / ".GameSave1.tmp"));
    EXPECT_EQ(store->GetString("GameSave1"), "new");  // the game sees what it set

    bool second = store->Flush();
    EXPECT_EQ(engine::Log::ErrorCount() - errorsBefore, 1) << "logged once, not at every try";
    // A single fault was used up by the first flush, so the second writes both keys in their old
    // order. With a lasting fault the second flush must leave the folder just as the first did.
    if (c.failures == 1) {
      EXPECT_TRUE(second);
      EXPECT_EQ(ops->renamedTo, (std::vector<std::string>{"GameSave1", "IsLoadBackupData"}));
      EXPECT_FALSE(store->HasPending());
    } else {
      EXPECT_FALSE(second);
      EXPECT_EQ(ReadAll(dir / "GameSave1"), oldFile);
      EXPECT_FALSE(std::filesystem::exists(dir / "IsLoadBackupData"));
    }
  }
}

TEST_F(SettingsStore, TheLockKeepsASecondStoreOffTheFolder) {
  TempFolder dir;
  auto first = OpenStore(dir.Path());
  std::string error;
  // Both stores are in the same process here, so the lock must also refuse a second opening from
  // within.
  EXPECT_EQ(FileSettingsStore::Open(dir.Path(), error), nullptr);
  EXPECT_NE(error.find("already running"), std::string::npos) << error;
  EXPECT_NE(error.find(dir.Path()), std::string::npos) << error;
  first.reset();
  EXPECT_NE(FileSettingsStore::Open(dir.Path(), error), nullptr);
}

TEST_F(SettingsStore, AFolderThatCannotBeMadeIsRefusedWithASentence) {
  TempFolder dir;
  // A plain file stands where a parent folder would be needed, so creating the inner folder has to
  // fail.
  WriteAll(dir / "file", "x");
  std::string error;
  EXPECT_EQ(FileSettingsStore::Open(dir / "file/inner", error), nullptr);
  EXPECT_NE(error.find("--data"), std::string::npos) << error;
}
