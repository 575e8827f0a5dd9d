#pragma once
// DogLook: everything that makes one breed look like itself, as a description rather than
// geometry. One builder (dog_model.h) turns any look into a model; the breeds (dog_breeds.h)
// are just a list of looks.
//
// Lengths are in "medium dog" units and multiplied by scale: a medium dog with scale 1 is
// about 3 units from nose to tail, as the park expects. The size class decides the clips the
// dog plays (dog_animations.h), so the rig measures of one class should stay near each other.
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "data/tables/park_tables.h"

namespace dogpark::content {

enum class EarShape {
  Floppy,       // soft flaps that fold down beside the head (retriever, dalmatian)
  Pointy,       // upright triangles (shiba, husky, shepherd)
  Folded,       // small flaps that break forward at the tip (pug, collie)
  LongHanging,  // long drapes below the jaw (beagle, dachshund, poodle)
  Bat,          // huge upright ears wider than they are tall (chihuahua)
};

enum class TailShape {
  Curled,    // a ring over the back (pug, shiba)
  Straight,  // a thick, tapering rod carried up (beagle, labrador)
  Plume,     // a long, fluffy brush (golden, collie, shepherd)
  Stub,      // hardly a tail (corgi)
  Whip,      // long and thin (dalmatian, dachshund, chihuahua)
};

// Coat markings, painted in the look's marking or light colour. Combine freely.
enum DogMarking : uint32_t {
  kSaddle = 1u << 0,       // marking colour over the back (beagle, shepherd)
  kPatches = 1u << 1,      // a few large marking-colour patches on the body
  kMask = 1u << 2,         // marking-colour muzzle and ears (pug, shepherd)
  kSocks = 1u << 3,        // light paws
  kSpots = 1u << 4,        // many small marking-colour spots (dalmatian)
  kChestBlaze = 1u << 5,   // light chest and belly
  kLightMuzzle = 1u << 6,  // light muzzle and cheeks
  kFaceBlaze = 1u << 7,    // a light stripe up the forehead (collie, beagle)
  kTailTip = 1u << 8,      // a light tail tip
  kEyebrows = 1u << 9,     // light dots above the eyes (husky, dachshund)
  kDarkEars = 1u << 10,    // ears a shade darker than the coat
};

struct DogLook {
  std::string breed;  // for logs and pictures
  eDogSize size = eDogSize::M;
  float scale = 1;  // the whole dog

  // Proportions (medium dog units, before scale).
  float bodyLength = 1.7f;   // torso from chest to rump
  float bodyHeight = 0.78f;  // torso depth
  float bodyWidth = 0.72f;
  float legLength = 0.72f;  // ground to the hip and shoulder joints
  float legThickness = 0.13f;
  float headSize = 0.56f;  // head radius: big, so the dog reads at 35 pixels
  float muzzleLength = 0.34f;
  float muzzleWidth = 1;  // relative
  float backSlope = 0;    // degrees the back falls towards the tail (shepherd)
  float neckLength = 1;   // relative distance from the chest to the head

  EarShape ears = EarShape::Floppy;
  float earSize = 1;
  TailShape tail = TailShape::Straight;
  float tailLength = 1;
  float tailDroop = 0;  // degrees the tail is carried lower than its shape usually is

  float fluff = 0;       // a ruff around the neck and chest, 0 to 1
  bool topKnot = false;  // a pom on the crown, pompom ankles and tail (poodle)
  bool tongue = false;   // the happy pink tip below the nose

  // Coat.
  glm::u8vec4 coat{226, 168, 103, 255};
  glm::u8vec4 marking{46, 42, 52, 255};
  glm::u8vec4 light{255, 248, 234, 255};
  uint32_t markings = 0;
  glm::u8vec4 eye{43, 34, 51, 255};
  glm::u8vec4 nose{42, 34, 44, 255};
  glm::u8vec4 collar{242, 112, 94, 255};

  bool Has(DogMarking m) const { return (markings & m) != 0; }
};

}  // namespace dogpark::content
