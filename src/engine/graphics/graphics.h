#pragma once
// The graphics service: in the Draw phase it builds the frame's draw list from the main
// camera, the sun, every world renderer of the active objects, and then the overlay
// contributors (the canvases), and hands it to the renderer when drawing is on.
#include <functional>
#include <memory>

#include "engine/core/disposable.h"
#include "engine/graphics/draw_list.h"

namespace engine {

class Graphics {
 public:
  LightSettings light;

  void SetRenderer(IRenderer* renderer) { renderer_ = renderer; }
  IRenderer* Renderer() const { return renderer_; }
  // The play-test driver draws only when asked; the game draws every frame.
  void SetDrawEnabled(bool on) { drawEnabled_ = on; }
  bool DrawEnabled() const { return drawEnabled_; }

  // Called in order after the world items are collected; adds overlay batches.
  Disposable AddOverlay(std::function<void(DrawList&)> contribute, int order = 0);

  // Builds the draw list (always) and renders it (when drawing is on and a renderer is set).
  void DrawFrame();
  const DrawList& LastList() const { return list_; }
  const DrawStats& LastStats() const { return stats_; }

 private:
  struct Overlay;
  IRenderer* renderer_ = nullptr;
  bool drawEnabled_ = true;
  DrawList list_;
  DrawStats stats_;
  std::vector<std::shared_ptr<Overlay>> overlays_;
};

}  // namespace engine
