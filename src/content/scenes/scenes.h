#pragma once
// The game's two scenes: the boot scene (index 0), whose loader object carries the loading
// screen and survives into the game scene (index 1), the park.
namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace dogpark::content {

constexpr const char* BootSceneName = "Boot";

void BuildBootScene(engine::Scene& scene);
void BuildGameScene(engine::Scene& scene);
// Registers both scenes and the templates that the first start needs.
void RegisterScenes(engine::Runtime& runtime);

}  // namespace dogpark::content
