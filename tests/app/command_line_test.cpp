/*
 * Checks the command-line parser by what it returns: outcome, options, exit code and printed text.
 * Whole argument lists are tried first, good, empty and bad, and then the size parser alone.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

using app::ParseCommandLine;
using app::ParseResult;

TEST(CommandLine, GoodOptionsAreTaken) {
  auto r = ParseCommandLine(
      {"--data", "/tmp/d", "--size", "720x1280", "--lang", "zh-TW", "--editor", "--seed", "9"});
  ASSERT_EQ(r.outcome, ParseResult::Run) << r.output;
  EXPECT_EQ(r.options.dataFolder, "/tmp/d");
  EXPECT_EQ(r.options.width, 720);
  EXPECT_EQ(r.options.height, 1280);
  EXPECT_EQ(r.options.language, "zh-TW");
  EXPECT_TRUE(r.options.editor);
  EXPECT_EQ(r.options.seed, 9u);

  // No arguments is a valid run, and the seed stays unset rather than 0.
  auto defaults = ParseCommandLine({});
  EXPECT_EQ(defaults.outcome, ParseResult::Run);
  EXPECT_EQ(defaults.options.width, 540);
  EXPECT_FALSE(defaults.options.seed.has_value());
}

TEST(CommandLine, ABadOptionPrintsTheUsageAndExitsWithTwo) {
  // Each row fails for its own reason, among them a zero width, a missing value and a word that
  // follows no option.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},      {"--size", "540"},  {"--size", "0x960"}, {"--size", "540x960x1"},
      {"--lang", "de"}, {"--seed", "many"}, {"--data"},          {"stray"},
  };
  for (const auto& args : bad) {
    auto r = ParseCommandLine(args);
    EXPECT_EQ(r.outcome, ParseResult::Exit) << args[0];
    EXPECT_EQ(r.exitCode, app::BadUsage) << args[0];
    EXPECT_NE(r.output.find("Usage: dogpark"), std::string::npos) << r.output;
  }
  auto help = ParseCommandLine({"--help"});
  EXPECT_EQ(help.outcome, ParseResult::Exit);
  EXPECT_EQ(help.exitCode, 0);
}

TEST(CommandLine, SizesAreWidthByHeight) {
  // 64x64 passes and 63x960 fails, so the smallest width taken is 64. A capital X, a sign and a
  // leading space are refused.
  struct Case {
    const char* text;
    bool ok;
    int w, h;
  } cases[] = {{"540x960", true, 540, 960}, {"1080x1920", true, 1080, 1920}, {"64x64", true, 64, 64},
               {"63x960", false, 0, 0},     {"540X960", false, 0, 0},        {"x960", false, 0, 0},
               {"540x", false, 0, 0},       {"-540x960", false, 0, 0},       {" 540x960", false, 0, 0}};
  for (const Case& c : cases) {
    int w = 0, h = 0;
    EXPECT_EQ(app::ParseSize(c.text, w, h), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(std::pair(w, h), std::pair(c.w, c.h)) << c.text;
    }
  }
}
