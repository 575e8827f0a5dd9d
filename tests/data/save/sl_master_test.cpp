/*
 * Checks the two stores that hold a saved game as two copies, one store in the device settings and
 * the other in the editor's files. IsLoadBackupData chooses the primary copy: clear means
 * GameSave1, set means GameSave2. A save writes the primary, then the other copy, and flips the
 * flag last; a load tries the primary and falls back to the other. Each test builds its fixture
 * first, since settings, device, clock and log come from it, and then compares the raw texts left
 * behind.
 */
#include "data/save/sl_master.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/game_state_fixture.h"
#include "data/save/editor_master.h"
#include "data/save/player_data_json.h"
#include "data/save/root_master.h"
#include "data/save/text_file.h"
#include "data/settings/player_prefs_system.h"

using namespace dogpark;
using test_support::GameStateFixture;
using Keys = std::vector<std::string>;

namespace {
PlayerData WithGems(int gems) {
  PlayerData d;
  d.Gem = gems;
  return d;
}
// Whole slot texts are compared with this, so it has to write times as the stores do: 8 * 60 is
// 480 minutes, the UTC+8 offset of the fixture's clock.
std::string TextOf(const PlayerData& d) { return WritePlayerData(d, 8 * 60); }

// The ways a slot goes bad; each must make the store use the other slot.
struct Damage {
  const char* what;
  const char* text;  // null: the slot is absent
};
// The last four are well-formed JSON with a member that cannot be read, so parsing alone does not
// find them; the reader has to reject the member too.
const Damage kDamages[] = {
    {"absent", nullptr},
    {"empty", ""},
    {"truncated", R"({"AppVersion":"","CloseAppTime":"2024-05-01T13:4)"},
    {"garbled", "\x01\x02garbage"},
    {"money not a number", R"({"Money":"two hundred"})"},
    {"income not a number", R"({"TrainingValueStates":{"T1":{"MoneyPer":""}}})"},
    {"null record", R"({"MarketingValueState":null})"},
    {"null map", R"({"TrainingValueStates":null})"},
};
}  // namespace

// ---------------------------------------------------------------- the device store

TEST(RootMaster, FirstStartIsANewGameAndWritesNothing) {
  // Two absent slots mean a new game, not damage. Load then returns a default record and leaves
  // the settings as empty as they were.
  GameStateFixture run;
  auto data = RootMaster().Load();
  ASSERT_TRUE(data);
  EXPECT_EQ(*data, PlayerData());
  EXPECT_TRUE(run.settings.values.empty());
  EXPECT_TRUE(run.logs.lines.empty());
}

// The flag is written last and names the slot written last. Starting clear, the first save goes
// GameSave1, GameSave2, flag set; the second goes GameSave2, GameSave1, flag clear.
TEST(RootMaster, EachSaveWritesBothSlotsAndFlipsThePrimary) {
  GameStateFixture run;
  RootMaster store;
  ASSERT_TRUE(store.Save(WithGems(1)));
  EXPECT_EQ(run.settings.Text("GameSave1"), TextOf(WithGems(1)));
  EXPECT_EQ(run.settings.Text("GameSave2"), TextOf(WithGems(1)));
  EXPECT_TRUE(PlayerPrefsSystem::IsLoadBackupData());
  EXPECT_EQ(run.settings.writes, (Keys{"GameSave1", "GameSave2", "IsLoadBackupData"}));

  // Without this the next comparison would still see the first save's three writes.
  run.settings.writes.clear();
  ASSERT_TRUE(store.Save(WithGems(2)));
  // The slot the last save wrote last is written first.
  EXPECT_EQ(run.settings.writes, (Keys{"GameSave2", "GameSave1", "IsLoadBackupData"}));
  EXPECT_EQ(run.settings.Text("GameSave1"), TextOf(WithGems(2)));
  EXPECT_FALSE(PlayerPrefsSystem::IsLoadBackupData());
  EXPECT_EQ(store.Load()->Gem, 2);
}

TEST(RootMaster, UnreadablePrimaryFallsBackWithTheseLogLines) {
  GameStateFixture run;
  // Setting the flag by hand makes GameSave2 the primary without a save, so the fallback here runs
  // from slot 2 to slot 1.
  PlayerPrefsSystem::IsLoadBackupData(true);
  run.settings.SetString("GameSave2", "not json");
  run.settings.SetString("GameSave1", TextOf(WithGems(7)));
  auto data = RootMaster().Load();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->Gem, 7);
  ASSERT_EQ(run.logs.lines.size(), 5u);
  EXPECT_EQ(run.logs.lines[0], "Load Root GameSave2");
  EXPECT_EQ(run.logs.lines[1], "not json");
  // The failure is the one line that also counts as an error. It comes after the raw text that
  // caused it and before the backup is tried.
  EXPECT_EQ(run.logs.errors, (Keys{run.logs.lines[2]}));
  EXPECT_EQ(run.logs.lines[2].rfind("the saved game is not JSON", 0), 0u) << run.logs.lines[2];
  EXPECT_EQ(run.logs.lines[3], "Load Root Backup GameSave1");
  EXPECT_EQ(run.logs.lines[4], TextOf(WithGems(7)));
}

