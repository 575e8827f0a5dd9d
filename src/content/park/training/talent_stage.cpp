/*
 * Plans a timed show for a performing dog, bakes it into animation for the dog and its toy, and
 * builds the stage they use. PlanShow turns the length of a trick into a list of walks and acts,
 * ShowFor keeps one such list for each dog size and band, and ShowAt reads position and heading
 * from it at a given second. The dog's course and the toy's clip sample that same list, which
 * keeps the two in step. Dog offsets are measured from kStart, while toy positions are in the
 * stage's own frame. MakeTalentStageKit prepares the shared meshes and controllers, and
 * BuildTalentStage then needs that kit to assemble the scene objects.
 */
#include "content/park/training/talent_stage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "content/dogs/dog_motions.h"
#include "content/dogs/dog_rig.h"
#include "content/park/dog_template.h"
#include "content/park/park_facing.h"
#include "content/park/park_map.h"
#include "content/park/props/prop_kit.h"
#include "content/park/props/prop_palette.h"
#include "content/park/training/facility_kit.h"
#include "content/park/training/facility_palette.h"
#include "content/park/training/space_hint.h"
#include "content/park/training/training_signs.h"
#include "content/park/training/training_templates.h"
#include "content/people/coach_model.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/animation_clip.h"
#include "engine/graphics/color.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "park/training/training_object_talent.h"

