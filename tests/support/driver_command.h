#pragma once
// One line of the play-test driver, run through its own parser, answered as JSON.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "playtest/commands.h"

namespace testing_support {

inline nlohmann::ordered_json Command(playtest::Session& s, const std::string& line) {
  auto command = playtest::ParseCommandLine(line);
  EXPECT_TRUE(command) << line;
  return nlohmann::ordered_json::parse(playtest::Execute(s, *command).json);
}

}  // namespace testing_support
