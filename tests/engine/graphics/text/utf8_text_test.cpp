/*
 * Feeds byte strings to DecodeUtf8 and compares code points: well-formed sequences decode, broken
 * ones turn into U+FFFD, and decoding resumes after them.
 */
#include <gtest/gtest.h>

#include "engine/graphics/text/utf8_text.h"

using namespace engine;

TEST(DecodeUtf8, InvalidSequencesBecomeOneReplacementEach) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
  };
  // Two stray continuation bytes give two replacements, but the cut-off pair E4 B8 gives one, and
  // the z after it survives.
  const Case cases[] = {
      {"ascii", "Dog", U"Dog"},
      {"two, three and four bytes", "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x90\xB6", U"\u00E9\u4E2D\U0001F436"},
      {"stray continuation", "a\x80z", U"a\uFFFDz"},
      {"two stray continuations", "a\x80\xBFz", U"a\uFFFD\uFFFDz"},
      {"invalid lead byte", "\xFFok", U"\uFFFDok"},
      {"truncated inside", "\xE4\xB8z", U"\uFFFDz"},
      {"truncated at the end", "ok\xF0\x9F\x90", U"ok\uFFFD"},
      {"overlong slash", "\xC0\xAF!", U"\uFFFD!"},
      {"encoded surrogate", "\xED\xA0\x80x", U"\uFFFDx"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.name;
}
