#include <algorithm>

#include <gtest/gtest.h>

#include "engine/graphics/text/font_face.h"
#include "font_fixture.h"

using namespace engine;
using namespace testing_text;

namespace {

constexpr float kSize = 10;

// The lines of a layout joined by "|".
std::u32string Lines(const TextLayout& layout) {
  std::u32string out;
  for (size_t i = 0; i < layout.lines.size(); ++i) out += (i ? U"|" : U"") + layout.lines[i].text;
  return out;
}

TextStyle MonoStyle(Fonts& fonts) {
  TextStyle style;
  style.font = fonts.Label("Mono");
  style.size = kSize;
  style.align = TextAlign::UpperLeft;
  return style;
}

struct Bounds {
  glm::vec2 min{1e9f}, max{-1e9f};
};
Bounds InkBounds(const TextLayout& layout) {
  Bounds b;
  for (const GlyphQuad& q : layout.quads) {
    b.min = glm::min(b.min, q.p0);
    b.max = glm::max(b.max, q.p1);
  }
  return b;
}

}  // namespace

// Widths are in ems: a Latin character of the fixture takes 0.602 em, a CJK one 1 em.
TEST(LayoutText, WrapsLatinCjkAndMixedText) {
  struct Case {
    const char* text;
    float widthEm;
    std::u32string lines;
  };
  const float latin = kMonoAdvanceEm;
  const Case cases[] = {
      {"the quick brown fox", 10 * latin, U"the quick|brown fox"},
      {"aaaa bbbb", 4 * latin, U"aaaa|bbbb"},     // the space hangs
      {"aaaa    bbbb", 5 * latin, U"aaaa|bbbb"},  // so do several
      {"well-known fact", 6 * latin, U"well-|known|fact"},
      {"ab -55", 4 * latin, U"ab|-55"},            // a minus sign is no hyphen
      {"abcdefghij", 4 * latin, U"abcd|efgh|ij"},  // a long word breaks anywhere
      {"ab abcdefgh", 4 * latin, U"ab|abcd|efgh"},
      {"one\ntwo three", 20 * latin, U"one|two three"},
      {"a\n\nb", 20 * latin, U"a||b"},
      {"no wrap at all", 0, U"no wrap at all"},  // no width: one line
      {"我们一起去公园吧", 3.5f, U"我们一|起去公|园吧"},
      {"你好，世界。再见", 2.5f, U"你|好，|世|界。|再见"},  // 、。 never start a line
      {"他说「好的」", 3.5f, U"他说|「好|的」"},            // 「 never ends one
      {"ちょっと待って", 3.5f, U"ちょっ|と待っ|て"},        // nor do small kana start one
      // A Japanese word stays whole where the line is full enough without it.
      {"きれいな公園です", 5.5f, U"きれいな|公園です"},
      {"ボールとフリスビー", 5.5f, U"ボールと|フリスビー"},
      {"きょうはあの訓練コース場へ", 10.5f, U"きょうはあの|訓練コース場へ"},
      {"Hello世界friends", 5.0f, U"Hello|世界|friends"},  // the word 世界 stays whole
      {"Tap OKボタン", 5 * latin, U"Tap|OKボ|タン"},
  };
  Fonts fonts(kMonoList);
  for (const Case& c : cases) {
    TextStyle style = MonoStyle(fonts);
    TextLayout layout = LayoutText(c.text, style, {c.widthEm > 0 ? c.widthEm * kSize + 0.01f : 0, 0});
    EXPECT_EQ(Lines(layout), c.lines) << c.text;
    EXPECT_EQ(layout.lineCount, int(layout.lines.size())) << c.text;
  }
}

TEST(LayoutText, LinesStepDownByTheLineHeight) {
  Fonts fonts(kMonoList);
  TextStyle style = MonoStyle(fonts);
  style.lineSpacing = 1.5f;
  TextLayout layout = LayoutText("a\nb\nc", style, {100, 100});
  ASSERT_EQ(layout.lines.size(), 3u);
  const FaceMetrics& m = style.font->face->Metrics();
  const float step = m.LineHeight() * 1.5f * kSize;
  EXPECT_NEAR(layout.lines[0].origin.y - layout.lines[1].origin.y, step, 1e-3f);
  EXPECT_NEAR(layout.lines[1].origin.y - layout.lines[2].origin.y, step, 1e-3f);
  EXPECT_NEAR(layout.size.y, (m.ascender + m.descender) * kSize + 2 * step, 1e-3f);
}

