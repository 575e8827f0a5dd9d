/*
 * Sets up the row of gates under one parent: each gets a model, a place in front of its serving
 * spot and the click layer, and its lock and door are handed to the shared handler.
 */
#include "content/park/gate_scene.h"

#include "content/park/park_map.h"
#include "content/park/props/gate_model.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "park/gate/gate_object.h"

namespace dogpark::content {
using engine::SceneObject;

void BuildGates(SceneObject& parent, GameSystem& game) {
  SceneObject& root = SceneObject::Create("GateObject", &parent);
  auto& gates = root.Add<GateObject>();
  game.GateObject = &gates;
  auto door = GateDoorController();
  const ParkMap& map = TheParkMap();
  for (size_t i = 0; i < map.Gates.size(); ++i) {
    const GatePlace& place = map.Gates[i];
    SceneObject& gate = SceneObject::Create(place.Id, &root);
    // Only moved, never turned, because the frame mesh is stripped for an unturned gate. G1, with
    // its spot at x = 116, stands at 112.5.
    gate.GetTransform().SetLocalPosition(place.Spot - glm::vec3(kGateBeforeSpot, 0, 0));
    BuildGateModel(gate, door);
    // The model's collider takes the taps, which find the gates' handler above it.
    gate.SetLayer(Common::LAYER_ClickObject);

    SceneObject* lock = gate.Find("Lock");
    if (i == 0) {
      // The first gate is never locked.
      SceneObject::Destroy(lock);
    } else {
      // The first gate adds no entry, so the lock of gate i is GateLocks[i - 1], while its door is
      // AnimatorsDoor[i].
      lock->SetName("Lock" + place.Id);
      gates.GateLocks.push_back(lock);
    }
    SceneObject* doorObject = gate.Find("Door");
    gates.AnimatorsDoor.push_back(doorObject->Get<engine::Animator>());
    if (i > 0) doorObject->SetActive(false);
  }
}

}  // namespace dogpark::content
