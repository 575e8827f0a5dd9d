#include "data/tables/localization_table.h"

#include <gtest/gtest.h>

#include "data/tables/table_game_state.h"
#include "engine/core/runtime.h"

using namespace dogpark;

namespace {
const char* kTexts = R"({
  "Hello": {"EN": "Hi[r]there", "ZH_TW": "你好[r][r]啊", "ZH_CH": "你好", "JP": "こんにちは[R]"}
})";

LocalizationTable BuildFor(eLanguage device) {
  TableGameState::Current().NowLanguage = [device] { return device; };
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
    engine::Runtime run;
    LocalizationTable table = BuildFor(c.language);
    EXPECT_EQ(table.LocalizationText("Hello"), c.text);
    EXPECT_EQ(table.LocalizationText("Missing"), "");
    EXPECT_EQ(LocalizationTable::DefaultFont(), c.font);
    EXPECT_EQ(LocalizationTable::SdfDefaultFont(), std::string(c.font) + " SDF");
    EXPECT_EQ(table.TextZH_TW("Hello"), "你好[r][r]啊");
  }
}

TEST(LocalizationTable, LanguageIsFixedWhenTheTableIsBuilt) {
  engine::Runtime run;
  EXPECT_EQ(LocalizationTable::language(), eLanguage::EN);
  LocalizationTable table = BuildFor(eLanguage::ZH_CH);
  TableGameState::Current().NowLanguage = [] { return eLanguage::JP; };
  EXPECT_EQ(LocalizationTable::language(), eLanguage::ZH_CH);
  EXPECT_EQ(table.LocalizationText("Hello"), "你好");
  // An empty table leaves the run's language alone.
  LocalizationTable empty;
  EXPECT_EQ(LocalizationTable::language(), eLanguage::ZH_CH);
}
