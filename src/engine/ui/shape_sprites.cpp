#include "engine/ui/shape_sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/glm.hpp>

namespace engine {

namespace {

// Distance from a point to a rounded rectangle's edge (negative inside); centre c, half
// size h (to the straight edges), corner radius r.
float RoundedRectDistance(glm::vec2 p, glm::vec2 c, glm::vec2 h, float r) {
  glm::vec2 q = glm::abs(p - c) - (h - glm::vec2(r));
  return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

std::shared_ptr<const Sprite> MakeSprite(const char* name, int size, float border,
                                         const std::function<float(glm::vec2)>& alphaAt) {
  auto texture = std::make_shared<Texture>();
  texture->name = name;
  texture->width = texture->height = size;
  texture->format = TextureFormat::RGBA8;
  texture->pixels.resize(size_t(size) * size * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float a = std::clamp(alphaAt({float(x) + 0.5f, float(y) + 0.5f}), 0.0f, 1.0f);
      auto v = uint8_t(std::lround(a * 255.0f));
      uint8_t* px = &texture->pixels[(size_t(y) * size + size_t(x)) * 4];
      px[0] = px[1] = px[2] = px[3] = v;  // white, premultiplied
    }
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->texture = texture;
  sprite->size = glm::vec2(float(size));
  sprite->border = glm::vec4(border);
  return sprite;
}

// A smooth step over the soft edge, so that the outline reads clean at any scale.
float Soft(float distance, float width) {
  float t = std::clamp(0.5f - distance / width, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace

std::shared_ptr<const Sprite> ShapeSprites::RoundedRect(int radius) {
  radius = std::max(1, radius);
  auto key = std::make_pair(radius, 0);
  if (auto it = rounded_.find(key); it != rounded_.end()) return it->second;
  // Corners plus a few stretchable pixels in the middle.
  int size = 2 * radius + 4;
  float half = float(size) * 0.5f;
  auto sprite = MakeSprite("RoundedRect", size, float(radius + 1), [&](glm::vec2 p) {
    return Soft(RoundedRectDistance(p, glm::vec2(half), glm::vec2(half), float(radius)), 1.5f);
  });
  rounded_[key] = sprite;
  return sprite;
}

std::shared_ptr<const Sprite> ShapeSprites::Shadow(int radius, int blur) {
  radius = std::max(1, radius);
  blur = std::max(1, blur);
  auto key = std::make_pair(radius, blur);
  if (auto it = shadows_.find(key); it != shadows_.end()) return it->second;
  int size = 2 * (radius + blur) + 4;
  float half = float(size) * 0.5f;
  auto sprite = MakeSprite("Shadow", size, float(radius + blur + 1), [&](glm::vec2 p) {
    // The panel's own outline sits blur inside the sprite's edge; the shade fades over
    // twice the blur, centred on it, and is gone at the sprite's edge.
    float d = RoundedRectDistance(p, glm::vec2(half), glm::vec2(half - float(blur)), float(radius));
    float t = std::clamp((d + float(blur)) / (2.0f * float(blur)), 0.0f, 1.0f);
    float fade = 1 - t * t * (3 - 2 * t);
    return fade * fade;
  });
  shadows_[key] = sprite;
  return sprite;
}

std::shared_ptr<const Sprite> ShapeSprites::Circle(int diameter) {
  diameter = std::max(4, diameter);
  if (auto it = circles_.find(diameter); it != circles_.end()) return it->second;
  int size = diameter + 2;
  float half = float(size) * 0.5f;
  auto sprite = MakeSprite("Circle", size, 0, [&](glm::vec2 p) {
    return Soft(glm::length(p - glm::vec2(half)) - float(diameter) * 0.5f, 1.5f);
  });
  circles_[diameter] = sprite;
  return sprite;
}

std::shared_ptr<const Sprite> ShapeSprites::Ring(int diameter, int thickness) {
  diameter = std::max(4, diameter);
  thickness = std::clamp(thickness, 1, diameter / 2);
  auto key = std::make_pair(diameter, thickness);
  if (auto it = rings_.find(key); it != rings_.end()) return it->second;
  int size = diameter + 2;
  float half = float(size) * 0.5f;
  float mid = (float(diameter) - float(thickness)) * 0.5f;
  auto sprite = MakeSprite("Ring", size, 0, [&](glm::vec2 p) {
    return Soft(std::abs(glm::length(p - glm::vec2(half)) - mid) - float(thickness) * 0.5f, 1.5f);
  });
  rings_[key] = sprite;
  return sprite;
}

}  // namespace engine
