#include "engine/graphics/shadow_box.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

glm::vec3 Unproject(const glm::mat4& inv, glm::vec3 ndc) {
  glm::vec4 p = inv * glm::vec4(ndc, 1);
  return glm::vec3(p) / p.w;
}

// Where the line through a and b meets the plane y = h (or a's own height when parallel).
glm::vec3 AtHeight(glm::vec3 a, glm::vec3 b, float h) {
  float dy = b.y - a.y;
  if (std::abs(dy) < 1e-6f) return glm::vec3(a.x, h, a.z);
  return a + (b - a) * ((h - a.y) / dy);
}

// Rounded up to a whole step, so the frame's size does not flicker with rounding noise.
float RoundUp(float v, float step) { return std::ceil(v / step) * step; }

}  // namespace

ShadowBox FitShadowBox(const glm::mat4& inv, glm::vec3 lightDirection, int mapSize, float groundY,
                       float casterHeight, float margin) {
  glm::vec3 f = glm::normalize(lightDirection);
  glm::vec3 viewDir = Unproject(inv, {0, 0, 1}) - Unproject(inv, {0, 0, -1});
  // The frame's up follows the long side of the ground in view (the camera's forward
  // along the ground), as the sun sees it.
  glm::vec3 along(viewDir.x, 0, viewDir.z);
  glm::vec3 up = along - f * glm::dot(along, f);
  if (glm::dot(up, up) < 1e-8f) up = std::abs(f.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
  glm::vec3 r = glm::normalize(glm::cross(up, f));
  glm::vec3 u = glm::cross(f, r);

  glm::vec3 lo(1e30f), hi(-1e30f);
  glm::vec3 groundSum(0);
  for (float x : {-1.0f, 1.0f})
    for (float y : {-1.0f, 1.0f}) {
      glm::vec3 a = Unproject(inv, {x, y, -1}), b = Unproject(inv, {x, y, 1});
      glm::vec3 ground = AtHeight(a, b, groundY);
      groundSum += ground;
      for (glm::vec3 p : {ground, AtHeight(a, b, groundY + casterHeight)}) {
        glm::vec3 l(glm::dot(p, r), glm::dot(p, u), glm::dot(p, f));
        lo = glm::min(lo, l);
        hi = glm::max(hi, l);
      }
    }
  lo -= margin;
  hi += margin;

  ShadowBox box;
  box.center = groundSum * 0.25f;
  glm::vec2 size(RoundUp(hi.x - lo.x, 4), RoundUp(hi.y - lo.y, 4));
  glm::vec2 texel = size / float(std::max(mapSize, 1));
  glm::vec2 origin = glm::floor(glm::vec2(lo) / texel) * texel;
  box.extent = std::max(size.x, size.y);

  glm::mat4 view(1);
  view[0] = glm::vec4(r.x, u.x, f.x, 0);
  view[1] = glm::vec4(r.y, u.y, f.y, 0);
  view[2] = glm::vec4(r.z, u.z, f.z, 0);
  // Depth reaches far towards the sun, so that tall things off the frame still cast.
  glm::mat4 proj =
      glm::orthoLH_NO(origin.x, origin.x + size.x, origin.y, origin.y + size.y, lo.z - 300, hi.z + 20);
  box.matrix = proj * view;
  return box;
}

}  // namespace engine
