#pragma once
// The pieces the training facilities and their locked plots are dressed with. Each call
// appends soft low-poly shapes to a mesh, placed by a matrix `at` (shapes::Place): a piece
// stands on its local origin, and faces +x where it has a front.
#include <span>

#include <glm/glm.hpp>

#include "engine/graphics/mesh.h"

namespace dogpark::content::facility_kit {

// Builds part of a large mesh apart and adds it in one go: a mesh re-measures its bounds
// at every shape added, which grows slow as it grows.
template <typename Build>
void InPiece(engine::Mesh& m, Build&& build);

// Appends piece to m (InPiece's last step).
void AppendPiece(engine::Mesh& m, const engine::Mesh& piece);

// A low picket fence from a to b (on the ground), posts every `spacing` with round caps.
void PicketFence(engine::Mesh& m, glm::vec2 a, glm::vec2 b, glm::u8vec4 pickets, glm::u8vec4 caps,
                 float height = 1.2f, float spacing = 1.2f);
// A rustic fence of posts and two rails, for plots not yet built on.
void RailFence(engine::Mesh& m, glm::vec2 a, glm::vec2 b, glm::u8vec4 wood, float height = 1.5f);
// A gate post with a ball on top.
void GatePost(engine::Mesh& m, glm::vec2 at, glm::u8vec4 post, glm::u8vec4 ball, float height = 2.0f);
// A straight strip of flat sandy path with a rim, from a to b, width wide.
void PathStrip(engine::Mesh& m, glm::vec2 a, glm::vec2 b, float width, glm::u8vec4 sand, glm::u8vec4 kerb);
// Flowers in a bed: a soil patch with tufts and blooms, size across.
void FlowerBed(engine::Mesh& m, const glm::mat4& at, glm::vec2 size, std::span<const glm::u8vec4> blooms,
               unsigned seed);
// A round bush of a few leafy balls.
void Bush(engine::Mesh& m, const glm::mat4& at, float radius, glm::u8vec4 leaf);
// A round tree: trunk and a crown of leafy balls.
void RoundTree(engine::Mesh& m, const glm::mat4& at, float height, glm::u8vec4 leaf);
// A traffic cone.
void Cone(engine::Mesh& m, const glm::mat4& at, glm::u8vec4 colour, float height = 0.9f);
// A water bowl.
void Bowl(engine::Mesh& m, const glm::mat4& at, glm::u8vec4 colour);
// A pole with a triangular pennant blowing towards +z.
void Pennant(engine::Mesh& m, const glm::mat4& at, float height, glm::u8vec4 pole, glm::u8vec4 flag);
// A string of little flags between two points in the air, sagging in the middle.
void Bunting(engine::Mesh& m, glm::vec3 a, glm::vec3 b, float sag, std::span<const glm::u8vec4> flags);
// A post with a lamp head tilted towards +x.
void LampPost(engine::Mesh& m, const glm::mat4& at, float height, glm::u8vec4 post, glm::u8vec4 lamp);
// A five-pointed star standing upright, facing +x, radius across its points.
void Star(engine::Mesh& m, const glm::mat4& at, float radius, glm::u8vec4 colour, float depth = 0.25f);
// A cup on a plinth.
void Trophy(engine::Mesh& m, const glm::mat4& at, float height, glm::u8vec4 gold, glm::u8vec4 plinth);
// A wooden bench facing +x.
void Bench(engine::Mesh& m, const glm::mat4& at, glm::u8vec4 wood, glm::u8vec4 feet);
// A ramp rising from its foot at the origin to height at length along +x, width across z.
void Ramp(engine::Mesh& m, const glm::mat4& at, float length, float height, float width, glm::u8vec4 side,
          glm::u8vec4 top);
// A round dog-treat jar on a little stool.
void TreatStool(engine::Mesh& m, const glm::mat4& at, glm::u8vec4 wood, glm::u8vec4 lid);
// A rosette (a ribbon badge) standing upright, facing +x.
void Rosette(engine::Mesh& m, const glm::mat4& at, float radius, glm::u8vec4 ribbon, glm::u8vec4 centre);
// A mortarboard, the square school cap, with its tassel: the sign of a school.
void Mortarboard(engine::Mesh& m, const glm::mat4& at, float size, glm::u8vec4 board, glm::u8vec4 tassel);
// A padlock, upright, facing +x.
void Padlock(engine::Mesh& m, const glm::mat4& at, float size, glm::u8vec4 body, glm::u8vec4 shackle);
// A low round hurdle: two posts and a bar across z.
void Hurdle(engine::Mesh& m, const glm::mat4& at, float width, float height, glm::u8vec4 posts,
            glm::u8vec4 bar);

template <typename Build>
void InPiece(engine::Mesh& m, Build&& build) {
  engine::Mesh piece;
  build(piece);
  AppendPiece(m, piece);
}

}  // namespace dogpark::content::facility_kit
