#pragma once
// The ".spriteatlas" loader. An atlas file is JSON:
//
//   { "pixelsPerUnit": 100,
//     "sprites": [ { "source": "Icons/Coin.svg", "size": [96, 96] },
//                  { "name": "Panel", "source": "Panel.svg", "size": [120, 120],
//                    "border": [40, 40, 40, 40], "pivot": [0.5, 0.5] },
//                  { "folder": "Icons/", "size": [128, 128] } ] }
//
// Sources are relative to the atlas file; a sprite's name is its source's file name
// without extension unless given. A folder entry takes every ".svg" in that folder, sorted,
// at its size. Each source is rasterised at its pixel size by the
// store's image decoder and packed into one premultiplied RGBA texture (shelves, 2 px
// apart, each sprite's edge pixels repeated into the gap so filtering never bleeds).
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/graphics/sprite.h"

namespace engine {

struct AtlasEntry {
  std::string name;
  Image image;          // straight alpha, as decoded
  glm::vec4 border{0};  // left, bottom, right, top
  glm::vec2 pivot{0.5f, 0.5f};
};

// Packs decoded images into an atlas with one texture.
std::shared_ptr<SpriteAtlas> BuildSpriteAtlas(const std::string& name, std::vector<AtlasEntry> entries,
                                              float pixelsPerUnit = 100);

void RegisterSpriteAtlasLoader(AssetStore& store);

}  // namespace engine