namespace dogpark::content {
using engine::AnimationClip;
using engine::AnimProperty;
using engine::Mesh;
using engine::SceneObject;
namespace shapes = engine::shapes;
namespace kit = facility_kit;
namespace pal = prop_palette;
namespace fac = facility_palette;
using shapes::Place;

namespace {

constexpr float kPi = 3.14159265f;

constexpr glm::u8vec4 kAccent = fac::kTalent;
const glm::u8vec4 kAccentDeep = engine::Shade(fac::kTalent, -0.3f);
constexpr glm::u8vec4 kCurtain = engine::Rgb(0xD9344A);
constexpr glm::u8vec4 kBoards = engine::Rgb(0xB9814C);
constexpr glm::u8vec4 kNight = engine::Rgb(0x2E2A5A);
constexpr glm::u8vec4 kInk = engine::Rgb(0x3D3450);
constexpr glm::u8vec4 kBlue = engine::Rgb(0x4F8FE0);
constexpr glm::u8vec4 kMint = engine::Rgb(0x5FD3A8);
constexpr glm::u8vec4 kSheet = engine::Rgb(0xD8D2E6);

// ---------------------------------------------------------------- the plan

constexpr float kHalf = 17.5f;  // the plot is 35 square
// Half the width of a gate: the fence stops this far to either side of the gate's centre, so the
// opening is 3.8 wide with a post at each side.
constexpr float kGateGap = 1.9f;
// The stage: boards from the backdrop to its front edge, the steps down from it at each
// end towards the audience.
constexpr float kStageBack = -12.5f, kStageFront = 0.0f, kStageSide = 12.0f;
// Height of the boards' upper face. The marks, the upper ends of the steps and the props on stage
// are all placed from it, so the dog's path and the meshes move together when it changes.
constexpr float kStageTop = 1.0f;
constexpr float kStepsZ = 9.5f, kStepsRun = 2.4f;
// Both end points lie on the ground, 0.6 in front of the foot of the steps (x 3.0 against 2.4).
// The dog's clip is measured from kStart, so the training spots have to stand there too.
constexpr glm::vec3 kStart{3.0f, 0, -kStepsZ};
constexpr glm::vec3 kEnd{3.0f, 0, kStepsZ};
// The marks the dog performs on, across the stage, and the way it faces the crowd there:
// out to the benches and a little towards the park's camera.
constexpr float kMarkX = -5.0f, kMarkSpread = 6.0f;
// Only the direction counts, not the length: YawOf turns it into about -17 degrees.
constexpr glm::vec3 kToCrowd{1.0f, 0, 0.3f};
// Benches in front of the stage.
constexpr float kBenchFirstX = 5.0f, kBenchRowGap = 2.4f, kBenchHalfZ = 5.5f;
constexpr int kBenchRows = 3;

// The plan must hold a plot under this id, because the lookup's result is dereferenced directly.
const FacilityPlot& Plot() { return *TheParkMap().Facility(kTalentId); }
// Gate positions come from the park plan in park coordinates; taking off the plot's centre gives
// them in the stage's frame, where the ground mesh is built.
float EntryZ() { return Plot().Entry.z - Plot().Ground.Centre.z; }
float ExitZ() { return Plot().Exit.z - Plot().Ground.Centre.z; }

// One stretch of a show: a walk from a to b, or an act on the spot (a == b) of whole
// repeats of the dog's trick.
struct Stretch {
  // Seconds from the start of the show. Stretches follow one another without gaps, so the end of
  // one is the start of the next, and StretchAt and ShowAt depend on that order.
  float from = 0, to = 0;
  glm::vec3 a{0}, b{0};
  bool act = false;
};

// No faster than a brisk trot between marks, and never a crawl.
constexpr float kMaxPace = 7.5f;
// PlanShow tries this many marks first and works down to one.
constexpr int kMostMarks = 4;

std::vector<glm::vec3> Marks(int n) {
  std::vector<glm::vec3> marks;
  for (int i = 0; i < n; ++i) {
    // A single mark goes to the middle, which also avoids dividing by zero. Four marks stand at z
    // -6, -2, 2 and 6.
    const float f = n == 1 ? 0.5f : float(i) / float(n - 1);
    marks.push_back({kMarkX, kStageTop, -kMarkSpread + 2 * kMarkSpread * f});
  }
  return marks;
}

// The show for a trick of `period` seconds: up the left steps, as many marks as the time
// allows, each for one trick, down the right steps; the walking takes what is left over.
std::vector<Stretch> PlanShow(float period) {
  const glm::vec3 footL{kStageFront + kStepsRun, 0, -kStepsZ}, topL{kStageFront - 0.6f, kStageTop, -kStepsZ};
  const glm::vec3 footR{kStageFront + kStepsRun, 0, kStepsZ}, topR{kStageFront - 0.6f, kStageTop, kStepsZ};
  // The largest number of marks that leaves enough walking time wins. One mark is accepted
  // whatever the time, so the plan is never empty, and StretchAt relies on that when it falls back
  // to the last stretch.
  for (int n = kMostMarks; n >= 1; --n) {
    std::vector<glm::vec3> way = {kStart, footL, topL};
    const std::vector<glm::vec3> marks = Marks(n);
    way.insert(way.end(), marks.begin(), marks.end());
    way.insert(way.end(), {topR, footR, kEnd});
    // The way is measured with its climbs. With two marks or more it is about 30.8 long: 9.4 from
    // the start to the first mark, 12 across the stage, and 9.4 down to the end.
    float walked = 0;
    for (size_t i = 1; i < way.size(); ++i) walked += glm::distance(way[i - 1], way[i]);
    const float free = kTalentShowSeconds - float(n) * period;
    // At the greatest pace of 7.5 the 30.8 of way takes about 4.1 seconds, so n marks fit when the
    // show is at least n tricks plus 4.1 seconds long. The test for free time comes first, since a
    // zero or negative value would make the division meaningless.
    if (n > 1 && (free <= 0 || walked / free > kMaxPace)) continue;
    // The floor of half a second keeps the pace finite and positive when a single trick fills the
    // show or overruns it; the scaling below then brings the total back to the show's length.
    const float pace = walked / std::max(free, 0.5f);
    std::vector<Stretch> show;
    float t = 0;
    for (size_t i = 1; i < way.size(); ++i) {
      const float walk = glm::distance(way[i - 1], way[i]) / pace;
      show.push_back({t, t + walk, way[i - 1], way[i], false});
      t += walk;
      // Points 0 to 2 of the way are the start, the foot and the top of the steps, so the marks
      // begin at index 3. After the walk to a mark comes an act on it. Four marks give 9 walks and
      // 4 acts.
      if (i >= 3 && i < 3 + marks.size()) {
        show.push_back({t, t + period, way[i], way[i], true});
        t += period;
      }
    }
    // Rounding: the show ends exactly on time at the end point.
    const float stretch = kTalentShowSeconds / t;
    // The factor is 1 but for rounding when the tricks fit. When one trick alone is too long it
    // really shrinks: for a show of 10 seconds and a trick of 12, the walks get 0.5, the sum is
    // 12.5 and all times are multiplied by 0.8, so the act is shorter than its trick.
    for (Stretch& s : show) {
      s.from *= stretch;
      s.to *= stretch;
    }
    return show;
  }
  return {};
}

// A moment on a boundary belongs to the later stretch, because the test is strict. At or past the
// end of the show the last stretch is returned. The result refers into the list itself, and ShowAt
// uses its address to find its index, so it must not become a copy.
const Stretch& StretchAt(const std::vector<Stretch>& show, float t) {
  for (const Stretch& s : show)
    if (t < s.to) return s;
  return show.back();
}

// The yaw (degrees, about y) that turns +x towards dir.
float YawOf(glm::vec3 dir) { return glm::degrees(std::atan2(-dir.z, dir.x)); }

// An act has no direction of travel, so the dog looks at the crowd. A walk of almost no length is
// treated the same way, since its direction would be noise.
float FacingOf(const Stretch& s) {
  return s.act || glm::distance(s.a, s.b) < 1e-4f ? YawOf(kToCrowd) : YawOf(s.b - s.a);
}

// How long a turn takes at the start of a stretch, and a trick's fade in and out.
constexpr float kTurnSeconds = 0.3f;
// An act has to last at least twice this long for its trick to reach full weight.
constexpr float kBlendSeconds = 0.2f;

float Smooth(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3 - 2 * x);
}

// A place and a heading in the stage's frame. The heading is in degrees about y, with 0 along +x,
// as YawOf returns it.
struct ShowPoint {
  glm::vec3 at{0};
  float yaw = 0;
};

// Position runs evenly along the stretch, while the heading turns during its first 0.3 seconds, so
// the dog is already moving as it turns. Times outside the show are held to its ends.
ShowPoint ShowAt(const std::vector<Stretch>& show, float t) {
  t = std::clamp(t, 0.0f, kTalentShowSeconds);
  const Stretch& s = StretchAt(show, t);
  // A stretch without duration counts as finished, which avoids dividing by zero.
  const float f = s.to > s.from ? std::clamp((t - s.from) / (s.to - s.from), 0.0f, 1.0f) : 1.0f;
  ShowPoint p;
  p.at = glm::mix(s.a, s.b, f);
  p.yaw = FacingOf(s);
  // Turn from the way the last stretch faced.
  const size_t i = static_cast<size_t>(&s - show.data());
  // The turn starts from the full heading of the stretch before, so a stretch shorter than the
  // turn would show a jump at its end. The two short walks at the steps avoid this: on either side
  // the walk on the ground and the walk on the steps have the same heading, 180 degrees at the
  // start and 0 at the end.
  if (i > 0 && t - s.from < kTurnSeconds) {
    const float before = FacingOf(show[i - 1]);
    const float w = Smooth((t - s.from) / kTurnSeconds);
    // The remainder picks the shorter way round. From 170 to -170 the plain difference is -340,
    // which becomes 20, so the dog turns through 180 and not back through 0.
    p.yaw = before + std::remainder(p.yaw - before, 360.0f) * w;
  }
  return p;
}

// How much of the trick shows t seconds in: 1 in an act, faded at its ends.
float ActWeight(const std::vector<Stretch>& show, float t) {
  const Stretch& s = StretchAt(show, t);
  if (!s.act) return 0;
  // The nearer end of the act decides the weight, so one line covers both fades. It is 0 exactly
  // at the ends, where the walks have weight 0 as well, so the pose does not jump between them.
  return Smooth(std::min(t - s.from, s.to - t) / kBlendSeconds);
}

// Bands count from 0 and names from 1, so band 0 is "Talent1". The same name finds the dog's trick
// clip and keys the map that TalentCourses returns.
std::string ActName(int band) { return "Talent" + std::to_string(band + 1); }

// The length of the dog's trick for a size and band.
float ActSeconds(eDogSize size, int band) {
  // Building a clip only to learn its length is costly, so the result is kept for each size and
  // band. Zero means not measured yet. The sizes must number 0 to 2 and the bands 0 to 4 to stay
  // inside the table.
  static std::array<std::array<float, 5>, 3> seconds{};
  float& s = seconds[static_cast<size_t>(size)][static_cast<size_t>(band)];
  if (s == 0) s = BuildDogClip(size, ActName(band))->Length();
  return s;
}

// Plans on the first request and returns the kept list afterwards. The lists live until the
// program ends and are not changed once filled, so callers may hold the reference and capture it
// in their lambdas.
const std::vector<Stretch>& ShowFor(eDogSize size, int band) {
  static std::array<std::array<std::vector<Stretch>, 5>, 3> shows;
  std::vector<Stretch>& show = shows[static_cast<size_t>(size)][static_cast<size_t>(band)];
  if (show.empty()) show = PlanShow(ActSeconds(size, band));
  return show;
}

// ---------------------------------------------------------------- curves

// A curve sampled from f over [0, length], straight between dense keys.
engine::AnimationCurve Sampled(const std::function<float(float)>& f, float length, float perSecond = 30) {
  // The length must be above zero, or all keys would share one time and the slopes below would
  // divide by zero. Two seconds at the default rate give 60 steps and 61 keys.
  const int n = std::max(2, int(std::ceil(length * perSecond)));
  std::vector<engine::Keyframe> keys;
  for (int i = 0; i <= n; ++i) {
    const float t = length * float(i) / float(n);
    // The function is called once for each key in rising order of time. The heading functions that
    // remember their last value depend on this order.
    keys.push_back({t, f(t)});
  }
  for (size_t i = 0; i < keys.size(); ++i) {
    auto& k = keys[i];
    // Both tangents of a segment are set to its own slope, which is what keeps it straight. A key
    // therefore has a different tangent on each side, and the outer sides of the first and last
    // key get 0 as they have no neighbour.
    k.inTangent = i == 0 ? 0 : (k.value - keys[i - 1].value) / (k.time - keys[i - 1].time);
    k.outTangent = i + 1 == keys.size() ? 0 : (keys[i + 1].value - k.value) / (keys[i + 1].time - k.time);
  }
  return engine::AnimationCurve(std::move(keys));
}

// For values that hold for the whole clip, such as a scale or a switch: two keys at the ends with
// stepped tangents, so nothing is blended between them. The function is asked only at 0 and at the
// length.
engine::AnimationCurve Stepped(const std::function<float(float)>& f, float length) {
  std::vector<engine::Keyframe> keys;
  for (float t : {0.0f, length}) {
    engine::Keyframe k{t, f(t)};
    k.inTangent = k.outTangent = engine::Keyframe::Stepped;
    keys.push_back(k);
  }
  return engine::AnimationCurve(std::move(keys));
}

// ---------------------------------------------------------------- the dog's show

// The dog's model stands turned -90 under its inner root, which the stage turns -90 too:
// the body's local frame is the stage's turned half round, at the model's scale.
const glm::quat& BodyFrame() {
  // Two quarter turns about y make a half turn, so x and z change sign between the stage and the
  // body while y stays.
  static const glm::quat frame =
      engine::Transform::FromEuler({0, -90, 0}) * engine::Transform::FromEuler({0, -90, 0});
  return frame;
}

// A course has two halves that must agree: shape gives the dog's pose at a time, and carry writes
// where its body is at that time. Both take their plan from ShowFor with the dog's size and the
// band, so the trick plays while the body stands on a mark.
DogCourse ShowCourse(int band) {
  DogCourse course;
  course.lengthSeconds = kTalentShowSeconds;
  course.shape = [band](const DogClassRig& rig, float t, const DogMotion& own, float period) {
    const std::vector<Stretch>& show = ShowFor(rig.size, band);
    // Measured once, when a pose is first asked for, and read by the number of the size, so the
    // entries have to stay in the order S, M, L.
    static const std::array<float, 3> trot = {BuildDogClip(eDogSize::S, "Run")->Length(),
                                              BuildDogClip(eDogSize::M, "Run")->Length(),
                                              BuildDogClip(eDogSize::L, "Run")->Length()};
    const float run = trot[static_cast<size_t>(rig.size)];
    // The trot runs on through the whole show, in acts as well, so that there is a moving pose to
    // blend from and back to whenever an act begins or ends.
    const DogPose trotting = motions::Run(rig, std::fmod(t, run), run);
    const float w = ActWeight(show, t);
    // During walks, and at the exact ends of an act, the trick has no share and need not be worked
    // out.
    if (w <= 0) return trotting;
    const Stretch& s = StretchAt(show, t);
    // The trick starts from its beginning at every mark. The clamp holds its last pose if rounding
    // makes the act a little longer than the trick.
    const DogPose trick = own(std::clamp(t - s.from, 0.0f, period));
    return Mix(trotting, trick, w);
  };
  course.carry = [band](AnimationClip& clip, eDogSize size) {
    const std::vector<Stretch>& show = ShowFor(size, band);
    // The conjugate undoes the frame's rotation, which takes stage directions into the body's own
    // frame.
    const glm::quat toBody = glm::conjugate(BodyFrame());
    // Offset from the start, turned into the body's frame and divided by the model's scale, since
    // the body's position is scaled up again with the model. A mark at (-5, 1, 6) is (-8, 1, 15.5)
    // from kStart and becomes (8, 1, -15.5) before the division.
    auto local = [&](float t) { return toBody * (ShowAt(show, t).at - kStart) / kDogModelScale; };
    // The body's yaw in its own frame: the stage's yaw less the frame's half turn, kept
    // continuous from key to key.
    auto yaw = [&show, last = 0.0f, lastT = -1.0f](float t) mutable {
      float a = ShowAt(show, t).yaw + 180.0f;
      // Without this the value could leap by a whole turn between two keys, and the straight curve
      // between them would spin the dog round. After 179 a raw -179 becomes 181. The starting
      // lastT of -1 marks the first key, which is taken as it is.
      if (lastT >= 0) a = last + std::remainder(a - last, 360.0f);
      last = a;
      lastT = t;
      return a;
    };
    const std::string body(dog_path::Body);
    clip.Curve(body, AnimProperty::LocalPositionX,
               Sampled([&](float t) { return local(t).x; }, kTalentShowSeconds));
    clip.Curve(body, AnimProperty::LocalPositionY,
               Sampled([&](float t) { return local(t).y; }, kTalentShowSeconds));
    clip.Curve(body, AnimProperty::LocalPositionZ,
               Sampled([&](float t) { return local(t).z; }, kTalentShowSeconds));
    clip.Curve(body, AnimProperty::LocalEulerY, Sampled(yaw, kTalentShowSeconds));
  };
  return course;
}

// ---------------------------------------------------------------- the toys

// The toy of each band, matched to the trick: a ball to beg for, a horn that sounds with
// the barks, a baton that twirls with the pirouette, a drum roll for playing dead, and a
// gold hoop for the backflip.
constexpr std::array<const char*, 5> kToyParts = {"Ball", "Horn", "Baton", "Drum", "Hoop"};

// A toy beside its dog, on its right and a little ahead; bigger dogs get bigger toys.
constexpr glm::vec2 kToyBeside{0.7f, -1.7f};  // ahead, left
// The size lives in the toy's clip and not on the toy object, because the toys share one
// controller that holds the clips for all dog sizes.
float ToyScale(eDogSize size) {
  switch (size) {
    case eDogSize::S:
      return 0.72f;
    case eDogSize::L:
      return 1.3f;
    default:
      return 1.0f;
  }
}

glm::vec3 ToyAt(const std::vector<Stretch>& show, eDogSize size, float t) {
  const ShowPoint p = ShowAt(show, t);
  // The direction is YawOf undone: a yaw a points to (cos a, 0, -sin a), so the toy's offset turns
  // with the dog.
  const float a = glm::radians(p.yaw);
  const glm::vec3 ahead{std::cos(a), 0, -std::sin(a)}, left{-ahead.z, 0, ahead.x};
  const float s = ToyScale(size);
  // The distance grows more slowly than the toy itself. For the scales 0.72, 1 and 1.3 it is about
  // 0.89, 1 and 1.12, so a large dog's toy stands 0.78 along its heading and 1.9 across it.
  const float reach = 0.6f + 0.4f * s;
  return p.at + (ahead * kToyBeside.x + left * kToyBeside.y) * reach;
}

// The toy's own motion in an act, at u (0..1) through the trick.
void AddToyMotion(AnimationClip& clip, int band, const std::vector<Stretch>& show, float length) {
  // Returns the act's weight and writes progress through the trick into u. On a walk it returns 0
  // and leaves u alone, which is why the callers set u to 0 first. Multiplying by the weight
  // brings the extra movement to rest at the ends of an act.
  auto phase = [&show](float t, float& u) {
    const Stretch& s = StretchAt(show, t);
    if (!s.act) return 0.0f;
    u = (t - s.from) / std::max(s.to - s.from, 1e-3f);
    return ActWeight(show, t);
  };
  // Travelling, the toy hops along after its dog.
  auto hop = [&show](float t) {
    const Stretch& s = StretchAt(show, t);
    // The absolute sine gives two hops for each full wave, so 3.2 hops a second, up to 0.35 high.
    return s.act ? 0.0f : 0.35f * std::abs(std::sin(t * 2 * kPi * 1.6f));
  };
  // The height follows the dog's path, so the toy climbs the steps and rides at stage level beside
  // it.
  clip.Curve("", AnimProperty::LocalPositionY,
             Sampled([&](float t) { return ShowAt(show, t).at.y + hop(t); }, length));
  switch (band) {
    case 0:  // the ball bounces with the begging paws
      clip.Curve("Ball", AnimProperty::LocalPositionY,
                 Sampled(
                     [&](float t) {
                       float u = 0;
                       const float w = phase(t, u);
                       // The 0.45 is the ball's radius, which rests it on the floor. Two full
                       // waves folded upwards make four bounces in a trick; at u = 0.125 the ball
                       // is at its highest, 1.35.
                       return 0.45f + w * 0.9f * std::abs(std::sin(u * 4 * kPi));
                     },
                     length));
      // The roll is a steady 240 degrees a second over the whole show, on walks and in acts alike.
      clip.Curve("Ball", AnimProperty::LocalEulerZ, Sampled([](float t) { return -240 * t; }, length));
      break;
    case 1:  // the horn's bell swells with each bark
      clip.Curve("Horn/Bell", AnimProperty::LocalScaleX,
                 Sampled(
                     [&](float t) {
                       // A pulse peaks 0.035 after the start of its bark and fades to nothing 0.05
                       // to either side. For the bark at 0.22 the peak is at u = 0.255 with a
                       // scale of 1.45. The first two pulses end and begin at 0.305 and 0.325, so
                       // they do not add up.
                       float u = 0;
                       const float w = phase(t, u);
                       float b = 0;
                       for (float bark : {0.22f, 0.34f, 0.8f})
                         b += std::max(0.0f, 1 - std::abs(u - bark - 0.035f) / 0.05f);
                       return 1 + 0.45f * w * b;
                     },
                     length));
      // The same pulses as for x. The bell's axis lies along x, so one curve lengthens it while
      // this one widens it, and the two need the same bark times to look like one swelling.
      clip.Curve("Horn/Bell", AnimProperty::LocalScaleY,
                 Sampled(
                     [&](float t) {
                       float u = 0;
                       const float w = phase(t, u);
                       float b = 0;
                       for (float bark : {0.22f, 0.34f, 0.8f})
                         b += std::max(0.0f, 1 - std::abs(u - bark - 0.035f) / 0.05f);
                       return 1 + 0.45f * w * b;
                     },
                     length));
      break;
    case 2:  // the baton twirls up and round with the pirouette
      clip.Curve("Baton", AnimProperty::LocalEulerZ,
                 Sampled(
                     [&](float t) {
                       float u = 0;
                       const float w = phase(t, u);
                       return 90 + 720 * w * std::clamp((u - 0.2f) / 0.58f, 0.0f, 1.0f) +
                              40 * std::sin(t * 3);
                     },
                     length));
      clip.Curve("Baton", AnimProperty::LocalPositionY,
                 Sampled(
                     [&](float t) {
                       float u = 0;
                       const float w = phase(t, u);
                       // The height rises and falls in one arch between u = 0.2 and 0.78 and is
                       // back at 1.4 at both ends. Halfway, at 0.49, the baton is at 2.6.
                       return 1.4f + w * 1.2f * std::sin(std::clamp((u - 0.2f) / 0.58f, 0.0f, 1.0f) * kPi);
                     },
                     length));
      break;
    case 3:  // a drum roll for the fall, and a crash of the sticks
      for (int side = 0; side < 2; ++side)
        clip.Curve(side ? "Drum/StickR" : "Drum/StickL", AnimProperty::LocalEulerX,
                   Sampled(
                       [&, side](float t) {
                         float u = 0;
                         const float w = phase(t, u);
                         // The sticks are half a wave apart, so one lifts as the other strikes.
                         // The roll ends at u = 0.3.
                         const float roll = u < 0.3f ? std::sin(u * 90 + float(side) * kPi) : 0;
                         // The crash is a short peak around u = 0.32. There the roll has stopped
                         // and the stick stands at 20 + 40 = 60 degrees at full weight.
                         const float crash = std::max(0.0f, 1 - std::abs(u - 0.32f) / 0.05f);
                         // The sign mirrors the two sticks. At rest they sit at 20 and -20
                         // degrees, the same angles BuildToy gives them.
                         return (side ? -1.0f : 1.0f) * (20 + w * (18 * roll + 40 * crash));
                       },
                       length));
      break;
    default:  // the hoop rises and spins as the dog flips beside it
      clip.Curve("Hoop/Ring", AnimProperty::LocalEulerY,
                 Sampled(
                     [&](float t) {
                       float u = 0;
                       const float w = phase(t, u);
                       return 360 * w * std::clamp((u - 0.3f) / 0.4f, 0.0f, 1.0f);
                     },
                     length));
      clip.Curve("Hoop/Ring", AnimProperty::LocalPositionY,
                 Sampled(
                     [&](float t) {
                       float u = 0;
                       const float w = phase(t, u);
                       // One arch from u = 0.25 to 0.75: the ring is at 1.5 at both ends and at
                       // 2.3 halfway through the trick.
                       return 1.5f + w * 0.8f * std::sin(std::clamp((u - 0.25f) / 0.5f, 0.0f, 1.0f) * kPi);
                     },
                     length));
      break;
  }
}

// The letter begins the name of a toy clip, followed by the band counted from 1: size M with band
// 2 gives "M3".
char SizeName(eDogSize size) { return size == eDogSize::S ? 'S' : size == eDogSize::M ? 'M' : 'L'; }

}  // namespace

