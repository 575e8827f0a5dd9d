#pragma once
// Colours as the art is written: 0xRRGGBB literals, turned into the byte colours that
// vertices carry or the float colours that tints use. Straight (not premultiplied) alpha.
#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

constexpr glm::u8vec4 Rgb(uint32_t rgb, uint8_t alpha = 255) {
  return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), alpha};
}

inline glm::vec4 ToFloat(glm::u8vec4 c) { return glm::vec4(c) / 255.0f; }
inline glm::u8vec4 ToBytes(glm::vec4 c) { return glm::u8vec4(glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Lighter towards white (amount > 0) or darker towards black (amount < 0), alpha kept.
inline glm::u8vec4 Shade(glm::u8vec4 c, float amount) {
  glm::vec4 f = ToFloat(c);
  glm::vec3 target = amount > 0 ? glm::vec3(1) : glm::vec3(0);
  return ToBytes(glm::vec4(glm::mix(glm::vec3(f), target, glm::abs(amount)), f.a));
}

}  // namespace engine
