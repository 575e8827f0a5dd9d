/*
 * Turns the arguments into the session's options, or into a text and an exit code for main to
 * print and return.
 */
#include "playtest/options.h"

#include <CLI/CLI.hpp>

#include "app/command_line.h"

namespace playtest {

OptionsResult ParseOptions(const std::vector<std::string>& arguments) {
  OptionsResult result;
  Options& o = result.options;
  CLI::App cli("Plays Dog Park from a script of commands, on a simulated clock and without a window.",
               "playtest");
  std::string size, now;
  cli.add_option("--data", o.dataFolder, "Data folder (default: a fresh temporary one)")->type_name("DIR");
  cli.add_option("--assets", o.assetRoot, "Assets folder (default: the project's)")->type_name("DIR");
  cli.add_option("--seed", o.seed, "Seed of the game's chance (default 1)");
  cli.add_option("--size", size, "Screen size in pixels (default 540x960)")->type_name("WxH");
  cli.add_option("--lang", o.language, "Language (default en)")->check(CLI::IsMember(app::LanguageChoices()));
  cli.add_option("--now", now, "Wall-clock time at the start (default: the real time)")
      ->type_name("2030-01-01T12:00:00Z");
  cli.add_option("SCRIPT", o.script, "File of commands (default: standard input)");

  // CLI11 takes arguments from the back of the vector, so they go in reversed: --seed 7 is passed
  // as 7, --seed.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    cli.parse(reversed);
    // An omitted size or time leaves the default in place; a bad one throws to the same handler as
    // CLI11's own errors.
    if (!size.empty() && !app::ParseSize(size, o.width, o.height))
      throw CLI::ValidationError("--size", "expects WxH, such as 540x960, got " + size);
    if (!now.empty()) {
      o.now = engine::DateTime::ParseIso(now);
      if (!o.now)
        throw CLI::ValidationError("--now", "expects a time such as 2030-01-01T12:00:00Z, got " + now);
    }
  } catch (const CLI::CallForHelp&) {
    // CallForHelp is itself a ParseError, so it has to be caught first; exitCode stays 0 and main
    // prints the help to standard output.
    result.run = false;
    result.output = cli.help();
  } catch (const CLI::ParseError& e) {
    result.run = false;
    result.exitCode = app::BadUsage;
    result.output = std::string(e.what()) + "\n\n" + cli.help();
  }
  return result;
}

}  // namespace playtest
