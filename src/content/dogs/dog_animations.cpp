/*
 * Builds the dogs' clips and animator controllers from two tables, one for the game's states and
 * one for the looping holds that follow the settling ones. Each row passes through Bake, which
 * scales its length by the size class's tempo and samples its motion function into a clip. A
 * facility's course can replace the length, reshape the motion and add its own curves. The
 * single-clip and frisbee functions read the same tables, so a changed row reaches them too.
 */
#include "content/dogs/dog_animations.h"

#include <array>

#include "content/dogs/dog_motions.h"
#include "content/dogs/dog_pose.h"
#include "engine/graphics/animation_clip.h"

namespace dogpark::content {
using engine::AnimationClip;
using engine::AnimatorController;

namespace {

using MotionFn = DogPose (*)(const DogClassRig&, float, float);

struct StateClip {
  std::string_view state;
  float seconds;  // at tempo 1
  bool loop;
  MotionFn motion;
  bool settles = false;  // plays once, then holds in state + kDogHoldSuffix
};

// The game's states, then the holds of those that settle. The lengths are chosen so that
// each reads clearly at speed 1 and still reads when a short training plays it five times
// as fast.
constexpr std::array kStateClips = {
    StateClip{"Idle", 4.0f, true, motions::Idle},
    StateClip{"Run", 0.34f, true, motions::Run},
    StateClip{"Circle", 2.6f, true, motions::Circle},
    StateClip{"Down", 2.6f, true, motions::Down},
    StateClip{"Roll", 3.0f, true, motions::Roll},
    StateClip{"Shake", 2.8f, true, motions::Shake},
    StateClip{"Stand", 2.8f, true, motions::HindLegWalk},
    StateClip{"Obstacle1", 1.6f, true, motions::Hurdle},
    StateClip{"Obstacle2", 2.0f, true, motions::Weave},
    StateClip{"Obstacle3", 1.8f, true, motions::Tunnel},
    StateClip{"Obstacle4", 2.4f, true, motions::Climb},
    StateClip{"Obstacle5", 1.9f, true, motions::TireLeap},
    StateClip{"Frisbee", 2.6f, true, motions::Frisbee},
    StateClip{"Pool1", 1.4f, true, motions::Paddle},
    StateClip{"Pool2", 2.0f, true, motions::BriskPaddle},
    StateClip{"Pool3", 2.6f, true, motions::Dunk},
    StateClip{"Pool4", 3.6f, true, motions::SwimCircle},
    StateClip{"Pool5", 2.4f, true, motions::DolphinLeap},
    StateClip{"Talent1", 2.8f, true, motions::BegTrick},
    StateClip{"Talent2", 2.8f, true, motions::BowAndBark},
    StateClip{"Talent3", 3.0f, true, motions::Pirouette},
    StateClip{"Talent4", 3.4f, true, motions::PlayDead},
    StateClip{"Talent5", 2.2f, true, motions::Backflip},
    StateClip{"Spa1-3", 0.9f, false, motions::CurlUp, true},
    StateClip{"Spa4", 0.5f, false, motions::SitBack, true},
    StateClip{"Spa5", 1.0f, false, motions::LieOnSide, true},
    StateClip{"FoodTruck", 2.4f, true, motions::FoodTruck},
    StateClip{"Sit1", 0.5f, false, motions::SitDown, true},
    StateClip{"LieDown1", 0.8f, false, motions::LieDown, true},
};

// Each state marked as settling needs a row here with the same name, since the controller links to
// its hold by name.
struct HoldClip {
  std::string_view state;  // the settling state it follows
  float seconds;
  MotionFn motion;
};
constexpr std::array kHoldClips = {
    HoldClip{"Spa1-3", 5.0f, motions::CurledNap}, HoldClip{"Spa4", 4.0f, motions::Pampered},
    HoldClip{"Spa5", 4.4f, motions::Massage},     HoldClip{"Sit1", 4.0f, motions::SitWait},
    HoldClip{"LieDown1", 5.0f, motions::LieWait},
};

// Derived from the table at compile time, so the names keep its order and the holds are left out.
constexpr std::array<std::string_view, kStateClips.size()> kNames = [] {
  std::array<std::string_view, kStateClips.size()> names{};
  for (size_t i = 0; i < kStateClips.size(); ++i) names[i] = kStateClips[i].state;
  return names;
}();

std::string HoldName(std::string_view state) { return std::string(state) + std::string(kDogHoldSuffix); }

// Makes one clip; a null course gives the plain in-place motion.
std::shared_ptr<AnimationClip> Bake(std::string name, const DogClassRig& rig, MotionFn motion, float seconds,
                                    bool loop, const DogCourse* course) {
  // Tempo stretches the motion, not the course: at tempo 1.1 a 2 s motion has a 2.2 s period,
  // while a 10 s course stays 10 s.
  float period = seconds * rig.tempo;
  float length = course ? course->lengthSeconds : period;
  auto clip = std::make_shared<AnimationClip>(std::move(name), length, loop);
  if (course && course->shape) {
    // Refers to this call's locals, so a shape function may call it but must not keep it.
    const DogMotion own = [&](float t) { return motion(rig, t, period); };
    // A shape is given time across the whole course, so it is baked over the full length; the
    // plain motion below is baked over one period.
    BakeDogMotion(
        *clip, [&](float t) { return course->shape(rig, t, own, period); }, length);
  } else {
    BakeDogMotion(
        *clip, [&](float t) { return motion(rig, t, period); }, period);
  }
  // Runs last, on a clip that already holds the dog's own motion.
  if (course && course->carry) course->carry(*clip, rig.size);
  return clip;
}

}  // namespace

std::span<const std::string_view> DogStateNames() { return kNames; }

std::shared_ptr<AnimationClip> BuildDogClip(eDogSize size, std::string_view state) {
  DogClassRig rig = MakeDogClassRig(size);
  for (const StateClip& s : kStateClips)
    if (s.state == state) return Bake(std::string(state), rig, s.motion, s.seconds, s.loop, nullptr);
  // "Sit1.Hold" matches nothing in the first table and is found here through the row for Sit1.
  // Holds always loop.
  for (const HoldClip& h : kHoldClips)
    if (HoldName(h.state) == state) return Bake(std::string(state), rig, h.motion, h.seconds, true, nullptr);
  return nullptr;
}

std::shared_ptr<const AnimatorController> BuildDogController(eDogSize size, const DogCourses& courses) {
  DogClassRig rig = MakeDogClassRig(size);
  auto controller = std::make_shared<AnimatorController>();
  for (const StateClip& s : kStateClips) {
    // Looked up by state name; a course whose key matches no row, a hold's name included, has no
    // effect.
    auto course = courses.find(s.state);
    const DogCourse* c = course == courses.end() ? nullptr : &course->second;
    // A course makes the clip loop whatever the row says.
    auto& state = controller->AddState(std::string(s.state),
                                       Bake(std::string(s.state), rig, s.motion, s.seconds, s.loop || c, c));
    // Names a state that is only added by the loop below, so both sides build the name with
    // HoldName.
    if (s.settles) state.Then(HoldName(s.state), 1, 0);
  }
  for (const HoldClip& h : kHoldClips)
    controller->AddState(HoldName(h.state), Bake(HoldName(h.state), rig, h.motion, h.seconds, true, nullptr));
  controller->SetEntry("Idle");
  return controller;
}

// The length without a course, by the same product as in Bake.
float FrisbeeSeconds(eDogSize size) {
  for (const StateClip& s : kStateClips)
    if (s.state == "Frisbee") return s.seconds * MakeDogClassRig(size).tempo;
  return 0;
}

// The catch is a fraction of the clip, so it moves with the tempo.
float FrisbeeCatchSeconds(eDogSize size) { return motions::kFrisbeeCatchAt * FrisbeeSeconds(size); }

}  // namespace dogpark::content
