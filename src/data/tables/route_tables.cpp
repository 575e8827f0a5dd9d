/*
 * Looks routes and links up by id and returns references into the table's own rows, or one shared
 * empty list on a miss, so neither case copies a list. NodesOfType instead scans the rows and
 * builds a new list.
 */
#include "data/tables/route_tables.h"

namespace dogpark {

namespace {
// Shared by every miss; callers only read what these accessors return.
const std::vector<std::string> kNoNodes;
}  // namespace

const std::vector<std::string>& PathNodeTable::ConnectNodes(const std::string& id) const {
  const PathNodeData* row = Row(id);
  return row ? row->ConnectNodes : kNoNodes;
}

std::vector<std::string> PathNodeTable::NodesOfType(eNodeType type) const {
  std::vector<std::string> ids;
  for (const auto& [id, row] : TableData)
    if (row.NodeType == type) ids.push_back(id);
  return ids;
}

const std::vector<std::string>& PathTable::Path(const std::string& start, const std::string& goal) const {
  // Going from "Start1" to "G_Choose" reads row "Start1_G_Choose".
  const PathData* row = Row(start + "_" + goal);
  return row ? row->Path : kNoNodes;
}

}  // namespace dogpark
