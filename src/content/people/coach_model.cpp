/*
 * Builds the jointed coach figure and the clips that move it. A look becomes two sets of meshes,
 * each mesh modelled around its own joint; BuildCoach hangs the near set on a tree of objects, and
 * CoachLevelOfDetail later swaps the sets. Motions are plain functions from time to a CoachPose,
 * which BakeCoachClip samples into curves addressed by coach_path. Joint offsets, object names and
 * angle axes are shared by BuildCoach, BakeCoachClip and CoachHandAt, so they have to change
 * together.
 */
#include "content/people/coach_model.h"

#include "engine/scene/transform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/people/coach_detail.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/animation_clip.h"
#include "engine/graphics/color.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/scene_object.h"

namespace dogpark::content {
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimProperty;
using engine::Mesh;
using engine::SceneObject;
namespace shapes = engine::shapes;
using shapes::Place;

namespace {

// The frame: joints in their parent's frame, the meshes around them.
constexpr float kHipHeight = 1.0f;
constexpr float kLegSide = 0.2f;
constexpr float kWaist = 0.24f;  // the torso's joint above the hips' joint
constexpr float kTorsoHeight = 0.84f;
// With the hips at 1 and the waist 0.24 above them, the head's joint stands at 2.08. The skull's
// centre is 0.5 higher and its half height is 0.46 * 0.96 = 0.44, so its top is at about 3.02,
// close to the kCoachHeight by which the level of detail judges size.
constexpr float kNeck = 0.84f;  // the head's joint above the torso's
constexpr float kHeadRadius = 0.46f;
constexpr float kHeadCentre = 0.5f;
constexpr float kShoulderHeight = 0.7f;
constexpr float kShoulderSide = 0.43f;
constexpr float kArmLength = 0.86f;

constexpr glm::u8vec4 kInk = engine::Rgb(0x3D3450);
constexpr glm::u8vec4 kCheek = engine::Rgb(0xF59A9A);
constexpr glm::u8vec4 kWhite = engine::Rgb(0xFFFFFF);
constexpr glm::u8vec4 kCord = engine::Rgb(0xF2705E);

bool Has(glm::u8vec4 c) { return c.a > 0; }

// Far meshes keep the silhouette and the colours and drop what is smaller than a pixel.
int Sides(bool far, int near, int few) { return far ? few : near; }

std::shared_ptr<Mesh> HipsMesh(const CoachLook& look, bool far) {
  auto m = std::make_shared<Mesh>();
  if (far)
    shapes::Add(*m, shapes::Sphere{.radii = {0.26f, 0.22f, 0.37f}, .sides = 6, .rings = 3}, look.trousers,
                Place({0, 0.06f, 0}));
  else
    shapes::Add(*m, shapes::RoundedBox{{0.5f, 0.4f, 0.72f}, 0.16f, 1}, look.trousers, Place({0, -0.12f, 0}));
  return m;
}

// Modelled downwards from the hip joint at y = 0, so turning the object swings the leg from the
// hip. Nothing is offset in z, which lets both sides share the mesh.
std::shared_ptr<Mesh> LegMesh(const CoachLook& look, bool far) {
  auto m = std::make_shared<Mesh>();
  shapes::Add(*m,
              shapes::Capsule{
                  .radius = 0.17f, .height = kHipHeight + 0.05f, .sides = Sides(far, 5, 4), .segments = 1},
              look.trousers, Place({0, -kHipHeight + 0.05f, 0}));
  // A chunky shoe with its toe forward.
  shapes::Add(
      *m,
      shapes::Sphere{.radii = {0.27f, 0.15f, 0.17f}, .sides = Sides(far, 6, 4), .rings = Sides(far, 3, 2)},
      look.shoes, Place({0.08f, -kHipHeight + 0.1f, 0}));
  return m;
}

// The far version keeps the tie, the badge's disc and the whistle, and drops the collar, the sash,
// the cord and the badge's white centre.
std::shared_ptr<Mesh> TorsoMesh(const CoachLook& look, bool far) {
  auto m = std::make_shared<Mesh>();
  if (far)
    shapes::Add(*m, shapes::Sphere{.radii = {0.3f, kTorsoHeight / 2 + 0.04f, 0.43f}, .sides = 7, .rings = 4},
                shapes::Paint(engine::Shade(look.shirt, -0.08f), look.shirt),
                Place({0, kTorsoHeight / 2, 0}));
  else
    shapes::Add(*m, shapes::RoundedBox{{0.58f, kTorsoHeight, 0.84f}, 0.27f, 1},
                shapes::Paint(engine::Shade(look.shirt, -0.08f), look.shirt), Place({0, 0, 0}));
  // A collar, so the head sits on something.
  if (!far)
    shapes::Add(*m, shapes::Torus{.radius = 0.2f, .tubeRadius = 0.07f, .sides = 8, .tubeSides = 3},
                engine::Shade(look.shirt, -0.15f), Place({0, kTorsoHeight - 0.02f, 0}));
  // Half the near box's depth of 0.58, so this is the x of the chest's surface, and details are
  // placed relative to it.
  const float front = 0.29f;
  if (Has(look.sash) && !far) {
    // From the left shoulder down to the right hip, across the front.
    shapes::Add(*m, shapes::RoundedBox{{0.08f, 1.05f, 0.2f}, 0.03f, 1}, look.sash,
                Place({front - 0.01f, 0.05f, -0.28f}, {-38, 0, 0}));
  }
  if (Has(look.tie)) {
    // A white shirt front between the jacket's lapels, and the tie down it.
    shapes::Add(*m, shapes::RoundedBox{{0.06f, 0.5f, 0.26f}, 0.03f, 1}, kWhite,
                Place({front - 0.01f, kTorsoHeight - 0.54f, 0}));
    shapes::Add(*m, shapes::RoundedBox{{0.08f, 0.46f, 0.1f}, 0.03f, 1}, look.tie,
                Place({front + 0.01f, kTorsoHeight - 0.58f, 0}));
  }
  if (Has(look.badge)) {
    // The -90 degrees about z lay the cylinder's axis along +x, so its round face looks forward.
    shapes::Add(*m, shapes::Cylinder{.radius = 0.13f, .height = 0.06f, .sides = 8}, look.badge,
                Place({front, 0.6f, 0.24f}, {0, 0, -90}));
    if (!far)
      shapes::Add(*m, shapes::Cylinder{.radius = 0.07f, .height = 0.08f, .sides = 6}, kWhite,
                  Place({front + 0.01f, 0.6f, 0.24f}, {0, 0, -90}));
  }
  if (Has(look.whistle)) {
    // The cord round the neck and down the chest, the whistle at its end.
    if (!far) {
      shapes::Add(*m, shapes::Torus{.radius = 0.26f, .tubeRadius = 0.025f, .sides = 6, .tubeSides = 3}, kCord,
                  Place({0.06f, kTorsoHeight - 0.12f, 0}, {0, 0, -25}));
      shapes::Add(*m, shapes::Cylinder{.radius = 0.02f, .height = 0.3f, .sides = 3}, kCord,
                  Place({front, 0.4f, -0.02f}));
    }
    shapes::Add(*m, shapes::Capsule{.radius = 0.07f, .height = 0.24f, .sides = 5, .segments = 1},
                look.whistle, Place({front + 0.04f, 0.36f, -0.02f}, {90, 0, 0}));
  }
  return m;
}

std::shared_ptr<Mesh> HeadMesh(const CoachLook& look, bool far) {
  auto m = std::make_shared<Mesh>();
  const float c = kHeadCentre;
  const float r = kHeadRadius;
  if (!far)
    shapes::Add(*m, shapes::Cylinder{.radius = 0.15f, .height = 0.16f, .sides = 6}, look.skin,
                Place({0, -0.04f, 0}));
  shapes::Add(
      *m, shapes::Sphere{.radii = {r, r * 0.96f, r}, .sides = Sides(far, 9, 7), .rings = Sides(far, 6, 5)},
      look.skin, Place({0, c, 0}));
  // Ears.
  for (float side : {-1.0f, 1.0f})
    if (!far)
      shapes::Add(*m, shapes::Sphere{.radii = {0.09f, 0.13f, 0.07f}, .sides = 4, .rings = 2}, look.skin,
                  Place({-0.02f, c - 0.02f, side * (r - 0.01f)}));
  // The face on the +x side: dot eyes with a glint, rosy cheeks, a nose and a smile.
  for (float side : {-1.0f, 1.0f}) {
    shapes::Add(*m, shapes::Sphere{.radii = {0.05f, 0.085f, 0.065f}, .sides = 4, .rings = Sides(far, 3, 2)},
                kInk, Place({r * 0.9f, c + 0.06f, side * 0.16f}));
    if (!far)
      shapes::Add(*m, shapes::Sphere{.radii = {0.04f, 0.06f, 0.09f}, .sides = 4, .rings = 2}, kCheek,
                  Place({r * 0.82f, c - 0.08f, side * 0.27f}));
  }
  if (!far)
    shapes::Add(*m, shapes::Sphere{.radii = {0.07f, 0.06f, 0.07f}, .sides = 4, .rings = 2},
                engine::Shade(look.skin, -0.08f), Place({r + 0.02f, c - 0.02f, 0}));
  const int smileDots = far ? 0 : 3;
  for (int i = 0; i < smileDots; ++i) {
    // The three dots get u = -1, 0 and 1, and u * u lifts the outer two by 0.05 into a smile. The
    // divisor needs at least two dots; the far head has none and never gets here.
    const float u = float(i) / float(smileDots - 1) * 2 - 1;  // -1 .. 1 across the mouth
    shapes::Add(*m, shapes::Sphere{.radii = glm::vec3(0.028f), .sides = 4, .rings = 2}, kInk,
                Place({r * 0.9f, c - 0.15f + 0.05f * u * u, u * 0.11f}));
  }
  // Hair over the crown and the back of the head, leaving the face free.
  shapes::Add(
      *m,
      shapes::Sphere{
          .radii = {r * 1.04f, r * 0.72f, r * 1.05f}, .sides = Sides(far, 9, 7), .rings = Sides(far, 4, 3)},
      look.hair, Place({-0.06f, c + 0.14f, 0}));
  // The product applies from the right: the strand is shifted down first, then tilted by -35
  // degrees, which sends its lower end backwards, and moved to the back of the head. Swapped, the
  // shift would go straight down instead of along the tilt.
  if (look.ponytail)
    shapes::Add(*m, shapes::Capsule{.radius = 0.11f, .height = 0.5f, .sides = 5, .segments = 1}, look.hair,
                Place({-r - 0.02f, c + 0.2f, 0}, {0, 0, -35}) * Place({0, -0.45f, 0}));
  if (Has(look.cap)) {
    // Radius and height pairs from the rim to the crown; the last radius of 0 closes the top.
    // Scaled by 0.94 the rim's radius is 0.47, which the band's 0.475 just clears.
    static constexpr glm::vec2 kDome[] = {
        {0.5f, 0}, {0.49f, 0.12f}, {0.42f, 0.26f}, {0.26f, 0.37f}, {0, 0.4f}};
    // Worn high, so the eyes show under the brim.
    const float band = c + 0.25f;
    shapes::Add(*m, shapes::Lathe{.profile = kDome, .sides = Sides(far, 9, 7)}, look.cap,
                Place({-0.03f, band, 0}, {}, glm::vec3(0.94f)));
    shapes::Add(*m, shapes::Cylinder{.radius = 0.3f, .height = 0.05f, .sides = 7},
                engine::Shade(look.cap, -0.1f), Place({0.4f, band + 0.02f, 0}, {0, 0, -10}));
    // The band is drawn only as part of a cap: capBand without cap has no effect.
    if (Has(look.capBand))
      shapes::Add(*m, shapes::Cylinder{.radius = 0.475f, .height = 0.08f, .sides = 9}, look.capBand,
                  Place({-0.03f, band + 0.01f, 0}));
    if (!far)
      shapes::Add(*m, shapes::Sphere{.radii = glm::vec3(0.06f), .sides = 4, .rings = 2},
                  Has(look.capBand) ? look.capBand : engine::Shade(look.cap, 0.3f),
                  Place({-0.03f, band + 0.38f, 0}));
  }
  return m;
}

// One mesh serves both arms, since nothing in it is offset in z and the thumb points forwards. The
// far tube is all in the shirt's colour, so bare or coloured forearms show only near.
std::shared_ptr<Mesh> ArmMesh(const CoachLook& look, bool far) {
  auto m = std::make_shared<Mesh>();
  const glm::u8vec4 sleeve = look.shirt;
  const glm::u8vec4 forearm = Has(look.sleeves) ? look.sleeves : look.skin;
  // Far, one tube for the whole arm.
  shapes::Add(
      *m,
      shapes::Capsule{
          .radius = 0.13f, .height = far ? kArmLength : 0.5f, .sides = Sides(far, 5, 4), .segments = 1},
      sleeve, Place({0, far ? -kArmLength + 0.05f : -0.44f, 0}));
  if (!far)
    shapes::Add(*m, shapes::Capsule{.radius = 0.11f, .height = 0.5f, .sides = 5, .segments = 1}, forearm,
                Place({0, -kArmLength + 0.05f, 0}));
  // A mitten hand with a thumb, so gestures read.
  shapes::Add(
      *m,
      shapes::Sphere{.radii = {0.15f, 0.16f, 0.13f}, .sides = Sides(far, 5, 4), .rings = Sides(far, 3, 2)},
      look.skin, Place({0.01f, -kArmLength - 0.05f, 0}));
  if (!far)
    shapes::Add(*m, shapes::Sphere{.radii = glm::vec3(0.06f), .sides = 4, .rings = 2}, look.skin,
                Place({0.12f, -kArmLength + 0.02f, 0}));
  return m;
}

// ---------------------------------------------------------------- motion

constexpr float kTau = 6.28318531f;
// The phase counts in whole waves, not in radians: 0.25 starts at the crest, 0.75 at the trough.
float Wave(float t, float period, float phase = 0) { return std::sin(kTau * (t / period + phase)); }
float Smooth(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3 - 2 * x);
}
// 0 outside [t0, t1], rising to 1 and back, eased: a held gesture.
float Hold(float u, float in0, float in1, float out0, float out1) {
  // The four bounds have to rise in order. With Down's 0.1, 0.35, 0.7 and 0.95, u = 0.225 is half
  // way in and gives 0.5, 0.35 to 0.7 gives 1, and 0.825 is half way out and gives 0.5 again.
  if (u <= in0 || u >= out1) return 0;
  if (u < in1) return Smooth((u - in0) / (in1 - in0));
  if (u <= out0) return 1;
  return 1 - Smooth((u - out0) / (out1 - out0));
}

// Arms a little away from the body, as a relaxed toy stands.
CoachPose Rest() {
  CoachPose p;
  p.armL = {4, -9};
  p.armR = {4, 9};
  return p;
}

CoachPose Idle(float t, float period) {
  CoachPose p = Rest();
  p.lean = 1.5f * Wave(t, period);
  p.bob = 0.02f * Wave(t, period / 2);
  p.nod = 3 * Wave(t, period, 0.25f);
  p.look = 8 * Wave(t, period * 2);
  p.turn = 3 * Wave(t, period * 2, 0.1f);
  p.armL += glm::vec2(3 * Wave(t, period), 2 * Wave(t, period, 0.3f));
  p.armR += glm::vec2(-3 * Wave(t, period), -2 * Wave(t, period, 0.3f));
  return p;
}

// The right hand high, drawing circles: "go round".
CoachPose Circle(float t, float period) {
  CoachPose p = Rest();
  const float a = kTau * t / period;
  // Sine on the forward swing and cosine on the outward one are a quarter turn apart, which makes
  // the hand go round: {150, -16} at the start, {166, -30} a quarter of the period later.
  p.armR = {150 + 16 * std::sin(a), -30 + 14 * std::cos(a)};
  p.armL = {-12, -38};  // hand on the hip
  p.twist = 6 * std::sin(a);
  p.look = 10 * std::sin(a);
  p.nod = 8;
  p.bob = 0.03f * std::sin(2 * a);
  return p;
}

// The arm comes down from high to low, the body bending with it: "down".
CoachPose Down(float t, float period) {
  CoachPose p = Rest();
  const float u = t / period;
  // press is 0 at both ends of the period, so the looping clip starts and ends with the right arm
  // at 120 degrees; between 0.35 and 0.7 it is held at 38.
  const float press = Hold(u, 0.1f, 0.35f, 0.7f, 0.95f);
  p.armR = {glm::mix(120.0f, 38.0f, press), 10};
  p.armL = {glm::mix(20.0f, 10.0f, press), -14};
  p.lean = -22 * press;
  p.nod = -10 * press;
  p.bob = -0.04f * press;
  return p;
}

// Both forearms rolling round each other in front of the chest, swaying: "roll over".
CoachPose Roll(float t, float period) {
  CoachPose p = Rest();
  const float a = kTau * t / period;
  p.armR = {82 + 24 * std::sin(a), -16 + 6 * std::cos(a)};
  // Half a turn away from the right arm: when a is a quarter turn, the right one is at 106 degrees
  // and the left one at 58.
  p.armL = {82 + 24 * std::sin(a + kTau / 2), 16 - 6 * std::cos(a)};
  p.twist = 10 * Wave(t, period * 2);
  p.turn = 6 * Wave(t, period * 2);
  p.tilt = 8 * Wave(t, period * 2);
  p.lean = -6;
  return p;
}

// Bent towards the dog, the right hand out low and shaking: "paw".
CoachPose Shake(float t, float period) {
  CoachPose p = Rest();
  const float u = t / period;
  const float reach = Hold(u, 0.0f, 0.2f, 0.85f, 1.0f);
  p.lean = -26 * reach;
  p.nod = -12 * reach;
  // Four shakes per period on top of the reach, each 0.35 s long in the 1.4 s clip. Scaling them
  // by reach fades them in and out with the arm, so the clip's ends join.
  p.armR = {glm::mix(4.0f, 58.0f, reach) + 9 * reach * Wave(t, period / 4), 6};
  p.armL = {-22 * reach, -10};  // the other hand behind the back
  p.bob = -0.03f * reach;
  p.tilt = 6 * reach;
  return p;
}

// Both arms up, on tiptoes, pumping: "up, stand tall".
CoachPose Stand(float t, float period) {
  CoachPose p = Rest();
  const float beat = 0.5f + 0.5f * Wave(t, period, 0.75f);  // 0 at the start, 1 at half
  p.armL = {158 + 12 * beat, 42 - 10 * beat};
  p.armR = {158 + 12 * beat, -42 + 10 * beat};
  p.bob = 0.12f * beat;
  p.nod = 12;
  p.lean = 3 * beat;
  p.legL = -4 * beat;
  p.legR = 4 * beat;
  return p;
}

// seconds is both the clip's length and the period handed to the motion, so one clip holds one
// pass of the gesture.
struct TrickClip {
  std::string_view name;
  float seconds;
  CoachMotion motion;
};

// Lengths close to the dog's own tricks, so the two keep roughly together.
constexpr std::array kTrickClips = {
    TrickClip{"Idle", 3.2f, Idle}, TrickClip{"Circle", 1.3f, Circle}, TrickClip{"Down", 2.6f, Down},
    TrickClip{"Roll", 1.5f, Roll}, TrickClip{"Shake", 1.4f, Shake},   TrickClip{"Stand", 1.4f, Stand},
};
// Has to follow kTrickClips in names and order. The size comes from there, so a clip added without
// its name here would leave an empty name at the end, while a name too many doesn't compile.
constexpr std::array<std::string_view, kTrickClips.size()> kTrickNames = {"Idle", "Circle", "Down",
                                                                          "Roll", "Shake",  "Stand"};

// A curve through evenly spaced samples of a function, its slopes from the neighbours. A
// looping one's last sample repeats its first; an open one is flat at both ends.
AnimationCurve SampledCurve(const std::vector<float>& values, float seconds, bool loop) {
  // There is one more value than there are steps, so at least two values are needed, or dt would
  // come from a division by zero.
  const int n = static_cast<int>(values.size()) - 1;
  const float dt = seconds / static_cast<float>(n);
  std::vector<engine::Keyframe> keys;
  for (int i = 0; i <= n; ++i) {
    float slope = 0;
    if (loop) {
      // The neighbours wrap round the seam. With 24 steps key 0 looks at samples 23 and 1, and so
      // does key 24, so the curve leaves its start at the slope with which it reaches its end.
      const float before = values[static_cast<size_t>((i - 1 + n) % n)];
      const float after = values[static_cast<size_t>((i + 1) % n)];
      slope = (after - before) / (2 * dt);
    } else if (i > 0 && i < n) {
      slope = (values[static_cast<size_t>(i + 1)] - values[static_cast<size_t>(i - 1)]) / (2 * dt);
    }
    const float value = values[static_cast<size_t>(loop ? i % n : i)];
    keys.push_back({static_cast<float>(i) * dt, value, slope, slope});
  }
  return AnimationCurve(std::move(keys));
}

}  // namespace

