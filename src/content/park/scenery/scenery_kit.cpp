/*
 * Builds the park's scenery pieces from code alone: trees, houses, farm things and street
 * furniture, each a mesh of plain coloured triangles. The SceneryKit constructor runs the
 * builders, and each of these starts an empty mesh with NewMesh, appends parts to it and returns
 * it. Parts come in two sorts: solids from the shapes library, and crisp flat faces that go
 * through AddFace, directly or by way of blocks, roofs, windows and trunks. AddFace reads the
 * outside of a face from the order of its corners, so its callers must keep them
 * counter-clockwise. Hedges and fences are built on request, because their length varies.
 */
#include "content/park/scenery/scenery_kit.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// Builders need a mesh they can write to; once the result is stored as a MeshPtr it is const, so
// the copies that share it cannot alter it.
std::shared_ptr<Mesh> NewMesh() { return std::make_shared<Mesh>(); }

// One flat-shaded triangle fan or quad straight into a mesh, for the few pieces the kit's
// solids would round off (roofs that must look crisp).
void AddFace(Mesh& m, std::initializer_list<glm::vec3> corners, glm::u8vec4 colour, const glm::mat4& at) {
  // The corners are transformed first and the normal is taken from the result, so a turned or
  // unevenly scaled face still gets a true one. The first three corners alone set it: they must
  // not lie on one line, and any others must lie in their plane.
  std::vector<glm::vec3> p;
  for (glm::vec3 c : corners) p.push_back(glm::vec3(at * glm::vec4(c, 1)));
  glm::vec3 n = glm::normalize(glm::cross(p[1] - p[0], p[2] - p[0]));
  const uint32_t base = uint32_t(m.vertices.size());
  // Each face gets vertices of its own, even where it shares corners with a neighbour, since a
  // shared vertex could hold only one normal and the edge would lose its crispness.
  for (glm::vec3 q : p) m.vertices.push_back({q, n, colour, {0, 0}});
  // The fan joins corner 0 to each following pair, so the outline must be convex. A quad added to
  // a mesh of 20 vertices gives triangles 20, 21, 22 and 20, 22, 23.
  for (uint32_t i = 1; i + 1 < p.size(); ++i)
    m.indices.insert(m.indices.end(), {base, base + i, base + i + 1});
}

// A four-sided roof over a w x d rectangle (centred), its apex height above the eaves.
void AddHipRoof(Mesh& m, float w, float d, float height, float ridge, glm::u8vec4 colour,
                const glm::mat4& at) {
  // The ridge argument is a full length along x, capped at 0.9 of the half width so that the end
  // slopes keep a slant; r is half of it. For w 9.7 and ridge 2.975 the cap is 4.365, so r is
  // 1.4875. With ridge 0 both ends fall together and the roof is a pyramid, as on the fence posts.
  const float x = w / 2, z = d / 2, r = std::min(ridge, x * 0.9f) / 2;
  const glm::vec3 a{-x, 0, -z}, b{x, 0, -z}, c{x, 0, z}, e{-x, 0, z};
  const glm::vec3 left{-r, height, 0}, right{r, height, 0};
  // Counter-clockwise seen from outside, so each face's normal points out.
  AddFace(m, {e, c, right, left}, colour, at);                 // +z
  AddFace(m, {b, a, left, right}, Shade(colour, -0.08f), at);  // -z
  AddFace(m, {c, b, right}, Shade(colour, -0.04f), at);        // +x
  AddFace(m, {a, e, left}, Shade(colour, -0.04f), at);         // -x
  m.Changed();
}

// A roof of two slopes along z over a house of half-width x, its ridge at rise above the
// eaves: flat faces, which keep crisp under the sun's shadow where a rounded solid would not.
void AddGableRoof(Mesh& m, float halfWidth, float depth, float rise, glm::u8vec4 colour,
                  const glm::mat4& at) {
  const float over = 0.6f, t = 0.4f;
  // The overhang continues the slope past the wall, so its edge must drop by d for the roof to
  // pass exactly through the wall's top. With half width 4 and rise 2.8, d is 0.42: the slope
  // falls from 2.8 at the ridge to 0 at x 4 and -0.42 at x 4.6. The half width must not be zero.
  const float x = halfWidth + over, d = rise * over / halfWidth, z = depth / 2 + over, r = rise;
  const glm::u8vec4 edge = Shade(colour, -0.25f);
  AddFace(m, {{-x, -d, z}, {0, r, z}, {0, r, -z}, {-x, -d, -z}}, colour, at);
  AddFace(m, {{x, -d, -z}, {0, r, -z}, {0, r, z}, {x, -d, z}}, Shade(colour, -0.05f), at);
  // The eaves' vertical edges, t high, give the roof its visible thickness. No underside is built.
  AddFace(m, {{-x, -d - t, -z}, {-x, -d - t, z}, {-x, -d, z}, {-x, -d, -z}}, edge, at);
  AddFace(m, {{x, -d - t, z}, {x, -d - t, -z}, {x, -d, -z}, {x, -d, z}}, edge, at);
  for (float s : {1.0f, -1.0f}) {
    const float zz = s * z;
    // The roof's thickness at each end, wound to face out of that end.
    if (s > 0) {
      AddFace(m, {{-x, -d - t, zz}, {0, r - t, zz}, {0, r, zz}, {-x, -d, zz}}, edge, at);
      AddFace(m, {{0, r - t, zz}, {x, -d - t, zz}, {x, -d, zz}, {0, r, zz}}, edge, at);
    } else {
      AddFace(m, {{-x, -d, zz}, {0, r, zz}, {0, r - t, zz}, {-x, -d - t, zz}}, edge, at);
      AddFace(m, {{0, r, zz}, {x, -d, zz}, {x, -d - t, zz}, {0, r - t, zz}}, edge, at);
    }
  }
  m.Changed();
}

