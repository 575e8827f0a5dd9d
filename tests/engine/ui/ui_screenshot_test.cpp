// Draws a popup with every widget over a park-green screen through a real GL context and
// checks a few pixels. With DOGPARK_SCREENSHOT_DIR set it also writes ui_panel.png there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/graphics/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_builders.h"
#include "platform/gl_renderer.h"
#include "support/offscreen_gl.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

const glm::vec4 kInk = ColorFromHex(0x3D3450), kPaper = ColorFromHex(0xFFF8EA),
                kCard = ColorFromHex(0xF6EBD3);
const glm::vec4 kBuy = ColorFromHex(0x56C15B), kCoin = ColorFromHex(0xFFC93C), kGem = ColorFromHex(0xC45CF0);
const glm::vec4 kRed = ColorFromHex(0xF2705E), kBlue = ColorFromHex(0x5B9BE6),
                kYellow = ColorFromHex(0xF7C948);
const glm::vec4 kPath = ColorFromHex(0xF2DFB4), kGrass2 = ColorFromHex(0x7CC25C), kWhite{1, 1, 1, 1};
// In canvas units, like the sizes in Build: 32 units are 16 pixels on this screen.
constexpr float kMargin = 32;

class ScreenshotTest : public engine::testing::UiTest {
 public:
  ScreenshotTest() : UiTest({540, 960}) {
    // Only the name and path are set here; the test checks that the file exists before Build makes
    // labels with the font.
    font = std::make_shared<Font>();
    font->name = "Quicksand-Bold";
    font->file = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
    auto& scaler = canvasObject->Add<CanvasScaler>();
    // The reference is twice the 540 x 960 screen on both axes, so one canvas unit is half a
    // pixel. The 160-unit title band, for example, covers 80 pixel rows, which the pixel checks
    // below rely on.
    scaler.referenceResolution = {1080, 1920};
  }

  Text& Label(SceneObject& parent, const std::string& name, const std::string& text, float size,
              glm::vec4 color, TextAlign align = TextAlign::MiddleLeft) {
    // The 10 x 10 size is a placeholder: callers give the label its real rectangle with Place or
    // Fill.
    Text& t = MakeLabel(name, parent, {10, 10}, text, font, size, color);
    t.alignment = align;
    return t;
  }
  // Both anchors meet in one point of the parent, so size is the real size and at is the distance
  // from that point to the pivot. With anchor and pivot {1, 0.5} and at {-24, 0}, the right edge
  // lies 24 units inside the parent's right edge, centred vertically.
  static RectTransform& Place(RectTransform& r, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 at,
                              glm::vec2 size) {
    r.SetAnchors(anchor, anchor);
    r.SetPivot(pivot);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(at);
    return r;
  }
  // The anchors span the parent, so the offsets are insets from its corners: a positive min moves
  // the left and bottom edges in, a negative max the right and top ones. {56, 0} with {-200, 0}
  // leaves 56 free on the left and 200 on the right.
  static RectTransform& Fill(RectTransform& r, glm::vec2 min = glm::vec2(0), glm::vec2 max = glm::vec2(0)) {
    r.SetAnchors({0, 0}, {1, 1});
    r.SetOffsetMin(min);
    r.SetOffsetMax(max);
    return r;
  }
  // A chunky button with a centred label (and a coin before it when priced).
  ChunkyButton PriceButton(SceneObject& parent, const std::string& name, const std::string& text,
                           glm::vec4 color, glm::vec2 size, bool coin, glm::vec4 textColor = kWhite) {
    ChunkyButton b = MakeChunkyButton(name, parent, size, color, 30, 12);
    SceneObject& face = b.face->Owner();
    Text& t = Label(face, "Label", text, 46, textColor, TextAlign::MiddleCenter);
    // With a coin the label's left edge moves in by 60, which shifts the centred text 30 to the
    // right, away from the coin that covers 26 to 80.
    Fill(t.Rect(), {coin ? 60.0f : 0.0f, 0}, {0, 0});
    if (coin) {
      // A corner radius of half the side turns the square into a disc; the rim, icons, coats and
      // gems use the same trick.
      UiImage& dot = MakeRounded("Coin", face, {54, 54}, kCoin, 27);
      Place(dot.Rect(), {0, 0.5f}, {0, 0.5f}, {26, 0}, {54, 54});
      UiImage& rim = MakeRounded("Rim", dot.Owner(), {34, 34}, Shade(kCoin, 0.85f), 17);
      // Neither part of the coin takes hits, so a press on it goes to the button's graphics
      // beneath.
      rim.raycastTarget = false;
      dot.raycastTarget = false;
    }
    return b;
  }
  // A card of the body with a round icon, a name, a level and a bar; returns the card.
  SceneObject& UpgradeRow(SceneObject& body, const std::string& name, const std::string& level, float bar,
                          glm::vec4 accent) {
    // The height of 170 is real, because the body's layout group is told not to control heights;
    // the width of 10 is left to the group.
    UiImage& card = MakeRounded("Row" + name, body, {10, 170}, kCard, 32);
    card.raycastTarget = false;
    SceneObject& c = card.Owner();
    UiImage& icon = MakeRounded("Icon", c, {120, 120}, accent, 60);
    Place(icon.Rect(), {0, 0.5f}, {0, 0.5f}, {24, 0}, {120, 120});
    UiImage& inner = MakeRounded("Inner", icon.Owner(), {76, 76}, Shade(accent, 1.15f), 38);
    inner.raycastTarget = false;
    Text& n = Label(c, "TextName", name, 44, kInk);
    // 168 is the icon's inset of 24, its width of 120 and a gap of 24. The bar starts at the same
    // x.
    Place(n.Rect(), {0, 1}, {0, 1}, {168, -22}, {300, 56});
    Text& lv = Label(c, "TextLevel", level, 34, Shade(kInk, 1.6f), TextAlign::MiddleRight);
    // The right edge is at 370 + 140 = 510, where the bar also ends (168 + 342), and the
    // right-aligned text sits on it.
    Place(lv.Rect(), {0, 1}, {0, 1}, {370, -22}, {140, 56});
    UiImage& fill = MakeBar("Bar", c, {340, 38}, kBuy, ColorFromHex(0xE6D8BC));
    // MakeBar returns the fill image, so the whole bar is placed through the fill's parent;
    // placing the fill itself would leave the track behind.
    Place(*fill.Owner().Parent()->Get<RectTransform>(), {0, 0}, {0, 0}, {168, 34}, {342, 38});
    fill.fillAmount = bar;
    return c;
  }