// ---------------------------------------------------------------- shows

DogCourses TalentCourses() {
  DogCourses courses;
  for (int band = 0; band < 5; ++band) courses[ActName(band)] = ShowCourse(band);
  return courses;
}

// Curves on the empty path move the toy itself, and named paths move its parts. The lambdas refer
// to local values, which is fine because the curve helpers call them at once and keep only keys.
std::shared_ptr<AnimationClip> TalentToyClip(eDogSize size, int band) {
  const std::vector<Stretch>& show = ShowFor(size, band);
  const float length = kTalentShowSeconds;
  auto clip = std::make_shared<AnimationClip>(SizeName(size) + std::to_string(band + 1), length, true);
  clip->Curve("", AnimProperty::LocalPositionX,
              Sampled([&](float t) { return ToyAt(show, size, t).x; }, length));
  clip->Curve("", AnimProperty::LocalPositionZ,
              Sampled([&](float t) { return ToyAt(show, size, t).z; }, length));
  clip->Curve("", AnimProperty::LocalEulerY,
              Sampled(
                  [&show, last = 0.0f, first = true](float t) mutable {
                    float a = ShowAt(show, t).yaw;
                    // Keeps the heading continuous from key to key as the dog's course does, but
                    // in the stage's frame, so without the added half turn.
                    if (!first) a = last + std::remainder(a - last, 360.0f);
                    first = false;
                    last = a;
                    return a;
                  },
                  length));
  const float s = ToyScale(size);
  for (AnimProperty axis : {AnimProperty::LocalScaleX, AnimProperty::LocalScaleY, AnimProperty::LocalScaleZ})
    clip->Curve("", axis, Stepped([s](float) { return s; }, length));
  // All five parts get a switch, the hidden ones too, so a toy that changes to another band's clip
  // also puts away the part it showed before.
  for (int part = 0; part < 5; ++part)
    clip->Curve(kToyParts[static_cast<size_t>(part)], AnimProperty::Active,
                Stepped([part, band](float) { return part == band ? 1.0f : 0.0f; }, length));
  AddToyMotion(*clip, band, show, length);
  return clip;
}

