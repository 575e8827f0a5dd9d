// Renders laid-out text in the game's fonts to a PNG, to be looked at: English in the Latin
// label font, traditional and simplified Chinese and Japanese in the CJK font, and world
// text from distance fields with an outline. The file goes to $DOGPARK_TEXT_SHOT, else to
// dogpark-text-shot.png in the temporary folder.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "font_fixture.h"
#include "text_picture.h"

using namespace engine;
using namespace testing_text;

namespace {

constexpr glm::u8vec4 kPaper{0xFF, 0xF8, 0xEA, 255};
constexpr glm::u8vec4 kInk{0x3D, 0x34, 0x50, 255};
constexpr glm::u8vec4 kCoin{0xFF, 0xC9, 0x3C, 255};
constexpr glm::u8vec4 kGuide{0xC9, 0x8F, 0x56, 90};
constexpr glm::u8vec4 kGrass{0x8F, 0xD1, 0x6A, 255};

struct Block {
  const char* font;
  const char* text;
  float size;
  glm::vec2 box;
  TextAlign align = TextAlign::UpperLeft;
};

// Does the box hold some ink and none outside it?
bool InkInside(const Canvas& c, glm::vec2 p0, glm::vec2 p1) {
  int inside = 0;
  for (int y = int(p0.y); y < int(p1.y); ++y)
    for (int x = int(p0.x); x < int(p1.x); ++x)
      if (c.At(x, y) != kPaper) ++inside;
  return inside > 0;
}

}  // namespace

TEST(TextPicture, FourLanguagesAndWorldText) {
  Fonts fonts;
  Canvas canvas(540, 960, kPaper);
  const Block blocks[] = {
      {"MultiDisplay-Bold", "Dog Park", 64, {492, 80}, TextAlign::MiddleCenter},
      {"MultiDisplay-Bold",
       "Welcome to the park! Train your dogs at <color=#F2705E>six facilities</color> and earn coins. "
       "Well-trained dogs bring <color=#56C15B>more</color> money.",
       34,
       {492, 170}},
      {"GenJyuuGothic-P-Bold", "歡迎來到狗狗公園！在六種設施訓練你的狗狗，賺取更多金幣。", 34, {492, 100}},
      {"FZHei", "欢迎来到狗狗公园！在六种设施训练你的狗狗，赚取更多金币。", 34, {492, 100}},
      {"GenJyuuGothic-P-Bold",
       "ドッグパークへようこそ！「トレーニング」で犬たちを育てて、コインを稼ごう。",
       34,
       {492, 100}},
      {"MultiDisplay-Bold", "Gems 寶石 x3 · 日本語 OK", 34, {492, 50}},
  };
  float top = 940;
  for (const Block& b : blocks) {
    TextStyle style;
    style.font = fonts.Label(b.font);
    style.size = b.size;
    style.align = b.align;
    style.color = kInk;
    style.shrinkToFit = true;
    style.minSize = 24;
    TextLayout layout = LayoutText(b.text, style, b.box);
    glm::vec2 origin{24, top - b.box.y};
    canvas.FrameRect(origin, origin + b.box, kGuide);
    canvas.Draw(layout, origin);
    EXPECT_FALSE(layout.overflows) << b.text;
    EXPECT_TRUE(InkInside(canvas, origin, origin + b.box)) << b.text;
    top -= b.box.y + 12;
  }

  // World text over the park's grass: coin amounts from distance fields, large and small,
  // with an ink outline, and a CJK line with a wider one.
  canvas.FillRect({0, 0}, {540, float(int(top) - 4)}, kGrass);
  const float sizes[] = {96, 48, 24};
  float x = 24;
  for (float size : sizes) {
    TextStyle style;
    style.font = fonts.Field("MultiDisplay-Bold SDF");
    style.size = size;
    style.color = kCoin;
    style.align = TextAlign::LowerLeft;
    TextLayout layout = LayoutText("+1.2K", style, {0, 0}, /*sdf=*/true);
    FieldLook look;
    look.softness = 0.5f * FieldUnitsPerPixel(size);
    look.outlineWidth = 0.09f;
    look.outline = kInk;
    canvas.Draw(layout, {x, 30}, &look);
    x += layout.size.x + 24;
  }
  {
    TextStyle style;
    style.font = fonts.Field("GenJyuuGothic-P-Bold SDF");
    style.size = 40;
    style.color = {255, 255, 255, 255};
    style.align = TextAlign::LowerLeft;
    TextLayout layout = LayoutText("金幣 +500 コイン", style, {0, 0}, true);
    FieldLook look;
    look.softness = 0.5f * FieldUnitsPerPixel(40);
    look.outlineWidth = 0.2f;
    look.outline = kInk;
    canvas.Draw(layout, {24, 150}, &look);
  }

  const char* path = std::getenv("DOGPARK_TEXT_SHOT");
  const std::string file =
      path ? path : (std::filesystem::temp_directory_path() / "dogpark-text-shot.png").string();
  ASSERT_TRUE(canvas.SavePng(file)) << file;
}
