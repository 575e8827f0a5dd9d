#pragma once
// The graphics service: in the Draw phase it builds the frame's draw list from the main
// camera, the sun, every world renderer of the active objects, and then the overlay
// contributors (the canvases), and hands it to the renderer when drawing is on.
//
// World renderers register themselves while they are live; each frame those whose bounds
// meet the camera's view are asked for their items, and those just outside it that cast
// shadows into the view give shadow-only items. The sun's shadow box follows the view.
// Particle systems are stepped in the Animation phase (Animate).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/core/random.h"
#include "engine/graphics/draw_list.h"

namespace engine {

class AssetStore;
class ParticleSystem;
class Runtime;
class WorldRenderer;

class Graphics {
 public:
  Graphics();
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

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

  // Steps every live particle system by the frame's time.
  void Animate(float deltaTime);

  // Sorting layers in draw order; "Default" is always first (id 0). Unknown names are 0.
  void SetSortingLayers(std::vector<std::string> namesInDrawOrder);
  int SortingLayerId(const std::string& name) const;

  // Effects draw their chance from here, seeded once from the runtime's generator on
  // first use, so that a burst more or less never shifts the game's own draws.
  Random& EffectsRandom();

  // Shared pieces: a unit quad in the xy plane facing -z (uv from the top left), a white
  // texel, and a soft round dot for particles.
  const std::shared_ptr<const Mesh>& UnitQuad();
  const std::shared_ptr<const Texture>& WhiteTexture();
  const std::shared_ptr<const Texture>& SoftDotTexture();

  // Called by renderers and particle systems as they become live and stop being live.
  void Register(WorldRenderer* renderer);
  void Unregister(WorldRenderer* renderer);
  void Register(ParticleSystem* system);
  void Unregister(ParticleSystem* system);
  size_t RendererCount() const { return renderers_.size(); }

 private:
  struct Overlay;
  IRenderer* renderer_ = nullptr;
  bool drawEnabled_ = true;
  DrawList list_;
  DrawStats stats_;
  std::vector<std::shared_ptr<Overlay>> overlays_;
  int64_t overlaySeq_ = 0;
  std::vector<WorldRenderer*> renderers_;
  std::vector<ParticleSystem*> particles_;
  std::vector<std::string> sortingLayers_{"Default"};
  Random effectsRandom_;
  bool effectsSeeded_ = false;
  std::shared_ptr<const Mesh> unitQuad_;
  std::shared_ptr<const Texture> white_, softDot_;
};

// Adds the graphics systems to a runtime: particles in the Animation phase, the draw list
// in the Draw phase, and the ".spriteatlas" loader in the asset store.
void InstallGraphics(Runtime& runtime, AssetStore& store);

}  // namespace engine