namespace {

// ---------------------------------------------------------------- people

// The host presents with a microphone; the judges clap along.
CoachPose HostPose(float t, float period) {
  // Each movement repeats a whole number of times in one period, so the last pose meets the first
  // and the clip can run in a loop. Keep to whole multiples of the angle when adding one.
  const float a = 2 * kPi * t / period;
  CoachPose p;
  p.armR = {150, 12};  // the microphone at the mouth
  p.armL = {150 + 15 * std::sin(2 * a), -35 - 10 * std::sin(2 * a)};
  p.turn = 12 * std::sin(a);
  p.look = 10 * std::sin(a);
  p.bob = 0.04f * std::abs(std::sin(2 * a));
  p.lean = -2;
  return p;
}

CoachPose JudgePose(float t, float period) {
  const float a = 2 * kPi * t / period;
  // Folding the sine upwards doubles its beats: six claps in a period, so one every 0.3 seconds
  // with the 1.8 seconds used below. The arms move by the same amount in opposite directions.
  const float clap = std::abs(std::sin(3 * a));
  CoachPose p;
  p.armL = {78, -4 - 16 * clap};
  p.armR = {78, 4 + 16 * clap};
  p.nod = 6 * std::sin(a);
  p.bob = 0.02f * clap;
  p.lean = -4;
  return p;
}

// The state and its clip share one name. The motion is baked over exactly the seconds given, which
// become the period of the pose function.
std::shared_ptr<const engine::AnimatorController> PersonController(const char* state, CoachMotion motion,
                                                                   float seconds) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState(state, BakeCoachClip(state, motion, seconds, true, 32));
  return controller;
}

CoachLook HostLook() {
  CoachLook look;
  look.skin = engine::Rgb(0xE8B48F);
  look.hair = engine::Rgb(0x3D3450);
  look.shirt = fac::kWhite;
  look.sleeves = kAccentDeep;
  look.tie = kCurtain;
  look.trousers = kInk;
  return look;
}

CoachLook JudgeLook(int i) {
  // Skin, shirt and hair are picked by the judge's number, and numbers past 2 start the tables
  // again. Only judge 1 has a ponytail.
  CoachLook look;
  const glm::u8vec4 skins[] = {engine::Rgb(0xF5C9A6), engine::Rgb(0xA86F4C), engine::Rgb(0xE0A982)};
  const glm::u8vec4 shirts[] = {kBlue, fac::kGold, kMint};
  const glm::u8vec4 hairs[] = {engine::Rgb(0x8A5A3C), engine::Rgb(0x2E2838), engine::Rgb(0xD9D4C8)};
  look.skin = skins[i % 3];
  look.shirt = shirts[i % 3];
  look.hair = hairs[i % 3];
  look.ponytail = i == 1;
  look.badge = fac::kGold;
  return look;
}

// ---------------------------------------------------------------- the grounds

void Steps(Mesh& m, float z) {
  constexpr int kSteps = 3;
  for (int i = 0; i < kSteps; ++i) {
    // Each step is a box standing on the ground, the tallest against the stage: heights 1, 0.67
    // and 0.33 at x 0, 0.8 and 1.6. The extra 0.02 of depth makes neighbours overlap so that no
    // gap shows.
    const float h = kStageTop * float(kSteps - i) / kSteps;
    const float x0 = kStageFront + kStepsRun * float(i) / kSteps;
    shapes::Add(m, shapes::RoundedBox{{kStepsRun / kSteps + 0.02f, h, 2.6f}, 0.05f, 1},
                shapes::Paint(engine::Shade(kBoards, -0.2f), kBoards),
                Place({x0 + kStepsRun / kSteps / 2, 0, z}));
  }
}

// A bench for the audience, seat along z, facing -x (the stage).
void AudienceBench(Mesh& m, glm::vec3 at, float length, glm::u8vec4 seat) {
  // The feet stand 0.4 in from the ends of the seat, so a bench has to be clearly longer than 0.8.
  for (float dz : {-length / 2 + 0.4f, length / 2 - 0.4f})
    shapes::Add(m, shapes::RoundedBox{{0.7f, 0.5f, 0.25f}, 0.06f, 1}, pal::kIron,
                Place(at + glm::vec3(0, 0, dz)));
  shapes::Add(m, shapes::RoundedBox{{0.9f, 0.18f, length}, 0.07f, 1}, seat,
              Place(at + glm::vec3(0, 0.48f, 0)));
  shapes::Add(m, shapes::RoundedBox{{0.16f, 0.7f, length}, 0.06f, 1}, seat,
              Place(at + glm::vec3(0.42f, 0.62f, 0)));
}

std::shared_ptr<Mesh> GroundMesh() {
  auto m = std::make_shared<Mesh>();
  const float entryZ = EntryZ(), exitZ = ExitZ();
  shapes::Add(*m, shapes::RoundedBox{{2 * kHalf, 0.1f, 2 * kHalf}, 0.05f, 1}, fac::kTurf,
              Place({0, -0.07f, 0}));
  // Mown stripes across the audience's lawn.
  for (int i = 0; i < 4; ++i)
    shapes::Add(*m, shapes::Plane{{3.0f, 2 * kHalf - 1}}, fac::kTurfStripe,
                Place({3.5f + 3.5f * float(i), 0.002f, 0}));
  // The stage: a deck of boards on a skirt, its front edge trimmed.
  const float depth = kStageFront - kStageBack, mid = (kStageFront + kStageBack) / 2;
  // The skirt ends at 0.88 and the boards laid on it span 0.84 to 1.0, so they sink in a little,
  // hide the joint, and finish exactly at the height the dog walks at.
  shapes::Add(*m, shapes::RoundedBox{{depth, kStageTop - 0.12f, 2 * kStageSide}, 0.1f, 1},
              shapes::Paint(kAccentDeep, kAccent), Place({mid, 0, 0}));
  shapes::Add(*m, shapes::RoundedBox{{depth + 0.2f, 0.16f, 2 * kStageSide + 0.2f}, 0.06f, 1}, kBoards,
              Place({mid, kStageTop - 0.16f, 0}));
  // Lines between the boards, two units apart, lifted by 0.002 so they do not flicker against the
  // surface beneath.
  for (int i = 0; i < 12; ++i)
    shapes::Add(*m, shapes::Plane{{depth - 0.2f, 0.06f}}, engine::Shade(kBoards, -0.18f),
                Place({mid, kStageTop + 0.002f, -kStageSide + 2.0f * float(i)}));
  Steps(*m, -kStepsZ);
  Steps(*m, kStepsZ);
  // Paths: in by the entry gate to the left steps, from the right steps out by the exit.
  const glm::u8vec4 sand = engine::Shade(pal::kPath, -0.04f), kerb = engine::Rgb(0xE0C99A);
  kit::InPiece(*m, [&](Mesh& p) {
    kit::PathStrip(p, {kHalf - 0.3f, entryZ}, {kStart.x + 3, kStart.z + 0.5f}, 2.0f, sand, kerb);
    kit::PathStrip(p, {kStart.x + 3, kStart.z + 0.5f}, {kStageFront + kStepsRun, kStart.z}, 2.6f, sand, kerb);
    kit::PathStrip(p, {kStageFront + kStepsRun, kEnd.z}, {kEnd.x + 3, kEnd.z - 0.5f}, 2.6f, sand, kerb);
    kit::PathStrip(p, {kEnd.x + 3, kEnd.z - 0.5f}, {kHalf - 0.3f, exitZ}, 2.0f, sand, kerb);
    // An aisle up the middle of the benches.
    kit::PathStrip(p, {kStageFront + 0.5f, 0}, {14.0f, 0}, 1.4f, sand, kerb);
  });
  // Benches in rows facing the stage, either side of the aisle.
  for (int row = 0; row < kBenchRows; ++row)
    for (float side : {-1.0f, 1.0f})
      AudienceBench(*m, {kBenchFirstX + kBenchRowGap * float(row), 0, side * (kBenchHalfZ + 1.2f) / 2},
                    kBenchHalfZ - 1.0f, row % 2 ? engine::Rgb(0x9C6CE0) : engine::Rgb(0xB88AF2));
  const glm::u8vec4 white = fac::kWhite;
  // The side at +x is fenced in three runs that leave the two gates open. The runs assume the exit
  // gate lies at a larger z than the entry gate; with the order swapped they would overlap.
  kit::PicketFence(*m, {kHalf, -kHalf}, {-kHalf, -kHalf}, white, kAccent);
  kit::PicketFence(*m, {-kHalf, -kHalf}, {-kHalf, kHalf}, white, kAccent);
  kit::PicketFence(*m, {-kHalf, kHalf}, {kHalf, kHalf}, white, kAccent);
  kit::PicketFence(*m, {kHalf, kHalf}, {kHalf, exitZ + kGateGap}, white, kAccent);
  kit::PicketFence(*m, {kHalf, exitZ - kGateGap}, {kHalf, entryZ + kGateGap}, white, kAccent);
  kit::PicketFence(*m, {kHalf, entryZ - kGateGap}, {kHalf, -kHalf}, white, kAccent);
  for (float z : {entryZ - kGateGap, entryZ + kGateGap, exitZ - kGateGap, exitZ + kGateGap})
    kit::GatePost(*m, {kHalf, z}, white, kAccent, 1.9f);
  // A ticket booth by the entry gate.
  {
    const glm::vec3 b{8.0f, 0, -14.6f};
    shapes::Add(*m, shapes::RoundedBox{{2.4f, 2.2f, 2.0f}, 0.15f, 1},
                shapes::Paint(engine::Shade(kAccent, -0.1f), kAccent), Place(b));
    shapes::Add(*m, shapes::RoundedBox{{0.1f, 0.9f, 1.4f}, 0.05f, 1}, engine::Rgb(0xFFF6C8),
                Place(b + glm::vec3(1.2f, 1.0f, 0)));
    for (int i = 0; i < 5; ++i)
      shapes::Add(*m, shapes::RoundedBox{{2.9f, 0.16f, 0.5f}, 0.05f, 1}, i % 2 ? fac::kWhite : kCurtain,
                  Place(b + glm::vec3(0.2f, 2.3f, -1.0f + 0.5f * float(i)), {0, 0, -12}));
    kit::Star(*m, Place(b + glm::vec3(0, 2.9f, 0), {0, ParkCameraYaw + 90, 0}), 0.55f, fac::kGold, 0.12f);
  }
  // Trees behind the stage, bushes and flowers in the corners by the gates.
  const glm::u8vec4 blooms[] = {fac::kFlowerPink, fac::kFlowerYellow, fac::kFlowerWhite};
  kit::RoundTree(*m, Place({-15.5f, 0, -15.0f}), 5.2f, fac::kLeaf);
  kit::RoundTree(*m, Place({-15.2f, 0, 15.2f}), 4.8f, fac::kLeafDark);
  kit::RoundTree(*m, Place({-15.8f, 0, -4.0f}), 4.4f, fac::kLeafDark);
  kit::Bush(*m, Place({-15.6f, 0, 6.0f}), 1.1f, fac::kLeaf);
  kit::Bush(*m, Place({15.6f, 0, -15.6f}), 0.9f, fac::kLeafDark);
  kit::Bush(*m, Place({15.6f, 0, 15.6f}), 0.9f, fac::kLeaf);
  kit::FlowerBed(*m, Place({13.0f, 0, -14.0f}), {4.0f, 2.0f}, blooms, 51);
  kit::FlowerBed(*m, Place({13.0f, 0, 14.0f}), {4.0f, 2.0f}, blooms, 52);
  kit::FlowerBed(*m, Place({14.5f, 0, 0}), {1.6f, 5.0f}, blooms, 53);
  return m;
}

