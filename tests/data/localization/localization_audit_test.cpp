// The localisation table against the game that reads it: every text id the code, the tables
// and the interface use is there in all four languages, with the same placeholders, in
// characters the language's font can draw, and short enough for the labels it goes on.
// Each check is first shown to catch its fault on a small bad fixture.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "data/localization/text_localization.h"
#include "data/tables/localization_table.h"
#include "engine/assets/asset_store.h"
#include "engine/core/runtime.h"
#include "engine/graphics/text/font_face.h"
#include "engine/graphics/text/utf8_text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_builders.h"
#include "foundation/assets/resource_station.h"
#include "foundation/game_system.h"
#include "meta/offers/popup_ad_reward_type.h"
#include "playtest/session.h"
#include "ui/hud/canvas_main.h"
#include "ui/hud/canvas_top.h"
#include "ui/popups/achievements/popup_achievements.h"
#include "ui/popups/adx2/popup_adx2.h"
#include "ui/popups/exchange/popup_exchange.h"
#include "ui/popups/gate/popup_gate.h"
#include "ui/popups/manage/popup_manage.h"
#include "ui/popups/newdog/popup_new_dog.h"
#include "ui/popups/offers/popup_ad_reward.h"
#include "ui/popups/offers/popup_ad_sponsor.h"
#include "ui/popups/offline/popup_offline.h"
#include "ui/popups/option/popup_option.h"
#include "ui/popups/training/popup_training.h"
#include "ui/popups/vip/popup_vip_dog.h"
#include "ui/station/ui_station.h"

namespace dogpark {
namespace {

namespace fs = std::filesystem;

// A file that cannot be read gives an empty string, which TableIds then passes over as not being
// JSON.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// ---- the checks ----

// The placeholders of a text: {0}, {1}, ... as a set, so their order may differ.
std::set<std::string> Placeholders(const std::string& text) {
  // Static, so the expression is built once and not for each text. Repeats collapse in the set as
  // well: a text with {0} twice matches one with {0} once.
  static const std::regex mark(R"(\{\d+\})");
  std::set<std::string> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), mark); it != std::sregex_iterator(); ++it)
    out.insert(it->str());
  return out;
}

// The id picks the table's column, the option starts the game in that language, and the name goes
// into fault lines and test names.
struct Language {
  eLanguage id;
  const char* option;  // the driver's --lang
  const char* name;
};
const Language Languages[] = {{eLanguage::EN, "en", "EN"},
                              {eLanguage::ZH_TW, "zh-TW", "ZH_TW"},
                              {eLanguage::ZH_CH, "zh-CN", "ZH_CH"},
                              {eLanguage::JP, "ja", "JP"}};

// English is the default branch, so a language added to the list without a case here would be
// checked against the English column.
std::string Stored(const LocalizationTable& table, eLanguage language, const std::string& id) {
  switch (language) {
    case eLanguage::ZH_TW:
      return table.TextZH_TW(id);
    case eLanguage::ZH_CH:
      return table.TextZH_CH(id);
    case eLanguage::JP:
      return table.TextJA(id);
    default:
      return table.TextEN(id);
  }
}

// Ids the game uses that the table lacks, empty translations and placeholders that differ
// between the languages, one line each.
std::vector<std::string> TableFaults(const LocalizationTable& table, const std::set<std::string>& used) {
  // Missing ids come first, then the faults of the rows in the table's order, and within a row in
  // the order of Languages. The fixture test compares the whole list, so this order matters.
  std::vector<std::string> faults;
  for (const std::string& id : used)
    if (!table.TableData.contains(id)) faults.push_back("missing " + id);
  // All rows are checked, whether or not their id is in the used set.
  for (const auto& [id, row] : table.TableData) {
    // English is the reference. If the English text itself loses a placeholder, the fault is
    // reported against the other languages that still have it.
    const std::set<std::string> english = Placeholders(table.TextEN(id));
    for (const Language& l : Languages) {
      const std::string text = Stored(table, l.id, id);
      // A text of nothing but spaces, tabs and newlines counts as empty, like one with no
      // characters at all.
      if (text.find_first_not_of(" \t\n") == std::string::npos)
        faults.push_back(std::string("empty ") + l.name + " " + id);
      // An empty translation of a text with placeholders is reported twice, once as empty and once
      // here.
      if (Placeholders(text) != english) faults.push_back(std::string("placeholders ") + l.name + " " + id);
    }
  }
  return faults;
}

