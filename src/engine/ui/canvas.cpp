/*
 * Finds the outermost canvas of a tree and takes the scale and pixel mapping from it, so nested
 * canvases share one factor. The parents are climbed afresh on each call, so moving a canvas needs
 * no invalidation here. Enabling a canvas registers it with the CanvasSystem service and disabling
 * removes it.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/runtime.h"
#include "engine/ui/canvas_system.h"

namespace engine {

bool Canvas::IsRootCanvas() const {
  for (const SceneObject* o = Owner().Parent(); o; o = o->Parent())
    if (FindUi<Canvas>(*o, kCanvas)) return false;
  return true;
}

Canvas* Canvas::RootCanvas() const {
  Canvas* found = const_cast<Canvas*>(this);
  for (const SceneObject* o = Owner().Parent(); o; o = o->Parent())
    if (Canvas* c = FindUi<Canvas>(*o, kCanvas)) found = c;
  return found;
}

float Canvas::ScaleFactor() const {
  const Canvas* root = RootCanvas();
  if (root != this) return root->ScaleFactor();
  const CanvasScaler* scaler = Owner().Get<CanvasScaler>();
  if (!scaler || !scaler->Enabled()) return 1;
  return scaler->ScaleFactorFor(CanvasSystem::ScreenSize());
}

glm::mat4 Canvas::RootToScreen() const {
  const Canvas* root = RootCanvas();
  float s = root->ScaleFactor();
  glm::vec2 half = CanvasSystem::ScreenSize() * 0.5f;
  // The scale applies first, then the shift: at factor 2 on a 1000 by 800 screen, local (10, 0)
  // lands at (520, 400).
  return glm::translate(glm::mat4(1), glm::vec3(half, 0)) * glm::scale(glm::mat4(1), glm::vec3(s, s, 1));
}

RectTransform& Canvas::Rect() const { return EnsureRect(Owner()); }

void Canvas::ForceUpdateCanvases() { Runtime::Current().Service<CanvasSystem>().LayoutPass(); }

void Canvas::Awake() { EnsureRect(Owner()); }
void Canvas::OnEnable() { Runtime::Current().Service<CanvasSystem>().Add(this); }
// Unlike OnEnable, this tolerates a missing runtime or service and then does nothing.
void Canvas::OnDisable() {
  if (auto* rt = Runtime::CurrentOrNull())
    if (auto* system = rt->FindService<CanvasSystem>()) system->Remove(this);
}

float CanvasScaler::ScaleFactorFor(glm::vec2 screen) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  // A geometric blend, so that halfway between a wide and a tall screen is fair to both.
  float w = std::log2(screen.x / referenceResolution.x);
  float h = std::log2(screen.y / referenceResolution.y);
  float m = glm::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Ratios 2 and 0.5 give w = 1 and h = -1, so m = 0.5 yields exp2(0) = 1, where a plain average
  // would give 1.25.
  return std::exp2(w + (h - w) * m);
}

}  // namespace engine
