#include "content/park/props/ship_model.h"

#include "content/park/props/prop_kit.h"
#include "content/park/props/prop_palette.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/animation_clip.h"
#include "engine/graphics/color.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/scene_object.h"
#include "park/ship/ship_object.h"

namespace dogpark::content {
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimProperty;
using engine::Mesh;
using engine::SceneObject;
namespace shapes = engine::shapes;
namespace pal = prop_palette;
using shapes::Place;

namespace {

// A ferry 22 long (x), 8 wide; its deck 2.4 above the water.
constexpr float kLength = 22.0f;
constexpr float kBeam = 8.0f;
constexpr float kDeck = 2.4f;
constexpr glm::u8vec4 kHullBlue = engine::Rgb(0x2F5D8C);
constexpr glm::u8vec4 kFoam = engine::Rgb(0xF4FBFF);

std::shared_ptr<Mesh> HullMesh() {
  auto m = std::make_shared<Mesh>();
  // The hull sits a little in the water: a red bottom line under blue sides, a pointed bow.
  shapes::Add(*m, shapes::RoundedBox{{kLength - 4, 1.2f, kBeam}, 0.5f, 1}, pal::kRoofRed,
              Place({-1, -0.9f, 0}));
  shapes::Add(*m, shapes::RoundedBox{{kLength - 4, 2.2f, kBeam + 0.2f}, 0.6f, 1}, kHullBlue,
              Place({-1, 0.2f, 0}));
  shapes::Add(*m, shapes::Sphere{{5.2f, 1.1f, kBeam / 2}, 10, 4}, pal::kRoofRed,
              Place({kLength / 2 - 5.6f, -0.9f, 0}));
  shapes::Add(*m, shapes::Sphere{{5.6f, 1.4f, kBeam / 2 + 0.1f}, 10, 4}, kHullBlue,
              Place({kLength / 2 - 5.6f, 0.9f, 0}));
  // A white rail band and the deck.
  shapes::Add(*m, shapes::RoundedBox{{kLength - 3.6f, 0.5f, kBeam + 0.4f}, 0.2f, 1}, pal::kPaper,
              Place({-0.8f, kDeck - 0.1f, 0}));
  shapes::Add(*m, shapes::RoundedBox{{kLength - 4.4f, 0.2f, kBeam - 0.4f}, 0.1f, 1}, pal::kWood,
              Place({-1, kDeck + 0.35f, 0}));
  // Portholes along both sides.
  for (float side : {-1.0f, 1.0f})
    for (float x = -8; x <= 5; x += 2.6f)
      shapes::Add(*m, shapes::Cylinder{.radius = 0.35f, .height = 0.2f, .sides = 8}, pal::kGlass,
                  Place({x, 0.9f, side * (kBeam / 2 + 0.12f)}, {side * 90.0f, 0, 0}));
  // The cabin with a row of windows, and the bridge on top of it.
  shapes::Add(*m, shapes::RoundedBox{{10, 2.6f, kBeam - 2}, 0.5f, 1}, pal::kPaper,
              Place({-3, kDeck + 0.2f, 0}));
  for (float side : {-1.0f, 1.0f})
    shapes::Add(*m, shapes::RoundedBox{{8.6f, 0.9f, 0.2f}, 0.25f, 1}, pal::kGlass,
                Place({-3, kDeck + 1.4f, side * (kBeam / 2 - 0.95f)}));
  shapes::Add(*m, shapes::RoundedBox{{10.6f, 0.35f, kBeam - 1.4f}, 0.15f, 1}, pal::kRoofRed,
              Place({-3, kDeck + 2.8f, 0}));
  shapes::Add(*m, shapes::RoundedBox{{4, 1.8f, kBeam - 3.2f}, 0.4f, 1}, pal::kPaper,
              Place({0, kDeck + 3.1f, 0}));
  shapes::Add(*m, shapes::RoundedBox{{0.2f, 0.8f, kBeam - 4}, 0.2f, 1}, pal::kGlass,
              Place({2.0f, kDeck + 3.9f, 0}));
  // The funnel: red with a dark top and a paw on each side.
  const glm::vec3 funnel{-6.5f, kDeck + 2.9f, 0};
  shapes::Add(
      *m,
      shapes::Cylinder{.radius = 1.1f, .topRadius = 1.25f, .height = 3.2f, .sides = 10, .rimRadius = 0.2f},
      pal::kRoofRed, Place(funnel, {0, 0, -8}));
  shapes::Add(*m, shapes::Cylinder{.radius = 1.27f, .height = 0.6f, .sides = 10}, pal::kInk,
              Place(funnel + glm::vec3(-0.45f, 3.0f, 0), {0, 0, -8}));
  for (float side : {-1.0f, 1.0f})
    AddPawPrint(*m, 1.2f, pal::kPaper,
                Place(funnel + glm::vec3(-0.2f, 1.6f, side * 1.2f), {0, side > 0 ? 180.0f : 0.0f, 0}));
  // A mast at the bow with a yellow pennant, and life rings on the rail.
  shapes::Add(*m, shapes::Cylinder{.radius = 0.12f, .height = 3.2f, .sides = 5}, pal::kIron,
              Place({6.8f, kDeck, 0}));
  shapes::Add(*m, shapes::Cone{.radius = 0.5f, .height = 1.6f, .sides = 3}, pal::kRoofYellow,
              Place({6.0f, kDeck + 2.7f, 0}, {0, 0, 90}));
  for (float side : {-1.0f, 1.0f})
    shapes::Add(*m, shapes::Torus{.radius = 0.45f, .tubeRadius = 0.15f, .sides = 10, .tubeSides = 4},
                pal::kRoofRed, Place({-9.0f, kDeck + 0.6f, side * (kBeam / 2 + 0.2f)}, {90, 0, 0}));
  return m;
}

// Foam lies on the water, below the hull's origin.
std::shared_ptr<Mesh> BowWaveMesh() {
  auto m = std::make_shared<Mesh>();
  for (float side : {-1.0f, 1.0f}) {
    shapes::Add(*m, shapes::Sphere{{2.6f, 0.35f, 0.9f}, 8, 3}, kFoam,
                Place({-0.6f, 0, side * 2.2f}, {0, side * 28, 0}));
    shapes::Add(*m, shapes::Sphere{{2.0f, 0.25f, 0.6f}, 8, 3}, kFoam,
                Place({-3.4f, 0, side * 4.4f}, {0, side * 22, 0}));
  }
  shapes::Add(*m, shapes::Sphere{{1.4f, 0.4f, 1.6f}, 8, 3}, kFoam, Place({0.6f, 0, 0}));
  return m;
}

std::shared_ptr<Mesh> WakeMesh() {
  auto m = std::make_shared<Mesh>();
  for (int i = 0; i < 4; ++i) {
    const float x = -2.5f * static_cast<float>(i);
    shapes::Add(*m, shapes::Sphere{{2.0f, 0.2f, 2.2f + 0.6f * static_cast<float>(i)}, 8, 3}, kFoam,
                Place({x, 0, 0}));
  }
  return m;
}

constexpr float kWaterLine = 0.1f;  // foam just above the water plane the ship floats on

}  // namespace

std::shared_ptr<const engine::AnimatorController> ShipController() {
  const float in = ShipObject::MoveInSeconds, out = ShipObject::MoveOutSeconds;
  const float d = kShipSailDistance;
  // In: at an even speed, then slowing evenly to a stop at the berth over the last 2 s; the
  // waves fall away as the way comes off.
  constexpr float kSlow = 2.0f;
  const float speed = d / (in - kSlow / 2);
  auto moveIn = std::make_shared<AnimationClip>("MoveIn", in, false);
  moveIn->Curve(
      "", AnimProperty::LocalPositionX,
      AnimationCurve({{0, -d, speed, speed}, {in - kSlow, -speed * kSlow / 2, speed, speed}, {in, 0, 0, 0}}));
  moveIn->Curve("", AnimProperty::LocalEulerY, AnimationCurve::Constant(0));
  moveIn->Curve("BowWave", AnimProperty::LocalScaleX,
                AnimationCurve::Smooth({{0, 1}, {in - 1.5f, 1}, {in, 0}}));
  moveIn->Curve("BowWave", AnimProperty::LocalScaleZ,
                AnimationCurve::Smooth({{0, 1}, {in - 1.5f, 1}, {in, 0}}));
  moveIn->Curve("Wake", AnimProperty::LocalScaleX, AnimationCurve::Smooth({{0, 1}, {in - 1.2f, 1}, {in, 0}}));
  moveIn->Curve("Wake", AnimProperty::LocalScaleZ, AnimationCurve::Smooth({{0, 1}, {in - 1.2f, 1}, {in, 0}}));
  moveIn->Curve("Hull", AnimProperty::LocalEulerX,
                AnimationCurve::Smooth({{0, 0}, {1, 1.5f}, {2, -1.5f}, {3, 1.5f}, {4, -1}, {in, 0}}));
  // Out: it turns about on the spot, then gathers speed down the river; the foam returns.
  constexpr float kTurn = 1.6f;
  auto moveOut = std::make_shared<AnimationClip>("MoveOut", out, false);
  moveOut->Curve("", AnimProperty::LocalEulerY, AnimationCurve::EaseInOut(0, 0, kTurn, 180));
  // After the turn it speeds up evenly, so that it is out of sight as the 5 s end.
  constexpr float kDrift = 1.5f, kDriftSpeed = 2.0f;
  const float topSpeed = 2 * (d - kDrift) / (out - kTurn) - kDriftSpeed;
  moveOut->Curve(
      "", AnimProperty::LocalPositionX,
      AnimationCurve({{0, 0, 0, 0}, {kTurn, -kDrift, -kDriftSpeed, -kDriftSpeed}, {out, -d, -topSpeed, 0}}));
  moveOut->Curve("BowWave", AnimProperty::LocalScaleX,
                 AnimationCurve::Smooth({{0, 0}, {kTurn, 0.6f}, {out, 1}}));
  moveOut->Curve("BowWave", AnimProperty::LocalScaleZ,
                 AnimationCurve::Smooth({{0, 0}, {kTurn, 0.6f}, {out, 1}}));
  moveOut->Curve("Wake", AnimProperty::LocalScaleX,
                 AnimationCurve::Smooth({{0, 0.3f}, {kTurn + 1, 1}, {out, 1}}));
  moveOut->Curve("Wake", AnimProperty::LocalScaleZ,
                 AnimationCurve::Smooth({{0, 0.3f}, {kTurn + 1, 1}, {out, 1}}));
  moveOut->Curve("Hull", AnimProperty::LocalEulerZ, AnimationCurve::Smooth({{0, 0}, {kTurn, 2}, {out, 3}}));
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddState("Berth", nullptr);
  c->AddState("MoveIn", moveIn);
  c->AddState("MoveOut", moveOut);
  return c;
}

void BuildShipModel(SceneObject& ship, std::shared_ptr<const engine::AnimatorController> sail) {
  PropPart(ship, "Hull", {0, 0, 0}, HullMesh());
  PropPart(ship, "BowWave", {kLength / 2 - 0.5f, kWaterLine, 0}, BowWaveMesh(), false);
  PropPart(ship, "Wake", {-kLength / 2 - 1, kWaterLine, 0}, WakeMesh(), false);
  ship.Add<engine::Animator>().SetController(std::move(sail));
}

}  // namespace dogpark::content
