#pragma once
// The entrance gates in the park: one GateObject over the plan's gates G1..G6, each a gate
// model named after its id with its door, a lock ("LockG2" ...) for every gate but the
// first, and a tap collider on the click layer. The doors of later gates stay hidden until
// their gate unlocks.
namespace engine {
class SceneObject;
}

namespace dogpark {
class GameSystem;
}

namespace dogpark::content {

// How far in front of its serving spot a gate stands, towards the park: the dog at the
// head waits just outside the closed door, which opens as it sets off.
inline constexpr float kGateBeforeSpot = 3.5f;

void BuildGates(engine::SceneObject& parent, GameSystem& game);

}  // namespace dogpark::content
