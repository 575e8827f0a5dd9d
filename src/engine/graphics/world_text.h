#pragma once
// Text standing in the world, drawn from distance fields so that it stays sharp at any
// zoom: the coin amounts that rise over the park. The mesh is laid out in ems and rebuilt
// only when something that shapes it changes; the size, the position and the colour's
// alpha go into the draw item, so a text that rises and fades costs no layout.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/text/font.h"
#include "engine/graphics/world_renderer.h"

namespace engine {

class WorldText : public WorldRenderer {
 public:
  std::string text;            // UTF-8, colour tags allowed
  std::shared_ptr<Font> font;  // usually a "TMFont/<name>.asset"
  float size = 4;              // world units per em
  glm::vec4 color{1};          // untagged text; its alpha fades the whole text
  glm::vec4 outlineColor{0.24f, 0.2f, 0.31f, 1};
  float outlineWidth = 0;                         // ems; the fields reach about 0.12 em past the edge
  TextAlign alignment = TextAlign::MiddleCenter;  // around the object's position
  float wrapWidth = 0;                            // world units; 0 keeps each paragraph on one line
  float lineSpacing = 1;
  bool richText = true;
  int sortingLayer = 0;
  int sortingOrder = 0;
  bool billboard = true;  // turn with the camera; else lie in the object's x-y plane, read from -z

  // Appends one transparent SdfText item per glyph page in use; nothing for empty text,
  // no font or a fully faded colour.
  void Collect(const DrawView& view, std::vector<DrawItem>& out) override;
  bool WorldBounds(Bounds& bounds) const override;

  // The text laid out in ems, around the origin, rebuilt first when needed.
  const TextLayout& Layout();
  int RebuildCount() const { return rebuilds_; }

 private:
  struct Shape {
    std::string text;
    const Font* font = nullptr;
    glm::vec3 rgb{0};
    TextAlign alignment = TextAlign::MiddleCenter;
    float wrapEm = 0, lineSpacing = 1;
    bool richText = true;
    bool operator==(const Shape&) const = default;
  };
  struct PageMesh {
    std::shared_ptr<const Texture> page;
    std::shared_ptr<Mesh> mesh;
  };
  Shape CurrentShape() const;
  void Rebuild(const Shape& shape);

  Shape built_;
  bool hasBuilt_ = false;
  TextLayout layout_;
  std::vector<PageMesh> meshes_;
  int rebuilds_ = 0;
};

}  // namespace engine