// ---------------------------------------------------------------- decorations

// A curtain hanging from top, folds along z, width wide.
void Curtain(Mesh& m, glm::vec3 at, float width, float height, glm::u8vec4 cloth) {
  // Folds are about 0.7 wide, with two at the least. A width of 2.4 gives three folds 0.8 apart,
  // each with a radius of about 0.5, so neighbours overlap into one cloth.
  const int folds = std::max(2, int(width / 0.7f));
  for (int i = 0; i < folds; ++i) {
    const float z = at.z - width / 2 + width * (float(i) + 0.5f) / float(folds);
    // The cloth rises from the given point, which is its foot. Every second fold sits 0.12 further
    // forward to give the surface its waves.
    shapes::Add(
        m,
        shapes::Capsule{.radius = width / float(folds) * 0.62f, .height = height, .sides = 7, .segments = 1},
        shapes::Paint(engine::Shade(cloth, -0.25f), cloth), Place({at.x + (i % 2) * 0.12f, at.y, z}));
  }
}

// A spotlight on a stand, its lamp tilted towards `aim` (on the ground plane).
void Spotlight(Mesh& m, glm::vec3 at, glm::vec3 aim, float height, glm::u8vec4 body) {
  for (int i = 0; i < 3; ++i) {
    const float a = 2 * kPi * float(i) / 3;
    shapes::Add(m, shapes::Cylinder{.radius = 0.06f, .height = height * 1.05f, .sides = 5}, pal::kIron,
                Place(at + glm::vec3(0.5f * std::cos(a), 0, 0.5f * std::sin(a)),
                      {25 * std::sin(a), 0, -25 * std::cos(a)}));
  }
  const glm::vec3 d = aim - (at + glm::vec3(0, height, 0));
  const float yaw = glm::degrees(std::atan2(-d.z, d.x));
  const float pitch = glm::degrees(std::atan2(d.y, glm::length(glm::vec2(d.x, d.z))));
  const glm::mat4 head = Place(at + glm::vec3(0, height, 0), {0, yaw, 90 + pitch});
  shapes::Add(
      m,
      shapes::Cylinder{.radius = 0.42f, .topRadius = 0.55f, .height = 1.1f, .sides = 10, .rimRadius = 0.05f},
      body, head * Place({0, -0.4f, 0}));
  shapes::Add(m, shapes::Disc{.radius = 0.48f, .sides = 10}, engine::Rgb(0xFFF6C8),
              head * Place({0, 0.72f, 0}));
}

// A row of round bulbs from a to b.
void Bulbs(Mesh& m, glm::vec3 a, glm::vec3 b, int count, float radius = 0.16f) {
  for (int i = 0; i < count; ++i) {
    // A single bulb goes in the middle, which also avoids dividing by zero. 25 bulbs over a length
    // of 24 stand one unit apart.
    const float f = count == 1 ? 0.5f : float(i) / float(count - 1);
    shapes::Add(m, shapes::Sphere{.radii = glm::vec3(radius), .sides = 5, .rings = 3},
                i % 2 ? engine::Rgb(0xFFF3B0) : fac::kGold, Place(glm::mix(a, b, f)));
  }
}

// A confetti cannon on a wheeled base, aimed up over the stage, and its burst frozen in
// the air.
void ConfettiCannon(Mesh& m, glm::vec3 at, float yaw, unsigned seed) {
  const glm::mat4 base = Place(at, {0, yaw, 0});
  shapes::Add(m, shapes::RoundedBox{{1.2f, 0.5f, 1.0f}, 0.12f, 1}, kInk, base);
  shapes::Add(
      m,
      shapes::Cylinder{.radius = 0.35f, .topRadius = 0.5f, .height = 1.8f, .sides = 10, .rimRadius = 0.06f},
      shapes::Paint(fac::kGold, kCurtain), base * Place({0, 0.4f, 0}, {0, 0, -35}));
  const glm::u8vec4 bits[] = {kCurtain, fac::kGold, kBlue, kMint, fac::kFlowerPink, fac::kWhite};
  unsigned r = seed;
  auto rnd = [&r] {
    // A small repeatable generator: unsigned arithmetic wraps round by definition, and 16 of the
    // middle bits give a number from 0 to 1. The same seed gives the same burst whenever the mesh
    // is built, and the two cannons use different seeds so that their bursts differ.
    r = r * 1103515245u + 12345u;
    return float((r >> 8) & 0xFFFF) / 65535.0f;
  };
  for (int i = 0; i < 16; ++i) {
    // The pieces hang 1 to 3.5 units out along the cannon's heading and 3.2 to 5.7 above its base,
    // with up to 1.5 of sideways scatter. The heading is worked out as in ToyAt, so burst and
    // barrel point the same way.
    const glm::vec3 p =
        at + glm::vec3(0, 3.2f, 0) +
        glm::vec3(glm::cos(glm::radians(yaw)), 0, -glm::sin(glm::radians(yaw))) * (1.0f + 2.5f * rnd()) +
        glm::vec3(rnd() - 0.5f, 0, rnd() - 0.5f) * 3.0f + glm::vec3(0, rnd() * 2.5f, 0);
    shapes::Add(m, shapes::RoundedBox{{0.26f, 0.05f, 0.16f}, 0.02f, 1}, bits[i % 6],
                Place(p, {rnd() * 180, rnd() * 180, rnd() * 180}));
  }
}

// A mirror ball hanging over the stage.
void MirrorBall(Mesh& m, glm::vec3 at) {
  // The rod starts at the ball's centre and is 2 long. In the grand stage it runs from height 6.2
  // to 8.2, the underside of the curtain rail.
  shapes::Add(m, shapes::Cylinder{.radius = 0.04f, .height = 2.0f, .sides = 4}, pal::kIron, Place(at));
  shapes::Add(m, shapes::Sphere{.radii = glm::vec3(0.8f), .sides = 10, .rings = 6},
              shapes::Paint(engine::Rgb(0x9AA6C8), engine::Rgb(0xF4F6FF)), Place(at));
}

