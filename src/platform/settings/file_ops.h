#pragma once
// The few file operations the settings store needs, behind an interface so that tests can
// make any one of them fail. Paths are plain strings; every call reports failure in its
// result instead of throwing.
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct FileResult {
  bool ok = true;
  std::string error;  // a short reason, with the path, when not ok

  static FileResult Ok() { return {}; }
  static FileResult Fail(std::string why) { return {false, std::move(why)}; }
  explicit operator bool() const { return ok; }
};

class IFileOps {
 public:
  virtual ~IFileOps() = default;
  // The whole file, or nothing when it does not exist or cannot be read.
  virtual std::optional<std::string> Read(const std::string& path) = 0;
  // Creates or truncates the file and writes all the bytes.
  virtual FileResult Write(const std::string& path, const std::string& bytes) = 0;
  // Forces a file's data, or a folder's entries, to the disk.
  virtual FileResult Sync(const std::string& path) = 0;
  // Replaces `to` by `from` in one step.
  virtual FileResult Rename(const std::string& from, const std::string& to) = 0;
  // Succeeds when the file is gone afterwards, also when it was never there.
  virtual FileResult Remove(const std::string& path) = 0;
  virtual bool Exists(const std::string& path) = 0;
};

// The real operations on a POSIX file system.
class PosixFileOps : public IFileOps {
 public:
  std::optional<std::string> Read(const std::string& path) override;
  FileResult Write(const std::string& path, const std::string& bytes) override;
  FileResult Sync(const std::string& path) override;
  FileResult Rename(const std::string& from, const std::string& to) override;
  FileResult Remove(const std::string& path) override;
  bool Exists(const std::string& path) override;
};

// Replaces a file so that a crash at any moment leaves either the old or the new content
// whole: write a temporary beside it, sync it, rename it over, sync the folder.
FileResult ReplaceFileAtomically(IFileOps& ops, const std::string& folder, const std::string& name,
                                 const std::string& bytes);

}  // namespace platform
