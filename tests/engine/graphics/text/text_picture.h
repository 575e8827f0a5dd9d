#pragma once
// A CPU canvas for looking at laid-out text without a GPU: glyph quads are blitted with
// bilinear sampling, coverage pages as alpha and distance-field pages through the same
// edge and outline ramp that the SdfText shader uses. Saves uncompressed PNG files.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/graphics/text/font.h"

namespace testing_text {

// How distance-field quads are shaded: softness and outline width in field units.
struct FieldLook {
  float softness = 0.05f;
  float outlineWidth = 0;
  glm::u8vec4 outline{0, 0, 0, 255};
};

// The field units that one canvas pixel spans for text of emPixels pixels per em: half
// of it is the softness that gives an edge about one pixel wide.
float FieldUnitsPerPixel(float emPixels);

class Canvas {
 public:
  Canvas(int width, int height, glm::u8vec4 background);
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Rectangles and points in canvas pixels, origin at the bottom left, y up.
  void FillRect(glm::vec2 p0, glm::vec2 p1, glm::u8vec4 color);
  void FrameRect(glm::vec2 p0, glm::vec2 p1, glm::u8vec4 color);
  // Draws a layout whose box has its bottom left at origin; field quads use look.
  void Draw(const engine::TextLayout& layout, glm::vec2 origin, const FieldLook* look = nullptr);
  glm::u8vec4 At(int x, int yUp) const;
  bool SavePng(const std::string& path) const;

 private:
  void Blend(int x, int yUp, glm::vec3 rgb, float alpha);
  int width_, height_;
  std::vector<glm::vec4> pixels_;  // rows from the top, straight colour 0..1
};

}  // namespace testing_text
