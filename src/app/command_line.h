#pragma once
// The player's command line:
//   dogpark [--data DIR] [--size WxH] [--lang en|zh-TW|zh-CN|ja] [--editor] [--seed N]
// A bad option prints the error and the usage and ends the program with status 2.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
  std::string dataFolder;
  int width = 540, height = 960;
  std::string language;  // empty: the device's
  bool editor = false;
  std::optional<uint64_t> seed;
};

struct ParseResult {
  enum Outcome { Run, Exit } outcome = Run;
  int exitCode = 0;
  std::string output;  // the usage, or the error and the usage
  CommandLine options;
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments,
                             const std::string& program = "dogpark");

// "540x960" -> width and height; false for anything else or sizes outside 64..8192.
bool ParseSize(const std::string& text, int& width, int& height);

// The languages --lang accepts, as locales the platform understands.
const std::vector<std::string>& LanguageChoices();

// The exit status of a bad command line.
inline constexpr int BadUsage = 2;

}  // namespace app
