/*
 * Checks route and node lookups on small inline tables. A route is found by its start and goal,
 * whose names joined by an underscore form the row key, and it comes back as a reference into the
 * table. Unknown routes and nodes give empty lists or zero values instead of errors.
 */
#include "data/tables/route_tables.h"

#include <gtest/gtest.h>

using namespace dogpark;

TEST(PathTable, RouteIsTheTablesOwnListAndCopiesStayApart) {
  PathTable paths(R"({"Start1_G_Choose": {"Path": ["Start1", "N1", "G_Choose"]},
                      "G1_G1": {"Path": ["G1"]}})");
  const auto& route = paths.Path("Start1", "G_Choose");
  EXPECT_EQ(&route, &paths.Path("Start1", "G_Choose"));
  // A walker may consume its copy node by node; the table's list must stay whole for the next one.
  std::vector<std::string> walk = route;
  walk.erase(walk.begin());
  EXPECT_EQ(route.front(), "Start1");
  EXPECT_EQ(route.back(), "G_Choose");
  EXPECT_EQ(paths.Path("G1", "G1"), (std::vector<std::string>{"G1"}));
  EXPECT_TRUE(paths.Path("Start1", "Station").empty());
  EXPECT_EQ(PathData({"a", "b"}).Path.size(), 2u);
}

TEST(PathNodeTable, LookupsFiltersAndMisses) {
  PathNodeTable nodes(
      R"({"Start1": {"NodeType": 1, "Pos": {"x": 144, "y": 0, "z": -1}, "ConnectNodes": ["G1S"]},
                          "G1S": {"NodeType": 0, "ConnectNodes": ["G1"]},
                          "G1": {"NodeType": 2},
                          "G2": {"NodeType": 2}})");
  EXPECT_TRUE(nodes.Contains("G1"));
  EXPECT_FALSE(nodes.Contains("g1"));
  EXPECT_EQ(nodes.Pos("Start1"), glm::vec3(144, 0, -1));
  EXPECT_EQ(nodes.Pos("Nowhere"), glm::vec3(0.0f));
  EXPECT_EQ(nodes.NodeType("Nowhere"), eNodeType::Common);
  EXPECT_TRUE(nodes.ConnectNodes("Nowhere").empty());
  EXPECT_EQ(nodes.ConnectNodes("Start1"), (std::vector<std::string>{"G1S"}));
  // The filters select by NodeType, so G1S is left out despite its name.
  EXPECT_EQ(nodes.Nodes_Gate(), (std::vector<std::string>{"G1", "G2"}));
  EXPECT_EQ(nodes.Nodes_Start(), (std::vector<std::string>{"Start1"}));
  EXPECT_TRUE(nodes.Nodes_Station().empty());
}
