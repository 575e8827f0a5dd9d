/*
 * Models the pieces that the garden town and the resort add to the shared scenery, and picks each
 * terrain's grass colours. Every piece has a private builder that starts an empty mesh, adds
 * simple solids and flat shapes in the piece's own coordinates, and returns it; the builders share
 * only the colour constants. The ResortKit constructor runs them all once, and the scenery code
 * then places the finished meshes many times over with its own position, turn and scale. A piece
 * therefore has to stand on or around its own origin, with y up.
 */
#include "content/park/scenery/terrain_style.h"

#include <cmath>
#include <memory>

#include "content/park/scenery/scenery_ground.h"
#include "content/park/scenery/scenery_palette.h"
#include "engine/graphics/shapes.h"

namespace dogpark::content::scenery {
using engine::Mesh;
using engine::Shade;
namespace shapes = engine::shapes;
namespace pal = prop_palette;
using shapes::Paint;
using shapes::Place;

namespace {

constexpr glm::u8vec4 kPalmLeaf = engine::Rgb(0x4DB85A);
constexpr glm::u8vec4 kPalmTrunk = engine::Rgb(0xB98A5E);
constexpr glm::u8vec4 kCanvas = engine::Rgb(0xFFF8EA);
// Pieces pick these by index: 0 also colours the lighthouse bands and the pennant, 1 the lounger's
// back and a sail, so reordering them recolours more than the parasols and huts.
constexpr glm::u8vec4 kStripes[3] = {engine::Rgb(0xF0645A), engine::Rgb(0x4FB4E8), engine::Rgb(0xF7C948)};
constexpr glm::u8vec4 kGlass = engine::Rgb(0xC9EEF2);

MeshPtr Palm() {
  auto m = std::make_shared<Mesh>();
  // A trunk that leans as it rises, in rings.
  for (int i = 0; i < 6; ++i) {
    // Rings start 1.1 apart but are 1.15 tall, so each runs 0.05 into the next and the sideways
    // steps of the lean leave no gap.
    const float y = 1.1f * float(i);
    shapes::Add(*m, shapes::Cylinder{.radius = 0.34f - 0.03f * float(i), .height = 1.15f, .sides = 6},
                Shade(kPalmTrunk, i % 2 ? -0.08f : 0.0f), Place({0.05f * y * y / 6, y, 0}));
  }
  // Six rings at 1.1 end at 6.6, and 0.05 * 36 / 6 puts the crown 0.3 towards +x, just past the
  // last ring's 0.25. A change to the ring count or spacing has to be carried over here by hand.
  const glm::vec3 top{0.05f * 36 / 6, 6.6f, 0};
  for (int i = 0; i < 7; ++i) {
    const float yaw = 360.0f / 7 * float(i);
    // The right-hand Place acts first: it tips the frond by 24 degrees and moves it 1.25 out along
    // z. The left one then turns it about the trunk's top, so all seven droop outwards alike.
    shapes::Add(*m, shapes::Sphere{.radii = {0.6f, 0.16f, 1.6f}, .sides = 6, .rings = 3},
                Paint(Shade(kPalmLeaf, -0.15f), kPalmLeaf),
                Place(top, {0, yaw, 0}) * Place({0, -0.4f, 1.25f}, {24, 0, 0}));
  }
  shapes::Add(*m, shapes::Sphere{.radii = glm::vec3(0.45f), .sides = 6, .rings = 3}, Shade(kPalmTrunk, -0.2f),
              Place(top));
  return m;
}

MeshPtr Parasol(glm::u8vec4 colour) {
  auto m = std::make_shared<Mesh>();
  shapes::Add(*m, shapes::Cylinder{.radius = 0.07f, .height = 2.4f, .sides = 5}, kCanvas);
  // The canopy starts at 2.1, below the pole's end at 2.4, so the pole's tip is hidden inside the
  // cone.
  shapes::Add(*m, shapes::Cone{.radius = 1.3f, .height = 0.55f, .sides = 8},
              Paint(colour, Shade(colour, 0.15f)), Place({0, 2.1f, 0}));
  return m;
}

MeshPtr Lounger() {
  auto m = std::make_shared<Mesh>();
  AddBlock(*m, {0.8f, 0.35f, 1.6f}, kCanvas, Place({0, 0, 0.3f}));
  AddBlock(*m, {0.8f, 0.15f, 0.8f}, kStripes[1], Place({0, 0.35f, -0.7f}, {-35, 0, 0}));
  return m;
}

MeshPtr BeachHut(glm::u8vec4 colour) {
  auto m = std::make_shared<Mesh>();
  AddBlock(*m, {3, 2.6f, 2.6f}, colour, glm::mat4(1));
  // The bands are 0.02 larger than the hut's 2.6, so they stand 0.01 proud of the front and back
  // walls; at equal size the faces would coincide and flicker.
  for (float x : {-1.0f, 0.0f, 1.0f}) AddBlock(*m, {0.35f, 2.62f, 2.62f}, kCanvas, Place({x, 0, 0}));
  AddBlock(*m, {0.9f, 1.8f, 0.1f}, pal::kDoor, Place({0, 0, 1.3f}));
  AddBlock(*m, {3.4f, 0.3f, 1.8f}, Shade(colour, -0.2f), Place({0, 2.8f, 0.5f}, {20, 0, 0}));
  AddBlock(*m, {3.4f, 0.3f, 1.8f}, Shade(colour, -0.1f), Place({0, 2.8f, -0.5f}, {-20, 0, 0}));
  return m;
}

MeshPtr Glasshouse() {
  auto m = std::make_shared<Mesh>();
  AddBlock(*m, {10, 0.5f, 6}, pal::kPaper, glm::mat4(1));
  AddBlock(*m, {9.6f, 2.6f, 5.6f}, kGlass, Place({0, 0.5f, 0}));
  AddBlock(*m, {10.2f, 0.2f, 3.4f}, Shade(kGlass, -0.08f), Place({0, 3.4f, 1.4f}, {28, 0, 0}));
  AddBlock(*m, {10.2f, 0.2f, 3.4f}, Shade(kGlass, 0.05f), Place({0, 3.4f, -1.4f}, {-28, 0, 0}));
  // Five ribs, at -4.8, -2.4, 0, 2.4 and 4.8. The bound of 4.9 leaves room for rounding in the
  // repeated additions, which could otherwise drop the last rib.
  for (float x = -4.8f; x <= 4.9f; x += 2.4f)
    AddBlock(*m, {0.14f, 3.1f, 5.7f}, pal::kPaper, Place({x, 0.5f, 0}));
  // Four beds, each centred midway between two ribs; the bound has the same slack.
  for (float x = -3.6f; x <= 3.7f; x += 2.4f)
    AddBlock(*m, {1.4f, 0.6f, 4.6f}, pal::kLeaf, Place({x, 0.5f, 0}));
  return m;
}

MeshPtr Topiary() {
  auto m = std::make_shared<Mesh>();
  shapes::Add(*m, shapes::Cylinder{.radius = 0.55f, .topRadius = 0.7f, .height = 0.8f, .sides = 8},
              pal::kRoofRed);
  shapes::Add(*m, shapes::Cone{.radius = 0.85f, .height = 2.6f, .sides = 8},
              Paint(pal::kLeafDark, pal::kLeaf), Place({0, 0.8f, 0}));
  return m;
}

MeshPtr Lighthouse() {
  auto m = std::make_shared<Mesh>();
  AddBlock(*m, {5, 1, 5}, pal::kStone, glm::mat4(1));
  // Each band's top radius is the next one's bottom radius (1.48 for the first two), so the tower
  // tapers without steps. Five bands of 2.2 on the 1-high base end at 12, the height written out
  // for the lantern below.
  for (int i = 0; i < 5; ++i) {
    const float y = 1 + 2.2f * float(i);
    shapes::Add(*m,
                shapes::Cylinder{.radius = 1.6f - 0.12f * float(i),
                                 .topRadius = 1.48f - 0.12f * float(i),
                                 .height = 2.2f,
                                 .sides = 10},
                i % 2 ? kStripes[0] : kCanvas, Place({0, y, 0}));
  }
  shapes::Add(*m, shapes::Cylinder{.radius = 1.0f, .height = 1.3f, .sides = 10}, engine::Rgb(0xFFE9A8),
              Place({0, 12, 0}));
  shapes::Add(*m, shapes::Cone{.radius = 1.3f, .height = 1.2f, .sides = 10}, kStripes[0],
              Place({0, 13.3f, 0}));
  return m;
}

MeshPtr Sailboat() {
  auto m = std::make_shared<Mesh>();
  shapes::Add(*m, shapes::Sphere{.radii = {1.1f, 0.5f, 3.2f}, .sides = 8, .rings = 3}, kCanvas);
  shapes::Add(*m, shapes::Cylinder{.radius = 0.08f, .height = 6, .sides = 5}, pal::kWood,
              Place({0, 0.2f, 0.3f}));
  // Each sail is added twice with its corners in opposite order, so it has a face towards either
  // side. The 0.1-wide top edge makes it nearly a triangle.
  auto sail = [&](float z0, float z1, float top, glm::u8vec4 c) {
    AddQuad(*m, {0, 0.9f, z0}, {0, 0.9f, z1}, {0, top, z0 + 0.2f}, {0, top, z0 + 0.1f}, c);
    AddQuad(*m, {0, 0.9f, z1}, {0, 0.9f, z0}, {0, top, z0 + 0.1f}, {0, top, z0 + 0.2f}, c);
  };
  sail(0.3f, -2.4f, 6.0f, kCanvas);
  sail(0.5f, 2.6f, 5.2f, kStripes[1]);
  return m;
}

MeshPtr FlagPost() {
  auto m = std::make_shared<Mesh>();
  shapes::Add(*m, shapes::Cylinder{.radius = 0.09f, .height = 5, .sides = 6}, pal::kPaper);
  // The last two corners coincide, which folds the quad into a triangular pennant pointing to +z;
  // the second quad is its reverse side.
  AddQuad(*m, {0, 4.9f, 0}, {0, 3.9f, 0}, {0, 4.4f, 1.8f}, {0, 4.4f, 1.8f}, kStripes[0]);
  AddQuad(*m, {0, 3.9f, 0}, {0, 4.9f, 0}, {0, 4.4f, 1.8f}, {0, 4.4f, 1.8f}, kStripes[0]);
  return m;
}

MeshPtr SandPatch() {
  auto m = std::make_shared<Mesh>();
  // Two offset discs read as a drift of sand rather than a coin.
  shapes::Add(*m, shapes::Disc{.radius = 2.6f, .sides = 9}, pal::kSand);
  shapes::Add(*m, shapes::Disc{.radius = 1.7f, .sides = 8}, pal::kSand, Place({1.6f, 0, 1.1f}));
  // Raised by 0.004 because its colour differs from the disc beneath and level faces would
  // flicker. The two larger discs share a colour, so they can overlap at one height.
  shapes::Add(*m, shapes::Disc{.radius = 1.4f, .sides = 7}, Shade(pal::kSand, 0.06f),
              Place({-0.6f, 0.004f, -0.3f}));
  return m;
}

MeshPtr SandTuft() {
  auto m = std::make_shared<Mesh>();
  shapes::Add(*m, shapes::Disc{.radius = 1.5f, .sides = 6}, Shade(pal::kSand, -0.04f));
  return m;
}

MeshPtr Shells() {
  auto m = std::make_shared<Mesh>();
  const glm::u8vec4 tones[] = {engine::Rgb(0xFFC9B8), kCanvas, engine::Rgb(0xF7A8C4)};
  const glm::vec2 at[] = {{0.5f, 0.2f}, {-0.4f, 0.5f}, {0.1f, -0.5f}};
  // Turned by 0, 50 and 100 degrees so that the three equal shapes don't look lined up.
  for (int i = 0; i < 3; ++i)
    shapes::Add(*m, shapes::Sphere{.radii = {0.32f, 0.16f, 0.28f}, .sides = 6, .rings = 2}, tones[i],
                Place({at[i].x, 0, at[i].y}, {0, 50.0f * float(i), 0}));
  // A starfish: five short arms.
  for (int i = 0; i < 5; ++i)
    shapes::Add(*m, shapes::Sphere{.radii = {0.12f, 0.08f, 0.38f}, .sides = 4, .rings = 2},
                engine::Rgb(0xF28A3C),
                Place({-0.5f, 0.02f, -0.3f}, {0, 72.0f * float(i), 0}) * Place({0, 0, 0.28f}));
  return m;
}

MeshPtr BoxBall() {
  auto m = std::make_shared<Mesh>();
  shapes::Add(*m, shapes::Cylinder{.radius = 0.45f, .topRadius = 0.55f, .height = 0.5f, .sides = 8},
              engine::Rgb(0xC7764F));
  shapes::Add(*m, shapes::Sphere{.radii = glm::vec3(0.75f), .sides = 8, .rings = 4},
              Paint(pal::kLeafDark, pal::kLeaf), Place({0, 1.15f, 0}));
  return m;
}

MeshPtr RosePost() {
  auto m = std::make_shared<Mesh>();
  AddBlock(*m, {0.2f, 2.4f, 0.2f}, pal::kPaper, glm::mat4(1));
  for (int i = 0; i < 3; ++i)
    shapes::Add(*m, shapes::Sphere{.radii = {0.45f, 0.4f, 0.45f}, .sides = 6, .rings = 2},
                Paint(pal::kLeafDark, pal::kLeaf),
                Place({i == 1 ? 0.15f : -0.1f, 0.7f + 0.6f * float(i), 0}));
  const glm::vec3 roses[] = {
      {0.35f, 0.9f, 0.25f}, {-0.3f, 1.4f, 0.3f}, {0.3f, 1.9f, -0.2f}, {0, 2.3f, 0.25f}};
  for (const glm::vec3& r : roses)
    shapes::Add(*m, shapes::Sphere{.radii = glm::vec3(0.2f), .sides = 4, .rings = 2}, pal::kFlowerPink,
                Place(r));
  return m;
}

}  // namespace

GrassTones Grass(TerrainStyle style) {
  // There is no default case, so compilers that check enum switches can point out a style added
  // without tones. Meadow leaves the switch for the palette's own grass below.
  switch (style) {
    case TerrainStyle::GardenTown:
      return {engine::Rgb(0x6FC65C), engine::Rgb(0x5DB552)};
    case TerrainStyle::Seaside:
      return {engine::Rgb(0xB2D97A), engine::Rgb(0xA2CC6C)};
    case TerrainStyle::Meadow:
      break;
  }
  return {pal::kGrass, pal::kGrassDark};
}

// The scenery code picks a parasol or hut by scaling a hash by 3 or taking a remainder by 3, so a
// change in the number of variants has to be matched there.
ResortKit::ResortKit()
    : palm(Palm()),
      parasol{Parasol(kStripes[0]), Parasol(kStripes[1]), Parasol(kStripes[2])},
      lounger(Lounger()),
      beachHut{BeachHut(kStripes[0]), BeachHut(kStripes[1]), BeachHut(engine::Rgb(0x7FD1AE))},
      glasshouse(Glasshouse()),
      topiary(Topiary()),
      lighthouse(Lighthouse()),
      sailboat(Sailboat()),
      flagPost(FlagPost()),
      sandPatch(SandPatch()),
      sandTuft(SandTuft()),
      shells(Shells()),
      boxBall(BoxBall()),
      rosePost(RosePost()) {}

}  // namespace dogpark::content::scenery