// Counts what one coach draws, so the shared arm and leg meshes count twice. All five pointers
// have to be set.
size_t CoachMeshes::Triangles() const {
  return hips->TriangleCount() + torso->TriangleCount() + head->TriangleCount() + 2 * arm->TriangleCount() +
         2 * leg->TriangleCount();
}

CoachParts MakeCoachParts(const CoachLook& look) {
  auto meshes = [&look](bool far) {
    CoachMeshes m;
    m.hips = HipsMesh(look, far);
    m.torso = TorsoMesh(look, far);
    m.head = HeadMesh(look, far);
    m.arm = ArmMesh(look, far);
    m.leg = LegMesh(look, far);
    return m;
  };
  CoachParts parts;
  parts.near = meshes(false);
  parts.far = meshes(true);
  return parts;
}

// The object names have to spell the paths in coach_path, since the clips' curves and the level of
// detail find the parts by them; renaming Torso would cut off the head and both arms as well.
SceneObject& BuildCoach(SceneObject& parent, std::string name, const CoachParts& parts,
                        std::shared_ptr<const engine::AnimatorController> controller, glm::vec3 at,
                        float yaw) {
  SceneObject& root = SceneObject::Create(std::move(name), &parent);
  root.GetTransform().SetLocalPosition(at);
  root.GetTransform().SetLocalEuler({0, yaw, 0});
  auto part = [](SceneObject& under, const char* partName, glm::vec3 where,
                 std::shared_ptr<const Mesh> mesh) -> SceneObject& {
    SceneObject& o = SceneObject::Create(partName, &under);
    o.GetTransform().SetLocalPosition(where);
    o.Add<engine::MeshRenderer>(std::move(mesh));
    return o;
  };
  // The near set matches CoachLevelOfDetail's initial far_ of false. A coach started on the far
  // set would keep it, however large it looked, until it had once gone far and come back.
  const CoachMeshes& near = parts.near;
  SceneObject& body = part(root, "Body", {0, kHipHeight, 0}, near.hips);
  SceneObject& torso = part(body, "Torso", {0, kWaist, 0}, near.torso);
  part(torso, "Head", {0, kNeck, 0}, near.head);
  part(torso, "ArmL", {0, kShoulderHeight, kShoulderSide}, near.arm);
  part(torso, "ArmR", {0, kShoulderHeight, -kShoulderSide}, near.arm);
  part(body, "LegL", {0, 0, kLegSide}, near.leg);
  part(body, "LegR", {0, 0, -kLegSide}, near.leg);
  engine::Animator& animator = root.Add<engine::Animator>();
  animator.poseWhenDrawn = true;  // its curves move the rig only
  animator.SetController(std::move(controller));
  // Added after the parts, which its Awake looks up by path.
  root.Add<CoachLevelOfDetail>(parts);
  return root;
}

