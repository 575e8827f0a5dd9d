#pragma once
// The shape kit: the park's models are built from these few soft, low-poly solids. Each
// call appends vertex-coloured, smooth-normalled triangles to a mesh, placed by a local
// matrix (see Place). Solids are closed; edges are softened by a bevel radius rather than
// left sharp, because a rounded edge catches the sun and reads as "toy" at any zoom.
//
// Sizes are in world units; a shape stands on its local origin unless said otherwise
// (boxes, cylinders, cones, capsules and lathes rise from y = 0; spheres and tori are
// centred). Segment counts are kept small: everything is drawn in software.
//
// Segment counts are upper bounds. A shape that is small in the world (its sizes times
// the placing matrix's scale) gets only the segments its curves need to stay within
// kChordTolerance of the smooth shape, and a bevel finer than that is left sharp: most of
// a park's triangles would otherwise be detail smaller than a pixel.
//
//   Mesh house;
//   Add(house, RoundedBox{.size = {8, 6, 8}, .radius = 0.6f}, Rgb(0xFFF8EA));
//   Add(house, Cone{.radius = 6.5f, .height = 4, .sides = 4, .rimRadius = 0.3f},
//       Rgb(0xF2705E), Place({0, 6, 0}, {0, 45, 0}));
//
// Every call ends with Mesh::Changed, so bounds and version are always current.
#include <span>

#include <glm/glm.hpp>

#include "engine/graphics/mesh.h"

namespace engine::shapes {

// The park is seen at most about 12 pixels a unit in a 540-wide window (24 in a 1080-wide
// one). The most, in world units, a drawn curve may sag from the smooth one: half a pixel
// there.
inline constexpr float kChordTolerance = 0.04f;
// A bevel narrower than this, about a pixel there, is left sharp: its band of light is
// lost in the edge's own smoothing.
inline constexpr float kFinestBevel = 0.09f;

// The colour of a shape: one colour, or a gradient from bottom to top along the shape's
// own y axis (before its matrix is applied).
struct Paint {
  glm::u8vec4 bottom{255}, top{255};
  Paint(glm::u8vec4 color) : bottom(color), top(color) {}  // NOLINT: a colour is a paint
  Paint(glm::u8vec4 bottomColor, glm::u8vec4 topColor) : bottom(bottomColor), top(topColor) {}
};

// A box with every edge and corner rounded by radius; segments per quarter round.
struct RoundedBox {
  glm::vec3 size{1};
  float radius = 0.1f;
  int segments = 2;
};

// A cylinder with half-sphere ends along y; height is the whole length, ends included.
struct Capsule {
  float radius = 0.5f;
  float height = 2;
  int sides = 10;
  int segments = 3;  // per quarter of each end
};

// An ellipsoid centred on the origin; sides around y, rings from pole to pole.
struct Sphere {
  glm::vec3 radii{0.5f};
  int sides = 10;
  int rings = 6;
};

// A cylinder, or a frustum when the radii differ. rimRadius rounds the two rims.
struct Cylinder {
  float radius = 0.5f;
  float topRadius = -1;  // < 0: same as radius
  float height = 1;
  int sides = 12;
  float rimRadius = 0;
  int rimSegments = 2;
};

// A cone with its apex at y = height; rimRadius rounds the rim of the base.
struct Cone {
  float radius = 0.5f;
  float height = 1;
  int sides = 10;
  float rimRadius = 0;
  int rimSegments = 2;
};

// A profile revolved around y. Points are (radius, y), from bottom to top; a point with
// radius 0 closes the solid there. Normals are smooth unless the profile turns by more
// than creaseDegrees at a point.
struct Lathe {
  std::span<const glm::vec2> profile;
  int sides = 12;
  float creaseDegrees = 40;
};

// A flat outline in the xy plane (counter-clockwise, simple, not self-crossing), given
// depth along z (centred) and a bevel on both faces.
struct Extrusion {
  std::span<const glm::vec2> outline;
  float depth = 0.2f;
  float bevel = 0.05f;
  float creaseDegrees = 40;
};

// A flat rectangle in the xz plane facing +y (one-sided).
struct Plane {
  glm::vec2 size{1};
};

// A flat disc in the xz plane facing +y (one-sided).
struct Disc {
  float radius = 0.5f;
  int sides = 16;
};

// A ring lying in the xz plane around the origin.
struct Torus {
  float radius = 1;  // centre of the tube
  float tubeRadius = 0.25f;
  int sides = 16;     // around the ring
  int tubeSides = 8;  // around the tube
};

// Translation, then rotation by Euler degrees (z, x, y), then scale.
glm::mat4 Place(glm::vec3 position, glm::vec3 eulerDegrees = glm::vec3(0), glm::vec3 scale = glm::vec3(1));

void Add(Mesh& mesh, const RoundedBox& shape, Paint paint, const glm::mat4& at = glm::mat4(1));
void Add(Mesh& mesh, const Capsule& shape, Paint paint, const glm::mat4& at = glm::mat4(1));
void Add(Mesh& mesh, const Sphere& shape, Paint paint, const glm::mat4& at = glm::mat4(1));
void Add(Mesh& mesh, const Cylinder& shape, Paint paint, const glm::mat4& at = glm::mat4(1));
void Add(Mesh& mesh, const Cone& shape, Paint paint, const glm::mat4& at = glm::mat4(1));
void Add(Mesh& mesh, const Lathe& shape, Paint paint, const glm::mat4& at = glm::mat4(1));
void Add(Mesh& mesh, const Extrusion& shape, Paint paint, const glm::mat4& at = glm::mat4(1));
void Add(Mesh& mesh, const Plane& shape, Paint paint, const glm::mat4& at = glm::mat4(1));
void Add(Mesh& mesh, const Disc& shape, Paint paint, const glm::mat4& at = glm::mat4(1));
void Add(Mesh& mesh, const Torus& shape, Paint paint, const glm::mat4& at = glm::mat4(1));

// Appends another mesh under a matrix (its colours multiplied by tint).
void Append(Mesh& mesh, const Mesh& part, const glm::mat4& at = glm::mat4(1), glm::vec4 tint = glm::vec4(1));

}  // namespace engine::shapes
