#pragma once
// The park's vehicles: the delivery van that brings the dogs and the little bus cars that
// take them home from the station. Toy proportions, turning wheels, a paw on every one.
//
//   auto van = DeliveryCarController();
//   BuildDeliveryCarModel(root, van);   // root is the car the game moves (TransformCar)
//
// Children of a vehicle's root: "Body" (everything but the wheels; it bobs while driving)
// and "WheelFL", "WheelFR", "WheelBL", "WheelBR" (front/back, left/right of its heading).
// The Animator sits on the root; its one state "Drive" turns the wheels and bobs the body.
// Speed 0 (the van letting dogs out) or a disabled animator (a parked bus) stills them.
#include <cstddef>
#include <memory>

namespace engine {
class AnimatorController;
class SceneObject;
}  // namespace engine

namespace dogpark::content {

inline constexpr size_t kDeliveryCarTriangleBudget = 2800;
inline constexpr size_t kStationCarTriangleBudget = 2200;

// The van faces +z at zero rotation: the road runs along z and the van is never turned.
std::shared_ptr<const engine::AnimatorController> DeliveryCarController();
void BuildDeliveryCarModel(engine::SceneObject& root,
                           std::shared_ptr<const engine::AnimatorController> drive);

// A station car faces -x at zero rotation, the way it leaves the station.
std::shared_ptr<const engine::AnimatorController> StationCarController();
void BuildStationCarModel(engine::SceneObject& root, std::shared_ptr<const engine::AnimatorController> drive);

}  // namespace dogpark::content
