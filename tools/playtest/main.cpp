// The play-test driver: boots the game without a window and answers the commands of a
// script (or standard input) with one line of JSON each; the log goes to standard error.
// The status is 0 only if the boot and every command succeeded and nothing in the game threw.
// SIGINT or SIGTERM ends the running command and quits with the game saved, status 1.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "engine/core/log.h"
#include "platform/window/quit_signals.h"
#include "playtest/commands.h"
#include "playtest/options.h"
#include "playtest/session.h"

int main(int argc, char** argv) {
  auto parsed = playtest::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.run) {
    std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
    return parsed.exitCode;
  }
  const playtest::Options& options = parsed.options;

  std::ifstream file;
  if (!options.script.empty()) {
    file.open(options.script);
    if (!file) {
      std::cout << playtest::FailureJson("cannot read the script " + options.script) << std::endl;
      return 1;
    }
  }
  std::istream& in = options.script.empty() ? std::cin : file;

  engine::Log::ResetCounts();
  std::string error;
  auto session = playtest::Session::Boot(options, error);
  if (!session) {
    std::cout << playtest::FailureJson(error) << std::endl;
    return 1;
  }
  bool allOk = true;
  for (std::string line; std::getline(in, line);) {
    auto command = playtest::ParseCommandLine(line);
    if (!command) continue;
    playtest::Answer answer = playtest::Execute(*session, *command);
    allOk = allOk && answer.ok;
    std::cout << answer.json << std::endl;  // flushed: a caller may wait for each answer
    if (platform::QuitSignalled()) break;
  }
  session->Quit();
  session.reset();
  return allOk && engine::Log::ExceptionCount() == 0 ? 0 : 1;
}