// Fans on the benches, more as the stage grows: round toy people with their arms up.
void Fan(Mesh& m, glm::vec3 seat, glm::u8vec4 shirt, glm::u8vec4 skin, bool waving) {
  const glm::vec3 at = seat + glm::vec3(0, 0.55f, 0);
  shapes::Add(m, shapes::Capsule{.radius = 0.36f, .height = 1.05f, .sides = 8, .segments = 1}, shirt,
              Place(at));
  shapes::Add(m, shapes::Sphere{.radii = glm::vec3(0.36f), .sides = 9, .rings = 6}, skin,
              Place(at + glm::vec3(0, 1.3f, 0)));
  // Arm angles are measured from straight up: 25 degrees raises an arm outwards, and 160 lets it
  // hang almost straight down.
  for (float side : {-1.0f, 1.0f})
    shapes::Add(m, shapes::Capsule{.radius = 0.1f, .height = 0.75f, .sides = 5, .segments = 1},
                waving ? skin : shirt,
                Place(at + glm::vec3(0, 0.75f, 0.33f * side), {waving ? side * 25.0f : side * 160.0f, 0, 0}));
}

void Fans(Mesh& m, int band) {
  const glm::u8vec4 shirts[] = {kBlue, fac::kFlowerPink, kMint, fac::kGold, kCurtain, fac::kWhite};
  const glm::u8vec4 skins[] = {engine::Rgb(0xF5C9A6), engine::Rgb(0xA86F4C), engine::Rgb(0xE0A982),
                               engine::Rgb(0x7A4E34)};
  // Seats taken in this order: the front row first, spread across both sides.
  constexpr std::array<glm::vec2, 12> kSeats = {{{0, -1.2f},
                                                 {0, 1.9f},
                                                 {1, -2.6f},
                                                 {1, 1.0f},
                                                 {0, -3.3f},
                                                 {2, 2.7f},
                                                 {1, -1.0f},
                                                 {0, 3.4f},
                                                 {2, -1.8f},
                                                 {1, 3.0f},
                                                 {2, -3.5f},
                                                 {2, 1.3f}}};
  // Bands 1, 2 and 3 take four seats each: 0 to 3, 4 to 7 and 8 to 11. No seat is used twice, so
  // the fans of several bands can be shown together. Other bands would read outside the table.
  for (int i = 4 * (band - 1); i < 4 * band; ++i) {
    const glm::vec2 s = kSeats[static_cast<size_t>(i)];
    const glm::vec3 seat{kBenchFirstX + kBenchRowGap * s.x, 0, s.y};
    Fan(m, seat, shirts[i % 6], skins[i % 4], i % 3 == 0);
  }
}

// The meshes are laid out to fit together: the night cloth of band 2 lies just in front of the
// backdrop of band 0, and the mirror ball of band 4 hangs from the rail in band 1. Moving a piece
// in one band can therefore spoil another.
std::shared_ptr<Mesh> BandMesh(int band) {
  auto m = std::make_shared<Mesh>();
  const float mid = (kStageFront + kStageBack) / 2;
  switch (band) {
    case 0:
      // A painted backdrop with a big star, footlights along the front, a sign on a post.
      shapes::Add(*m, shapes::RoundedBox{{0.35f, 5.0f, 2 * kStageSide - 2}, 0.12f, 1},
                  shapes::Paint(engine::Rgb(0x7FB7F0), engine::Rgb(0xC9E4FF)),
                  Place({kStageBack + 0.3f, kStageTop, 0}));
      kit::Star(*m, Place({kStageBack + 0.55f, kStageTop + 2.6f, 0}), 1.8f, fac::kGold, 0.2f);
      for (float z : {-7.0f, 7.0f})
        kit::Star(*m, Place({kStageBack + 0.55f, kStageTop + 3.6f, z}), 0.8f, fac::kWhite, 0.15f);
      for (int i = 0; i < 7; ++i) {
        const float z = -7.5f + 2.5f * float(i);
        shapes::Add(*m, shapes::RoundedBox{{0.5f, 0.3f, 0.7f}, 0.1f, 1}, kInk,
                    Place({kStageFront - 0.35f, kStageTop, z}));
        shapes::Add(*m, shapes::Sphere{.radii = glm::vec3(0.2f), .sides = 6, .rings = 4},
                    engine::Rgb(0xFFF3B0), Place({kStageFront - 0.2f, kStageTop + 0.3f, z}));
      }
      break;
    case 1:
      // Red curtains at the sides and a swag along the top, spotlights at the front corners.
      for (float side : {-1.0f, 1.0f}) {
        Curtain(*m, {kStageBack + 1.2f, kStageTop, side * (kStageSide - 1.3f)}, 2.4f, 6.2f, kCurtain);
        shapes::Add(*m, shapes::Cylinder{.radius = 0.14f, .height = 7.4f, .sides = 6}, fac::kGold,
                    Place({kStageBack + 1.2f, kStageTop, side * (kStageSide - 0.1f)}));
      }
      shapes::Add(*m, shapes::RoundedBox{{0.3f, 0.3f, 2 * kStageSide}, 0.1f, 1}, fac::kGold,
                  Place({kStageBack + 1.2f, kStageTop + 7.2f, 0}));
      for (int i = 0; i < 8; ++i)
        shapes::Add(*m, shapes::Sphere{.radii = {0.5f, 0.55f, 1.6f}, .sides = 8, .rings = 4},
                    engine::Shade(kCurtain, -0.05f),
                    Place({kStageBack + 1.2f, kStageTop + 6.8f, -10.5f + 3.0f * float(i)}));
      Spotlight(*m, {4.0f, 0, -13.5f}, {kMarkX, kStageTop, -2.0f}, 3.4f, kInk);
      Spotlight(*m, {4.0f, 0, 13.5f}, {kMarkX, kStageTop, 2.0f}, 3.4f, kInk);
      Fans(*m, 1);
      break;
    case 2:
      // A starry night cloth over the backdrop, and the judges' table by the steps.
      shapes::Add(*m, shapes::RoundedBox{{0.2f, 5.6f, 2 * kStageSide - 5}, 0.1f, 1},
                  shapes::Paint(kNight, engine::Rgb(0x5B4FA8)), Place({kStageBack + 0.55f, kStageTop, 0}));
      for (int i = 0; i < 9; ++i) {
        // The sine scatters the stars without a random generator, at heights from 2.8 to 5.6, and
        // their radii go through 0.35, 0.55 and 0.75.
        const float z = -8.5f + 2.1f * float(i),
                    y = kStageTop + 1.8f + 2.8f * std::abs(std::sin(float(i) * 1.7f));
        kit::Star(*m, Place({kStageBack + 0.72f, y, z}), 0.35f + 0.2f * float(i % 3),
                  i % 2 ? fac::kGold : fac::kWhite, 0.1f);
      }
      kit::Star(*m, Place({kStageBack + 0.72f, kStageTop + 3.0f, 0}), 1.5f, fac::kGold, 0.18f);
      shapes::Add(*m, shapes::RoundedBox{{1.4f, 1.1f, 6.0f}, 0.12f, 1}, shapes::Paint(kAccentDeep, kAccent),
                  Place({12.5f, 0, 12.0f}));
      shapes::Add(*m, shapes::RoundedBox{{1.6f, 0.14f, 6.3f}, 0.05f, 1}, fac::kWhite,
                  Place({12.5f, 1.1f, 12.0f}));
      // The stars on the table front use the same z positions as the judges placed behind it in
      // BuildTalentStage, so both have to move together.
      for (int i = 0; i < 3; ++i)
        kit::Star(*m, Place({11.75f, 0.55f, 10.2f + 1.8f * float(i)}), 0.35f, fac::kGold, 0.08f);
      Fans(*m, 2);
      break;
    case 3:
      // A marquee over the back of the stage, ringed with bulbs, and lamp posts with
      // bunting along the benches.
      for (float side : {-1.0f, 1.0f}) {
        shapes::Add(*m, shapes::RoundedBox{{0.6f, 8.4f, 0.6f}, 0.15f, 1}, shapes::Paint(kAccentDeep, kAccent),
                    Place({kStageBack - 0.2f, kStageTop, side * (kStageSide + 0.3f)}));
        Bulbs(*m, {kStageBack + 0.15f, kStageTop + 0.8f, side * (kStageSide + 0.3f)},
              {kStageBack + 0.15f, kStageTop + 8.0f, side * (kStageSide + 0.3f)}, 10);
      }
      shapes::Add(*m, shapes::RoundedBox{{0.6f, 1.7f, 2 * kStageSide + 1.2f}, 0.2f, 1},
                  shapes::Paint(kAccentDeep, kAccent), Place({kStageBack - 0.2f, kStageTop + 8.2f, 0}));
      Bulbs(*m, {kStageBack + 0.15f, kStageTop + 8.5f, -kStageSide},
            {kStageBack + 0.15f, kStageTop + 8.5f, kStageSide}, 25);
      Bulbs(*m, {kStageBack + 0.15f, kStageTop + 9.5f, -kStageSide},
            {kStageBack + 0.15f, kStageTop + 9.5f, kStageSide}, 25);
      kit::Star(*m, Place({kStageBack + 0.2f, kStageTop + 10.0f, 0}), 1.3f, fac::kGold, 0.25f);
      for (glm::vec3 at : {glm::vec3(4.0f, 0, -7.0f), glm::vec3(4.0f, 0, 7.0f), glm::vec3(11.5f, 0, -7.0f),
                           glm::vec3(11.5f, 0, 7.0f)})
        kit::LampPost(*m, Place(at, {0, 180, 0}), 3.2f, kInk, engine::Rgb(0xFFF3B0));
      {
        const glm::u8vec4 flags[] = {kAccent, fac::kGold, kCurtain, fac::kWhite};
        kit::Bunting(*m, {4.0f, 3.1f, -7.0f}, {11.5f, 3.1f, -7.0f}, 0.5f, flags);
        kit::Bunting(*m, {4.0f, 3.1f, 7.0f}, {11.5f, 3.1f, 7.0f}, 0.5f, flags);
      }
      Fans(*m, 3);
      break;
    default:
      // The grand stage: gold trim, confetti cannons, a mirror ball, a red carpet and a
      // trophy for the star of the show.
      shapes::Add(*m, shapes::RoundedBox{{0.3f, 0.3f, 2 * kStageSide + 0.2f}, 0.1f, 1}, fac::kGold,
                  Place({kStageFront + 0.02f, kStageTop - 0.3f, 0}));
      // The quarter turn lays the long side across the stage, where the carpet covers x -6.35 to
      // -3.15 and so passes under the marks at x -5. It lies 0.01 above the boards, clear of the
      // lines between them.
      shapes::Add(*m, shapes::Plane{{kStageFront - kStageBack - 3, 3.2f}}, engine::Shade(kCurtain, -0.1f),
                  Place({mid + 1.5f, kStageTop + 0.01f, 0}, {0, 90, 0}));
      shapes::Add(*m, shapes::Plane{{12.0f, 1.3f}}, kCurtain, Place({8.0f, 0.09f, 0}));
      // The headings of -153 and 153 degrees point both cannons back and inwards, so the two
      // bursts come together over the stage.
      ConfettiCannon(*m, {kStageFront + 0.8f, 0, -kStageSide - 0.9f}, -153, 7);
      ConfettiCannon(*m, {kStageFront + 0.8f, 0, kStageSide + 0.9f}, 153, 11);
      // The mirror ball hangs from the curtains' rail.
      MirrorBall(*m, {kStageBack + 1.2f, kStageTop + 5.2f, 0});
      kit::Trophy(*m, Place({kStageBack + 1.6f, kStageTop, 0}), 1.6f, fac::kGold, fac::kWhite);
      for (glm::vec2 f : {glm::vec2(15.5f, -15.5f), glm::vec2(15.5f, 15.5f), glm::vec2(-4.0f, -15.6f),
                          glm::vec2(-4.0f, 15.6f)})
        kit::Pennant(*m, Place({f.x, 0, f.y}), 3.6f, fac::kWhite, fac::kGold);
      break;
  }
  return m;
}

