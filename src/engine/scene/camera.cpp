/*
 * Converts between world space and screen pixels through the product of Projection and View.
 * Screen points go back through its inverse to a ray, and ScreenToWorldPoint slides along that
 * ray. The aspect is read from the Screen service at each call, so a resize needs no update here.
 */
#include "engine/scene/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/scene/enlisted.h"
#include "engine/scene/scene_object.h"

namespace engine {

Camera::Camera() { Enlisted<Camera>::Enlist(this); }

Camera* Camera::Main() {
  Camera* first = nullptr;
  for (Camera* c : Enlisted<Camera>::Found()) {
    if (!c->IsActiveAndEnabled()) continue;
    if (c->isMain) return c;
    if (!first) first = c;
  }
  return first;
}

glm::mat4 Camera::View() const {
  const Transform& t = GetTransform();
  // Scale is left out, so a scaled object does not change the lens size.
  glm::mat4 world = glm::translate(glm::mat4(1), t.Position()) * glm::mat4_cast(t.Rotation());
  return glm::inverse(world);
}

glm::mat4 Camera::Projection() const {
  float aspect = Runtime::Current().Service<Screen>().Aspect();
  float h = orthographicSize, w = h * aspect;
  // Left-handed view space (+z forward) maps straight onto GL's clip space.
  return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  Screen& s = Runtime::Current().Service<Screen>();
  glm::vec2 ndc(screen.x / float(s.Width()) * 2 - 1, screen.y / float(s.Height()) * 2 - 1);
  glm::mat4 inv = glm::inverse(ViewProjection());
  // Unprojects the near and far ends of the pixel's line; the ray starts on the near plane, which
  // with a negative nearClip lies behind the camera.
  glm::vec4 a = inv * glm::vec4(ndc, -1, 1);
  glm::vec4 b = inv * glm::vec4(ndc, 1, 1);
  glm::vec3 pa = glm::vec3(a) / a.w, pb = glm::vec3(b) / b.w;
  return {pa, glm::normalize(pb - pa)};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  Screen& s = Runtime::Current().Service<Screen>();
  glm::vec4 clip = ViewProjection() * glm::vec4(world, 1);
  glm::vec3 ndc = glm::vec3(clip) / clip.w;
  float dist = glm::dot(world - GetTransform().Position(), GetTransform().Forward());
  return {(ndc.x + 1) * 0.5f * float(s.Width()), (ndc.y + 1) * 0.5f * float(s.Height()), dist};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  Ray r = ScreenPointToRay({screen.x, screen.y});
  // Move the ray's origin to the camera plane, then along the view by the distance.
  const Transform& t = GetTransform();
  // With nearClip at -500 this is -500, so a depth of 10 moves the origin 510 units forward.
  float along = glm::dot(r.origin - t.Position(), t.Forward());
  return r.origin + t.Forward() * (screen.z - along);
}

}  // namespace engine
