#pragma once
// Dog poses and how they become clips. A motion is written as a function from time to a
// DogPose (a handful of joint angles and the hop of the body); baking samples it into the
// curves of an AnimationClip on the rig's paths (dog_rig.h).
//
//   auto clip = std::make_shared<AnimationClip>("Wag", 2, true);
//   BakeDogMotion(*clip, [](float t) {
//     DogPose p;
//     p[DogJoint::TailWag] = 30 * std::sin(t * 3 * kit::kTau);  // three wags a second
//     return p;
//   }, 2);
//
// Angles are degrees, heights world units. Every joint rests at 0, so the rest pose is
// the default DogPose, and a channel that stays at rest through a clip is left out of it.
#include <array>
#include <functional>

#include <glm/glm.hpp>

#include "content/dogs/dog_look.h"

namespace engine {
class AnimationClip;
}

namespace dogpark::content {

enum class DogJoint {
  X,
  Y,
  Z,           // the body's hop, in place (Motion's position)
  Yaw,         // spin about the vertical; + turns the nose to the dog's right
  Roll,        // roll about the long axis; + tips the back towards the dog's left
  Fold,        // lowers the body to cos(fold) of its standing height; at 90 the torso's
               // origin is at Motion itself, lifted only by Y
  Pitch,       // + rears up about the hind hips
  TorsoRoll,   // lean or shake about the body's centre
  TorsoTwist,  // + turns the chest to the dog's right
  TorsoPitch,  // + nose up, about the body's centre (flips)
  HeadTilt,    // + tips the crown to the dog's left
  HeadTurn,    // + looks to the dog's right
  HeadNod,     // + looks up
  EarL,
  EarR,      // + swings a hanging ear out from the head
  TailWag,   // side to side
  TailLift,  // + up
  LegFL,
  LegFR,
  LegBL,
  LegBR,  // + swings the paw forward
  SplayF,
  SplayB,  // + spreads the paws of a pair apart
  Blink,   // 0 open, 1 shut
  Bowl,    // above 0.5: the food bowl shows
  Ripple,  // above 0.5: the water ring shows
  Count,
};
inline constexpr int kDogJointCount = static_cast<int>(DogJoint::Count);

struct DogPose {
  std::array<float, kDogJointCount> v{};
  float& operator[](DogJoint j) { return v[static_cast<int>(j)]; }
  float operator[](DogJoint j) const { return v[static_cast<int>(j)]; }
};

// w = 0 gives a, 1 gives b.
DogPose Mix(const DogPose& a, const DogPose& b, float w);

// The measures of a size class that its clips are made for: the average of its breeds, in
// world units (see DogRig).
struct DogClassRig {
  eDogSize size = eDogSize::M;
  float scale = 1;  // the class's scale: hops and leaps grow with it
  float hip = 0;    // leg length
  float shoulderToHip = 0;
  float halfLength = 0;  // the torso's half length and half depth
  float halfDepth = 0;
  float centreHeight = 0;  // the torso's centre above its origin
  float lieHeight = 0, backHeight = 0, sideHeight = 0;
  glm::vec3 neck{0};   // in the torso's frame
  glm::vec3 mouth{0};  // in the head's frame
  float tempo = 1;     // small dogs step quicker: clip lengths are multiplied by this
};
DogClassRig MakeDogClassRig(eDogSize size);

// The lowest point of the torso below the hind hips when it is pitched by pitch degrees.
float TorsoLowest(const DogClassRig& rig, float pitch);

// The eating pose of a size class, in degrees: the chest dips by pitch and the head nods
// down by nod until the mouth reaches the bowl.
struct EatingAngles {
  float pitch = 0, nod = 0;
};
EatingAngles EatingPose(const DogClassRig& rig);
// How tall the food bowl stands, for a dog of that scale.
float BowlHeight(float scale);

using DogMotion = std::function<DogPose(float seconds)>;

// Samples motion over [0, period) and writes it into clip from 0 to the clip's length,
// repeating it when the clip is longer (course clips). Loops stay seamless when the
// motion's end matches its start.
void BakeDogMotion(engine::AnimationClip& clip, const DogMotion& motion, float period);

// The pose that a clip gives at a time, read back from its curves (for tests and tools).
DogPose SampleDogClip(const engine::AnimationClip& clip, float seconds);

}  // namespace dogpark::content