// A window on a wall facing +z, its bottom middle at the origin: a white frame around a pane, two
// flat quads just proud of the wall (at the park's zoom a wall's depth is under a pixel).
void AddWindow(Mesh& m, glm::vec2 size, const glm::mat4& bottom) {
  // The given matrix marks the middle of the pane's bottom edge, while the quads below are laid
  // out around their centre, hence the lift by half the height. The frame reaches 0.16 past the
  // pane, so it also hangs 0.16 below that point.
  const glm::mat4 at = bottom * Place({0, size.y / 2, 0});
  const glm::vec2 f = size / 2.0f + 0.16f, g = size / 2.0f;
  // Frame and pane stand at 0.05 and 0.08 from the wall. The steps between wall, frame and pane
  // keep them from sharing a plane, where they would flicker through one another.
  AddFace(m, {{-f.x, -f.y, 0.05f}, {f.x, -f.y, 0.05f}, {f.x, f.y, 0.05f}, {-f.x, f.y, 0.05f}}, pal::kPaper,
          at);
  AddFace(m, {{-g.x, -g.y, 0.08f}, {g.x, -g.y, 0.08f}, {g.x, g.y, 0.08f}, {-g.x, g.y, 0.08f}}, pal::kGlass,
          at);
  // A sill catches the sun below the pane.
  AddFace(m, {{-f.x, -f.y, 0.05f}, {-f.x, -f.y, 0.3f}, {f.x, -f.y, 0.3f}, {f.x, -f.y, 0.05f}}, pal::kPaper,
          at);
}

// Only HippedHouse reads the trim; doors and windows take their colours straight from the palette.
struct HouseColours {
  glm::u8vec4 wall, roof, trim;
};

// Picks a wall and a roof for colouring c, shifted by the kind so that different kinds do not
// start on the same pair. The step of 3 shares no factor with 4, so the four colourings of a kind
// get four different roofs, in another order than the walls. For Hipped (k 1) and c 2 the wall is
// entry 3, sky, and the roof is entry 8 % 4 = 0, red. c must not be negative, or the index would
// be too.
HouseColours Colouring(HouseKind kind, int c) {
  const glm::u8vec4 walls[] = {pal::kWallCream, pal::kWallPeach, pal::kWallMint, pal::kWallSky};
  const glm::u8vec4 roofs[] = {pal::kRoofRed, pal::kRoofBlue, pal::kRoofYellow, pal::kRoofGreen};
  const int k = int(kind);
  return {walls[(c + k) % 4], roofs[(c * 3 + k + 1) % 4], pal::kPaper};
}

// Windows along a wall of the given width facing +z at height y, one per bay.
void WindowRow(Mesh& m, float width, int count, float y, glm::vec2 size, const glm::mat4& wall) {
  for (int i = 0; i < count; ++i) {
    // Each window sits in the middle of its bay: a width of 8 with two windows puts them at x -2
    // and 2. A count of 0 adds nothing.
    const float x = count == 1 ? 0 : -width / 2 + width * (float(i) + 0.5f) / float(count);
    AddWindow(m, size, wall * Place({x, y, 0}));
  }
}

// A front door with a small porch roof.
void AddDoor(Mesh& m, float z, float x, const glm::mat4& at) {
  // z is the wall's plane. The door is centred on it, so half its 0.2 depth shows; the porch roof
  // and the step reach slightly into the wall, which leaves no gap behind them.
  AddBlock(m, {1.4f, 2.3f, 0.2f}, pal::kDoor, at * Place({x, 0, z}));
  AddBlock(m, {2.0f, 0.2f, 0.9f}, pal::kPaper, at * Place({x, 2.45f, z + 0.35f}));
  AddBlock(m, {2.0f, 0.25f, 1.0f}, pal::kStone, at * Place({x, 0, z + 0.45f}));
}

