#pragma once
// Runs a program with arguments and changes to its environment, feeding it standard input
// and collecting its output and exit status. Optionally sends SIGTERM after a delay.
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct ProgramResult {
  int status = -1;  // the exit status, or 128 + the signal that ended it
  std::string out, err;
};

struct ProgramRun {
  std::vector<std::string> arguments;  // the program first
  std::vector<std::string> unsetEnv;
  std::vector<std::pair<std::string, std::string>> setEnv;
  std::string input;
  double terminateAfterSeconds = 0;  // 0: let it end by itself
  int terminateSignal = 15;          // SIGTERM
  double timeoutSeconds = 60;
  // For a BackgroundProgram: files that take its standard output and error as they come
  // (empty: thrown away), for a test that watches what it says while it runs.
  std::string outputFile, errorFile;
};

ProgramResult RunProgram(const ProgramRun& run);

// A program left running, its output thrown away or written to the run's files; Stop signals
// it and returns its status.
class BackgroundProgram {
 public:
  explicit BackgroundProgram(const ProgramRun& run);
  ~BackgroundProgram() { Stop(); }
  BackgroundProgram(const BackgroundProgram&) = delete;
  BackgroundProgram& operator=(const BackgroundProgram&) = delete;
  int Stop(int signal = 15);
  // Waits up to the time for the program to end by itself; its status, or -1 if it still runs.
  int WaitForExit(double seconds);
  int Pid() const { return pid_; }

 private:
  int pid_ = -1;
  int status_ = -1;
};

// A virtual X display for tests of the real window, or none (empty) when Xvfb is missing.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  const std::string& Name() const { return name_; }  // ":N"

 private:
  int pid_ = -1;
  std::string name_;
};

// The build folder's programs.
inline std::string BuiltProgram(const std::string& name) {
  return std::string(DOGPARK_BINARY_DIR) + "/" + name;
}

}  // namespace testing_support
