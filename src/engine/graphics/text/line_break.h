#pragma once
// Where a line may end. Latin text breaks after spaces and hyphens; Chinese and Japanese
// break between any two characters, except before closing punctuation and small kana
// (a line never starts with "。" or "っ") and after opening brackets. Where it can, a
// Japanese line ends between phrases rather than inside a word.
namespace engine {

// Collapsible spaces: they end a word and hang past the end of a line.
bool IsBreakingSpace(char32_t c);
// Han, kana, CJK punctuation and full-width forms.
bool IsCjk(char32_t c);
bool IsNoBreakBefore(char32_t c);
bool IsNoBreakAfter(char32_t c);

// May a line end between before and after? beforeBefore is the character ahead of before
// (0 at the start), so that the minus of " -5" does not count as a hyphen.
bool CanBreakBetween(char32_t beforeBefore, char32_t before, char32_t after);
// Of the places where a line may end, those that keep a Japanese word whole: not inside a
// run of kanji and katakana, nor of hiragana, nor between a word and the kana that follow it.
// Latin breaks all qualify.
bool IsPhraseBreak(char32_t before, char32_t after);

}  // namespace engine
