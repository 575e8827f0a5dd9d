/*
 * Keeps decoded pictures as files and answers later requests from them. CachedDecoder derives a
 * name from the whole request, tries Read, and on a miss runs the wrapped decoder and passes the
 * result to Write. A file that fails its checks leads to a fresh decode, and a failed save is
 * dropped silently. PrunePictureCache works on the same folder and depends on the name formats
 * made here and on the file times that hits refresh.
 */
#include "platform/assets/picture_cache.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include <fmt/format.h>

#include "engine/graphics/sprite.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// A file is this tag, width and height as two int32 in the machine's byte order, then the pixels.
// Change the tag together with the layout, or Read will accept older files under the new rules.
constexpr char kMagic[8] = {'D', 'P', 'P', 'I', 'C', 'T', '1', '\n'};
// Larger pictures are not worth a file of their own.
constexpr int kLargestSide = 8192;

// Two independent 64-bit FNV-1a streams: 128 bits leave no practical chance that two
// different pictures share a file.
struct Hash {
  // Both streams use the same multiplier; b differs by its start value and by the constant added
  // after each byte.
  uint64_t a = 14695981039346656037ull, b = 0x84222325cbf29ce4ull;
  void Add(const void* data, size_t size) {
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      a = (a ^ p[i]) * 1099511628211ull;
      b = (b ^ p[i]) * 0x100000001b3ull + 0x9E3779B97F4A7C15ull;
    }
  }
  // The length goes in first so that neighbouring strings cannot run together: "ab" then "c" would
  // otherwise feed the same bytes as "a" then "bc".
  void Add(const std::string& s) {
    uint64_t n = s.size();
    Add(&n, sizeof n);
    Add(s.data(), s.size());
  }
};

std::string FileName(const std::string& bytes, const std::string& extension, int width, int height,
                     const std::string& version) {
  Hash h;
  h.Add(version);
  h.Add(extension);
  const int32_t size[2] = {width, height};
  h.Add(size, sizeof size);
  h.Add(bytes);
  // Two 16-digit numbers and ".rgba" make 37 characters, the length by which PrunePictureCache
  // recognises a picture. Change both together.
  return fmt::format("{0:016x}{1:016x}.rgba", h.a, h.b);
}

// Fills out once the whole file has passed, so a false result leaves it untouched.
bool Read(const fs::path& file, engine::Image& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  char magic[sizeof kMagic];
  int32_t size[2];
  if (!in.read(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0) return false;
  if (!in.read(reinterpret_cast<char*>(size), sizeof size)) return false;
  // Checked before the resize, so a damaged header can ask for at most 8192 * 8192 * 4 bytes,
  // which is 256 MiB.
  if (size[0] <= 0 || size[1] <= 0 || size[0] > kLargestSide || size[1] > kLargestSide) return false;
  engine::Image image;
  image.width = size[0];
  image.height = size[1];
  image.rgba.resize(size_t(image.width) * size_t(image.height) * 4);
  if (!in.read(reinterpret_cast<char*>(image.rgba.data()), std::streamsize(image.rgba.size()))) return false;
  // Exactly that much: a longer file is not one this version wrote.
  if (in.peek() != std::ifstream::traits_type::eof()) return false;
  out = std::move(image);
  return true;
}

// Written beside its final name and renamed into place, so that a reader, another copy of
// the game included, never sees half a file.
void Write(const fs::path& folder, const std::string& name, const engine::Image& image) {
  // The same limits as in Read: a file outside them would be written and then refused on every
  // lookup.
  if (image.width <= 0 || image.height <= 0 || image.width > kLargestSide || image.height > kLargestSide)
    return;
  std::error_code ec;
  fs::create_directories(folder, ec);
  // One generator per thread needs no lock. With the process id it gives simultaneous writers of
  // one picture different temporaries.
  thread_local std::mt19937_64 random{std::random_device{}()};
  fs::path temporary = folder / fmt::format("{0}.{1}.{2:x}", name, getpid(), random());
  {
    // The inner block ends the stream's life, so the file is closed before it is renamed.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return;
    const int32_t size[2] = {image.width, image.height};
    out.write(kMagic, sizeof kMagic);
    out.write(reinterpret_cast<const char*>(size), sizeof size);
    out.write(reinterpret_cast<const char*>(image.rgba.data()), std::streamsize(image.rgba.size()));
    // The flush brings out write errors such as a full disk while the file still has its temporary
    // name.
    if (!out.flush()) {
      out.close();
      fs::remove(temporary, ec);
      return;
    }
  }
  // The rename replaces an existing file in one step, so when two writers finish the same picture,
  // one complete file remains.
  fs::rename(temporary, folder / name, ec);
  if (ec) fs::remove(temporary, ec);
}

}  // namespace

std::string DefaultPictureCacheFolder() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  // Relative or empty values are passed over, since they would make the folder depend on the
  // working directory.
  if (xdg && *xdg == '/') return (fs::path(xdg) / "dogpark" / "pictures").string();
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return (fs::path(home) / ".cache" / "dogpark" / "pictures").string();
  return {};
}

engine::AssetStore::ImageDecoder CachedDecoder(engine::AssetStore::ImageDecoder decode, std::string folder,
                                               std::string version) {
  // With no known folder the plain decoder is returned, and nothing is looked up or saved.
  if (folder.empty()) return decode;
  return [decode = std::move(decode), folder = fs::path(folder), version = std::move(version)](
             const std::string& bytes, const std::string& extension, int width, int height) {
    const std::string name = FileName(bytes, extension, width, height, version);
    engine::Image image;
    if (Read(folder / name, image)) {
      std::error_code ec;
      // PrunePictureCache sorts by this time. A failure to set it is ignored, as the picture
      // itself is already read.
      fs::last_write_time(folder / name, fs::file_time_type::clock::now(), ec);  // recently used
      return image;
    }
    image = decode(bytes, extension, width, height);  // a failure is not kept
    Write(folder, name, image);
    return image;
  };
}

void PrunePictureCache(const std::string& folder, uintmax_t keepBytes) {
  if (folder.empty()) return;
  struct Kept {
    fs::path path;
    fs::file_time_type used;
    uintmax_t bytes;
  };
  std::vector<Kept> kept;
  const auto now = fs::file_time_type::clock::now();
  std::error_code ec;
  // When the folder does not exist yet, the error_code form yields an empty range and the loop is
  // skipped.
  for (const auto& e : fs::directory_iterator(folder, ec)) {
    std::error_code fileError;
    if (!e.is_regular_file(fileError)) continue;
    const std::string name = e.path().filename().string();
    const auto used = e.last_write_time(fileError);
    if (fileError) continue;
    // A picture is named by 32 hex digits and ".rgba"; a temporary adds ".<pid>.<random>".
    const bool picture = name.size() == 37 && name.ends_with(".rgba");
    // The first 32 characters are the hash and the next 6 are ".rgba."; something must follow
    // them.
    const bool temporary = name.size() > 38 && name.compare(32, 6, ".rgba.") == 0;
    if (temporary && now - used > std::chrono::hours(1)) fs::remove(e.path(), fileError);
    if (picture) kept.push_back({e.path(), used, e.file_size(fileError)});
  }
  std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.used > b.used; });
  uintmax_t total = 0;
  for (const Kept& k : kept) {
    // Removed pictures still count towards the total, so everything after the first one over the
    // limit goes too. With room for 64 and sizes 40, 30, 10 from newest to oldest, the sums are
    // 40, 70, 80: just the first stays.
    total += k.bytes;
    if (total > keepBytes) fs::remove(k.path, ec);
  }
}

}  // namespace platform
