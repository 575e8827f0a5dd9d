/*
 * Hooks the per-frame work of the services onto the runtime's phases, then installs graphics and
 * the interface. The input, tween, animator and physics hooks hold rt by reference and look their
 * service up on each run, so rt must outlive them.
 */
#include "engine/engine.h"

#include "engine/assets/asset_store.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/physics.h"
#include "engine/scene/virtual_camera.h"
#include "engine/ui/install_ui.h"

namespace engine {

void InstallEngine(Runtime& rt) {
  rt.AddPhaseHook(
      Phase::Input, [&rt] { rt.Service<Input>().BeginFrame(); }, -100);
  rt.AddPhaseHook(Phase::Tweens, [&rt] { rt.Service<Tweens>().Update(); });
  rt.AddPhaseHook(Phase::Animation, [&rt] { rt.Service<Animators>().Update(); });
  rt.AddPhaseHook(
      Phase::Layout, [&rt] { rt.Service<Physics>().UpdateTriggers(); }, 50);
  rt.AddPhaseHook(
      Phase::Layout, [] { VirtualCamera::ApplyAll(); }, 100);
  InstallGraphics(rt, rt.Service<AssetStore>());
  InstallInterface(rt);
}

}  // namespace engine
