#include "content/park/props/vehicle_models.h"

#include <string>
#include <vector>

#include "content/park/park_facing.h"
#include "content/park/props/prop_kit.h"
#include "content/park/props/prop_palette.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/animation_clip.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/scene_object.h"

namespace dogpark::content {
using engine::AnimationCurve;
using engine::AnimProperty;
using engine::Mesh;
using engine::SceneObject;
namespace shapes = engine::shapes;
namespace pal = prop_palette;
using shapes::Place;

namespace {

const std::vector<std::string> kWheels = {"WheelFL", "WheelFR", "WheelBL", "WheelBR"};

// A van 9 long (z), 4.6 wide, about 6 tall with its sign.
constexpr float kVanWheelRadius = 1.0f;
constexpr float kVanAxle = 2.9f;    // axles from the middle, along z
constexpr float kVanTrack = 2.15f;  // wheel centres from the middle, along x
constexpr float kVanSignYaw = -40;

std::shared_ptr<Mesh> VanBody() {
  auto m = std::make_shared<Mesh>();
  const glm::u8vec4 paint = pal::kRoofRed;
  // Lower body and the taller box behind the cab; a blue band along the sides.
  shapes::Add(*m, shapes::RoundedBox{{4.4f, 2.2f, 9.0f}, 0.7f, 2},
              shapes::Paint(engine::Shade(paint, -0.12f), paint), Place({0, 0.6f, 0}));
  shapes::Add(*m, shapes::RoundedBox{{4.2f, 2.3f, 5.6f}, 0.8f, 1}, pal::kPaper, Place({0, 2.3f, -1.6f}));
  shapes::Add(*m, shapes::RoundedBox{{4.5f, 0.45f, 8.4f}, 0.2f, 1}, pal::kRoofYellow, Place({0, 1.55f, 0}));
  // The cab: a rounded hood and a windscreen that leans back.
  shapes::Add(*m, shapes::RoundedBox{{4.0f, 1.6f, 3.2f}, 0.7f, 1}, paint,
              Place({0, 2.2f, 2.5f}, {-12, 0, 0}));
  shapes::Add(*m, shapes::RoundedBox{{3.4f, 1.15f, 0.3f}, 0.2f, 1}, pal::kGlass,
              Place({0, 2.45f, 4.0f}, {-22, 0, 0}));
  for (float side : {-1.0f, 1.0f}) {
    // Side windows of the cab and of the back, where the dogs look out.
    shapes::Add(*m, shapes::RoundedBox{{0.2f, 1.0f, 1.6f}, 0.15f, 1}, pal::kGlass,
                Place({side * 2.02f, 2.55f, 2.2f}));
    for (float z : {-0.6f, -2.8f})
      shapes::Add(*m, shapes::RoundedBox{{0.2f, 1.0f, 1.7f}, 0.3f, 1}, pal::kGlass,
                  Place({side * 2.12f, 2.75f, z}));
    // Headlights, tail lights, wheel arches.
    shapes::Add(*m, shapes::Sphere{{0.45f, 0.45f, 0.2f}, 8, 4}, pal::kLamp,
                Place({side * 1.45f, 1.65f, 4.5f}));
    shapes::Add(*m, shapes::RoundedBox{{0.7f, 0.5f, 0.2f}, 0.12f, 1}, pal::kRoofRed,
                Place({side * 1.6f, 1.5f, -4.5f}));
  }
  // Bumpers.
  for (float z : {-4.55f, 4.55f})
    shapes::Add(*m, shapes::RoundedBox{{4.6f, 0.5f, 0.6f}, 0.22f, 1}, pal::kHub, Place({0, 0.45f, z}));
  // The roof sign: a round board on a post with a paw on each face. It is turned towards
  // the park camera's side of the road, where a board square to the road shows its edge.
  const glm::mat4 sign = Place({0, 5.3f, -1.0f}, {0, kVanSignYaw, 0});
  shapes::Add(*m, shapes::Cylinder{.radius = 0.15f, .height = 0.8f, .sides = 5}, pal::kInk,
              Place({0, 3.4f, -1.0f}));
  shapes::Add(
      *m,
      shapes::Cylinder{.radius = 1.5f, .height = 0.35f, .sides = 12, .rimRadius = 0.12f, .rimSegments = 1},
      pal::kPaper, sign * Place({-0.17f, 0, 0}, {0, 0, -90}));
  shapes::Add(*m, shapes::Torus{.radius = 1.5f, .tubeRadius = 0.18f, .sides = 12, .tubeSides = 3},
              pal::kRoofYellow, sign * Place({0, 0, 0}, {0, 0, 90}));
  for (float side : {-1.0f, 1.0f})
    AddPawPrint(*m, 1.8f, pal::kRoofRed, sign * Place({side * 0.2f, 0, 0}, {0, -side * 90.0f, 0}));
  return m;
}

// A bus 10 long (x, facing -x), 5 wide, 4.6 tall.
constexpr float kBusWheelRadius = 0.9f;
constexpr float kBusAxle = 3.2f;
constexpr float kBusTrack = 2.2f;

std::shared_ptr<Mesh> BusBody() {
  auto m = std::make_shared<Mesh>();
  const glm::u8vec4 paint = pal::kRoofBlue;
  shapes::Add(*m, shapes::RoundedBox{{10.0f, 2.0f, 4.8f}, 0.7f, 2},
              shapes::Paint(engine::Shade(paint, -0.15f), paint), Place({0, 0.5f, 0}));
  // The window band and a cream roof with a yellow rim.
  shapes::Add(*m, shapes::RoundedBox{{9.6f, 1.5f, 4.6f}, 0.5f, 1}, pal::kPaper, Place({0, 2.3f, 0}));
  shapes::Add(*m, shapes::RoundedBox{{10.0f, 0.7f, 4.9f}, 0.35f, 1}, pal::kPaper, Place({0, 3.6f, 0}));
  // A yellow stripe along the roof's crown: from above, where the camera sees most, the
  // bus still shows its colours.
  shapes::Add(*m, shapes::RoundedBox{{9.0f, 0.2f, 1.6f}, 0.08f, 1}, pal::kRoofYellow, Place({0, 4.22f, 0}));
  for (float side : {-1.0f, 1.0f}) {
    // One long strip of glass per side; the roof's shade splits it well enough.
    shapes::Add(*m, shapes::RoundedBox{{8.2f, 1.0f, 0.2f}, 0.3f, 1}, pal::kGlass,
                Place({0.3f, 2.55f, side * 2.3f}));
    shapes::Add(*m, shapes::Sphere{{0.2f, 0.4f, 0.4f}, 8, 4}, pal::kLamp, Place({-5.0f, 1.4f, side * 1.6f}));
  }
  shapes::Add(*m, shapes::RoundedBox{{0.25f, 1.1f, 3.8f}, 0.25f, 1}, pal::kGlass, Place({-4.85f, 2.45f, 0}));
  for (float x : {-5.05f, 5.05f})
    shapes::Add(*m, shapes::RoundedBox{{0.5f, 0.45f, 4.9f}, 0.2f, 1}, pal::kHub, Place({x, 0.4f, 0}));
  // A paw on each flank, between the wheels.
  for (float side : {-1.0f, 1.0f})
    AddPawPrint(*m, 1.3f, pal::kPaper, Place({0, 1.35f, side * 2.45f}, {0, side > 0 ? 180.0f : 0.0f, 0}));
  return m;
}

std::shared_ptr<const engine::AnimatorController> Controller(bool aboutX, float period, float bob) {
  auto drive = WheelSpinClip("Drive", kWheels, aboutX, period);
  // Two small bumps per turn of the wheels: a toy on a slightly uneven road.
  drive->Curve("Body", AnimProperty::LocalPositionY,
               AnimationCurve::Smooth(
                   {{0, 0}, {period / 4, bob}, {period / 2, 0}, {3 * period / 4, bob}, {period, 0}}, true));
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddState("Drive", drive);
  return c;
}

void Wheels(SceneObject& root, float radius, float width, glm::vec2 axleTrack, bool headingX) {
  auto wheel = BuildWheelMesh(radius, width);
  for (int i = 0; i < 4; ++i) {
    float along = (i < 2 ? 1.0f : -1.0f) * axleTrack.x;  // front first
    float across = (i % 2 == 0 ? 1.0f : -1.0f) * axleTrack.y;
    // Left of a heading of +z is -x, of a heading of -x is -z. The wheel mesh's axle is x;
    // a car heading along x needs it along z.
    glm::vec3 at = headingX ? glm::vec3(-along, radius, -across) : glm::vec3(-across, radius, along);
    SceneObject& hub = PropJoint(root, kWheels[i], at);
    // Turn each tyre so that its hub faces out: +x is out for a right wheel heading +z.
    bool left = i % 2 == 0;
    float yaw = headingX ? (left ? 90.0f : -90.0f) : (left ? 180.0f : 0.0f);
    PropPart(hub, "Tyre", {0, 0, 0}, wheel, false).GetTransform().SetLocalEuler({0, yaw, 0});
  }
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> DeliveryCarController() {
  // The van crosses the park in a few seconds: four turns a second reads as driving without
  // the strobing that its true rate would give at sixty frames.
  return Controller(true, 0.25f, 0.08f);
}

void BuildDeliveryCarModel(SceneObject& root, std::shared_ptr<const engine::AnimatorController> drive) {
  // The van only ever drives along z, unturned, and its body only bobs.
  PropPart(root, "Body", {0, 0, 0}, SeenInThePark(*VanBody()));
  Wheels(root, kVanWheelRadius, 0.9f, {kVanAxle, kVanTrack}, false);
  root.Add<engine::Animator>().SetController(std::move(drive));
}

std::shared_ptr<const engine::AnimatorController> StationCarController() {
  return Controller(false, 0.4f, 0.06f);
}

void BuildStationCarModel(SceneObject& root, std::shared_ptr<const engine::AnimatorController> drive) {
  PropPart(root, "Body", {0, 0, 0}, BusBody());
  Wheels(root, kBusWheelRadius, 0.8f, {kBusAxle, kBusTrack}, true);
  root.Add<engine::Animator>().SetController(std::move(drive));
}

}  // namespace dogpark::content
