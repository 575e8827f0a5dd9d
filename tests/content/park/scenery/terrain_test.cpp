// The terrains, built as the game builds them: the five objects the renovation switches are
// there by name and show the first terrain; under every terrain nothing standing is where
// dogs walk or machines and facilities stand and every walk in use is paved; and the
// decorations the training park switches are six of each, start as a new park shows them
// and fence in the right plots.
#include "content/park/scenery/terrain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/park/park_map.h"
#include "content/park/scenery/park_layout.h"
#include "content/park/scenery/renovation_look.h"
#include "engine/core/runtime.h"
#include "engine/engine.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "meta/renovate/renovate_map.h"

namespace dogpark::content {
namespace {
using engine::SceneObject;
using scenery::kDecorationCount;
using scenery::Rect;
using scenery::Segment;

// A dog is about a unit and a half wide; nothing standing may come nearer its path's middle.
constexpr float kDogHalfWidth = 1.2f;

class TerrainTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    runtime = new engine::Runtime;
    engine::InstallEngine(*runtime);
    root = &SceneObject::Create("Terrain");
    terrains = new ParkTerrains(BuildTerrains(*root));
    decorations = &terrains->Decorations;
  }
  static void TearDownTestSuite() {
    delete terrains;
    delete runtime;
  }
  static engine::Runtime* runtime;
  static SceneObject* root;
  static ParkTerrains* terrains;
  static ParkDecorations* decorations;
  // Each terrain with what shows beside it at its renovation count.
  static std::vector<std::vector<SceneObject*>> Dressings() {
    std::vector<std::vector<SceneObject*>> out = {
        {terrains->ObjectTerrain_Level1},
        {terrains->ObjectTerrain_Level2, terrains->ObjectGate_Level2},
        {terrains->ObjectTerrain_Level3, terrains->ObjectGate_Level2, terrains->ObjectGate_Level3}};
    // The later renovations' dressing shows over the last terrain.
    for (SceneObject* over : terrains->Look->Dressings)
      if (over) {
        out.push_back(out[2]);
        out.back().push_back(over);
      }
    return out;
  }
};
ParkTerrains* TerrainTest::terrains = nullptr;
engine::Runtime* TerrainTest::runtime = nullptr;
SceneObject* TerrainTest::root = nullptr;
ParkDecorations* TerrainTest::decorations = nullptr;

// The ground footprint (x, z) of every piece under a group's holder of that name.
struct Piece {
  std::string path;
  Rect footprint;
};
std::vector<Piece> Pieces(const SceneObject& group, const char* holder) {
  std::vector<Piece> out;
  const SceneObject* h = group.Find(holder);
  if (!h) return out;
  std::vector<engine::MeshRenderer*> renderers;
  h->GetAllInChildren<engine::MeshRenderer>(renderers, true);
  for (engine::MeshRenderer* r : renderers) {
    engine::Bounds b;
    if (!r->WorldBounds(b)) continue;
    out.push_back({r->Owner().Path(), {{b.min.x, b.min.z}, {b.max.x, b.max.z}, ""}});
  }
  return out;
}

float DistanceToRect(glm::vec2 p, const Rect& r) {
  const glm::vec2 d = glm::max(glm::max(r.min - p, p - r.max), glm::vec2(0));
  return glm::length(d);
}

// The nearest a segment comes to a rectangle, to a tenth of a unit (far ones only roughly).
float SegmentToRect(const Segment& s, const Rect& r) {
  const Rect around{glm::min(s.a, s.b) - kDogHalfWidth, glm::max(s.a, s.b) + kDogHalfWidth, ""};
  if (!around.Overlaps(r)) return 1e9f;
  const float len = glm::distance(s.a, s.b);
  float best = 1e9f;
  for (float t = 0; t <= len; t += 0.1f)
    best = std::min(best, DistanceToRect(s.a + (s.b - s.a) * (t / len), r));
  return std::min(best, DistanceToRect(s.b, r));
}

