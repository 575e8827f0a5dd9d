#include "content/park/props/station_model.h"

#include <string>

#include "content/park/park_facing.h"
#include "content/park/props/prop_kit.h"
#include "content/park/props/prop_palette.h"
#include "content/park/props/vehicle_models.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/scene_object.h"

namespace dogpark::content {
using engine::Mesh;
using engine::SceneObject;
namespace shapes = engine::shapes;
namespace pal = prop_palette;
using shapes::Place;

namespace {

constexpr float kBaySpacing = 10;
constexpr float kFirstBayX = -2;
constexpr float kBayZ = 30;
// The platform runs along the rear of the parked cars.
constexpr float kPlatformZ = 19;
constexpr float kPlatformDepth = 6;
const float kLeftEnd = kFirstBayX - kBaySpacing / 2 - 2;
const float kRightEnd = kFirstBayX + kBaySpacing * (kStationCarCount - 1) + kBaySpacing / 2 + 2;

void Bench(Mesh& m, glm::vec3 at) {
  // A seat of two planks and a back, on two iron feet; it faces +z, towards the cars.
  for (float z : {-0.25f, 0.25f})
    shapes::Add(m, shapes::RoundedBox{{3.2f, 0.22f, 0.42f}, 0.1f, 1}, pal::kWood,
                Place(at + glm::vec3(0, 0.8f, z)));
  shapes::Add(m, shapes::RoundedBox{{3.2f, 0.7f, 0.22f}, 0.1f, 1}, pal::kWood,
              Place(at + glm::vec3(0, 1.15f, -0.55f)));
  for (float x : {-1.3f, 1.3f})
    shapes::Add(m, shapes::RoundedBox{{0.22f, 0.85f, 1.0f}, 0.08f, 1}, pal::kIron,
                Place(at + glm::vec3(x, 0, -0.1f)));
}

std::shared_ptr<Mesh> PlatformMesh() {
  auto m = std::make_shared<Mesh>();
  const float length = kRightEnd - kLeftEnd, mid = (kLeftEnd + kRightEnd) / 2;
  // The bays: a road pad with pale lines between the cars.
  shapes::Add(*m, shapes::RoundedBox{{length, 0.12f, 15}, 0.05f, 1}, pal::kRoad, Place({mid, 0, kBayZ}));
  for (int i = 0; i <= kStationCarCount; ++i)
    shapes::Add(*m, shapes::Plane{{0.4f, 12}}, pal::kPaper,
                Place({kFirstBayX - kBaySpacing / 2 + kBaySpacing * float(i), 0.14f, kBayZ}));
  // The platform: a raised slab with a yellow safety edge on the bay side.
  shapes::Add(*m, shapes::RoundedBox{{length, 0.7f, kPlatformDepth}, 0.25f, 1}, pal::kStone,
              Place({mid, 0, kPlatformZ}));
  shapes::Add(*m, shapes::RoundedBox{{length - 0.4f, 0.12f, 0.6f}, 0.05f, 1}, pal::kRoofYellow,
              Place({mid, 0.66f, kPlatformZ + kPlatformDepth / 2 - 0.5f}));
  // The roof on a row of posts, tipped down towards the back so the cars stay in view.
  const float roofY = 6.2f;
  for (int i = 0; i < 4; ++i) {
    float x = kLeftEnd + 3 + (length - 6) * float(i) / 3;
    shapes::Add(*m, shapes::Cylinder{.radius = 0.3f, .height = roofY - 0.4f, .sides = 6}, pal::kPaper,
                Place({x, 0.6f, kPlatformZ - 2.2f}));
  }
  // A striped awning over the back half of the platform, so the benches and the waiting
  // dogs at its front stay in view from the park camera.
  constexpr int kStripes = 8;
  const float stripe = (length - 1) / kStripes;
  for (int i = 0; i < kStripes; ++i)
    shapes::Add(*m, shapes::RoundedBox{{stripe + 0.02f, 0.35f, 4.2f}, 0.12f, 1},
                i % 2 ? pal::kPaper : pal::kRoofRed,
                Place({kLeftEnd + 0.5f + stripe * (float(i) + 0.5f), roofY, kPlatformZ - 1.6f}, {-10, 0, 0}));
  // Benches between the posts.
  for (int i = 0; i < 3; ++i) Bench(*m, {kLeftEnd + 9 + 16.5f * float(i), 0.7f, kPlatformZ + 0.6f});
  // The station's sign stands high on the awning, large enough to read at the game's zoom.
  const float signY = roofY + 1.0f, signZ = kPlatformZ - 1.2f;
  for (float x : {-3.5f, 3.5f})
    shapes::Add(*m, shapes::Cylinder{.radius = 0.15f, .height = 1.2f, .sides = 5}, pal::kInk,
                Place({mid + x, roofY, signZ}));
  shapes::Add(*m, shapes::RoundedBox{{10, 3.0f, 0.4f}, 0.4f, 1}, pal::kPaper, Place({mid, signY, signZ}));
  shapes::Add(*m, shapes::RoundedBox{{10.3f, 0.45f, 0.5f}, 0.2f, 1}, pal::kRoofBlue,
              Place({mid, signY - 0.1f, signZ}));
  AddPawPrint(*m, 2.4f, pal::kRoofBlue, Place({mid, signY + 1.65f, signZ + 0.4f}, {0, 180, 0}));
  return m;
}

}  // namespace

glm::vec3 StationCarPark(int slot) { return {kBaySpacing * float(slot) + kFirstBayX, 0, kBayZ}; }

void BuildStationModel(SceneObject& root, std::shared_ptr<const engine::AnimatorController> carDrive) {
  PropPart(root, "Platform", {0, 0, 0}, SeenInThePark(*PlatformMesh()));
  for (int slot = 0; slot < kStationCarCount; ++slot) {
    SceneObject& car =
        PropJoint(root, "Car" + std::to_string(slot), StationCarPark(slot), kStationCarParkEuler);
    BuildStationCarModel(car, carDrive);
  }
}

}  // namespace dogpark::content
