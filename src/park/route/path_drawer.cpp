/*
 * Moves the node list between memory and its JSON file, and renders it as an SVG picture.
 * ParseNodeFile and NodeFileText do the conversion and throw on bad data; LoadJson and ToJson wrap
 * them with the file access and turn those exceptions into log lines. ToSvg works on the list in
 * memory, so it shows edits that have not been saved.
 */
#include "park/route/path_drawer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "foundation/assets/bundle.h"

namespace dogpark {

namespace {
using Json = nlohmann::ordered_json;

// Clamps each channel to 0..1 and rounds it to a byte: 0.5 becomes 127.5, then 128, written as 80.
// Alpha is dropped.
std::string Hex(const glm::vec4& c) {
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return fmt::format("#{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b));
}

// Tests one direction only; a two-way connection needs both nodes to list each other.
bool Links(const PathNode& from, const std::string& to) {
  return std::find(from.ConnectNodes.begin(), from.ConnectNodes.end(), to) != from.ConnectNodes.end();
}
}  // namespace

std::filesystem::path PathDrawer::FilePath() const {
  return DataPath / AssetRootPath / "Table" / "PathNodeTable.json";
}

std::string PathDrawer::NodeFileText(const std::vector<PathNode>& nodes) {
  Json root = Json::object();
  for (const PathNode& n : nodes) {
    // Assigning to an existing key would silently replace the earlier node, so a duplicate stops
    // the export instead.
    if (root.contains(n.Key)) throw std::runtime_error("Same Key " + n.Key);
    // The node type is stored as its enum number, so renumbering eNodeType changes the meaning of
    // files already written. Field names must match those read in ParseNodeFile.
    root[n.Key] = Json{{"NodeType", static_cast<int>(n.NodeType)},
                       {"Pos", Json{{"x", n.Pos.x}, {"y", n.Pos.y}, {"z", n.Pos.z}}},
                       {"ConnectNodes", n.ConnectNodes}};
  }
  return root.dump(2) + "\n";
}

std::vector<PathNode> PathDrawer::ParseNodeFile(const std::string& text) {
  // The ordered JSON type keeps the keys as they stand in the file, so loading and saving does not
  // reshuffle the nodes.
  const Json root = Json::parse(text);
  std::vector<PathNode> nodes;
  for (const auto& [key, row] : root.items()) {
    PathNode n;
    n.Key = key;
    // NodeType and ConnectNodes may be absent and default to 0 and no links. Pos and its three
    // numbers are required: at() throws without them.
    n.NodeType = static_cast<eNodeType>(row.value("NodeType", 0));
    const Json& pos = row.at("Pos");
    n.Pos = {pos.at("x").get<float>(), pos.at("y").get<float>(), pos.at("z").get<float>()};
    n.ConnectNodes = row.value("ConnectNodes", std::vector<std::string>{});
    nodes.push_back(std::move(n));
  }
  return nodes;
}

void PathDrawer::LoadJson() {
  const auto path = FilePath();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::Error("{0} Not Exists", path.string());
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  // A broken file must not cost the nodes being edited.
  try {
    // The assignment happens only after the whole text has parsed, so an exception leaves
    // PathNodes as it was.
    PathNodes = ParseNodeFile(text.str());
  } catch (const std::exception& e) {
    engine::Log::Error("{0} Not Valid: {1}", path.string(), e.what());
  }
}

bool PathDrawer::ToJson() const {
  std::string text;
  try {
    // The text is complete before a file is opened, so a duplicate key never reaches the disk.
    text = NodeFileText(PathNodes);
  } catch (const std::exception& e) {
    engine::Log::Error("{0}", e.what());
    return false;
  }
  // Written beside the file and moved over it, so a failed write leaves the old file whole.
  const auto path = FilePath();
  // Staying in the same folder keeps the rename within one file system.
  const auto temp = std::filesystem::path(path).concat(".tmp");
  {
    // The inner block closes the stream before the rename; some platforms refuse to move an open
    // file.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing brings buffered write errors to light while the old file is still in place. A
    // failed open is caught here as well.
    if (!out.flush()) {
      engine::Log::Error("{0} Not Written", path.string());
      return false;
    }
  }
  // With an error code the rename reports failure without throwing, so the caller still gets
  // false.
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    engine::Log::Error("{0} Not Written", path.string());
    return false;
  }
  return true;
}

// The pointer goes into PathNodes and is invalid once the vector reallocates, has elements erased
// or is replaced by LoadJson.
PathNode* PathDrawer::GetPathNode(const std::string& key) {
  auto it = std::find_if(PathNodes.begin(), PathNodes.end(), [&](const PathNode& n) { return n.Key == key; });
  return it == PathNodes.end() ? nullptr : &*it;
}

std::string PathDrawer::ToSvg() const {
  if (PathNodes.empty()) return "<svg xmlns=\"http://www.w3.org/2000/svg\"/>\n";
  float minX = PathNodes[0].Pos.x, maxX = minX, minZ = PathNodes[0].Pos.z, maxZ = minZ;
  for (const PathNode& n : PathNodes) {
    minX = std::min(minX, n.Pos.x), maxX = std::max(maxX, n.Pos.x);
    minZ = std::min(minZ, n.Pos.z), maxZ = std::max(maxZ, n.Pos.z);
  }
  const float scale = 7.0f, margin = 40.0f;
  auto sx = [&](float x) { return margin + (x - minX) * scale; };
  // SVG's y axis grows downward, so z is flipped: the largest z lands on the margin at 40, and a
  // node 10 units below it at 110.
  auto sy = [&](float z) { return margin + (maxZ - z) * scale; };  // north up
  std::string svg = fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\">\n"
      "<rect width=\"100%\" height=\"100%\" fill=\"#202428\"/>\n",
      std::lround(2 * margin + (maxX - minX) * scale), std::lround(2 * margin + (maxZ - minZ) * scale));
  std::set<std::pair<std::string, std::string>> drawn;
  for (const PathNode& a : PathNodes) {
    for (const std::string& key : a.ConnectNodes) {
      const PathNode* b = nullptr;
      for (const PathNode& n : PathNodes)
        if (n.Key == key) b = &n;
      // Links to unknown keys are not drawn. The reversed pair is looked up so that a two-way
      // link, met once from each end, gives a single line.
      if (!b || drawn.contains({b->Key, a.Key})) continue;
      drawn.insert({a.Key, b->Key});
      const bool both = Links(*b, a.Key);
      const std::string colour = Hex(both ? ColorBothConnectLine : ColorSingleConnectLine);
      const float x1 = sx(a.Pos.x), y1 = sy(a.Pos.z), x2 = sx(b->Pos.x), y2 = sy(b->Pos.z);
      svg += fmt::format(
          "<line x1=\"{0:.1f}\" y1=\"{1:.1f}\" x2=\"{2:.1f}\" y2=\"{3:.1f}\" stroke=\"{4}\" "
          "stroke-width=\"2\"/>\n",
          x1, y1, x2, y2, colour);
      // A one-way link gets an arrowhead two thirds along, pointing the way it is walked.
      const float dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
      // The length test also keeps the division below from dividing by zero when two nodes
      // coincide.
      if (both || len < 1.0f) continue;
      // (ux, uy) is the unit direction and (-uy, ux) its perpendicular: the tip lies 7 ahead of
      // the point, the two base corners 5 to either side.
      const float ux = dx / len, uy = dy / len, tx = x1 + dx * 0.66f, ty = y1 + dy * 0.66f;
      svg +=
          fmt::format("<polygon points=\"{0:.1f},{1:.1f} {2:.1f},{3:.1f} {4:.1f},{5:.1f}\" fill=\"{6}\"/>\n",
                      tx + ux * 7, ty + uy * 7, tx - uy * 5, ty + ux * 5, tx + uy * 5, ty - ux * 5, colour);
    }
  }
  // Nodes come after the lines because SVG paints in document order, so dots and labels stay on
  // top.
  for (const PathNode& n : PathNodes)
    svg += fmt::format(
        "<circle cx=\"{0:.1f}\" cy=\"{1:.1f}\" r=\"3\" fill=\"{3}\"/>"
        "<text x=\"{0:.1f}\" y=\"{2:.1f}\" font-size=\"15\" font-family=\"DejaVu Sans\" fill=\"{3}\" "
        "text-anchor=\"middle\">{4}</text>\n",
        sx(n.Pos.x), sy(n.Pos.z), sy(n.Pos.z) - 6, Hex(ColorNodeKey), n.Key);
  return svg + "</svg>\n";
}

}  // namespace dogpark
