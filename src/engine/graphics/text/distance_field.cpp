#include "engine/graphics/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The offset from a pixel to its nearest seed; far away until a sweep finds one.
struct Offset {
  int dx = kFar, dy = kFar;
  static constexpr int kFar = 1 << 14;
  int Squared() const { return dx * dx + dy * dy; }
};

// 8SSEDT: a forward sweep (top to bottom) and a backward sweep (bottom to top), each
// reading neighbours already visited in that sweep.
class DistanceTransform {
 public:
  DistanceTransform(int w, int h) : w_(w), h_(h), grid_(size_t(w) * size_t(h)) {}
  void Seed(int x, int y) { grid_[Index(x, y)] = {0, 0}; }
  float Distance(int x, int y) const { return std::sqrt(float(grid_[Index(x, y)].Squared())); }

  void Run() {
    for (int y = 0; y < h_; ++y) {
      for (int x = 0; x < w_; ++x) {
        Compare(x, y, -1, 0);
        Compare(x, y, 0, -1);
        Compare(x, y, -1, -1);
        Compare(x, y, 1, -1);
      }
      for (int x = w_ - 1; x >= 0; --x) Compare(x, y, 1, 0);
    }
    for (int y = h_ - 1; y >= 0; --y) {
      for (int x = w_ - 1; x >= 0; --x) {
        Compare(x, y, 1, 0);
        Compare(x, y, 0, 1);
        Compare(x, y, -1, 1);
        Compare(x, y, 1, 1);
      }
      for (int x = 0; x < w_; ++x) Compare(x, y, -1, 0);
    }
  }

 private:
  size_t Index(int x, int y) const { return size_t(y) * size_t(w_) + size_t(x); }
  void Compare(int x, int y, int ox, int oy) {
    int nx = x + ox, ny = y + oy;
    if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_) return;
    Offset other = grid_[Index(nx, ny)];
    if (other.dx == Offset::kFar) return;
    other.dx += ox;
    other.dy += oy;
    Offset& self = grid_[Index(x, y)];
    if (other.Squared() < self.Squared()) self = other;
  }

  int w_, h_;
  std::vector<Offset> grid_;
};

bool Inside(const CoverageBitmap& s, int x, int y) {
  return s.pixels[size_t(y) * size_t(s.width) + size_t(x)] >= 128;
}

}  // namespace

std::vector<float> SignedDistance(const CoverageBitmap& shape) {
  const int w = shape.width, h = shape.height;
  // One transform finds the nearest inside pixel for outside pixels, the other the
  // nearest outside pixel for inside ones.
  DistanceTransform toInside(w, h), toOutside(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (Inside(shape, x, y))
        toInside.Seed(x, y);
      else
        toOutside.Seed(x, y);
    }
  toInside.Run();
  toOutside.Run();
  std::vector<float> out(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The edge lies half a pixel beyond the last pixel on its side.
      float d = Inside(shape, x, y) ? toOutside.Distance(x, y) - 0.5f : 0.5f - toInside.Distance(x, y);
      out[size_t(y) * size_t(w) + size_t(x)] = d;
    }
  return out;
}

DistanceField MakeDistanceField(const CoverageBitmap& shape, int oversample, int spread) {
  DistanceField field;
  field.padding = spread;
  field.width = (shape.width + oversample - 1) / oversample + 2 * spread;
  field.height = (shape.height + oversample - 1) / oversample + 2 * spread;

  // The shape, padded to whole blocks of the field.
  CoverageBitmap padded;
  padded.width = field.width * oversample;
  padded.height = field.height * oversample;
  padded.pixels.assign(size_t(padded.width) * size_t(padded.height), 0);
  const int pad = spread * oversample;
  for (int y = 0; y < shape.height; ++y)
    std::copy_n(&shape.pixels[size_t(y) * size_t(shape.width)], shape.width,
                &padded.pixels[size_t(y + pad) * size_t(padded.width) + size_t(pad)]);

  std::vector<float> distance = SignedDistance(padded);
  field.pixels.resize(size_t(field.width) * size_t(field.height));
  const float perBlock = 1.0f / float(oversample * oversample);
  for (int fy = 0; fy < field.height; ++fy)
    for (int fx = 0; fx < field.width; ++fx) {
      float sum = 0;
      for (int y = fy * oversample; y < (fy + 1) * oversample; ++y)
        for (int x = fx * oversample; x < (fx + 1) * oversample; ++x)
          sum += distance[size_t(y) * size_t(padded.width) + size_t(x)];
      float d = sum * perBlock / float(oversample);  // source pixels to field pixels
      float v = std::clamp(0.5f + d / (2.0f * float(spread)), 0.0f, 1.0f);
      field.pixels[size_t(fy) * size_t(field.width) + size_t(fx)] = uint8_t(std::lround(v * 255.0f));
    }
  return field;
}

}  // namespace engine
