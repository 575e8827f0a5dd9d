/*
 * Opens the lock file, takes a non-blocking flock on it and hands the descriptor to the returned
 * object, whose destructor closes it.
 */
#include "platform/settings/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

std::unique_ptr<FolderLock> FolderLock::Acquire(const std::string& folder, std::string& error) {
  const std::string path = folder + "/" + FileName;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "Dog Park cannot use its data folder " + folder + " (" + std::strerror(errno) +
            "). Check that the folder exists and is writable, or choose another with --data.";
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // The cause is copied first because close can overwrite errno.
    int why = errno;
    ::close(fd);
    if (why == EWOULDBLOCK) {
      error = "Dog Park is already running with the data folder " + folder +
              ". Close the other copy first, or start this one with another folder (--data).";
    } else {
      error = "Dog Park cannot lock its data folder " + folder + " (" + std::strerror(why) + ").";
    }
    return nullptr;
  }
  return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

// Closing the descriptor releases the lock. The file stays: if it were unlinked, a newcomer could
// lock a fresh file of the same name beside a current holder.
FolderLock::~FolderLock() { ::close(fd_); }

}  // namespace platform