// Searches the font, then its fallbacks depth first. The seen set ends the search where fallbacks
// refer back to one another, so false for a font already seen means that it adds nothing new, not
// that the character is missing.
bool Draws(const engine::Font& font, char32_t code, std::set<const engine::Font*>& seen) {
  if (!seen.insert(&font).second) return false;
  if (font.face && font.face->Valid() && font.face->HasGlyph(code)) return true;
  for (const auto& fallback : font.fallbacks)
    if (fallback && Draws(*fallback, code, seen)) return true;
  return false;
}

// Characters of the language's texts that neither the font nor its fallbacks can draw.
std::vector<std::string> GlyphFaults(const LocalizationTable& table, eLanguage language,
                                     const engine::Font& font) {
  std::vector<std::string> faults;
  for (const auto& [id, row] : table.TableData) {
    for (char32_t c : engine::DecodeUtf8(Stored(table, language, id))) {
      // Spaces and line breaks need no glyph to be drawn.
      if (c == U'\n' || c == U' ') continue;
      // A fresh set for each character: Draws marks the fonts it visits, so with a reused set the
      // second character would find them all seen and be reported as missing.
      std::set<const engine::Font*> seen;
      if (!Draws(font, c, seen)) {
        char code[16];
        // At least four hex digits: A becomes U+0041, and the longest code, such as U+10FFFD,
        // still fits the buffer with its end mark.
        std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
        faults.push_back(id + " " + code);
      }
    }
  }
  return faults;
}

// Labels on screen that do not fit their rectangle even at their smallest size.
std::vector<std::string> OverflowFaults(engine::Runtime& rt) {
  // Judges what is visible at this moment, so the caller must first open the popup it wants
  // checked and let some frames pass.
  std::vector<std::string> faults;
  for (const engine::UiVisible& v : rt.Service<engine::CanvasSystem>().VisibleGraphics()) {
    auto* text = dynamic_cast<engine::Text*>(v.graphic);
    // Graphics that are not text give null from the cast and are left out, as are labels that show
    // nothing. The font is tested before the layout is asked for.
    if (!text || text->text.empty() || v.alpha <= 0 || !text->font) continue;
    if (text->Layout().overflows) faults.push_back(text->Owner().Path() + ": \"" + text->text + "\"");
  }
  return faults;
}

// ---- the ids the game uses ----

// String literals handed to the lookups in the code. A literal that is continued with "+"
// is a prefix: some text must start with it.
void CodeIds(std::set<std::string>& ids, std::set<std::string>& prefixes) {
  // Matches a lookup's name, its opening bracket, earlier arguments if they hold no brackets or
  // quotes, and then the literal. The second group catches a following "+". So SetLocalText(label,
  // "Offline_Title") yields an id, and LocalizationText("Push_Leave" + n) yields a prefix. A call
  // whose earlier argument contains a call of its own is not matched. The raw strings need the re
  // delimiter because the pattern itself contains a bracket followed by a quote.
  static const std::regex call(
      R"re(\b(?:LocalizationText|Local_Text_Font|Local_SdfText_Font|Local_SdfUiText_Font|SetLocalText|Text)\()re"
      R"re(\s*(?:[^()"]*,\s*)?"([A-Za-z][A-Za-z0-9_]*)"\s*(\+?))re");
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(DOGPARK_SOURCE_DIR) / "src")) {
    if (!entry.is_regular_file() || (entry.path().extension() != ".cpp" && entry.path().extension() != ".h"))
      continue;
    const std::string code = ReadFile(entry.path());
    // A second group that is not empty means the literal is continued, so it goes to the prefixes
    // and not to the ids.
    for (auto it = std::sregex_iterator(code.begin(), code.end(), call); it != std::sregex_iterator(); ++it)
      ((*it)[2].length() ? prefixes : ids).insert((*it)[1].str());
  }
  // Built from names rather than written out.
  for (const char* type : {"BonusDog", "SkipTraining", "SkipGate"})
    ids.insert({std::string("AdTitle_") + type, std::string("AdContent_") + type});
  // As a prefix, Push_Leave would be satisfied by a single text; spelled out, all six are
  // required.
  for (int i = 1; i <= 6; ++i) ids.insert("Push_Leave" + std::to_string(i));
}

