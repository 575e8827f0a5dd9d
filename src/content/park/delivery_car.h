#pragma once
// The delivery car in the game scene:
//
//   DogCloner      the DogCloner, at the world origin and unturned: every visitor dog is
//                  its child, so a dog's world position reads back exactly as written
//     TransformCar the delivery van, driving along the road at x = 144; its Animator turns
//                  the wheels (speed 0 while the dogs step out)
//
// The drive in slows to a stop at the park; the drive out gathers speed.
namespace engine {
class SceneObject;
}

namespace dogpark {
class DogCloner;
class GameSystem;
}  // namespace dogpark

namespace dogpark::content {

dogpark::DogCloner& BuildDeliveryCar(engine::SceneObject& parent, GameSystem& game);

}  // namespace dogpark::content
