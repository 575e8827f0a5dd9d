#pragma once
// Collects the engine log's error lines for the length of a test, without printing them.
#include <string>
#include <vector>

#include "engine/core/log.h"

class LogCapture {
 public:
  LogCapture() {
    engine::Log::SetQuiet(true);
    sink_ = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Error) errors.push_back(line);
    });
  }
  ~LogCapture() {
    engine::Log::RemoveSink(sink_);
    engine::Log::SetQuiet(false);
  }
  std::vector<std::string> errors;

 private:
  int sink_;
};