// Every column of the design tables that names a text.
void TableIds(std::set<std::string>& ids) {
  // A text id in a column of another name is not picked up, so a new kind of text column has to be
  // added here.
  static const std::set<std::string> columns = {"LocalName", "LocalInfo", "LocalizationID"};
  for (const auto& entry : fs::directory_iterator(fs::path(DOGPARK_ASSET_DIR) / "Table")) {
    // The localisation table is what the ids are checked against, so it is no source of them.
    if (entry.path().extension() != ".json" || entry.path().stem() == "LocalizationTable") continue;
    // With exceptions off, a file that does not parse yields a discarded value. That is not an
    // object, so the file is skipped.
    nlohmann::json table = nlohmann::json::parse(ReadFile(entry.path()), nullptr, false);
    if (!table.is_object()) continue;
    for (const auto& [key, row] : table.items()) {
      if (!row.is_object()) continue;
      // An empty cell names no text and would otherwise be reported as a missing id.
      for (const auto& [column, value] : row.items())
        if (columns.count(column) && value.is_string() && !value.get<std::string>().empty())
          ids.insert(value.get<std::string>());
    }
  }
}

// The localised labels of every template, built under a sleeping parent so nothing wakes.
void TemplateIds(engine::Runtime& rt, std::set<std::string>& ids) {
  engine::AssetStore& store = rt.Service<engine::AssetStore>();
  engine::SceneObject& asleep = engine::SceneObject::Create("Audit");
  // Has to come before the first template is built, or the parts of that template would wake.
  asleep.SetActive(false);
  for (const std::string& address : store.List("Prefab/")) {
    auto prefab = engine::AssetStore::As<engine::Prefab>(store.LoadNow(address));
    if (!prefab) continue;
    engine::SceneObject& made = prefab->Instantiate(&asleep);
    std::vector<TextLocalization*> labels;
    // Interface labels and world labels are separate component types, so the template is searched
    // once for each.
    made.GetAllInChildren<TextLocalization>(labels, true);
    for (TextLocalization* label : labels)
      if (!label->LocalizationID.empty()) ids.insert(label->LocalizationID);
    std::vector<SdfTextLocalization*> world;
    made.GetAllInChildren<SdfTextLocalization>(world, true);
    for (SdfTextLocalization* label : world)
      if (!label->LocalizationID.empty()) ids.insert(label->LocalizationID);
  }
  // The templates were all built under this one object, so it alone is destroyed.
  engine::SceneObject::Destroy(&asleep);
}

// ---- the game in one language ----

