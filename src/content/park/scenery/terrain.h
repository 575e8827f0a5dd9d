#pragma once
// The first terrain: a sunny meadow park by a river, with the town around it. Everything the
// camera can reach is dressed: grass in two tones, the paths dogs walk with their kerbs, the
// gate squares and the station square, the road with its bridge, the shore and the pier, the
// helipad, fences, hedges, trees, flowers, benches and lamps, and streets of houses, fields
// and greens out to beyond the camera's bounds.
//
// What the machines and facilities are is built elsewhere; their places in the park plan are
// left clear and paved or grassed as they need. The scenery never changes once built and is
// merged into a few meshes per region of ground, except the decorations that the training
// park shows and hides, which are merged per decoration.
#include "content/park/park_decorations.h"

namespace engine {
class SceneObject;
}

namespace dogpark::content {

// Builds the terrain under parent. The decorations start as the training park shows them for
// a new park: the first fence line, the first road piece, and every tree group but the first.
ParkDecorations BuildTerrain(engine::SceneObject& parent);

}  // namespace dogpark::content