// A house with walls and gables in one piece and a pitched roof over them.
std::shared_ptr<Mesh> GableHouse(glm::vec3 size, float rise, int floors, HouseColours col) {
  auto m = NewMesh();
  const float hw = size.x / 2, h = size.y, hd = size.z / 2;
  // The gables stop just under the roof's surface, so the two never meet in one plane.
  const float tuck = 0.2f;
  AddBlock(*m, size, col.wall, glm::mat4(1));
  for (float z : {hd, -hd}) {
    const float s = z > 0 ? 1.0f : -1.0f;
    // The gable's base corners swap sides with s, so the back triangle is wound to face -z just as
    // the front one faces +z.
    AddFace(*m, {{-hw * s, h, z}, {hw * s, h, z}, {0, h + rise - tuck, z}}, col.wall, glm::mat4(1));
  }
  AddGableRoof(*m, hw, size.z, rise, col.roof, Place({0, h, 0}));
  // Chimney on the left slope.
  AddBlock(*m, {0.9f, rise + 1.2f, 0.9f}, Shade(col.roof, -0.25f), Place({-hw * 0.45f, h, -hd * 0.4f}));
  const float storey = h / float(floors);
  for (int f = 0; f < floors; ++f) {
    // The bottom of this storey's windows, 0.42 of the way up it. A townhouse of 6.6 with two
    // floors has storeys of 3.3, so its panes start at about 1.39 and 4.69, and the upper ones end
    // at 5.89, under the eaves.
    const float y = storey * float(f) + storey * 0.42f;
    const bool ground = f == 0;
    // Front: a door beside one window on the ground floor, two windows above.
    const glm::mat4 front = Place({0, 0, hd});
    if (ground) {
      // The window takes the +x half of the front because the door stands in the -x half.
      AddWindow(*m, {1.3f, 1.2f}, front * Place({hw * 0.45f, y, 0}));
    } else {
      WindowRow(*m, size.x, 2, y, {1.3f, 1.2f}, front);
    }
    WindowRow(*m, size.x, 2, y, {1.3f, 1.2f}, Place({0, 0, -hd}, {0, 180, 0}));
    // Windows face +z in their own space, so a turn of 90 degrees about y sends them out of the +x
    // wall, -90 out of the -x wall and 180 out of the back.
    WindowRow(*m, size.z, 1, y, {1.2f, 1.2f}, Place({hw, 0, 0}, {0, 90, 0}));
    WindowRow(*m, size.z, 1, y, {1.2f, 1.2f}, Place({-hw, 0, 0}, {0, -90, 0}));
  }
  AddDoor(*m, hd, -hw * 0.4f, glm::mat4(1));
  return m;
}

void AddWalls(Mesh& m, glm::vec3 size, glm::u8vec4 colour) { AddBlock(m, size, colour, glm::mat4(1)); }

// A house with a four-sided roof.
std::shared_ptr<Mesh> HippedHouse(glm::vec3 size, float rise, HouseColours col) {
  auto m = NewMesh();
  const float hw = size.x / 2, h = size.y, hd = size.z / 2;
  AddWalls(*m, size, col.wall);
  // The trim band straddles the wall's top, from h - 0.15 to h + 0.15, and the roof starts on its
  // upper edge. Change one height and the other must follow, or a gap opens. The eaves reach 0.6
  // past the walls and the band 0.25, so the roof overhangs both.
  AddBlock(*m, {size.x + 0.5f, 0.3f, size.z + 0.5f}, col.trim, Place({0, h - 0.15f, 0}));
  AddHipRoof(*m, size.x + 1.2f, size.z + 1.2f, rise, size.x * 0.35f, col.roof, Place({0, h + 0.15f, 0}));
  const float y = h * 0.45f;
  AddWindow(*m, {1.5f, 1.3f}, Place({hw * 0.5f, y, hd}));
  WindowRow(*m, size.x, 2, y, {1.4f, 1.3f}, Place({0, 0, -hd}, {0, 180, 0}));
  WindowRow(*m, size.z, 2, y, {1.3f, 1.3f}, Place({hw, 0, 0}, {0, 90, 0}));
  WindowRow(*m, size.z, 1, y, {1.3f, 1.3f}, Place({-hw, 0, 0}, {0, -90, 0}));
  AddDoor(*m, hd, -hw * 0.35f, glm::mat4(1));
  return m;
}

