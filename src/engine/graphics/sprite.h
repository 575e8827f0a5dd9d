#pragma once
// Sprites: named rectangles of a packed atlas texture. An atlas file ("*.spriteatlas") is a
// JSON list of SVG sources with their pixel sizes and slice borders; the engine rasterises
// them through the platform's image decoder and packs them into one texture.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/asset_store.h"
#include "engine/graphics/mesh.h"

namespace engine {

// A decoded picture, rows from the top, straight (not premultiplied) RGBA.
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  glm::vec4 uv{0, 0, 1, 1};  // u0, v0, u1, v1 with v from the top of the texture
  glm::vec2 size{0};         // pixels
  glm::vec4 border{0};       // slice borders in pixels: left, bottom, right, top
  glm::vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
};

class SpriteAtlas : public Asset {
 public:
  std::string name;
  std::shared_ptr<Texture> texture;
  std::map<std::string, std::shared_ptr<Sprite>> sprites;
  // Null when the atlas has no sprite of that name.
  std::shared_ptr<Sprite> Get(const std::string& spriteName) const;
};

}  // namespace engine

namespace engine {

// A texture of the picture, premultiplied as textures are drawn.
std::shared_ptr<Texture> TextureFromImage(const Image& image, const std::string& name);

}  // namespace engine
