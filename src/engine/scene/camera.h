#pragma once
// An orthographic camera. It looks along its own +z; the view is lens size (half the
// visible height) in world units. Screen positions are pixels from the bottom left.
#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {

struct Ray {
  glm::vec3 origin{0};
  glm::vec3 direction{0, 0, 1};
  glm::vec3 At(float t) const { return origin + direction * t; }
};

class Camera : public Component {
 public:
  float orthographicSize = 50;
  float nearClip = -500;  // orthographic: things behind the camera's plane still draw
  float farClip = 2000;
  glm::vec4 clearColor{0.56f, 0.82f, 0.42f, 1};
  unsigned cullingMask = 0xffffffffu;
  int depth = 0;
  bool isMain = false;

  Camera();

  // The main camera: the enabled one marked main, else the first enabled one.
  static Camera* Main();

  glm::mat4 View() const;
  glm::mat4 Projection() const;  // for the current screen
  glm::mat4 ViewProjection() const { return Projection() * View(); }
  Ray ScreenPointToRay(glm::vec2 screen) const;
  // x, y in screen pixels; z the distance along the view direction.
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  // The world point at the screen position and the given distance along the view.
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
};

}  // namespace engine
