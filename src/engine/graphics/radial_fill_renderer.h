#pragma once
// A ring that fills clockwise from 12 o'clock, always facing the camera: the timer over a
// dog that is being served. amount 0 shows only the back ring, 1 a full ring.
#include "engine/graphics/world_renderer.h"

namespace engine {

class RadialFillRenderer : public WorldRenderer {
 public:
  float amount = 0;  // 0..1
  glm::vec4 fillColor{1, 0.79f, 0.24f, 1};
  glm::vec4 backColor{0.24f, 0.2f, 0.31f, 0.55f};
  float radius = 1.4f;          // outer, in world units (times the object's scale)
  float innerFraction = 0.55f;  // the hole, as a fraction of the outer radius
  int sortingLayer = 0;
  int sortingOrder = 0;

  void Collect(const DrawView& view, std::vector<DrawItem>& out) override;
  bool WorldBounds(Bounds& bounds) const override;
};

}  // namespace engine