// Where each decoration still to earn stands under its sheet: the spotlights' corner, the
// judges' table, the marquee's post, the cannon's place.
constexpr std::array<glm::vec3, 4> kLockAt = {{{4.0f, 0, -13.5f},
                                               {12.5f, 0, 12.0f},
                                               {kStageBack + 1.0f, 0, kStageSide + 2.2f},
                                               {kStageFront + 0.8f, 0, -kStageSide - 0.9f}}};

// One mesh serves all four locks. Its origin is on the ground, and its front with the padlock
// looks towards +x.
std::shared_ptr<Mesh> LockMesh() {
  auto m = std::make_shared<Mesh>();
  // A crate under a sheet, a padlock on its front and a question-mark star on top.
  shapes::Add(*m, shapes::RoundedBox{{1.8f, 1.5f, 1.8f}, 0.3f, 2},
              shapes::Paint(engine::Shade(kSheet, -0.15f), kSheet), Place({0, 0, 0}));
  shapes::Add(*m, shapes::Sphere{.radii = {1.0f, 0.45f, 1.0f}, .sides = 10, .rings = 5}, kSheet,
              Place({0, 1.45f, 0}));
  kit::Padlock(*m, Place({0.95f, 0.35f, 0}), 0.9f, fac::kGold, pal::kIron);
  kit::Star(*m, Place({0, 2.0f, 0}, {0, ParkCameraYaw + 90, 0}), 0.5f, kAccent, 0.12f);
  return m;
}

// ---------------------------------------------------------------- toy meshes

std::shared_ptr<Mesh> BallMesh() {
  auto m = std::make_shared<Mesh>();
  const glm::u8vec4 stripes[] = {kCurtain, fac::kWhite, kBlue, fac::kGold};
  // Four spheres share one centre, each turned by a further 45 degrees and squeezed by a different
  // amount. Where one bulges past the others its colour shows, which makes the stripes without a
  // texture.
  for (int i = 0; i < 4; ++i)
    shapes::Add(
        *m, shapes::Sphere{.radii = {0.45f, 0.45f, 0.45f}, .sides = 12, .rings = 6}, stripes[i],
        Place({0, 0, 0}, {0, 45.0f * float(i), 0}, {1.0f - 0.02f * float(i), 1, 0.3f + 0.2f * float(i)}));
  return m;
}

std::shared_ptr<Mesh> HornStandMesh() {
  auto m = std::make_shared<Mesh>();
  shapes::Add(*m, shapes::Cylinder{.radius = 0.35f, .height = 0.1f, .sides = 8}, kInk, Place({0, 0, 0}));
  shapes::Add(*m, shapes::Cylinder{.radius = 0.05f, .height = 1.1f, .sides = 5}, kInk, Place({0, 0, 0}));
  shapes::Add(*m, shapes::Capsule{.radius = 0.09f, .height = 1.0f, .sides = 6, .segments = 1}, fac::kGold,
              Place({-0.3f, 1.15f, 0}, {0, 0, -80}));
  shapes::Add(*m, shapes::Sphere{.radii = glm::vec3(0.12f), .sides = 6, .rings = 4}, fac::kGoldDeep,
              Place({-0.1f, 1.3f, 0}));
  return m;
}

std::shared_ptr<Mesh> HornBellMesh() {
  auto m = std::make_shared<Mesh>();
  const glm::vec2 bell[] = {{0.08f, 0},    {0.12f, 0.3f},  {0.25f, 0.55f},
                            {0.5f, 0.72f}, {0.46f, 0.76f}, {0, 0.7f}};
  // The profile is pairs of radius and height, turned so that its axis lies along +x. The narrow
  // end is at the origin, so the bell swells outwards from the horn when the clip scales it.
  shapes::Add(*m, shapes::Lathe{bell, 12}, shapes::Paint(fac::kGoldDeep, fac::kGold),
              Place({0, 0, 0}, {0, 0, -90}));
  return m;
}

std::shared_ptr<Mesh> BatonMesh() {
  auto m = std::make_shared<Mesh>();
  // Centred on the origin, from -0.8 to 0.8, so that the clip's rotation twirls the baton about
  // its middle.
  shapes::Add(*m, shapes::Capsule{.radius = 0.06f, .height = 1.6f, .sides = 6, .segments = 1},
              shapes::Paint(fac::kWhite, kAccent), Place({0, -0.8f, 0}));
  for (float y : {-0.8f, 0.8f})
    shapes::Add(*m, shapes::Sphere{.radii = glm::vec3(0.16f), .sides = 8, .rings = 4}, fac::kGold,
                Place({0, y, 0}));
  // Ribbons streaming from one end.
  shapes::Add(*m, shapes::RoundedBox{{0.05f, 0.9f, 0.14f}, 0.02f, 1}, kCurtain,
              Place({0.1f, 0.8f, 0.05f}, {0, 0, -30}));
  shapes::Add(*m, shapes::RoundedBox{{0.05f, 0.8f, 0.14f}, 0.02f, 1}, kMint,
              Place({-0.05f, 0.8f, -0.08f}, {0, 0, 25}));
  return m;
}

std::shared_ptr<Mesh> DrumMesh() {
  auto m = std::make_shared<Mesh>();
  for (int i = 0; i < 3; ++i) {
    const float a = 2 * kPi * float(i) / 3;
    shapes::Add(*m, shapes::Cylinder{.radius = 0.04f, .height = 0.75f, .sides = 4}, pal::kIron,
                Place({0.3f * std::cos(a), 0, 0.3f * std::sin(a)}, {15 * std::sin(a), 0, -15 * std::cos(a)}));
  }
  shapes::Add(*m, shapes::Cylinder{.radius = 0.55f, .height = 0.5f, .sides = 14, .rimRadius = 0.04f},
              shapes::Paint(kCurtain, engine::Shade(kCurtain, 0.15f)), Place({0, 0.7f, 0}));
  shapes::Add(*m, shapes::Cylinder{.radius = 0.5f, .height = 0.04f, .sides = 14}, fac::kWhite,
              Place({0, 1.2f, 0}));
  for (float y : {0.72f, 1.14f})
    shapes::Add(*m, shapes::Torus{.radius = 0.56f, .tubeRadius = 0.04f, .sides = 14, .tubeSides = 4},
                fac::kGold, Place({0, y, 0}));
  return m;
}

std::shared_ptr<Mesh> StickMesh() {
  auto m = std::make_shared<Mesh>();
  // The origin is at the grip and the tip 0.7 above it, so a rotation about x swings the tip like
  // a drumstick in a hand.
  shapes::Add(*m, shapes::Capsule{.radius = 0.035f, .height = 0.7f, .sides = 5, .segments = 1}, kBoards,
              Place({0, 0, 0}));
  shapes::Add(*m, shapes::Sphere{.radii = glm::vec3(0.07f), .sides = 6, .rings = 4}, fac::kWhite,
              Place({0, 0.7f, 0}));
  return m;
}