  // Creation order matters, since later siblings are drawn over earlier ones: the park first, then
  // the backdrop, the shadow and the sheet. Build also sets pressHere and scrollList, which are
  // null until then, so the test has to call it before using either.
  void Build() {
    SceneObject& root = *canvasObject;
    // The park beneath: a path across the grass and some darker tufts.
    UiImage& path = MakeRounded("Path", root, {1500, 220}, kPath, 110);
    path.GetTransform().SetLocalEuler({0, 0, -28});
    for (int i = 0; i < 7; ++i) {
      UiImage& tuft = MakeRounded("Tuft" + std::to_string(i), root, {180, 120}, kGrass2, 60);
      // The tufts step 150 units to the right, alternating between below and above the centre: i =
      // 0 is at (-420, -800), i = 1 at (-270, 760), and i = 6 ends at x = 480.
      tuft.Rect().SetAnchoredPosition({-420.0f + float(i) * 150, (i % 2 ? 760.0f : -800.0f)});
    }
    // A popup: a backdrop that blocks taps, then the sheet.
    UiImage& backdrop = MakeImage("RawImageBG", root, {10, 10}, {kInk.r, kInk.g, kInk.b, 0.45f});
    // Zero insets stretch the backdrop over the whole canvas, so it dims the corner pixel that the
    // test reads.
    Fill(backdrop.Rect());

    glm::vec2 sheetSize(980, 1700);
    // Made before the sheet so that it lies under it, with the sheet's size and corner radius but
    // 22 units lower.
    MakeShadow("Shadow", root, sheetSize, 56, 40, {0, -22}, 0.5f);
    UiImage& sheet = MakeRounded("PopupTraining", root, sheetSize, kPaper, 56);
    SceneObject& s = sheet.Owner();
    UiImage& band = MakeRounded("Band", s, {10, 160}, kBlue, 56);
    Place(band.Rect(), {0.5f, 1}, {0.5f, 1}, {0, 0}, {sheetSize.x, 160});
    UiImage& square =
        MakeImage("BandBottom", band.Owner(), {10, 60}, kBlue);  // squares the band's lower corners
    // At 60 units the square is taller than the band's corner radius of 56, so it hides both lower
    // curves completely.
    Place(square.Rect(), {0.5f, 0}, {0.5f, 0}, {0, 0}, {sheetSize.x, 60});
    Text& title = Label(band.Owner(), "TextTitle", "Obstacle Course", 62, kWhite);
    // The 200 on the right keeps the title clear of the close button, which takes up 18 + 124 =
    // 142 units there.
    Fill(title.Rect(), {56, 0}, {-200, 0});

    ChunkyButton close = MakeChunkyButton("ButtonX", s, {124, 130}, kRed, 62, 12);
    // Get returns a pointer, and [0] dereferences it for Place; it does not pick from a list.
    Place(close.root->Get<RectTransform>()[0], {1, 1}, {1, 1}, {-18, -16}, {124, 130});
    // Two equal bars turned opposite ways form the cross. They take no hits, which leaves the
    // press to the button.
    for (float angle : {45.0f, -45.0f}) {
      UiImage& bar = MakeRounded("Cross", close.face->Owner(), {64, 16}, kWhite, 8);
      bar.GetTransform().SetLocalEuler({0, 0, angle});
      bar.raycastTarget = false;
    }

    RectTransform& bodyRect = MakeRect("Body", s, {10, 10});
    // The bottom inset is the margin of 32, the 150-unit button below and a gap of 28, so 210; the
    // top inset is the band's 160 and the same gap, so 188.
    Fill(bodyRect, {kMargin, kMargin + 150 + 28}, {-kMargin, -(160 + 28)});
    auto& body = bodyRect.Owner().Add<VerticalLayoutGroup>();
    body.spacing = 18;
    // Each row keeps the height it was made with. The seven rows add up to 1186, and six gaps of
    // 18 bring that to 1294 of the body's 1302 (1700 - 210 - 188), so a row can grow by only 8
    // before the stack runs past the lower edge.
    body.childControlHeight = false;
    body.childForceExpandHeight = false;
    SceneObject& b = bodyRect.Owner();

    SceneObject& reward = UpgradeRow(b, "Reward", "Lv. 12", 0.62f, kCoin);
    ChunkyButton buy = PriceButton(reward, "ButtonRewardUpgrade", "1.2K", kBuy, {260, 124}, true);
    Place(buy.root->Get<RectTransform>()[0], {1, 0.5f}, {1, 0.5f}, {-24, 0}, {260, 124});

    SceneObject& space = UpgradeRow(b, "Capacity", "3 / 9", 0.33f, kBlue);
    ChunkyButton dear = PriceButton(space, "ButtonSpaceUpgrade", "25K", kBuy, {260, 124}, true);
    Place(dear.root->Get<RectTransform>()[0], {1, 0.5f}, {1, 0.5f}, {-24, 0}, {260, 124});
    dear.button->SetInteractable(false);  // not affordable: grey

    SceneObject& speed = UpgradeRow(b, "Speed", "8.5 s", 0.8f, kGem);
    ChunkyButton held = PriceButton(speed, "ButtonTimeUpgrade", "640", kBuy, {260, 124}, true);
    Place(held.root->Get<RectTransform>()[0], {1, 0.5f}, {1, 0.5f}, {-24, 0}, {260, 124});
    pressHere = held.root->Get<RectTransform>();
    // The speed icon is a timer ring instead of a disc.
    SceneObject& icon = *speed.Find("Icon");
    icon.Get<UiImage>()->color = Shade(kGem, 1.5f);
    UiImage& ring = MakeImage("Ring", icon, {120, 120}, kGem);
    ring.sprite = rt.Service<ShapeSprites>().Ring(128, 22);
    ring.type = UiImage::Type::Filled;
    ring.fillMethod = UiImage::FillMethod::Radial360;
    // A radial fill of 0.68 draws about 245 of the ring's 360 degrees.
    ring.fillAmount = 0.68f;
    // The inner disc would show through the hole of the ring. The lookup depends on the names that
    // UpgradeRow gives its children.
    icon.Find("Inner")->SetActive(false);

    // Switches.
    UiImage& settings = MakeRounded("RowSettings", b, {10, 130}, kCard, 32);
    SceneObject& st = settings.Owner();
    Text& music = Label(st, "TextMusic", "Music", 40, kInk);
    Place(music.Rect(), {0, 0.5f}, {0, 0.5f}, {32, 0}, {160, 60});
    Toggle& on = MakeSwitch("ToggleMusic", st, {150, 76}, kBuy, ColorFromHex(0xD9CDB4));
    Place(on.Owner().Get<RectTransform>()[0], {0, 0.5f}, {0, 0.5f}, {210, 0}, {150, 76});
    on.SetIsOn(true);
    Text& sound = Label(st, "TextSound", "Sound", 40, kInk);
    // The anchor is the card's centre but the pivot is the label's left edge, so the label starts
    // 40 units right of the middle.
    Place(sound.Rect(), {0.5f, 0.5f}, {0, 0.5f}, {40, 0}, {160, 60});
    Toggle& off = MakeSwitch("ToggleSound", st, {150, 76}, kBuy, ColorFromHex(0xD9CDB4));
    Place(off.Owner().Get<RectTransform>()[0], {1, 0.5f}, {1, 0.5f}, {-32, 0}, {150, 76});

    // A slider.
    UiImage& volumeRow = MakeRounded("RowVolume", b, {10, 110}, kCard, 32);
    Text& vol = Label(volumeRow.Owner(), "TextVolume", "Volume", 40, kInk);
    Place(vol.Rect(), {0, 0.5f}, {0, 0.5f}, {32, 0}, {200, 60});
    Slider& slider =
        MakeSlider("SliderVolume", volumeRow.Owner(), {560, 64}, kBuy, ColorFromHex(0xE6D8BC), kWhite);
    Place(slider.Owner().Get<RectTransform>()[0], {1, 0.5f}, {1, 0.5f}, {-36, 0}, {560, 64});
    slider.SetValue(0.6f);

    // A scroll list, scrolled so that a row is cut by the viewport's edge.
    UiImage& listCard = MakeRounded("RowList", b, {10, 340}, kCard, 32);
    ScrollRect& list = MakeScrollList("ScrollDogs", listCard.Owner(), {10, 10}, 12, 16);
    // Insets of 8 in a 340-unit card leave 324 for the viewport, less than the six 96-unit rows
    // need, so the list can scroll.
    Fill(list.Owner().Get<RectTransform>()[0], {8, 8}, {-8, -8});
    const char* dogs[] = {"Beagle", "Corgi", "Poodle", "Husky", "Shiba", "Dalmatian"};
    const glm::vec4 coats[] = {ColorFromHex(0xC98F56), ColorFromHex(0xF7A94B), kWhite,
                               ColorFromHex(0x9AA3B5), ColorFromHex(0xE8904A), ColorFromHex(0x444444)};
    // dogs and coats are read by the same index, so a new row needs an entry in both and a higher
    // limit here.
    for (int i = 0; i < 6; ++i) {
      UiImage& row =
          MakeRounded(std::string("Element") + dogs[i], list.content->Owner(), {10, 96}, kPaper, 26);
      UiImage& coat = MakeRounded("Coat", row.Owner(), {72, 72}, coats[i], 36);
      Place(coat.Rect(), {0, 0.5f}, {0, 0.5f}, {16, 0}, {72, 72});
      Text& n = Label(row.Owner(), "TextName", dogs[i], 38, kInk);
      Place(n.Rect(), {0, 0.5f}, {0, 0.5f}, {108, 0}, {360, 60});
      Text& price = Label(row.Owner(), "TextPrice", std::to_string((i + 1) * 150), 36, Shade(kInk, 1.6f),
                          TextAlign::MiddleRight);
      Place(price.Rect(), {1, 0.5f}, {1, 0.5f}, {-24, 0}, {200, 60});
    }
    scrollList = &list;

    // A grid of gems.
    RectTransform& gems = MakeRect("GridGems", b, {10, 96});
    auto& grid = gems.Owner().Add<GridLayoutGroup>();
    // Seven cells of 96 and six gaps of 24 take 816 of the body's 916 units, so the gems stay on
    // one line and fit the grid's height of 96.
    grid.cellSize = {96, 96};
    grid.spacing = {24, 0};
    grid.childAlignment = Alignment::MiddleCenter;
    for (int i = 0; i < 7; ++i) {
      UiImage& gem = MakeRounded("Gem" + std::to_string(i), gems.Owner(), {96, 96},
                                 i < 5 ? kGem : ColorFromHex(0xDCCFE3), 48);
      UiImage& shine = MakeRounded("Shine", gem.Owner(), {34, 22}, {1, 1, 1, 0.55f}, 11);
      Place(shine.Rect(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-14, 18}, {34, 22});
    }

    ChunkyButton all = PriceButton(s, "ButtonUpgradeAll", "Upgrade all", kYellow, {10, 150}, false, kInk);
    RectTransform& allRect = all.root->Get<RectTransform>()[0];
    allRect.SetAnchors({0, 0}, {1, 0});
    allRect.SetPivot({0.5f, 0});
    // The anchors span the sheet's width, so x is a difference: 980 - 64 = 916, a margin of 32 on
    // each side. The y anchors coincide, so 150 is the real height.
    allRect.SetSizeDelta({-2 * kMargin, 150});
    allRect.SetAnchoredPosition({0, kMargin});
  }

