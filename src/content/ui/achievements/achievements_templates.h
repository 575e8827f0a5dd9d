#pragma once
// The achievements popup and its row, built from the interface kit.
namespace engine {
class Runtime;
}

namespace dogpark::content {

// "Prefab/UI/PopupAchievements.prefab" and "Prefab/Element/ElementAchievements.prefab".
void RegisterAchievementTemplates(engine::Runtime& runtime);

}  // namespace dogpark::content