// A corner shop: a flat roof with a parapet, a big window and a striped awning.
std::shared_ptr<Mesh> Shop(HouseColours col) {
  auto m = NewMesh();
  const glm::vec3 size{9, 4.6f, 8};
  const float hw = size.x / 2, hd = size.z / 2;
  AddWalls(*m, size, col.wall);
  AddBlock(*m, {size.x + 0.4f, 0.6f, size.z + 0.4f}, col.roof, Place({0, size.y, 0}));
  AddBlock(*m, {size.x - 0.6f, 0.2f, size.z - 0.6f}, pal::kStone, Place({0, size.y + 0.3f, 0}));
  // With hw at 4.5 the window spans x from -1.2 to 3.8 and the door from -3.6 to -2.2, which
  // leaves a unit of wall between them. These numbers are tied to the fixed size above.
  AddBlock(*m, {5.0f, 2.2f, 0.16f}, pal::kGlass, Place({hw - 3.2f, 0.8f, hd}));
  AddBlock(*m, {1.4f, 2.4f, 0.2f}, pal::kDoor, Place({-hw + 1.6f, 0, hd}));
  // The awning: five stripes sloping out over the window.
  for (int i = 0; i < 6; ++i)
    AddBlock(*m, {size.x / 6 + 0.02f, 0.15f, 1.8f}, i % 2 ? pal::kPaper : col.roof,
             Place({-hw + size.x / 6 * (float(i) + 0.5f), 3.4f, hd + 0.8f}, {18, 0, 0}));
  WindowRow(*m, size.x, 2, 2.2f, {1.5f, 1.3f}, Place({0, 0, -hd}, {0, 180, 0}));
  WindowRow(*m, size.z, 2, 2.2f, {1.3f, 1.3f}, Place({hw, 0, 0}, {0, 90, 0}));
  return m;
}

// A small block of flats: three storeys of ribbon windows and a flat roof, for the far
// streets only.
std::shared_ptr<Mesh> Flats(HouseColours col) {
  auto m = NewMesh();
  const glm::vec3 size{10, 9.5f, 8};
  const float hw = size.x / 2, hd = size.z / 2;
  AddWalls(*m, size, col.wall);
  AddBlock(*m, {size.x + 0.4f, 0.5f, size.z + 0.4f}, col.roof, Place({0, size.y, 0}));
  for (int f = 0; f < 3; ++f) {
    // The panes start at 1.2, 4.2 and 7.2 and the top row ends at 8.5, a unit below the roof slab.
    // The step of 3 is not derived from the height, so a change of size.y needs a change here.
    const float y = 1.2f + 3.0f * float(f);
    AddWindow(*m, {size.x - 2.4f, 1.3f}, Place({0, y, hd}));
    AddWindow(*m, {size.x - 2.4f, 1.3f}, Place({0, y, -hd}, {0, 180, 0}));
    AddWindow(*m, {size.z - 2.4f, 1.3f}, Place({hw, y, 0}, {0, 90, 0}));
    AddWindow(*m, {size.z - 2.4f, 1.3f}, Place({-hw, y, 0}, {0, -90, 0}));
  }
  // The ribbon window reaches x -3.8 and the door spans -3.9 to -2.5, so the two overlap. The
  // extra 0.1 puts the door's face 0.2 from the wall, in front of the pane at 0.08.
  AddDoor(*m, hd + 0.1f, -hw + 1.8f, glm::mat4(1));
  return m;
}

// A tapering four-sided trunk, open at both ends: its top is inside the leaves.
void AddTrunk(Mesh& m, float radius, float height, glm::u8vec4 colour) {
  const float r = radius, t = radius * 0.7f;
  // The radius runs to the corners, which start at 45 degrees so that the sides face along x and
  // z. Growing angles turn from +x towards +z, clockwise seen from above, which is why b1 comes
  // before b0 in the face below.
  for (int i = 0; i < 4; ++i) {
    const float a0 = glm::radians(45.0f + 90.0f * float(i)), a1 = glm::radians(135.0f + 90.0f * float(i));
    const glm::vec3 b0{std::cos(a0) * r, 0, std::sin(a0) * r}, b1{std::cos(a1) * r, 0, std::sin(a1) * r};
    const glm::vec3 t0{std::cos(a0) * t, height, std::sin(a0) * t},
        t1{std::cos(a1) * t, height, std::sin(a1) * t};
    AddFace(m, {b1, b0, t0, t1}, colour, glm::mat4(1));
  }
  m.Changed();
}

// Shared by the round, blossom and autumn trees, which differ only in their two tones. The crown's
// lowest point is at 3.7 - 1.85 = 1.85, so the trunk's open top at 2.4 is hidden; a higher crown
// needs a taller trunk.
std::shared_ptr<Mesh> RoundTree(glm::u8vec4 dark, glm::u8vec4 light) {
  auto m = NewMesh();
  AddTrunk(*m, 0.38f, 2.4f, pal::kBark);
  shapes::Add(*m, shapes::Sphere{.radii = {2.1f, 1.85f, 2.1f}, .sides = 8, .rings = 4}, Paint(dark, light),
              Place({0, 3.7f, 0}));
  shapes::Add(*m, shapes::Sphere{.radii = glm::vec3(1.3f), .sides = 6, .rings = 3}, Paint(dark, light),
              Place({1.25f, 3.0f, 0.9f}));
  return m;
}

