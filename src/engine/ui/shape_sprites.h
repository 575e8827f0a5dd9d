#pragma once
// Sprites made in code, so that panels and buttons look right before any art exists. All
// are white with premultiplied alpha: an Image's colour paints them.
//   RoundedRect  a rounded rectangle with a soft edge, sliced at its corners: as a Sliced
//                Image it draws a panel, button or pill of any size; borderScale =
//                wanted corner radius / radiusPixels
//   Shadow       the same shape blurred, for a soft drop shadow under a panel; draw it
//                larger than the panel by blurPixels on each side
//   Circle       a disc with a soft edge (toggle knobs, slider handles, dots)
//   Ring         a circle's outline, thicknessPixels wide (a timer ring, as a radial fill)
// One set per runtime, made on first use.
#include <map>
#include <memory>
#include <utility>

#include "engine/graphics/sprite.h"

namespace engine {

class ShapeSprites {
 public:
  std::shared_ptr<const Sprite> RoundedRect(int radiusPixels = 32);
  std::shared_ptr<const Sprite> Shadow(int radiusPixels = 32, int blurPixels = 24);
  std::shared_ptr<const Sprite> Circle(int diameterPixels = 128);
  std::shared_ptr<const Sprite> Ring(int diameterPixels = 128, int thicknessPixels = 20);

 private:
  std::map<std::pair<int, int>, std::shared_ptr<const Sprite>> rounded_, shadows_, rings_;
  std::map<int, std::shared_ptr<const Sprite>> circles_;
};

}  // namespace engine
