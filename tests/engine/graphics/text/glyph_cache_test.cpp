/*
 * Checks that glyph images are packed without damage, made once and kept in place. The first test
 * fills a bare atlas directly; the other two lay out text and watch the face behind it through its
 * raster count, page count and quads. Since the cache belongs to the face, the counts add up over
 * the layouts within a test, and the order of those calls matters.
 */
#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "engine/graphics/text/font_face.h"
#include "engine/graphics/text/glyph_atlas.h"
#include "font_fixture.h"

using namespace engine;
using namespace testing_text;

TEST(GlyphAtlas, PlacesImagesWithoutOverlapAndOpensPagesWhenFull) {
  GlyphAtlas atlas("test", 64);
  // The fixed seed gives the same sizes on each run.
  std::mt19937 rng(7);
  struct Placed {
    AtlasSlot slot;
    uint8_t value;
  };
  std::vector<Placed> placed;
  // Sides average about 10 pixels, so 120 images need some 13,000 pixels, while a 64 x 64 page has
  // 4,096.
  for (int i = 0; i < 120; ++i) {
    int w = 1 + int(rng() % 20), h = 1 + int(rng() % 20);
    // With 120 images the values are 1 to 120, all different and none zero, so a pixel overwritten
    // by another image or left blank shows up.
    uint8_t value = uint8_t(1 + i % 250);
    std::vector<uint8_t> pixels(size_t(w * h), value);
    placed.push_back({atlas.Add(w, h, pixels.data()), value});
  }
  EXPECT_GT(atlas.PageCount(), 1u);
  for (size_t i = 0; i < placed.size(); ++i) {
    const AtlasSlot& a = placed[i].slot;
    ASSERT_GE(a.origin.x, 0);
    ASSERT_LE(a.origin.x + a.size.x, 64);
    ASSERT_LE(a.origin.y + a.size.y, 64);
    // Every pixel still holds its own image's value: nothing was drawn over it.
    for (int y = 0; y < a.size.y; ++y)
      for (int x = 0; x < a.size.x; ++x)
        ASSERT_EQ(a.page->pixels[size_t(a.origin.y + y) * 64 + size_t(a.origin.x + x)], placed[i].value) << i;
  }
}

TEST(FontFace, GlyphImagesAreMadeOnceAndSharedBySizesOfOneBucket) {
  Fonts fonts;
  auto font = fonts.Label("Quicksand-Bold");
  FontFace& face = *font->face;
  TextStyle style;
  style.font = font;
  style.size = 36;

  LayoutText("Bark", style, {0, 0});
  const int first = face.RasterCount();
  // "Bark" has four different letters, and each is drawn once.
  EXPECT_EQ(first, 4);
  TextLayout again = LayoutText("Bark", style, {0, 0});
  EXPECT_EQ(face.RasterCount(), first);

  // The comparisons below only make sense if both sizes fall into one bucket, so a mismatch ends
  // the test.
  ASSERT_EQ(FontFace::BitmapBucket(35.2f), FontFace::BitmapBucket(36));
  style.size = 35.2f;
  TextLayout near = LayoutText("Bark", style, {0, 0});
  EXPECT_EQ(face.RasterCount(), first);
  ASSERT_EQ(near.quads.size(), 4u);
  EXPECT_EQ(near.quads[0].uv0, again.quads[0].uv0);  // the same image, drawn a little smaller
  EXPECT_LT(near.quads[0].p1.y - near.quads[0].p0.y, again.quads[0].p1.y - again.quads[0].p0.y);

  style.size = 60;
  LayoutText("Bark", style, {0, 0});
  // Size 60 is in another bucket, which costs four more images.
  EXPECT_EQ(face.RasterCount(), first + 4);

  // One distance field per glyph, whatever the size.
  LayoutText("Bark", style, {0, 0}, true);
  style.size = 12;
  LayoutText("Bark", style, {0, 0}, true);
  // Four images at 36, four at 60 and four distance fields make first + 8; the second field
  // layout, at size 12, adds none.
  EXPECT_EQ(face.RasterCount(), first + 8);
}

TEST(FontFace, FullPagesGiveNewPagesAndOldQuadsStayValid) {
  Fonts fonts;
  auto font = fonts.Label("WenQuanYi-MicroHei");
  TextStyle style;
  style.font = font;
  style.size = 100;
  std::string first = "狗";
  TextLayout early = LayoutText(first, style, {0, 0});
  ASSERT_EQ(early.quads.size(), 1u);
  // A copy of the whole page, since the page itself may go on filling up.
  const std::vector<uint8_t> before(early.quads[0].page->pixels);

  // A few hundred ideographs at 100 px overflow one 1024 x 1024 page.
  std::string many;
  for (char32_t c = 0x4E00; c < 0x4E00 + 160; ++c) {
    // Builds the three-byte UTF-8 form, valid from U+0800 to U+FFFF: U+4E00 becomes E4 B8 80. The
    // closing zero ends the string for the append.
    char buf[4] = {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F)), 0};
    many += buf;
  }
  LayoutText(many, style, {0, 0});
  EXPECT_GT(font->face->PageCount(false), 1u);

  TextLayout late = LayoutText(first, style, {0, 0});
  EXPECT_EQ(late.quads[0].page, early.quads[0].page);
  EXPECT_EQ(late.quads[0].uv0, early.quads[0].uv0);
  // The old glyph's pixels were not overwritten.
  const Texture& page = *early.quads[0].page;
  const int x0 = int(early.quads[0].uv0.x * float(page.width)),
            x1 = int(early.quads[0].uv1.x * float(page.width));
  // Rows start at uv1.y because uv0 is the quad's bottom left and has the larger v. Exchanged, the
  // loop would be empty and check nothing.
  const int y0 = int(early.quads[0].uv1.y * float(page.height)),
            y1 = int(early.quads[0].uv0.y * float(page.height));
  // Only the old glyph's own rectangle is compared, as later glyphs may have filled other parts of
  // this page.
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      ASSERT_EQ(page.pixels[size_t(y) * size_t(page.width) + size_t(x)],
                before[size_t(y) * size_t(page.width) + size_t(x)]);
}
