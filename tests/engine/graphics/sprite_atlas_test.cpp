#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/graphics/atlas_packer.h"
#include "engine/graphics/sprite_atlas_loader.h"

using namespace engine;

namespace {

TEST(AtlasPacker, RectanglesKeepTheirGapAndStayInside) {
  const int pad = 2;
  // The sets cover a lone rectangle, mixed shapes with two equal sizes, and an empty list, for
  // which only the position count and the repeatability are checked.
  std::vector<std::vector<glm::ivec2>> sets = {
      {{64, 64}},
      {{10, 200}, {300, 12}, {64, 64}, {64, 64}, {1, 1}, {33, 17}},
      {},
  };
  // Many small icons and a few panels, as the interface has.
  std::vector<glm::ivec2> many;
  // Widths run from 16 to 105 and heights from 16 to 85, without randomness: i = 1 gives 53 x 69
  // and i = 2 gives 90 x 52.
  for (int i = 0; i < 120; ++i) many.push_back({16 + (i * 37) % 90, 16 + (i * 53) % 70});
  many.push_back({700, 120});
  sets.push_back(many);

  for (const auto& sizes : sets) {
    PackedAtlas a = PackShelves(sizes, pad);
    ASSERT_EQ(a.positions.size(), sizes.size());
    long used = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
      glm::ivec2 p = a.positions[i], s = sizes[i];
      used += long(s.x) * s.y;
      EXPECT_GE(p.x, pad);
      EXPECT_GE(p.y, pad);
      EXPECT_LE(p.x + s.x + pad, a.size.x);
      EXPECT_LE(p.y + s.y + pad, a.size.y);
      for (size_t j = 0; j < i; ++j) {
        glm::ivec2 q = a.positions[j], t = sizes[j];
        // One axis with the full gap is enough. A 64 wide rectangle at x = 2 with pad 2 lets a
        // neighbour in the same row start at x = 68 or later.
        bool apart = p.x >= q.x + t.x + pad || q.x >= p.x + s.x + pad || p.y >= q.y + t.y + pad ||
                     q.y >= p.y + s.y + pad;
        EXPECT_TRUE(apart) << "rectangles " << i << " and " << j << " touch";
      }
    }
    // Only the long list has to fill over half its area; a few odd shapes can leave much of an
    // atlas empty.
    if (sizes.size() > 10) {
      EXPECT_GT(double(used) / (double(a.size.x) * a.size.y), 0.5) << "packs tightly";
    }
    EXPECT_EQ(PackShelves(sizes, pad).positions, a.positions) << "the same every time";
  }
}

// Decodes every "file" as a solid colour named by its bytes ("r g b a").
Image SolidDecoder(const std::string& bytes, const std::string& ext, int w, int h) {
  // The extension arrives with its dot. Throwing here, or on text that isn't four numbers, is how
  // a decoder reports failure.
  if (ext != ".svg") throw std::runtime_error("not an svg");
  int r, g, b, a;
  if (std::sscanf(bytes.c_str(), "%d %d %d %d", &r, &g, &b, &a) != 4) throw std::runtime_error("bad picture");
  Image img;
  img.width = w;
  img.height = h;
  // The picture takes the requested size and keeps straight alpha, which leaves the premultiplying
  // to the loader.
  for (int i = 0; i < w * h; ++i)
    img.rgba.insert(img.rgba.end(), {uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a)});
  return img;
}

class AtlasLoader : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests of this fixture don't read each other's files.
    dir = ::testing::TempDir() + "/atlas-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(dir + "/SpriteAtlas/Icons");
    store.SetRoot(dir);
    store.SetImageDecoder(SolidDecoder);
    RegisterSpriteAtlasLoader(store);
  }
  // The temporary stream closes at the end of the statement, so the whole text is on disk before a
  // following load reads it.
  void Write(const std::string& file, const std::string& text) { std::ofstream(dir + "/" + file) << text; }
  std::string dir;
  AssetStore store;
};

