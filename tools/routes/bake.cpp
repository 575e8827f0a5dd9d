// Bakes the park's route network: writes the node file and the route table (every start and
// goal pair the park walks, each the shortest route the search finds) into the table folder,
// and optionally draws the network as an SVG.
//   bake-routes [--out DIR] [--check] [--svg FILE]
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "content/park/park_routes.h"
#include "park/route/path_drawer.h"

namespace {

// A file that cannot be opened gives an empty text, so under --check a missing route table counts
// as out of date: its fresh text holds at least a pair of braces and a newline.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Bakes the park's route node file and route table"};
  std::filesystem::path out = DOGPARK_TABLE_DIR;
  std::string svg;
  bool check = false;
  app.add_option("--out", out, "table folder to write into");
  app.add_option("--svg", svg, "also draw the network into this SVG file");
  app.add_flag("--check", check, "only compare with the files in the table folder");
  CLI11_PARSE(app, argc, argv);

  const std::vector<dogpark::PathNode> nodes = dogpark::content::ParkRouteNodes();
  const std::string nodeText = dogpark::PathDrawer::NodeFileText(nodes);

  dogpark::PathManager search;
  // The search is loaded from the text that goes into the node file, not from the node list, so
  // the routes rest on what a reader of that file gets.
  search.Init(std::make_shared<dogpark::PathNodeTable>(nodeText));
  nlohmann::ordered_json routes = nlohmann::ordered_json::object();
  for (const auto& [start, goal] : dogpark::content::ParkRoutePairs()) {
    std::vector<std::string> path = search.FindPath(start, goal);
    if (path.empty()) {
      std::cerr << "bake-routes: no route from " << start << " to " << goal << "\n";
      // Leaves before the drawing or either table is written, so a missing route keeps the old
      // files whole. Code 2 tells this apart from 1, which means out of date.
      return 2;
    }
    // Start "A" and goal "B" give the key "A_B"; a repeated pair overwrites its own entry.
    routes[start + "_" + goal] = {{"Path", path}};
  }
  const std::string routeText = routes.dump(2) + "\n";

  if (!svg.empty()) {
    dogpark::PathDrawer drawer;
    drawer.PathNodes = nodes;
    drawer.ColorNodeKey = {1.0f, 0.85f, 0.3f, 1.0f};
    drawer.ColorSingleConnectLine = {0.95f, 0.35f, 0.3f, 1.0f};
    drawer.ColorBothConnectLine = {0.35f, 0.8f, 0.95f, 1.0f};
    std::ofstream(svg, std::ios::binary) << drawer.ToSvg();
  }

  const std::pair<const char*, const std::string*> files[] = {{"PathNodeTable.json", &nodeText},
                                                              {"PathTable.json", &routeText}};
  int stale = 0;
  for (const auto& [name, text] : files) {
    const auto path = out / name;
    if (check) {
      // The comma operator keeps the count inside the if, and the loop goes on, so both stale
      // files are named in one run.
      if (ReadText(path) != *text) std::cerr << "out of date (run bake-routes): " << name << "\n", ++stale;
    } else {
      std::filesystem::create_directories(out);
      // Binary mode keeps line ends as they are, so a later --check can compare byte for byte.
      std::ofstream(path, std::ios::binary) << *text;
    }
  }
  if (!check)
    std::cout << "wrote " << nodes.size() << " nodes and " << routes.size() << " routes to " << out << "\n";
  return stale ? 1 : 0;
}
