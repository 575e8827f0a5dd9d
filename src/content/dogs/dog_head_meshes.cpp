// The head of the dog builder: skull, muzzle, nose, eyes and ears.
#include <cmath>
#include <utility>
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

// In the head mesh's frame, before scale. MuzzleOf keeps centre.x + radii.x equal to tip, so the
// nose and tongue can be placed from the tip.
struct Muzzle {
  glm::vec3 centre, radii;
  float tip;  // x of its front
};

// A longer muzzle grows forwards only: its back end, tip - 2 * radii.x, stays 0.38 * r ahead of
// the head's centre whatever m is. With r = 0.56 and m = 0.34 the tip lies 0.82 ahead, the half
// length is 0.30 and the back end is at 0.21.
Muzzle MuzzleOf(const DogLook& look, const DogRig& rig) {
  const float r = look.headSize, m = look.muzzleLength;
  Muzzle z;
  z.tip = rig.headCentre.x + 0.86f * r + m;
  z.radii = {0.24f * r + 0.5f * m, 0.33f * r + 0.06f * m, 0.42f * r * look.muzzleWidth};
  z.centre = {z.tip - z.radii.x, rig.headCentre.y - 0.3f * r, 0};
  return z;
}

// Offsets are written for the left side, which is +z; the right side differs only in the sign of
// z.
glm::vec3 Side(glm::vec3 v, bool left) { return left ? v : glm::vec3(v.x, v.y, -v.z); }

// Left-side geometry mirrored to the right: z negated and the winding turned.
void MirrorZ(Mesh& mesh) {
  for (Vertex& v : mesh.vertices) {
    v.position.z = -v.position.z;
    v.normal.z = -v.normal.z;
  }
  // Negating one axis turns every triangle inside out, so two of its corners trade places to make
  // it face outwards again.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
  mesh.Changed();
}

}  // namespace