struct LangGame {
  // Starts a whole game on a data folder of its own with the given save. The size is width, then
  // x, then height: "540x1170" gives 540 and 1170. The default save is that of a rich player.
  explicit LangGame(const char* language, const std::string& size = "540x960",
                    const std::string& save = R"({"FeatureTip":31,"Money":"1000000","Gem":500})") {
    // The process id keeps parallel test runs apart, and the counter keeps apart the games that
    // one process starts.
    static int made = 0;
    folder = fs::temp_directory_path() /
             ("dogpark-lang-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Both slots hold the same save, so it does not matter which one is read. The stream is a
    // temporary and closes at the end of the statement, so the file is complete before the game
    // boots.
    for (const char* slot : {"GameSave1", "GameSave2"}) std::ofstream(folder / slot) << save;
    playtest::Options options;
    options.dataFolder = folder.string();
    options.assetRoot = DOGPARK_ASSET_DIR;
    options.language = language;
    options.width = std::stoi(size.substr(0, size.find('x')));
    options.height = std::stoi(size.substr(size.find('x') + 1));
    // A fixed time keeps the run independent of the day it happens on.
    options.now = engine::DateTime::ParseIso("2030-01-01T12:00:00Z");
    std::string error;
    session = playtest::Session::Boot(options, error);
    // A fatal assertion cannot return out of a constructor, so this only records the failure. A
    // test must check session itself before using the game.
    EXPECT_TRUE(session) << error;
  }
  ~LangGame() {
    // The session ends before its data folder is removed from under it.
    session.reset();
    fs::remove_all(folder);
  }
  void Wait(double seconds) { session->Step(playtest::Session::FramesOf(seconds)); }
  std::shared_ptr<LocalizationTable> Table() {
    // The load moves on as the game steps, so it is given up to ten waits of 0.05 seconds. The
    // session must be running for this.
    engine::Task<std::shared_ptr<LocalizationTable>> load = ResourceStation::LoadJson<LocalizationTable>();
    for (int i = 0; i < 10 && !load.IsDone(); ++i) Wait(0.05);
    return load.Result();
  }
  std::shared_ptr<engine::Font> Font(eBundle group, const std::string& name, const std::string& extension) {
    engine::Task<std::shared_ptr<engine::Font>> load =
        ResourceStation::LoadAsset<engine::Font>(group, name, extension);
    for (int i = 0; i < 10 && !load.IsDone(); ++i) Wait(0.05);
    return load.Result();
  }
  fs::path folder;
  std::unique_ptr<playtest::Session> session;
};

}  // namespace

// ---- each check on its bad fixture ----

TEST(LocalizationAudit, EachCheckFindsItsFaultOnASmallFixture) {
  // Good has no fault; the other rows have one each. The odd character in Glyph is written as
  // UTF-8 bytes in an ordinary literal between two raw ones, since raw strings do not read
  // escapes.
  const char* fixture = R"({
    "Good":   {"EN": "Gate {0}", "ZH_TW": "{0}號門", "ZH_CH": "{0}号门", "JP": "ゲート{0}"},
    "Empty":  {"EN": "Hi", "ZH_TW": "你好", "ZH_CH": " ", "JP": "やあ"},
    "Holes":  {"EN": "{0} of {1}", "ZH_TW": "{0}/{1}", "ZH_CH": "{0}", "JP": "{1}の{0}"},
    "Glyph":  {"EN": "Paw )"
                        "\xF4\x8F\xBF\xBD"
                        R"(", "ZH_TW": "爪", "ZH_CH": "爪", "JP": "肉球"}
  })";
  LangGame game("en");
  ASSERT_TRUE(game.session);
  LocalizationTable table(fixture);
  // Empty is not among the used ids and is still reported, because the rows are checked regardless
  // of use. Gone is used but has no row.
  EXPECT_EQ(TableFaults(table, {"Good", "Holes", "Gone"}),
            (std::vector<std::string>{"missing Gone", "empty ZH_CH Empty", "placeholders ZH_CH Holes"}));

  std::shared_ptr<engine::Font> font = game.Font(eBundle::Font, LocalizationTable::DefaultFont(), ".ttf");
  ASSERT_TRUE(font);
  EXPECT_EQ(GlyphFaults(table, eLanguage::EN, *font), (std::vector<std::string>{"Glyph U+10FFFD"}));
  // The same font passes for Japanese, which shows that the check reads the column of the language
  // it is given.
  EXPECT_TRUE(GlyphFaults(table, eLanguage::JP, *font).empty());

  // The screen must be free of faults before the tight label goes on, so that the one fault found
  // afterwards can only be that label's.
  EXPECT_TRUE(OverflowFaults(game.session->Runtime()).empty());
  engine::SceneObject* canvas = UIStation::EnableCanvas();
  ASSERT_NE(canvas, nullptr);
  engine::Text& tight = engine::MakeLabel("TextTight", *canvas, {120, 40}, "A label far too long for its box",
                                          font, 40, glm::vec4(0, 0, 0, 1));
  // The label may wrap and shrink, but no further than size 34, and at that size its words need
  // several lines in a box 40 high.
  tight.wrap = true;
  tight.shrinkToFit = true;
  tight.minSize = 34;
  game.Wait(0.1);
  std::vector<std::string> overflow = OverflowFaults(game.session->Runtime());
  ASSERT_EQ(overflow.size(), 1u);
  EXPECT_NE(overflow[0].find("TextTight"), std::string::npos) << overflow[0];
}

