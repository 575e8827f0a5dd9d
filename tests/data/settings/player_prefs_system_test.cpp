/*
 * Checks the device settings, which are static accessors over the settings store, and the flags
 * that live for one run. Stored settings keep a key of their own and fall back to a default when
 * the key is missing, while IsLoading and IsDelete are held in memory. Every test needs a live
 * fixture before the first accessor call, because the accessors work on that fixture's settings
 * and device.
 */
#include "data/settings/player_prefs_system.h"

#include <gtest/gtest.h>

#include "data/game_state_fixture.h"

using namespace dogpark;
using test_support::GameStateFixture;

// Reading a default must not store it: the settings are still empty after all the getters have
// run.
TEST(PlayerPrefsSystem, AFreshInstallReadsItsDefaults) {
  GameStateFixture run;
  EXPECT_FALSE(PlayerPrefsSystem::IsMuteBGM());
  EXPECT_FALSE(PlayerPrefsSystem::IsMuteSound());
  EXPECT_FALSE(PlayerPrefsSystem::IsCloseVibration());
  EXPECT_FALSE(PlayerPrefsSystem::IsLoadBackupData());
  EXPECT_FALSE(PlayerPrefsSystem::ClickedRateUs());
  EXPECT_EQ(PlayerPrefsSystem::ShowRateUs(), 0);
  EXPECT_EQ(PlayerPrefsSystem::NowLanguage(), eLanguage::ZH_TW);
  EXPECT_FALSE(PlayerPrefsSystem::IsLoading());
  EXPECT_FALSE(PlayerPrefsSystem::IsDelete());
  EXPECT_TRUE(run.settings.values.empty());
}

TEST(PlayerPrefsSystem, EachSettingIsStoredUnderItsOwnKey) {
  GameStateFixture run;
  using Flag = std::pair<void (*)(bool), bool (*)()>;
  struct Case {
    const char* key;
    // Setter and getter share one overloaded name. The pointer types in Flag pick the bool
    // overload for first and the one without arguments for second.
    Flag flag;
  } cases[] = {
      {"IsMuteBGM", {&PlayerPrefsSystem::IsMuteBGM, &PlayerPrefsSystem::IsMuteBGM}},
      {"IsMuteSound", {&PlayerPrefsSystem::IsMuteSound, &PlayerPrefsSystem::IsMuteSound}},
      {"IsCloseVibration", {&PlayerPrefsSystem::IsCloseVibration, &PlayerPrefsSystem::IsCloseVibration}},
      {"IsLoadBackupData", {&PlayerPrefsSystem::IsLoadBackupData, &PlayerPrefsSystem::IsLoadBackupData}},
      {"ClickedRateUs", {&PlayerPrefsSystem::ClickedRateUs, &PlayerPrefsSystem::ClickedRateUs}},
  };
  for (const Case& c : cases) {
    c.flag.first(true);
    // The fallback of -1 tells a missing key from a stored 0, so switching a flag off has to write
    // 0 and not remove the key.
    EXPECT_EQ(run.settings.GetInt(c.key, -1), 1) << c.key;
    EXPECT_TRUE(c.flag.second()) << c.key;
    c.flag.first(false);
    EXPECT_EQ(run.settings.GetInt(c.key, -1), 0) << c.key;
    run.settings.SetInt(c.key, 7);  // any stored value but 0 is on
    EXPECT_TRUE(c.flag.second()) << c.key;
  }
  PlayerPrefsSystem::ShowRateUs(3);
  EXPECT_EQ(run.settings.GetInt("ShowRateUs"), 3);
  PlayerPrefsSystem::NowLanguage(eLanguage::JP);
  // The language is kept by name, not by number, so the order of the enum does not matter to
  // stored settings.
  EXPECT_EQ(run.settings.Text("NowLanguage"), "JP");
  EXPECT_EQ(PlayerPrefsSystem::NowLanguage(), eLanguage::JP);
}

TEST(PlayerPrefsSystem, LanguageFollowsTheDeviceAtEveryStart) {
  struct Case {
    const char* device;
    const char* stored;
  } cases[] = {
      {"Chinese", "ZH_TW"},
      {"ChineseTraditional", "ZH_TW"},
      {"ChineseSimplified", "ZH_CH"},
      {"Japanese", "JP"},
      {"English", "EN"},
      {"de", "EN"},
  };
  // One run serves all cases, so every step after the first also shows that the device's language
  // replaces the stored one.
  GameStateFixture run;
  for (const Case& c : cases) {
    run.device.language = c.device;
    PlayerPrefsSystem::SwitchLanguage();
    EXPECT_EQ(run.settings.Text("NowLanguage"), c.stored) << c.device;
  }
}

// A bad stored name gives ZH_TW, the same as a missing key, whereas an unknown device language
// such as "de" gives EN.
TEST(PlayerPrefsSystem, AStoredNameThatIsNoLanguageReadsAsTheDefault) {
  GameStateFixture run;
  run.settings.SetString("NowLanguage", "Klingon");
  EXPECT_EQ(PlayerPrefsSystem::NowLanguage(), eLanguage::ZH_TW);
  EXPECT_EQ(run.logs.Count("NowLanguage \"Klingon\" is no language; ZH_TW is used"), 1);
}

TEST(PlayerPrefsSystem, DeleteAllLeavesTheSaveSlots) {
  GameStateFixture run;
  for (const char* key :
       {"IsMuteBGM", "IsMuteSound", "IsCloseVibration", "IsLoadBackupData", "ShowRateUs", "ClickedRateUs"})
    run.settings.SetInt(key, 1);
  run.settings.SetString("NowLanguage", "EN");
  run.settings.SetString("GameSave1", "{}");
  run.settings.SetString("GameSave2", "{}");
  PlayerPrefsSystem::DeleteAll();
  // Two values left means that all seven settings are gone. IsLoadBackupData goes with them, so
  // the next load starts at GameSave1 again.
  EXPECT_EQ(run.settings.values.size(), 2u);
  EXPECT_TRUE(run.settings.HasKey("GameSave1"));
  EXPECT_TRUE(run.settings.HasKey("GameSave2"));
  EXPECT_TRUE(PlayerPrefsSystem::IsDelete());
  EXPECT_EQ(run.logs.Count("All device settings deleted"), 1);
}

TEST(PlayerPrefsSystem, RunFlagsStartClearInEveryRun) {
  {
    // The inner block ends this run before the next fixture is built; flags that outlived their
    // run would show up as set below.
    GameStateFixture run;
    PlayerPrefsSystem::IsLoading(true);
    PlayerPrefsSystem::IsDelete(true);
  }
  GameStateFixture next;
  EXPECT_FALSE(PlayerPrefsSystem::IsLoading());
  EXPECT_FALSE(PlayerPrefsSystem::IsDelete());
}
