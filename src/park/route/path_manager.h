#pragma once
// Route search for authoring the park's route table (never called by the running game).
// FindPath builds a depth-first tree of every route without repeated nodes and keeps the
// shortest. A branch ends at the first neighbour of the goal it meets, so a route never walks
// past a node that touches the goal; the cost grows with the number of routes, so keep the
// network sparse.
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/route_tables.h"
#include "engine/core/task.h"

namespace dogpark {

// One editable node of the network.
struct PathNode {
  std::string Key;
  eNodeType NodeType = eNodeType::Common;
  glm::vec3 Pos{0.0f};
  std::vector<std::string> ConnectNodes;
};

// A node of a search tree; it owns its children.
class TreeData {
 public:
  virtual ~TreeData() = default;

  TreeData* Parent = nullptr;  // none for the root
  std::vector<std::unique_ptr<TreeData>> Nodes;

  // The nodes without children under and including treeData, depth first.
  static std::vector<TreeData*> GetLeafs(TreeData& treeData);
  static TreeData* GetRoot(TreeData* treeData);
};

class TreePathNode : public TreeData {
 public:
  std::string Key;
  glm::vec3 Pos{0.0f};
  float TotalDistance = 0.0f;  // straight-line length from the root; 0 for the root
};

class PathManager {
 public:
  std::shared_ptr<dogpark::PathNodeTable> PathNodeTable;

  // Loads the node table through the resource station.
  engine::Task<void> Init();
  void Init(std::shared_ptr<dogpark::PathNodeTable> pathNodeTable);

  // Start first, goal last. Empty, with a warning, when the goal is not a node ("Goal Not
  // Found") or when no route reaches it.
  std::vector<std::string> FindPath(const std::string& startID, const std::string& targetID) const;

 private:
  std::unique_ptr<TreePathNode> SetupTree(const std::string& id, const std::string& targetID,
                                          TreePathNode* parent) const;
};

}  // namespace dogpark
