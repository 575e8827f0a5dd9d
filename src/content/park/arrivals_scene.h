#pragma once
// The two offers that arrive in the park: the bonus-dog ferry at the pier's head and the
// sponsor's helicopter on the helipad, each under its own actor (ShipObject,
// HelicopterObject) and both hidden until the offers send them.
namespace engine {
class SceneObject;
}

namespace dogpark {
class GameSystem;
}

namespace dogpark::content {

void BuildShip(engine::SceneObject& parent, GameSystem& game);
void BuildHelicopter(engine::SceneObject& parent, GameSystem& game);

}  // namespace dogpark::content
