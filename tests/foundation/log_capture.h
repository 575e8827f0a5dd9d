/*
 * A sink registered in the constructor copies each line into the public vectors, which tests read
 * directly, until the destructor removes it.
 */
#pragma once
// Collects the engine log's lines while it lives, and keeps standard error quiet.
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace dogpark::test_support {

class LogCapture {
 public:
  LogCapture() {
    engine::Log::SetQuiet(true);
    id_ = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
      lines.push_back(line);
      if (level == engine::LogLevel::Error) errors.push_back(line);
      if (level == engine::LogLevel::Exception) exceptions.push_back(line);
    });
  }
  ~LogCapture() {
    engine::Log::RemoveSink(id_);
    engine::Log::SetQuiet(false);
  }
  // The sink holds this object's address, so a copy would receive no lines, and its destructor
  // would remove the original's sink by the shared id.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  int Count(const std::string& line) const {
    int n = 0;
    for (auto& l : lines) n += l == line;
    return n;
  }

  std::vector<std::string> lines, errors, exceptions;

 private:
  int id_ = 0;
};

}  // namespace dogpark::test_support
