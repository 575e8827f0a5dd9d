#pragma once
// The park's own grounds: the mown lawn, the paths dogs always walk, the gate squares, the
// station square, the truck pads, the helipad, the pier, and the benches, lamps, flower beds,
// hedges and trees between them; and the decorations that the training park shows and hides
// as facilities are built.
#include "content/park/park_decorations.h"
#include "content/park/scenery/scenery_dresser.h"
#include "content/park/scenery/scenery_kit.h"

namespace dogpark::content::scenery {

void BuildParkGrounds(Dresser& d, const SceneryKit& kit);

// Fills the three decoration groups of one index: the fence line for facilities 0..index
// built, the walk to facility index, and the tree group standing on its plot.
void BuildFenceAround(Dresser& d, const SceneryKit& kit, int index);
void BuildRoadPiece(Dresser& d, const SceneryKit& kit, int index);
void BuildTreeGroup(Dresser& d, const SceneryKit& kit, int index);

}  // namespace dogpark::content::scenery
