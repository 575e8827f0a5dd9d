#pragma once
// The scenery that the training park shows and hides as facilities open: one fence line of
// six (the one around the ground in use), road pieces shown up to an index, and tree groups
// shown above an index (they stand where later facilities will be built).
#include <vector>

namespace engine {
class SceneObject;
}

namespace dogpark::content {

struct ParkDecorations {
  std::vector<engine::SceneObject*> FenceArounds;
  std::vector<engine::SceneObject*> Roads;
  std::vector<engine::SceneObject*> Trees;
};

}  // namespace dogpark::content
