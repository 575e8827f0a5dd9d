#include "engine/engine.h"

#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/scene/physics.h"
#include "engine/scene/virtual_camera.h"
#include "engine/ui/install_ui.h"

namespace engine {

void InstallEngine(Runtime& rt) {
  rt.AddPhaseHook(Phase::Input, [&rt] { rt.Service<Input>().BeginFrame(); }, -100);
  rt.AddPhaseHook(Phase::Layout, [&rt] { rt.Service<Physics>().UpdateTriggers(); }, 50);
  rt.AddPhaseHook(Phase::Layout, [] { VirtualCamera::ApplyAll(); }, 100);
  InstallInterface(rt);
}

}  // namespace engine
