/*
 * Finds a route by unfolding the network into a tree and comparing the ends of its branches.
 * SetupTree grows the tree from the start and sums the distance on the way down, GetLeafs collects
 * the ends, and FindPath picks one and climbs its Parent links to read off the route. One of the
 * two Init functions must have supplied the table first; without it a search ends as if the goal
 * were unknown.
 */
#include "park/route/path_manager.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "foundation/assets/resource_station.h"

namespace dogpark {

namespace {
// The collected pointers belong to the tree and die with its root. A root without children counts
// as a leaf itself.
void CollectLeafs(TreeData& node, std::vector<TreeData*>& out) {
  if (node.Nodes.empty()) {
    out.push_back(&node);
    return;
  }
  for (auto& child : node.Nodes) CollectLeafs(*child, out);
}
}  // namespace

std::vector<TreeData*> TreeData::GetLeafs(TreeData& treeData) {
  std::vector<TreeData*> leafs;
  CollectLeafs(treeData, leafs);
  return leafs;
}

TreeData* TreeData::GetRoot(TreeData* treeData) {
  while (treeData && treeData->Parent) treeData = treeData->Parent;
  return treeData;
}

engine::Task<void> PathManager::Init() {
  // The member is set after the load, so the manager must outlive this task.
  PathNodeTable = co_await ResourceStation::LoadJson<dogpark::PathNodeTable>();
}

void PathManager::Init(std::shared_ptr<dogpark::PathNodeTable> pathNodeTable) {
  PathNodeTable = std::move(pathNodeTable);
}

std::vector<std::string> PathManager::FindPath(const std::string& startID,
                                               const std::string& targetID) const {
  if (!PathNodeTable || !PathNodeTable->Contains(targetID)) {
    engine::Log::Warning("Goal Not Found");
    return {};
  }
  // Never null, because only a node with a parent can be rejected. It owns the whole tree, so it
  // must live until the keys are copied out below.
  auto root = SetupTree(startID, targetID, nullptr);

  // The first of the shortest wins: only a strictly smaller length replaces the pick.
  const TreePathNode* best = nullptr;
  float bound = std::numeric_limits<float>::max();
  for (TreeData* leaf : TreeData::GetLeafs(*root)) {
    auto* node = static_cast<TreePathNode*>(leaf);
    // Branches that ran into a dead end also finish in leaves, under another key.
    if (node->Key != targetID) continue;
    if (node->TotalDistance < bound) {
      bound = node->TotalDistance;
      best = node;
    }
  }
  if (!best) {
    engine::Log::Warning("No Route {0} -> {1}", startID, targetID);
    return {};
  }
  std::vector<std::string> path;
  for (const TreeData* n = best; n; n = n->Parent) path.push_back(static_cast<const TreePathNode*>(n)->Key);
  std::reverse(path.begin(), path.end());
  return path;
}

std::unique_ptr<TreePathNode> PathManager::SetupTree(const std::string& id, const std::string& targetID,
                                                     TreePathNode* parent) const {
  auto node = std::make_unique<TreePathNode>();
  node->Parent = parent;
  node->Key = id;
  node->Pos = PathNodeTable->Pos(id);
  // Legs of 3 and then 4 give the first child 3 and the grandchild 7.
  if (parent) node->TotalDistance = glm::distance(node->Pos, parent->Pos) + parent->TotalDistance;

  // A node already on the way up is refused, which is what ends the recursion on loops and two-way
  // links. The caller drops the null; the same node may still appear in other branches.
  for (const TreeData* up = parent; up; up = up->Parent)
    if (static_cast<const TreePathNode*>(up)->Key == id) return nullptr;

  const std::vector<std::string>& c = PathNodeTable->ConnectNodes(id);
  if (std::find(c.begin(), c.end(), targetID) == c.end()) {
    for (const std::string& next : c)
      if (auto child = SetupTree(next, targetID, node.get())) node->Nodes.push_back(std::move(child));
    return node;
  }
  // The goal is added by hand, not by recursion, so its own links are not expanded.
  auto leaf = std::make_unique<TreePathNode>();
  leaf->Key = targetID;
  leaf->Parent = node.get();
  leaf->Pos = PathNodeTable->Pos(targetID);
  leaf->TotalDistance = glm::distance(leaf->Pos, node->Pos) + node->TotalDistance;
  node->Nodes.push_back(std::move(leaf));
  return node;
}

}  // namespace dogpark
