/*
 * Looks sprites up by name and turns decoded straight-alpha pictures into premultiplied textures.
 */
#include "engine/graphics/sprite.h"

namespace engine {

std::shared_ptr<Sprite> SpriteAtlas::Get(const std::string& spriteName) const {
  auto it = sprites.find(spriteName);
  return it == sprites.end() ? nullptr : it->second;
}

}  // namespace engine

namespace engine {

std::shared_ptr<Texture> TextureFromImage(const Image& image, const std::string& name) {
  auto t = std::make_shared<Texture>();
  t->name = name;
  t->width = image.width;
  t->height = image.height;
  t->pixels = image.rgba;
  for (size_t i = 0; i + 3 < t->pixels.size(); i += 4) {
    unsigned a = t->pixels[i + 3];
    // Adding 127 rounds to the nearest value: a channel of 200 at alpha 128 gives 25727 / 255,
    // stored as 100.
    for (int c = 0; c < 3; ++c) t->pixels[i + c] = uint8_t((t->pixels[i + c] * a + 127) / 255);
  }
  return t;
}

}  // namespace engine