  std::shared_ptr<Font> font;
  RectTransform* pressHere = nullptr;
  ScrollRect* scrollList = nullptr;
};

// Reads one pixel as red, green and blue from 0 to 1, dropping alpha. Rows count from the top with
// four bytes per pixel: at width 540, {2, 2} starts at byte (2 * 540 + 2) * 4 = 4328. The position
// must lie inside the image, as nothing checks it.
glm::vec3 Pixel(const std::vector<uint8_t>& rgba, int width, glm::ivec2 topLeft) {
  const uint8_t* p = &rgba[(size_t(topLeft.y) * width + size_t(topLeft.x)) * 4];
  return glm::vec3(p[0], p[1], p[2]) / 255.0f;
}

}  // namespace

TEST_F(ScreenshotTest, APopupWithEveryWidget) {
  std::string error;
  // The context is made before the renderer that draws through it. Both skips come before Build,
  // so a machine without GL or the font reports a skip and not a failure.
  if (!test_support::MakeOffscreenGl(error)) GTEST_SKIP() << "no offscreen GL context: " << error;
  auto renderer = std::make_unique<platform::GlRenderer>();
  if (!std::filesystem::exists(font->file)) GTEST_SKIP() << "no Quicksand font installed";
  Build();
  Frame();
  // The position is a share of the scrollable height, so the frame above has to lay out the list
  // first. 1 is the top and 0 the bottom; 0.62 scrolls 38 % of the way down.
  scrollList->SetVerticalNormalizedPosition(0.62f);
  // Hold the speed button down: the shot shows its pressed look.
  Down(pressHere->ScreenRect().Center(), 1);
  Frame();
  auto& graphics = rt.Service<Graphics>();
  graphics.SetRenderer(renderer.get());
  graphics.DrawFrame();
  EXPECT_GT(graphics.LastStats().drawCalls, 5);

  int w, h;
  std::vector<uint8_t> rgba;
  renderer->ReadPixels(w, h, rgba);
  // The sheet's paper between the title band and the first card, at the left margin.
  UiRect sheet = rt.ActiveScene().Find("Canvas/PopupTraining")->Get<RectTransform>()->ScreenRect();
  // Screen rectangles count y upwards and pixel rows downwards, hence 960 - Max().y. The band ends
  // 80 pixels below the sheet's top and the first card starts at 94, so 86 falls between them; 8
  // pixels in is within the 16-pixel side margin.
  glm::ivec2 paperAt(int(sheet.Min().x) + 8, 960 - int(sheet.Max().y) + 86);
  glm::vec3 paper = Pixel(rgba, w, paperAt);
  // 0.02 allows for a difference of about five steps out of 255.
  EXPECT_NEAR(paper.r, kPaper.r, 0.02f);
  EXPECT_NEAR(paper.b, kPaper.b, 0.02f);
  // The park in a corner, dimmed by the backdrop: darker than the grass, still green.
  glm::vec3 corner = Pixel(rgba, w, {2, 2});
  // The sheet starts 25 pixels from the left, so only the backdrop covers the park here. The limit
  // works out at 0.656.
  EXPECT_LT(corner.g, 0.82f * 0.8f);
  EXPECT_GT(corner.g, corner.r);

  if (const char* dir = std::getenv("DOGPARK_SCREENSHOT_DIR")) {
    std::string path = std::string(dir) + "/ui_panel.png";
    EXPECT_TRUE(test_support::SavePng(path, w, h, rgba)) << path;
  }
  Up(pressHere->ScreenRect().Center(), 1);
}
