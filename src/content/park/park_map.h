#pragma once
// The park's ground plan: every named place that scenery, templates and the route network
// take their positions from. World units; the park lies towards -x of the road, north is +z.
//
//   x = 144 ..156  the road (the delivery car drives along x = 144 and stops at z = -1)
//   x = 116 ..136  the six gates, their lines running along +x towards the road
//   x = 104        the east walk        x = 53  the west walk (between the two columns)
//   x = 60.5..95.5 facilities T1..T3    x = 10.5..45.5  facilities T4..T6
// A dog walks 6 units a second: from the first gate to T1 takes under eight seconds.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace dogpark::content {

// The one angle the park is seen from (Euler degrees); boards and badges turned by its yaw
// face the camera.
inline constexpr glm::vec3 ParkCameraEuler{33.5f, -130.0f, 0.0f};
inline constexpr float ParkCameraYaw = ParkCameraEuler.y;

// A rectangle of ground on y = 0.
struct Area {
  glm::vec3 Centre{0.0f};
  glm::vec2 Size{0.0f};  // along x, along z
};

struct GatePlace {
  std::string Id;
  glm::vec3 Spot{0.0f};   // serving spot; the line runs from here along +x
  glm::vec3 Front{0.0f};  // where an arriving dog looks at the line before joining it
};

// A facility plot faces the walk on its +x side: the entry and the exit lie there.
struct FacilityPlot {
  std::string Id;
  Area Ground;
  glm::vec3 Entry{0.0f};
  glm::vec3 Exit{0.0f};
};

struct TruckPlace {
  std::string Id;
  glm::vec3 Truck{0.0f};  // the truck itself, its hatch towards +x
  glm::vec3 Serve{0.0f};  // where a dog stands to be served
};

struct ParkMap {
  float RoadX = 0.0f;  // the gates face the road along this line
  Area Road;
  glm::vec3 CarStop{0.0f};
  glm::vec3 CarDrop{0.0f};      // where the car's dogs are set down
  glm::vec3 GateChoice{0.0f};   // where an arriving dog picks its gate
  glm::vec3 RefusedTurn{0.0f};  // a refused dog turns away here, towards the station
  std::vector<GatePlace> Gates;
  std::vector<FacilityPlot> Facilities;
  std::vector<TruckPlace> Trucks;

  Area Station;                     // the square where dogs wait for their car
  glm::vec3 StationEntry{0.0f};     // where every dog's last walk ends
  glm::vec3 StationOrigin{0.0f};    // the station's unturned parent: its cars drive from here
  std::vector<glm::vec3> CarSlots;  // five station cars in their bays, facing +z
  std::vector<Area> StationRoads;   // the lane the cars leave and come back along
  Area Water;
  Area Pier;
  glm::vec3 ShipDrop{0.0f};  // where the ship's dogs are set down
  Area Helipad;
  Area VipLawn;  // the VIP dogs' lawn, west of the park: nothing walks there

  // Walk junctions, west to east and south to north; the route network names them.
  std::vector<glm::vec3> EastWalk;
  std::vector<glm::vec3> WestWalk;
  float DogSpeed = 6.0f;  // units a second

  const GatePlace* Gate(const std::string& id) const;
  const FacilityPlot* Facility(const std::string& id) const;
  const TruckPlace* Truck(const std::string& id) const;
};

// The one park, built on first use.
const ParkMap& TheParkMap();

}  // namespace dogpark::content