// A group's standing pieces against the walks in use while it shows and the places it must
// leave clear; a tree group may stand on its own plot, which it gives up when that is built.
void ExpectClear(const SceneObject& group, int walksUpTo, const std::string& ownPlot) {
  const std::vector<Segment> walks = scenery::RouteSegments();
  const std::vector<Rect> reserved = scenery::ReservedAreas();
  int faults = 0;
  for (const Piece& p : Pieces(group, "Solids")) {
    for (const Segment& s : walks)
      if (s.piece <= walksUpTo && SegmentToRect(s, p.footprint) < kDogHalfWidth && ++faults < 20)
        ADD_FAILURE() << p.path << " stands on the walk " << s.from << "-" << s.to;
    for (const Rect& r : reserved)
      if (r.name != ownPlot && r.Overlaps(p.footprint) && ++faults < 20)
        ADD_FAILURE() << p.path << " stands on " << r.name << " at " << p.footprint.min.x << ","
                      << p.footprint.min.y;
  }
}

TEST_F(TerrainTest, NothingStandingIsInADogsWayOrWhereMachinesAndFacilitiesStand) {
  // The scenery stays for good: it keeps clear of every walk that will ever open.
  ExpectClear(*root->Find("Scenery"), kDecorationCount, "");
  for (const auto& dressing : Dressings())
    for (SceneObject* o : dressing) {
      SCOPED_TRACE(o->Name());
      ExpectClear(*o->Find("Scenery"), kDecorationCount, "");
    }
  for (int i = 0; i < kDecorationCount; ++i) {
    SCOPED_TRACE("decoration " + std::to_string(i));
    // A fence shows while facilities 0..i are built; later walks may still cross its line.
    ExpectClear(*decorations->FenceArounds[i], i, "");
    ExpectClear(*decorations->Trees[i], kDecorationCount, TheParkMap().Facilities[size_t(i)].Id);
    ExpectClear(*decorations->Roads[i], kDecorationCount, "");
  }
}

// The lawn's own dressing lies flat but would show through a facility's floor, or on a pad a
// machine stands on: it keeps off every reserved place.
TEST_F(TerrainTest, TheLawnsFlatDressingKeepsOffPlotsAndPads) {
  const std::vector<Rect> reserved = scenery::ReservedAreas();
  for (const auto& dressing : Dressings()) {
    int faults = 0;
    for (const Piece& p : Pieces(*dressing[0]->Find("Scenery"), "Ground")) {
      const std::string name = p.path.substr(p.path.rfind('/') + 1);
      if (name != "SandPatch" && name != "SandVerge" && name != "Daisies" && name != "Tuft") continue;
      for (const Rect& r : reserved)
        if (r.Overlaps(p.footprint) && ++faults < 10)
          ADD_FAILURE() << p.path << " lies on " << r.name << " at " << p.footprint.min.x << ","
                        << p.footprint.min.y;
    }
  }
}

// The gate areas are dressed apart from the terrains: what they stand must not run into
// the terrain's own planters and trees that show with them.
TEST_F(TerrainTest, TheGateAreasStandClearOfTheTerrainsTheyShowWith) {
  for (const auto& dressing : Dressings()) {
    const std::vector<Piece> terrain = Pieces(*dressing[0]->Find("Scenery"), "Solids");
    for (size_t k = 1; k < dressing.size(); ++k) {
      int faults = 0;
      for (const Piece& a : Pieces(*dressing[k]->Find("Scenery"), "Solids"))
        for (const Piece& b : terrain)
          if (a.footprint.Overlaps(b.footprint) && ++faults < 10)
            ADD_FAILURE() << a.path << " runs into " << b.path << " at " << b.footprint.min.x << ","
                          << b.footprint.min.y;
    }
  }
}