TEST_F(AtlasLoader, PacksPremultipliedSpritesWithTheirSlicesAndPivots) {
  Write("SpriteAtlas/Icons/Coin.svg", "255 200 60 255");
  Write("SpriteAtlas/Glass.svg", "200 100 50 128");
  Write("SpriteAtlas/Ui.spriteatlas", R"({ "pixelsPerUnit": 50, "sprites": [
      { "source": "Icons/Coin.svg", "size": [40, 30] },
      { "name": "Panel", "source": "Glass.svg", "size": [20, 60], "border": [8, 9, 10, 11], "pivot": [0.5, 0] } ] })");
  auto atlas = AssetStore::As<SpriteAtlas>(store.LoadNow("SpriteAtlas/Ui.spriteatlas"));
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->name, "Ui");
  // Without a "name" the sprite is called after its source file, less folder and extension.
  // "Panel" gives its own name, which replaces "Glass" and isn't added beside it.
  ASSERT_TRUE(atlas->Get("Coin"));
  ASSERT_TRUE(atlas->Get("Panel"));
  EXPECT_FALSE(atlas->Get("Glass"));

  const Texture& t = *atlas->texture;
  // Reads the RGBA bytes at a fraction of the sprite's uv rectangle, where xy is one corner and zw
  // the opposite one; {0.5, 0.5} is the middle, well away from the edges.
  auto texel = [&](const Sprite& s, glm::vec2 uvFraction) {
    glm::vec2 uv = glm::mix(glm::vec2(s.uv.x, s.uv.y), glm::vec2(s.uv.z, s.uv.w), uvFraction);
    glm::ivec2 p(uv * glm::vec2(t.width, t.height));
    const uint8_t* c = &t.pixels[(size_t(p.y) * t.width + p.x) * 4];
    return glm::ivec4(c[0], c[1], c[2], c[3]);
  };
  const Sprite& panel = *atlas->Get("Panel");
  // Each colour is scaled by alpha 128/255: 200 becomes 100.4, 100 becomes 50.2 and 50 becomes
  // 25.1, stored as 100, 50 and 25.
  EXPECT_EQ(texel(panel, {0.5f, 0.5f}), glm::ivec4(100, 50, 25, 128)) << "premultiplied";
  EXPECT_EQ(panel.size, glm::vec2(20, 60));
  EXPECT_EQ(panel.border, glm::vec4(8, 9, 10, 11));
  EXPECT_EQ(panel.pivot, glm::vec2(0.5f, 0));
  EXPECT_EQ(panel.pixelsPerUnit, 50);
  EXPECT_EQ(panel.texture, atlas->texture);
  const Sprite& coin = *atlas->Get("Coin");
  EXPECT_EQ(texel(coin, {0.5f, 0.5f}), glm::ivec4(255, 200, 60, 255));
  // The uv rectangle covers exactly the sprite's pixels, and its edge is repeated outside.
  EXPECT_FLOAT_EQ((coin.uv.z - coin.uv.x) * float(t.width), 40);
  EXPECT_FLOAT_EQ((coin.uv.w - coin.uv.y) * float(t.height), 30);
  // The texel diagonally before this corner lies in the gap around the sprite. Its full alpha
  // shows that the edge colour was carried into the gap, corners included.
  glm::ivec2 corner(coin.uv.x * float(t.width), coin.uv.y * float(t.height));
  const uint8_t* outside = &t.pixels[(size_t(corner.y - 1) * t.width + corner.x - 1) * 4];
  EXPECT_EQ(outside[3], 255);
}

TEST_F(AtlasLoader, AnAtlasStillHeldIsSharedUntilOneOfItsFilesChanges) {
  // Counts decoder calls, which tell a shared atlas from one drawn anew.
  int drawn = 0;
  store.SetImageDecoder([&drawn](const std::string& bytes, const std::string& ext, int w, int h) {
    ++drawn;
    return SolidDecoder(bytes, ext, w, h);
  });
  Write("SpriteAtlas/Icons/Coin.svg", "255 200 60 255");
  Write("SpriteAtlas/Ui.spriteatlas", R"({ "sprites": [ { "source": "Icons/Coin.svg", "size": [4, 4] } ] })");
  auto first = store.LoadNow("SpriteAtlas/Ui.spriteatlas");
  EXPECT_EQ(store.LoadNow("SpriteAtlas/Ui.spriteatlas"), first);
  EXPECT_EQ(drawn, 1);
  Write("SpriteAtlas/Icons/Coin.svg", "0 0 255 255");
  auto changed = AssetStore::As<SpriteAtlas>(store.LoadNow("SpriteAtlas/Ui.spriteatlas"));
  // The first atlas is still held here, so a new object can only come from noticing the changed
  // source; the .spriteatlas file itself wasn't touched.
  EXPECT_NE(changed, first);
  // The index is pixel (2, 2), as 2 * (width + 1) is two rows and two columns, and the final + 2
  // picks blue. The old coin had 60 there.
  EXPECT_EQ(changed->texture->pixels[size_t(changed->texture->width + 1) * 4 * 2 + 2], 255) << "the new blue";
  // Both references must go, or the store could hand out the changed atlas again and the count
  // would stay at 2.
  first.reset();
  changed.reset();
  EXPECT_TRUE(store.LoadNow("SpriteAtlas/Ui.spriteatlas")) << "one no longer held is drawn again";
  EXPECT_EQ(drawn, 3);
}

TEST_F(AtlasLoader, FailuresNameTheAtlasAndTheSprite) {
  Write("SpriteAtlas/Broken.spriteatlas",
        R"({ "sprites": [ { "source": "Missing.svg", "size": [8, 8] } ] })");
  // The exception is caught by hand because its message is checked, not just its type.
  try {
    store.LoadNow("SpriteAtlas/Broken.spriteatlas");
    FAIL() << "a missing source must fail the atlas";
  } catch (const std::exception& e) {
    std::string what = e.what();
    EXPECT_NE(what.find("SpriteAtlas/Broken.spriteatlas"), std::string::npos) << what;
    EXPECT_NE(what.find("Missing"), std::string::npos) << what;
  }
  store.SetImageDecoder(nullptr);
  // The source exists and holds four valid numbers, so the missing decoder is what makes this load
  // fail.
  Write("SpriteAtlas/Fine.svg", "1 2 3 4");
  Write("SpriteAtlas/NoDecoder.spriteatlas",
        R"({ "sprites": [ { "source": "Fine.svg", "size": [8, 8] } ] })");
  EXPECT_THROW(store.LoadNow("SpriteAtlas/NoDecoder.spriteatlas"), std::runtime_error);
}

}  // namespace
