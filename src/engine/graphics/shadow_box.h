#pragma once
// The sun's shadow volume: an orthographic box along the light that frames the ground the
// camera sees, so the shadow map's texels are spent only where they show.
#include <glm/glm.hpp>

namespace engine {

struct ShadowBox {
  glm::mat4 matrix{1};  // world to the shadow map's clip space
  glm::vec3 center{0};  // the middle of the framed ground
  float extent = 0;     // the longer side of the frame, in world units
};

// Casts the screen's corners onto the ground and onto a plane casterHeight above it,
// frames those points as the light sees them (turned to the camera's view so that a
// long, narrow view gets a long, narrow frame), and snaps the frame to whole shadow-map
// texels, so that shadows hold still while the camera pans.
ShadowBox FitShadowBox(const glm::mat4& inverseViewProjection, glm::vec3 lightDirection, int mapSize,
                       float groundY = 0, float casterHeight = 12, float margin = 3);

}  // namespace engine
