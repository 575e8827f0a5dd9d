#pragma once
// The dressing of the renovations that keep the resort's terrain: each lays its own paving
// over the lasting walks and stands its own pieces beside them, so that every renovation
// reads as a new place at first sight. The grand park polishes the resort with marble
// walks, fountains and banners; the festival strings lanterns between the lamps, pools
// their light on the lawn and lets fireworks burst over the bay; the royal palace rolls red
// carpets down the walks, crowns the lamps and raises purple standards.
#include "content/park/scenery/scenery_dresser.h"
#include "content/park/scenery/scenery_kit.h"
#include "content/park/scenery/terrain_style.h"

namespace dogpark::content::scenery {

enum class RenovationDressing { GrandPark, Festival, RoyalPalace };

// Dresses d; terrain is the resort's own scenery, which nothing here may stand in.
void BuildRenovationDressing(Dresser& d, const Dresser& terrain, const SceneryKit& kit,
                             const ResortKit& extra, RenovationDressing which);

}  // namespace dogpark::content::scenery
