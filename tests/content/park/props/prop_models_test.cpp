// The park's machines: each builds with the parts the game finds by name, stays within its
// triangle budget, and its animator states move what they should.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/park/props/gate_model.h"
#include "content/park/props/helicopter_model.h"
#include "content/park/props/ship_model.h"
#include "content/park/props/station_model.h"
#include "content/park/props/vehicle_models.h"
#include "engine/core/runtime.h"
#include "engine/engine.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene_object.h"

namespace {
using namespace dogpark::content;
using engine::Animator;
using engine::SceneObject;

class PropModelsTest : public ::testing::Test {
 protected:
  PropModelsTest() { engine::InstallEngine(rt); }
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-5f; t += 1.0f / 60) rt.Step(1.0f / 60);
  }
  engine::Runtime rt;
};

size_t Triangles(const SceneObject& o, const std::string& skipPrefix = "") {
  size_t n = 0;
  if (auto* r = o.Get<engine::MeshRenderer>()) n += r->mesh->TriangleCount();
  for (size_t i = 0; i < o.ChildCount(); ++i) {
    const SceneObject& c = *o.Child(i);
    if (!skipPrefix.empty() && c.Name().rfind(skipPrefix, 0) == 0) continue;
    n += Triangles(c, skipPrefix);
  }
  return n;
}

struct Model {
  const char* name;
  std::function<void(SceneObject&)> build;
  std::vector<std::string> parts;   // paths below the root
  std::string animatorAt;           // "" for the root
  std::vector<std::string> states;  // that animator's
  size_t budget;
  std::string notCounted;  // children drawn under budgets of their own
};

const std::vector<Model>& Models() {
  static const std::vector<Model> models = {
      {"Gate",
       [](SceneObject& r) { BuildGateModel(r, GateDoorController()); },
       {"Door", "Door/LeafL", "Door/LeafR", "Lock"},
       "Door",
       {"Shut", "Open", "OpenStill", "Close"},
       kGateTriangleBudget,
       ""},
      {"DeliveryCar",
       [](SceneObject& r) { BuildDeliveryCarModel(r, DeliveryCarController()); },
       {"Body", "WheelFL", "WheelFR", "WheelBL", "WheelBR"},
       "",
       {"Drive"},
       kDeliveryCarTriangleBudget,
       ""},
      {"StationCar",
       [](SceneObject& r) { BuildStationCarModel(r, StationCarController()); },
       {"Body", "WheelFL", "WheelFR", "WheelBL", "WheelBR"},
       "",
       {"Drive"},
       kStationCarTriangleBudget,
       ""},
      {"Station",
       [](SceneObject& r) { BuildStationModel(r, StationCarController()); },
       {"Platform", "Car0", "Car1", "Car2", "Car3", "Car4", "Car4/WheelBR"},
       "Car2",
       {"Drive"},
       kStationTriangleBudget,
       "Car"},
      {"Ship",
       [](SceneObject& r) { BuildShipModel(r, ShipController()); },
       {"Hull", "BowWave", "Wake"},
       "",
       {"MoveIn", "MoveOut"},
       kShipTriangleBudget,
       ""},
      {"Helicopter",
       [](SceneObject& r) { BuildHelicopterModel(r, HelicopterController()); },
       {"Body", "Body/Rotor", "Body/TailRotor"},
       "",
       {"Fly1", "Fly2"},
       kHelicopterTriangleBudget,
       ""},
  };
  return models;
}

TEST_F(PropModelsTest, EachModelHasItsNamedPartsStatesAndStaysInBudget) {
  for (const Model& m : Models()) {
    SCOPED_TRACE(m.name);
    SceneObject& root = SceneObject::Create(m.name);
    m.build(root);
    for (const std::string& path : m.parts) EXPECT_NE(root.Find(path), nullptr) << path;
    SceneObject* holder = m.animatorAt.empty() ? &root : root.Find(m.animatorAt);
    ASSERT_NE(holder, nullptr);
    Animator* anim = holder->Get<Animator>();
    ASSERT_NE(anim, nullptr);
    ASSERT_NE(anim->Controller(), nullptr);
    for (const std::string& state : m.states) EXPECT_GE(anim->Controller()->FindState(state), 0) << state;
    size_t tris = Triangles(root, m.notCounted);
    EXPECT_GT(tris, 100u);
    EXPECT_LE(tris, m.budget);
    std::printf("%s: %zu triangles\n", m.name, tris);
  }
}

// How far a leaf's free end has swung from closed towards the park (-x), in units. A leaf's
// mesh reaches along its own -z from the hinge (the right one through a turned child).
float LeafSwing(const SceneObject& gate, const char* path) {
  const SceneObject& leaf = *gate.Find(path);
  glm::vec3 reach = leaf.GetTransform().Rotation() * glm::vec3(0, 0, -1);
  return -reach.x * kGateOpening / 2;
}