TEST(RootMaster, DamagedPrimaryIsReplacedByTheBackupAndRepairedByTheNextSave) {
  for (const Damage& damage : kDamages) {
    GameStateFixture run;
    // A null text leaves the key out altogether, which differs from storing an empty string.
    if (damage.text) run.settings.SetString("GameSave1", damage.text);
    run.settings.SetString("GameSave2", TextOf(WithGems(5)));
    RootMaster store;
    auto data = store.Load();
    ASSERT_TRUE(data) << damage.what;
    EXPECT_EQ(data->Gem, 5) << damage.what;

    // The repair comes from Save writing both slots: the record loaded from GameSave2 goes back
    // over the damaged GameSave1 as well.
    ASSERT_TRUE(store.Save(*data)) << damage.what;
    EXPECT_EQ(run.settings.Text("GameSave1"), TextOf(WithGems(5))) << damage.what;
    EXPECT_EQ(run.settings.Text("GameSave2"), TextOf(WithGems(5))) << damage.what;
  }
}

TEST(RootMaster, NeitherSlotReadableFailsAndTheTextsCanBeKept) {
  GameStateFixture run;
  run.settings.SetString("GameSave1", R"({"Money":"x"})");
  run.settings.SetString("GameSave2", "");
  RootMaster store;
  // The message itself is checked, so the exception is caught by hand; ADD_FAILURE covers the case
  // where nothing is thrown.
  try {
    store.Load();
    ADD_FAILURE() << "loaded";
  } catch (const SaveLoadError& e) {
    std::string why = e.what();
    EXPECT_NE(why.find("GameSave1: saved game member Money"), std::string::npos) << why;
    EXPECT_NE(why.find("GameSave2: it holds no saved game"), std::string::npos) << why;
  }
  // The empty slot has nothing to keep.
  auto kept = store.CopyDamagedAside();
  ASSERT_EQ(kept, (Keys{run.Path("GameSave1.damaged-20240501-134510.txt")}));
  EXPECT_EQ(ReadTextFile(kept[0]), R"({"Money":"x"})");
  // A second copy in the same second keeps the first.
  EXPECT_EQ(store.CopyDamagedAside(), (Keys{run.Path("GameSave1.damaged-20240501-134510-2.txt")}));
}

// A refused write ends the save at once. If GameSave1 is refused, GameSave2 is not tried and both
// stay old; if GameSave2 is refused, GameSave1 already holds the new text.
TEST(RootMaster, ASlotTheStoreDidNotKeepIsNoSave) {
  struct Case {
    const char* refused;
    bool primaryWritten;
  } cases[] = {{"GameSave1", false}, {"GameSave2", true}};
  for (const Case& c : cases) {
    GameStateFixture run;
    run.settings.SetString("GameSave1", "old");
    run.settings.SetString("GameSave2", "old");
    run.settings.refuse = {c.refused};
    EXPECT_FALSE(RootMaster().Save(WithGems(3))) << c.refused;
    EXPECT_EQ(run.settings.Text("GameSave1"), c.primaryWritten ? TextOf(WithGems(3)) : "old") << c.refused;
    EXPECT_EQ(run.settings.Text("GameSave2"), "old") << c.refused;
    // The flag stays, so the next load still tries the primary first.
    EXPECT_FALSE(run.settings.HasKey("IsLoadBackupData")) << c.refused;
    EXPECT_EQ(run.logs.errors,
              (Keys{std::string("The settings store did not keep ") + c.refused + "; the save is not done"}));
  }
}

// The one save before the delete has set the flag, and it is still set afterwards. IsDelete is
// raised as well.
TEST(RootMaster, DeleteRemovesBothSlotsAndKeepsTheFlag) {
  GameStateFixture run;
  RootMaster store;
  store.Save(PlayerData());
  store.DeleteSave();
  EXPECT_FALSE(run.settings.HasKey("GameSave1"));
  EXPECT_FALSE(run.settings.HasKey("GameSave2"));
  EXPECT_TRUE(PlayerPrefsSystem::IsLoadBackupData());
  EXPECT_TRUE(PlayerPrefsSystem::IsDelete());
}

