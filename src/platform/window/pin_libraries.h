#pragma once
// In sanitizer builds, keeps every shared library loaded so far in memory until the process
// ends. The graphics and sound drivers that SDL opens and closes again leave allocations
// behind; with their libraries gone, leak reports could not name them and so could not
// tell them apart from the game's own. Does nothing in other builds.
// The same builds name those drivers' leaks as known, so that a report shows only ours.
namespace platform {

void PinLoadedLibraries();

}  // namespace platform
