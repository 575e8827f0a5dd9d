#pragma once
// Signed distance fields for world text. A glyph's coverage is rasterised at a multiple of
// the field's resolution, each pixel's distance to the nearest pixel across the edge is
// found with the 8-point sequential Euclidean distance transform (two sweeps, linear in
// the pixel count), and blocks of it are averaged down to the field.
#include <cstdint>
#include <vector>

namespace engine {

// A coverage bitmap, rows from the top; the shape is where coverage >= 128.
struct CoverageBitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
};

// Signed distance from each pixel centre to the shape's edge, in pixels: positive inside,
// negative outside, about +-0.5 at pixels that touch the edge. An empty shape is far
// outside everywhere (a large negative number).
std::vector<float> SignedDistance(const CoverageBitmap& shape);

// A distance field, rows from the top, as the SdfText shaders read it: 0.5 (128) on the
// edge, rising inside, falling outside, by 0.5 per spread pixels.
struct DistanceField {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  // Pixel (0, 0) of the field starts at pixel (-padding * oversample) of the source.
  int padding = 0;
};

// The field of a shape drawn at oversample times the field's resolution. The field has
// spread pixels of room on every side, so the edge ramp never touches its border.
DistanceField MakeDistanceField(const CoverageBitmap& shape, int oversample, int spread);

// A field byte's distance in field pixels: positive inside.
inline float FieldDistance(uint8_t value, int spread) {
  return (float(value) / 255.0f - 0.5f) * 2.0f * float(spread);
}

}  // namespace engine
