#pragma once
// The sponsor: a toy person in a dark suit and a red tie who steps out of the helicopter,
// walks towards the park camera, waves, and later walks back in.
//
//   SceneObject& sponsor = BuildSponsor(helicopter, SponsorController(door, stand));
//
// Positions are in the parent's space (the helicopter's); door is the cabin's doorway, stand
// where the sponsor waits in front of it. The Animator's states (both hold their last pose):
//   "GetOff"  15 s: out of the door, down onto the pad, over to stand, a wave
//   "Back"    15 s: back to the door and in, out of sight inside the cabin
#include <memory>

#include <glm/vec3.hpp>

namespace engine {
class AnimatorController;
class SceneObject;
}  // namespace engine

namespace dogpark::content {

std::shared_ptr<const engine::AnimatorController> SponsorController(glm::vec3 door, glm::vec3 stand);
engine::SceneObject& BuildSponsor(engine::SceneObject& parent,
                                  std::shared_ptr<const engine::AnimatorController> controller);

}  // namespace dogpark::content
