#pragma once
// The dogs' animation: one controller per size class with a state for every name the game
// plays, each a visibly different motion.
//
//   auto controller = BuildDogController(eDogSize::M);
//   model.Add<engine::Animator>().SetController(controller);
//
// States and their clips (layer 0; "Idle" is the entry):
//   Idle, Run                        standing with a wag; the trot with swinging legs
//   Circle Down Roll Shake Stand     the obedience tricks
//   Obstacle1..5                     the obstacle course's body motions, by reward band
//   Frisbee                          waiting, the leaping catch, the proud trot back
//   Pool1..5                         swimming, by band; the water line is the model's origin
//   Talent1..5                       beg, bow and bark, pirouette, play dead, backflip
//   Spa1-3 Spa4 Spa5                 curled nap, pampered sit, massage on its side
//   FoodTruck                        eating from the bowl that appears at its nose
//   Sit1 LieDown1                    waiting at the station
// The trick and training states loop. The states that settle the dog down (Sit1, LieDown1
// and the spa states) play once and go on to a looping state of the same name followed by
// kDogHoldSuffix, so a dog sits down once and then waits sitting.
//
// Speed: every clip plays at a natural pace at animator speed 1; the game speeds the
// animator up as trainings get shorter. Small dogs step quicker and large ones slower: a
// class's clip lengths are multiplied by its tempo (DogClassRig).
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "content/dogs/dog_pose.h"
#include "data/tables/park_tables.h"

namespace engine {
class AnimationClip;
class AnimatorController;
}  // namespace engine

namespace dogpark::content {

inline constexpr std::string_view kDogHoldSuffix = ".Hold";

// Every state name the game plays, in the order above.
std::span<const std::string_view> DogStateNames();

// What a facility puts into one of the dog's clips when the clip must carry the dog around
// its course: the clip's length (one default training) and curves on the body's path
// (dog_path::Body). The dog's own motion for the state is repeated to fill that length.
struct DogCourse {
  float lengthSeconds = 0;
  std::function<void(engine::AnimationClip& clip, eDogSize size)> carry;
  // Optional: the dog's pose t seconds into the course, given the state's own motion (one
  // period of it, t from 0 to period), for a course that mixes that motion with others,
  // such as trotting between its marks. Without it the own motion simply repeats.
  std::function<DogPose(const DogClassRig& rig, float t, const DogMotion& own, float period)> shape;
};
using DogCourses = std::map<std::string, DogCourse, std::less<>>;

std::shared_ptr<const engine::AnimatorController> BuildDogController(eDogSize size,
                                                                     const DogCourses& courses = {});

// The in-place clip of one state (or hold state) for a size class; null for an unknown name.
std::shared_ptr<engine::AnimationClip> BuildDogClip(eDogSize size, std::string_view state);

// The flying-disk clip's length at speed 1, and when in it the dog's mouth meets the disk
// at the top of its leap: the disk prop of that size times its flight to match.
float FrisbeeSeconds(eDogSize size);
float FrisbeeCatchSeconds(eDogSize size);

}  // namespace dogpark::content