std::shared_ptr<Mesh> Pine() {
  auto m = NewMesh();
  AddTrunk(*m, 0.32f, 1.4f, pal::kBark);
  float y = 1.0f, r = 2.1f, h = 2.7f;
  // Three cones shrink as they climb: bases at 1.0, 2.3 and 3.6, radii of about 2.1, 1.55 and
  // 1.15. Each starts below the tip of the one beneath, so no gap shows. The turn of 22 degrees is
  // about half of an eight-sided cone's 45 degree facet, which sets the edges of neighbouring
  // tiers apart.
  for (int i = 0; i < 3; ++i) {
    shapes::Add(*m, shapes::Cone{.radius = r, .height = h, .sides = 8}, Paint(pal::kPineDark, pal::kPine),
                Place({0, y, 0}, {0, float(i) * 22, 0}));
    y += 1.3f;
    r *= 0.74f;
    h *= 0.85f;
  }
  return m;
}

std::shared_ptr<Mesh> Birch() {
  auto m = NewMesh();
  AddTrunk(*m, 0.24f, 3.4f, pal::kBirch);
  // The bark marks take their turn from their height, 36, 76 and 108 degrees, so their corners do
  // not line up. At 0.5 wide they stand out from the trunk, whose sides are about 0.34 at the
  // foot.
  for (float y : {0.9f, 1.9f, 2.7f})
    AddBlock(*m, {0.5f, 0.14f, 0.5f}, pal::kInk, Place({0, y, 0}, {0, y * 40, 0}, {1, 1, 1}));
  shapes::Add(*m, shapes::Sphere{.radii = {1.5f, 2.2f, 1.5f}, .sides = 7, .rings = 4},
              Paint(pal::kLeaf, engine::Rgb(0xB5E07A)), Place({0, 4.5f, 0}));
  return m;
}

std::shared_ptr<Mesh> Poplar() {
  auto m = NewMesh();
  AddTrunk(*m, 0.3f, 1.6f, pal::kBark);
  // The crown spans heights 1.0 to 8.2, so the trunk's top at 1.6 lies inside it.
  shapes::Add(*m, shapes::Sphere{.radii = {1.35f, 3.6f, 1.35f}, .sides = 7, .rings = 5},
              Paint(pal::kLeafDark, pal::kLeafLight), Place({0, 4.6f, 0}));
  return m;
}

std::shared_ptr<Mesh> Bush() {
  auto m = NewMesh();
  // Both balls sink a little below the ground, by 0.3 and 0.2, so the bush meets the grass without
  // a gap and needs no trunk.
  shapes::Add(*m, shapes::Sphere{.radii = {1.3f, 1.0f, 1.2f}, .sides = 7, .rings = 3},
              Paint(pal::kLeafDark, pal::kLeaf), Place({0, 0.7f, 0}));
  shapes::Add(*m, shapes::Sphere{.radii = {0.9f, 0.75f, 0.9f}, .sides = 6, .rings = 3},
              Paint(pal::kLeafDark, pal::kLeafLight), Place({0.9f, 0.55f, 0.5f}));
  return m;
}

std::shared_ptr<Mesh> FlowerBed() {
  auto m = NewMesh();
  shapes::Add(*m, shapes::Cylinder{.radius = 1.7f, .topRadius = 1.6f, .height = 0.35f, .sides = 9},
              pal::kSoil);
  shapes::Add(*m, shapes::Sphere{.radii = {1.35f, 0.45f, 1.35f}, .sides = 7, .rings = 2}, pal::kLeaf,
              Place({0, 0.35f, 0}));
  const glm::u8vec4 blooms[] = {pal::kFlowerPink, pal::kRoofYellow, pal::kFlowerWhite, pal::kFlowerViolet,
                                pal::kRoofRed};
  for (int i = 0; i < 8; ++i) {
    // A sunflower spiral keeps the blooms apart without a grid.
    const float a = float(i) * 2.4f, r = 0.25f + 0.13f * float(i);
    // The blooms move out from 0.25 to 1.16 and down from 0.72 to 0.44, following the curve of the
    // leaf mound so that each still pokes out of it. Five colours serve eight blooms, so the first
    // three come round again.
    shapes::Add(*m, shapes::Sphere{.radii = {0.34f, 0.28f, 0.34f}, .sides = 4, .rings = 2}, blooms[i % 5],
                Place({std::cos(a) * r, 0.72f - 0.04f * float(i), std::sin(a) * r}));
  }
  return m;
}