// All measures here are unscaled, from MakeUnscaledDogRig, and the finished mesh is scaled once.
// The faint return therefore needs its own ScaleMesh, and a new early return would too.
std::shared_ptr<Mesh> BuildHeadMesh(const DogLook& look, DogDetail detail) {
  const DogRig rig = MakeUnscaledDogRig(look);
  const float r = look.headSize;
  const glm::vec3 hc = rig.headCentre;
  auto mesh = std::make_shared<Mesh>();

  // Faint, for a shadow: the skull and the muzzle in four sides and two rings, and no more.
  const bool faint = detail == DogDetail::Faint;
  Add(*mesh,
      Sphere{SkullRadii(look), faint ? 4 : DetailSides(detail, 9, 7), faint ? 2 : DetailSides(detail, 5, 4)},
      look.coat, Place(hc));
  // Runs while the mesh holds only the skull, so the shapes added later keep their own colours. d
  // is the vertex's offset from the skull's centre in head radii, +x forward and +y up. The first
  // match wins: the blaze beats the light cheeks, and those beat the mask.
  PaintVertices(*mesh, 0, [&](glm::vec3 p) -> std::optional<glm::u8vec4> {
    glm::vec3 d = (p - hc) / r;
    if (look.Has(kFaceBlaze) && std::abs(d.z) < 0.3f && d.x > 0.15f && d.y > -0.2f) return look.light;
    if (look.Has(kLightMuzzle) && d.y < -0.3f && d.x > 0.05f) return look.light;
    if (look.Has(kMask) && d.x > 0.62f && d.y < 0.05f) return look.marking;
    return std::nullopt;
  });

  if (look.topKnot && !faint)
    Add(*mesh, Sphere{glm::vec3(0.6f, 0.5f, 0.6f) * r, DetailSides(detail, 7, 5), DetailSides(detail, 3, 2)},
        Shade(look.coat, 0.1f), Place(hc + glm::vec3(-0.12f, 0.72f, 0) * r));
  // A very fluffy dog wears its ruff up to the cheeks.
  if (look.fluff > 0.8f && !faint)
    for (bool left : {true, false})
      Add(*mesh,
          Sphere{glm::vec3(0.45f, 0.42f, 0.4f) * r, DetailSides(detail, 6, 4), DetailSides(detail, 3, 2)},
          look.Has(kChestBlaze) ? look.light : look.coat,
          Place(hc + Side(glm::vec3(-0.1f, -0.36f, 0.72f), left) * r));

  const Muzzle muzzle = MuzzleOf(look, rig);
  // Here the mask beats the light muzzle, the reverse of the skull's order: a look with both has a
  // marking-colour muzzle between light cheeks.
  glm::u8vec4 muzzleColour = look.Has(kMask) ? look.marking : look.Has(kLightMuzzle) ? look.light : look.coat;
  // Taken before the muzzle is added, so that the blaze repaint starts at the muzzle's first
  // vertex and leaves the skull's markings alone.
  size_t muzzleFrom = mesh->vertices.size();
  Add(*mesh, Sphere{muzzle.radii, faint ? 4 : DetailSides(detail, 7, 5), DetailSides(detail, 3, 2)},
      muzzleColour, Place(muzzle.centre));
  if (look.Has(kFaceBlaze) && !look.Has(kLightMuzzle))
    PaintVertices(*mesh, muzzleFrom, [&](glm::vec3 p) -> std::optional<glm::u8vec4> {
      if (p.y > muzzle.centre.y) return look.light;
      return std::nullopt;
    });

  if (faint) {
    ScaleMesh(*mesh, look.scale);
    return mesh;
  }
  // The nose: dark, round and right at the tip.
  const float n = 0.55f + 0.45f * r / 0.56f;
  Add(*mesh, Sphere{glm::vec3(0.075f, 0.065f, 0.095f) * n, DetailSides(detail, 5, 4), 2}, look.nose,
      Place({muzzle.tip - 0.035f * n, muzzle.centre.y + 0.62f * muzzle.radii.y, 0}));
  if (look.tongue)
    Add(*mesh, Sphere{glm::vec3(0.085f, 0.03f, 0.07f) * n, DetailSides(detail, 5, 3), 2}, palette::kTongue,
        Place({muzzle.tip - 0.45f * muzzle.radii.x, muzzle.centre.y - 0.9f * muzzle.radii.y, 0},
              {0, 0, -12}));

  glm::vec3 skull = SkullRadii(look);
  if (look.Has(kEyebrows))
    for (bool left : {true, false}) {
      glm::vec3 dir = Side(EyeDirection() + glm::vec3(-0.05f, 0.42f, -0.08f), left);
      SurfacePoint at = OnEllipsoid(hc, skull, dir);
      Add(*mesh, Sphere{glm::vec3(0.075f, 0.055f, 0.075f) * r, DetailSides(detail, 4, 3), 2}, look.light,
          Place(at.position));
    }
  if (look.Has(kSpots))
    for (glm::vec3 dir :
         {glm::vec3(-0.2f, 0.8f, 0.4f), glm::vec3(0.1f, 0.5f, -0.75f), glm::vec3(-0.5f, 0.3f, 0.7f)}) {
      SurfacePoint at = OnEllipsoid(hc, skull, dir);
      // Lifted 0.01 along the normal, or the spot would lie in the skull's own surface and flicker
      // with it. Matrices apply right to left: the disc is first turned 90 degrees about x and
      // only then faced along the normal.
      Add(*mesh, Disc{0.1f * r, DetailSides(detail, 6, 4)}, look.marking,
          Place(at.position + at.normal * 0.01f, EulerFacing(at.normal)) * Place({0, 0, 0}, {90, 0, 0}));
    }

  ScaleMesh(*mesh, look.scale);
  return mesh;
}

