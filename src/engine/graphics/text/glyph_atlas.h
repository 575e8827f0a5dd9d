#pragma once
// R8 atlas pages for glyph images, packed in shelves (rows of similar height). Pages only
// grow in number: a glyph, once placed, keeps its page and place for the run, so laid-out
// quads stay valid while new glyphs arrive.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/graphics/mesh.h"

namespace engine {

struct AtlasSlot {
  std::shared_ptr<Texture> page;
  glm::ivec2 origin{0};  // top-left pixel in the page
  glm::ivec2 size{0};
};

class GlyphAtlas {
 public:
  explicit GlyphAtlas(std::string name, int pageSize = 1024) : name_(std::move(name)), pageSize_(pageSize) {}

  // Copies a width x height image (rows from the top) into a free place; a new page when
  // the last one is full. Images larger than a page are cut to the page.
  AtlasSlot Add(int width, int height, const uint8_t* pixels);
  size_t PageCount() const { return pages_.size(); }
  int PageSize() const { return pageSize_; }

 private:
  struct Shelf {
    int y = 0, height = 0, x = 0;
  };
  void NewPage();

  std::string name_;
  int pageSize_;
  std::vector<std::shared_ptr<Texture>> pages_;
  std::vector<Shelf> shelves_;  // of the last page
  int nextShelfY_ = 0;
};

}  // namespace engine