TEST(LayoutText, AlignsTheBlockInTheBox) {
  Fonts fonts;
  TextStyle style;
  style.font = fonts.Label("Quicksand-Bold");
  style.size = 20;
  const glm::vec2 box{200, 100};
  // Expected centre of the ink, as a fraction of the box; the ink of "HH" is smaller than
  // its line, so the tolerance is a third of the size.
  struct Case {
    TextAlign align;
    float x, y;  // 0 = left or bottom edge, 0.5 = centre, 1 = right or top edge
  };
  const Case cases[] = {
      {TextAlign::UpperLeft, 0, 1},          {TextAlign::UpperCenter, 0.5f, 1},
      {TextAlign::UpperRight, 1, 1},         {TextAlign::MiddleLeft, 0, 0.5f},
      {TextAlign::MiddleCenter, 0.5f, 0.5f}, {TextAlign::MiddleRight, 1, 0.5f},
      {TextAlign::LowerLeft, 0, 0},          {TextAlign::LowerCenter, 0.5f, 0},
      {TextAlign::LowerRight, 1, 0},
  };
  for (const Case& c : cases) {
    style.align = c.align;
    TextLayout layout = LayoutText("HH", style, box);
    Bounds ink = InkBounds(layout);
    const glm::vec2 inkSize = ink.max - ink.min;
    // Where the ink's matching edge or centre should be.
    const float x = c.x == 0 ? ink.min.x : c.x == 1 ? ink.max.x : 0.5f * (ink.min.x + ink.max.x);
    const float y = c.y == 0 ? ink.min.y : c.y == 1 ? ink.max.y : 0.5f * (ink.min.y + ink.max.y);
    EXPECT_NEAR(x, c.x * box.x, style.size / 3) << int(c.align);
    EXPECT_NEAR(y, c.y * box.y, style.size / 3) << int(c.align);
    EXPECT_GT(inkSize.x, style.size) << int(c.align);
    EXPECT_GE(ink.min.x, 0) << int(c.align);
    EXPECT_LE(ink.max.x, box.x) << int(c.align);
    EXPECT_GE(ink.min.y, 0) << int(c.align);
    EXPECT_LE(ink.max.y, box.y) << int(c.align);
  }
}

TEST(LayoutText, ShrinksToTheLargestSizeThatFits) {
  struct Case {
    const char* text;
    glm::vec2 box;
    float size, minSize;
    bool shrinks, overflows;
  };
  const Case cases[] = {
      {"fits already", {400, 100}, 20, 8, false, false},
      {"a rather long sentence that needs several lines in this box", {200, 60}, 30, 6, true, false},
      {"Supercalifragilistic", {150, 200}, 40, 6, true, false},  // one word: never cut while shrinking
      {"太长的中文句子需要缩小才能放进这个盒子里面", {150, 40}, 30, 5, true, false},
      {"far too much text for a tiny box even at the smallest size", {40, 10}, 20, 8, true, true},
  };
  Fonts fonts(kMonoList);
  for (const Case& c : cases) {
    TextStyle style = MonoStyle(fonts);
    style.size = c.size;
    style.minSize = c.minSize;
    style.shrinkToFit = true;
    TextLayout layout = LayoutText(c.text, style, c.box);
    EXPECT_EQ(layout.fontSize < c.size, c.shrinks) << c.text;
    EXPECT_EQ(layout.overflows, c.overflows) << c.text;
    if (c.overflows) {
      EXPECT_EQ(layout.fontSize, c.minSize) << c.text;
      continue;
    }
    EXPECT_LE(layout.size.x, c.box.x + 0.01f) << c.text;
    EXPECT_LE(layout.size.y, c.box.y + 0.01f) << c.text;
    if (!c.shrinks) continue;
    // A little larger and it would not fit, or would need more lines (cutting a word).
    TextStyle larger = style;
    larger.shrinkToFit = false;
    larger.size = layout.fontSize * 1.02f;
    TextLayout big = LayoutText(c.text, larger, c.box);
    EXPECT_TRUE(big.overflows || big.lines.size() > layout.lines.size()) << c.text;
  }
  // The one long word stays whole.
  TextStyle style = MonoStyle(fonts);
  style.size = 40;
  style.shrinkToFit = true;
  TextLayout word = LayoutText("Supercalifragilistic", style, {150, 200});
  EXPECT_EQ(word.lines.size(), 1u);
}

TEST(LayoutText, ColourTagsColourQuadsAndHiddenTextKeepsItsPlace) {
  Fonts fonts;
  TextStyle style;
  style.font = fonts.Label("Quicksand-Bold");
  style.size = 24;
  style.align = TextAlign::UpperLeft;
  style.color = {10, 20, 30, 255};
  const glm::vec2 box{150, 200};

  TextLayout tagged = LayoutText("ab<color=#FF0000>cd</color>e", style, box);
  ASSERT_EQ(tagged.quads.size(), 5u);
  const glm::u8vec4 red{255, 0, 0, 255};
  EXPECT_EQ(tagged.quads[1].color, style.color);
  EXPECT_EQ(tagged.quads[2].color, red);
  EXPECT_EQ(tagged.quads[3].color, red);
  EXPECT_EQ(tagged.quads[4].color, style.color);

  // The typewriter shows a prefix and lays out the rest transparent: every shown glyph must
  // sit exactly where it sits in the whole text, across line breaks.
  const std::string text = "Train your dogs well, they earn more";
  TextLayout whole = LayoutText(text, style, box);
  ASSERT_GT(whole.lines.size(), 2u);
  for (size_t shown = 0; shown <= text.size(); ++shown) {
    std::string typed = text.substr(0, shown) + "<color=#00000000>" + text.substr(shown) + "</color>";
    TextLayout partial = LayoutText(typed, style, box);
    EXPECT_EQ(Lines(partial), Lines(whole)) << shown;
    ASSERT_LE(partial.quads.size(), whole.quads.size());
    for (size_t i = 0; i < partial.quads.size(); ++i) {
      EXPECT_EQ(partial.quads[i].p0, whole.quads[i].p0) << shown;
      EXPECT_EQ(partial.quads[i].uv0, whole.quads[i].uv0) << shown;
    }
  }
}

