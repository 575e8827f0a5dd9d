#pragma once
// What one frame draws, handed from the engine to the platform's renderer.
// World items are drawn with the camera's matrices; the overlay (interface) is in screen
// pixels with the origin at the bottom left, drawn after the world in batch order.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/graphics/mesh.h"

namespace engine {

enum class WorldShader {
  Lit,         // vertex colour x tint, sun and ambient light, receives and casts shadows
  Unlit,       // vertex colour x texture x tint
  Sprite,      // textured quad, alpha blended, not lit
  SdfText,     // distance-field glyphs; params: x = softness, y = outline width
  RadialFill,  // a ring filled clockwise from 12 o'clock; params.x = fill amount 0..1
  Particle,    // additive or alpha billboard, vertex colour x texture
};

struct DrawItem {
  std::shared_ptr<const Mesh> mesh;
  glm::mat4 model{1};
  glm::vec4 tint{1};
  std::shared_ptr<const Texture> texture;  // may be null
  WorldShader shader = WorldShader::Lit;
  glm::vec4 params{0};
  bool castShadow = true;
  bool transparent = false;  // sorted back to front after the opaque pass
  bool additive = false;
  int sortingLayer = 0;  // transparent items: layer, then order, then depth
  int sortingOrder = 0;
};

enum class OverlayShader {
  Color,    // vertex colour x texture (white when none)
  Glyph,    // R8 coverage texture x vertex colour
  Sdf,      // R8 distance field x vertex colour
};

struct OverlayVertex {
  glm::vec2 position{0};  // pixels, origin bottom left
  glm::vec2 uv{0};        // v = 0 is the texture's top row (the first row of its pixels)
  glm::u8vec4 color{255}; // premultiplied by its alpha, like the textures: blend one, one minus source alpha
};

struct OverlayBatch {
  std::shared_ptr<const Texture> texture;
  OverlayShader shader = OverlayShader::Color;
  bool clip = false;
  glm::vec4 clipRect{0};  // x, y, width, height in pixels, origin bottom left
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

struct LightSettings {
  glm::vec3 direction = glm::normalize(glm::vec3(-0.4f, -1.0f, 0.35f));  // towards the ground
  glm::vec3 color{1.0f, 0.96f, 0.88f};
  glm::vec3 ambient{0.55f, 0.6f, 0.7f};
  float shadowStrength = 0.45f;
  // The square of ground that the shadow map covers, around the camera's view.
  glm::vec3 shadowCenter{0};
  float shadowExtent = 120;
};

struct DrawList {
  glm::ivec2 viewport{540, 960};
  glm::vec4 clearColor{0.56f, 0.82f, 0.42f, 1};
  glm::mat4 view{1}, projection{1};
  glm::vec3 cameraPosition{0};
  LightSettings light;
  std::vector<DrawItem> items;

  std::vector<OverlayVertex> overlayVertices;
  std::vector<uint32_t> overlayIndices;
  std::vector<OverlayBatch> overlayBatches;

  void Clear() {
    items.clear();
    overlayVertices.clear();
    overlayIndices.clear();
    overlayBatches.clear();
  }
};

struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
};

class IRenderer {
 public:
  virtual ~IRenderer() = default;
  virtual DrawStats Render(const DrawList& list) = 0;
  // The last rendered frame, rows from the top, RGBA.
  virtual bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) = 0;
};

}  // namespace engine
