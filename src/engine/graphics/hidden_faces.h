#pragma once
// Static meshes seen from one fixed angle under a fixed sun.
#include <memory>

#include <glm/glm.hpp>

#include "engine/graphics/mesh.h"

namespace engine {

// A copy of the mesh without the triangles that face away from both directions (the
// camera and the sun, in the mesh's own frame), and without the vertices that only those
// used. Such a triangle is never seen and casts no shadow that the sunlit side does not
// cast already; dropping it saves its drawing in both passes and its memory.
std::shared_ptr<Mesh> WithoutHiddenFaces(const Mesh& mesh, glm::vec3 toCamera, glm::vec3 toSun);

}  // namespace engine
