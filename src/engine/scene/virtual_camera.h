#pragma once
// A follow point for the main camera: each frame, after the game has moved things and
// before drawing, the camera is placed to look at the follow point from a fixed angle, and
// takes the lens size.
#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {

class VirtualCamera : public Component {
 public:
  Ref<SceneObject> follow;  // a ground transform
  glm::vec3 euler{33.5f, -130.0f, 0};
  float distance = 400;         // back along the view, so nothing is behind the near plane
  float orthographicSize = 50;  // the lens

  VirtualCamera();

  // Places the main camera; the runtime calls this in the Layout phase.
  static void ApplyAll();
};

}  // namespace engine
