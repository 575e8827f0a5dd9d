#pragma once
// The engine log: plain lines with positional placeholders ("{0}"), to standard error
// and to any sinks a test or tool attaches. Errors and warnings are counted so that
// scripted runs can fail on them.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  static void Write(LogLevel level, std::string_view line);

  template <typename... Args>
  static void Info(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Warning(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Error(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
  }
  // Detail for developers, written only when verbose logging is on (off by default).
  template <typename... Args>
  static void Debug(fmt::format_string<Args...> f, Args&&... args) {
    if (Verbose()) Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
  }
  static void SetVerbose(bool verbose);
  static bool Verbose();
  // A failure caught at a frame boundary (routine, timer, tween, handler): logged and counted.
  static void Exception(std::string_view where, std::string_view what);

  // Returns an id to pass to RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Silences standard error (tests that provoke errors on purpose).
  static void SetQuiet(bool quiet);
  static bool Quiet();

  static int ErrorCount();
  static int ExceptionCount();
  static void ResetCounts();
};

}  // namespace engine
