#include "platform/assets/asset_setup.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "platform/audio/silent_audio.h"
#include "support/temp_folder.h"

namespace {

// A red square on the left half of a transparent picture twice as wide as high.
const std::string HalfRed =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
    R"(<rect x="0" y="0" width="20" height="20" fill="#ff0000"/></svg>)";

const uint8_t* Pixel(const engine::Image& image, int x, int y) {
  return image.rgba.data() +
         (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
}

}  // namespace

TEST(AssetSetup, SvgIsDrawnAtTheRequestedSize) {
  struct Case {
    int width, height, wantW, wantH;
  } cases[] = {{0, 0, 40, 20}, {80, 40, 80, 40}, {100, 0, 100, 50}, {0, 10, 20, 10}};
  for (const Case& c : cases) {
    engine::Image image = platform::DecodeImage(HalfRed, ".svg", c.width, c.height);
    EXPECT_EQ(image.width, c.wantW) << c.width << "x" << c.height;
    EXPECT_EQ(image.height, c.wantH) << c.width << "x" << c.height;
    ASSERT_EQ(image.rgba.size(), size_t(image.width * image.height * 4));
    const uint8_t* left = Pixel(image, image.width / 4, image.height / 2);
    const uint8_t* right = Pixel(image, image.width * 3 / 4, image.height / 2);
    EXPECT_EQ(std::vector<int>(left, left + 4), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(right[3], 0) << "straight alpha: outside the shape is clear";
  }
  EXPECT_THROW(platform::DecodeImage("<svg", ".jpg", 0, 0), std::runtime_error);
}

TEST(AssetSetup, PngWrittenForAShotReadsBackTheSame) {
  testing_support::TempFolder dir;
  engine::Image original = platform::DecodeImage(HalfRed, ".svg", 0, 0);
  ASSERT_TRUE(platform::SavePng(dir / "shot.png", original.width, original.height, original.rgba));
  engine::Image back = platform::DecodeImage(testing_support::ReadAll(dir / "shot.png"), ".png", 0, 0);
  EXPECT_EQ(back.width, original.width);
  EXPECT_EQ(back.height, original.height);
  EXPECT_EQ(back.rgba, original.rgba);
  EXPECT_THROW(platform::DecodeImage("not a png", ".png", 0, 0), std::runtime_error);
  engine::Log::SetQuiet(true);
  EXPECT_FALSE(platform::SavePng(dir / "none.png", 4, 4, {}));
  engine::Log::SetQuiet(false);
}

TEST(AssetSetup, TheStoreDecodesPicturesAndSoundsFromTheRoot) {
  testing_support::TempFolder root;
  std::filesystem::create_directories(root / "Sound");
  testing_support::WriteAll(
      root / "Sound/ButtonYes.wav",
      std::string("RIFF\x24\0\0\0WAVEfmt ", 16) +
          std::string("\x10\0\0\0\x01\0\x01\0\x44\xAC\0\0\x88\x58\x01\0\x02\0\x10\0", 20) +
          std::string("data\x04\0\0\0\0\0\0\0", 12));
  platform::SilentAudio audio;
  engine::AssetStore store;
  platform::SetUpAssetStore(store, root.Path(), audio);
  auto sound = engine::AssetStore::As<engine::AudioClipAsset>(store.LoadNow("Sound/ButtonYes.wav"));
  ASSERT_TRUE(sound && sound->clip);
  EXPECT_EQ(sound->clip->Name(), "ButtonYes");
  engine::Image image = store.GetImageDecoder()(HalfRed, ".svg", 8, 4);
  EXPECT_EQ(image.width, 8);
}