TEST_F(TerrainTest, EveryWalkInUseIsPavedByTheScenery) {
  // With facilities 0..k built, every point of each walk they use lies on paving of the
  // scenery or of a road piece up to k (within a piece's footprint, which is loose for a
  // slanting path but fails where nothing was laid).
  for (const auto& dressing : Dressings()) {
    SCOPED_TRACE(dressing.front()->Name());
    std::vector<Piece> lasting = Pieces(*root->Find("Scenery"), "Ground");
    for (SceneObject* o : dressing) {
      const std::vector<Piece> own = Pieces(*o->Find("Scenery"), "Ground");
      lasting.insert(lasting.end(), own.begin(), own.end());
    }
    for (int k = 0; k < kDecorationCount; ++k) {
      std::vector<Piece> paving = lasting;
      for (int j = 0; j <= k; ++j) {
        std::vector<Piece> more = Pieces(*decorations->Roads[size_t(j)], "Ground");
        paving.insert(paving.end(), more.begin(), more.end());
      }
      for (const Segment& s : scenery::RouteSegments()) {
        if (s.piece > k) continue;
        const float len = glm::distance(s.a, s.b);
        for (float t = 0; t <= len; t += 1) {
          const glm::vec2 p = s.a + (s.b - s.a) * (t / len);
          const bool paved = std::any_of(paving.begin(), paving.end(), [&](const Piece& piece) {
            return piece.footprint.Contains(p) && piece.path.find("Land") == std::string::npos;
          });
          if (!paved) {
            ADD_FAILURE() << "with " << k + 1 << " facilities the walk " << s.from << "-" << s.to
                          << " is bare at " << p.x << "," << p.y;
            break;
          }
        }
      }
    }
  }
}

TEST_F(TerrainTest, TheFiveObjectsTheRenovationSwitchesAreNamedAndShowTheFirstTerrain) {
  const struct {
    SceneObject* object;
    const char* name;
    bool shown;
  } rows[] = {{terrains->ObjectTerrain_Level1, "ObjectTerrain_Level1", true},
              {terrains->ObjectTerrain_Level2, "ObjectTerrain_Level2", false},
              {terrains->ObjectGate_Level2, "ObjectGate_Level2", false},
              {terrains->ObjectTerrain_Level3, "ObjectTerrain_Level3", false},
              {terrains->ObjectGate_Level3, "ObjectGate_Level3", false}};
  for (const auto& row : rows) {
    ASSERT_NE(row.object, nullptr) << row.name;
    EXPECT_EQ(root->Find(row.name), row.object) << row.name;
    EXPECT_EQ(row.object->ActiveSelf(), row.shown) << row.name;
    // Each holds merged scenery of its own.
    std::vector<engine::MeshRenderer*> drawn;
    row.object->GetAllInChildren<engine::MeshRenderer>(drawn, true);
    EXPECT_GT(drawn.size(), 0u) << row.name;
  }
}

// The merged meshes under an object's scenery: none until it has been merged.
int MergedBatches(const SceneObject& object) {
  const SceneObject* scenery = object.Find("Scenery");
  int batches = 0;
  for (size_t i = 0; i < scenery->ChildCount(); ++i)
    batches += scenery->Child(i)->Name().rfind("StaticBatch", 0) == 0;
  return batches;
}

// A terrain built hidden holds only its pieces until it first shows: then it is merged and
// gets its land, as one built shown has from the start.
TEST(TerrainMerging, AHiddenTerrainIsMergedWhenItFirstShows) {
  engine::Runtime runtime;
  engine::InstallEngine(runtime);
  SceneObject& root = SceneObject::Create("Terrain");
  ParkTerrains terrains = BuildTerrains(root);
  EXPECT_GT(MergedBatches(*terrains.ObjectTerrain_Level1), 0);
  EXPECT_NE(terrains.ObjectTerrain_Level1->Find("Land"), nullptr);
  SceneObject& later = *terrains.ObjectTerrain_Level2;
  EXPECT_EQ(MergedBatches(later), 0);
  EXPECT_EQ(later.Find("Land"), nullptr);
  later.SetActive(true);
  const int batches = MergedBatches(later);
  EXPECT_GT(batches, 0);
  EXPECT_NE(later.Find("Land"), nullptr);
  later.SetActive(false);
  later.SetActive(true);
  EXPECT_EQ(MergedBatches(later), batches) << "merged once";
}

