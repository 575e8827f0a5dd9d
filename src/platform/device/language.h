#pragma once
// The game's language from the device's locale. The game has texts in four languages; any
// other locale reads as its own language code, which the game shows in English.
#include <string>
#include <vector>

namespace platform {

namespace language {
inline constexpr const char* English = "English";
inline constexpr const char* ChineseTraditional = "ChineseTraditional";
inline constexpr const char* ChineseSimplified = "ChineseSimplified";
inline constexpr const char* Japanese = "Japanese";
}  // namespace language

// One locale as "ll", "ll_CC", "ll-CC", "ll_Ssss_CC", with or without ".UTF-8" or "@..."
// (the forms of LANG, of the desktop's preferred list and of --lang). Chinese without a
// region or script is traditional, as the game's first market reads it; "C" and "POSIX"
// are English.
std::string LanguageOfLocale(const std::string& locale);

// The first of the preferred locales decides; none at all means English.
std::string LanguageOfLocales(const std::vector<std::string>& preferred);

// The device's preferred locales: SDL's list, else LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
std::vector<std::string> PreferredLocales();

}  // namespace platform