// ---- the shipped table ----

TEST(LocalizationAudit, TheTableHoldsEveryTextTheGameUsesInFourLanguages) {
  LangGame game("en");
  ASSERT_TRUE(game.session);
  std::set<std::string> ids, prefixes;
  // The three sources add to the same set, so an id found in more than one place is checked once.
  CodeIds(ids, prefixes);
  TableIds(ids);
  TemplateIds(game.session->Runtime(), ids);
  // The scan must see the lookups it is meant to see.
  EXPECT_TRUE(ids.count("Localization_Minute"));
  EXPECT_TRUE(ids.count("Offline_Title"));
  EXPECT_TRUE(ids.count("Training_T1_Name"));
  // Without these samples, a pattern that had stopped matching would leave the sets short and the
  // audit would pass on what little it found.
  EXPECT_TRUE(prefixes.count("Push_Leave"));

  std::shared_ptr<LocalizationTable> table = game.Table();
  ASSERT_TRUE(table);
  // One failure for each fault, so a single run lists all of them.
  for (const std::string& fault : TableFaults(*table, ids)) ADD_FAILURE() << fault;
  for (const std::string& prefix : prefixes) {
    bool found = false;
    // Searching backwards from position 0 can match only at the start: Push_Leave1 matches the
    // prefix Push_Leave, while a text with it further in does not.
    for (const auto& [id, row] : table->TableData) found = found || id.rfind(prefix, 0) == 0;
    EXPECT_TRUE(found) << "no text starts with " << prefix;
  }
}

// ---- every popup in each language ----

// A phone, a tall phone and a tablet.
const char* const Sizes[] = {"540x960", "540x1170", "768x1024"};

// The parameters are a language and a screen size. Fit depends on both, since the length of a text
// changes with the language and the room for it with the screen.
class LocalizationInEachLanguage : public ::testing::TestWithParam<std::tuple<Language, const char*>> {};

