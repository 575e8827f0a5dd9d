#pragma once
// The driver's command line:
//   playtest [--data DIR] [--assets DIR] [--seed N] [--size WxH]
//            [--lang en|zh-TW|zh-CN|ja] [--now 2030-01-01T12:00:00Z] [SCRIPT]
// Defaults: a fresh temporary data folder, the project's assets, seed 1, 540x960, English,
// the real time. A bad option prints the error and the usage; the status is 2.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"

namespace platform {
class IFileOps;
}

namespace playtest {

struct Options {
  std::string dataFolder;  // empty: a fresh temporary folder, removed at the end
  std::string assetRoot;   // empty: the project's, found from the executable
  uint64_t seed = 1;
  int width = 540, height = 960;
  std::string language = "en";
  std::optional<engine::DateTime> now;  // none: the real time at the start
  std::string script;                   // empty: standard input
  // Not an option: the data folder's file operations, for a test that makes them fail.
  std::shared_ptr<platform::IFileOps> files;
};

struct OptionsResult {
  bool run = true;
  int exitCode = 0;
  std::string output;  // the usage, or the error and the usage
  Options options;
};

OptionsResult ParseOptions(const std::vector<std::string>& arguments);

}  // namespace playtest
