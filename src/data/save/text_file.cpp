/*
 * Reads, writes and deletes whole files as raw bytes, turning failures into exceptions. A write
 * fills a temporary file first and gives it the target's name only once it is closed.
 */
#include "data/save/text_file.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace dogpark {

namespace fs = std::filesystem;

bool FileExists(const std::string& path) {
  std::error_code ec;
  // With the error code overload a failed query counts as false instead of throwing; a folder is
  // false as well.
  return fs::is_regular_file(path, ec);
}

std::string ReadTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("{0}: cannot be opened: {1}", path, std::strerror(errno)));
  std::ostringstream bytes;
  // An empty file sets the fail bit on `bytes`, not the bad bit on `in`, so it passes the check
  // and yields an empty text.
  bytes << in.rdbuf();
  if (in.bad()) throw std::runtime_error(fmt::format("{0}: cannot be read", path));
  return bytes.str();
}

void WriteTextFile(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".tmp";
  {
    // The enclosing braces close the stream before the rename, which some systems refuse for an
    // open file.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out)
      throw std::runtime_error(fmt::format("{0}: cannot be written: {1}", temporary, std::strerror(errno)));
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Pushes out buffered bytes now, so that a full disk shows in the check below and not
    // unnoticed in the destructor.
    out.flush();
    if (!out) {
      std::error_code ignored;
      fs::remove(temporary, ignored);
      throw std::runtime_error(fmt::format("{0}: writing failed", temporary));
    }
  }
  std::error_code ec;
  fs::rename(temporary, path, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw std::runtime_error(fmt::format("{0}: cannot be replaced: {1}", path, ec.message()));
  }
}

void RemoveFile(const std::string& path) {
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) throw std::runtime_error(fmt::format("{0}: cannot be deleted: {1}", path, ec.message()));
}

}  // namespace dogpark
