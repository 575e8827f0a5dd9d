#include "platform/device/language.h"

#include <gtest/gtest.h>

namespace lang = platform::language;

TEST(DeviceLanguage, LocalesMapToTheGamesLanguages) {
  struct Case {
    const char* locale;
    std::string language;
  } cases[] = {
      {"en_US.UTF-8", lang::English},
      {"en", lang::English},
      {"C", lang::English},
      {"C.UTF-8", lang::English},
      {"POSIX", lang::English},
      {"", lang::English},
      {"zh_TW.UTF-8", lang::ChineseTraditional},
      {"zh-HK", lang::ChineseTraditional},
      {"zh_MO", lang::ChineseTraditional},
      {"zh-Hant", lang::ChineseTraditional},
      {"zh", lang::ChineseTraditional},  // Chinese without a region
      {"zh_CN.UTF-8", lang::ChineseSimplified},
      {"zh-CN", lang::ChineseSimplified},
      {"zh_SG", lang::ChineseSimplified},
      {"zh-Hans-HK", lang::ChineseSimplified},  // the script decides before the region
      {"ZH_cn", lang::ChineseSimplified},
      {"ja_JP.eucJP", lang::Japanese},
      {"ja", lang::Japanese},
      {"de_DE@euro", "de"},
      {"fr-CA", "fr"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::LanguageOfLocale(c.locale), c.language) << c.locale;
}

TEST(DeviceLanguage, TheFirstPreferredLocaleDecides) {
  EXPECT_EQ(platform::LanguageOfLocales({"de", "ja"}), "de");
  EXPECT_EQ(platform::LanguageOfLocales({"", "ja"}), lang::Japanese);
  EXPECT_EQ(platform::LanguageOfLocales({}), lang::English);
}