std::shared_ptr<Mesh> FlowerPlanter(glm::u8vec4 a, glm::u8vec4 b) {
  auto m = NewMesh();
  AddBlock(*m, {4.0f, 0.6f, 1.3f}, pal::kWood, glm::mat4(1));
  shapes::Add(*m, shapes::Sphere{.radii = {1.9f, 0.4f, 0.55f}, .sides = 7, .rings = 2}, pal::kLeaf,
              Place({0, 0.6f, 0}));
  // From -x to +x the colours run b, a, white, a, b, white, while odd and even blooms stand on
  // opposite sides of the middle line.
  for (int i = 0; i < 6; ++i)
    shapes::Add(*m, shapes::Sphere{.radii = glm::vec3(0.32f), .sides = 4, .rings = 2},
                i % 3 == 2 ? pal::kFlowerWhite : (i % 2 ? a : b),
                Place({-1.55f + 0.62f * float(i), 0.95f, i % 2 ? 0.2f : -0.2f}));
  return m;
}

std::shared_ptr<Mesh> Bench() {
  auto m = NewMesh();
  for (float x : {-1.1f, 1.1f}) {
    AddBlock(*m, {0.18f, 0.55f, 0.65f}, pal::kIron, Place({x, 0, 0}));
    // The back's posts lean 8 degrees away from the seat, and the two slats below take the same
    // tilt so that they lie along them.
    AddBlock(*m, {0.18f, 1.0f, 0.16f}, pal::kIron, Place({x, 0.4f, -0.3f}, {-8, 0, 0}));
  }
  AddBlock(*m, {2.8f, 0.16f, 0.75f}, pal::kWood, Place({0, 0.55f, 0}));
  for (float y : {0.9f, 1.2f})
    AddBlock(*m, {2.8f, 0.2f, 0.12f}, pal::kWood, Place({0, y, -0.36f}, {-8, 0, 0}));
  return m;
}

std::shared_ptr<Mesh> Lamp() {
  auto m = NewMesh();
  AddBlock(*m, {0.5f, 0.35f, 0.5f}, pal::kInk, glm::mat4(1));
  AddBlock(*m, {0.16f, 3.2f, 0.16f}, pal::kInk, Place({0, 0.35f, 0}));
  shapes::Add(*m, shapes::Sphere{.radii = glm::vec3(0.38f), .sides = 6, .rings = 3}, pal::kLamp,
              Place({0, 3.55f, 0}));
  shapes::Add(*m, shapes::Cone{.radius = 0.45f, .height = 0.35f, .sides = 6}, pal::kInk, Place({0, 3.8f, 0}));
  return m;
}

std::shared_ptr<Mesh> Bollard() {
  auto m = NewMesh();
  shapes::Add(*m,
              shapes::Cylinder{.radius = 0.3f,
                               .topRadius = 0.26f,
                               .height = 0.8f,
                               .sides = 6,
                               .rimRadius = 0.1f,
                               .rimSegments = 1},
              pal::kInk);
  return m;
}

std::shared_ptr<Mesh> PicnicTable() {
  auto m = NewMesh();
  AddBlock(*m, {3.0f, 0.16f, 1.4f}, pal::kWood, Place({0, 1.0f, 0}));
  for (float x : {-1.1f, 1.1f}) AddBlock(*m, {0.2f, 1.0f, 0.2f}, Shade(pal::kWood, -0.2f), Place({x, 0, 0}));
  for (float z : {-1.15f, 1.15f}) {
    AddBlock(*m, {3.0f, 0.14f, 0.5f}, pal::kWood, Place({0, 0.55f, z}));
    for (float x : {-1.1f, 1.1f})
      AddBlock(*m, {0.18f, 0.55f, 0.18f}, Shade(pal::kWood, -0.2f), Place({x, 0, z}));
  }
  return m;
}

std::shared_ptr<Mesh> Goal() {
  auto m = NewMesh();
  for (float x : {-3.5f, 3.5f}) AddBlock(*m, {0.3f, 2.4f, 0.3f}, pal::kPaper, Place({x, 0, 0}));
  // The bar's 7.3 is the 7 between the posts' centres plus one post's thickness, which makes its
  // ends flush with their outer faces.
  AddBlock(*m, {7.3f, 0.3f, 0.3f}, pal::kPaper, Place({0, 2.4f, 0}));
  AddBlock(*m, {7.0f, 2.2f, 0.08f}, engine::Rgb(0xE6EEF2), Place({0, 0, -1.4f}, {-30, 0, 0}));
  return m;
}

std::shared_ptr<Mesh> Boat() {
  auto m = NewMesh();
  const glm::vec2 hull[] = {{0, -2.4f},    {0.9f, -1.6f},  {1.05f, 0.4f}, {0.7f, 2.0f},
                            {-0.7f, 2.0f}, {-1.05f, 0.4f}, {-0.9f, -1.6f}};
  // The outline lies in x-z (its y taken as z), turned flat and lifted so it floats.
  shapes::Add(*m, shapes::Extrusion{.outline = hull, .depth = 0.8f, .bevel = 0.2f},
              Paint(pal::kPaper, pal::kRoofRed), Place({0, 0.2f, 0}, {90, 0, 0}));
  AddBlock(*m, {1.7f, 0.12f, 0.5f}, pal::kWood, Place({0, 0.55f, 0.3f}));
  return m;
}

