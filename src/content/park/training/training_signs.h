#pragma once
// The name boards that stand at a facility's gate: a plain wooden one, and a grand one in
// the facility's colour with a gold frame and stars, shown once the facility has grown.
// Each carries the facility's localised name on its face; the boards turn to the park
// camera, so the name reads square on.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/graphics/mesh.h"

namespace engine {
class SceneObject;
}

namespace dogpark::content {

struct NameBoards {
  std::shared_ptr<const engine::Mesh> plain, grand;
};
NameBoards MakeNameBoards(glm::u8vec4 accent);

// "Text0" (plain) and "Text1" (grand) under parent, both shown; returns them in that order.
std::vector<engine::SceneObject*> BuildNameBoards(engine::SceneObject& parent, const NameBoards& boards,
                                                  const std::string& nameTextId);

}  // namespace dogpark::content
