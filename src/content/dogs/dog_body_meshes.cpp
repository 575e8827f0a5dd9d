// The torso, legs and tail of the dog builder, and the two props it carries.
#include <array>
#include <cmath>
#include <vector>

#include "content/dogs/dog_model.h"
#include "content/dogs/dog_paint.h"
#include "content/dogs/dog_palette.h"
#include "engine/graphics/color.h"
#include "engine/graphics/shapes.h"

namespace dogpark::content {
using namespace engine;
using namespace engine::shapes;

namespace {

// The torso's outline from rump (u = 0) to chest (u = 1), as a fraction of its fullest ring:
// a tucked waist and a deeper chest read as a dog rather than a sausage.
constexpr std::array<glm::vec2, 7> kTorsoOutline = {{
    {0.00f, 0.00f},
    {0.06f, 0.6f},
    {0.26f, 0.88f},
    {0.64f, 1.00f},
    {0.86f, 0.95f},
    {0.96f, 0.62f},
    {1.00f, 0.00f},
}};

// Spots of a dalmatian, as (along the body, around it in degrees from the top).
constexpr std::array<glm::vec2, 14> kSpotPlaces = {{
    {0.22f, 20},
    {0.35f, 75},
    {0.5f, -10},
    {0.62f, -70},
    {0.78f, 40},
    {0.3f, -55},
    {0.45f, 120},
    {0.7f, 100},
    {0.58f, 55},
    {0.15f, -100},
    {0.85f, -30},
    {0.4f, 35},
    {0.1f, 60},
    {0.52f, 85},
}};

// Patches, as (along, around, size relative to the body's depth).
constexpr std::array<glm::vec3, 3> kPatchPlaces = {
    {{0.3f, 50, 0.62f}, {0.66f, -50, 0.55f}, {0.2f, -130, 0.45f}}};

// A point on the torso's surface at u along its length and `around` degrees from the top
// (positive towards the dog's left), with the outward direction there.
SurfacePoint TorsoSurface(const DogLook& look, float u, float aroundDegrees) {
  const float L = look.bodyLength, H = look.bodyHeight, W = look.bodyWidth;
  float f = 0;
  for (size_t i = 0; i + 1 < kTorsoOutline.size(); ++i)
    if (u >= kTorsoOutline[i].x && u <= kTorsoOutline[i + 1].x) {
      float w = (u - kTorsoOutline[i].x) / (kTorsoOutline[i + 1].x - kTorsoOutline[i].x);
      f = glm::mix(kTorsoOutline[i].y, kTorsoOutline[i + 1].y, w);
    }
  float a = glm::radians(aroundDegrees);
  glm::vec3 radial(0, std::cos(a) * H, std::sin(a) * W);
  glm::vec3 p(-L / 2 + u * L, TorsoCentreHeight(look), 0);
  p += radial * (kTorsoFullness * f);
  return {p, glm::normalize(glm::vec3(0, std::cos(a) / H, std::sin(a) / W))};
}

}  // namespace

std::shared_ptr<Mesh> BuildTorsoMesh(const DogLook& look, DogDetail detail) {
  const float L = look.bodyLength, H = look.bodyHeight, W = look.bodyWidth;
  const float cy = TorsoCentreHeight(look);
  const DogRig rig = MakeUnscaledDogRig(look);
  auto mesh = std::make_shared<Mesh>();

  // Faint, for a shadow: every other point of the outline, and four sides.
  const bool faint = detail == DogDetail::Faint;
  std::vector<glm::vec2> profile;
  for (size_t i = 0; i < kTorsoOutline.size(); i += faint ? 2 : 1)
    profile.push_back({kTorsoOutline[i].y * kTorsoFullness, kTorsoOutline[i].x * L});
  // The lathe's axis (y) turned to run from rump to chest along +x; its radius scaled to
  // the depth (which the turn maps onto y) and the width (z).
  glm::mat4 along = Place({0, cy, 0}, {0, 0, look.backSlope}) * Place({-L / 2, 0, 0}, {0, 0, -90}, {H, 1, W});
  // Five sides at a distance: four would read as a box, though not in a shadow.
  const int sides = faint ? 4 : detail == DogDetail::Distant ? 5 : DetailSides(detail, 9, 6);
  Add(*mesh, Lathe{profile, sides}, look.coat, along);

  const float half = kTorsoFullness * H;
  PaintVertices(*mesh, 0, [&](glm::vec3 p) -> std::optional<glm::u8vec4> {
    float xr = p.x / (L / 2), yr = (p.y - cy) / half;
    if (look.Has(kChestBlaze) && (yr < -0.5f || (xr > 0.5f && yr < 0.4f))) return look.light;
    if (look.Has(kSaddle) && yr > 0.2f && xr > -0.92f && xr < 0.55f) return look.marking;
    if (look.Has(kPatches))
      for (glm::vec3 patch : kPatchPlaces) {
        SurfacePoint at = TorsoSurface(look, patch.x, patch.y);
        if (glm::distance(p, at.position) < patch.z * H) return look.marking;
      }
    return std::nullopt;
  });

  if (look.Has(kSpots) && !faint)
    for (glm::vec2 spot : kSpotPlaces) {
      SurfacePoint at = TorsoSurface(look, spot.x, spot.y);
      float size = 0.1f * H * (1.0f + 0.3f * std::sin(spot.x * 17));
      // A flat disc just proud of the coat.
      Add(*mesh, Disc{size, DetailSides(detail, 6, 4)}, look.marking,
          Place(at.position + at.normal * 0.012f, EulerFacing(at.normal)) *
              Place({0, 0, 0}, {90, 0, 0}, {1, 1, 0.8f}));
    }

  // A ruff of fur over the chest and neck.
  if (look.fluff > 0) {
    glm::u8vec4 fur = look.Has(kChestBlaze) ? look.light : Shade(look.coat, 0.08f);
    float f = 0.8f + 0.5f * look.fluff;
    Add(*mesh,
        Sphere{glm::vec3(0.16f * L + 0.1f, 0.44f * H, 0.5f * W) * f, DetailSides(detail, 7, 5),
               DetailSides(detail, 3, 2)},
        fur, Place(rig.neck + glm::vec3(-0.06f, -0.2f * H, 0), {0, 0, -30}));
  }

  if (faint) {
    ScaleMesh(*mesh, look.scale);
    return mesh;
  }
  // The collar rings the chest just under the chin, leaning back with the neck. An open
  // band: its inside is always hidden in the body.
  const float collarU = 0.84f;
  SurfacePoint top = TorsoSurface(look, collarU, 0), side = TorsoSurface(look, collarU, 90);
  const float ry = top.position.y - cy + 0.04f + 0.1f * look.fluff,
              rz = side.position.z + 0.04f + 0.1f * look.fluff;
  const float band = 0.13f + 0.08f * look.headSize;
  const float lip = 0.035f;
  // A unit ring, stretched to the chest's depth and width.
  std::vector<glm::vec2> ring = {{1 - lip / ry, 0}, {1, band / 2}, {1 - lip / ry, band}};
  glm::vec3 collarAt(-L / 2 + collarU * L + 0.02f, cy + 0.12f * H, 0);
  glm::mat4 collar = Place(collarAt, {0, 0, -42}) * Place({0, -band / 2, 0}, {0, 0, 0}, {ry, 1, rz});
  Add(*mesh, Lathe{ring, DetailSides(detail, 8, 6), 50}, look.collar, collar);
  // The tag hangs at the front, below the chin (too small to see from afar).
  glm::vec3 tagAt = glm::vec3(collar * glm::vec4(1.05f, band / 2, 0, 1)) + glm::vec3(0, -0.06f, 0);
  if (detail == DogDetail::Near)
    Add(*mesh, Sphere{glm::vec3(0.075f, 0.085f, 0.04f) * (0.6f + 0.6f * look.headSize), 5, 2},
        palette::kTagGold, Place(tagAt, {0, 90, 0}));

  ScaleMesh(*mesh, look.scale);
  return mesh;
}

std::shared_ptr<Mesh> BuildLegMesh(const DogLook& look, bool front, DogDetail detail) {
  const float h = look.legLength, t = look.legThickness;
  const float top = front ? 1.12f * t : 1.45f * t;  // hind legs have a thigh
  const float paw = 1.25f * t;
  const float sock = -h + 0.34f * h;
  auto mesh = std::make_shared<Mesh>();
  // Open at the top, which is always inside the body.
  // From afar the paw needs no ring of its own.
  std::vector<glm::vec2> profile = {{0, -h}};
  if (detail == DogDetail::Near) profile.push_back({paw, -h + 0.05f});
  if (look.Has(kSocks))
    profile.insert(profile.end(), {{t, sock}, {t, sock + 0.01f}});
  else
    profile.push_back({t, -h + 0.3f * h});
  profile.push_back({top, 0.05f});
  Add(*mesh, Lathe{profile, DetailSides(detail, 5, 4)}, front ? look.coat : Shade(look.coat, -0.04f));
  // Paws point forward a little.
  for (Vertex& v : mesh->vertices)
    if (v.position.y < -h + 0.12f) v.position.x += 0.3f * t;
  PaintVertices(*mesh, 0, [&](glm::vec3 p) -> std::optional<glm::u8vec4> {
    if (look.Has(kSocks) && p.y <= sock + 0.001f) return look.light;
    if (look.Has(kSaddle) && !front && p.y > -0.25f * h && look.Has(kMask)) return look.marking;
    return std::nullopt;
  });
  if (look.topKnot)
    Add(*mesh, Sphere{glm::vec3(2.1f * t, 1.7f * t, 2.1f * t), DetailSides(detail, 5, 4), 2},
        Shade(look.coat, 0.1f), Place({0.05f * t, -h + 0.22f * h, 0}));
  ScaleMesh(*mesh, look.scale);
  return mesh;
}

std::shared_ptr<Mesh> BuildTailMesh(const DogLook& look, DogDetail detail) {
  const float k = look.tailLength;
  auto mesh = std::make_shared<Mesh>();
  glm::u8vec4 fur = look.Has(kSaddle) ? look.marking : look.coat;
  float tipFrom = 1e9f;  // distance from the base beyond which the tip colour starts
  switch (look.tail) {
    case TailShape::Straight: {
      std::vector<glm::vec2> p = {{0.1f, 0.0f}, {0.08f, 0.36f * k}, {0.045f, 0.64f * k}, {0, 0.72f * k}};
      Add(*mesh, Lathe{p, DetailSides(detail, 6, 4)}, fur, Place({0, 0, 0}, {0, 0, 38}));
      tipFrom = 0.5f * k;
      break;
    }
    case TailShape::Whip: {
      std::vector<glm::vec2> p = {{0.065f, 0.0f}, {0.045f, 0.45f * k}, {0.022f, 0.82f * k}, {0, 0.88f * k}};
      Add(*mesh, Lathe{p, DetailSides(detail, 5, 3)}, fur, Place({0, 0, 0}, {0, 0, 92}));
      tipFrom = 0.62f * k;
      break;
    }
    case TailShape::Plume: {
      std::vector<glm::vec2> p = {
          {0.08f, 0.0f}, {0.1f, 0.2f * k}, {0.15f, 0.42f * k}, {0.12f, 0.62f * k}, {0, 0.78f * k}};
      Add(*mesh, Lathe{p, DetailSides(detail, 7, 5)}, fur, Place({0, 0, 0}, {0, 0, 78}));
      tipFrom = 0.55f * k;
      break;
    }
    case TailShape::Curled:
      // A ring standing along the back, its lower side on the rump.
      Add(*mesh, Torus{0.16f * k, 0.085f * k + 0.02f, DetailSides(detail, 7, 5), DetailSides(detail, 4, 3)},
          fur, Place({0.04f, 0.2f * k, 0}, {90, 0, 0}));
      break;
    case TailShape::Stub:
      Add(*mesh,
          Sphere{glm::vec3(0.11f, 0.1f, 0.1f) * (0.5f + 0.5f * k), DetailSides(detail, 6, 4),
                 DetailSides(detail, 3, 2)},
          fur, Place({-0.02f, 0.03f, 0}));
      break;
  }
  if (look.Has(kTailTip))
    PaintVertices(*mesh, 0, [&](glm::vec3 p) -> std::optional<glm::u8vec4> {
      if (glm::length(p) >= tipFrom) return look.light;
      return std::nullopt;
    });
  if (look.tailDroop != 0) {
    glm::mat4 droop = Place({0, 0, 0}, {0, 0, look.tailDroop});
    for (Vertex& v : mesh->vertices) {
      v.position = glm::vec3(droop * glm::vec4(v.position, 1));
      v.normal = glm::vec3(droop * glm::vec4(v.normal, 0));
    }
  }
  if (look.topKnot) {
    // A pompom at the tip of a straight tail.
    glm::vec3 tip = glm::vec3(-std::sin(glm::radians(38.f)), std::cos(glm::radians(38.f)), 0) * (0.7f * k);
    Add(*mesh, Sphere{glm::vec3(0.17f), DetailSides(detail, 5, 4), DetailSides(detail, 3, 2)},
        Shade(look.coat, 0.1f), Place(tip));
  }
  ScaleMesh(*mesh, look.scale);
  return mesh;
}

std::shared_ptr<Mesh> BuildBowlMesh(const DogLook& look) {
  auto mesh = std::make_shared<Mesh>();
  // BowlHeight: 0.22 tall before scale.
  std::vector<glm::vec2> p = {{0, 0}, {0.3f, 0}, {0.42f, 0.2f}, {0.36f, 0.22f}, {0, 0.16f}};
  Add(*mesh, Lathe{p, 10, 35}, palette::kBowl);
  Add(*mesh, Sphere{{0.3f, 0.07f, 0.3f}, 8, 3}, palette::kKibble, Place({0, 0.16f, 0}));
  ScaleMesh(*mesh, look.scale);
  return mesh;
}

std::shared_ptr<Mesh> BuildRippleMesh(const DogLook& look) {
  auto mesh = std::make_shared<Mesh>();
  glm::vec3 size(0.62f * look.bodyLength, 0.3f, 0.9f * look.bodyWidth);
  Add(*mesh, Torus{1, 0.09f, 14, 3}, palette::kFoam, Place({0, 0, 0}, {0, 0, 0}, size));
  ScaleMesh(*mesh, look.scale);
  return mesh;
}

}  // namespace dogpark::content
