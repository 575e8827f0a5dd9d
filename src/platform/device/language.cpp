/*
 * Reduces the system's locale settings to one language code. PreferredLocales lists the locales in
 * order of preference, LanguageOfLocales takes the first non-empty one, and LanguageOfLocale maps
 * it. Later locales are not consulted, whatever the first one maps to.
 */
#include "platform/device/language.h"

#include <SDL.h>

#include <cstdlib>

namespace platform {
namespace {

// Changes ASCII letters alone, so the result does not depend on the process locale.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Splits "zh_Hant_TW.UTF-8@x" into lower-case parts {"zh", "hant", "tw"}.
std::vector<std::string> Parts(const std::string& locale) {
  std::string s = locale.substr(0, locale.find_first_of(".@"));
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= s.size()) {
    size_t end = s.find_first_of("_-", start);
    if (end == std::string::npos) end = s.size();
    // Empty parts are dropped, so "zh__TW" still gives {"zh", "tw"}.
    if (end > start) out.push_back(Lower(s.substr(start, end - start)));
    start = end + 1;
  }
  return out;
}

}  // namespace

std::string LanguageOfLocale(const std::string& locale) {
  auto parts = Parts(locale);
  // "C.UTF-8" is cut to "c" and counts as English, as does a locale with no parts.
  if (parts.empty() || parts[0] == "c" || parts[0] == "posix") return language::English;
  const std::string& lang = parts[0];
  if (lang == "en") return language::English;
  if (lang == "ja") return language::Japanese;
  // Other languages keep their bare code: "fr_CA" gives "fr".
  if (lang != "zh") return lang;
  // The first part that decides wins. In "zh_Hans_HK" the script comes before the region, so the
  // result is Simplified; a bare "zh" falls through to Traditional.
  for (size_t i = 1; i < parts.size(); ++i) {
    const std::string& p = parts[i];
    if (p == "hans" || p == "cn" || p == "sg" || p == "my") return language::ChineseSimplified;
    if (p == "hant" || p == "tw" || p == "hk" || p == "mo") return language::ChineseTraditional;
  }
  return language::ChineseTraditional;
}

std::string LanguageOfLocales(const std::vector<std::string>& preferred) {
  for (const auto& locale : preferred)
    if (!locale.empty()) return LanguageOfLocale(locale);
  return language::English;
}

std::vector<std::string> PreferredLocales() {
  std::vector<std::string> out;
  if (SDL_Locale* list = SDL_GetPreferredLocales()) {
    // The list ends with an entry whose language is null, and one SDL_free releases all of it.
    for (SDL_Locale* l = list; l->language; ++l) {
      std::string s = l->language;
      if (l->country) s += std::string("_") + l->country;
      out.push_back(s);
    }
    SDL_free(list);
  }
  // The environment is read when SDL reports nothing.
  if (!out.empty()) return out;
  // LANGUAGE is a colon-separated list; the others hold one locale.
  if (const char* v = std::getenv("LANGUAGE"); v && *v) {
    std::string s = v;
    size_t start = 0;
    while (start <= s.size()) {
      size_t end = s.find(':', start);
      if (end == std::string::npos) end = s.size();
      // Empty entries are skipped: "zh_TW::en" gives two locales.
      if (end > start) out.push_back(s.substr(start, end - start));
      start = end + 1;
    }
  }
  // LC_ALL comes before the narrower LC_MESSAGES and the general LANG, matching their usual
  // precedence.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(name); v && *v) out.push_back(v);
  return out;
}

}  // namespace platform
