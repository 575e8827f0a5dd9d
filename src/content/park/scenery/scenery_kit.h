#pragma once
// The pieces the park's scenery is dressed with: trees of several kinds, bushes, flower
// beds, benches, lamps, hedges, fences, houses and farm things. Each piece is a mesh built
// once and shared by every copy; the terrain merges the copies into region meshes, so a
// piece's triangle count is paid per copy in view. Keep them lean: at the park's zoom a
// unit is about ten pixels, and what is smaller than a pixel is wasted.
//
// Pieces stand on their local origin and face +z unless said otherwise.
#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "engine/graphics/mesh.h"

namespace dogpark::content::scenery {

using MeshPtr = std::shared_ptr<const engine::Mesh>;

enum class TreeKind { Round, Pine, Blossom, Birch, Autumn, Poplar, Bush, Count };
enum class HouseKind { Cottage, Hipped, Townhouse, Shop, Bungalow, Tall, Count };

struct SceneryKit {
  SceneryKit();

  std::array<MeshPtr, size_t(TreeKind::Count)> trees;
  // Houses in four wall-and-roof colourings each; a house faces +z (its door), about
  // 9 units wide and 8 deep.
  static constexpr int kHouseColourings = 4;
  std::array<std::array<MeshPtr, kHouseColourings>, size_t(HouseKind::Count)> houses;
  MeshPtr barn, silo, hayBale;
  MeshPtr bench;                          // 2.7 long along x, the seat facing +z
  MeshPtr lamp;                           // 3.8 tall
  MeshPtr bollard;                        // a short post for the water's edge
  MeshPtr flowerBed;                      // round, 1.7 across
  std::array<MeshPtr, 3> flowerPlanters;  // 4 long along x, three colourings
  MeshPtr picnicTable;
  MeshPtr goal;  // a football goal, its mouth facing +z
  MeshPtr boat;  // a rowing boat along z, floating on its origin
  MeshPtr tuft;  // a flat darker patch of grass, 3 across

  const MeshPtr& Tree(TreeKind kind) const { return trees[size_t(kind)]; }
  const MeshPtr& House(HouseKind kind, int colouring) const {
    return houses[size_t(kind)][size_t(colouring % kHouseColourings)];
  }
};

// A hedge along +z of the given length, its ends rounded off.
MeshPtr HedgeMesh(float length);

// A park fence along +z of the given length: posts at most postSpacing apart with a post at
// each end, and two rails.
MeshPtr FenceMesh(float length, float postSpacing = 3.5f);

// A box with sharp edges but only the faces that can be seen: the bottom is left out.
void AddBlock(engine::Mesh& mesh, glm::vec3 size, glm::u8vec4 colour, const glm::mat4& at);

}  // namespace dogpark::content::scenery