std::shared_ptr<Mesh> BuildEyesMesh(const DogLook& look, DogDetail detail) {
  const DogRig rig = MakeUnscaledDogRig(look);
  const float r = look.headSize;
  const float e = 0.22f * r;  // big eyes make the face friendly
  // The channels add up as ints, so the sum can pass 255. The default eye gives 43 + 34 + 51 = 128
  // and counts as dark, which leaves out the separate ink pupil below.
  const bool lightIris = look.eye.r + look.eye.g + look.eye.b > 300;
  auto mesh = std::make_shared<Mesh>();
  for (bool left : {true, false}) {
    SurfacePoint at = OnEllipsoid(rig.headCentre, SkullRadii(look), Side(EyeDirection(), left));
    // Pulled 5% of the way towards the skull's centre, so the eye sits in the head rather than on
    // it. Subtracting rig.eyes moves it into the frame of the Eyes part, which BuildDogModel hangs
    // at that point under the head.
    glm::vec3 c = rig.headCentre + (at.position - rig.headCentre) * 0.95f - rig.eyes;
    glm::vec3 facing = EulerFacing(at.normal);
    // From a distance an eye is a pixel: it shows as its dark iris, without the glint.
    const bool distant = detail == DogDetail::Distant;
    Add(*mesh,
        Sphere{glm::vec3(0.95f, 1.1f, 0.55f) * e, DetailSides(detail, 6, 5), DetailSides(detail, 3, 2)},
        distant && lightIris ? palette::kInk : look.eye, Place(c, facing));
    if (distant) continue;
    if (lightIris)
      Add(*mesh, Sphere{glm::vec3(0.5f, 0.6f, 0.3f) * e, DetailSides(detail, 5, 4), 2}, palette::kInk,
          Place(c + at.normal * (0.4f * e), facing));
    // The highlight sits high and to the front, where the sun would catch it.
    glm::vec3 glint = c + at.normal * (0.5f * e) + glm::vec3(0.05f, 0.42f, 0) * e;
    Add(*mesh, Sphere{glm::vec3(0.3f * e), DetailSides(detail, 4, 3), 2}, palette::kHighlight, Place(glint));
  }
  ScaleMesh(*mesh, look.scale);
  return mesh;
}

std::shared_ptr<Mesh> BuildEarMesh(const DogLook& look, bool left, DogDetail detail) {
  // The ear measures below are written for a head of 0.56 with earSize 1, around the ear's own
  // joint; a head of 0.42 gives s = 0.75.
  const float s = look.earSize * look.headSize / 0.56f;
  // A mask or spots take precedence over kDarkEars, which then has no effect.
  glm::u8vec4 colour = look.Has(kMask) || look.Has(kSpots) ? look.marking
                       : look.Has(kDarkEars)               ? Shade(look.coat, -0.2f)
                                                           : look.coat;
  auto mesh = std::make_shared<Mesh>();
  switch (look.ears) {
    case EarShape::Floppy:
      Add(*mesh,
          Sphere{glm::vec3(0.21f, 0.31f, 0.065f) * s, DetailSides(detail, 5, 4), DetailSides(detail, 3, 2)},
          colour, Place(glm::vec3(0.02f, -0.2f, 0.07f) * s, {-18, 0, 8}));
      break;
    case EarShape::LongHanging:
      Add(*mesh,
          Sphere{glm::vec3(0.22f, 0.46f, 0.065f) * s, DetailSides(detail, 5, 4), DetailSides(detail, 4, 2)},
          colour, Place(glm::vec3(0.0f, -0.34f, 0.08f) * s, {-12, 0, 6}));
      break;
    case EarShape::Folded:
      // Upright at the base, the tip breaking forward over the skull.
      Add(*mesh, Sphere{glm::vec3(0.17f, 0.2f, 0.06f) * s, DetailSides(detail, 5, 4), 2}, colour,
          Place(glm::vec3(0.08f, 0.06f, 0.05f) * s, {-20, 0, -62}));
      break;
    case EarShape::Pointy:
    case EarShape::Bat: {
      bool bat = look.ears == EarShape::Bat;
      float radius = (bat ? 0.3f : 0.19f) * s, height = (bat ? 0.56f : 0.42f) * s, tilt = bat ? 34.f : 14.f;
      // A flat pyramid whose broad face looks forward, the pink inside on that face.
      glm::mat4 at = Place({0, -0.05f * s, 0}, {tilt, 0, 0});
      // The 45 degree turn applies first and the squash second, so the ear is thin along x, front
      // to back. Swapped, its thin side would point 45 degrees off.
      glm::mat4 flat = Place({0, 0, 0}, {0, 0, 0}, {0.42f, 1, 1}) * Place({0, 0, 0}, {0, 45, 0});
      Add(*mesh, Cone{radius, height, 4}, colour, at * flat);
      // Near only: the far and distant ears save this second cone. Its forward shift stands to the
      // left of flat, so the squash does not shorten it.
      if (detail == DogDetail::Near)
        Add(*mesh, Cone{radius * 0.62f, height * 0.72f, 4}, palette::kInnerEar,
            at * Place({0.05f * s, 0.02f * s, 0}) * flat);
      break;
    }
  }
  // Each shape above is laid out as a left ear, so this must follow the last Add; a shape added
  // after it would not be mirrored on the right ear.
  if (!left) MirrorZ(*mesh);
  ScaleMesh(*mesh, look.scale);
  return mesh;
}

}  // namespace dogpark::content
