/*
 * Draws the ring as one camera-facing quad and hands its fill and hole to the shader as params.
 */
#include "engine/graphics/radial_fill_renderer.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/runtime.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/scene_object.h"

namespace engine {

void RadialFillRenderer::Collect(const DrawView& view, std::vector<DrawItem>& out) {
  const Transform& t = GetTransform();
  // Only x scale counts, so uneven scaling keeps the ring round; radius 1.4 at x scale -2 gives
  // 5.6.
  float diameter = 2 * radius * std::abs(t.LossyScale().x);
  DrawItem& item = out.emplace_back();
  item.mesh = Runtime::Current().Service<Graphics>().UnitQuad();
  item.model = glm::translate(glm::mat4(1), t.Position()) * glm::mat4_cast(view.cameraRotation) *
               glm::scale(glm::mat4(1), glm::vec3(diameter, diameter, 1));
  item.shader = WorldShader::RadialFill;
  item.tint = fillColor;
  item.secondColor = backColor;
  // The 0.98 cap keeps the band at least 2% of the radius wide.
  item.params = glm::vec4(std::clamp(amount, 0.0f, 1.0f), std::clamp(innerFraction, 0.0f, 0.98f), 0, 0);
  item.castShadow = false;
  item.transparent = true;
  item.sortingLayer = sortingLayer;
  item.sortingOrder = sortingOrder;
}

bool RadialFillRenderer::WorldBounds(Bounds& bounds) const {
  // Reaches r along all three axes, since the ring may face any way as the camera turns.
  float r = radius * std::abs(GetTransform().LossyScale().x);
  glm::vec3 c = GetTransform().Position();
  bounds = {c - r, c + r};
  return true;
}

}  // namespace engine
