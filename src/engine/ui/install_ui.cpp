#include "engine/ui/install_ui.h"

#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/graphics/graphics.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/event_system.h"

namespace engine {

void InstallInterface(Runtime& rt) {
  // After Input::BeginFrame (order -100), before anything reads the frame's pointer events.
  rt.AddPhaseHook(
      Phase::Input, [&rt] { rt.Service<EventSystem>().Process(rt.Service<Input>()); }, 0);
  rt.AddPhaseHook(
      Phase::Layout, [&rt] { rt.Service<CanvasSystem>().LayoutPass(); }, 0);
  // After the virtual cameras (order 100) have moved the camera this frame.
  rt.AddPhaseHook(
      Phase::Layout, [&rt] { rt.Service<CanvasSystem>().PlaceCanvases(); }, 150);
  rt.Service<Graphics>().AddOverlay([&rt](DrawList& list) { rt.Service<CanvasSystem>().BuildOverlay(list); });
}

}  // namespace engine
