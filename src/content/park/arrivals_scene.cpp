/*
 * Sets up the ferry and the helicopter as object trees in the park. Each has a root that carries
 * the actor component and stays active, with the model as a child that starts hidden. The actor is
 * published through GameSystem and given pointers to the transform, object or animators it will
 * drive, so the model must be built before those are fetched.
 */
#include "content/park/arrivals_scene.h"

#include "content/park/park_map.h"
#include "content/park/props/helicopter_model.h"
#include "content/park/props/ship_model.h"
#include "content/park/scenery/scenery_ground.h"
#include "content/people/sponsor_model.h"
#include "engine/graphics/animation.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene_object.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "park/helicopter/helicopter_object.h"
#include "park/ship/ship_object.h"

namespace dogpark::content {
using engine::SceneObject;

namespace {
// The ferry lies across the pier's head, its left side against the planks.
constexpr float kShipHalfBeam = 4.0f;
// Clear water between the ship's side and the planks.
constexpr float kBerthGap = 0.4f;
// The sponsor waits in front of the doorway, towards the park camera.
constexpr glm::vec3 kSponsorStand{4.2f, 0, 6.8f};
}  // namespace

void BuildShip(SceneObject& parent, GameSystem& game) {
  const ParkMap& map = TheParkMap();
  // The pier's Size.y is its extent along z, and the head is the end with the smaller z. A pier
  // centred at z = 20 and 10 long would have its head at 15 and the ship's middle at 15 - 4 - 0.4
  // = 10.6.
  const float pierHead = map.Pier.Centre.z - map.Pier.Size.y / 2;
  SceneObject& root = SceneObject::Create("ShipObject", &parent);
  root.GetTransform().SetLocalPosition(
      {map.Pier.Centre.x, scenery::ground_y::kWater, pierHead - kShipHalfBeam - kBerthGap});
  auto& actor = root.Add<ShipObject>();
  game.ShipObject = &actor;

  SceneObject& ship = SceneObject::Create("Ship", &root);
  BuildShipModel(ship, ShipController());
  actor.TransformShip = &ship.GetTransform();
  actor.AnimatorShip = ship.Get<engine::Animator>();
  // Only the model is hidden. The root with the actor stays active, so the actor can switch the
  // ship on later.
  ship.SetActive(false);
}

void BuildHelicopter(SceneObject& parent, GameSystem& game) {
  const ParkMap& map = TheParkMap();
  SceneObject& root = SceneObject::Create("HelicopterObject", &parent);
  root.GetTransform().SetLocalPosition(map.Helipad.Centre + glm::vec3(0, scenery::ground_y::kSquare, 0));
  auto& actor = root.Add<HelicopterObject>();
  game.HelicopterObject = &actor;

  SceneObject& helicopter = SceneObject::Create("Helicopter", &root);
  BuildHelicopterModel(helicopter, HelicopterController());
  actor.ObjectHelicopter = &helicopter;
  actor.AnimatorHelicopter = helicopter.Get<engine::Animator>();
  // The taps: the whole machine, and the sponsor on its own.
  SceneObject& hitBody = SceneObject::Create("ColliderHelicopter", &helicopter);
  // Spans 0 to 5.2 in height and -9 to 5 along x, in the helicopter's own frame. It has its own
  // object, apart from the model's root.
  auto& bodyBox = hitBody.Add<engine::BoxCollider>();
  bodyBox.center = {-2.0f, 2.6f, 0};
  bodyBox.size = {14, 5.2f, 5};
  hitBody.SetLayer(Common::LAYER_ClickObject);

  // A child of the helicopter, so the sponsor moves with it and can't show while it is hidden.
  SceneObject& sponsor = BuildSponsor(helicopter, SponsorController(kHelicopterDoor, kSponsorStand));
  sponsor.Add<SponsorClick>();
  auto& sponsorBox = sponsor.Add<engine::BoxCollider>();
  sponsorBox.center = {0, 1.5f, 0};
  sponsorBox.size = {2, 3.4f, 2};
  sponsor.SetLayer(Common::LAYER_ClickObject);
  actor.AnimatorRole = sponsor.Get<engine::Animator>();
  // Hidden separately: switching the helicopter on doesn't bring out the sponsor, who needs an
  // activation of his own.
  sponsor.SetActive(false);
  helicopter.SetActive(false);
}

}  // namespace dogpark::content
