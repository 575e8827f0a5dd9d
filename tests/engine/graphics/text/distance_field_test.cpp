#include <cmath>

#include <gtest/gtest.h>

#include "engine/graphics/text/distance_field.h"
#include "engine/graphics/text/font_face.h"
#include "font_fixture.h"

using namespace engine;
using namespace testing_text;

namespace {

// A filled disc of the radius around (cx, cy), in pixels.
CoverageBitmap Disc(int w, int h, float cx, float cy, float radius) {
  CoverageBitmap b{w, h, std::vector<uint8_t>(size_t(w) * size_t(h), 0)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy) < radius)
        b.pixels[size_t(y) * size_t(w) + size_t(x)] = 255;
  return b;
}

}  // namespace

TEST(DistanceField, SignedDistanceIsPositiveInsideAndNearTheTrueDistance) {
  const float radius = 12;
  CoverageBitmap disc = Disc(40, 40, 20, 20, radius);
  std::vector<float> d = SignedDistance(disc);
  struct Case {
    int x, y;
  };
  const Case cases[] = {{20, 20}, {25, 20}, {31, 20}, {32, 20}, {36, 20},
                        {20, 2},  {28, 28}, {34, 34}, {0, 0},   {39, 5}};
  for (const Case& c : cases) {
    const float truth = radius - std::hypot(float(c.x) + 0.5f - 20, float(c.y) + 0.5f - 20);
    const float got = d[size_t(c.y) * 40 + size_t(c.x)];
    EXPECT_NEAR(got, truth, 0.75f) << c.x << "," << c.y;
    EXPECT_EQ(got > 0, truth > 0) << c.x << "," << c.y;
  }
}

TEST(DistanceField, FieldEncodesTheEdgeAtHalfAndKeepsItsBorderOutside) {
  const int oversample = 4, spread = 6;
  CoverageBitmap disc = Disc(96, 64, 48, 32, 24);  // 24 px = 6 field pixels
  DistanceField field = MakeDistanceField(disc, oversample, spread);
  EXPECT_EQ(field.width, 96 / oversample + 2 * spread);
  EXPECT_EQ(field.height, 64 / oversample + 2 * spread);
  auto at = [&](int x, int y) { return field.pixels[size_t(y) * size_t(field.width) + size_t(x)]; };
  // The disc's centre in field pixels, and the true distance of each field pixel's centre.
  const float cx = float(spread) + 12, cy = float(spread) + 8;
  auto truth = [&](int x, int y) { return 6.0f - std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy); };
  int checked = 0;
  for (int y = 0; y < field.height; ++y)
    for (int x = 0; x < field.width; ++x) {
      const float t = truth(x, y);
      if (std::abs(t) > float(spread) - 0.5f) continue;  // the ramp is clamped there
      EXPECT_NEAR(FieldDistance(at(x, y), spread), t, 0.3f) << x << "," << y;
      ++checked;
    }
  EXPECT_GT(checked, 200);
  for (int x = 0; x < field.width; ++x) {
    EXPECT_LT(at(x, 0), 128);
    EXPECT_LT(at(x, field.height - 1), 128);
  }
  for (int y = 0; y < field.height; ++y) {
    EXPECT_LT(at(0, y), 128);
    EXPECT_LT(at(field.width - 1, y), 128);
  }
}

TEST(DistanceField, GlyphFieldsHaveHolesAndInkWhereTheLetterHasThem) {
  Fonts fonts;
  FontFace& face = *fonts.Field("MultiDisplay-Bold SDF")->face;
  const GlyphImage& o = face.DistanceField(U'O');
  ASSERT_TRUE(o.page);
  const Texture& page = *o.page;
  auto at = [&](float u, float v) {  // u, v across the glyph's image, from its bottom left
    int x = int((o.uv0.x + (o.uv1.x - o.uv0.x) * u) * float(page.width));
    int y = int((o.uv0.y + (o.uv1.y - o.uv0.y) * v) * float(page.height));
    return page.pixels[size_t(y) * size_t(page.width) + size_t(x)];
  };
  EXPECT_LT(at(0.5f, 0.5f), 100);  // the counter of the O
  EXPECT_LT(at(0.02f, 0.5f), 40);  // beyond its left side
  // The stroke, somewhere between the side of the field and its centre.
  int best = 0;
  for (float u = 0.05f; u < 0.5f; u += 0.01f) best = std::max(best, int(at(u, 0.5f)));
  EXPECT_GT(best, 170);  // a few field pixels deep
  // The field's quad reaches a spread beyond the letter, in ems.
  const float reachEm = float(FontFace::kSdfSpread) / float(FontFace::kSdfPixelsPerEm);
  EXPECT_NEAR(o.offset.x, face.Bitmap(U'O', 48).offset.x - reachEm, 0.05f);
}