TEST_F(PropModelsTest, DoorStatesSwingBothLeavesInwardsAndBack) {
  SceneObject& gate = SceneObject::Create("Gate");
  BuildGateModel(gate, GateDoorController());
  Animator& door = *gate.Find("Door")->Get<Animator>();
  Run(0.1f);
  const float wide = kGateOpening / 2 * 0.9f;  // a leaf near square to the opening

  struct Step {
    const char* play;  // nullptr: just wait
    float seconds;
    bool open;
    const char* stateAfter;
  };
  const Step script[] = {
      {nullptr, 0.5f, false, "Shut"},          // door 0 stands closed from the start
      {"Open", 0.6f, true, "Open"},            // swung in for the dog
      {nullptr, 1.6f, false, "Shut"},          // and shut again by itself
      {"OpenStill", 0.6f, true, "OpenStill"},  // the gate-skip boost holds it
      {nullptr, 3.0f, true, "OpenStill"},     {"Close", 1.0f, false, "Shut"},
  };
  for (const Step& s : script) {
    SCOPED_TRACE(s.play ? s.play : "wait");
    if (s.play) door.Play(s.play, 0, 0);
    Run(s.seconds);
    EXPECT_EQ(door.CurrentStateName(), s.stateAfter);
    for (const char* leaf : {"Door/LeafL", "Door/LeafR/Leaf"}) {
      float swing = LeafSwing(gate, leaf);
      if (s.open)
        EXPECT_GT(swing, wide) << leaf;
      else
        EXPECT_NEAR(swing, 0, 0.05f) << leaf;
    }
  }
}

