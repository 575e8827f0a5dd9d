/*
 * Turns a sprite into one textured quad for the draw list. Collect and WorldBounds both place that
 * quad through Model, which scales it from pixels to world units and shifts it by the pivot. Both
 * test the sprite first, because Model dereferences it unchecked.
 */
#include "engine/graphics/sprite_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/runtime.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/scene_object.h"

namespace engine {

void SpriteRenderer::SetSortingLayer(const std::string& name) {
  sortingLayer = Runtime::Current().Service<Graphics>().SortingLayerId(name);
}

glm::mat4 SpriteRenderer::Model(const glm::quat* faceCamera) const {
  const Transform& t = GetTransform();
  glm::vec2 size = sprite->size / std::max(sprite->pixelsPerUnit, 1e-3f);
  // The unit quad is centred, so this shift brings the pivot to the object's origin: a 2 by 1
  // sprite with pivot (0, 0) moves by (1, 0.5).
  glm::vec2 offset = (glm::vec2(0.5f) - sprite->pivot) * size;
  // A billboard keeps the object's position and scale but takes the camera's rotation instead of
  // its own.
  glm::mat4 place = faceCamera ? glm::translate(glm::mat4(1), t.Position()) * glm::mat4_cast(*faceCamera) *
                                     glm::scale(glm::mat4(1), t.LossyScale())
                               : t.LocalToWorld();
  return place * glm::translate(glm::mat4(1), glm::vec3(offset, 0)) *
         glm::scale(glm::mat4(1), glm::vec3(size, 1));
}

void SpriteRenderer::Collect(const DrawView& view, std::vector<DrawItem>& out) {
  if (!sprite || !sprite->texture || color.a <= 0) return;
  DrawItem& item = out.emplace_back();
  item.mesh = Runtime::Current().Service<Graphics>().UnitQuad();
  item.model = Model(billboard ? &view.cameraRotation : nullptr);
  item.texture = sprite->texture;
  item.tint = color;
  item.shader = WorldShader::Sprite;
  glm::vec4 uv = sprite->uv;
  // Swapping texture coordinates mirrors the picture inside the quad, so a flip leaves the model
  // matrix alone.
  if (flipX) std::swap(uv.x, uv.z);
  if (flipY) std::swap(uv.y, uv.w);
  item.params = uv;
  item.castShadow = false;
  item.transparent = true;
  item.sortingLayer = sortingLayer;
  item.sortingOrder = sortingOrder;
}

bool SpriteRenderer::WorldBounds(Bounds& bounds) const {
  if (!sprite || !sprite->texture) return false;
  // A billboard may turn any way: bound it by a cube around its quad.
  glm::mat4 m = Model(nullptr);
  bounds = Bounds{{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}.Transformed(m);
  if (billboard) {
    glm::vec3 c = bounds.Center();
    float r = glm::length(bounds.max - bounds.min) * 0.5f + glm::length(glm::vec3(m[3]) - c);
    bounds = {c - r, c + r};
  }
  return true;
}

}  // namespace engine
