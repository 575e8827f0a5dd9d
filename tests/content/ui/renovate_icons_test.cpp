// The renovation icons as the renovation rows ask for them: every row's "Icon_" + Asset and
// the hidden row's "Icon_Re_None" are sprites of the icon atlas. DOGPARK_SHOT_DIR keeps
//   renovate-icons.png   the icons at 96 and 192 pixels beside some of the interface's own,
//                        and the 96 pixel ones enlarged three times
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/dogs/dog_pictures.h"
#include "data/tables/economy_tables.h"
#include "engine/assets/asset_store.h"
#include "engine/core/runtime.h"
#include "engine/engine.h"
#include "foundation/assets/atlas_station.h"
#include "platform/assets/asset_setup.h"

namespace {
using namespace dogpark;
using ::test_support::Picture;

// A file that cannot be opened gives an empty string, not an error.
std::string ReadAsset(const std::string& address) {
  std::ifstream in(std::string(DOGPARK_ASSET_DIR) + "/" + address, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The names come from the shipped table, so a row added there is covered without a change here.
std::vector<std::string> RenovationIcons() {
  RenovateTable table(ReadAsset("Table/RenovateTable.json"));
  std::vector<std::string> icons;
  for (const std::string& id : table.GetListID()) icons.push_back("Icon_" + table.Asset(id));
  icons.push_back("Icon_Re_None");
  return icons;
}

TEST(RenovateIcons, EveryRowsIconAndTheHiddenOneAreInTheIconAtlas) {
  engine::Runtime rt;
  engine::InstallEngine(rt);
  auto& store = rt.Service<engine::AssetStore>();
  store.SetRoot(DOGPARK_ASSET_DIR);
  store.SetImageDecoder(platform::DecodeImage);
  const std::vector<std::string> icons = RenovationIcons();
  // Stops a nearly empty table from passing, as the loop would then have little more than the
  // hidden icon to look up.
  ASSERT_GE(icons.size(), 7u) << "five offered renovations, a hidden one and its mystery icon";
  for (const std::string& icon : icons) {
    auto fetch = AtlasStation::GetSprite(eBundle::IconSpriteAtlas, icon);
    // The fetch may need some frames to finish, so the runtime is stepped up to five times; the
    // result is read only once it is done.
    for (int i = 0; i < 5 && !fetch.IsDone(); ++i) rt.Step(0.016f);
    ASSERT_TRUE(fetch.IsDone()) << icon;
    EXPECT_NE(fetch.Result(), nullptr) << icon << " is not in the icon atlas";
  }
}

// Blends an icon over the sheet with its top left corner at x0, y0. Enlarging repeats pixels
// without smoothing: at 3, sheet columns 0 to 2 show icon column 0.
void Over(Picture& sheet, const engine::Image& icon, int x0, int y0, int enlarge = 1) {
  for (int y = 0; y < icon.height * enlarge; ++y)
    for (int x = 0; x < icon.width * enlarge; ++x) {
      // Four bytes a pixel, row after row: in an icon 96 wide, pixel (5, 2) starts at byte (2 * 96
      // + 5) * 4 = 788.
      const uint8_t* s = &icon.rgba[(size_t(y / enlarge) * icon.width + x / enlarge) * 4];
      glm::u8vec4 d = sheet.At(x0 + x, y0 + y);
      // The icon's alpha weighs its colour against the sheet's: 200 over 100 at alpha 128 gives
      // 150.
      float a = s[3] / 255.0f;
      sheet.Set(x0 + x, y0 + y,
                {uint8_t(s[0] * a + d.r * (1 - a)), uint8_t(s[1] * a + d.g * (1 - a)),
                 uint8_t(s[2] * a + d.b * (1 - a)), 255});
    }
}

TEST(RenovateIcons, ContactSheet) {
  const std::string dir = ::test_support::ShotFolder();
  // The sheet is for looking at, so without a folder there is nothing to do.
  if (dir.empty()) GTEST_SKIP() << "set DOGPARK_SHOT_DIR to keep the contact sheet";
  std::vector<std::string> icons = RenovationIcons();
  // Neighbours for the style: the renovate button and two of the other icon families.
  for (const char* other : {"Icon_Renovate", "Icon_Training_T1", "Icon_Marketing_M3"}) icons.push_back(other);
  const int n = int(icons.size()), small = 96, large = 192, zoom = 3, gap = 16;
  // A column is as wide as the large icon plus a gap, 208 pixels, so ten icons make a sheet 10 *
  // 208 + 16 = 2096 wide.
  const int cell = large + gap;
  Picture sheet(n * cell + gap, small + large + small * zoom + 6 * gap, {255, 248, 234, 255});
  for (int i = 0; i < n; ++i) {
    const std::string svg = ReadAsset("Sprite/Icon/" + icons[size_t(i)] + ".svg");
    const int x = gap + i * cell;
    // The small icon is centred over the large one, (192 - 96) / 2 = 48 pixels in from the
    // column's left.
    Over(sheet, platform::DecodeImage(svg, ".svg", small, small), x + (large - small) / 2, gap);
    sheet.Label(icons[size_t(i)], x, gap + small + 2, 1, {61, 52, 80, 255});
    Over(sheet, platform::DecodeImage(svg, ".svg", large, large), x, 2 * gap + small + 12);
    // Drawn at 64 pixels and enlarged three times, this icon is 192 wide and fills its column
    // exactly. The first seven icons get one.
    if (i < 7) Over(sheet, platform::DecodeImage(svg, ".svg", 64, 64), x, 3 * gap + small + large + 12, zoom);
  }
  EXPECT_TRUE(sheet.Save(dir + "/renovate-icons.png"));
}

}  // namespace
