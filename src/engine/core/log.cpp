/*
 * Counts, prints and forwards log lines. Every level ends in Write, which updates the counters,
 * then standard error, then the sinks, all from one shared LogState.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {
struct LogState {
  std::map<int, Log::Sink> sinks;
  int nextId = 1;
  bool quiet = false;
  bool verbose = false;
  int errors = 0;
  int exceptions = 0;
};
LogState& State() {
  // Built on first use, so logging also works from other files' static initialisers.
  static LogState state;
  return state;
}
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
    case LogLevel::Exception:
      return "exception: ";
  }
  return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  LogState& s = State();
  if (level == LogLevel::Error) ++s.errors;
  if (level == LogLevel::Exception) ++s.exceptions;
  std::string text(line);
  // Quiet mode affects this output only; counters and sinks still see the line. Sinks receive the
  // text without the prefix.
  if (!s.quiet) std::fprintf(stderr, "%s%s\n", Prefix(level), text.c_str());
  // Copy: a sink may remove itself.
  auto sinks = s.sinks;
  // Sinks run in the order they were added. One added during this pass first hears the next line.
  for (auto& [id, sink] : sinks) sink(level, text);
}

void Log::Exception(std::string_view where, std::string_view what) {
  Write(LogLevel::Exception, fmt::format("{0}: {1}", where, what));
}

int Log::AddSink(Sink sink) {
  LogState& s = State();
  s.sinks[s.nextId] = std::move(sink);
  // Ids start at 1 and are not reused after removal.
  return s.nextId++;
}
void Log::RemoveSink(int id) { State().sinks.erase(id); }
void Log::SetQuiet(bool quiet) { State().quiet = quiet; }
bool Log::Quiet() { return State().quiet; }
void Log::SetVerbose(bool verbose) { State().verbose = verbose; }
bool Log::Verbose() { return State().verbose; }
int Log::ErrorCount() { return State().errors; }
int Log::ExceptionCount() { return State().exceptions; }
void Log::ResetCounts() {
  State().errors = 0;
  State().exceptions = 0;
}

}  // namespace engine
