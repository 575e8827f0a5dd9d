#pragma once
// The flat pieces of the ground: slabs, paths with kerbs, paved squares, roads with their
// paint, water and its banks. They are layered a few hundredths of a unit apart, so that
// where two meet the higher one covers the other: a path's kerb lies below every path
// surface, so paths that cross or join show one outline; a square lies above the paths
// that lead into it; roads lie below the pavements beside them.
#include <glm/glm.hpp>

#include "content/park/scenery/scenery_kit.h"
#include "engine/graphics/shapes.h"

namespace dogpark::content::scenery {

// Heights of the tops of the ground's layers.
namespace ground_y {
inline constexpr float kRoad = 0.03f;
inline constexpr float kRoadPaint = 0.045f;
inline constexpr float kPathKerb = 0.08f;
inline constexpr float kPathEdging = 0.086f;  // a terrain's own edging, over the plain kerb
inline constexpr float kSquareKerb = 0.09f;
inline constexpr float kSquareEdging = 0.095f;  // a terrain's own edging, over the square's kerb
inline constexpr float kPath = 0.10f;
inline constexpr float kPathPaving = 0.101f;  // a terrain's own paving, over the path's sand
inline constexpr float kPathRunner = 0.104f;  // a renovation's carpet or paving over that
inline constexpr float kSidewalk = 0.105f;
inline constexpr float kSquare = 0.11f;
inline constexpr float kSquareRepaved = 0.1115f;    // a terrain's paving over a square, under its paint
inline constexpr float kSquareRenovated = 0.1125f;  // a renovation's over that
inline constexpr float kSquarePaint = 0.118f;
inline constexpr float kWater = -0.9f;
}  // namespace ground_y

// A flat horizontal rectangle at height y, centred on (centre.x, centre.y) in x-z.
void AddGroundRect(engine::Mesh& mesh, glm::vec2 centre, glm::vec2 size, float y, glm::u8vec4 colour);

// A flat-shaded quad; its corners run counter-clockwise seen from the side it faces.
void AddQuad(engine::Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::u8vec4 colour);

// A raised slab with sides, size in x-z, its top at height top.
MeshPtr SlabMesh(glm::vec2 size, float top, glm::u8vec4 colour);

// A sand path with a stone kerb from a to b (x-z). Its ends are round, so that paths meeting
// at a node join smoothly, or square, where it stops at a door or a serving hatch. Built in
// world space: place it at the origin.
MeshPtr PathMesh(glm::vec2 a, glm::vec2 b, float width, bool roundA = true, bool roundB = true);

// A paving over a path from a to b as PathMesh lays it, at height y: a surface of the
// path's width (less inset on each side) with a joint across it every tile, and round ends
// where the path has them. Built in world space: place it at the origin.
MeshPtr PavingMesh(glm::vec2 a, glm::vec2 b, float width, bool roundA, bool roundB, float y, float inset,
                   float tile, glm::u8vec4 colour, glm::u8vec4 joint);

// A chequer of two stones over a rectangle centred on the origin, at height y: a square laid
// anew over the plan's paving and under its paint.
MeshPtr ChequerMesh(glm::vec2 size, float tile, float y, glm::u8vec4 a, glm::u8vec4 b);

// A terrain's edging for a path from a to b as PathMesh lays it: stones of two colours
// alternating along both sides, wider than the plain kerb so that they cover it, and rings
// round the round ends. Paths joining it cover it with their surface.
MeshPtr EdgingMesh(glm::vec2 a, glm::vec2 b, float pathWidth, bool roundA, bool roundB, float width,
                   float stone, glm::u8vec4 colour, glm::u8vec4 second);

// A paved square with a kerb around it and a grid of tile joints, centred on the origin.
MeshPtr SquareMesh(glm::vec2 size, float tile, glm::u8vec4 colour = glm::u8vec4(0));

// A road along z of the given length and width, centred on the origin: asphalt, edge lines
// and a dashed centre line (or none, for a lane).
MeshPtr RoadMesh(float length, float width, bool centreLine);

// A sidewalk along z: a raised pavement with a kerb stone on its +x edge (the road's side).
MeshPtr SidewalkMesh(float length, float width);

// Zebra stripes across a road of the given width, along x, centred on the origin.
MeshPtr CrossingMesh(float roadWidth);

}  // namespace dogpark::content::scenery
