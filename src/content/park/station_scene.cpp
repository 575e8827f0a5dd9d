/*
 * Assembles the station under one root object and registers its StationObject with the game. The
 * root is placed first, then the model is built on it, and then the cars' animators and the
 * standing spots' transforms are collected into the station's lists. Both lists are filled in
 * index order, so an entry's position matches the number in its object's name.
 */
#include "content/park/station_scene.h"

#include <string>

#include "content/park/park_map.h"
#include "content/park/props/station_model.h"
#include "content/park/props/vehicle_models.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "foundation/game_system.h"
#include "park/station/station_object.h"

namespace dogpark::content {
using engine::SceneObject;

namespace {
constexpr int kSpotRows = 3;
constexpr int kSpotsPerRow = 6;
constexpr float kSpotSpacing = 7.5f;
constexpr float kRowSpacing = 3.6f;
constexpr glm::vec3 kFirstSpot{-3, 0, 2};
}  // namespace

std::vector<glm::vec3> StationStandingSpots() {
  std::vector<glm::vec3> spots;
  for (int row = 0; row < kSpotRows; ++row)
    for (int i = 0; i < kSpotsPerRow; ++i) {
      // Every other row shifts by half a place, so the dogs of a row do not hide each other.
      const float shift = (row % 2) * kSpotSpacing / 2;
      // Spots come out row by row, so index = row * 6 + i: index 7 is row 1, i = 1, at x = -3 +
      // 7.5 + 3.75 = 8.25 and z = 2 + 3.6 = 5.6.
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

  // The model must be built before the loop, which finds its Car0, Car1 and so on by name and uses
  // each result directly.
  BuildStationModel(root, StationCarController());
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
