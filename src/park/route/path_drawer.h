#pragma once
// The editing side of the route network: holds the nodes as an editable list, reads them
// from the node file and writes them back in the node table's layout, and draws them.
#include <glm/vec4.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "park/route/path_manager.h"

namespace dogpark {

class PathDrawer : public engine::Component {
 public:
  // The drawing's colours: node labels, one-way and two-way connections.
  glm::vec4 ColorNodeKey{1.0f};
  glm::vec4 ColorSingleConnectLine{1.0f};
  glm::vec4 ColorBothConnectLine{1.0f};
  std::vector<PathNode> PathNodes;
  // The project's data folder; the node file lies in its table folder.
  std::filesystem::path DataPath = "assets";

  std::filesystem::path FilePath() const;

  // Replaces PathNodes with the file's nodes, in file order. A missing file logs
  // "<path> Not Exists" and changes nothing; so does a file that is not a node file (with
  // an error line).
  void LoadJson();
  // Writes PathNodes to FilePath. Duplicate keys or a failed write log an error, leave the
  // file as it was and give false.
  bool ToJson() const;
  // The first node with that key; null when none has it.
  PathNode* GetPathNode(const std::string& key);

  // The node file's text for these nodes (indented). Throws on a duplicate key.
  static std::string NodeFileText(const std::vector<PathNode>& nodes);
  // The nodes of a node file's text, in file order.
  static std::vector<PathNode> ParseNodeFile(const std::string& text);
  // A top view (x to the right, z up) of the network in the three colours.
  std::string ToSvg() const;
};

}  // namespace dogpark
