#include "content/park/effects/effect_sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/park/props/prop_palette.h"
#include "engine/graphics/sprite.h"

namespace dogpark::content {
namespace pal = prop_palette;

namespace {

using engine::Shade;
using engine::ToFloat;

// A colour for a point of the picture, in [-1, 1] with y up; straight alpha.
using Painter = std::function<glm::vec4(glm::vec2)>;

constexpr int kSubSamples = 4;  // per axis: smooth edges without a blur

// worldSize: the sprite's width in world units at scale 1.
std::shared_ptr<const engine::Sprite> Paint(const std::string& name, int pixels, float worldSize,
                                            const Painter& painter) {
  engine::Image image;
  image.width = image.height = pixels;
  image.rgba.resize(static_cast<size_t>(pixels) * static_cast<size_t>(pixels) * 4);
  const float step = 2.0f / static_cast<float>(pixels);
  for (int y = 0; y < pixels; ++y)
    for (int x = 0; x < pixels; ++x) {
      glm::vec3 colour(0);
      float alpha = 0;
      for (int sy = 0; sy < kSubSamples; ++sy)
        for (int sx = 0; sx < kSubSamples; ++sx) {
          glm::vec2 p(-1 + step * (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSubSamples),
                      1 - step * (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSubSamples));
          glm::vec4 c = painter(p);
          colour += glm::vec3(c) * c.a;
          alpha += c.a;
        }
      const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(pixels) + static_cast<size_t>(x)) * 4;
      glm::vec3 straight = alpha > 0 ? colour / alpha : glm::vec3(0);
      const float coverage = alpha / (kSubSamples * kSubSamples);
      for (int c = 0; c < 3; ++c)
        image.rgba[at + static_cast<size_t>(c)] =
            static_cast<uint8_t>(std::lround(std::clamp(straight[c], 0.0f, 1.0f) * 255));
      image.rgba[at + 3] = static_cast<uint8_t>(std::lround(std::clamp(coverage, 0.0f, 1.0f) * 255));
    }
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->texture = engine::TextureFromImage(image, name);
  sprite->size = {static_cast<float>(pixels), static_cast<float>(pixels)};
  sprite->pixelsPerUnit = static_cast<float>(pixels) / worldSize;
  return sprite;
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  glm::vec2 ab = b - a;
  float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

// Which side of the line a -> b the point lies on: positive to the left.
float Side(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  glm::vec2 ab = b - a, ap = p - a;
  return ab.x * ap.y - ab.y * ap.x;
}

bool InsideConvex(glm::vec2 p, const std::vector<glm::vec2>& anticlockwise) {
  for (size_t i = 0; i < anticlockwise.size(); ++i)
    if (Side(p, anticlockwise[i], anticlockwise[(i + 1) % anticlockwise.size()]) < 0) return false;
  return true;
}

float OutlineDistance(glm::vec2 p, const std::vector<glm::vec2>& polygon) {
  float d = 1e9f;
  for (size_t i = 0; i < polygon.size(); ++i)
    d = std::min(d, SegmentDistance(p, polygon[i], polygon[(i + 1) % polygon.size()]));
  return d;
}

// A four-pointed glint centred at c, reaching r.
bool Glint(glm::vec2 p, glm::vec2 c, float r) {
  glm::vec2 q = glm::abs(p - c) / r;
  return std::pow(q.x, 0.5f) + std::pow(q.y, 0.5f) < 1;
}

glm::vec4 Opaque(glm::u8vec4 c) { return ToFloat(c); }

}  // namespace

std::shared_ptr<const engine::Sprite> CoinSprite() {
  const glm::vec2 toes[] = {{-0.33f, 0.12f}, {-0.12f, 0.32f}, {0.12f, 0.32f}, {0.33f, 0.12f}};
  return Paint("Coin", 96, 1.0f, [&](glm::vec2 p) {
    const float r = glm::length(p);
    if (r > 0.96f) return glm::vec4(0);
    if (r > 0.86f) return Opaque(pal::kInk);
    // The light comes from the top left: the rim brightens there.
    const float lit = glm::dot(p / std::max(r, 1e-4f), glm::normalize(glm::vec2(-1, 1)));
    if (r > 0.70f) return Opaque(Shade(pal::kCoin, lit > 0.3f ? 0.25f : -0.18f));
    if (r > 0.52f && r < 0.6f && lit > 0.55f) return Opaque(Shade(pal::kCoin, 0.6f));
    const glm::vec2 pad = (p - glm::vec2(0, -0.17f)) / glm::vec2(0.29f, 0.23f);
    bool paw = glm::dot(pad, pad) < 1;
    for (glm::vec2 t : toes) paw = paw || glm::length(p - t) < 0.11f;
    return Opaque(paw ? Shade(pal::kCoin, -0.28f) : pal::kCoin);
  });
}

std::shared_ptr<const engine::Sprite> GemSprite() {
  // Crown corners, girdle ends and the point, anticlockwise from the top left; F and G are
  // where the crown's side facets meet the girdle.
  const glm::vec2 A{-0.56f, 0.6f}, B{0.56f, 0.6f}, C{0.96f, 0.16f}, D{0, -0.94f}, E{-0.96f, 0.16f};
  const glm::vec2 F{-0.3f, 0.16f}, G{0.3f, 0.16f};
  const std::vector<glm::vec2> outline{A, E, D, C, B};
  return Paint("Gem", 128, 1.5f, [=](glm::vec2 p) {
    const float edge = OutlineDistance(p, outline);
    const bool inside = InsideConvex(p, outline);
    if (edge < 0.075f) return Opaque(pal::kInk);
    if (!inside) return glm::vec4(0);
    if (Glint(p, {-0.34f, 0.4f}, 0.2f)) return Opaque(pal::kPaper);
    const float facetLine =
        std::min({SegmentDistance(p, A, F), SegmentDistance(p, B, G), SegmentDistance(p, E, C),
                  SegmentDistance(p, F, D), SegmentDistance(p, G, D)});
    if (facetLine < 0.022f) return Opaque(Shade(pal::kGem, 0.55f));
    float shade;
    if (p.y >= F.y) {
      // Left of both lines: the left facet; right of both: the right one; else the table.
      shade = Side(p, A, F) < 0 ? 0.3f : Side(p, B, G) > 0 ? 0.0f : 0.48f;
    } else {
      shade = Side(p, F, D) < 0 ? 0.12f : Side(p, G, D) > 0 ? -0.36f : -0.14f;
    }
    return Opaque(Shade(pal::kGem, shade));
  });
}

std::shared_ptr<const engine::Sprite> SparkleSprite() {
  return Paint("Sparkle", 48, 1.0f, [](glm::vec2 p) {
    const glm::vec2 q = glm::abs(p);
    // A star of four thin points over a small soft glow.
    const float star = std::pow(q.x, 0.55f) + std::pow(q.y, 0.55f);
    const float glow = std::clamp(1 - glm::length(p) / 0.45f, 0.0f, 1.0f);
    const float a = std::max(star < 0.92f ? 1.0f : 0.0f, glow * glow * 0.8f);
    return glm::vec4(1, 1, 1, a);
  });
}

}  // namespace dogpark::content