std::shared_ptr<Mesh> Barn() {
  auto m = NewMesh();
  const float hw = 6, h = 5, d = 12;
  const glm::vec2 walls[] = {
      {-hw, 0}, {hw, 0}, {hw, h}, {hw * 0.6f, h + 2.4f}, {0, h + 3.3f}, {-hw * 0.6f, h + 2.4f}, {-hw, h}};
  shapes::Add(*m, shapes::Extrusion{.outline = walls, .depth = d, .bevel = 0.2f},
              Paint(Shade(pal::kBarnRed, -0.12f), pal::kBarnRed), glm::mat4(1));
  // A pale gambrel roof over the walls, in four flat slopes.
  const glm::u8vec4 roof = pal::kStone;
  const float z = d / 2 + 0.5f, o = 0.5f;
  // The roof's profile follows the wall outline but lies 0.1 above its knees and 0.15 above its
  // peak, so the walls do not show through. Alter the outline and these points must move with it.
  const glm::vec3 e0{-hw - o, h - 0.3f, 0}, k0{-hw * 0.6f, h + 2.5f, 0}, top{0, h + 3.45f, 0},
      k1{hw * 0.6f, h + 2.5f, 0}, e1{hw + o, h - 0.3f, 0};
  // Takes the lower or upper edge in either order so long as a lies to the -x side of b; that
  // order makes the normal point up and out.
  auto slope = [&](glm::vec3 a, glm::vec3 b, float shade) {
    AddFace(*m,
            {a + glm::vec3(0, 0, z), b + glm::vec3(0, 0, z), b - glm::vec3(0, 0, z), a - glm::vec3(0, 0, z)},
            Shade(roof, shade), glm::mat4(1));
  };
  slope(e0, k0, -0.05f);
  slope(k0, top, 0.05f);
  slope(top, k1, 0.0f);
  slope(k1, e1, -0.1f);
  m->Changed();
  // The big door with its white cross, on the front gable.
  AddBlock(*m, {4.4f, 4.0f, 0.2f}, Shade(pal::kBarnRed, -0.2f), Place({0, 0, d / 2}));
  AddBlock(*m, {4.8f, 0.3f, 0.26f}, pal::kPaper, Place({0, 4.0f, d / 2}));
  // A block stands on its base, so the inner shift by half the plank's 0.28 makes each plank turn
  // about its own middle, placed at half the door's height. At 0.26 deep against the door's 0.2
  // the cross stands 0.03 proud of it.
  for (float a : {48.0f, -48.0f})
    AddBlock(*m, {5.6f, 0.28f, 0.26f}, pal::kPaper,
             Place({0, 2.0f, d / 2}, {0, 0, a}) * Place({0, -0.14f, 0}));
  AddWindow(*m, {1.4f, 1.2f}, Place({0, h + 0.8f, d / 2}));
  return m;
}

std::shared_ptr<Mesh> Silo() {
  auto m = NewMesh();
  shapes::Add(*m,
              shapes::Cylinder{.radius = 2.2f, .height = 8, .sides = 10, .rimRadius = 0.1f, .rimSegments = 1},
              Paint(engine::Rgb(0xC9D3DC), engine::Rgb(0xE8EEF2)));
  // The dome is a whole ball centred on the cylinder's top with its lower half inside; being 0.05
  // wider, it covers the rim.
  shapes::Add(*m, shapes::Sphere{.radii = {2.25f, 1.6f, 2.25f}, .sides = 10, .rings = 4}, pal::kRoofBlue,
              Place({0, 8, 0}));
  return m;
}

std::shared_ptr<Mesh> HayBale() {
  auto m = NewMesh();
  // The cylinder grows along y, so the turn lays it along +x. Starting at -0.75 centres its length
  // of 1.5, and the lift by its radius of 0.9 rests it on the ground.
  shapes::Add(
      *m, shapes::Cylinder{.radius = 0.9f, .height = 1.5f, .sides = 9, .rimRadius = 0.2f, .rimSegments = 1},
      Paint(Shade(pal::kHay, -0.1f), pal::kHay), Place({-0.75f, 0.9f, 0}, {0, 0, -90}));
  return m;
}

std::shared_ptr<Mesh> Tuft() {
  auto m = NewMesh();
  shapes::Add(*m, shapes::Disc{.radius = 1.5f, .sides = 6}, pal::kGrassDark);
  return m;
}

}  // namespace

