/*
 * Turns the ground plan into a graph of named nodes and lists the start and goal pairs to be
 * routed over it. Both functions build the same keys from the plan's ids, with "S" for a gate's
 * front and "E" for a facility's exit, so a change of naming in one has to be made in the other.
 */
#include "content/park/park_routes.h"

#include <algorithm>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "content/park/park_map.h"

namespace dogpark::content {

namespace {

class Builder {
 public:
  void Node(const std::string& key, eNodeType type, glm::vec3 pos) { nodes_.push_back({key, type, pos, {}}); }
  // Throws if from has not been added yet, so nodes come before the links that leave them. The
  // target is stored as a key and not looked up.
  void OneWay(const std::string& from, const std::string& to) { Find(from).ConnectNodes.push_back(to); }
  void TwoWay(const std::string& a, const std::string& b) {
    OneWay(a, b);
    OneWay(b, a);
  }
  // Moves the list out, so this is the last call on a builder.
  std::vector<PathNode> Take() { return std::move(nodes_); }

 private:
  PathNode& Find(const std::string& key) {
    auto it = std::find_if(nodes_.begin(), nodes_.end(), [&](const PathNode& n) { return n.Key == key; });
    if (it == nodes_.end()) throw std::logic_error("no route node " + key);
    return *it;
  }
  std::vector<PathNode> nodes_;
};

std::string East(size_t i) { return "East" + std::to_string(i + 1); }
std::string West(size_t i) { return "West" + std::to_string(i + 1); }

// The walk junction nearest to a place.
std::string Nearest(const std::vector<glm::vec3>& walk, glm::vec3 p, std::string (*name)(size_t)) {
  // Expects at least one junction. On equal distances the earlier one wins.
  size_t best = 0;
  for (size_t i = 1; i < walk.size(); ++i)
    if (glm::distance(walk[i], p) < glm::distance(walk[best], p)) best = i;
  return name(best);
}

}  // namespace

std::vector<PathNode> ParkRouteNodes() {
  const ParkMap& m = TheParkMap();
  Builder b;
  b.Node("Start1", eNodeType::Start, m.CarDrop);
  b.Node("Start2", eNodeType::Start, m.ShipDrop);
  // At (138, -50), with the same x as the gate choice, so the last leg from the ship runs straight
  // along the road side.
  b.Node("Quay", eNodeType::Common, {m.CarDrop.x - 2, 0, m.ShipDrop.z + 40});
  b.Node("G_Choose", eNodeType::Common, m.GateChoice);
  b.Node("Leave3", eNodeType::End, m.RefusedTurn);
  b.OneWay("Start1", "G_Choose");
  b.OneWay("Start2", "Quay");
  b.OneWay("Quay", "G_Choose");

  for (size_t i = 0; i < m.EastWalk.size(); ++i) b.Node(East(i), eNodeType::Common, m.EastWalk[i]);
  for (size_t i = 0; i < m.WestWalk.size(); ++i) b.Node(West(i), eNodeType::Common, m.WestWalk[i]);
  for (size_t i = 1; i < m.EastWalk.size(); ++i) b.TwoWay(East(i - 1), East(i));
  for (size_t i = 1; i < m.WestWalk.size(); ++i) b.TwoWay(West(i - 1), West(i));
  // Two cross paths, south and north of the middle row.
  b.TwoWay(East(1), West(1));
  // Indices count from zero: this is East4 to West4 at z = 10, and the one above is East2 to West2
  // at z = -32.
  b.TwoWay(East(3), West(3));

  for (const GatePlace& g : m.Gates) {
    b.Node(g.Id + "S", eNodeType::Common, g.Front);
    b.Node(g.Id, eNodeType::Gate, g.Spot);
    b.OneWay("G_Choose", g.Id + "S");
    b.OneWay(g.Id + "S", g.Id);
    b.OneWay(g.Id + "S", "Leave3");
    b.OneWay(g.Id, Nearest(m.EastWalk, g.Spot, East));
  }
  for (const FacilityPlot& f : m.Facilities) {
    // A plot belongs to the east walk if its entry lies beyond the west walk: T1's entry is at x =
    // 97, T4's at 47, against 53.
    const bool east = f.Entry.x > m.WestWalk[0].x;
    const std::string walk = east ? Nearest(m.EastWalk, f.Entry, East) : Nearest(m.WestWalk, f.Entry, West);
    b.Node(f.Id, eNodeType::Training, f.Entry);
    b.Node(f.Id + "E", eNodeType::Common, f.Exit);
    b.TwoWay(walk, f.Id);
    b.OneWay(f.Id + "E", walk);
  }
  for (const TruckPlace& t : m.Trucks) {
    // FT3 is served at x = 53, right on the west walk. The margin of 10 keeps such a spot clearly
    // on the west side.
    const bool east = t.Serve.x > m.WestWalk[0].x + 10;
    b.Node(t.Id, eNodeType::Common, t.Serve);
    b.TwoWay(t.Id, east ? Nearest(m.EastWalk, t.Serve, East) : Nearest(m.WestWalk, t.Serve, West));
  }
  b.Node("Station", eNodeType::Station, m.StationEntry);
  b.OneWay(East(m.EastWalk.size() - 1), "Station");
  return b.Take();
}

std::vector<std::pair<std::string, std::string>> ParkRoutePairs() {
  const ParkMap& m = TheParkMap();
  std::vector<std::pair<std::string, std::string>> pairs{{"Start1", "G_Choose"}, {"Start2", "G_Choose"}};
  for (const GatePlace& g : m.Gates) pairs.emplace_back("G_Choose", g.Id + "S");
  for (const GatePlace& g : m.Gates) pairs.emplace_back(g.Id + "S", "Leave3");

  std::vector<std::string> starts, goals;
  for (const GatePlace& g : m.Gates) starts.push_back(g.Id);
  for (const FacilityPlot& f : m.Facilities) starts.push_back(f.Id + "E");
  // A facility is a goal at its entry only, but a start at both its entry and its exit.
  for (const FacilityPlot& f : m.Facilities) starts.push_back(f.Id), goals.push_back(f.Id);
  for (const TruckPlace& t : m.Trucks) starts.push_back(t.Id), goals.push_back(t.Id);
  goals.push_back("Station");
  // Crosses 22 starts with 11 goals, which includes pairs of a node with itself. With the 14
  // arrival and refusal pairs above, the list holds 256.
  for (const std::string& s : starts)
    for (const std::string& g : goals) pairs.emplace_back(s, g);
  return pairs;
}

}  // namespace dogpark::content
