/*
 * Switches the head-up canvases on and off through their owner objects, and passes hit testing and
 * the gem target on to the top bar. Canvas pointers that are null are skipped.
 */
#include "ui/hud/canvas_main.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "meta/achievement/achievement_manager.h"
#include "ui/hud/canvas_top.h"
#include "ui/hud/side_canvases.h"

namespace dogpark {
namespace {

// Acts on the owning object, so everything on it is switched, not the canvas component alone.
void SetShown(engine::Component* canvas, bool show) {
  if (canvas) canvas->Owner().SetActive(show);
}

}  // namespace

void CanvasMain::ShowCanvasMain(bool show) {
  SetShown(canvasTopRight, show);
  if (show) AchievementManager::Instance().Check();
  SetShown(canvasRight, show);
  SetShown(canvasLeft, show);
  SetShown(canvasBottomRight, show);
  SetShown(canvasBottom, show);
}

void CanvasMain::ShowCanvasTop(bool show) { SetShown(canvasTop, show); }

void CanvasMain::EnableGraphicRaycaster(bool enable) {
  if (auto* own = Owner().Get<engine::GraphicRaycaster>()) own->SetEnabled(enable);
  // The bar takes its raycaster in Awake; a call before that finds null and leaves the bar's hit
  // testing unchanged.
  if (canvasTop && canvasTop->graphicRaycaster) canvasTop->graphicRaycaster->SetEnabled(enable);
}

// The origin is the fallback without a top bar, as it is in CanvasTop::GemPos without an icon.
glm::vec3 CanvasMain::GemPos() const { return canvasTop ? canvasTop->GemPos() : glm::vec3(0); }

}  // namespace dogpark
