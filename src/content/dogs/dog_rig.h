#pragma once
// The dog's rig: the objects of a dog model that animation drives, and where their joints
// sit for a given look.
//
//   Dog_Beagle                  the model's root, with the Animator
//     Props                     things the dog uses that stay on the ground (the food bowl)
//     Body                      the model's second child: it travels with the body, so the
//                               timer ring hangs from it. Course clips (obstacle course, pool,
//                               stage) carry it around; the dog's own clips never move it.
//       Ripple                  the water ring of the swimming states, at the water line
//       Motion                  in-place whole-body motion: hops and leaps (position), spins
//                               (y), rolls (x), and the fold that lowers the body (z)
//         Knee / Level          the fold's two other links: together with Motion they lower
//                               the body to cos(fold) of its height, straight down
//           Hips                pitch about the hind hips: sitting, begging, standing up
//             Torso             the body itself; twist, lean and flips about its centre
//               Head            (Eyes, EarL, EarR)
//               Tail, LegFL, LegFR, LegBL, LegBR
//
// Every driven object rests at zero angles, and only objects that rest at the origin have
// their position driven, so one clip fits every breed of a size class: the breed's own
// proportions live in where the joints sit and in the meshes around them.
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "content/dogs/dog_look.h"

namespace dogpark::content {

// Paths below the model's root.
namespace dog_path {
inline constexpr std::string_view Props = "Props";
inline constexpr std::string_view Bowl = "Props/Bowl";
inline constexpr std::string_view Body = "Body";
inline constexpr std::string_view Motion = "Body/Motion";
inline constexpr std::string_view Ripple = "Body/Ripple";
inline constexpr std::string_view Knee = "Body/Motion/Knee";
inline constexpr std::string_view Level = "Body/Motion/Knee/Level";
inline constexpr std::string_view Hips = "Body/Motion/Knee/Level/Hips";
inline constexpr std::string_view Torso = "Body/Motion/Knee/Level/Hips/Torso";
inline constexpr std::string_view Head = "Body/Motion/Knee/Level/Hips/Torso/Head";
inline constexpr std::string_view Eyes = "Body/Motion/Knee/Level/Hips/Torso/Head/Eyes";
inline constexpr std::string_view EarL = "Body/Motion/Knee/Level/Hips/Torso/Head/EarL";
inline constexpr std::string_view EarR = "Body/Motion/Knee/Level/Hips/Torso/Head/EarR";
inline constexpr std::string_view Tail = "Body/Motion/Knee/Level/Hips/Torso/Tail";
inline constexpr std::string_view LegFL = "Body/Motion/Knee/Level/Hips/Torso/LegFL";
inline constexpr std::string_view LegFR = "Body/Motion/Knee/Level/Hips/Torso/LegFR";
inline constexpr std::string_view LegBL = "Body/Motion/Knee/Level/Hips/Torso/LegBL";
inline constexpr std::string_view LegBR = "Body/Motion/Knee/Level/Hips/Torso/LegBR";
}  // namespace dog_path

// Joint placement in world units. The dog faces +x, its left side is +z.
struct DogRig {
  float hip = 0;            // height of the leg joints and the torso's origin
  float shoulderToHip = 0;  // from the hind hips to the shoulders, along x
  float lieHeight = 0;      // torso origin height with the belly on the ground
  float backHeight = 0;     // the same lying on the back
  float sideHeight = 0;     // the same lying on a side
  float legSide = 0;        // z of the left legs (right: minus)
  glm::vec3 neck{0};        // the head's joint, in the torso's frame
  glm::vec3 tailBase{0};    // in the torso's frame
  glm::vec3 earL{0};        // ear joints, in the head's frame (right: z negated)
  glm::vec3 eyes{0};        // the eyes' centre height and depth, in the head's frame
  glm::vec3 mouth{0};       // the front of the mouth (a caught disk, the food), in the head's frame
  glm::vec3 headCentre{0};  // the skull's centre, in the head's frame
  float headRadius = 0;
};

// The rig in world units (look lengths times scale).
DogRig MakeDogRig(const DogLook& look);
// The same before scale: the frame the mesh builders work in.
DogRig MakeUnscaledDogRig(const DogLook& look);

// Where the mouth is with the chest pitched and the head nodded by these degrees, in the
// model's frame: the food bowl stands there for the eating pose.
glm::vec3 MouthAt(const DogRig& rig, float pitch, float nod);

// Measures shared by the rig and the mesh builders, before scale.
// The torso's widest ring, as a fraction of its depth and width.
inline constexpr float kTorsoFullness = 0.49f;
// Height of the torso's centre above its origin: the legs' tops hide in it.
float TorsoCentreHeight(const DogLook& look);
glm::vec3 SkullRadii(const DogLook& look);
// From the skull's centre towards the left eye and the left ear (right: z negated).
glm::vec3 EyeDirection();
glm::vec3 EarDirection(EarShape shape);

}  // namespace dogpark::content
