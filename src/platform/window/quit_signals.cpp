/*
 * Turns two signals into a flag that stays set.
 */
#include "platform/window/quit_signals.h"

#include <csignal>

namespace platform {
namespace {
volatile std::sig_atomic_t g_quit = 0;
void OnQuitSignal(int) { g_quit = 1; }
}  // namespace

void InstallQuitSignals() {
  // Zeroed flags leave out SA_RESTART, so a blocking system call may end early with EINTR.
  struct sigaction action = {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignalled() { return g_quit != 0; }

}  // namespace platform
