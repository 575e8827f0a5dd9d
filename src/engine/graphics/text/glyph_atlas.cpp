/*
 * Packs glyph images left to right on shelves, which are stacked from the top of the last page.
 * When neither a shelf nor the room below them can take an image, a new page starts and the
 * earlier ones receive nothing more.
 */
#include "engine/graphics/text/glyph_atlas.h"

#include <algorithm>

namespace engine {

void GlyphAtlas::NewPage() {
  auto page = std::make_shared<Texture>();
  page->name = name_ + " #" + std::to_string(pages_.size());
  page->width = page->height = pageSize_;
  page->format = TextureFormat::R8;
  page->pixels.assign(size_t(pageSize_) * size_t(pageSize_), 0);
  pages_.push_back(std::move(page));
  shelves_.clear();
  nextShelfY_ = 0;
}

AtlasSlot GlyphAtlas::Add(int width, int height, const uint8_t* pixels) {
  // Taken before the clamp, because the source rows of an image cut to the page are still this far
  // apart.
  const int stride = std::max(width, 0);
  width = std::clamp(width, 0, pageSize_);
  height = std::clamp(height, 0, pageSize_);
  if (pages_.empty()) NewPage();

  // A shelf no more than a third taller than the image, so short glyphs do not waste tall rows.
  auto findShelf = [&]() -> Shelf* {
    // An image 30 high accepts shelves from 30 to 41 high: 41 * 3 = 123 = 30 * 4 + 3.
    for (Shelf& s : shelves_)
      if (s.height >= height && s.height * 3 <= height * 4 + 3 && s.x + width <= pageSize_) return &s;
    if (nextShelfY_ + height <= pageSize_) {
      shelves_.push_back({nextShelfY_, height, 0});
      nextShelfY_ += height;
      return &shelves_.back();
    }
    return nullptr;
  };
  Shelf* shelf = findShelf();
  if (!shelf) {
    NewPage();
    // Finds room this time: the size is clamped to the page, and the page is empty.
    shelf = findShelf();
  }

  AtlasSlot slot{pages_.back(), {shelf->x, shelf->y}, {width, height}};
  shelf->x += width;
  Texture& page = *slot.page;
  for (int y = 0; y < height; ++y)
    std::copy_n(pixels + size_t(y) * size_t(stride), width,
                &page.pixels[size_t(slot.origin.y + y) * size_t(pageSize_) + size_t(slot.origin.x)]);
  page.Changed();
  return slot;
}

}  // namespace engine
