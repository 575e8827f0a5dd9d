/*
 * Turns the program's arguments into a ParseResult that says whether to run or to exit, with what
 * text and status. ParseCommandLine binds CLI11 options straight to the result's fields and sends
 * the size text through ParseSize. Failures come back as an outcome, so the caller does the
 * printing and exiting.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace app {

bool ParseSize(const std::string& text, int& width, int& height) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  // The whole piece must be digits in range: "540x960x2" splits at the first x, and "960x2" then
  // fails because parsing stops before its end.
  auto number = [](std::string_view s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size() && out >= 64 && out <= 8192;
  };
  // Parsed into locals, so a bad height leaves both of the caller's values untouched.
  int w = 0, h = 0;
  if (!number(std::string_view(text).substr(0, x), w) || !number(std::string_view(text).substr(x + 1), h))
    return false;
  width = w;
  height = h;
  return true;
}

const std::vector<std::string>& LanguageChoices() {
  static const std::vector<std::string> choices{"en", "zh-TW", "zh-CN", "ja"};
  return choices;
}

ParseResult ParseCommandLine(const std::vector<std::string>& arguments, const std::string& program) {
  ParseResult result;
  CommandLine& o = result.options;
  CLI::App cli("Dog Park, an idle game about a park where dogs train.", program);
  std::string size;
  uint64_t seed = 0;
  cli.add_option("--data", o.dataFolder, "Folder for the saved game and settings")->type_name("DIR");
  cli.add_option("--size", size, "Window size in points, e.g. 540x960")->type_name("WxH");
  cli.add_option("--lang", o.language, "Language instead of the device's")
      ->check(CLI::IsMember(LanguageChoices()));
  cli.add_flag("--editor", o.editor, "Development behaviours: saves as files");
  auto* seedOption = cli.add_option("--seed", seed, "Seed of the game's chance");

  // CLI11 wants the arguments from the last to the first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    cli.parse(reversed);
    // Thrown inside the try so that a bad size takes the same path as CLI11's own errors.
    if (!size.empty() && !ParseSize(size, o.width, o.height))
      throw CLI::ValidationError("--size", "expects WxH, such as 540x960, got " + size);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp is itself a ParseError, so its handler must come first; exitCode stays 0.
    result.outcome = ParseResult::Exit;
    result.output = cli.help();
    return result;
  } catch (const CLI::ParseError& e) {
    result.outcome = ParseResult::Exit;
    result.exitCode = BadUsage;
    result.output = std::string(e.what()) + "\n\n" + cli.help();
    return result;
  }
  // The count tells "--seed 0" from no seed at all.
  if (seedOption->count() > 0) o.seed = seed;
  return result;
}

}  // namespace app
