#pragma once
// The base of everything drawn in the world. While a renderer is enabled and its object
// active, the graphics service knows it; each frame it asks those whose bounds meet the
// view (or the shadow box) for their draw items. A subclass that overrides OnEnable or
// OnDisable calls these first.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/frustum.h"
#include "engine/scene/component.h"

namespace engine {

// The camera a frame is drawn from, as renderers need it (billboards face it).
struct DrawView {
  glm::mat4 view{1}, projection{1}, viewProjection{1};
  glm::vec3 cameraPosition{0};
  glm::vec3 cameraForward{0, 0, 1};
  glm::quat cameraRotation{1, 0, 0, 0};
  float orthographicSize = 50;  // the lens: half the visible height in world units
  int screenHeight = 960;       // pixels, for sizes that should stay one pixel wide
  float time = 0;               // game seconds, for shaders that move
};

class WorldRenderer : public Component {
 public:
  // Appends this frame's items.
  virtual void Collect(const DrawView& view, std::vector<DrawItem>& out) = 0;
  // The world-space box around what Collect draws; false when there is nothing to draw.
  virtual bool WorldBounds(Bounds& bounds) const = 0;
  // Whether any item casts a shadow (renderers out of view are then still asked).
  virtual bool CastsShadow() const { return false; }

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
