#pragma once
// Shelf packing for sprite atlases: rectangles go tallest first, left to right along
// shelves, with a gap of padding pixels around each one. The texture is as narrow as a
// power of two can be while staying about as tall as it is wide.
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct PackedAtlas {
  glm::ivec2 size{0};
  std::vector<glm::ivec2> positions;  // top-left corner of each rectangle, in input order
};

PackedAtlas PackShelves(const std::vector<glm::ivec2>& sizes, int padding = 2, int maxWidth = 4096);

}  // namespace engine
