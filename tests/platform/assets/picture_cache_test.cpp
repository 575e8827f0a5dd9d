#include "platform/assets/picture_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "support/temp_folder.h"

namespace {
namespace fs = std::filesystem;

// A stand-in rasteriser that counts its calls and paints each picture from its bytes.
struct Counting {
  int calls = 0;
  engine::AssetStore::ImageDecoder Decoder() {
    return [this](const std::string& bytes, const std::string&, int w, int h) {
      ++calls;
      if (bytes == "broken") throw std::runtime_error("not a picture");
      engine::Image image;
      image.width = w;
      image.height = h;
      image.rgba.assign(size_t(w) * h * 4, uint8_t(bytes.size()));
      image.rgba[0] = uint8_t(w);
      return image;
    };
  }
};

std::vector<fs::path> Files(const std::string& folder) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) out.push_back(e.path());
  return out;
}

}  // namespace

TEST(PictureCache, AKeptPictureIsNotDrawnAgainUntilItsBytesSizeOrDecoderChange) {
  testing_support::TempFolder dir;
  Counting inner;
  auto decode = platform::CachedDecoder(inner.Decoder(), dir.Path(), "v1");
  const engine::Image first = decode("<svg/>", ".svg", 6, 4);
  EXPECT_EQ(inner.calls, 1);
  struct Case {
    const char* bytes;
    int w, h;
    const char* version;
    int calls;  // after this request
  } cases[] = {
      {"<svg/>", 6, 4, "v1", 1},   // kept
      {"<svg/>", 4, 6, "v1", 2},   // another size
      {"<svg />", 6, 4, "v1", 3},  // other bytes
      {"<svg/>", 6, 4, "v2", 4},   // another decoder
      {"<svg/>", 6, 4, "v2", 4},   // and that kept too
  };
  for (const Case& c : cases) {
    auto again = platform::CachedDecoder(inner.Decoder(), dir.Path(), c.version);
    const engine::Image image = again(c.bytes, ".svg", c.w, c.h);
    EXPECT_EQ(inner.calls, c.calls) << c.bytes << " " << c.w << "x" << c.h << " " << c.version;
    EXPECT_EQ(image.width, c.w);
    EXPECT_EQ(image.rgba.size(), size_t(c.w) * c.h * 4);
  }
  const engine::Image kept = decode("<svg/>", ".svg", 6, 4);
  EXPECT_EQ(kept.rgba, first.rgba);
  EXPECT_EQ(Files(dir.Path()).size(), 4u) << "one file a picture, no temporaries left";
}

TEST(PictureCache, DamagedFilesAreDrawnAgainAndFailuresAreNotKept) {
  testing_support::TempFolder dir;
  Counting inner;
  auto decode = platform::CachedDecoder(inner.Decoder(), dir.Path(), "v1");
  const engine::Image original = decode("<svg/>", ".svg", 5, 3);
  const std::vector<fs::path> files = Files(dir.Path());
  ASSERT_EQ(files.size(), 1u);
  const std::string whole = testing_support::ReadAll(files[0].string());
  for (const std::string& damaged :
       {whole.substr(0, whole.size() - 1), whole + "x", std::string("junk"), std::string()}) {
    testing_support::WriteAll(files[0].string(), damaged);
    const int before = inner.calls;
    EXPECT_EQ(decode("<svg/>", ".svg", 5, 3).rgba, original.rgba);
    EXPECT_EQ(inner.calls, before + 1) << damaged.size() << " bytes";
    EXPECT_EQ(testing_support::ReadAll(files[0].string()), whole) << "written whole again";
  }
  for (int i = 0; i < 2; ++i) EXPECT_THROW(decode("broken", ".svg", 5, 3), std::runtime_error);
  EXPECT_EQ(inner.calls, 7);
  EXPECT_EQ(Files(dir.Path()).size(), 1u);
}

TEST(PictureCache, AFolderThatCannotBeWrittenOnlyCostsTheSaving) {
  testing_support::TempFolder dir;
  testing_support::WriteAll(dir / "file", "x");  // a file where the folder should be
  Counting inner;
  for (const std::string& folder : {dir / "file/pictures", std::string()}) {
    auto decode = platform::CachedDecoder(inner.Decoder(), folder, "v1");
    EXPECT_EQ(decode("<svg/>", ".svg", 2, 2).width, 2);
    EXPECT_EQ(decode("<svg/>", ".svg", 2, 2).width, 2);
  }
  EXPECT_EQ(inner.calls, 4);
}

TEST(PictureCache, PruningKeepsTheMostRecentlyUsedPicturesUpToItsSize) {
  testing_support::TempFolder dir;
  Counting inner;
  auto decode = platform::CachedDecoder(inner.Decoder(), dir.Path(), "v1");
  // Four pictures of 10x10 (400 bytes and a header each), made oldest first.
  const auto now = fs::file_time_type::clock::now();
  std::vector<fs::path> made;
  for (int i = 0; i < 4; ++i) {
    decode(std::string(size_t(i + 1), 's'), ".svg", 10, 10);
    for (const fs::path& f : Files(dir.Path()))
      if (std::find(made.begin(), made.end(), f) == made.end()) made.push_back(f);
    fs::last_write_time(made.back(), now - std::chrono::hours(10 - i));
  }
  ASSERT_EQ(made.size(), 4u);
  decode("s", ".svg", 10, 10);  // the oldest is used again: now the newest
  EXPECT_EQ(inner.calls, 4);
  const std::string stray = made[0].string() + ".123.abc";
  const std::string fresh = made[0].string() + ".456.def";
  const std::string other = (dir / "notes.txt");
  for (const std::string& f : {stray, fresh, other}) testing_support::WriteAll(f, "x");
  fs::last_write_time(stray, now - std::chrono::hours(2));

  platform::PrunePictureCache(dir.Path(), 2 * 420);
  std::vector<fs::path> left = Files(dir.Path());
  std::sort(left.begin(), left.end());
  std::vector<fs::path> want = {made[0], made[3], fresh, other};
  std::sort(want.begin(), want.end());
  EXPECT_EQ(left, want) << "the two used last, a writer's fresh temporary and a file of another kind";
  decode("ss", ".svg", 10, 10);
  EXPECT_EQ(inner.calls, 5) << "a pruned picture is drawn again";
  platform::PrunePictureCache(dir / "missing", 0);  // no folder: nothing to do
}
