#pragma once
// The bonus-dog ferry: a red-and-white hull with a cabin, a bridge and a funnel, a paw on the
// funnel, and a white wave at the bow and a wake behind while it sails.
//
//   SceneObject& ship = ...;            // the ship the game shows and hides (TransformShip)
//   BuildShipModel(ship, ShipController());
//
// The ship faces +x at zero rotation and rests at its berth at its parent's origin. Its
// Animator's states (both hold their last pose):
//   "MoveIn"   5.5 s: from far down the river (-x), slowing to a stop at the berth
//   "MoveOut"  5 s: turns about and speeds off the way it came
// Children: "Hull" (everything solid; it rocks), "BowWave", "Wake".
#include <memory>

namespace engine {
class AnimatorController;
class SceneObject;
}  // namespace engine

namespace dogpark::content {

inline constexpr size_t kShipTriangleBudget = 3000;
// How far down the river the ship comes from and goes back to.
inline constexpr float kShipSailDistance = 100.0f;

std::shared_ptr<const engine::AnimatorController> ShipController();
void BuildShipModel(engine::SceneObject& ship, std::shared_ptr<const engine::AnimatorController> sail);

}  // namespace dogpark::content