// Calls motion samples + 1 times, from 0 up to and including seconds; Circle's 1.3 s in 24 steps
// gives a pose about every 0.054 s. samples has to be at least 1. The root gets no curve, so a
// caller can add its own to move the whole coach.
std::shared_ptr<AnimationClip> BakeCoachClip(std::string name, CoachMotion motion, float seconds, bool loop,
                                             int samples) {
  std::vector<CoachPose> poses;
  for (int i = 0; i <= samples; ++i)
    poses.push_back(motion(seconds * float(i) / static_cast<float>(samples), seconds));
  auto clip = std::make_shared<AnimationClip>(std::move(name), seconds, loop);
  auto channel = [&](std::string_view path, AnimProperty property, float CoachPose::*field) {
    std::vector<float> values;
    for (const CoachPose& p : poses) values.push_back(p.*field);
    clip->Curve(std::string(path), property, SampledCurve(values, seconds, loop));
  };
  auto arm = [&](std::string_view path, glm::vec2 CoachPose::*field) {
    std::vector<float> forward, outward;
    for (const CoachPose& p : poses) {
      forward.push_back((p.*field).x);
      outward.push_back((p.*field).y);
    }
    clip->Curve(std::string(path), AnimProperty::LocalEulerZ, SampledCurve(forward, seconds, loop));
    clip->Curve(std::string(path), AnimProperty::LocalEulerX, SampledCurve(outward, seconds, loop));
  };
  // The bob adds to the hips' resting height.
  std::vector<float> hips;
  for (const CoachPose& p : poses) hips.push_back(kHipHeight + p.bob);
  // The curve holds the height itself, not an offset: a bob of 0.02 is stored as 1.02. Without
  // kHipHeight the hips would drop to the coach's origin.
  clip->Curve(std::string(coach_path::Body), AnimProperty::LocalPositionY, SampledCurve(hips, seconds, loop));
  channel(coach_path::Body, AnimProperty::LocalEulerY, &CoachPose::turn);
  channel(coach_path::Torso, AnimProperty::LocalEulerZ, &CoachPose::lean);
  channel(coach_path::Torso, AnimProperty::LocalEulerY, &CoachPose::twist);
  channel(coach_path::Head, AnimProperty::LocalEulerZ, &CoachPose::nod);
  channel(coach_path::Head, AnimProperty::LocalEulerY, &CoachPose::look);
  channel(coach_path::Head, AnimProperty::LocalEulerX, &CoachPose::tilt);
  arm(coach_path::ArmL, &CoachPose::armL);
  arm(coach_path::ArmR, &CoachPose::armR);
  channel(coach_path::LegL, AnimProperty::LocalEulerZ, &CoachPose::legL);
  channel(coach_path::LegR, AnimProperty::LocalEulerZ, &CoachPose::legR);
  return clip;
}

