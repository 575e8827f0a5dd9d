/*
 * Checks that building a LocalizationTable with rows fixes the language that lookups and font
 * names use from then on. That language is shared by all tables, so the tests begin with a
 * GameStateFixture, and BuildFor must set the preference before it constructs the table.
 */
#include "data/tables/localization_table.h"

#include <gtest/gtest.h>

#include "data/game_state_fixture.h"
#include "data/settings/player_prefs_system.h"

using namespace dogpark;

namespace {
const char* kTexts = R"({
  "Hello": {"EN": "Hi[r]there", "ZH_TW": "你好[r][r]啊", "ZH_CH": "你好", "JP": "こんにちは[R]"}
})";

LocalizationTable BuildFor(eLanguage device) {
  PlayerPrefsSystem::NowLanguage(device);
  return LocalizationTable(kTexts);
}
}  // namespace

TEST(LocalizationTable, TextOfTheRunsLanguageWithLineBreaks) {
  struct Case {
    eLanguage language;
    const char* text;
    const char* font;
  } cases[] = {
      {eLanguage::EN, "Hi\nthere", "MultiDisplay-Bold"},
      {eLanguage::ZH_TW, "你好\n\n啊", "GenJyuuGothic-P-Bold"},
      {eLanguage::ZH_CH, "你好", "FZHei"},
      {eLanguage::JP, "こんにちは[R]", "GenJyuuGothic-P-Bold"},  // only "[r]" is a marker
  };
  for (const Case& c : cases) {
    test_support::GameStateFixture run;
    LocalizationTable table = BuildFor(c.language);
    EXPECT_EQ(table.LocalizationText("Hello"), c.text);
    EXPECT_EQ(table.LocalizationText("Missing"), "");
    EXPECT_EQ(LocalizationTable::DefaultFont(), c.font);
    EXPECT_EQ(LocalizationTable::SdfDefaultFont(), std::string(c.font) + " SDF");
    // The getter for one language returns the stored text with its markers; only LocalizationText
    // turns "[r]" into line breaks.
    EXPECT_EQ(table.TextZH_TW("Hello"), "你好[r][r]啊");
  }
}

TEST(LocalizationTable, LanguageIsFixedWhenTheTableIsBuilt) {
  test_support::GameStateFixture run;
  EXPECT_EQ(LocalizationTable::language(), eLanguage::EN);
  LocalizationTable table = BuildFor(eLanguage::ZH_CH);
  PlayerPrefsSystem::NowLanguage(eLanguage::JP);
  // The preference changed after the build, yet the language stays as the constructor found it.
  EXPECT_EQ(LocalizationTable::language(), eLanguage::ZH_CH);
  EXPECT_EQ(table.LocalizationText("Hello"), "你好");
  // An empty table leaves the run's language alone.
  LocalizationTable empty;
  EXPECT_EQ(LocalizationTable::language(), eLanguage::ZH_CH);
}