TEST(LayoutText, MissingGlyphsComeFromFallbacksAndOnlyThenAsABox) {
  Fonts fonts;
  auto latin = fonts.Label("Quicksand-Bold");
  auto cjk = fonts.Label("WenQuanYi-MicroHei");
  auto last = fonts.Label("DejaVuSans-Bold");
  ASSERT_FALSE(latin->file.empty());
  ASSERT_FALSE(cjk->file.empty());
  ASSERT_FALSE(last->file.empty());
  struct Case {
    const char* text;
    const Font* expected;  // whose pages hold the glyphs; null for the box
  };
  const Case cases[] = {
      {"Dog", latin.get()},          {"中文", cjk.get()},         {"日本語", cjk.get()},
      {"ドッグ", cjk.get()},         {"\xEF\xBF\xBD", cjk.get()},  // U+FFFD: the Latin font lacks it
      {"\xF4\x8F\xBF\xBD", nullptr},                               // U+10FFFD: no font has it
  };
  for (const Case& c : cases) {
    TextStyle style;
    style.font = latin;
    style.size = 30;
    TextLayout layout = LayoutText(c.text, style, {0, 0});
    ASSERT_FALSE(layout.quads.empty()) << c.text;
    for (const GlyphQuad& q : layout.quads) {
      const std::string& page = q.page->name;
      if (c.expected) {
        const std::string file = c.expected->file.substr(c.expected->file.find_last_of('/') + 1);
        EXPECT_NE(page.find(file), std::string::npos) << c.text << " drawn from " << page;
      } else {
        // The box: drawn by the Latin font, about half an em wide and upright.
        EXPECT_NE(page.find("Quicksand"), std::string::npos) << page;
        glm::vec2 size = q.p1 - q.p0;
        EXPECT_NEAR(size.x, 0.5f * style.size, 3.0f);
        EXPECT_GT(size.y, size.x);
      }
    }
  }
}

TEST(LayoutText, KernsPairsWhereTheFontHasThem) {
  Fonts fonts;
  TextStyle style;
  style.font = fonts.Label("DejaVuSans-Bold");
  style.size = 100;
  ASSERT_TRUE(style.font->face->HasKerning());
  FontFace& face = *style.font->face;
  const float apart = (face.Advance(U'A') + face.Advance(U'V')) * style.size;
  EXPECT_LT(LayoutText("AV", style, {0, 0}).size.x, apart - 3);
  const float plain = (face.Advance(U'H') + face.Advance(U'H')) * style.size;
  EXPECT_NEAR(LayoutText("HH", style, {0, 0}).size.x, plain, 1e-3f);
}

TEST(LayoutText, DistanceFieldLayoutMatchesTheBitmapLayout) {
  Fonts fonts;
  TextStyle style;
  style.font = fonts.Field("MultiDisplay-Bold SDF");
  style.size = 48;
  TextLayout bitmap = LayoutText("+1.2K coins", style, {0, 0});
  TextLayout field = LayoutText("+1.2K coins", style, {0, 0}, /*sdf=*/true);
  EXPECT_EQ(field.size, bitmap.size);
  ASSERT_EQ(field.quads.size(), bitmap.quads.size());
  for (size_t i = 0; i < field.quads.size(); ++i) {
    // The field's quad is the bitmap's plus the field's reach on every side.
    EXPECT_LT(field.quads[i].p0.x, bitmap.quads[i].p0.x);
    EXPECT_GT(field.quads[i].p1.y, bitmap.quads[i].p1.y);
    EXPECT_NEAR(0.5f * (field.quads[i].p0.x + field.quads[i].p1.x),
                0.5f * (bitmap.quads[i].p0.x + bitmap.quads[i].p1.x), 2.0f);
    EXPECT_NE(field.quads[i].page, bitmap.quads[i].page);
  }
}

TEST(LayoutText, KernsFromThePositioningTableToo) {
  // The Latin label font keeps its kerning only in its positioning table.
  Fonts fonts;
  FontFace& face = *fonts.Label("Quicksand-Bold")->face;
  ASSERT_TRUE(face.HasKerning());
  struct Case {
    char32_t left, right;
    bool kerned;
  };
  const Case cases[] = {
      {U'T', U'o', true}, {U'A', U'V', true}, {U'Y', U'e', true}, {U'H', U'H', false}, {U'n', U'n', false}};
  for (const Case& c : cases) {
    const float k = face.Kerning(c.left, c.right);
    if (c.kerned)
      EXPECT_LT(k, -0.01f) << char(c.left) << char(c.right);
    else
      EXPECT_EQ(k, 0) << char(c.left) << char(c.right);
  }
}
