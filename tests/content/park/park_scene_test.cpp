// The gates and the station as the game scene builds them from the plan.
#include <gtest/gtest.h>

#include <string>

#include "content/park/gate_scene.h"
#include "content/park/park_map.h"
#include "content/park/station_scene.h"
#include "data/game_state_fixture.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/graphics/animation.h"
#include "engine/scene/camera.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene_object.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "park/gate/gate_object.h"
#include "park/station/station_object.h"

namespace dogpark::content {
namespace {

using engine::SceneObject;

// Vibration is how a test sees that a tap was answered. The length asked for is ignored; only the
// number of calls counts.
struct CountingDevice : test_support::FakeDevice {
  int vibrations = 0;
  void Vibrate(int) override { ++vibrations; }
};

// The park's objects as the game scene has them, with the park camera over the first gate.
struct ParkScene : test_support::GameStateFixture {
  CountingDevice counting;
  GameSystem* game = nullptr;
  SceneObject* park = nullptr;
  engine::Camera* camera = nullptr;

  ParkScene() {
    engine::InstallEngine(rt);
    // The counting device shares the fixture device's folder and is put in place before Game() and
    // the builders run, so whatever they ask of the device already goes to it.
    counting.folder = device.folder;
    rt.Service<engine::Devices>().Set(&counting, &settings, nullptr);
    rt.Service<engine::Screen>().Set(engine::ScreenInfo{});
    Game();
    game = &SceneObject::Create("GameSystem").Add<GameSystem>();
    park = &SceneObject::Create("Park");
    BuildGates(*park, *game);
    BuildStation(*park, *game);
  }
  // The rotation has to be set before the position, because Forward() is read from it to step back
  // 200 units. That puts the point in the middle of the view. The camera pointer is null until
  // this has been called, so call it before projecting a point to the screen.
  void LookAt(glm::vec3 point) {
    SceneObject& o = SceneObject::Create("Main Camera");
    o.GetTransform().SetEuler({33.5f, -130, 0});
    o.GetTransform().SetPosition(point - o.GetTransform().Forward() * 200.0f);
    camera = &o.Add<engine::Camera>();
    camera->isMain = true;
    camera->orthographicSize = 50;
    rt.Step(0.02f);
  }
  // Down and Move each get a frame of their own, so the input is seen as a gesture and not as one
  // lump; the Up is handled in the frames that follow. Both positions are in screen pixels, and
  // the distance between them decides whether this is a tap or a drag.
  void Press(glm::vec2 down, glm::vec2 up) {
    auto& input = rt.Service<engine::Input>();
    input.Push({0, engine::PointerAction::Down, down});
    rt.Step(0.02f);
    input.Push({0, engine::PointerAction::Move, up});
    rt.Step(0.02f);
    input.Push({0, engine::PointerAction::Up, up});
    // A few frames more, so that a sound the tap asked for has finished loading.
    for (int i = 0; i < 4; ++i) rt.Step(0.02f);
  }
};

TEST(ParkScene, SixGatesStandBeforeTheirSpotsWithLocksAndHiddenDoorsBeyondTheFirst) {
  ParkScene scene;
  GateObject* gates = scene.game->GateObject;
  ASSERT_NE(gates, nullptr);
  const ParkMap& map = TheParkMap();
  // These sizes are asserted, not just expected, because the loop indexes both lists by the plan's
  // gates.
  ASSERT_EQ(gates->AnimatorsDoor.size(), 6u);
  ASSERT_EQ(gates->GateLocks.size(), 5u);
  for (size_t i = 0; i < map.Gates.size(); ++i) {
    const std::string& id = map.Gates[i].Id;
    SceneObject* gate = scene.park->FindDeep(id);
    ASSERT_NE(gate, nullptr) << id;
    EXPECT_EQ(gate->GetTransform().Position(), map.Gates[i].Spot - glm::vec3(kGateBeforeSpot, 0, 0)) << id;
    EXPECT_EQ(gate->Layer(), Common::LAYER_ClickObject) << id;
    EXPECT_NE(gate->Get<engine::BoxCollider>(), nullptr) << id;
    // A tap hits the gate's own collider, while the GateObject that answers sits further up the
    // tree, so the gate must be found below it.
    EXPECT_EQ(gate->GetInParent<GateObject>(), gates) << id << ": its taps reach the gates";
    EXPECT_EQ(&gates->AnimatorsDoor[i]->Owner(), gate->Find("Door")) << id;
    // ActiveSelf reads the door's own flag, so a hidden parent could not make this pass by
    // mistake.
    EXPECT_EQ(gates->AnimatorsDoor[i]->Owner().ActiveSelf(), i == 0) << id;
    EXPECT_EQ(gate->Find("Lock" + id) != nullptr, i > 0) << id;
    if (i > 0) {
      // The first gate has no lock, so the list is one behind the gates: gate 1's lock is at 0 and
      // gate 5's at 4.
      EXPECT_EQ(gates->GateLocks[i - 1], gate->Find("Lock" + id)) << id;
    }
  }
}

TEST(ParkScene, ATapOnAGateIsAnsweredAndADragOverItIsNot) {
  ParkScene scene;
  // Subtracting -4 raises the point, so the aim is 4 units above the ground on the gate itself and
  // not at its foot.
  const glm::vec3 gate = TheParkMap().Gates[1].Spot - glm::vec3(kGateBeforeSpot, -4, 0);
  scene.LookAt(gate);
  const glm::vec3 at = scene.camera->WorldToScreenPoint(gate);
  const glm::vec2 screen(at.x, at.y);
  // The finger moves 11 pixels here and about 8.5 in the tap below, since (6, 6) has a length of
  // √72. A change to the drag threshold has to stay between the two. The drag goes first because
  // the counter is never reset.
  scene.Press(screen, screen + glm::vec2(0, 11));
  EXPECT_EQ(scene.counting.vibrations, 0) << "a drag of the park";
  scene.Press(screen, screen + glm::vec2(6, 6));
  EXPECT_EQ(scene.counting.vibrations, 1) << "a tap, though the finger wobbled";
}

// The cars' drives are written in the station's space; in the park they must run on roads.
TEST(ParkScene, TheStationsCarsParkInThePlansBaysAndDriveOnItsRoads) {
  ParkScene scene;
  StationObject* station = scene.game->StationObject;
  ASSERT_NE(station, nullptr);
  const ParkMap& map = TheParkMap();
  const glm::vec3 origin = station->GetTransform().Position();
  // With no turn, a place in the station's space becomes a park position by adding the origin,
  // which the sums below rely on.
  EXPECT_EQ(station->GetTransform().Rotation(), glm::quat(1, 0, 0, 0)) << "the cars' parent is not turned";
  ASSERT_EQ(station->AnimatorsCar.size(), map.CarSlots.size());
  for (size_t i = 0; i < map.CarSlots.size(); ++i) {
    const engine::Transform& car = station->AnimatorsCar[i]->GetTransform();
    EXPECT_EQ(car.Parent(), &station->GetTransform());
    EXPECT_EQ(car.Position(), map.CarSlots[i]) << "slot " << i;
    EXPECT_EQ(origin + StationObject::ParkPosition(static_cast<int>(i)), map.CarSlots[i]) << "slot " << i;
  }

  // The margin narrows the area on every side: 20 units wide with a margin of 2 allows up to 8
  // from the centre. The edge itself counts as inside.
  auto inside = [](const Area& a, glm::vec3 p, float margin) {
    return std::abs(p.x - a.Centre.x) <= a.Size.x / 2 - margin &&
           std::abs(p.z - a.Centre.z) <= a.Size.y / 2 - margin;
  };
  // Out: from the first bay's lane start to 450 units beyond the last car's, along the lane.
  const Area& lane = map.StationRoads.at(0);
  // Bays lie 10 units apart from x = -2 to 38 in the station's space, so the three points are at
  // 23, -467 and 27 there. The lane runs at z = 45, 15 units beyond the bays at 30.
  for (float x : {origin.x + 38 - 15, origin.x - 2 - 15 - 450, origin.x + 57 - 30})
    EXPECT_TRUE(inside(lane, origin + glm::vec3(x - origin.x, 0, 45), 2)) << "lane at x " << x;
  // In: down the main road from far north to where the cars turn onto the lane.
  for (float z : {215.0f, 70.0f})
    EXPECT_TRUE(inside(map.Road, origin + glm::vec3(57, 0, z), 2)) << "road at z " << origin.z + z;

  // A full group needs a spot for each of its dogs, and each spot must lie at least 1 unit inside
  // the square's edge.
  EXPECT_GE(station->StandPos.size(), static_cast<size_t>(StationObject::GroupSize));
  for (const engine::Transform* spot : station->StandPos)
    EXPECT_TRUE(inside(map.Station, spot->Position(), 1)) << "spot off the square";
  EXPECT_TRUE(inside(map.Station, map.StationEntry, 0)) << "the dogs' last walk ends on the square";
}

}  // namespace
}  // namespace dogpark::content
