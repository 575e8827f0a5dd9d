#pragma once
// The departure station in the park: a StationObject at the plan's station origin (not
// turned, since the cars drive in its local space), the station building with its five cars,
// and the standing spots on the square where dogs wait in groups.
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class SceneObject;
}

namespace dogpark {
class GameSystem;
}

namespace dogpark::content {

// The standing spots in the station's space: staggered rows on the square south of the
// platform, clear of its roof as the park camera sees it, more than one group needs.
std::vector<glm::vec3> StationStandingSpots();

void BuildStation(engine::SceneObject& parent, GameSystem& game);

}  // namespace dogpark::content
