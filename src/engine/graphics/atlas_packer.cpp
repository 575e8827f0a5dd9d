/*
 * Tries texture widths in powers of two, placing every rectangle afresh for each, until the result
 * is no taller than wide or the width limit stops the growth. Positions are stored by input index,
 * so the sorting stays hidden from the caller.
 */
#include "engine/graphics/atlas_packer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

PackedAtlas PackInto(int width, const std::vector<glm::ivec2>& sizes, const std::vector<size_t>& order,
                     int pad) {
  PackedAtlas out;
  out.positions.resize(sizes.size());
  int x = pad, y = pad, shelf = 0, widest = 0;
  for (size_t i : order) {
    glm::ivec2 s = sizes[i];
    // With width 64 and pad 2, a second rectangle 30 wide would start at 34 and need 66, so it
    // opens a new shelf.
    if (x > pad && x + s.x + pad > width) {
      y += shelf + pad;
      x = pad;
      shelf = 0;
    }
    out.positions[i] = {x, y};
    x += s.x + pad;
    widest = std::max(widest, x);
    shelf = std::max(shelf, s.y);
  }
  out.size = {std::max(width, widest), y + shelf + pad};
  return out;
}

}  // namespace

PackedAtlas PackShelves(const std::vector<glm::ivec2>& sizes, int pad, int maxWidth) {
  if (sizes.empty()) return {{1, 1}, {}};
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), size_t(0));
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return sizes[a].y != sizes[b].y ? sizes[a].y > sizes[b].y : sizes[a].x > sizes[b].x;
  });
  long area = 0;
  int widest = 0;
  for (glm::ivec2 s : sizes) {
    area += long(s.x + pad) * long(s.y + pad);
    widest = std::max(widest, s.x + 2 * pad);
  }
  int width = 64;
  while (width < widest || long(width) * width < area) width *= 2;
  PackedAtlas packed = PackInto(width, sizes, order, pad);
  // The area sum leaves out space wasted on shelves, so the first packing can still come out too
  // tall.
  while (packed.size.y > width && width < maxWidth) {
    width *= 2;
    packed = PackInto(width, sizes, order, pad);
  }
  return packed;
}

}  // namespace engine
