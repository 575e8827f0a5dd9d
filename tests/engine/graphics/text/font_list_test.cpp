/*
 * Installs font lists and checks what gets registered, how fallbacks are linked and what is
 * logged. Each test starts a log capture before it builds its fonts, because the messages come
 * while the list is being installed. The first test uses the repository's list; the others pass
 * small JSON lists with one fault each kind of check needs. Some then lay out text to show that
 * the resulting fallback chain works.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/graphics/text/font_face.h"
#include "font_fixture.h"

using namespace engine;
using namespace testing_text;

namespace {

// Collects the log lines written while it lives, keeping them off standard error.
class LogCapture {
 public:
  // The sink keeps a pointer to this object, so a capture must stay where it was built until its
  // destructor removes the sink.
  LogCapture() {
    Log::SetQuiet(true);
    id_ = Log::AddSink([this](LogLevel level, const std::string& line) { lines.push_back({level, line}); });
  }
  ~LogCapture() {
    Log::RemoveSink(id_);
    Log::SetQuiet(false);
  }
  // Each comparison adds 0 or 1, so lines of other levels don't count.
  int Count(LogLevel level) const {
    int n = 0;
    for (auto& l : lines) n += l.first == level;
    return n;
  }
  std::vector<std::pair<LogLevel, std::string>> lines;

 private:
  int id_;
};

}  // namespace

TEST(InstallFonts, RegistersEveryFontOfTheListWithItsDistanceFieldTwin) {
  LogCapture log;
  Fonts fonts;
  // The first line is shown only if there is one, as indexing an empty vector would be undefined.
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << (log.lines.empty() ? "" : log.lines[0].second);
  const char* names[] = {"MultiDisplay-Bold", "GenJyuuGothic-P-Bold", "FZHei", "Quicksand-Bold",
                         "DejaVuSans-Bold"};
  for (const char* name : names) {
    auto label = fonts.Label(name);
    auto field = fonts.Field(std::string(name) + " SDF");
    ASSERT_TRUE(label && field) << name;
    EXPECT_FALSE(label->file.empty()) << name;
    EXPECT_FALSE(label->distanceField);
    EXPECT_TRUE(field->distanceField);
    EXPECT_EQ(field->face, label->face) << name;  // one glyph cache per file
    EXPECT_EQ(label->address, "Font/" + std::string(name) + ".ttf");
  }
  // The English font reaches a face with ideographs through its fallbacks.
  auto english = fonts.Label("MultiDisplay-Bold");
  ASSERT_FALSE(english->fallbacks.empty());
  EXPECT_TRUE(english->fallbacks[0]->face->HasGlyph(U'狗'));
  EXPECT_FALSE(english->face->HasGlyph(U'狗'));
  // Two names for one file share its face.
  EXPECT_EQ(english->face, fonts.Label("Quicksand-Bold")->face);
}

TEST(InstallFonts, AFontWithNoInstalledFileIsNamedInTheLogAndFallsBack) {
  LogCapture log;
  Fonts fonts(R"({"fonts": [
    {"name": "Ghost", "package": "fonts-ghost", "files": ["/no/such/Ghost.ttf", "Font/Ghost.otf"], "fallbacks": ["Real"]},
    {"name": "Real", "files": ["/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"]}
  ]})");
  // Fatal on a mismatch, because the next line reads the first entry.
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  const std::string& line = log.lines[0].second;
  for (const char* part : {"\"Ghost\"", "/no/such/Ghost.ttf", "Font/Ghost.otf", "fonts-ghost"})
    EXPECT_NE(line.find(part), std::string::npos) << part << " missing from: " << line;

  auto ghost = fonts.Label("Ghost");
  ASSERT_TRUE(ghost);
  // The font is registered even without a file; its empty path is the sign that only fallbacks can
  // supply glyphs.
  EXPECT_TRUE(ghost->file.empty());
  TextStyle style;
  style.font = ghost;
  TextLayout layout = LayoutText("Boo", style, {0, 0});
  ASSERT_EQ(layout.quads.size(), 3u);
  // A page's name contains its face's file name, which shows that the letters came from "Real".
  EXPECT_NE(layout.quads[0].page->name.find("DejaVuSans.ttf"), std::string::npos);
}

TEST(InstallFonts, UnknownAndCircularFallbacksAreSkippedWithAWarning) {
  LogCapture log;
  Fonts fonts(R"({"fonts": [
    {"name": "A", "files": ["/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"], "fallbacks": ["B", "Nobody"]},
    {"name": "B", "files": ["/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"], "fallbacks": ["A"]}
  ]})");
  // One warning is for the unknown "Nobody", the other for the circle A, B, A.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  // A keeps its link to B, and B loses the one back to A, which leaves a chain with an end.
  EXPECT_EQ(fonts.Label("A")->fallbacks.size(), 1u);
  EXPECT_TRUE(fonts.Label("B")->fallbacks.empty());
  // A glyph neither has ends as a box, not in an endless search.
  TextStyle style;
  style.font = fonts.Label("A");
  // The three bytes are the UTF-8 form of the single character U+72D7, hence one quad and not
  // three.
  EXPECT_EQ(LayoutText("\xE7\x8B\x97", style, {0, 0}).quads.size(), 1u);
}

// The JSON stops in the middle of an entry. The constructor must still return, leaving an empty
// but usable store.
TEST(InstallFonts, ABrokenListIsAnErrorAndRegistersNothing) {
  LogCapture log;
  Fonts fonts(R"({"fonts": [ {"name": )");
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_FALSE(fonts.Store().Exists("Font/A.ttf"));
  EXPECT_TRUE(fonts.Store().List("Font/").empty());
}
