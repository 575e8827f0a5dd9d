#pragma once
// The OpenGL ES 3.0 renderer of the engine's draw list. Needs a current GLES 3.0 context
// when it is made, when it draws and when it goes.
//
// A frame: the sun's shadow map (depth only, from every shadow-casting opaque item; the
// still casters' depth is kept between frames, see still_casters.h); the opaque world, lit
// (wrapped sun, sky and ground ambient, four soft shadow taps), small meshes merged into
// one call per shader and texture, larger ones instanced where items share a mesh, a
// texture and a shader; the transparent world back to front (sprites, timer rings,
// particles, world text); the overlay in batch order with scissor clipping.
//
// Without multisampling, the opaque lit items that stand still are kept as a picture by
// the same rules as the still casters: drawn once into their light without the sun and the
// unshadowed sun, with the depth, and each frame shaded with the frame's shadow in one pass
// before what moves is drawn over them. Only a moving view, light or item draws them again.
//
// Edges are smoothed in one of two ways. Multisampled, all of it goes into a framebuffer of
// its own, resolved into a plain one (kept for ReadPixels). Filtered (the default: in
// software, 4x multisampling costs about a third of the frame and 2x is not offered), the
// opaque world goes into a plain picture that an edge filter copies into that plain one,
// and the transparent world and the overlay are drawn over it unfiltered. Either is then
// copied to the window's.
//
// Meshes and textures are uploaded on first use and again when their version changes,
// and freed when the engine reports their ids released.
#include <cstddef>
#include <memory>

#include "engine/graphics/draw_list.h"

namespace platform {

class GlRenderer : public engine::IRenderer {
 public:
  struct Options {
    int samples = 0;  // lowered to what the driver offers; 0 or 1: no multisampling
    // Opaque meshes up to this many triangles are put into world space on the CPU and drawn
    // together, one call per shader and texture; 0: every mesh has its own call.
    size_t mergedTriangles = 1000;
    // Without multisampling: smooth the world's edges with a filter pass before the
    // interface is drawn over it, so the interface stays sharp.
    bool edgeFilter = true;
    // The world is handed to the driver in parts of about this many triangles, so that a
    // software driver rasterises one part while it is given the next; 0: in one.
    size_t trianglesPerPart = 10000;
    // Without multisampling: what has stood still is drawn once into a kept picture of its
    // light, and each frame only shaded with the sun's shadow (see still_casters.h).
    bool keepStillPicture = true;
  };
  GlRenderer();
  explicit GlRenderer(Options options);
  ~GlRenderer() override;

  engine::DrawStats Render(const engine::DrawList& list) override;
  bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) override;
  int Samples() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