// Follows the chain from the arm to the root by the same offsets and axes as BuildCoach and
// BakeCoachClip; head and legs play no part. With all angles 0 the right hand is at (0.1, 1.08,
// -0.43), and with armR.x = 90 it points ahead, at (0.86, 2.04, -0.43).
glm::vec3 CoachHandAt(const CoachPose& pose, bool right) {
  using engine::Transform;
  const glm::vec2 arm = right ? pose.armR : pose.armL;
  const glm::vec3 shoulder(0, kShoulderHeight, right ? -kShoulderSide : kShoulderSide);
  // The point is turned about the shoulder before the shoulder's offset is added; adding the
  // offset first would swing the shoulder too.
  const glm::vec3 inArm = Transform::FromEuler({arm.y, 0, arm.x}) * glm::vec3(0.1f, -kArmLength, 0);
  const glm::vec3 inTorso = shoulder + inArm;
  const glm::vec3 inBody =
      glm::vec3(0, kWaist, 0) + Transform::FromEuler({0, pose.twist, pose.lean}) * inTorso;
  return glm::vec3(0, kHipHeight + pose.bob, 0) + Transform::FromEuler({0, pose.turn, 0}) * inBody;
}

std::span<const std::string_view> CoachTrickNames() { return kTrickNames; }

// Each call bakes the clips anew with BakeCoachClip's defaults, a loop of 24 samples. State and
// clip share the trick's name, the one CoachTrickNames lists.
std::shared_ptr<const engine::AnimatorController> CoachTrickController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  for (const TrickClip& trick : kTrickClips)
    controller->AddState(std::string(trick.name),
                         BakeCoachClip(std::string(trick.name), trick.motion, trick.seconds));
  controller->SetEntry("Idle");
  return controller;
}

}  // namespace dogpark::content
