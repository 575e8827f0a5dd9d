#include "content/park/scenery/park_layout.h"

#include <algorithm>
#include <map>
#include <set>

#include "content/park/park_map.h"
#include "content/park/park_routes.h"

namespace dogpark::content::scenery {

namespace {

glm::vec2 Flat(glm::vec3 p) { return {p.x, p.z}; }

Rect AreaRect(const Area& a, const std::string& name, float grow = 0) {
  const glm::vec2 c = Flat(a.Centre), h = a.Size / 2.0f + grow;
  return {c - h, c + h, name};
}

// The facility index (0 for T1) whose walk a link belongs to, or -1 if it is always walked.
// A plot's entry and exit belong to it; the trucks come with the facility that brings them;
// the west walk opens with the west column, its ends with the plots at them.
int PieceOf(const std::string& from, const std::string& to) {
  auto facility = [](const std::string& key) -> int {
    if (key.size() >= 2 && key[0] == 'T' && key[1] >= '1' && key[1] <= '6') return key[1] - '1';
    return -1;
  };
  const std::map<std::string, int> trucks = {{"FT1", 0}, {"FT2", 1}, {"FT3", 4}, {"FT4", 5}};
  for (const std::string& key : {from, to}) {
    if (int f = facility(key); f >= 0) return f;
    if (auto t = trucks.find(key); t != trucks.end()) return t->second;
  }
  const std::set<std::string> link = {std::min(from, to), std::max(from, to)};
  if (link == std::set<std::string>{"West1", "West2"}) return 4;
  if (link == std::set<std::string>{"West4", "West5"}) return 5;
  const bool west = from.rfind("West", 0) == 0 || to.rfind("West", 0) == 0;
  return west ? 3 : -1;
}

}  // namespace

std::vector<Segment> RouteSegments() {
  std::vector<PathNode> nodes = ParkRouteNodes();
  std::map<std::string, glm::vec2> at;
  for (const PathNode& n : nodes) at[n.Key] = Flat(n.Pos);
  std::vector<Segment> out;
  std::set<std::pair<std::string, std::string>> seen;
  for (const PathNode& n : nodes)
    for (const std::string& to : n.ConnectNodes) {
      auto key = std::minmax(n.Key, to);
      if (!seen.insert({key.first, key.second}).second) continue;
      out.push_back({at[n.Key], at[to], n.Key, to, PieceOf(n.Key, to)});
    }
  return out;
}

std::vector<std::vector<glm::vec2>> FenceLines(int index) {
  // The east side meets the gate row and leaves the gates' lines, the plaza and the quay
  // outside; the north side stops either side of the walk into the station.
  constexpr float kEast = 121, kWest = 8, kNorth = 74, kGateEnd = 30.2f, kGateX = 116;
  const glm::vec2 gateSouth{kGateX, -kGateEnd}, gateNorth{kGateX, kGateEnd};
  const std::vector<glm::vec2> northEast = {{108, kNorth}, {kEast, kNorth}, {kEast, kGateEnd}, gateNorth};
  // From the gates' south end round the west to the station's walk, per stage.
  std::vector<glm::vec2> round;
  switch (index) {
    case 0:  // T1 and the east walk
      round = {{kEast, -62}, {99, -62}, {99, -34}, {57, -34}, {57, 13}, {99, 13}, {99, kNorth}};
      break;
    case 1:  // and T2 to the south
      round = {{kEast, -77}, {57, -77}, {57, 13}, {99, 13}, {99, kNorth}};
      break;
    case 2:  // the whole east column
      round = {{kEast, -77}, {57, -77}, {57, kNorth}};
      break;
    case 3:  // and T4 across the west walk
      round = {{kEast, -77}, {57, -77}, {57, -36}, {kWest, -36}, {kWest, 14}, {57, 14}, {57, kNorth}};
      break;
    case 4:  // and T5 down to the shore
      round = {{kEast, -88}, {kWest, -88}, {kWest, 14}, {57, 14}, {57, kNorth}};
      break;
    default:  // the whole park
      round = {{kEast, -88}, {kWest, -88}, {kWest, kNorth}};
      break;
  }
  std::vector<glm::vec2> south = {gateSouth, {kEast, -kGateEnd}};
  south.insert(south.end(), round.begin(), round.end());
  south.push_back({100, kNorth});
  return {south, northEast};
}

std::vector<Rect> ReservedAreas() {
  const ParkMap& m = TheParkMap();
  std::vector<Rect> out;
  for (const FacilityPlot& f : m.Facilities) out.push_back(AreaRect(f.Ground, f.Id));
  // The gates stand on x = 116 across the six lines; the lines run out to the road, and
  // behind the gates dogs cross to the walk anywhere between its second and fifth junction.
  const float gateHalf = 5.0f;
  out.push_back({{m.Gates.front().Spot.x - 4, m.Gates.front().Spot.z - gateHalf},
                 {m.Road.Centre.x - m.Road.Size.x / 2, m.Gates.back().Spot.z + gateHalf},
                 "Gates"});
  out.push_back({{m.EastWalk[0].x, m.EastWalk[1].z - 3},
                 {m.Gates.front().Spot.x - 1, m.EastWalk[4].z + 3},
                 "GateWalk"});
  for (const TruckPlace& t : m.Trucks)
    out.push_back({{t.Truck.x - 5, t.Truck.z - 4.5f}, {t.Serve.x + 1, t.Truck.z + 4.5f}, t.Id});
  out.push_back(AreaRect(m.Station, "Station"));
  for (size_t i = 0; i < m.StationRoads.size(); ++i)
    out.push_back(AreaRect(m.StationRoads[i], "StationRoad" + std::to_string(i + 1)));
  // The car drives along the road's edge: its lane reaches a little way past it.
  Rect road = AreaRect(m.Road, "Road");
  road.min.x = m.CarStop.x - 3.5f;
  out.push_back(road);
  out.push_back(AreaRect(m.Helipad, "Helipad", 2));
  out.push_back(AreaRect(m.VipLawn, "VipLawn", 2));
  return out;
}

float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::distance(p, a + ab * t);
}

ClearGround::ClearGround() : segments_(RouteSegments()), reserved_(ReservedAreas()) {
  for (int i = 0; i < kDecorationCount; ++i)
    for (const std::vector<glm::vec2>& line : FenceLines(i))
      for (size_t k = 1; k < line.size(); ++k) fences_.push_back({line[k - 1], line[k]});
}

bool ClearGround::Free(glm::vec2 p, float radius) const {
  for (const Segment& s : segments_)
    if (DistanceToSegment(p, s.a, s.b) < radius + kRouteClearance) return false;
  for (const auto& [a, b] : fences_)
    if (DistanceToSegment(p, a, b) < radius + kFenceClearance) return false;
  for (const Rect& r : reserved_)
    if (r.Contains(p, radius)) return false;
  return true;
}

}  // namespace dogpark::content::scenery
