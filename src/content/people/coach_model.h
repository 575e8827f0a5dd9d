#pragma once
// The coaches: friendly toy people with a big round head, a soft body, swinging arms and
// legs, a cap or hair, and a whistle or badge for the better-kept facilities. Vertex
// colours only; every coach of one look shares its meshes.
//
//   auto parts = MakeCoachParts(look);            // once per look
//   SceneObject& coach = BuildCoach(parent, "Coach", parts, CoachTrickController());
//
// A coach stands on its origin and faces +x, like the dogs; its left side is +z. The
// objects animation drives (all rest at zero angles):
//   Coach                the root, with the Animator
//     Body               the hips: bobs (position y) and turns (y)
//       Torso            bends at the waist (z: negative leans forward), twists (y)
//         Head           nods (z), turns (y), tilts (x)
//         ArmL, ArmR     at the shoulders: forward swing (z: 90 points ahead, 180 up) in a
//                        plane tipped by the outward swing (x). A hanging left arm lifts out
//                        with negative x; an arm raised past the horizontal leans out with
//                        the other sign (positive for the left), since the swing runs on
//                        over the top.
//       LegL, LegR       at the hips: forward swing (z)
#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/graphics/mesh.h"

namespace engine {
class AnimationClip;
class AnimatorController;
class SceneObject;
}  // namespace engine

namespace dogpark::content {

// How one coach looks. A colour with alpha 0 leaves that part out.
struct CoachLook {
  glm::u8vec4 skin{245, 201, 166, 255};
  glm::u8vec4 hair{61, 52, 80, 255};
  glm::u8vec4 shirt{255, 248, 234, 255};
  glm::u8vec4 sleeves{0};  // alpha 0: short sleeves, bare forearms
  glm::u8vec4 trousers{107, 114, 128, 255};
  glm::u8vec4 shoes{61, 52, 80, 255};
  glm::u8vec4 cap{0};      // a cap with a brim over the eyes; alpha 0: hair only
  glm::u8vec4 capBand{0};  // a stripe round the cap
  glm::u8vec4 whistle{0};  // a whistle on a cord round the neck
  glm::u8vec4 badge{0};    // a round badge on the chest
  glm::u8vec4 sash{0};     // a sash across the chest, for the very best
  glm::u8vec4 tie{0};      // a shirt front and a tie under a jacket (the shirt colour)
  bool ponytail = false;
};

// Paths below the coach's root.
namespace coach_path {
inline constexpr std::string_view Body = "Body";
inline constexpr std::string_view Torso = "Body/Torso";
inline constexpr std::string_view Head = "Body/Torso/Head";
inline constexpr std::string_view ArmL = "Body/Torso/ArmL";
inline constexpr std::string_view ArmR = "Body/Torso/ArmR";
inline constexpr std::string_view LegL = "Body/LegL";
inline constexpr std::string_view LegR = "Body/LegR";
}  // namespace coach_path

// A coach is about as tall as a dog is long; the top of the head.
inline constexpr float kCoachHeight = 3.0f;
// Several coaches stand in view at once.
inline constexpr size_t kCoachTriangleBudget = 1200;  // near; far is about a third

struct CoachMeshes {
  std::shared_ptr<const engine::Mesh> hips, torso, head, arm, leg;
  size_t Triangles() const;
};
// Near for a coach seen large; far, with fewer sides and no small features, at the park's
// own zoom, where a coach is a few dozen pixels tall.
struct CoachParts {
  CoachMeshes near, far;
};

CoachParts MakeCoachParts(const CoachLook& look);

// A coach named name under parent at a local position, turned by yaw degrees, with an
// Animator playing controller and a CoachLevelOfDetail (coach_detail.h).
engine::SceneObject& BuildCoach(engine::SceneObject& parent, std::string name, const CoachParts& parts,
                                std::shared_ptr<const engine::AnimatorController> controller,
                                glm::vec3 at = {}, float yaw = 0);

// ---- motion ----

// One pose of the driven joints, in degrees (and units for the bob).
struct CoachPose {
  float bob = 0, turn = 0;            // Body
  float lean = 0, twist = 0;          // Torso
  float nod = 0, look = 0, tilt = 0;  // Head
  glm::vec2 armL{0}, armR{0};         // (forward, outward) swings
  float legL = 0, legR = 0;           // forward swings
};
using CoachMotion = CoachPose (*)(float t, float period);

// Where a hand is at a pose, in the coach's frame: what the coach holds is put there.
glm::vec3 CoachHandAt(const CoachPose& pose, bool right);

// A clip of name and length made from a motion sampled over one period; a scene played once
// (loop false) holds its last pose and wants more samples.
std::shared_ptr<engine::AnimationClip> BakeCoachClip(std::string name, CoachMotion motion, float seconds,
                                                     bool loop = true, int samples = 24);

// The obedience coach: "Idle" (the entry) and the dog's tricks "Circle", "Down", "Roll",
// "Shake" and "Stand", each a looping gesture the dog can follow.
std::span<const std::string_view> CoachTrickNames();
std::shared_ptr<const engine::AnimatorController> CoachTrickController();

}  // namespace dogpark::content
