// The dog icons as the interface asks for them: each dog row's icon is a sprite of the dog
// icons' atlas, and each icon wears its breed's park colours. DOGPARK_SHOT_DIR keeps
//   dog-icons.png        every icon at 96 and at 192 pixels, on the interface's paper
//   dog-icons-zoom.png   the 96 pixel ones enlarged three times
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "content/dogs/dog_breeds.h"
#include "content/dogs/dog_pictures.h"
#include "data/tables/park_tables.h"
#include "engine/assets/asset_store.h"
#include "engine/core/runtime.h"
#include "engine/engine.h"
#include "foundation/assets/atlas_station.h"
#include "foundation/assets/resource_station.h"
#include "foundation/log_capture.h"
#include "platform/assets/asset_setup.h"

namespace {
using namespace dogpark;
using ::test_support::Picture;

// A missing file gives an empty text rather than an error, so callers that need the file have to
// check for that.
std::string ReadAsset(const std::string& address) {
  std::ifstream in(std::string(DOGPARK_ASSET_DIR) + "/" + address, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Writes red, green and blue as capital hex digits and drops alpha: 255, 248, 234 becomes #FFF8EA.
// The eight characters hold the seven of the text and its end. The icons must spell their colours
// in the same way, since the test looks for this exact text.
std::string Hex(glm::u8vec4 c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
  return text;
}

struct ShippedIcons {
  engine::Runtime rt;
  dogpark::test_support::LogCapture logs;
  DogTable dogs{ReadAsset("Table/DogTable.json")};

  ShippedIcons() {
    engine::InstallEngine(rt);
    auto& store = rt.Service<engine::AssetStore>();
    // The store reads from the same folder as ReadAsset, so the sprites and the table both come
    // from the shipped assets.
    store.SetRoot(DOGPARK_ASSET_DIR);
    store.SetImageDecoder(platform::DecodeImage);
  }
  template <typename Task>
  auto Wait(Task task) {
    // Runs at most five frames, 0.08 seconds of game time, and none if the task is done already. A
    // task that needs longer fails the test here instead of hanging it.
    for (int i = 0; i < 5 && !task.IsDone(); ++i) rt.Step(0.016f);
    EXPECT_TRUE(task.IsDone());
    return task.Result();
  }
};

TEST(DogIcons, EveryDogRowsIconIsASpriteOfTheDogIconAtlasAndNoneIsSpare) {
  ShippedIcons f;
  ASSERT_GT(f.dogs.Count(), 0);
  std::set<std::string> icons;
  for (const std::string& id : f.dogs.GetListID()) {
    std::string icon = f.dogs.Icon(id);
    icons.insert(icon);
    std::shared_ptr<engine::Sprite> sprite =
        f.Wait(AtlasStation::GetSprite(eBundle::DogIconSpriteAtlas, icon));
    ASSERT_NE(sprite, nullptr) << id << " " << icon;
    EXPECT_EQ(sprite->size, glm::vec2(192, 192)) << icon;
    // Only this group's atlas holds it.
    EXPECT_EQ(f.Wait(AtlasStation::GetSprite(eBundle::IconSpriteAtlas, icon)), nullptr) << icon;
  }
  auto atlas = f.Wait(ResourceStation::LoadAsset<engine::SpriteAtlas>(
      eBundle::DogIconSpriteAtlas, BundleName(eBundle::DogIconSpriteAtlas), sFileExtension::SrpiteAtlas));
  ASSERT_NE(atlas, nullptr);
  std::set<std::string> held;
  for (const auto& [name, sprite] : atlas->sprites) held.insert(name);
  // Comparing whole sets works in both directions: a sprite that no row names fails, and so does a
  // row whose sprite is not held. Rows that share an icon count once.
  EXPECT_EQ(held, icons) << "an icon without a dog row, or a row without its icon";
  // The message is only built when the check fails, that is when the list has an entry, so front()
  // is not called on an empty list.
  EXPECT_TRUE(f.logs.exceptions.empty()) << f.logs.exceptions.front();
}

// The icon shows the dog of the park: its coat, its collar, and the markings' colour where
// the face or shoulders show them.
TEST(DogIcons, EachIconWearsItsBreedsColours) {
  for (const content::DogBreed& breed : content::DogBreeds()) {
    // The icon is searched as text, not drawn: a colour passes if it is written anywhere in the
    // file.
    std::string svg = ReadAsset("Sprite/DogIcon/" + breed.asset + ".svg");
    ASSERT_FALSE(svg.empty()) << breed.asset;
    const content::DogLook& look = breed.look;
    EXPECT_NE(svg.find(Hex(look.coat)), std::string::npos) << breed.asset << " coat " << Hex(look.coat);
    EXPECT_NE(svg.find(Hex(look.collar)), std::string::npos) << breed.asset << " collar " << Hex(look.collar);
    // The markings are bits, and one of these four is enough to require the marking colour. A
    // breed with none of them is not asked for it, since nothing in its icon needs that colour.
    if (look.markings & (content::kMask | content::kSpots | content::kSaddle | content::kPatches)) {
      EXPECT_NE(svg.find(Hex(look.marking)), std::string::npos) << breed.asset << " marking";
    }
    if (look.markings & (content::kLightMuzzle | content::kChestBlaze | content::kFaceBlaze)) {
      EXPECT_NE(svg.find(Hex(look.light)), std::string::npos) << breed.asset << " light";
    }
  }
}

// Straight-alpha icon over an opaque picture.
void Over(Picture& sheet, const engine::Image& icon, int x0, int y0, int enlarge = 1) {
  for (int y = 0; y < icon.height * enlarge; ++y)
    for (int x = 0; x < icon.width * enlarge; ++x) {
      // Takes the nearest source pixel without smoothing. Enlarged three times, columns 0 to 2 all
      // show source column 0 and columns 3 to 5 show column 1. Each pixel is four bytes.
      const uint8_t* s = &icon.rgba[(size_t(y / enlarge) * icon.width + x / enlarge) * 4];
      glm::u8vec4 d = sheet.At(x0 + x, y0 + y);
      // The icon's share of the mix: with alpha 51 it is 0.2, so 200 over 100 gives about 120. The
      // result is written opaque, as the sheet under it is.
      float a = s[3] / 255.0f;
      sheet.Set(x0 + x, y0 + y,
                {uint8_t(s[0] * a + d.r * (1 - a)), uint8_t(s[1] * a + d.g * (1 - a)),
                 uint8_t(s[2] * a + d.b * (1 - a)), 255});
    }
}

TEST(DogIcons, ContactSheet) {
  std::string dir = ::test_support::ShotFolder();
  if (dir.empty()) GTEST_SKIP() << "set DOGPARK_SHOT_DIR to keep the contact sheet";
  auto breeds = content::DogBreeds();
  // Rounds the rows up so that a last, partly filled row gets its space: 14 breeds need 2 rows, 15
  // need 3.
  const int n = int(breeds.size()), columns = 7, rows = (n + columns - 1) / columns;
  const int small = 96, large = 192, zoom = 3, gap = 16;
  const int smallCell = small + gap, largeCell = large + gap, zoomCell = small * zoom + gap;
  int width = columns * largeCell + gap;
  // Both blocks of rows stand below each other, and each row has 14 pixels more than its cell,
  // which in the small block hold the label.
  int height = rows * (smallCell + 14) + rows * (largeCell + 14) + gap;
  Picture sheet(width, height, {255, 248, 234, 255});
  int y = gap;
  // y is not set back after this block, so the large icons start below the last small row.
  for (int row = 0; row < rows; ++row, y += smallCell + 14)
    for (int c = 0; c < columns && row * columns + c < n; ++c) {
      const auto& b = breeds[size_t(row * columns + c)];
      // The small icons keep the columns of the large ones and are centred in them, 48 pixels in
      // from each side, so both sizes of a breed line up.
      int x = gap + c * largeCell + (large - small) / 2;
      Over(sheet,
           platform::DecodeImage(ReadAsset("Sprite/DogIcon/" + b.asset + ".svg"), ".svg", small, small), x,
           y);
      sheet.Label(b.look.breed, gap + c * largeCell, y + small + 2, 1, {61, 52, 80, 255});
    }
  for (int row = 0; row < rows; ++row, y += largeCell + 14)
    for (int c = 0; c < columns && row * columns + c < n; ++c) {
      const auto& b = breeds[size_t(row * columns + c)];
      Over(sheet,
           platform::DecodeImage(ReadAsset("Sprite/DogIcon/" + b.asset + ".svg"), ".svg", large, large),
           gap + c * largeCell, y);
    }
  EXPECT_TRUE(sheet.Save(dir + "/dog-icons.png"));

  Picture zoomed(columns * zoomCell + gap, rows * zoomCell + gap, {255, 248, 234, 255});
  for (int i = 0; i < n; ++i) {
    const auto& b = breeds[size_t(i)];
    // Decoded at the small size and only then enlarged, so the picture shows the very pixels that
    // the small icon has.
    Over(zoomed, platform::DecodeImage(ReadAsset("Sprite/DogIcon/" + b.asset + ".svg"), ".svg", small, small),
         gap + (i % columns) * zoomCell, gap + (i / columns) * zoomCell, zoom);
  }
  EXPECT_TRUE(zoomed.Save(dir + "/dog-icons-zoom.png"));
}

}  // namespace
