#pragma once
// The park's own grounds: the mown lawn, the paths dogs always walk, the gate squares, the
// station square, the truck pads, the helipad, the pier, and the benches, lamps, flower beds,
// hedges and trees between them; and the decorations that the training park shows and hides
// as facilities are built.
#include "content/park/park_decorations.h"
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

// Fills the three decoration groups of one index: the fence line for facilities 0..index
// built, the walk to facility index, and the tree group standing on its plot.
void BuildFenceAround(Dresser& d, const SceneryKit& kit, int index);
void BuildRoadPiece(Dresser& d, const SceneryKit& kit, int index);
void BuildTreeGroup(Dresser& d, const SceneryKit& kit, int index);

}  // namespace dogpark::content::scenery
