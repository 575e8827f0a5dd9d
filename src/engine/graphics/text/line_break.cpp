/*
 * Decides where a line of text may end, from the characters around the gap. CanBreakBetween gives
 * the hard rules, using two sorted tables for punctuation and code point ranges for the scripts.
 * IsPhraseBreak then grades a gap that those rules allow, telling a gap between Japanese phrases
 * from one inside a word; it does not repeat the hard rules, so its answer means something only
 * where CanBreakBetween is true.
 */
#include "engine/graphics/text/line_break.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

// Sorted, for binary search.
constexpr char32_t kNoBreakBefore[] = {
    U'!',      U'%',      U')',      U',',      U'.',      U':',      U';',      U'?',      U']',
    U'}',
    U'\u00BB',  // »
    U'\u2019', U'\u201D', U'\u2026', U'\u203C', U'\u2047', U'\u2048', U'\u2049', U'\u3001', U'\u3002',
    U'\u3005', U'\u3009', U'\u300B', U'\u300D', U'\u300F', U'\u3011', U'\u3015', U'\u3017', U'\u3019',
    U'\u301B', U'\u301C', U'\u301E', U'\u301F', U'\u3041', U'\u3043', U'\u3045', U'\u3047', U'\u3049',
    U'\u3063', U'\u3083', U'\u3085', U'\u3087', U'\u308E', U'\u3095', U'\u3096', U'\u309D', U'\u309E',
    U'\u30A0', U'\u30A1', U'\u30A3', U'\u30A5', U'\u30A7', U'\u30A9', U'\u30C3', U'\u30E3', U'\u30E5',
    U'\u30E7', U'\u30EE', U'\u30F5', U'\u30F6', U'\u30FB', U'\u30FC', U'\u30FD', U'\u30FE', U'\u31F0',
    U'\u31F1', U'\u31F2', U'\u31F3', U'\u31F4', U'\u31F5', U'\u31F6', U'\u31F7', U'\u31F8', U'\u31F9',
    U'\u31FA', U'\u31FB', U'\u31FC', U'\u31FD', U'\u31FE', U'\u31FF', U'\uFE50', U'\uFE51', U'\uFE52',
    U'\uFE54', U'\uFE55', U'\uFE56', U'\uFE57', U'\uFF01', U'\uFF05', U'\uFF09', U'\uFF0C', U'\uFF0E',
    U'\uFF1A', U'\uFF1B', U'\uFF1F', U'\uFF3D', U'\uFF5D', U'\uFF60', U'\uFF61', U'\uFF63', U'\uFF64',
    U'\uFF65', U'\uFF70',
};
constexpr char32_t kNoBreakAfter[] = {
    U'$',      U'(',      U'[',      U'{',
    U'\u00AB',  // «
    U'\u2018', U'\u201C', U'\u3008', U'\u300A', U'\u300C', U'\u300E', U'\u3010',
    U'\u3014', U'\u3016', U'\u3018', U'\u301A', U'\u301D', U'\uFF04', U'\uFF08',
    U'\uFF3B', U'\uFF5B', U'\uFF5F', U'\uFF62', U'\uFFE5',
};

// Binary search would miss entries of an unsorted table, so a character added out of order stops
// the build.
static_assert(std::is_sorted(std::begin(kNoBreakBefore), std::end(kNoBreakBefore)));
static_assert(std::is_sorted(std::begin(kNoBreakAfter), std::end(kNoBreakAfter)));

template <size_t N>
bool Contains(const char32_t (&sorted)[N], char32_t c) {
  return std::binary_search(std::begin(sorted), std::end(sorted), c);
}

bool IsHan(char32_t c) {
  // The repeat mark lies outside the ideograph ranges but has to act as part of the kanji word it
  // stands in.
  return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0x20000 && c <= 0x3FFFF) || c == U'\u3005';  // 々 repeats a kanji
}
bool IsHiragana(char32_t c) { return c >= 0x3041 && c <= 0x309F; }
bool IsKatakana(char32_t c) {
  return (c >= 0x30A1 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F);
}

bool IsHyphen(char32_t c) { return c == U'-' || c == U'\u2010' || c == U'\u2013'; }

}  // namespace

// The no-break space U+00A0 is left out on purpose: CanBreakBetween treats it as glue.
bool IsBreakingSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x2FDF)     // radicals
         || (c >= 0x3000 && c <= 0x30FF)  // CJK punctuation, hiragana, katakana
         || (c >= 0x3100 && c <= 0x31FF)  // bopomofo, kana extensions
         || (c >= 0x3400 && c <= 0x4DBF)  // extension A
         || (c >= 0x4E00 && c <= 0x9FFF)  // unified ideographs
         || (c >= 0xF900 && c <= 0xFAFF)  // compatibility ideographs
         || (c >= 0xFE30 && c <= 0xFE4F)  // compatibility forms
         || (c >= 0xFF00 && c <= 0xFFEF)  // full-width and half-width forms
         || (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsNoBreakBefore(char32_t c) { return Contains(kNoBreakBefore, c); }
bool IsNoBreakAfter(char32_t c) { return Contains(kNoBreakAfter, c); }

// The first rule that matches decides, so the order of the tests is part of the behaviour.
bool CanBreakBetween(char32_t beforeBefore, char32_t before, char32_t after) {
  if (IsBreakingSpace(after)) return false;  // spaces stay on the line they end
  // Comes before the punctuation tables, so a line may start with "!" if a space precedes it. In a
  // run of spaces only the gap after the last one gets here.
  if (IsBreakingSpace(before)) return true;
  if (before == U'\u200B') return true;  // zero-width space: an invisible break point
  if (before == U'\u00A0' || after == U'\u00A0') return false;
  if (IsNoBreakAfter(before) || IsNoBreakBefore(after)) return false;
  // In "well-known" the gap after the hyphen is a break, since "l" precedes it; in " -5" a space
  // does, so the minus stays with its number.
  if (IsHyphen(before)) return beforeBefore != 0 && !IsBreakingSpace(beforeBefore) && !IsHyphen(beforeBefore);
  // One CJK side is enough, so Latin text can break off next to kanji, while two Latin letters
  // never part here.
  return IsCjk(before) || IsCjk(after);
}

bool IsPhraseBreak(char32_t before, char32_t after) {
  if (!IsCjk(before) && !IsCjk(after)) return true;
  // Hiragana after kanji, katakana or hiragana continues the word. 学校へ行く therefore has one phrase
  // break, between へ and 行: the gaps 学校, 校へ and 行く are all refused.
  if (IsHiragana(after)) return !IsHan(before) && !IsKatakana(before) && !IsHiragana(before);
  // Kanji and katakana side by side make one word: トレーニング場, 訓練コース.
  if (IsHan(after) || IsKatakana(after)) return !IsHan(before) && !IsKatakana(before);
  // What is left has CJK punctuation or a Latin character after the gap, with CJK on at least one
  // side.
  return true;
}

}  // namespace engine
