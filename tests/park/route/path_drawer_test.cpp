/*
 * Checks that PathDrawer reads and writes its node file without changing it, keeps its nodes when
 * input is bad, and draws links as SVG. The file tests build a DrawerInFolder, put text where
 * File() points, and then call LoadJson or ToJson. PathNodes is the state in between: LoadJson
 * fills it, while ToJson and ToSvg read it. The SVG test needs no folder and sets the nodes by
 * hand.
 */
#include "park/route/path_drawer.h"

#include <gtest/gtest.h>

#include "foundation/log_capture.h"
#include "support/temp_folder.h"

namespace dogpark {
namespace {

using testing_support::ReadAll;
using testing_support::TempFolder;
using testing_support::WriteAll;

// Out of key order on purpose: the file keeps list order.
const char* kNodeFile = R"({
  "Zed": {
    "NodeType": 3,
    "Pos": {
      "x": 1.5,
      "y": 0.0,
      "z": -2.0
    },
    "ConnectNodes": [
      "Alpha"
    ]
  },
  "Alpha": {
    "NodeType": 0,
    "Pos": {
      "x": 4.0,
      "y": 0.0,
      "z": 8.25
    },
    "ConnectNodes": []
  }
}
)";

struct DrawerInFolder {
  TempFolder folder;
  PathDrawer drawer;
  // The node file sits in a Table subfolder of DataPath, so that folder is made here, before a
  // test writes the file.
  DrawerInFolder() {
    drawer.DataPath = folder.Path();
    std::filesystem::create_directories(std::filesystem::path(folder.Path()) / "Table");
  }
  std::string File() const { return drawer.FilePath().string(); }
};

TEST(PathDrawerTest, LoadThenWriteKeepsTheFileAsItWas) {
  DrawerInFolder f;
  EXPECT_EQ(f.File(), f.folder / "Table/PathNodeTable.json");
  WriteAll(f.File(), kNodeFile);
  f.drawer.LoadJson();
  ASSERT_EQ(f.drawer.PathNodes.size(), 2u);
  EXPECT_EQ(f.drawer.PathNodes[0].Key, "Zed");
  EXPECT_EQ(f.drawer.PathNodes[0].NodeType, eNodeType::Training);
  EXPECT_EQ(f.drawer.PathNodes[1].Pos, glm::vec3(4.0f, 0.0f, 8.25f));
  // Emptied so that the text compared below can only come from ToJson, not from what was written
  // at the start.
  WriteAll(f.File(), "");
  ASSERT_TRUE(f.drawer.ToJson());
  EXPECT_EQ(ReadAll(f.File()), kNodeFile);
  // And the node table reads what the drawer wrote.
  const PathNodeTable table(ReadAll(f.File()));
  // Zed before Alpha is list order; sorting by key would turn them round.
  EXPECT_EQ(table.GetListID(), (std::vector<std::string>{"Zed", "Alpha"}));
  EXPECT_EQ(table.ConnectNodes("Zed"), std::vector<std::string>{"Alpha"});
  EXPECT_EQ(table.Pos("Zed"), glm::vec3(1.5f, 0.0f, -2.0f));
}

TEST(PathDrawerTest, MissingOrBrokenFileLogsAndKeepsTheNodes) {
  // Three ways to be broken: valid JSON whose Pos is a number instead of an object, text cut off
  // in the middle, and an array where an object of nodes belongs. The null in the loop stands for
  // a file that was never written.
  const char* broken[] = {"{\"A\": {\"Pos\": 3}}", "{\"A\": ", "[1, 2]"};
  for (const char* text : {static_cast<const char*>(nullptr), broken[0], broken[1], broken[2]}) {
    DrawerInFolder f;
    if (text) WriteAll(f.File(), text);
    // Set before the load, so a LoadJson that cleared the list before it noticed the error would
    // fail the checks below.
    f.drawer.PathNodes = {{"Kept", eNodeType::Common, {}, {}}};
    test_support::LogCapture log;
    f.drawer.LoadJson();
    ASSERT_EQ(log.errors.size(), 1u) << (text ? text : "missing");
    if (!text) {
      EXPECT_EQ(log.errors[0], f.File() + " Not Exists");
    }
    ASSERT_EQ(f.drawer.PathNodes.size(), 1u);
    EXPECT_NE(f.drawer.GetPathNode("Kept"), nullptr);
    EXPECT_EQ(f.drawer.GetPathNode("Absent"), nullptr);
  }
}

TEST(PathDrawerTest, DuplicateKeyWritesNothing) {
  DrawerInFolder f;
  WriteAll(f.File(), kNodeFile);
  // The file is one JSON object keyed by node, so two nodes called Twice can't both be kept. They
  // differ in type, so neither could stand for the other.
  f.drawer.PathNodes = {{"Twice", eNodeType::Common, {}, {}}, {"Twice", eNodeType::Gate, {}, {}}};
  test_support::LogCapture log;
  EXPECT_FALSE(f.drawer.ToJson());
  EXPECT_EQ(log.errors.size(), 1u);
  // The earlier text must still be there: a refused write may not empty the file first.
  EXPECT_EQ(ReadAll(f.File()), kNodeFile);
}

TEST(PathDrawerTest, SvgDrawsOneAndTwoWayLinksInTheirColours) {
  PathDrawer d;
  d.ColorSingleConnectLine = {1, 0, 0, 1};
  d.ColorBothConnectLine = {0, 0, 1, 1};
  // A and B name each other, which makes one two-way link in blue (0, 0, 1). A names C but C names
  // nobody, which makes a one-way link in red (1, 0, 0).
  d.PathNodes = {{"A", eNodeType::Common, {0, 0, 0}, {"B", "C"}},
                 {"B", eNodeType::Common, {10, 0, 0}, {"A"}},
                 {"C", eNodeType::Common, {0, 0, 10}, {}}};
  const std::string svg = d.ToSvg();
  auto count = [&](const std::string& s) {
    size_t n = 0;
    for (size_t at = svg.find(s); at != std::string::npos; at = svg.find(s, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("stroke=\"#0000ff\""), 1u);  // A-B once, not twice
  EXPECT_EQ(count("stroke=\"#ff0000\""), 1u);  // A to C
  EXPECT_EQ(count("<text"), 3u);
}

}  // namespace
}  // namespace dogpark
