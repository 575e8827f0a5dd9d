#pragma once
// Hooks the interface into a runtime: pointer events in the Input phase, layout and canvas
// placement in the Layout phase, and the canvases' overlay in the draw list.
namespace engine {
class Runtime;
void InstallInterface(Runtime& runtime);
}  // namespace engine
