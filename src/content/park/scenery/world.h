#pragma once
// The land around the park: the ground itself, the river with its banks and boats, the
// main road and its bridge, the town's streets and the blocks between them (houses, farms,
// orchards, woods, greens), and the far bank. It reaches well past what the camera can see
// at its widest, so no edge of the world ever shows.
#include <glm/glm.hpp>

#include "content/park/scenery/scenery_dresser.h"
#include "content/park/scenery/scenery_kit.h"
#include "content/park/scenery/terrain_style.h"

namespace dogpark::content::scenery {

// Lines of the world that the park's own dressing lines up with.
namespace world {
inline constexpr glm::vec2 kMin{-300, -400}, kMax{650, 500};  // the car runs from z = -380 to 375
inline constexpr float kNorthShore = -100;                    // the park's bank of the river
inline constexpr float kSouthShore = -160;                    // the far bank
inline constexpr float kPromenadeEnd = -92;                   // the shore walk runs from the water to here
inline constexpr float kRoadWest = 140.5f;                    // the main road, wide enough for the car's lane
inline constexpr float kRoadEast = 156;
inline constexpr float kSidewalk = 3.5f;
inline constexpr float kWestRoadX = -30;     // the street the station's cars leave by
inline constexpr float kNorthStreetZ = 160;  // the first street north of the station
}  // namespace world

// The ground that is never drawn merged: the land and the water, each one big plane.
void BuildLand(Dresser& d, TerrainStyle style);

// Everything else outside the park's own grounds, dressed in the terrain's style.
void BuildWorld(Dresser& d, const SceneryKit& kit, const ResortKit& extra, TerrainStyle style);

}  // namespace dogpark::content::scenery