void AddBlock(Mesh& m, glm::vec3 size, glm::u8vec4 colour, const glm::mat4& at) {
  // Height is measured from the base and the other two sizes from the centre, so h.y is the full
  // height while h.x and h.z are halves. A block raised clear of the ground is open when seen from
  // below.
  const glm::vec3 h{size.x / 2, size.y, size.z / 2};
  const glm::vec3 p[8] = {{-h.x, 0, -h.z},   {h.x, 0, -h.z},   {h.x, 0, h.z},   {-h.x, 0, h.z},
                          {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}};
  AddFace(m, {p[4], p[7], p[6], p[5]}, colour, at);  // top
  AddFace(m, {p[3], p[2], p[6], p[7]}, colour, at);  // +z
  AddFace(m, {p[1], p[0], p[4], p[5]}, colour, at);  // -z
  AddFace(m, {p[2], p[1], p[5], p[6]}, colour, at);  // +x
  AddFace(m, {p[0], p[3], p[7], p[4]}, colour, at);  // -x
  m.Changed();
}

MeshPtr HedgeMesh(float length) {
  auto m = NewMesh();
  const float w = 0.75f, h = 1.35f, r = 0.35f;
  const glm::vec2 outline[] = {{-w, 0}, {w, 0}, {w, h - r}, {w - r, h}, {-w + r, h}, {-w, h - r}};
  // The extrusion is centred on its depth, so it moves by half the length to run from z 0 to the
  // given length.
  shapes::Add(*m, shapes::Extrusion{.outline = outline, .depth = length, .bevel = 0.4f},
              Paint(pal::kLeafDark, pal::kLeaf), Place({0, 0, length / 2}));
  return m;
}

MeshPtr FenceMesh(float length, float postSpacing) {
  auto m = NewMesh();
  // Rounds up so that no gap exceeds the spacing: length 10 at 3.5 gives 3 spans and 4 posts, 3.33
  // apart. The small subtraction keeps an exact multiple from gaining a span through rounding
  // error. A length of 0 still counts as one span; the spacing must be above 0.
  const int spans = std::max(1, int(std::ceil(length / postSpacing - 1e-3f)));
  for (int i = 0; i <= spans; ++i) {
    const float z = length * float(i) / float(spans);
    AddBlock(*m, {0.32f, 1.35f, 0.32f}, pal::kPaper, Place({0, 0, z}));
    AddHipRoof(*m, 0.32f, 0.32f, 0.22f, 0, pal::kPaper, Place({0, 1.35f, z}));
  }
  // The rails sit off centre and show 0.03 beyond the posts' +x face, so the fence has a front
  // side.
  for (float y : {0.45f, 0.95f})
    AddBlock(*m, {0.14f, 0.2f, length}, Shade(pal::kPaper, -0.04f), Place({0.12f, y, length / 2}));
  return m;
}

// Builds everything up front. The arrays are indexed by the enums, so a new tree or house kind
// needs a line here; without one its slot stays a null pointer, which Tree and House would hand
// out.
SceneryKit::SceneryKit() {
  trees[size_t(TreeKind::Round)] = RoundTree(pal::kLeafDark, pal::kLeafLight);
  trees[size_t(TreeKind::Pine)] = Pine();
  trees[size_t(TreeKind::Blossom)] = RoundTree(Shade(pal::kBlossom, -0.12f), pal::kBlossomLight);
  trees[size_t(TreeKind::Birch)] = Birch();
  trees[size_t(TreeKind::Autumn)] = RoundTree(Shade(pal::kAutumn, -0.15f), Shade(pal::kAutumn, 0.25f));
  trees[size_t(TreeKind::Poplar)] = Poplar();
  trees[size_t(TreeKind::Bush)] = Bush();
  for (int c = 0; c < kHouseColourings; ++c) {
    auto colours = [&](HouseKind k) { return Colouring(k, c); };
    houses[size_t(HouseKind::Cottage)][c] = GableHouse({8, 3.6f, 7}, 2.8f, 1, colours(HouseKind::Cottage));
    houses[size_t(HouseKind::Hipped)][c] = HippedHouse({8.5f, 3.8f, 7.5f}, 2.6f, colours(HouseKind::Hipped));
    houses[size_t(HouseKind::Townhouse)][c] =
        GableHouse({7, 6.6f, 7}, 2.6f, 2, colours(HouseKind::Townhouse));
    houses[size_t(HouseKind::Shop)][c] = Shop(colours(HouseKind::Shop));
    houses[size_t(HouseKind::Bungalow)][c] = HippedHouse({11, 3.2f, 8}, 2.2f, colours(HouseKind::Bungalow));
    houses[size_t(HouseKind::Tall)][c] = Flats(colours(HouseKind::Tall));
  }
  barn = Barn();
  silo = Silo();
  hayBale = HayBale();
  bench = Bench();
  lamp = Lamp();
  bollard = Bollard();
  flowerBed = FlowerBed();
  flowerPlanters = {FlowerPlanter(pal::kFlowerPink, pal::kRoofYellow),
                    FlowerPlanter(pal::kFlowerViolet, pal::kFlowerWhite),
                    FlowerPlanter(pal::kRoofRed, pal::kRoofYellow)};
  picnicTable = PicnicTable();
  goal = Goal();
  boat = Boat();
  tuft = Tuft();
}

}  // namespace dogpark::content::scenery
