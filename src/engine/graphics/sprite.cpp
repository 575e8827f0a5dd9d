#include "engine/graphics/sprite.h"

namespace engine {

std::shared_ptr<Sprite> SpriteAtlas::Get(const std::string& spriteName) const {
  auto it = sprites.find(spriteName);
  return it == sprites.end() ? nullptr : it->second;
}

}  // namespace engine
