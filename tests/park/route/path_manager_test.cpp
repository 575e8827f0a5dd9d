/*
 * Runs route searches over small hand-made graphs and compares the whole route, then checks the
 * helpers of the search tree. SearchOver writes the nodes as node-file text, reads that back into
 * a PathNodeTable and hands the table to a PathManager, so each graph goes through the file
 * format. FindPath then gives the ids from start to goal, or an empty list when there is no route.
 */
#include "park/route/path_manager.h"

#include <gtest/gtest.h>

#include "foundation/log_capture.h"
#include "park/route/path_drawer.h"

namespace dogpark {
namespace {

using Nodes = std::vector<PathNode>;
using Ids = std::vector<std::string>;

// Init has to come before FindPath, as it supplies the table. The order of a node's links must
// survive the trip through text, because it settles ties between equally long routes.
PathManager SearchOver(const Nodes& nodes) {
  PathManager m;
  m.Init(std::make_shared<PathNodeTable>(PathDrawer::NodeFileText(nodes)));
  return m;
}

// Every node lies at height 0, so link lengths follow from x and z alone.
PathNode N(std::string key, float x, float z, Ids links) {
  return {std::move(key), eNodeType::Common, {x, 0, z}, std::move(links)};
}

struct SearchCase {
  const char* name;
  Nodes nodes;
  const char* start;
  const char* goal;
  Ids route;
};

TEST(PathManagerTest, PicksTheShortestEnumeratedRoute) {
  // Lengths are summed along the links. In the first case A-C-B is 5 + 5 = 10, the same as A-B. In
  // the Far and Near case the first route found is about 82.5 long and the second about 20.4, so
  // the search must not stop at its first hit.
  const SearchCase cases[] = {
      // Direct link wins over an equally long detour through C.
      {"direct", {N("A", 0, 0, {"C", "B"}), N("C", 5, 0, {"B"}), N("B", 10, 0, {})}, "A", "B", {"A", "B"}},
      // N touches the goal, so its branch ends there; the equally long A N M G is never tried.
      {"goal neighbour ends a branch",
       {N("A", 0, 0, {"N"}), N("N", 10, 0, {"M", "G"}), N("M", 15, 0, {"G"}), N("G", 20, 0, {})},
       "A",
       "G",
       {"A", "N", "G"}},
      {"equal lengths: first depth first",
       {N("A", 0, 0, {"P", "Q"}), N("P", 10, 10, {"G"}), N("Q", 10, -10, {"G"}), N("G", 20, 0, {})},
       "A",
       "G",
       {"A", "P", "G"}},
      {"equal lengths, order swapped",
       {N("A", 0, 0, {"Q", "P"}), N("P", 10, 10, {"G"}), N("Q", 10, -10, {"G"}), N("G", 20, 0, {})},
       "A",
       "G",
       {"A", "Q", "G"}},
      {"shorter of two found later",
       {N("A", 0, 0, {"Far", "Near"}), N("Far", 10, 40, {"G"}), N("Near", 10, 2, {"G"}), N("G", 20, 0, {})},
       "A",
       "G",
       {"A", "Near", "G"}},
      // A cycle B C D B is walked once and does not hang the search.
      {"cycle",
       {N("A", 0, 0, {"B"}), N("B", 10, 0, {"C", "A"}), N("C", 10, 10, {"D", "B"}), N("D", 0, 10, {"B", "E"}),
        N("E", 0, 20, {"G"}), N("G", 0, 30, {})},
       "A",
       "G",
       {"A", "B", "C", "D", "E", "G"}},
      {"one-way link is not walked backwards", {N("A", 0, 0, {}), N("B", 10, 0, {"A"})}, "A", "B", {}},
  };
  for (const SearchCase& c : cases) {
    test_support::LogCapture log;
    EXPECT_EQ(SearchOver(c.nodes).FindPath(c.start, c.goal), c.route) << c.name;
  }
}

TEST(PathManagerTest, MissingOrUnreachableGoalGivesAnEmptyRouteAndAWarning) {
  // A and B link to each other, so a search from A also has to end when it can only go round in a
  // circle. An unknown goal and one that can't be reached give different warnings.
  const PathManager m = SearchOver({N("A", 0, 0, {"B"}), N("B", 5, 0, {"A"}), N("Island", 9, 9, {})});
  test_support::LogCapture log;
  EXPECT_TRUE(m.FindPath("A", "Nowhere").empty());
  EXPECT_EQ(log.Count("Goal Not Found"), 1);
  EXPECT_TRUE(m.FindPath("A", "Island").empty());
  EXPECT_EQ(log.Count("No Route A -> Island"), 1);
}

TEST(PathManagerTest, LeafsAreDepthFirstAndRootIsTheTop) {
  TreeData root;
  // The parent owns the child through a unique_ptr, so the returned pointer stays valid when Nodes
  // grows. Parent is set by hand because GetRoot climbs by it.
  auto add = [](TreeData& parent) {
    parent.Nodes.push_back(std::make_unique<TreeData>());
    parent.Nodes.back()->Parent = &parent;
    return parent.Nodes.back().get();
  };
  TreeData* a = add(root);
  TreeData* a1 = add(*a);
  TreeData* a2 = add(*a);
  TreeData* b = add(root);
  // b comes last although it is nearer the root; a level-by-level walk would put it first. a has
  // children and is no leaf, while b, without any, is its own only leaf.
  EXPECT_EQ(TreeData::GetLeafs(root), (std::vector<TreeData*>{a1, a2, b}));
  EXPECT_EQ(TreeData::GetLeafs(*b), (std::vector<TreeData*>{b}));
  EXPECT_EQ(TreeData::GetRoot(a2), &root);
}

}  // namespace
}  // namespace dogpark
