/*
 * Checks which colour tags the rich text parser obeys and which it leaves as visible text. A
 * helper decodes the input, parses it and reduces each character's colour to one letter, so a case
 * is a pair of short strings to compare.
 */
#include <gtest/gtest.h>

#include "engine/graphics/text/rich_text.h"
#include "engine/graphics/text/utf8_text.h"

using namespace engine;

namespace {

// The visible text, and one letter per character naming its colour.
struct Result {
  // Both strings grow by one entry per character, so equal indices belong together.
  std::u32string text;
  std::string colors;
};

Result Parse(const char* utf8) {
  // The base colour differs from those the cases use in tags, so a dot means that no tag applies.
  const glm::u8vec4 base{1, 2, 3, 255};
  Result r;
  for (const StyledChar& c : ParseRichText(DecodeUtf8(utf8), base)) {
    r.text.push_back(c.code);
    if (c.color == base)
      r.colors += '.';
    else if (c.color == glm::u8vec4(255, 0, 0, 255))
      r.colors += 'r';
    else if (c.color == glm::u8vec4(0, 255, 0, 255))
      r.colors += 'g';
    else if (c.color == glm::u8vec4(0, 0, 0, 0))
      r.colors += '0';
    else if (c.color == glm::u8vec4(0x12, 0x34, 0x56, 0x78))
      r.colors += 'x';
    else
      r.colors += '?';
  }
  return r;
}

}  // namespace

TEST(RichText, ColourTagsNestAndEverythingElseIsText) {
  struct Case {
    const char* input;
    std::u32string text;
    const char* colors;
  };
  // A closing tag returns to the enclosing colour, as in "rgr.". Five digits, non-hex digits or a
  // colour name make the tag plain text: "<color=#FF000>x" keeps all 15 characters. Zero alpha
  // hides nothing from the result, so "Hidden" stays six characters long.
  const Case cases[] = {
      {"plain", U"plain", "....."},
      {"a<color=#FF0000>b</color>c", U"abc", ".r."},
      {"<color=#ff0000>r<color=#00FF00>g</color>r</color>.", U"rgr.", "rgr."},
      {"<COLOR=#FF0000>r</Color>", U"r", "r"},
      {"<color=\"#FF0000\">q</color>", U"q", "r"},
      {"<color=#12345678>x</color>", U"x", "x"},
      {"Hi<color=#00000000>dden</color>", U"Hidden", "..0000"},
      {"<color=#FF000>x", U"<color=#FF000>x", "..............."},
      {"<color=#GG0000>x", U"<color=#GG0000>x", "................"},
      {"<color=red>x", U"<color=red>x", "............"},
      {"<b>x</b>", U"<b>x</b>", "........"},
      {"x</color>", U"x</color>", "........."},
      {"<color=#FF0000>open", U"open", "rrrr"},
      {"a < b > c", U"a < b > c", "........."},
      {"1 <2", U"1 <2", "...."},
  };
  for (const Case& c : cases) {
    Result r = Parse(c.input);
    EXPECT_EQ(r.text, c.text) << c.input;
    EXPECT_EQ(r.colors, c.colors) << c.input;
  }
}

TEST(RichText, TagsOffKeepsEveryCharacter) {
  auto chars = ParseRichText(U"<color=#FF0000>x</color>", {9, 9, 9, 9}, /*tags=*/false);
  // The opening tag has 15 characters, x is one and the closing tag has 8, which makes 24 and puts
  // x at index 15.
  ASSERT_EQ(chars.size(), 24u);
  EXPECT_EQ(chars[0].code, U'<');
  EXPECT_EQ(chars[15].code, U'x');
  EXPECT_EQ(chars[15].color, glm::u8vec4(9, 9, 9, 9));
}
