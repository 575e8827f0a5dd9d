#pragma once
// The departure station: a platform with a long roof and benches, and five parking bays
// with a bus car in each.
//
//   BuildStationModel(root, StationCarController());
//
// Children of root: "Platform" (the drawn building, on the -z side of the bays) and the
// cars "Car0" .. "Car4", each built by BuildStationCarModel with its own Animator. Car i
// parks at (10 i - 2, 0, 30) turned (0, 90, 0), facing +z, in root's space; root must not
// be turned, since the game drives the cars by local coordinates from there.
#include <cstddef>
#include <memory>

#include <glm/glm.hpp>

namespace engine {
class AnimatorController;
class SceneObject;
}  // namespace engine

namespace dogpark::content {

inline constexpr int kStationCarCount = 5;
// The building alone; each car has its own budget.
inline constexpr size_t kStationTriangleBudget = 3400;

// Where car slot parks, in the station's space, and how it is turned (Euler degrees).
glm::vec3 StationCarPark(int slot);
inline constexpr glm::vec3 kStationCarParkEuler{0, 90, 0};

void BuildStationModel(engine::SceneObject& root, std::shared_ptr<const engine::AnimatorController> carDrive);

}  // namespace dogpark::content
