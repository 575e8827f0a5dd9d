#pragma once
// The park's own grounds: the mown lawn, the paths dogs always walk, the gate squares, the
// station square, the truck pads, the helipad, the pier, and the benches, lamps, flower beds,
// hedges and trees between them; and the decorations that the training park shows and hides
// as facilities are built.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "content/park/park_decorations.h"
#include "content/park/scenery/park_layout.h"
#include "content/park/scenery/scenery_dresser.h"
#include "content/park/scenery/scenery_kit.h"
#include "content/park/scenery/terrain_style.h"

namespace dogpark::content::scenery {

// The plan's ground, the same under every terrain: paths, squares, pads, helipad, pier.
void BuildParkGrounds(Dresser& d, const SceneryKit& kit);
// The lawn's stripes and the planting between the paths, in the terrain's style.
void BuildParkPlanting(Dresser& d, const SceneryKit& kit, const ResortKit& extra, TerrainStyle style);
// The dressing round the gates' lines that the later renovations add, level 2 or 3: it
// stands off the square, so every gate looks right and works with or without it, and keeps
// clear of the terrains' own planters and trees.
void BuildGateArea(Dresser& d, const SceneryKit& kit, const ResortKit& extra, int level);

// The paved squares in front of the gates, where the lines queue, and behind them, where
// dogs cross to the walk from the second junction to the fifth.
struct GateSquareAreas {
  Rect outer, inner;
};
GateSquareAreas GateSquareRects();

// Where the lamps along the walks of one road piece stand (-1: the lasting walks), on both
// sides where the ground is free.
std::vector<glm::vec2> WalkLampSpots(int piece);

// Lays a second surface over each lasting path, made as PathMesh would lay that path: a
// terrain's or a renovation's own paving.
using PathMaker = std::function<MeshPtr(glm::vec2 a, glm::vec2 b, float width, bool roundA, bool roundB)>;
void PaveLastingPaths(Dresser& d, const char* name, const PathMaker& make);

// Fills the three decoration groups of one index: the fence line for facilities 0..index
// built, the walk to facility index, and the tree group standing on its plot.
void BuildFenceAround(Dresser& d, const SceneryKit& kit, int index);
void BuildRoadPiece(Dresser& d, const SceneryKit& kit, int index);
void BuildTreeGroup(Dresser& d, const SceneryKit& kit, int index);

}  // namespace dogpark::content::scenery
