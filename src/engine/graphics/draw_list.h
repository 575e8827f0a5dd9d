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
  SdfText,     // distance-field glyphs, see below
  RadialFill,  // a ring filled clockwise from 12 o'clock; params.x = fill amount 0..1
  Particle,    // additive or alpha billboard, vertex colour x texture
};

// SdfText: texture is an R8 distance field, d = 0.5 on the glyph's edge, rising inside.
// params.x = edge softness s and params.y = outline width w, both in field units; secondColor
// is the outline colour. With fill = vertex colour x tint:
//   a_fill    = smoothstep(0.5 - s, 0.5 + s, d)
//   a_outline = smoothstep(0.5 - w - s, 0.5 - w + s, d)         (w > 0; else a_fill)
//   rgb       = mix(secondColor.rgb, fill.rgb, a_fill)
//   alpha     = mix(secondColor.a, 1, a_fill) * a_outline * fill.a
// Glyph quads are wound clockwise as seen from the camera.
struct DrawItem {
  std::shared_ptr<const Mesh> mesh;
  glm::mat4 model{1};
  glm::vec4 tint{1};
  std::shared_ptr<const Texture> texture;  // may be null
  WorldShader shader = WorldShader::Lit;
  glm::vec4 params{0};
  // A second colour for shaders that need one: the unfilled ring of RadialFill, the
  // outline of SdfText.
  glm::vec4 secondColor{0};
  bool castShadow = true;
  bool transparent = false;  // sorted back to front after the opaque pass
  bool additive = false;
  int sortingLayer = 0;  // transparent items: layer, then order, then depth
  int sortingOrder = 0;
  // Outside the view but inside the shadow box: only its shadow is drawn.
  bool shadowOnly = false;
};
// Colours: tints, vertex colours and secondColor are straight alpha; RGBA8 textures are
// premultiplied. Meshes wind their front faces so that cross(b - a, c - a) points out.
// Per shader: Sprite params = uv rect (u0, v0, u1, v1, v from the top); RadialFill
// params = (fill amount 0..1, inner radius as a fraction of the outer, edge softness in
// uv units or 0 for one pixel), tint = the filled arc, secondColor = the rest of the
// ring, drawn on a unit quad (uv 0..1); SdfText as above; Particle: vertex colour x texture (premultiplied),
// additive when asked.

enum class OverlayShader {
  Color,  // vertex colour x texture (white when none)
  Glyph,  // R8 coverage texture x vertex colour
  Sdf,    // R8 distance field x vertex colour
};

struct OverlayVertex {
  glm::vec2 position{0};   // pixels, origin bottom left
  glm::vec2 uv{0};         // v = 0 is the texture's top row (the first row of its pixels)
  glm::u8vec4 color{255};  // premultiplied by its alpha, like the textures: blend one, one minus source alpha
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
  // From the upper left and a little in front of the park camera, so shadows fall to the
  // right where they show. Sun and sky add up to about 1 on the open ground, so colours
  // show as painted in the sun and turn cool in the shade.
  glm::vec3 direction = glm::normalize(glm::vec3(-0.5f, -0.85f, 0.2f));  // towards the ground
  glm::vec3 color{0.66f, 0.6f, 0.5f};
  glm::vec3 ambient{0.46f, 0.5f, 0.58f};        // from the sky, on faces turned up
  glm::vec3 groundAmbient{0.5f, 0.52f, 0.42f};  // bounced from the grass, on faces turned down
  float shadowStrength = 0.62f;
  bool shadows = true;
  int shadowMapSize = 1024;  // texels a side; soft lookups hide the size
  // The square of ground that the shadow map covers, around the camera's view.
  glm::vec3 shadowCenter{0};
  float shadowExtent = 120;
  // World to the shadow map's clip space; the graphics service fits it to the view.
  glm::mat4 shadowMatrix{1};
};

struct DrawList {
  glm::ivec2 viewport{540, 960};
  glm::vec4 clearColor{0.56f, 0.82f, 0.42f, 1};
  glm::mat4 view{1}, projection{1};
  glm::vec3 cameraPosition{0};
  LightSettings light;
  // The runtime's real seconds when the list was made: the renderer tells from them how
  // long a shadow caster has stood still, also across frames that were not drawn.
  double seconds = 0;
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
  int drawCalls = 0;  // every pass, shadows included
  int triangles = 0;  // drawn into the picture (the shadow pass not counted)
  int shadowTriangles = 0;
  bool keptPicture = false;  // what stands still came from a picture kept from an earlier frame
};

class IRenderer {
 public:
  virtual ~IRenderer() = default;
  virtual DrawStats Render(const DrawList& list) = 0;
  // The last rendered frame, rows from the top, RGBA.
  virtual bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) = 0;
};

}  // namespace engine