// A park built after renovations shows their terrain from the start, and merges only what
// shows: a terrain hidden at once would hold its merged meshes for nothing.
TEST(TerrainMerging, AParkBuiltAfterRenovationsMergesOnlyWhatShows) {
  for (const int renovations : {1, 5}) {
    SCOPED_TRACE(renovations);
    engine::Runtime runtime;
    engine::InstallEngine(runtime);
    ParkTerrains t = BuildTerrains(SceneObject::Create("Terrain"), renovations);
    const RenovateMap m = RenovateMapAfter(renovations);
    const std::pair<SceneObject*, bool> objects[] = {{t.ObjectTerrain_Level1, m.Terrain_Level1},
                                                     {t.ObjectTerrain_Level2, m.Terrain_Level2},
                                                     {t.ObjectGate_Level2, m.Gate_Level2},
                                                     {t.ObjectTerrain_Level3, m.Terrain_Level3},
                                                     {t.ObjectGate_Level3, m.Gate_Level3}};
    for (const auto& [object, shown] : objects) {
      EXPECT_EQ(object->ActiveInHierarchy(), shown) << object->Name();
      EXPECT_EQ(MergedBatches(*object) > 0, shown) << object->Name();
    }
    for (SceneObject* over : t.Look->Dressings)
      if (over) {
        EXPECT_EQ(MergedBatches(*over), 0) << over->Name() << " is merged when it first shows";
      }
  }
}

TEST_F(TerrainTest, DecorationsAreSixOfEachAndStartAsForANewPark) {
  ASSERT_EQ(decorations->FenceArounds.size(), size_t(kDecorationCount));
  ASSERT_EQ(decorations->Roads.size(), size_t(kDecorationCount));
  ASSERT_EQ(decorations->Trees.size(), size_t(kDecorationCount));
  for (int i = 0; i < kDecorationCount; ++i) {
    EXPECT_EQ(decorations->FenceArounds[i]->ActiveSelf(), i == 0) << i;
    EXPECT_EQ(decorations->Roads[i]->ActiveSelf(), i == 0) << i;
    EXPECT_EQ(decorations->Trees[i]->ActiveSelf(), i > 0) << i;
  }
}

// Whether p lies inside the ring that a fence's lines make when their gaps are closed.
bool Inside(const std::vector<std::vector<glm::vec2>>& lines, glm::vec2 p) {
  std::vector<glm::vec2> ring;
  for (const auto& line : lines) ring.insert(ring.end(), line.begin(), line.end());
  bool in = false;
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
    if ((ring[i].y > p.y) != (ring[j].y > p.y) &&
        p.x < (ring[j].x - ring[i].x) * (p.y - ring[i].y) / (ring[j].y - ring[i].y) + ring[i].x)
      in = !in;
  return in;
}

TEST_F(TerrainTest, EachFenceEnclosesTheBuiltPlotsAndTheirTrucksAndNoOthers) {
  const ParkMap& m = TheParkMap();
  for (int k = 0; k < kDecorationCount; ++k) {
    const auto lines = scenery::FenceLines(k);
    for (size_t f = 0; f < m.Facilities.size(); ++f) {
      const FacilityPlot& plot = m.Facilities[f];
      const glm::vec2 h = plot.Ground.Size / 2.0f, c{plot.Ground.Centre.x, plot.Ground.Centre.z};
      for (glm::vec2 corner : {c - h, c + h, c + glm::vec2{h.x, -h.y}, c + glm::vec2{-h.x, h.y}})
        EXPECT_EQ(Inside(lines, corner), int(f) <= k) << "fence " << k << ", plot " << plot.Id;
    }
    // Walks into built plots, and the trucks' walks, are inside; the arrival stays outside.
    for (const Segment& s : scenery::RouteSegments()) {
      if (s.piece < 0 || s.piece > k) continue;
      EXPECT_TRUE(Inside(lines, (s.a + s.b) / 2.0f)) << "fence " << k << ", walk " << s.from << "-" << s.to;
    }
    EXPECT_FALSE(Inside(lines, {m.GateChoice.x, m.GateChoice.z})) << "fence " << k;
  }
}

}  // namespace
}  // namespace dogpark::content
