#pragma once
// The park's three terrains: a sunny meadow park by a river with its farming town, a garden
// town of flower fields and hedged gardens, and a seaside resort of beaches, palms and
// hotels; and the dressing round the gates that the later two add. Everything the camera
// can reach is dressed in each, out to beyond the camera's bounds.
//
// The park's plan is the same under all three: the lawn, the paths dogs walk, the gate and
// station squares, the truck pads, the helipad and the pier are built once and always show,
// as do the decorations the training park shows and hides. Each terrain brings the rest:
// the land, the lawn's pattern, the edging over the lasting paths' and the squares' kerbs,
// the town round the park and the planting and dressing inside it. The scenery never changes
// once built and is merged into a few meshes per region of ground, except the decorations,
// which are merged per decoration.
#include "content/park/park_decorations.h"

namespace engine {
class SceneObject;
}

namespace dogpark::content {
class RenovationLook;

// The objects the renovation switches, named as the scene holds them.
struct ParkTerrains {
  engine::SceneObject* ObjectTerrain_Level1 = nullptr;
  engine::SceneObject* ObjectTerrain_Level2 = nullptr;
  engine::SceneObject* ObjectGate_Level2 = nullptr;
  engine::SceneObject* ObjectTerrain_Level3 = nullptr;
  engine::SceneObject* ObjectGate_Level3 = nullptr;
  // The dressing and light of the renovations past the second, over the last terrain; it
  // follows the count once it is told where to read it.
  RenovationLook* Look = nullptr;
  ParkDecorations Decorations;
};

// Builds the terrains under parent, showing those of the given renovation count, so that a
// hidden terrain is never merged only to be hidden. The decorations start as the training
// park shows them for a new park: the first fence line, the first road piece, and every tree
// group but the first.
ParkTerrains BuildTerrains(engine::SceneObject& parent, int renovations = 0);

}  // namespace dogpark::content
