#pragma once
// Draws a sprite as a quad in the world, at sprite.size / pixelsPerUnit world units times
// the object's scale, around the sprite's pivot. It faces its object's -z, or the camera
// when billboard is on. Sprites are transparent: they are drawn after the opaque world,
// by sorting layer, then order, then distance (far first).
#include <memory>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/graphics/world_renderer.h"

namespace engine {

class SpriteRenderer : public WorldRenderer {
 public:
  std::shared_ptr<const Sprite> sprite;
  glm::vec4 color{1};
  bool flipX = false, flipY = false;
  int sortingLayer = 0;
  int sortingOrder = 0;
  bool billboard = false;

  // By name, from the graphics service's list; an unknown name is the default layer.
  void SetSortingLayer(const std::string& name);

  void Collect(const DrawView& view, std::vector<DrawItem>& out) override;
  bool WorldBounds(Bounds& bounds) const override;

 private:
  glm::mat4 Model(const glm::quat* faceCamera) const;
};

}  // namespace engine
