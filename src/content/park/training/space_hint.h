#pragma once
// The buy-a-place hint every facility shows where its next place would go: a dashed green
// ring on the ground and a bobbing badge with a plus, turned to the park camera.
#include <memory>

#include <glm/glm.hpp>

#include "engine/graphics/mesh.h"

namespace engine {
class AnimatorController;
class SceneObject;
}  // namespace engine

namespace dogpark::content {

struct SpaceHintKit {
  std::shared_ptr<const engine::Mesh> badge, ring;
  std::shared_ptr<const engine::AnimatorController> bob;
};
SpaceHintKit MakeSpaceHintKit();

// "ObjectBuySpaceTip" under root at a local position, hidden until the facility shows it.
engine::SceneObject& BuildSpaceHint(engine::SceneObject& root, const SpaceHintKit& kit, glm::vec3 at);

}  // namespace dogpark::content
