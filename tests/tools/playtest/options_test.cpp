/*
 * Checks the playtest command line at two levels: ParseOptions called directly on argument lists,
 * and the built program run as a child process. The direct tests read the returned run flag,
 * options, exit code and output, so they boot no game. The process tests feed commands through
 * standard input or name a script, then judge the exit status and the text on standard output.
 */
#include "playtest/options.h"

#include <gtest/gtest.h>

#include "support/run_program.h"
#include "support/temp_folder.h"

using testing_support::BuiltProgram;
using testing_support::RunProgram;

TEST(PlaytestOptions, DefaultsAndGivenValues) {
  auto d = playtest::ParseOptions({});
  ASSERT_TRUE(d.run) << d.output;
  EXPECT_EQ(d.options.seed, 1u);
  EXPECT_EQ(d.options.width, 540);
  EXPECT_EQ(d.options.height, 960);
  EXPECT_EQ(d.options.language, "en");
  EXPECT_FALSE(d.options.now);
  EXPECT_TRUE(d.options.script.empty());
  EXPECT_TRUE(d.options.dataFolder.empty());

  auto g = playtest::ParseOptions({"--data", "d", "--assets", "a", "--seed", "7", "--size", "1080x1920",
                                   "--lang", "ja", "--now", "2030-01-01T12:00:00Z", "script.txt"});
  ASSERT_TRUE(g.run) << g.output;
  EXPECT_EQ(g.options.dataFolder, "d");
  EXPECT_EQ(g.options.assetRoot, "a");
  EXPECT_EQ(g.options.seed, 7u);
  EXPECT_EQ(g.options.width, 1080);
  EXPECT_EQ(g.options.language, "ja");
  EXPECT_EQ(g.options.now, engine::DateTime::ParseIso("2030-01-01T12:00:00Z"));
  EXPECT_EQ(g.options.script, "script.txt");
}

TEST(PlaytestOptions, BadOptionsPrintTheUsage) {
  // Each list must hold at least one argument, because the failure messages print args[0]. The
  // pair "a", "b" fails as a second script path, and "--x" as an unknown option.
  const std::vector<std::vector<std::string>> bad = {
      {"--now", "tomorrow"}, {"--size", "big"}, {"--lang", "fr"}, {"--seed", "-"}, {"a", "b"}, {"--x"}};
  for (const auto& args : bad) {
    auto r = playtest::ParseOptions(args);
    EXPECT_FALSE(r.run) << args[0];
    EXPECT_EQ(r.exitCode, 2) << args[0];
    EXPECT_NE(r.output.find("Usage: playtest"), std::string::npos) << r.output;
  }
}

// The program as outside scripts use it: answers on standard output, the status at the end.
TEST(PlaytestProgram, AnswersEachLineAndEndsWithTheStatus) {
  testing_support::TempFolder data;
  struct Case {
    std::string input;
    int status;
    // Counted as newlines on standard output. In the first input the comment and the blank line
    // get no answer, leaving 2; in the second, "fly" fails but is still answered and the next wait
    // still runs, giving 3 answers and status 1.
    size_t answers;
  } cases[] = {
      {"wait 1\n# nothing\n\nstate\n", 0, 2},
      {"wait 1\nfly\nwait 1\n", 1, 3},
      {"", 0, 0},
  };
  for (const Case& c : cases) {
    auto r = RunProgram(
        {.arguments = {BuiltProgram("playtest"), "--assets", DOGPARK_ASSET_DIR, "--data", data.Path()},
         .input = c.input});
    EXPECT_EQ(r.status, c.status) << c.input << r.err;
    EXPECT_EQ(size_t(std::count(r.out.begin(), r.out.end(), '\n')), c.answers) << r.out;
    EXPECT_EQ(r.out.find("video:"), std::string::npos) << "the log goes to standard error";
  }
  auto bad = RunProgram({.arguments = {BuiltProgram("playtest"), "--lang", "fr"}});
  EXPECT_EQ(bad.status, 2);
  // A script that cannot be opened is a failed run, reported as a JSON answer with status 1,
  // unlike the status 2 of a bad option.
  auto missing =
      RunProgram({.arguments = {BuiltProgram("playtest"), "--assets", DOGPARK_ASSET_DIR, "/no/such/script"}});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.out.find(R"("ok":false)"), std::string::npos) << missing.out;
}
