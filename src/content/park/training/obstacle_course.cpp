#include "content/park/training/obstacle_course.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/dogs/dog_rig.h"
#include "content/park/dog_template.h"
#include "content/park/park_facing.h"
#include "content/park/park_map.h"
#include "content/park/props/prop_kit.h"
#include "content/park/props/prop_palette.h"
#include "content/park/training/facility_kit.h"
#include "content/park/training/facility_palette.h"
#include "content/park/training/smooth_path.h"
#include "content/park/training/space_hint.h"
#include "content/park/training/training_signs.h"
#include "content/park/training/training_templates.h"
#include "content/people/coach_model.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/animation_clip.h"
#include "engine/graphics/color.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/scene_object.h"
#include "park/training/training_object_obstacle.h"

namespace dogpark::content {
using engine::Mesh;
using engine::SceneObject;
namespace shapes = engine::shapes;
namespace kit = facility_kit;
namespace pal = prop_palette;
namespace fac = facility_palette;
using shapes::Place;

namespace {

constexpr glm::u8vec4 kAccent = fac::kObstacle;
const glm::u8vec4 kAccentDeep = engine::Shade(fac::kObstacle, -0.25f);
constexpr glm::u8vec4 kBlue = engine::Rgb(0x4F8FE0);
constexpr glm::u8vec4 kRed = engine::Rgb(0xE8584C);
constexpr glm::u8vec4 kHay = engine::Rgb(0xE9C46A);
constexpr glm::vec2 kInfield{8.6f, 8.8f};  // half sizes of the lawn inside the loop
constexpr int kInfieldStripes = 7;

// ---------------------------------------------------------------- the plan

constexpr float kHalf = 17.5f;  // the plot is 35 square
constexpr float kGateGap = 1.9f;
// The start point (and course spot) just inside the entry gate, the end point just inside
// the exit gate: the track runs from one to the other, so a dog put at the end point after
// its lap is where its model already was.
constexpr glm::vec3 kStart{12.5f, 0, -3.0f};
constexpr glm::vec3 kEnd{12.5f, 0, 3.0f};

const FacilityPlot& Plot() { return *TheParkMap().Facility(kObstacleId); }
float EntryZ() { return Plot().Entry.z - Plot().Ground.Centre.z; }
float ExitZ() { return Plot().Exit.z - Plot().Ground.Centre.z; }

// The track's control points from start to end, round the field anticlockwise seen from
// above the gates.
constexpr std::array<glm::vec2, 11> kTrackPoints = {{{kStart.x, kStart.z},
                                                     {8.5f, -11.0f},
                                                     {-3.0f, -13.0f},
                                                     {-11.0f, -10.5f},
                                                     {-13.5f, -3.0f},
                                                     {-13.5f, 4.0f},
                                                     {-10.0f, 11.0f},
                                                     {-2.0f, 13.0f},
                                                     {6.0f, 12.0f},
                                                     {10.0f, 7.5f},
                                                     {kEnd.x, kEnd.z}}};

// The track, with the lap fraction by length.
const SmoothPath& TheTrack() {
  static const SmoothPath track(kTrackPoints);
  return track;
}

glm::vec2 TrackAt(float lap) { return TheTrack().At(lap); }

glm::vec2 TrackDir(float lap) {
  const glm::vec2 d = TrackAt(std::min(lap + 0.004f, 1.0f)) - TrackAt(std::max(lap - 0.004f, 0.0f));
  return glm::length(d) > 1e-5f ? glm::normalize(d) : glm::vec2(1, 0);
}

// The yaw that turns a piece's +x along the track.
float TrackYaw(float lap) {
  const glm::vec2 d = TrackDir(lap);
  return glm::degrees(std::atan2(-d.y, d.x));
}

// The lap fraction nearest a point of the field.
float LapNear(glm::vec2 p) { return TheTrack().PartNear(p); }

// Where the obstacles stand on the lap.
struct Stretch {
  float from, to;
};
const std::array<float, 3> kHurdles = {LapNear({4, -12.2f}), LapNear({0, -12.9f}), LapNear({-4.5f, -12.7f})};
const Stretch kWeave{LapNear({-13.5f, -2.5f}), LapNear({-13.5f, 3.5f})};
constexpr int kWeavePoles = 6;
const Stretch kTunnel{LapNear({-8.5f, 11.8f}), LapNear({-4.0f, 12.8f})};
const Stretch kAFrame{LapNear({-0.5f, 13.0f}), LapNear({5.0f, 12.3f})};
const float kTyre = LapNear({-12.4f, -7.6f});
const Stretch kSeesaw{LapNear({10.9f, -6.2f}), LapNear({9.6f, -9.2f})};
constexpr float kAFrameTop = 1.9f;
constexpr float kSeesawTop = 0.8f;

float Bump(float lap, float at, float halfWidth, float height) {
  const float d = std::abs(lap - at) / halfWidth;
  return d < 1 ? height * (0.5f + 0.5f * std::cos(d * 3.14159265f)) : 0.0f;
}

// The dog's body on the lap at a band: over the hurdles, between the weave poles, up and
// over the A-frame, along the seesaw, through the tyre.
glm::vec3 RunAt(float lap, int band) {
  glm::vec2 p = TrackAt(lap);
  float y = 0;
  for (float h : kHurdles) y += Bump(lap, h, 0.012f, 0.55f);
  if (band >= 1 && lap > kWeave.from && lap < kWeave.to) {
    const float gap = (kWeave.to - kWeave.from) / kWeavePoles;
    const float phase = (lap - kWeave.from) / gap - 0.5f;
    const float fade = std::min(1.0f, std::min(lap - kWeave.from, kWeave.to - lap) / gap);
    const glm::vec2 d = TrackDir(lap);
    p += glm::vec2(-d.y, d.x) * (0.75f * fade * std::cos(phase * 3.14159265f));
  }
  if (band >= 3 && lap > kAFrame.from && lap < kAFrame.to) {
    const float f = (lap - kAFrame.from) / (kAFrame.to - kAFrame.from);
    y += kAFrameTop * (1 - std::abs(2 * f - 1));
  }
  if (band >= 4) {
    y += Bump(lap, kTyre, 0.014f, 1.0f);
    if (lap > kSeesaw.from && lap < kSeesaw.to) {
      const float f = (lap - kSeesaw.from) / (kSeesaw.to - kSeesaw.from);
      y += kSeesawTop * (f < 0.5f ? 2 * f : 1 - 0.5f * (2 * f - 1));
    }
  }
  return {p.x, y, p.y};
}

// ---------------------------------------------------------------- obstacles

// A piece's frame on the track at a lap fraction, its +x along the track.
glm::mat4 OnTrack(float lap, glm::vec3 offset = glm::vec3(0)) {
  const glm::vec2 p = TrackAt(lap);
  return Place({p.x, 0, p.y}, {0, TrackYaw(lap), 0}) * Place(offset);
}

void WeavePoles(Mesh& m) {
  const float gap = (kWeave.to - kWeave.from) / kWeavePoles;
  shapes::Add(m, shapes::RoundedBox{{0.3f, 0.08f, 0.3f}, 0.03f, 1}, fac::kWhite, OnTrack(kWeave.from));
  for (int i = 0; i < kWeavePoles; ++i) {
    const glm::mat4 at = OnTrack(kWeave.from + gap * (float(i) + 0.5f));
    shapes::Add(m, shapes::Cylinder{.radius = 0.35f, .height = 0.1f, .sides = 8}, fac::kWhite, at);
    shapes::Add(m, shapes::Cylinder{.radius = 0.09f, .height = 2.0f, .sides = 6},
                shapes::Paint(i % 2 ? kBlue : kAccent, fac::kWhite), at);
  }
}

void Tunnel(Mesh& m) {
  constexpr int kHoops = 8;
  for (int i = 0; i < kHoops; ++i) {
    const float lap = kTunnel.from + (kTunnel.to - kTunnel.from) * float(i) / (kHoops - 1);
    shapes::Add(m, shapes::Torus{.radius = 1.05f, .tubeRadius = 0.2f, .sides = 14, .tubeSides = 5},
                i % 2 ? fac::kGold : kBlue, OnTrack(lap, {0, 1.0f, 0}) * Place({}, {0, 0, 90}));
  }
  // Sandbags keep it from rolling.
  for (float lap : {kTunnel.from, kTunnel.to})
    for (float side : {-1.0f, 1.0f})
      shapes::Add(m, shapes::RoundedBox{{0.7f, 0.35f, 0.45f}, 0.15f, 1}, kHay,
                  OnTrack(lap, {0, 0, 1.3f * side}));
}

void AFrame(Mesh& m) {
  const glm::vec2 a = TrackAt(kAFrame.from), b = TrackAt(kAFrame.to);
  const float half = glm::distance(a, b) / 2;
  const glm::vec2 d = (b - a) / (2 * half);
  const float yaw = glm::degrees(std::atan2(-d.y, d.x));
  kit::Ramp(m, Place({a.x, 0, a.y}, {0, yaw, 0}), half, kAFrameTop, 1.6f, kAccentDeep, kAccent);
  kit::Ramp(m, Place({b.x, 0, b.y}, {0, yaw + 180, 0}), half, kAFrameTop, 1.6f, kAccentDeep, fac::kGold);
}

void Seesaw(Mesh& m) {
  const glm::vec2 a = TrackAt(kSeesaw.from), b = TrackAt(kSeesaw.to);
  const glm::vec2 mid = (a + b) * 0.5f, d = glm::normalize(b - a);
  const float yaw = glm::degrees(std::atan2(-d.y, d.x));
  const float length = glm::distance(a, b) + 0.6f;
  shapes::Add(m, shapes::Cone{.radius = 0.55f, .height = kSeesawTop - 0.05f, .sides = 3}, kAccentDeep,
              Place({mid.x, 0, mid.y}, {0, yaw + 90, 0}));
  // Tipped down towards its far end, as the dog has just passed the middle.
  const float tilt = glm::degrees(std::atan2(kSeesawTop, length / 2));
  shapes::Add(m, shapes::RoundedBox{{length, 0.14f, 1.0f}, 0.05f, 1}, shapes::Paint(kBlue, fac::kWhite),
              Place({mid.x, kSeesawTop - 0.07f, mid.y}, {0, yaw, -tilt * 0.5f}));
}

void TyreJump(Mesh& m) {
  const glm::mat4 at = OnTrack(kTyre);
  for (float side : {-1.0f, 1.0f})
    shapes::Add(m, shapes::Cylinder{.radius = 0.11f, .height = 2.6f, .sides = 6}, fac::kWhite,
                at * Place({0, 0, 1.4f * side}));
  shapes::Add(m, shapes::RoundedBox{{0.22f, 0.22f, 3.0f}, 0.06f, 1}, fac::kWhite, at * Place({0, 2.5f, 0}));
  shapes::Add(m, shapes::Torus{.radius = 0.8f, .tubeRadius = 0.24f, .sides = 16, .tubeSides = 6},
              engine::Rgb(0x3A3A48), at * Place({0, 1.45f, 0}, {0, 0, 90}));
  shapes::Add(m, shapes::Torus{.radius = 0.8f, .tubeRadius = 0.1f, .sides = 16, .tubeSides = 4}, fac::kGold,
              at * Place({0.2f, 1.45f, 0}, {0, 0, 90}));
}

// An arch over the start, plain wood or gold, with a banner.
void StartArch(Mesh& m, bool grand) {
  const glm::u8vec4 post = grand ? fac::kGold : pal::kWood;
  const glm::u8vec4 banner = grand ? kAccent : fac::kWhite;
  const float h = grand ? 4.2f : 3.4f;
  const glm::vec3 at = kStart + glm::vec3(-1.8f, 0, 0);
  for (float side : {-1.0f, 1.0f})
    shapes::Add(m, shapes::RoundedBox{{0.35f, h, 0.35f}, 0.08f, 1}, post,
                Place(at + glm::vec3(0, 0, 2.4f * side)));
  shapes::Add(m, shapes::RoundedBox{{0.25f, 0.9f, 5.0f}, 0.1f, 1}, banner,
              Place(at + glm::vec3(0, h - 1.0f, 0)));
  // A chequered stripe: the start and the finish.
  for (int i = 0; i < 8; ++i)
    shapes::Add(m, shapes::RoundedBox{{0.28f, 0.3f, 0.55f}, 0.02f, 1},
                i % 2 ? fac::kWhite : engine::Rgb(0x3A3A48),
                Place(at + glm::vec3(0, h - 0.55f, -1.93f + 0.55f * float(i))));
  if (grand) {
    kit::Star(m, Place(at + glm::vec3(0, h + 0.1f, 0)), 0.7f, fac::kGold);
    for (float side : {-1.0f, 1.0f})
      shapes::Add(m, shapes::Sphere{.radii = glm::vec3(0.3f), .sides = 8, .rings = 4}, fac::kGold,
                  Place(at + glm::vec3(0, h, 2.4f * side)));
  }
}

void Flag(Mesh& m, glm::vec2 at, glm::u8vec4 flag, float height = 3.0f) {
  kit::Pennant(m, Place({at.x, 0, at.y}), height, fac::kWhite, flag);
}

// The course's own pieces at each band; the bands add up.
std::shared_ptr<Mesh> BandMesh(int band) {
  auto m = std::make_shared<Mesh>();
  const glm::u8vec4 cone = kAccent;
  switch (band) {
    case 0:
      // Three low hurdles, cones at the bends, a water bowl by the start.
      for (float h : kHurdles) kit::Hurdle(*m, OnTrack(h), 2.4f, 0.55f, fac::kWhite, kRed);
      for (glm::vec2 c : {glm::vec2(-10.5f, -12.6f), glm::vec2(-15.2f, 0.5f), glm::vec2(-11.5f, 12.8f)})
        kit::Cone(*m, Place({c.x, 0, c.y}), cone);
      kit::Bowl(*m, Place({10.0f, 0, -1.2f}), kBlue);
      break;
    case 1:
      // The weave poles, flags at the corners, a bench for the handler.
      kit::InPiece(*m, WeavePoles);
      Flag(*m, {-15.5f, -12.5f}, kBlue);
      Flag(*m, {-15.5f, 13.0f}, kAccent);
      kit::Bench(*m, Place({-6.5f, 0, 0}, {0, 180, 0}), pal::kWood, pal::kIron);
      break;
    case 2:
      // The tunnel of hoops, and taller hurdles with striped bars beside the low ones.
      kit::InPiece(*m, Tunnel);
      for (float h : kHurdles)
        for (float side : {-1.0f, 1.0f}) kit::Cone(*m, OnTrack(h, {0, 0, 1.9f * side}), kAccent, 0.7f);
      Flag(*m, {-1.0f, 15.5f}, fac::kGold);
      Flag(*m, {1.0f, -15.5f}, kBlue);
      break;
    case 3:
      // The A-frame, bunting along the near straight, hay-free start with a low fence.
      kit::InPiece(*m, AFrame);
      {
        const glm::u8vec4 flags[] = {kAccent, fac::kWhite, kBlue};
        kit::Bunting(*m, {-15.8f, 2.6f, -14.8f}, {-15.8f, 2.6f, 14.8f}, 0.5f, flags);
        for (float z : {-14.8f, 0.0f, 14.8f})
          shapes::Add(*m, shapes::Cylinder{.radius = 0.08f, .height = 2.8f, .sides = 6}, fac::kWhite,
                      Place({-15.8f, 0, z}));
        kit::PicketFence(*m, {15.2f, -8.5f}, {10.2f, -8.5f}, fac::kWhite, kAccent, 0.8f, 1.0f);
        kit::PicketFence(*m, {10.2f, 8.5f}, {15.2f, 8.5f}, fac::kWhite, kAccent, 0.8f, 1.0f);
      }
      break;
    default:
      // The champions' course: seesaw, tyre jump, gold arch, a podium and flags all round.
      kit::InPiece(*m, Seesaw);
      kit::InPiece(*m, TyreJump);
      kit::InPiece(*m, [](Mesh& p) { StartArch(p, true); });
      for (int i = 0; i < 3; ++i) {
        const float heights[] = {1.1f, 0.8f, 0.6f};
        const float z[] = {0, 1.5f, -1.5f};
        shapes::Add(*m, shapes::RoundedBox{{1.4f, heights[i], 1.4f}, 0.1f, 1},
                    i == 0 ? fac::kGold : fac::kWhite, Place({-2.0f, 0, z[i]}));
      }
      kit::Trophy(*m, Place({-2.0f, 1.1f, 0}), 1.2f, fac::kGold, fac::kWhite);
      for (glm::vec2 f : {glm::vec2(15.5f, -15.5f), glm::vec2(15.5f, 15.5f), glm::vec2(-15.5f, -5.0f),
                          glm::vec2(-15.5f, 6.0f), glm::vec2(6.0f, -15.6f), glm::vec2(6.0f, 15.6f)})
        Flag(*m, f, fac::kGold, 3.6f);
      break;
  }
  return m;
}

std::shared_ptr<Mesh> HayBales() {
  auto m = std::make_shared<Mesh>();
  for (glm::vec3 b : {glm::vec3(14.5f, 0, -8.0f), glm::vec3(13.2f, 0, -8.4f), glm::vec3(14.5f, 0, 8.0f),
                      glm::vec3(13.2f, 0, 8.4f), glm::vec3(9.2f, 0, 0)})
    shapes::Add(*m, shapes::RoundedBox{{1.3f, 0.8f, 0.9f}, 0.2f, 1},
                shapes::Paint(engine::Shade(kHay, -0.15f), kHay), Place(b, {0, b.z * 3, 0}));
  return m;
}

std::shared_ptr<Mesh> UnbuiltStack() {
  auto m = std::make_shared<Mesh>();
  // The obstacles still to come, stacked in the middle: poles, planks, a rolled tunnel.
  for (int i = 0; i < 5; ++i)
    shapes::Add(*m, shapes::Cylinder{.radius = 0.09f, .height = 2.4f, .sides = 5}, i % 2 ? kBlue : kAccent,
                Place({-4.0f + 0.2f * float(i), 0.1f, -3.0f}, {90, 0, 0}));
  for (int i = 0; i < 3; ++i)
    shapes::Add(*m, shapes::RoundedBox{{3.2f, 0.18f, 0.9f}, 0.05f, 1},
                engine::Shade(pal::kWood, 0.1f * float(i)),
                Place({-3.0f, 0.18f * float(i), 1.5f}, {0, 8.0f * float(i), 0}));
  shapes::Add(*m, shapes::Torus{.radius = 0.7f, .tubeRadius = 0.3f, .sides = 12, .tubeSides = 5}, kBlue,
              Place({0.0f, 0.3f, -0.5f}));
  for (glm::vec2 c : {glm::vec2(1.5f, 1.5f), glm::vec2(-5.5f, -1.0f)})
    kit::Cone(*m, Place({c.x, 0, c.y}), kAccent);
  return m;
}

std::shared_ptr<Mesh> PlainArch() {
  auto m = std::make_shared<Mesh>();
  StartArch(*m, false);
  return m;
}

// ---------------------------------------------------------------- the grounds

std::shared_ptr<Mesh> GroundMesh() {
  auto m = std::make_shared<Mesh>();
  const float entryZ = EntryZ(), exitZ = ExitZ();
  shapes::Add(*m, shapes::RoundedBox{{2 * kHalf, 0.1f, 2 * kHalf}, 0.05f, 1}, fac::kTurf,
              Place({0, -0.07f, 0}));
  // Mown stripes across the field inside the loop, so it reads as a kept lawn, not bare ground.
  for (int i = 0; i < kInfieldStripes; i += 2) {
    const float x = -kInfield.x + (float(i) + 0.5f) * (2 * kInfield.x / kInfieldStripes);
    shapes::Add(*m, shapes::Plane{{2 * kInfield.x / kInfieldStripes, 2 * kInfield.y}},
                engine::Shade(fac::kTurf, 0.07f), Place({x, 0.035f, 0}));  // under the track's kerb
  }
  // The track: a sandy loop with a kerb, sampled along its length.
  const std::vector<glm::vec2>& t = TheTrack().Samples();
  const glm::u8vec4 sand = engine::Shade(pal::kPath, -0.04f), kerb = engine::Rgb(0xE0C99A);
  kit::InPiece(*m, [&](Mesh& p) {
    for (size_t i = 0; i + 4 < t.size(); i += 4) kit::PathStrip(p, t[i], t[i + 4], 2.6f, sand, kerb);
    kit::PathStrip(p, t[t.size() - 5], t.back(), 2.6f, sand, kerb);
    // In by the entry gate, out by the exit gate.
    kit::PathStrip(p, {kHalf - 0.3f, entryZ}, {kStart.x, kStart.z}, 1.9f, sand, kerb);
    kit::PathStrip(p, {kEnd.x, kEnd.z}, {kHalf - 0.3f, exitZ}, 1.9f, sand, kerb);
  });
  const glm::u8vec4 white = fac::kWhite;
  kit::PicketFence(*m, {kHalf, -kHalf}, {-kHalf, -kHalf}, white, kAccent);
  kit::PicketFence(*m, {-kHalf, -kHalf}, {-kHalf, kHalf}, white, kAccent);
  kit::PicketFence(*m, {-kHalf, kHalf}, {kHalf, kHalf}, white, kAccent);
  kit::PicketFence(*m, {kHalf, kHalf}, {kHalf, exitZ + kGateGap}, white, kAccent);
  kit::PicketFence(*m, {kHalf, exitZ - kGateGap}, {kHalf, entryZ + kGateGap}, white, kAccent);
  kit::PicketFence(*m, {kHalf, entryZ - kGateGap}, {kHalf, -kHalf}, white, kAccent);
  for (float z : {entryZ - kGateGap, entryZ + kGateGap, exitZ - kGateGap, exitZ + kGateGap})
    kit::GatePost(*m, {kHalf, z}, white, kAccent, 1.9f);
  // Trees in the far corners, bushes and flowers inside the loop.
  const glm::u8vec4 blooms[] = {fac::kFlowerPink, fac::kFlowerYellow, fac::kFlowerWhite};
  kit::RoundTree(*m, Place({-15.6f, 0, -15.6f}), 5.0f, fac::kLeaf);
  kit::RoundTree(*m, Place({-15.6f, 0, 15.6f}), 4.6f, fac::kLeafDark);
  kit::Bush(*m, Place({15.8f, 0, -15.8f}), 0.9f, fac::kLeafDark);
  kit::Bush(*m, Place({15.8f, 0, 15.8f}), 0.9f, fac::kLeaf);
  kit::FlowerBed(*m, Place({5.0f, 0, -5.5f}), {1.6f, 2.4f}, blooms, 21);
  kit::FlowerBed(*m, Place({5.0f, 0, 5.5f}), {1.6f, 2.4f}, blooms, 22);
  return m;
}

// ---------------------------------------------------------------- coaches

struct CoachPlace {
  int band;
  glm::vec3 at;
  float yaw;
};
// More handlers as the course grows, each better turned out.
const std::array<CoachPlace, 3> kCoaches = {
    {{0, {4.5f, 0, -6.5f}, 150}, {2, {-10.5f, 0, 2.0f}, 180}, {4, {2.5f, 0, 9.5f}, 90}}};

CoachLook CoachFor(int band) {
  CoachLook look;
  switch (band) {
    case 0:
      look.shirt = engine::Rgb(0xFFF8EA);
      look.cap = kAccent;
      break;
    case 2:
      look.skin = engine::Rgb(0xC98B62);
      look.hair = engine::Rgb(0x2E2838);
      look.ponytail = true;
      look.shirt = kAccent;
      look.trousers = engine::Rgb(0x34407A);
      look.cap = fac::kWhite;
      look.capBand = kAccent;
      look.whistle = engine::Rgb(0xD6DCE6);
      break;
    default:
      look.skin = engine::Rgb(0xE8B48F);
      look.hair = engine::Rgb(0xB4582F);
      look.shirt = kAccent;
      look.sleeves = fac::kWhite;
      look.trousers = fac::kWhite;
      look.cap = fac::kGold;
      look.capBand = kAccent;
      look.whistle = fac::kGold;
      look.badge = fac::kGold;
      look.sash = fac::kGold;
      break;
  }
  return look;
}

}  // namespace

// ---------------------------------------------------------------- the dog's laps

glm::vec3 ObstacleTrack(float lap) {
  const glm::vec2 p = TrackAt(lap);
  return {p.x, 0, p.y};
}

DogCourses ObstacleCourses() {
  DogCourses courses;
  for (int band = 0; band < 5; ++band) {
    courses["Obstacle" + std::to_string(band + 1)] = {
        kObstacleLapSeconds, [band](engine::AnimationClip& clip, eDogSize) {
          // The model stands on the course spot turned by the course's rotation and the
          // model's own: its local x and z run against the field's, at the dog's scale.
          constexpr int kKeys = 360;
          std::vector<engine::Keyframe> x, y, z, yaw;
          float lastYaw = 0;
          for (int i = 0; i <= kKeys; ++i) {
            const float lap = float(i) / kKeys, t = lap * kObstacleLapSeconds;
            const glm::vec3 p = (RunAt(lap, band) - kStart) / kDogModelScale;
            const glm::vec3 ahead =
                RunAt(std::min(lap + 0.003f, 1.0f), band) - RunAt(std::max(lap - 0.003f, 0.0f), band);
            float a = glm::degrees(std::atan2(ahead.z, -ahead.x));
            if (i > 0) a = lastYaw + std::remainder(a - lastYaw, 360.0f);
            lastYaw = a;
            x.push_back({t, -p.x});
            y.push_back({t, p.y});
            z.push_back({t, -p.z});
            yaw.push_back({t, a});
          }
          // Straight between keys: the keys are dense enough to follow the bends.
          for (auto* keys : {&x, &y, &z, &yaw})
            for (size_t i = 0; i < keys->size(); ++i) {
              auto& k = (*keys)[i];
              const auto& prev = (*keys)[i == 0 ? 0 : i - 1];
              const auto& next = (*keys)[std::min(i + 1, keys->size() - 1)];
              k.inTangent = i == 0 ? 0 : (k.value - prev.value) / (k.time - prev.time);
              k.outTangent = i + 1 == keys->size() ? 0 : (next.value - k.value) / (next.time - k.time);
            }
          const std::string body(dog_path::Body);
          clip.Curve(body, engine::AnimProperty::LocalPositionX, engine::AnimationCurve(std::move(x)));
          clip.Curve(body, engine::AnimProperty::LocalPositionY, engine::AnimationCurve(std::move(y)));
          clip.Curve(body, engine::AnimProperty::LocalPositionZ, engine::AnimationCurve(std::move(z)));
          clip.Curve(body, engine::AnimProperty::LocalEulerY, engine::AnimationCurve(std::move(yaw)));
        }};
  }
  return courses;
}

// ---------------------------------------------------------------- the kit

struct ObstacleCourseKit {
  std::shared_ptr<const Mesh> ground, hay, unbuilt, plainArch;
  std::array<std::shared_ptr<const Mesh>, 5> bands;
  std::array<CoachParts, 3> coaches;
  std::shared_ptr<const engine::AnimatorController> coachController;
  SpaceHintKit hint;
  NameBoards boards;
};

std::shared_ptr<const ObstacleCourseKit> MakeObstacleCourseKit() {
  auto made = std::make_shared<ObstacleCourseKit>();
  made->ground = SeenInThePark(*GroundMesh());
  made->hay = SeenInThePark(*HayBales());
  made->unbuilt = SeenInThePark(*UnbuiltStack());
  made->plainArch = SeenInThePark(*PlainArch());
  for (int band = 0; band < 5; ++band)
    made->bands[static_cast<size_t>(band)] = SeenInThePark(*BandMesh(band));
  for (size_t i = 0; i < kCoaches.size(); ++i) made->coaches[i] = MakeCoachParts(CoachFor(kCoaches[i].band));
  made->coachController = CoachTrickController();
  made->hint = MakeSpaceHintKit();
  made->boards = MakeNameBoards(kAccent);
  return made;
}

void BuildObstacleCourse(SceneObject& root, const ObstacleCourseKit& made) {
  StandOnPlot(root, Plot(), kHalf);
  auto& course = root.Add<TrainingObject_Obstacle>();
  course.ID = kObstacleId;

  PropPart(root, "Ground", {0, 0, 0}, made.ground);

  SceneObject& levels = PropJoint(root, "Levels", {0, 0, 0});
  for (int band = 0; band < 5; ++band) {
    SceneObject& look =
        PropPart(levels, "Band" + std::to_string(band), {0, 0, 0}, made.bands[static_cast<size_t>(band)]);
    course.Levels[static_cast<size_t>(band)] = &look;
  }
  for (size_t i = 0; i < kCoaches.size(); ++i)
    BuildCoach(*course.Levels[static_cast<size_t>(kCoaches[i].band)], "Coach" + std::to_string(i),
               made.coaches[i], made.coachController, kCoaches[i].at, kCoaches[i].yaw);

  course.Turnon1 = &PropPart(root, "Turnon1", {0, 0, 0}, made.hay);
  course.Turnon2 = &PropPart(root, "Turnon2", {0, 0, 0}, made.unbuilt);
  course.Turnon3 = &PropPart(root, "Turnon3", {0, 0, 0}, made.plainArch);

  // The name board between the gates: the plain one goes with the plain arch, the grand
  // one comes with the champions' course.
  SceneObject& plainBoard = PropJoint(*course.Turnon3, "ObjectsText", {15.2f, 0, -13.0f});
  SceneObject& grandBoard = PropJoint(*course.Levels[4], "ObjectsText", {15.2f, 0, -13.0f});
  std::vector<SceneObject*> plain = BuildNameBoards(plainBoard, made.boards, "Training_T2_Name");
  std::vector<SceneObject*> grand = BuildNameBoards(grandBoard, made.boards, "Training_T2_Name");
  if (plain.size() == 2) plain[1]->SetActive(false);
  if (grand.size() == 2) grand[0]->SetActive(false);

  course.TransformStartPos = &PropJoint(root, "StartPos", kStart).GetTransform();
  course.TransformEndPos = &PropJoint(root, "EndPos", kEnd).GetTransform();
  // Every place trains on the course spot; the others exist because the rules test them.
  SceneObject& spots = PropJoint(root, "Spots", {0, 0, 0});
  for (int i = 0; i < kObstacleSpots; ++i)
    course.TrainingPos.push_back(&PropJoint(spots, "Spot" + std::to_string(i), kStart).GetTransform());

  course.ObjectBuySpaceTip = &BuildSpaceHint(root, made.hint, {14.0f, 0, 0});
}

}  // namespace dogpark::content