TEST_F(PropModelsTest, WheelsTurnWhileDrivingAndStopAtSpeedZeroOrDisabled) {
  struct Case {
    const char* name;
    std::function<void(SceneObject&)> build;
    glm::vec3 axle;  // in the car's space
  };
  const Case cases[] = {
      {"DeliveryCar", [](SceneObject& r) { BuildDeliveryCarModel(r, DeliveryCarController()); }, {1, 0, 0}},
      {"StationCar", [](SceneObject& r) { BuildStationCarModel(r, StationCarController()); }, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& car = SceneObject::Create(c.name);
    c.build(car);
    Animator& anim = *car.Get<Animator>();
    auto spoke = [&] {  // where the wheel's local up points now
      return car.Find("WheelFL")->GetTransform().LocalRotation() * glm::vec3(0, 1, 0);
    };
    Run(0.05f);
    glm::vec3 before = spoke();
    Run(0.05f);
    EXPECT_LT(glm::dot(before, spoke()), 0.99f) << "turns while driving";
    // The turn is about the axle, so the axle stays put.
    EXPECT_NEAR(glm::dot(car.Find("WheelFL")->GetTransform().LocalRotation() * c.axle, c.axle), 1, 1e-4f);

    anim.speed = 0;
    before = spoke();
    Run(0.3f);
    EXPECT_GT(glm::dot(before, spoke()), 0.9999f) << "still at speed 0";
    anim.speed = 1;
    anim.SetEnabled(false);
    before = spoke();
    Run(0.3f);
    EXPECT_GT(glm::dot(before, spoke()), 0.9999f) << "still when disabled";
  }
}

TEST_F(PropModelsTest, DeliveryCarRollsForwardAlongZ) {
  // The bolt at the top of a wheel moves the way the van drives, or it skids backwards.
  SceneObject& car = SceneObject::Create("DeliveryCar");
  BuildDeliveryCarModel(car, DeliveryCarController());
  Run(1.0f / 60);
  glm::vec3 top0 = car.Find("WheelFL")->GetTransform().LocalRotation() * glm::vec3(0, 1, 0);
  Run(1.0f / 60);
  glm::vec3 top1 = car.Find("WheelFL")->GetTransform().LocalRotation() * glm::vec3(0, 1, 0);
  EXPECT_GT(top1.z - top0.z, 0);
  // A station car leaves along -x.
  SceneObject& bus = SceneObject::Create("StationCar");
  BuildStationCarModel(bus, StationCarController());
  Run(1.0f / 60);
  top0 = bus.Find("WheelFL")->GetTransform().LocalRotation() * glm::vec3(0, 1, 0);
  Run(1.0f / 60);
  top1 = bus.Find("WheelFL")->GetTransform().LocalRotation() * glm::vec3(0, 1, 0);
  EXPECT_LT(top1.x - top0.x, 0);
}

TEST_F(PropModelsTest, StationCarsParkInTheirBaysFacingPlusZ) {
  SceneObject& station = SceneObject::Create("Station");
  station.GetTransform().SetLocalPosition({100, 0, -50});
  BuildStationModel(station, StationCarController());
  for (int slot = 0; slot < kStationCarCount; ++slot) {
    SCOPED_TRACE(slot);
    const engine::Transform& car = station.Find("Car" + std::to_string(slot))->GetTransform();
    glm::vec3 expected(10.0f * float(slot) - 2, 0, 30);
    EXPECT_NEAR(glm::distance(car.LocalPosition(), expected), 0, 1e-5f);
    // Facing -x at zero rotation, so turned by 90 the car faces +z.
    glm::vec3 heading = car.Rotation() * glm::vec3(-1, 0, 0);
    EXPECT_NEAR(heading.z, 1, 1e-4f);
  }
}

// The ferry comes from far down the river to rest at its berth, and leaves as far in its 5 s.
TEST_F(PropModelsTest, TheShipSailsToItsBerthAndAwayInTheOffersTimes) {
  SceneObject& ship = SceneObject::Create("Ship");
  BuildShipModel(ship, ShipController());
  Animator& anim = *ship.Get<Animator>();
  engine::Transform& t = ship.GetTransform();
  anim.Play("MoveIn", 0, 0);
  Run(1.0f / 60);
  EXPECT_NEAR(t.LocalPosition().x, -kShipSailDistance, 2);
  Run(5.5f);
  EXPECT_NEAR(t.LocalPosition().x, 0, 1e-3f);
  EXPECT_NEAR(ship.Find("BowWave")->GetTransform().LocalScale().x, 0, 1e-3f);  // no way on, no wave
  anim.Play("MoveOut", 0, 0);
  Run(2.5f);
  const float half = t.LocalPosition().x;
  Run(2.5f);
  EXPECT_NEAR(t.LocalPosition().x, -kShipSailDistance, 1);
  EXPECT_LT(half, -5.0f);  // under way well before the end, not a last-moment dash
  EXPECT_GT(ship.Find("BowWave")->GetTransform().LocalScale().x, 0.9f);
}

// It lands on the pad with its rotors stopping, and lifts off with them running.
TEST_F(PropModelsTest, TheHelicopterSettlesOnThePadAndItsRotorsSpinDownAndUp) {
  SceneObject& heli = SceneObject::Create("Helicopter");
  BuildHelicopterModel(heli, HelicopterController());
  Animator& anim = *heli.Get<Animator>();
  engine::Transform& rotor = heli.Find("Body/Rotor")->GetTransform();
  auto turnOver = [&](float seconds) {
    const glm::quat before = rotor.LocalRotation();
    Run(seconds);
    return glm::degrees(glm::angle(glm::inverse(before) * rotor.LocalRotation()));
  };
  anim.Play("Fly1", 0, 0);
  Run(1.0f / 60);
  EXPECT_GT(heli.GetTransform().LocalPosition().y, 20.0f);  // comes in high
  EXPECT_GT(turnOver(0.05f), 10.0f);
  Run(9);
  EXPECT_NEAR(heli.GetTransform().LocalPosition().y, 0, 1e-3f);
  EXPECT_NEAR(heli.GetTransform().LocalPosition().x, 0, 1e-3f);
  EXPECT_NEAR(turnOver(0.5f), 0, 1e-3f);  // still on the pad
  anim.Play("Fly2", 0, 0);
  Run(0.5f);
  EXPECT_NEAR(heli.GetTransform().LocalPosition().y, 0, 1e-3f);  // runs up on its skids first
  Run(2.5f);
  EXPECT_GT(turnOver(0.05f), 10.0f);
  Run(7);
  EXPECT_GT(heli.GetTransform().LocalPosition().y, 30.0f);
}

TEST_F(PropModelsTest, TapsOnTheGateHitItsCollider) {
  SceneObject& gate = SceneObject::Create("Gate");
  gate.GetTransform().SetLocalPosition({144, 0, 20});
  BuildGateModel(gate, GateDoorController());
  // From the park camera's direction, at the sign, the middle of the door and a post.
  glm::vec3 look = engine::Transform::FromEuler({33.5f, -130, 0}) * glm::vec3(0, 0, 1);
  for (glm::vec3 aim : {glm::vec3(144, 6, 20), glm::vec3(144, 1.5f, 20), glm::vec3(144, 4, 24)}) {
    engine::Ray ray{aim - look * 200.0f, look};
    auto hit = engine::Physics::Raycast(ray);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(&hit->collider->Owner(), &gate);
  }
  // A tap beside the gate misses.
  engine::Ray beside{glm::vec3(144, 2, 35) - look * 200.0f, look};
  EXPECT_FALSE(engine::Physics::Raycast(beside).has_value());
}

}  // namespace
