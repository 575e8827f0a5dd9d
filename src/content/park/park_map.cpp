#include "content/park/park_map.h"

#include <algorithm>

namespace dogpark::content {

namespace {

constexpr float kGateSpotX = 116.0f;
constexpr float kGateFrontX = 136.0f;  // beyond the sixth line slot (2.5 + 3 x 5 units)
constexpr float kEastWalkX = 104.0f;
constexpr float kWestWalkX = 53.0f;
constexpr float kPlot = 35.0f;
// Plot rows, south to north: the middle row is straight behind the gates.
constexpr float kRowZ[3] = {-55.0f, -10.0f, 35.0f};

FacilityPlot Plot(const char* id, float centreX, float centreZ) {
  const float front = centreX + kPlot / 2 + 1.5f;
  return {id, {{centreX, 0, centreZ}, {kPlot, kPlot}}, {front, 0, centreZ - 6}, {front, 0, centreZ + 6}};
}

TruckPlace Truck(const char* id, float x, float z) { return {id, {x, 0, z}, {x + 6, 0, z}}; }

ParkMap Build() {
  ParkMap m;
  m.RoadX = 144.0f;
  m.Road = {{150, 0, 0}, {12, 760}};
  m.CarStop = {144, 0, -1};
  m.CarDrop = {140, 0, -1};
  m.GateChoice = {138, 0, 0};
  m.RefusedTurn = {130, 0, 42};
  for (int i = 0; i < 6; ++i) {
    const float z = -25.0f + 10.0f * static_cast<float>(i);
    const std::string id = "G" + std::to_string(i + 1);
    m.Gates.push_back({id, {kGateSpotX, 0, z}, {kGateFrontX, 0, z}});
  }
  // T1 first, behind the gates; then south and north of it, then the west column.
  m.Facilities = {Plot("T1", 78, kRowZ[1]), Plot("T2", 78, kRowZ[0]), Plot("T3", 78, kRowZ[2]),
                  Plot("T4", 28, kRowZ[1]), Plot("T5", 28, kRowZ[0]), Plot("T6", 28, kRowZ[2])};
  m.Trucks = {Truck("FT1", 112, -45), Truck("FT2", 112, 50), Truck("FT3", 47, -82), Truck("FT4", 47, 62)};

  // The station's cars park in bays 10 apart at z + 30 of its origin, back out onto a lane
  // at z + 45 that runs west far out of sight, and come back down the main road (origin
  // x + 57 is its middle) from the north. The dogs wait on the square south of the platform.
  m.StationOrigin = {93, 0, 76};
  m.Station = {m.StationOrigin + glm::vec3(18, 0, 3), {52, 26}};
  m.StationEntry = {104, 0, 78};
  for (int i = 0; i < 5; ++i)
    m.CarSlots.push_back(m.StationOrigin + glm::vec3(10.0f * static_cast<float>(i) - 2, 0, 30));
  constexpr float kLaneWest = -380;
  const float laneEast = m.RoadX;
  m.StationRoads = {{{(kLaneWest + laneEast) / 2, 0, m.StationOrigin.z + 45}, {laneEast - kLaneWest, 12}}};
  m.Water = {{60, 0, -130}, {260, 60}};
  m.Pier = {{124, 0, -104}, {8, 24}};
  m.ShipDrop = {124, 0, -90};
  m.Helipad = {{-5, 0, 40}, {20, 20}};
  m.VipLawn = {{-14, 0, -30}, {26, 40}};

  for (float z : {-55.0f, -32.0f, -10.0f, 10.0f, 35.0f}) m.EastWalk.push_back({kEastWalkX, 0, z});
  for (float z : {-55.0f, -32.0f, -10.0f, 10.0f, 35.0f}) m.WestWalk.push_back({kWestWalkX, 0, z});
  return m;
}

template <typename T>
const T* FindId(const std::vector<T>& list, const std::string& id) {
  auto it = std::find_if(list.begin(), list.end(), [&](const T& e) { return e.Id == id; });
  return it == list.end() ? nullptr : &*it;
}

}  // namespace

const GatePlace* ParkMap::Gate(const std::string& id) const { return FindId(Gates, id); }
const FacilityPlot* ParkMap::Facility(const std::string& id) const { return FindId(Facilities, id); }
const TruckPlace* ParkMap::Truck(const std::string& id) const { return FindId(Trucks, id); }

const ParkMap& TheParkMap() {
  static const ParkMap map = Build();
  return map;
}

}  // namespace dogpark::content
