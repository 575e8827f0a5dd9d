#pragma once
// A level bar: a rounded track with filled layers on it and a little bounce when a level is
// bought. The animator on the bar has "Idle" (at rest, where it starts), "Levelup" (a short
// bounce) and "Upgrade" (a bigger one, for a new rank); both end back at rest.
//
//   auto bar = kit::MakeLevelBar(card, "BarReward", {520, 40}, kit::col::Coin);
//   page.ImageRewardProgress = bar.fill;
//   page.AnimatorProgressReward = bar.animator;
#include <string>

#include <glm/glm.hpp>

#include "content/ui/kit/ui_palette.h"

namespace engine {
class Animator;
class SceneObject;
class UiImage;
}  // namespace engine

namespace dogpark::content::kit {

struct LevelBar {
  engine::UiImage* track = nullptr;
  engine::UiImage* fill = nullptr;  // filled from the left
  engine::Animator* animator = nullptr;
};
LevelBar MakeLevelBar(engine::SceneObject& parent, const std::string& name, glm::vec2 size,
                      glm::vec4 fillColor, glm::vec4 trackColor = col::PaperDeep);
// One more filled layer on the bar's track, under the layers added after it.
engine::UiImage& AddBarLayer(const LevelBar& bar, const std::string& name, glm::vec4 color);
// The bounce animator alone, on any object.
engine::Animator& AddLevelUpAnimation(engine::SceneObject& target);

}  // namespace dogpark::content::kit
