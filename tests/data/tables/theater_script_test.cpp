// The keeper's script against the storyboard: every act the tutorial plays has a row, one to
// three lines, each with a text in all four languages and a portrait the actor atlas holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/tables/localization_table.h"
#include "data/tables/tutorial_tables.h"

using namespace dogpark;

namespace {

// The acts of the fixed storyboard, in the order they play.
const std::vector<std::string> kStoryboard = {"Act1_1",   "Act1_2",   "Act1_3",   "Act2_1",   "Act2_2",
                                              "Act3_1",   "Act4_1",   "Act4_2_1", "Act4_2_2", "Act4_2_3",
                                              "Act4_3_1", "Act4_3_2", "Act5_1",   "Act5_2"};
constexpr size_t MaxLines = 3;

// Collects faults as text instead of asserting, so the same check can run on the shipped files and
// on deliberately broken samples. Faults come in the order of the acts and, within an act, in the
// order of its lines.
std::vector<std::string> Problems(const std::vector<std::string>& acts, const TheaterTable& theater,
                                  const DialogTable& dialog, const LocalizationTable& texts,
                                  const std::set<std::string>& portraits) {
  std::vector<std::string> out;
  for (const std::string& act : acts) {
    if (!theater.TableData.find(act)) {
      out.push_back(act + ": no row");
      // Without a row there is no DialogID to follow, so the remaining checks would only add
      // misleading faults.
      continue;
    }
    const std::string id = theater.Data(act).DialogID;
    std::vector<DialogData> lines = dialog.Dialog(id);
    if (lines.empty() || lines.size() > MaxLines)
      out.push_back(act + ": " + std::to_string(lines.size()) + " lines");
    for (const DialogData& line : lines) {
      const std::string& t = line.LocalizationID;
      for (const std::string& text :
           {texts.TextEN(t), texts.TextZH_TW(t), texts.TextZH_CH(t), texts.TextJA(t)})
        if (text.empty()) {
          out.push_back(act + ": " + t + " lacks a text");
          // Leaves only the loop over languages: a line is reported once however many texts it
          // lacks, and its portrait is still checked.
          break;
        }
      if (!portraits.count(line.Asset)) out.push_back(act + ": no portrait " + line.Asset);
    }
  }
  return out;
}

// A file that cannot be opened gives an empty string here. For the tables this surfaces as a
// TableError from the constructor.
std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The sprites of the actor atlas: every SVG of the folder its file names.
std::set<std::string> ActorSprites(const std::filesystem::path& assets) {
  const std::string atlas = Read(assets / "SpriteAtlas/ActorSpriteAtlas.spriteatlas");
  // Plain text search, not JSON parsing: the key needs exactly one space after the colon, and only
  // the first folder in the file is used.
  const std::string key = "\"folder\": \"";
  std::set<std::string> names;
  size_t at = atlas.find(key);
  // An atlas without a folder gives an empty set, which the count check in the last test turns
  // into a failure.
  if (at == std::string::npos) return names;
  at += key.size();
  // The folder is relative to SpriteAtlas, and its name runs up to the next quote.
  const std::filesystem::path folder = assets / "SpriteAtlas" / atlas.substr(at, atlas.find('"', at) - at);
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".svg") names.insert(entry.path().stem().string());
  return names;
}

}  // namespace

TEST(TheaterScript, FindsAMissingActATooLongDialogueAMissingTextAndAMissingPortrait) {
  TheaterTable theater(R"({"A": {"DialogID": "A"}, "B": {"DialogID": "B"}, "C": {"DialogID": "C"}})");
  DialogTable dialog(R"({"1": {"DialogID": "A", "LocalizationID": "a1", "Asset": "P"},
                         "2": {"DialogID": "A", "LocalizationID": "a2", "Asset": "Q"},
                         "3": {"DialogID": "B", "LocalizationID": "a1", "Asset": "P"},
                         "4": {"DialogID": "B", "LocalizationID": "a1", "Asset": "P"},
                         "5": {"DialogID": "B", "LocalizationID": "a1", "Asset": "P"},
                         "6": {"DialogID": "B", "LocalizationID": "a1", "Asset": "P"}})");
  LocalizationTable texts(R"({"a1": {"EN": "Hi", "ZH_TW": "嗨", "ZH_CH": "嗨", "JP": "やあ"},
                              "a2": {"EN": "Hi", "ZH_TW": "嗨", "ZH_CH": "", "JP": "やあ"}})");
  // Only P is a known portrait. Act A's second line lacks ZH_CH and uses Q, so it yields two
  // faults. B has four lines where three are allowed, C has a row but no dialogue, and D has no
  // row at all.
  EXPECT_EQ(Problems({"A", "B", "C", "D"}, theater, dialog, texts, {"P"}),
            (std::vector<std::string>{"A: a2 lacks a text", "A: no portrait Q", "B: 4 lines", "C: 0 lines",
                                      "D: no row"}));
}

TEST(TheaterScript, EveryActOfTheStoryboardHasItsLinesTextsAndPortraits) {
  const std::filesystem::path assets = DOGPARK_ASSET_DIR;
  TheaterTable theater(Read(assets / "Table/TheaterTable.json"));
  DialogTable dialog(Read(assets / "Table/DialogTable.json"));
  LocalizationTable texts(Read(assets / "Table/LocalizationTable.json"));
  const std::set<std::string> portraits = ActorSprites(assets);
  // Guards against a folder that was found but holds too few sprites, before the comparison below
  // reports each portrait singly.
  EXPECT_GE(portraits.size(), 4u) << "the keeper needs several expressions";
  // Comparing with an empty list, rather than testing empty(), makes a failure print every problem
  // found.
  EXPECT_EQ(Problems(kStoryboard, theater, dialog, texts, portraits), std::vector<std::string>{});
}