std::shared_ptr<Mesh> HoopStandMesh() {
  auto m = std::make_shared<Mesh>();
  shapes::Add(*m, shapes::RoundedBox{{0.7f, 0.12f, 0.7f}, 0.05f, 1}, kInk, Place({0, 0, 0}));
  shapes::Add(*m, shapes::Cylinder{.radius = 0.05f, .height = 1.4f, .sides = 5}, fac::kWhite,
              Place({0, 0, 0}));
  return m;
}

std::shared_ptr<Mesh> HoopRingMesh() {
  auto m = std::make_shared<Mesh>();
  shapes::Add(*m, shapes::Torus{.radius = 0.8f, .tubeRadius = 0.09f, .sides = 20, .tubeSides = 5}, fac::kGold,
              Place({0, 0, 0}, {90, 0, 0}));
  for (int i = 0; i < 6; ++i) {
    const float a = 2 * kPi * float(i) / 6;
    kit::Star(*m, Place({0, 0.8f * std::sin(a), 0.8f * std::cos(a)}), 0.2f, i % 2 ? kCurtain : fac::kWhite,
              0.08f);
  }
  return m;
}

}  // namespace

// ---------------------------------------------------------------- the kit

struct TalentStageKit {
  // The kit holds what can be made before a scene exists. It is handed out as constant, so
  // builders read from it and do not change it.
  std::shared_ptr<const Mesh> ground, lock;
  std::array<std::shared_ptr<const Mesh>, 5> bands;
  std::shared_ptr<const Mesh> ball, hornStand, hornBell, baton, drum, stick, hoopStand, hoopRing;
  std::shared_ptr<const engine::AnimatorController> toyController;
  CoachParts host;
  std::array<CoachParts, 3> judges;
  std::shared_ptr<const engine::AnimatorController> hostController, judgeController;
  SpaceHintKit hint;
  NameBoards boards;
};

std::shared_ptr<const TalentStageKit> MakeTalentStageKit() {
  auto made = std::make_shared<TalentStageKit>();
  made->ground = SeenInThePark(*GroundMesh());
  made->lock = LockMesh();
  // The index is the band number, the same one that BuildTalentStage uses to fill the Levels
  // table.
  for (int band = 0; band < 5; ++band)
    made->bands[static_cast<size_t>(band)] = SeenInThePark(*BandMesh(band));
  made->ball = BallMesh();
  made->hornStand = HornStandMesh();
  made->hornBell = HornBellMesh();
  made->baton = BatonMesh();
  made->drum = DrumMesh();
  made->stick = StickMesh();
  made->hoopStand = HoopStandMesh();
  made->hoopRing = HoopRingMesh();
  auto toys = std::make_shared<engine::AnimatorController>();
  for (eDogSize size : {eDogSize::S, eDogSize::M, eDogSize::L})
    for (int band = 0; band < 5; ++band) {
      std::shared_ptr<AnimationClip> clip = TalentToyClip(size, band);
      // Three sizes with five bands make 15 states, from "S1" to "L5". One controller holds them
      // all, so any toy can accompany any dog in any band.
      toys->AddState(clip->Name(), clip);
    }
  made->toyController = toys;
  made->host = MakeCoachParts(HostLook());
  for (int i = 0; i < 3; ++i) made->judges[static_cast<size_t>(i)] = MakeCoachParts(JudgeLook(i));
  made->hostController = PersonController("Present", HostPose, 2.4f);
  made->judgeController = PersonController("Clap", JudgePose, 1.8f);
  made->hint = MakeSpaceHintKit();
  made->boards = MakeNameBoards(kAccent);
  return made;
}

namespace {

SceneObject& BuildToy(SceneObject& parent, int i, const TalentStageKit& made) {
  // The names and nesting of the parts below are the paths that the toy clips write to,
  // "Horn/Bell" or "Drum/StickL" for example. Renaming a part here without changing the clip
  // leaves it still.
  SceneObject& toy = PropJoint(parent, "Toy" + std::to_string(i), kStart);
  PropPart(toy, "Ball", {0, 0.45f, 0}, made.ball);
  SceneObject& horn = PropPart(toy, "Horn", {0, 0, 0}, made.hornStand);
  PropPart(horn, "Bell", {0.2f, 1.15f, 0}, made.hornBell);
  // Positions and angles given here match the rest values in the clips, such as 1.4 and 90 degrees
  // for the baton, so a part is already in place before its curves run.
  PropPart(toy, "Baton", {0, 1.4f, 0}, made.baton).GetTransform().SetLocalEuler({0, 0, 90});
  SceneObject& drum = PropPart(toy, "Drum", {0, 0, 0}, made.drum);
  PropPart(drum, "StickL", {0.2f, 1.35f, 0.35f}, made.stick).GetTransform().SetLocalEuler({20, 0, 0});
  PropPart(drum, "StickR", {0.2f, 1.35f, -0.35f}, made.stick).GetTransform().SetLocalEuler({-20, 0, 0});
  SceneObject& hoop = PropPart(toy, "Hoop", {0, 0, 0}, made.hoopStand);
  PropPart(hoop, "Ring", {0, 1.5f, 0}, made.hoopRing);
  toy.Add<engine::Animator>().SetController(made.toyController);
  // The toy starts switched off. It holds all five parts at once, and it is the clip's switches
  // that leave a single one showing.
  toy.SetActive(false);
  return toy;
}

}  // namespace

// The component is added first and then filled with pointers to the objects built under the root.
// Those pointers do not own anything, so the children must stay for as long as the component uses
// them.
void BuildTalentStage(SceneObject& root, const TalentStageKit& made) {
  StandOnPlot(root, Plot(), kHalf);
  auto& stage = root.Add<TrainingObject_Talent>();
  stage.ID = kTalentId;

  SceneObject& ground = PropPart(root, "Ground", {0, 0, 0}, made.ground);
  // The host is always on, at the stage's front corner.
  BuildCoach(ground, "Host", made.host, made.hostController,
             {kStageFront - 1.6f, kStageTop, -kStageSide + 1.0f}, -30);

  SceneObject& levels = PropJoint(root, "Levels", {0, 0, 0});
  for (int band = 0; band < 5; ++band)
    stage.Levels[static_cast<size_t>(band)] =
        &PropPart(levels, "Band" + std::to_string(band), {0, 0, 0}, made.bands[static_cast<size_t>(band)]);
  // The judges are children of band 2, so they come and go with the table that stands in that
  // band's mesh.
  for (int i = 0; i < 3; ++i)
    BuildCoach(*stage.Levels[2], "Judge" + std::to_string(i), made.judges[static_cast<size_t>(i)],
               made.judgeController, {13.6f, 0, 10.2f + 1.8f * float(i)}, 180);

  SceneObject& locks = PropJoint(root, "LevelLocks", {0, 0, 0});
  // Lock k covers a place that belongs to band k + 1: lock 0 stands exactly where a spotlight of
  // band 1 stands, and lock 3 where a cannon of band 4 does. Band 0 has no lock.
  for (int k = 0; k < 4; ++k)
    stage.LevelLocks.push_back(
        &PropPart(locks, "Lock" + std::to_string(k), kLockAt[static_cast<size_t>(k)], made.lock));

  // The plain name board by the entry gate; the grand one between the gates comes with the
  // grand stage.
  std::vector<SceneObject*> plain =
      BuildNameBoards(PropJoint(ground, "ObjectsText", {15.0f, 0, -13.0f}), made.boards, "Training_T5_Name");
  std::vector<SceneObject*> grand = BuildNameBoards(PropJoint(*stage.Levels[4], "ObjectsText", {15.2f, 0, 0}),
                                                    made.boards, "Training_T5_Name");
  // When two boards come back, the plain place shows the first and the grand place the second. The
  // size is checked so that a different number of boards is left as it is and not indexed wrongly.
  if (plain.size() == 2) plain[1]->SetActive(false);
  if (grand.size() == 2) grand[0]->SetActive(false);

  stage.TransformStartPos = &PropJoint(root, "StartPos", kStart).GetTransform();
  stage.TransformEndPos = &PropJoint(root, "EndPos", kEnd).GetTransform();
  // Every place performs on the one spot; each place has its transform all the same.
  SceneObject& spots = PropJoint(root, "Spots", {0, 0, 0});
  // The places all stand at kStart because the dog's clip carries the body from there. Spreading
  // them out would shift each dog's show away from the steps and marks, while the toys stayed
  // behind.
  for (int i = 0; i < kTalentSpots; ++i)
    stage.TrainingPos.push_back(&PropJoint(spots, "Spot" + std::to_string(i), kStart).GetTransform());

  // This joint has to stay at the origin without rotation: the toy clips write positions in the
  // stage's frame, and any offset here would part the toys from their dogs.
  SceneObject& toys = PropJoint(root, "Toys", {0, 0, 0});
  for (int i = 0; i < kTalentToys; ++i)
    stage.TalentElements.push_back({BuildToy(toys, i, made).Get<engine::Animator>()});

  stage.ObjectBuySpaceTip = &BuildSpaceHint(root, made.hint, {kStageFront + 2.6f, 0, 0});
}

}  // namespace dogpark::content
