/*
 * Checks that localised text components set a label's string and font when they start, and that
 * the free helper does the same at once. The fixture stores the language first, then sets the
 * asset root, installs the fonts, supplies a one-row table and loads two font bundles. Each test
 * then adds components, steps one frame where a component is involved, and reads the result back.
 */
#include "data/localization/text_localization.h"

#include <gtest/gtest.h>

#include "data/game_state_fixture.h"
#include "data/settings/player_prefs_system.h"
#include "engine/graphics/text/font.h"
#include "engine/ui/canvas.h"

namespace dogpark {
namespace {

constexpr const char* Table =
    R"({"Hello":{"EN":"Hello[r]park","ZH_TW":"你好","ZH_CH":"你好","JP":"こんにちは"}})";

struct LocalFixture : test_support::GameStateFixture {
  LocalFixture(eLanguage language) {
    PlayerPrefsSystem::NowLanguage(language);
    auto& store = rt.Service<engine::AssetStore>();
    store.SetRoot(DOGPARK_ASSET_DIR);
    engine::InstallFonts(store);
    Tables({{"LocalizationTable", Table}});
    // Loading is a task that needs frames to progress, so each bundle gets up to five steps of 16
    // ms before its result is taken.
    for (eBundle group : {eBundle::Font, eBundle::TMFont}) {
      engine::Task<void> fonts = ResourceStation::asyncPreLoadAllAsset<engine::Font>(group);
      for (int i = 0; i < 5 && !fonts.IsDone(); ++i) rt.Step(0.016f);
      fonts.Result();
    }
  }
};

}  // namespace

TEST(TextLocalization, ALabelTakesItsTextAndTheLanguagesFontAtItsStart) {
  // An empty fontName leaves the choice to the language, while the ZH_CH row names a font and gets
  // that one. An id without a table row gives empty text but still a font. In the EN row, the
  // table's [r] arrives as a newline.
  struct Case {
    eLanguage language;
    const char* id;
    const char* fontName;
    const char* text;
    const char* font;
  } cases[] = {
      {eLanguage::EN, "Hello", "", "Hello\npark", "MultiDisplay-Bold"},
      {eLanguage::JP, "Hello", "", "こんにちは", "GenJyuuGothic-P-Bold"},
      {eLanguage::ZH_CH, "Hello", "MultiDisplay-Bold", "你好", "MultiDisplay-Bold"},
      {eLanguage::EN, "Missing", "", "", "MultiDisplay-Bold"},
  };
  for (const Case& c : cases) {
    LocalFixture f(c.language);
    engine::SceneObject& obj = engine::SceneObject::Create("TextHello");
    auto& label = obj.Add<TextLocalization>();
    label.LocalizationID = c.id;
    label.FontName = c.fontName;
    f.rt.Step(0.016f);  // Start
    EXPECT_EQ(label.text, c.text) << c.id;
    ASSERT_TRUE(label.font) << c.id;
    EXPECT_EQ(label.font->name, c.font);
  }
}

TEST(TextLocalization, WorldTextAndTheHelpersLocaliseToo) {
  LocalFixture f(eLanguage::ZH_TW);
  engine::SceneObject& obj = engine::SceneObject::Create("TextCoin");
  auto& world = obj.Add<engine::WorldText>();
  auto& local = obj.Add<SdfTextLocalization>();
  local.LocalizationID = "Hello";
  f.rt.Step(0.016f);
  EXPECT_EQ(world.text, "你好");
  ASSERT_TRUE(world.font);
  EXPECT_TRUE(world.font->distanceField);

  engine::SceneObject& other = engine::SceneObject::Create("TextOther");
  auto& plain = other.Add<engine::Text>();
  // No frame is stepped after this call, so the helper must fill in the text and font before it
  // returns.
  Local_Text_Font("Hello", &plain);
  EXPECT_EQ(plain.text, "你好");
  ASSERT_TRUE(plain.font);
  EXPECT_EQ(plain.font->name, "GenJyuuGothic-P-Bold");
  EXPECT_NE(LocalizationTableEditorLoad::TableString().find("\"EN\""), std::string::npos);
}

}  // namespace dogpark