// Checks the language's texts against both fonts, then the hud and the popups one after another in
// a single game, and at last the remaining facility panels in a second game with another save.
TEST_P(LocalizationInEachLanguage, FontsDrawEveryTextAndEveryPopupFitsItsLabels) {
  const Language language = std::get<0>(GetParam());
  const std::string size = std::get<1>(GetParam());
  // A rich player with one VIP dog, the first facility open and the others still locked.
  auto game = std::make_unique<LangGame>(
      language.option, size,
      R"({"FeatureTip":31,"Money":"1000000","Gem":500,"VipDogValueStates":{"V1":{"IsUnlock":true}}})");
  ASSERT_TRUE(game->session);
  std::shared_ptr<LocalizationTable> table = game->Table();
  ASSERT_TRUE(table);
  // If the game had started in another language, the popups would be measured in the wrong texts
  // and reported under this one's name.
  ASSERT_EQ(LocalizationTable::language(), language.id);
  std::shared_ptr<engine::Font> label = game->Font(eBundle::Font, LocalizationTable::DefaultFont(), ".ttf");
  std::shared_ptr<engine::Font> world =
      game->Font(eBundle::TMFont, LocalizationTable::SdfDefaultFont(), ".asset");
  ASSERT_TRUE(label && world);
  // Labels and world texts use different fonts, and a character present in one may be missing from
  // the other, so the whole table is checked against both.
  for (const std::string& fault : GlyphFaults(*table, language.id, *label))
    ADD_FAILURE() << "label font: " << fault;
  for (const std::string& fault : GlyphFaults(*table, language.id, *world))
    ADD_FAILURE() << "world font: " << fault;

  const char* shots = std::getenv("DOGPARK_SHOT_DIR");
  // Checks whatever is on screen now and, if a folder is set, keeps a picture of it. The name goes
  // into the failure text and the file name, so two looks with the same name would overwrite each
  // other's picture.
  auto look = [&](const std::string& name) {
    // Gives what was just opened time to settle before its labels are measured.
    game->Wait(1.5);
    for (const std::string& fault : OverflowFaults(game->session->Runtime()))
      ADD_FAILURE() << language.name << " " << size << " " << name << ": " << fault;
    if (shots && *shots) {
      std::string error;
      int width = 0, height = 0;
      EXPECT_TRUE(game->session->Shot(
          std::string(shots) + "/lang_" + language.option + "_" + size + "_" + name + ".png", error, width,
          height))
          << error;
    }
  };
  using Action = std::function<void()>;
  // The offers are given actions to run, but this test presses none of their buttons, so empty
  // ones will do.
  const Action nothing = [] {};
  struct Popup {
    const char* name;
    eUI kind;
    PopupRequest request;
  };
  // Opened in this order, one at a time. A popup with several pages or kinds of offer has an entry
  // for each, as their labels differ.
  const Popup popups[] = {
      {"option", eUI::Option, {PopupOption::PopShow, std::nullopt}},
      {"rate_us", eUI::RateUs, {PopupRateUs::PopShow, std::nullopt}},
      {"manage_unlock", eUI::Manage, {PopupManage::PopShow, PopupArgs{eManagePage::Unlock}}},
      {"manage_marketing", eUI::Manage, {PopupManage::PopShow, PopupArgs{eManagePage::Marketing}}},
      {"manage_statistics", eUI::Manage, {PopupManage::PopShow, PopupArgs{eManagePage::Statistics}}},
      {"gate", eUI::Gate, {PopupGate::PopShow, std::nullopt}},
      {"training_T1", eUI::Training, {PopupTraining::PopShow, PopupArgs{std::string("T1")}}},
      {"achievements", eUI::Achievements, {PopupAchievements::PopShow, std::nullopt}},
      {"exchange", eUI::Exchange, {PopupExchange::PopShow, PopupArgs{0}}},
      {"offline", eUI::Offline, {PopupOffline::PopShow, PopupArgs{BigNumber(123456), 95}}},
      {"new_dog", eUI::NewDog, {PopupNewDog::PopShow, PopupArgs{std::vector<std::string>{"D01", "D02"}}}},
      {"offer_bonus_dog",
       eUI::ADReward,
       {PopupADReward::PopShow, PopupArgs{ePopupADRewardType::BonusDog, nothing, nothing, 4}}},
      {"offer_skip_training",
       eUI::ADReward,
       {PopupADReward::PopShow, PopupArgs{ePopupADRewardType::SkipTraining, nothing, nothing}}},
      {"offer_skip_gate",
       eUI::ADReward,
       {PopupADReward::PopShow, PopupArgs{ePopupADRewardType::SkipGate, nothing, nothing}}},
      {"sponsor_money",
       eUI::ADSponsor,
       {PopupADSponsor::PopShow, PopupArgs{nothing, nothing, BigNumber(250000), 0}}},
      {"sponsor_gems",
       eUI::ADSponsor,
       {PopupADSponsor::PopShow, PopupArgs{nothing, nothing, BigNumber(0), 12}}},
      {"x2", eUI::ADX2, {PopupADX2::PopShow, std::nullopt}},
      {"vip", eUI::VipDog, {PopupVipDog::PopShow, std::nullopt}},
  };
  // The hud is looked at before any popup from the list covers it.
  look("hud");
  CanvasTop* top = GameSystem::Instance().CanvasMain->CanvasTop();
  ASSERT_NE(top, nullptr);
  top->exchange->onClick.Invoke();  // the income panel
  look("hud_income");
  top->exchange->onClick.Invoke();
  // Queues a popup, looks at it, hides it and checks that it has gone, so that the next one starts
  // from a clear screen. A fatal assertion in here leaves only this lambda, so the popups after it
  // are still tried.
  auto show = [&](const Popup& p) {
    UIStation::AddToLine(p.kind, p.request);
    game->Wait(0.1);
    ASSERT_TRUE(UIStation::IsOpen(p.kind)) << p.name;
    look(p.name);
    if (p.kind == eUI::Training) {
      auto* training = static_cast<PopupTraining*>(UIStation::Popup(eUI::Training));
      // The panel has a second view behind this button, with labels that the first look did not
      // measure.
      training->ButtonForever->onClick.Invoke();
      look(std::string(p.name) + "_forever");
    }
    if (p.kind == eUI::VipDog) {
      // The sheet opens from a bought dog's row, outside the queue.
      auto* list = static_cast<PopupVipDog*>(UIStation::Popup(eUI::VipDog));
      // The list has a row to press because the save this game started with unlocks V1.
      ASSERT_FALSE(list->ElementVipDogs.empty());
      list->ElementVipDogs[0]->ButtonTraining->onClick.Invoke();
      game->Wait(0.5);
      ASSERT_TRUE(UIStation::IsOpen(eUI::VipDogTraining));
      look("vip_training");
      // The sheet lies over the list, so it is hidden first and the list after it, by the common
      // path below.
      UIStation::Hide(eUI::VipDogTraining);
      game->Wait(1);
    }
    UIStation::Hide(p.kind);
    game->Wait(1);
    EXPECT_FALSE(UIStation::IsOpen(p.kind)) << p.name;
  };
  for (const Popup& p : popups) show(p);

  // Every facility's panel, in a park where all of them stand.
  game.reset();
  // The old game was reset first because make_unique would otherwise boot the new one while the
  // old still ran. The lambdas hold game by reference, so look and show now act on the new one.
  game = std::make_unique<LangGame>(
      language.option, size,
      R"({"FeatureTip":31,"Money":"1000000","Gem":500,"TrainingValueStates":{"T2":{"IsUnlock":true},)"
      R"("T3":{"IsUnlock":true},"T4":{"IsUnlock":true},"T5":{"IsUnlock":true},"T6":{"IsUnlock":true}}})");
  ASSERT_TRUE(game->session);
  // T1 was shown with the first save, so the loop starts at T2. The ids must match those the save
  // above unlocks.
  for (std::string id : {"T2", "T3", "T4", "T5", "T6"}) {
    const std::string name = "training_" + id;
    // The popup keeps a bare pointer to the name, so the string is a local that lives until show
    // returns.
    show({name.c_str(), eUI::Training, {PopupTraining::PopShow, PopupArgs{id}}});
  }
}

// Four languages by three sizes make twelve runs.
INSTANTIATE_TEST_SUITE_P(Languages, LocalizationInEachLanguage,
                         ::testing::Combine(::testing::ValuesIn(Languages), ::testing::ValuesIn(Sizes)),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, which is
                           // why the language's name is used and not its option: ZH_TW_540x960 is
                           // allowed, while zh-TW has a hyphen.
                           std::string size = std::get<1>(info.param);
                           return std::string(std::get<0>(info.param).name) + "_" + size;
                         });

}  // namespace dogpark
