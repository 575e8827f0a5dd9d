/*
 * Checks the shipped path tables three ways: against a shortest-path search written here, against
 * the plan that generates them, and against the ids and places that other tables and the park map
 * use. The fixture parses the node and route tables anew for each test, so no test sees another's
 * state. Route lengths are compared through two helpers that add the same distances in the same
 * order. When the plan changes, the tables must be baked again, or the comparison with the plan
 * fails.
 */
#include "content/park/park_routes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include <glm/geometric.hpp>

#include "content/park/park_map.h"
#include "data/tables/park_tables.h"
#include "data/tables/training_tables.h"
#include "park/route/path_drawer.h"

namespace dogpark::content {
namespace {

// Binary mode keeps the bytes as they are on disk, which the text comparison with the plan's
// output depends on. A file that cannot be opened yields an empty string, not a failure at this
// point.
std::string ShippedTable(const std::string& name) {
  std::ifstream in(std::string(DOGPARK_ASSET_DIR) + "/Table/" + name + ".json", std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Sums from the start onwards, as Shortest does, so the same route gives the same rounding. A
// route of one node or none has length 0.
float Length(const PathNodeTable& nodes, const std::vector<std::string>& route) {
  float sum = 0;
  for (size_t i = 1; i < route.size(); ++i)
    sum += glm::distance(nodes.Pos(route[i - 1]), nodes.Pos(route[i]));
  return sum;
}

// The true shortest length over the whole network, for comparison with the pruned search.
// A route from a node back to itself is the shortest loop through it.
float Shortest(const PathNodeTable& nodes, const std::string& start, const std::string& goal) {
  // The start is never queued a second time, so ways back to it are gathered here instead. With
  // links A to B and B to A of 5 units each, B is taken at 5 and loop becomes 10.
  float loop = std::numeric_limits<float>::infinity();
  std::map<std::string, float> best{{start, 0.0f}};
  std::set<std::pair<float, std::string>> open{{0.0f, start}};
  while (!open.empty()) {
    auto [d, here] = *open.begin();
    open.erase(open.begin());
    // The open set is ordered by distance, so the first time the goal is taken its distance is
    // final. The d > 0 test passes over the start itself when start and goal are the same node.
    if (here == goal && d > 0) return d;
    for (const std::string& next : nodes.ConnectNodes(here)) {
      const float nd = d + glm::distance(nodes.Pos(here), nodes.Pos(next));
      auto it = best.find(next);
      if (next == start) loop = std::min(loop, nd);
      if (next == start || (it != best.end() && it->second <= nd)) continue;
      // Entries are found by distance and name together, so the old pair has to go before best is
      // overwritten with the new distance.
      if (it != best.end()) open.erase({it->second, next});
      best[next] = nd;
      open.insert({nd, next});
    }
  }
  // A round trip arrives here once the whole queue is drained; for two different nodes, arriving
  // here means the goal cannot be reached.
  return start == goal ? loop : std::numeric_limits<float>::infinity();
}

struct ShippedRoutes : ::testing::Test {
  PathNodeTable nodes{ShippedTable("PathNodeTable")};
  PathTable routes{ShippedTable("PathTable")};
};

TEST_F(ShippedRoutes, EveryRouteTheParkWalksIsLinkedAndShortest) {
  const auto pairs = ParkRoutePairs();
  ASSERT_FALSE(pairs.empty());
  // Equal counts show that the table holds no leftover routes beyond the pairs the park asks for.
  EXPECT_EQ(routes.Count(), static_cast<int>(pairs.size()));
  for (const auto& [start, goal] : pairs) {
    const std::vector<std::string>& route = routes.Path(start, goal);
    // Stops the test before front() and back() could touch an empty route. A loop also needs two
    // entries, since its start is listed again as its end.
    ASSERT_GE(route.size(), 2u) << start << "_" << goal;
    EXPECT_EQ(route.front(), start);
    EXPECT_EQ(route.back(), goal);
    for (size_t i = 1; i < route.size(); ++i) {
      const auto& links = nodes.ConnectNodes(route[i - 1]);
      EXPECT_NE(std::find(links.begin(), links.end(), route[i]), links.end())
          << start << "_" << goal << ": " << route[i - 1] << " does not lead to " << route[i];
    }
    // Pruning at the goal's neighbours never costs a detour on this network.
    EXPECT_FLOAT_EQ(Length(nodes, route), Shortest(nodes, start, goal)) << start << "_" << goal;
  }
}

TEST_F(ShippedRoutes, ShippedFilesAreWhatThePlanBakesTo) {
  const auto planned = ParkRouteNodes();
  EXPECT_EQ(PathDrawer::NodeFileText(planned), ShippedTable("PathNodeTable"));
  ASSERT_EQ(nodes.Count(), static_cast<int>(planned.size()));
  for (const PathNode& n : planned) {
    // Positions are compared exactly, so the numbers written to the file must read back to the
    // same floats.
    EXPECT_EQ(nodes.Pos(n.Key), n.Pos) << n.Key;
    EXPECT_EQ(nodes.NodeType(n.Key), n.NodeType) << n.Key;
    EXPECT_EQ(nodes.ConnectNodes(n.Key), n.ConnectNodes) << n.Key;
  }
  // Runs the game's own search over the shipped nodes, so a change in the search that alters a
  // route shows up even when the node file still matches.
  PathManager search;
  search.Init(std::make_shared<PathNodeTable>(ShippedTable("PathNodeTable")));
  for (const auto& [start, goal] : ParkRoutePairs())
    EXPECT_EQ(search.FindPath(start, goal), routes.Path(start, goal)) << start << "_" << goal;
}

TEST_F(ShippedRoutes, EveryGateFacilityAndTruckOfTheDesignTablesHasItsNodes) {
  std::vector<std::string> ids{"Start1", "Start2", "G_Choose", "Leave3", "Station"};
  const GateTable gates(ShippedTable("GateTable"));
  const TrainingTable trainings(ShippedTable("TrainingTable"));
  const FoodTruckTable trucks(ShippedTable("FoodTruckTable"));
  // Each gate needs two nodes, its id and the id with an S: G1 asks for G1 and G1S. Each training
  // id likewise asks for one with an E.
  for (const auto& g : gates.GetListID()) ids.insert(ids.end(), {g, g + "S"});
  for (const auto& t : trainings.GetListID()) ids.insert(ids.end(), {t, t + "E"});
  for (const auto& t : trucks.GetListID()) ids.push_back(t);
  // The trucks stand beside their nodes, where the plan puts them.
  for (const auto& t : trucks.GetListID()) EXPECT_EQ(trucks.Pos(t), TheParkMap().Truck(t)->Truck) << t;
  for (const auto& id : ids) EXPECT_TRUE(nodes.Contains(id)) << id;
  EXPECT_EQ(nodes.Nodes_Gate().size(), 6u);
  EXPECT_EQ(nodes.Nodes_Training().size(), 6u);
  EXPECT_EQ(nodes.Nodes_Start(), (std::vector<std::string>{"Start1", "Start2"}));
}

TEST_F(ShippedRoutes, PlanKeepsTheParkInShape) {
  const ParkMap& m = TheParkMap();
  // The first facility is a short walk from the first gate.
  EXPECT_LT(Length(nodes, routes.Path("G1", "T1")) / m.DogSpeed, 10.0f);
  for (const GatePlace& g : m.Gates) {
    // Six line slots (2.5 + 3 x 5 units along +x) fit between the spot and the front node.
    EXPECT_GE(g.Front.x - g.Spot.x, 17.5f) << g.Id;
    EXPECT_LE(g.Front.x, m.RoadX) << g.Id;
  }
  for (size_t i = 0; i < m.Facilities.size(); ++i)
    for (size_t j = i + 1; j < m.Facilities.size(); ++j) {
      const Area& a = m.Facilities[i].Ground;
      const Area& b = m.Facilities[j].Ground;
      // Two rectangles are clear of each other if they are separated on either axis, and touching
      // edges count as clear: widths 10 and 6 need centres 8 apart. Size is two-dimensional, so
      // its y is the extent along z.
      const bool apart = std::abs(a.Centre.x - b.Centre.x) >= (a.Size.x + b.Size.x) / 2 ||
                         std::abs(a.Centre.z - b.Centre.z) >= (a.Size.y + b.Size.y) / 2;
      EXPECT_TRUE(apart) << m.Facilities[i].Id << " overlaps " << m.Facilities[j].Id;
    }
  EXPECT_EQ(m.CarSlots.size(), 5u);
  EXPECT_GE(m.Trucks.size(), 4u);
}

}  // namespace
}  // namespace dogpark::content
