#pragma once
// SIGINT and SIGTERM quit the game as the window's close button does, with the settings
// saved. The handler only sets a flag; the loop reads it between frames.
namespace platform {

void InstallQuitSignals();
bool QuitSignalled();

}  // namespace platform
