#include "content/park/scenery/terrain.h"
#include "content/park/park_facing.h"
#include "content/park/park_map.h"

#include <functional>
#include <string>
#include <utility>

#include "content/park/scenery/park_grounds.h"
#include "content/park/scenery/park_layout.h"
#include "content/park/scenery/renovation_dressing.h"
#include "content/park/scenery/renovation_look.h"
#include "content/park/scenery/scenery_dresser.h"
#include "content/park/scenery/scenery_kit.h"
#include "content/park/scenery/terrain_style.h"
#include "content/park/scenery/world.h"
#include "engine/core/runtime.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "meta/renovate/renovate_map.h"

namespace dogpark::content {
using engine::SceneObject;
using namespace scenery;

namespace {

// Regions of merged scenery: small enough that what is out of view is skipped, large
// enough that a frame makes a few dozen calls.
constexpr float kRegion = 48;

// One decoration group, merged on its own so that hiding it hides its meshes.
SceneObject& Decoration(SceneObject& parent, const std::string& name, const SceneryKit& kit, int index,
                        void (*build)(Dresser&, const SceneryKit&, int), bool shown) {
  SceneObject& group = SceneObject::Create(name, &parent);
  Dresser d(group);
  build(d, kit, index);
  const ParkFacing f = TheParkFacing();
  d.Merge(kRegion, f.toCamera, f.toSun);
  group.SetActive(shown);
  return group;
}

}  // namespace

namespace {

void MergeAll(Dresser& d) {
  const ParkFacing f = TheParkFacing();
  d.Merge(kRegion, f.toCamera, f.toSun);
}

// Runs its work the first time its object shows. A terrain's merged meshes weigh far more
// than its pieces, and a park shows only one terrain at a time and most never show them
// all: a terrain built hidden is merged when it first shows, as seen and lit at the build.
class FinishWhenShown : public engine::Component {
 public:
  std::function<void()> finish;
  void OnEnable() override {
    if (finish) std::exchange(finish, {})();
  }
};

// Merges now if the object shows, else when it first does.
void MergeWhenShown(SceneObject& object, Dresser d, std::function<void()> then = {}) {
  const ParkFacing f = TheParkFacing();
  auto finish = [d, f, then = std::move(then)]() mutable {
    d.Merge(kRegion, f.toCamera, f.toSun);
    if (then) then();
  };
  if (object.ActiveInHierarchy())
    finish();
  else
    object.Add<FinishWhenShown>().finish = std::move(finish);
}

// One terrain: the town and the planting merged, then the land and the water, each a
// single plane always in view: not merged, so that the region they would fall in does not
// count as always in view; and made last, so they are drawn last and only where nothing
// covers them.
SceneObject& Terrain(SceneObject& parent, const char* name, const SceneryKit& kit, const ResortKit& extra,
                     TerrainStyle style, bool shown,
                     const std::function<void(const Dresser&)>& dressOver = {}) {
  SceneObject& terrain = SceneObject::Create(name, &parent);
  Dresser d(SceneObject::Create("Scenery", &terrain));
  BuildWorld(d, kit, extra, style);
  BuildParkPlanting(d, kit, extra, style);
  if (dressOver) dressOver(d);
  terrain.SetActive(shown);
  MergeWhenShown(terrain, d, [&terrain, style] {
    Dresser land(SceneObject::Create("Land", &terrain));
    BuildLand(land, style);
  });
  return terrain;
}

SceneObject& GateArea(SceneObject& parent, const char* name, const SceneryKit& kit, const ResortKit& extra,
                      int level, bool shown) {
  SceneObject& area = SceneObject::Create(name, &parent);
  Dresser d(SceneObject::Create("Scenery", &area));
  BuildGateArea(d, kit, extra, level);
  area.SetActive(shown);
  MergeWhenShown(area, d);
  return area;
}

}  // namespace

ParkTerrains BuildTerrains(SceneObject& parent, int renovations) {
  const RenovateMap shown = RenovateMapAfter(renovations);
  const SceneryKit kit;
  const ResortKit extra;
  Dresser d(SceneObject::Create("Scenery", &parent));
  BuildParkGrounds(d, kit);
  MergeAll(d);

  // As the training park shows them for a new park: only the first facility is built.
  ParkTerrains out;
  ParkDecorations& decorations = out.Decorations;
  for (int i = 0; i < kDecorationCount; ++i) {
    const std::string n = std::to_string(i);
    decorations.FenceArounds.push_back(
        &Decoration(parent, "FenceAround" + n, kit, i, BuildFenceAround, i == 0));
    decorations.Roads.push_back(&Decoration(parent, "Road" + n, kit, i, BuildRoadPiece, i == 0));
    decorations.Trees.push_back(&Decoration(parent, "Tree" + n, kit, i, BuildTreeGroup, i > 0));
  }
  out.ObjectTerrain_Level1 =
      &Terrain(parent, "ObjectTerrain_Level1", kit, extra, TerrainStyle::Meadow, shown.Terrain_Level1);
  out.ObjectTerrain_Level2 =
      &Terrain(parent, "ObjectTerrain_Level2", kit, extra, TerrainStyle::GardenTown, shown.Terrain_Level2);
  out.ObjectGate_Level2 = &GateArea(parent, "ObjectGate_Level2", kit, extra, 2, shown.Gate_Level2);
  // The later renovations keep the resort and dress it over, each in its own way.
  SceneObject& looks = SceneObject::Create("ObjectTerrain_Renovations", &parent);
  RenovationLook& look = looks.Add<RenovationLook>();
  out.Look = &look;
  const std::pair<int, RenovationDressing> dressings[] = {{3, RenovationDressing::GrandPark},
                                                          {4, RenovationDressing::Festival},
                                                          {5, RenovationDressing::RoyalPalace}};
  out.ObjectTerrain_Level3 =
      &Terrain(parent, "ObjectTerrain_Level3", kit, extra, TerrainStyle::Seaside, shown.Terrain_Level3,
               [&](const Dresser& resort) {
                 for (const auto& [count, which] : dressings) {
                   SceneObject& group = SceneObject::Create("Renovation" + std::to_string(count), &looks);
                   Dresser over(SceneObject::Create("Scenery", &group));
                   BuildRenovationDressing(over, resort, kit, extra, which);
                   group.SetActive(false);
                   MergeWhenShown(group, over);
                   look.Dressings[size_t(count)] = &group;
                 }
               });
  out.ObjectGate_Level3 = &GateArea(parent, "ObjectGate_Level3", kit, extra, 3, shown.Gate_Level3);
  return out;
}

}  // namespace dogpark::content
