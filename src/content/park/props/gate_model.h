#pragma once
// An entrance gate: two posts, an arch with a sign, a door of two leaves and a padlock.
//
//   BuildGateModel(root, GateDoorController());
//
// The gate faces the road along +x: dogs come in from +x and pass through towards -x, and
// its queue runs out along +x. The opening spans z. Children of root:
//   "Door"  the two leaves "Door/LeafL" (hinged at +z) and "Door/LeafR" (hinged at -z), with
//           the door's Animator. Its states: "Shut" (entry, closed), "Open" (swings in, lets
//           a dog through and swings shut), "OpenStill" (swings in and stays), "Close"
//           (swings shut from open, so play it only on an open door). The game hides the door of a locked
//           gate.
//   "Lock"  a padlock on a chain across the opening: the locked gate's decoration, shown or
//           hidden by the game; a sibling of the door so it stays while the door is hidden.
// root carries the drawn frame and a BoxCollider over the whole gate that takes taps.
#include <cstddef>
#include <memory>

namespace engine {
class AnimatorController;
class SceneObject;
}  // namespace engine

namespace dogpark::content {

// A park of many gates must stay cheap to draw in software.
inline constexpr size_t kGateTriangleBudget = 2400;

// The clear width of the opening between the posts, and how far in a leaf swings.
inline constexpr float kGateOpening = 7.0f;
inline constexpr float kGateLeafOpenDegrees = 88.0f;

std::shared_ptr<const engine::AnimatorController> GateDoorController();
void BuildGateModel(engine::SceneObject& root, std::shared_ptr<const engine::AnimatorController> door);

}  // namespace dogpark::content
