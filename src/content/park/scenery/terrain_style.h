#pragma once
// The three terrains share the park's plan and differ in their dressing: the meadow park
// by a river with its farming town, a garden town of flower fields, hedged gardens and
// glasshouses, and a seaside resort of beaches, palms, pools and hotels. The pieces only
// the later two use live here, next to the scenery kit that all three share.
#include <array>

#include "content/park/scenery/scenery_kit.h"

namespace dogpark::content::scenery {

enum class TerrainStyle { Meadow, GardenTown, Seaside };

// The land's grass and the mown stripes over it: the garden town's is lusher, the resort's
// sun-bleached; what grows in gardens and greens keeps the meadow's tones.
struct GrassTones {
  glm::u8vec4 grass, stripe;
};
GrassTones Grass(TerrainStyle style);

struct ResortKit {
  ResortKit();

  MeshPtr palm;                     // about 7 tall, its fronds leaning a little to +x
  std::array<MeshPtr, 3> parasol;   // a beach parasol in three stripes of colour, 2.6 across
  MeshPtr lounger;                  // a sun lounger along z, its back at -z
  std::array<MeshPtr, 3> beachHut;  // 3 wide, its door facing +z
  MeshPtr glasshouse;               // 10 long along x, 6 deep
  MeshPtr topiary;                  // a clipped cone of box in a pot
  MeshPtr lighthouse;               // striped, 14 tall
  MeshPtr sailboat;                 // along z, floating on its origin
  MeshPtr flagPost;                 // a post with a pennant, 5 tall
  MeshPtr sandPatch;                // flat, about 5.5 across, lying a little above the lawn
  MeshPtr sandTuft;                 // a flat sandy patch in the lawn, 3 across
  MeshPtr shells;                   // a scatter of shells and a starfish, about 1.6 across
  MeshPtr boxBall;                  // a clipped ball of box, 1.5 across
  MeshPtr rosePost;                 // a post with a climbing rose, 2.4 tall
};

}  // namespace dogpark::content::scenery
