#pragma once
// The route network: named nodes with positions and links (PathNodeTable), and a
// precomputed route for every start and goal the park asks for (PathTable, rows
// "{start}_{goal}"). A route begins with the node the dog stands on and ends with the goal.
//
// Node ids the park names: "Start1" (delivery car), "Start2" (ship), "G_Choose" (gate
// choice), gate id + "S" (in front of a gate), gate id (serving spot), "Leave3" (refused
// dogs), training id and training id + "E" (facility and its exit), truck id, "Station".
#include <glm/vec3.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/table_base.h"

namespace dogpark {

enum class eNodeType : int { Common = 0, Start = 1, Gate = 2, Training = 3, Station = 4, End = 5 };

struct PathNodeData {
  eNodeType NodeType = eNodeType::Common;  // only the authoring tool and the filters use it
  glm::vec3 Pos{0.0f};                     // world position
  std::vector<std::string> ConnectNodes;   // nodes reachable in one step

  template <typename V>
  void Fields(V& v) {
    v("NodeType", NodeType);
    v("Pos", Pos);
    v("ConnectNodes", ConnectNodes);
  }
};

class PathNodeTable : public TableBase<PathNodeData> {
 public:
  static constexpr std::string_view ClassName = "PathNodeTable";

  PathNodeTable() : TableBase(ClassName) {}
  explicit PathNodeTable(std::string_view content) : TableBase(ClassName, content) {}

  bool Contains(const std::string& id) const { return TableData.contains(id); }
  // The zero vector for a missing node, so a dog would head for the origin.
  glm::vec3 Pos(const std::string& id) const { return Get(id, &PathNodeData::Pos); }
  // The node's own list (callers only read it); an empty one for a missing node.
  const std::vector<std::string>& ConnectNodes(const std::string& id) const;
  eNodeType NodeType(const std::string& id) const { return Get(id, &PathNodeData::NodeType); }

  // New lists of the ids of one kind, in row order.
  std::vector<std::string> Nodes_Start() const { return NodesOfType(eNodeType::Start); }
  std::vector<std::string> Nodes_Gate() const { return NodesOfType(eNodeType::Gate); }
  std::vector<std::string> Nodes_Training() const { return NodesOfType(eNodeType::Training); }
  std::vector<std::string> Nodes_Station() const { return NodesOfType(eNodeType::Station); }
  std::vector<std::string> Nodes_End() const { return NodesOfType(eNodeType::End); }

 private:
  std::vector<std::string> NodesOfType(eNodeType type) const;
};

struct PathData {
  std::vector<std::string> Path;  // node ids in walking order

  PathData() = default;
  explicit PathData(std::vector<std::string> path) : Path(std::move(path)) {}

  template <typename V>
  void Fields(V& v) {
    v("Path", Path);
  }
};

class PathTable : public TableBase<PathData> {
 public:
  static constexpr std::string_view ClassName = "PathTable";

  PathTable() : TableBase(ClassName) {}
  explicit PathTable(std::string_view content) : TableBase(ClassName, content) {}

  // The table's own route from start to goal: a walker copies it before taking nodes off.
  // An empty list when the route is missing.
  const std::vector<std::string>& Path(const std::string& start, const std::string& goal) const;
};

}  // namespace dogpark
