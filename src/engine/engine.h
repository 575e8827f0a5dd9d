#pragma once
// Installs the engine's systems into a runtime: the event system, tweens, animation and
// particles, layout and triggers, the virtual camera and the draw list.
namespace engine {
class Runtime;
void InstallEngine(Runtime& runtime);
}  // namespace engine
