/*
 * Starts other programs for tests by fork and exec. RunProgram feeds one its input, gathers both
 * output streams and waits for the end, while Spawn starts one that keeps running until its owner
 * stops it or sees it exit. Exit statuses follow the shell's habit: the program's own code, 127
 * when it cannot be started, or 128 plus the signal that ended it, so SIGKILL (9) gives 137.
 */
#include "support/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace testing_support {

ProgramResult RunProgram(const ProgramRun& run) {
  int in[2], out[2], err[2];
  if (pipe(in) || pipe(out) || pipe(err)) return {};
  pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    // The child must drop its own copy of in[1], or it would never see the end of its input.
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    for (const auto& name : run.unsetEnv) unsetenv(name.c_str());
    for (const auto& [name, value] : run.setEnv) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv;
    for (const auto& a : run.arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // _exit skips the exit handlers and buffered output inherited from the test process.
    _exit(127);
  }
  // While the parent held these write ends, the reads below would never reach end of file.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  // Small inputs fit the pipe; the programs read all of it before they answer much.
  if (!run.input.empty()) {
    ssize_t written = write(in[1], run.input.data(), run.input.size());
    (void)written;  // a program that stops reading early is seen in its answers
  }
  close(in[1]);

  ProgramResult result;
  using Clock = std::chrono::steady_clock;
  auto start = Clock::now();
  bool terminated = false, killed = false;
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  int open = 2;
  // Runs until both streams are closed, not merely until the program exits. The 50 ms poll lets
  // the two deadlines be checked even when the program is silent.
  while (open > 0) {
    double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    if (run.terminateAfterSeconds > 0 && !terminated && elapsed >= run.terminateAfterSeconds) {
      kill(pid, run.terminateSignal);
      terminated = true;
    }
    if (!killed && elapsed >= run.timeoutSeconds) {
      kill(pid, SIGKILL);
      killed = true;
    }
    if (poll(fds, 2, 50) <= 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      char buffer[4096];
      ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n <= 0) {
        close(fds[i].fd);
        // poll ignores negative descriptors, so the other stream can go on alone.
        fds[i].fd = -1;
        --open;
        continue;
      }
      (i == 0 ? result.out : result.err).append(buffer, size_t(n));
    }
  }
  int status = 0;
  waitpid(pid, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

namespace {
// Other descriptors stay open across exec, which lets VirtualDisplay pass its pipe by number.
pid_t Spawn(const ProgramRun& run, int keepFd) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  int null = open("/dev/null", O_RDWR);
  auto fileOr = [null](const std::string& path) {
    return path.empty() ? null : open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  };
  dup2(null, 0);
  dup2(fileOr(run.outputFile), 1);
  dup2(fileOr(run.errorFile), 2);
  (void)keepFd;
  for (const auto& name : run.unsetEnv) unsetenv(name.c_str());
  for (const auto& [name, value] : run.setEnv) setenv(name.c_str(), value.c_str(), 1);
  std::vector<char*> argv;
  for (const auto& a : run.arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(127);
}

// The wait has no time limit, so the signal must be one that the program ends on.
int StopProcess(pid_t pid, int signal) {
  kill(pid, signal);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
}  // namespace

BackgroundProgram::BackgroundProgram(const ProgramRun& run) : pid_(Spawn(run, -1)) {}

int BackgroundProgram::Stop(int signal) {
  if (pid_ > 0) {
    status_ = StopProcess(pid_, signal);
    // Once reaped, the pid may be reused by the system; -1 prevents a second signal, and later
    // calls return the stored status.
    pid_ = -1;
  }
  return status_;
}

int BackgroundProgram::WaitForExit(double seconds) {
  // Checks about every 10 ms: 0.5 seconds allows 51 checks, and 0 still makes one. The result is
  // -1 while the program is running.
  for (int i = 0; pid_ > 0 && i <= int(seconds * 100); ++i) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return status_;
    }
    usleep(10'000);
  }
  return pid_ > 0 ? -1 : status_;
}

VirtualDisplay::VirtualDisplay() {
  if (access("/usr/bin/Xvfb", X_OK) != 0) return;
  int fds[2];
  if (pipe(fds) != 0) return;
  // Xvfb picks a free display itself and writes its number to the descriptor.
  ProgramRun run;
  run.arguments = {"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1080x1920x24",
                   "-nolisten",     "tcp"};
  pid_ = Spawn(run, fds[1]);
  // With the parent's write end closed, read returns 0 if Xvfb dies early, and the name stays
  // empty.
  close(fds[1]);
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  char c;
  while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (!number.empty()) name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
  if (pid_ > 0) StopProcess(pid_, SIGTERM);
}

}  // namespace testing_support
