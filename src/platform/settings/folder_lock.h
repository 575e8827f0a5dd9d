#pragma once
// Keeps a second copy of the game off the same data folder: an exclusive lock on a lock
// file inside it, held for as long as this object lives. The lock belongs to the open file,
// so a second lock fails even inside the same process, and the system drops it when the
// process dies, so a crash never leaves the folder locked.
#include <memory>
#include <string>

namespace platform {

class FolderLock {
 public:
  // Null, with a sentence for the player in error, when another copy holds the folder.
  static std::unique_ptr<FolderLock> Acquire(const std::string& folder, std::string& error);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  static constexpr const char* FileName = ".lock";

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace platform
