// Interface hit testing: canvases front to back, each tree against its draw order.
#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_walk.h"

namespace engine {

namespace {
// An empty list lets the position through. Otherwise it must lie in every mask, each tested in
// that mask's own plane, and a mask seen edge on rejects it.
bool InsideMasks(const std::vector<UiMaskEntry>& masks, glm::vec2 screen) {
  for (auto& m : masks) {
    glm::vec2 local;
    if (!UiScreenToPlane(m.toScreen, screen, local)) return false;
    if (!m.local.Contains(local)) return false;
  }
  return true;
}
}  // namespace

std::vector<UiHit> CanvasSystem::RaycastAll(glm::vec2 screen) const {
  // One position in gives one list out, so front() is there even when nothing was hit.
  return std::move(RaycastAll(std::span<const glm::vec2>(&screen, 1)).front());
}

std::vector<std::vector<UiHit>> CanvasSystem::RaycastAll(std::span<const glm::vec2> screens) const {
  std::vector<std::vector<UiHit>> out(screens.size());
  std::vector<std::vector<UiHit>> inCanvas(screens.size());
  std::vector<Canvas*> order = DrawOrder();
  // DrawOrder runs back to front, so walking it in reverse puts the hits of the frontmost canvas
  // first in each list.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    for (auto& hits : inCanvas) hits.clear();
    UiWalkCanvas(
        **it, [&](const SceneObject& o, const UiNodeState& s, const std::vector<UiMaskEntry>& masks) {
          if (!s.raycastOn || !s.blocksRaycasts) return true;  // something below may switch back on
          for (size_t k = 0; k < screens.size(); ++k) {
            const glm::vec2 screen = screens[k];
            for (auto& c : o.Components()) {
              auto* ui = c->AsUi();
              auto* g = ui && (ui->Roles() & UiComponent::kGraphic) ? static_cast<Graphic*>(ui) : nullptr;
              if (!g || g->IsDestroying() || !g->Enabled() || !g->raycastTarget) continue;
              glm::vec2 local;
              if (!UiScreenToPlane(s.toScreen, screen, local) || !g->HitTest(local, s.rect)) continue;
              if (!InsideMasks(masks, screen)) continue;
              inCanvas[k].push_back({g, const_cast<SceneObject*>(&o)});
              break;  // one hit per object
            }
          }
          return true;
        });
    // Hits were gathered in walk order, where later ones draw on top, so they are appended
    // reversed. With a1, a2 on the back canvas and b1, b2 on the front one, the result is b2, b1,
    // a2, a1.
    for (size_t k = 0; k < screens.size(); ++k)
      out[k].insert(out[k].end(), inCanvas[k].rbegin(), inCanvas[k].rend());
  }
  return out;
}

}  // namespace engine
