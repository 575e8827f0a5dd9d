#pragma once
// What the machine builders share: named parts with a renderer, a wheel, a paw
// print, and the looping clip that turns a set of wheels.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/graphics/mesh.h"

namespace engine {
class AnimationClip;
class SceneObject;
}  // namespace engine

namespace dogpark::content {

// An empty child at a local position (and Euler angles).
engine::SceneObject& PropJoint(engine::SceneObject& parent, std::string_view name, glm::vec3 at,
                               glm::vec3 euler = glm::vec3(0));
// A child that draws mesh.
engine::SceneObject& PropPart(engine::SceneObject& parent, std::string_view name, glm::vec3 at,
                              std::shared_ptr<const engine::Mesh> mesh, bool castShadow = true);

// A tyre with a pale hub and one bright bolt off the centre, so that a turn reads even
// in a still frame. Its axle is the local x axis, centred on the origin; the hub is on the
// +x face, the side that faces out.
std::shared_ptr<engine::Mesh> BuildWheelMesh(float radius, float width);

// A paw print (pad and four toes), size units across, as a sign's decal: flat in the xy
// plane, centred, toes up, facing -z (turn it by yaw 180 to face +z, by -90 to face +x).
void AddPawPrint(engine::Mesh& mesh, float size, glm::u8vec4 colour, const glm::mat4& at);

// One turn of every wheel at paths about their local axis (AnimProperty LocalEulerX or Z)
// per periodSeconds, looping: the state that makes a vehicle roll.
std::shared_ptr<engine::AnimationClip> WheelSpinClip(std::string name, const std::vector<std::string>& paths,
                                                     bool aboutX, float periodSeconds);

}  // namespace dogpark::content
