#include "content/park/station_scene.h"

#include <string>

#include "content/park/park_map.h"
#include "content/park/props/prop_kit.h"
#include "content/park/props/prop_palette.h"
#include "content/park/props/station_model.h"
#include "content/park/props/vehicle_models.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/scene_object.h"
#include "foundation/game_system.h"
#include "park/station/station_object.h"

namespace dogpark::content {
using engine::SceneObject;
namespace shapes = engine::shapes;
namespace pal = prop_palette;
using shapes::Place;

namespace {
// A close group behind the middle of the platform, pulled back from it so that neither its
// roof nor its sign hides a dog from the park camera.
constexpr int kSpotRows = 3;
constexpr int kSpotsPerRow = 6;
constexpr float kSpotSpacing = 4.6f;
constexpr float kRowSpacing = 3.6f;
constexpr glm::vec3 kFirstSpot{5.5f, 0, -3};
constexpr float kTile = 3.25f;

// The square: paving slabs in two shades inside a stone kerb, the plan's station area.
std::shared_ptr<engine::Mesh> SquareMesh(glm::vec2 size) {
  auto m = std::make_shared<engine::Mesh>();
  shapes::Add(*m, shapes::RoundedBox{{size.x + 0.8f, 0.16f, size.y + 0.8f}, 0.08f, 1}, pal::kStone,
              Place({0, -0.02f, 0}));
  const int across = static_cast<int>(size.x / kTile), deep = static_cast<int>(size.y / kTile);
  const glm::vec2 tile(size.x / static_cast<float>(across), size.y / static_cast<float>(deep));
  for (int i = 0; i < across; ++i)
    for (int j = 0; j < deep; ++j) {
      const glm::vec3 at(-size.x / 2 + tile.x * (static_cast<float>(i) + 0.5f), 0.15f,
                         -size.y / 2 + tile.y * (static_cast<float>(j) + 0.5f));
      shapes::Add(*m, shapes::Plane{tile - glm::vec2(0.12f)},
                  (i + j) % 2 ? pal::kPath : engine::Shade(pal::kPath, -0.07f), Place(at));
    }
  return m;
}
}  // namespace

std::vector<glm::vec3> StationStandingSpots() {
  std::vector<glm::vec3> spots;
  for (int row = 0; row < kSpotRows; ++row)
    for (int i = 0; i < kSpotsPerRow; ++i) {
      // Every other row shifts by half a place, so the dogs of a row do not hide each other.
      const float shift = (row % 2) * kSpotSpacing / 2;
      spots.push_back(kFirstSpot + glm::vec3(kSpotSpacing * static_cast<float>(i) + shift, 0,
                                             kRowSpacing * static_cast<float>(row)));
    }
  return spots;
}

void BuildStation(SceneObject& parent, GameSystem& game) {
  const ParkMap& map = TheParkMap();
  SceneObject& root = SceneObject::Create("StationObject", &parent);
  root.GetTransform().SetLocalPosition(map.StationOrigin);
  auto& station = root.Add<StationObject>();
  game.StationObject = &station;

  BuildStationModel(root, StationCarController());
  PropPart(root, "Square", map.Station.Centre - map.StationOrigin, SquareMesh(map.Station.Size), false);
  for (int slot = 0; slot < kStationCarCount; ++slot) {
    auto* car = root.Find("Car" + std::to_string(slot))->Get<engine::Animator>();
    car->SetEnabled(false);  // parked until the station sends it
    station.AnimatorsCar.push_back(car);
  }

  SceneObject& spots = SceneObject::Create("StandPos", &root);
  const std::vector<glm::vec3> places = StationStandingSpots();
  for (size_t i = 0; i < places.size(); ++i) {
    SceneObject& spot = SceneObject::Create("StandPos" + std::to_string(i), &spots);
    spot.GetTransform().SetLocalPosition(places[i]);
    station.StandPos.push_back(&spot.GetTransform());
  }
}

}  // namespace dogpark::content