// ---------------------------------------------------------------- the editor's files

struct EditorRun : GameStateFixture {
  EditorRun() { device.editor = true; }
  std::string File1() { return Path("GameSave1.dat"); }
  std::string File2() { return Path("GameSave2.dat"); }
};

TEST(EditorMaster, ChosenInTheEditorWithFilesInTheDataFolder) {
  EditorRun run;
  // The pointer is held in a variable because the cast below yields a raw pointer into the object
  // it owns.
  auto store = SLMaster::GetSLMaster();
  auto* editor = dynamic_cast<EditorMaster*>(store.get());
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->PathFile1(), run.File1());
  EXPECT_EQ(editor->PathFile2(), run.File2());
  // The choice is made on each call, so clearing the editor mark is enough to get the device store
  // next time.
  run.device.editor = false;
  EXPECT_TRUE(dynamic_cast<RootMaster*>(SLMaster::GetSLMaster().get()));
}

TEST(EditorMaster, SavesBothFilesAndFlipsThePrimary) {
  EditorRun run;
  EditorMaster store;
  // Missing files are a new game here too, and loading does not create them.
  EXPECT_EQ(*store.Load(), PlayerData());
  EXPECT_FALSE(FileExists(run.File1()));
  ASSERT_TRUE(store.Save(WithGems(4)));
  EXPECT_EQ(ReadTextFile(run.File1()), TextOf(WithGems(4)));
  EXPECT_EQ(ReadTextFile(run.File2()), TextOf(WithGems(4)));
  EXPECT_TRUE(PlayerPrefsSystem::IsLoadBackupData());
  // UsePath follows the flag: after one save the primary is the second file.
  EXPECT_EQ(store.UsePath(), run.File2());
  EXPECT_EQ(store.Load()->Gem, 4);
}

TEST(EditorMaster, DamagedOrMissingPrimaryFileFallsBackToTheBackup) {
  for (const Damage& damage : kDamages) {
    EditorRun run;
    if (damage.text) WriteTextFile(run.File1(), damage.text);
    WriteTextFile(run.File2(), TextOf(WithGems(6)));
    EditorMaster store;
    auto data = store.Load();
    ASSERT_TRUE(data) << damage.what;
    EXPECT_EQ(data->Gem, 6) << damage.what;
    // The log line proves that the record came through the fallback and not from the first file.
    EXPECT_EQ(run.logs.Count("Load File Backup " + run.File2()), 1) << damage.what;
    ASSERT_TRUE(store.Save(*data));
    EXPECT_EQ(ReadTextFile(run.File1()), TextOf(WithGems(6))) << damage.what;
  }
}

TEST(EditorMaster, NeitherFileReadableFailsAndTheTextsCanBeKept) {
  EditorRun run;
  // "{" is broken JSON, while "[]" parses but is no object. Both hold text, so both are copied,
  // unlike an empty slot.
  WriteTextFile(run.File1(), "{");
  WriteTextFile(run.File2(), "[]");
  EditorMaster store;
  EXPECT_THROW(store.Load(), SaveLoadError);
  EXPECT_EQ(store.CopyDamagedAside(), (Keys{run.Path("GameSave1.damaged-20240501-134510.txt"),
                                            run.Path("GameSave2.damaged-20240501-134510.txt")}));
  EXPECT_EQ(ReadTextFile(run.Path("GameSave2.damaged-20240501-134510.txt")), "[]");
}

// File counterpart of the refused primary slot: the first write fails, so the backup and the flag
// stay untouched and one error is logged.
TEST(EditorMaster, AFileThatCannotBeWrittenIsNoSave) {
  EditorRun run;
  WriteTextFile(run.File2(), "backup");
  std::filesystem::create_directory(run.File1());  // nothing can replace a folder
  EXPECT_FALSE(EditorMaster().Save(PlayerData()));
  EXPECT_EQ(ReadTextFile(run.File2()), "backup");
  EXPECT_FALSE(run.settings.HasKey("IsLoadBackupData"));
  EXPECT_EQ(run.logs.errors.size(), 1u);
}

TEST(EditorMaster, DeleteRemovesBothFiles) {
  EditorRun run;
  EditorMaster store;
  store.Save(PlayerData());
  store.DeleteSave();
  EXPECT_FALSE(FileExists(run.File1()));
  EXPECT_FALSE(FileExists(run.File2()));
  EXPECT_TRUE(PlayerPrefsSystem::IsDelete());
}
