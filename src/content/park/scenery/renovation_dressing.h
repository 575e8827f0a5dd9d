#pragma once
// The dressing of the renovations that keep the resort's terrain, so that each reads as a
// new place at first sight. The grand park relays the walks and the gate squares in marble
// and adds fountains, formal beds and banners; the festival (at dusk, by its light) strings
// lanterns along the lamps and the squares and lets fireworks burst over the water; the
// royal palace rolls a red carpet inside the gates, lays gold stone where the lines queue,
// crowns the lamps and raises purple standards.
#include "content/park/scenery/scenery_dresser.h"
#include "content/park/scenery/scenery_kit.h"
#include "content/park/scenery/terrain_style.h"

namespace dogpark::content::scenery {

enum class RenovationDressing { GrandPark, Festival, RoyalPalace };

// Dresses d; terrain is the resort's own scenery, which nothing here may stand in.
void BuildRenovationDressing(Dresser& d, const Dresser& terrain, const SceneryKit& kit,
                             const ResortKit& extra, RenovationDressing which);

}  // namespace dogpark::content::scenery
