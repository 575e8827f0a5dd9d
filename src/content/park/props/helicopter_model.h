#pragma once
// The sponsor's helicopter: a round yellow cabin with a big glass nose, a tail boom with a
// fin, two skids, a two-bladed main rotor and a tail rotor.
//
//   SceneObject& helicopter = ...;     // ObjectHelicopter, at the pad's middle
//   BuildHelicopterModel(helicopter, HelicopterController());
//
// It faces +x at zero rotation; its doorway is on the left (+z), towards the park camera.
// The Animator's states (both hold their last pose):
//   "Fly1"  9 s: comes in high from the west, descends, settles on its skids; the rotors
//           run down to a stop
//   "Fly2"  10 s: the rotors run up, it lifts off and climbs away to the east
// Children: "Body" (it sways in flight), "Rotor", "TailRotor" (below "Body").
#include <memory>

#include <glm/vec3.hpp>

namespace engine {
class AnimatorController;
class SceneObject;
}  // namespace engine

namespace dogpark::content {

inline constexpr size_t kHelicopterTriangleBudget = 2600;
// Where the sponsor stands in the doorway, in the helicopter's space.
inline constexpr glm::vec3 kHelicopterDoor{0.4f, 0.75f, 1.9f};

std::shared_ptr<const engine::AnimatorController> HelicopterController();
void BuildHelicopterModel(engine::SceneObject& helicopter,
                          std::shared_ptr<const engine::AnimatorController> fly);

}  // namespace dogpark::content
