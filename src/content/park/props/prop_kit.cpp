/*
 * Creates the scene objects, meshes and looping clip that vehicle builders put together. A part is
 * a joint with a renderer added, so both hang under their parent in the same way. The mesh helpers
 * append simple shapes to one mesh, which a single part can then draw.
 */
#include "content/park/props/prop_kit.h"

#include <string>

#include "content/park/props/prop_palette.h"
#include "engine/graphics/animation_clip.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/scene_object.h"

namespace dogpark::content {
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimProperty;
using engine::SceneObject;
namespace shapes = engine::shapes;
namespace pal = prop_palette;

// The name is also an address: clip curves find their target by path, so renaming "Rotor" under
// "Body" would break a curve on "Body/Rotor".
SceneObject& PropJoint(SceneObject& parent, std::string_view name, glm::vec3 at, glm::vec3 euler) {
  SceneObject& o = SceneObject::Create(std::string(name), &parent);
  o.GetTransform().SetLocalPosition(at);
  o.GetTransform().SetLocalEuler(euler);
  return o;
}

// Takes no angles; a caller that needs a turn sets it on the returned object.
SceneObject& PropPart(SceneObject& parent, std::string_view name, glm::vec3 at,
                      std::shared_ptr<const engine::Mesh> mesh, bool castShadow) {
  SceneObject& o = PropJoint(parent, name, at);
  o.Add<engine::MeshRenderer>(std::move(mesh)).castShadow = castShadow;
  return o;
}

std::shared_ptr<engine::Mesh> BuildWheelMesh(float radius, float width) {
  auto m = std::make_shared<engine::Mesh>();
  // Cylinders rise along y: lay them on their side so the axle is x.
  const glm::vec3 onSide(0, 0, -90);
  // The turn sends +y to +x, so starting at -width / 2 centres the tyre: width 0.6 runs from -0.3
  // to 0.3.
  shapes::Add(
      *m,
      shapes::Cylinder{
          .radius = radius, .height = width, .sides = 10, .rimRadius = radius * 0.3f, .rimSegments = 1},
      pal::kTyre, shapes::Place({-width / 2, 0, 0}, onSide));
  // The hub and its bolt stand proud of the outer face (+x); left wheels are turned round.
  const float face = width / 2;
  // Sunk 0.02 into the tyre, so 0.10 of its 0.12 shows and no faces coincide.
  shapes::Add(*m, shapes::Cylinder{.radius = radius * 0.55f, .height = 0.12f, .sides = 7}, pal::kHub,
              shapes::Place({face - 0.02f, 0, 0}, onSide));
  shapes::Add(*m, shapes::Sphere{.radii = glm::vec3(radius * 0.16f), .sides = 5, .rings = 3}, pal::kRoofRed,
              shapes::Place({face + 0.08f, radius * 0.3f, 0}));
  return m;
}

void AddPawPrint(engine::Mesh& mesh, float size, glm::u8vec4 colour, const glm::mat4& at) {
  const float s = size / 2;
  // Flat discs facing -z: a disc faces +y, so tip it back by -90 about x.
  auto blob = [&](glm::vec2 c, float r) {
    // A sphere squashed in z is already flat in xy; its depth stays 0.08 before at applies,
    // whatever the size.
    shapes::Add(mesh, shapes::Sphere{.radii = {r, r, 0.08f}, .sides = 8, .rings = 3}, colour,
                at * shapes::Place({c.x * s, c.y * s, 0}));
  };
  // Centres are in half sizes and scaled inside blob, but radii must arrive already scaled.
  blob({0, -0.3f}, 0.42f * s);
  blob({-0.55f, 0.25f}, 0.2f * s);
  blob({-0.2f, 0.55f}, 0.2f * s);
  blob({0.2f, 0.55f}, 0.2f * s);
  blob({0.55f, 0.25f}, 0.2f * s);
}

std::shared_ptr<AnimationClip> WheelSpinClip(std::string name, const std::vector<std::string>& paths,
                                             bool aboutX, float periodSeconds) {
  auto clip = std::make_shared<AnimationClip>(std::move(name), periodSeconds, true);
  const AnimProperty axis = aboutX ? AnimProperty::LocalEulerX : AnimProperty::LocalEulerZ;
  // Linear keys keep the speed even, and 360 matches 0, so the loop restarts without a jump.
  for (const std::string& path : paths)
    clip->Curve(path, axis, AnimationCurve::Linear(0, 0, periodSeconds, 360));
  return clip;
}

}  // namespace dogpark::content
