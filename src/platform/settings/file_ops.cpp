#include "platform/settings/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

FileResult Errno(const char* what, const std::string& path) {
  return FileResult::Fail(std::string(what) + " " + path + ": " + std::strerror(errno));
}

// Closes the descriptor on every path out of a function.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::optional<std::string> PosixFileOps::Read(const std::string& path) {
  Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (f.fd < 0) return std::nullopt;
  std::string out;
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(f.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    out.append(buffer, static_cast<size_t>(n));
  }
  return out;
}

FileResult PosixFileOps::Write(const std::string& path, const std::string& bytes) {
  Fd f{::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
  if (f.fd < 0) return Errno("cannot create", path);
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(f.fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Errno("cannot write", path);
    done += static_cast<size_t>(n);
  }
  int fd = f.fd;
  f.fd = -1;
  if (::close(fd) != 0) return Errno("cannot close", path);
  return FileResult::Ok();
}

FileResult PosixFileOps::Sync(const std::string& path) {
  // A folder opens read-only; fsync on any descriptor of a file flushes the file itself.
  Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (f.fd < 0) return Errno("cannot open", path);
  if (::fsync(f.fd) != 0) return Errno("cannot sync", path);
  return FileResult::Ok();
}

FileResult PosixFileOps::Rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return Errno("cannot rename to", to);
  return FileResult::Ok();
}

FileResult PosixFileOps::Remove(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return Errno("cannot remove", path);
  return FileResult::Ok();
}

bool PosixFileOps::Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FileResult ReplaceFileAtomically(IFileOps& ops, const std::string& folder, const std::string& name,
                                 const std::string& bytes) {
  // The temporary starts with a dot: no key's file name does, so it never shadows one.
  const std::string temp = folder + "/." + name + ".tmp";
  const std::string target = folder + "/" + name;
  FileResult r = ops.Write(temp, bytes);
  if (r) r = ops.Sync(temp);
  if (r) r = ops.Rename(temp, target);
  if (!r) {
    ops.Remove(temp);
    return r;
  }
  // After the rename the new content is in place; syncing the folder makes the rename itself
  // survive a power cut. A failure here is reported so that the write is tried again.
  return ops.Sync(folder);
}

}  // namespace platform
