/*
 * Builds a breed's meshes at each level of detail and hangs them on a tree of joints for each dog.
 * MakeDogParts does the costly work from a DogLook; BuildDogModel then only creates objects that
 * point at those meshes, starting with the near ones. The DogLevelOfDetail it adds to the root
 * holds the parts from then on and swaps the renderers' meshes. It finds them by path, so the
 * names and nesting used here must agree with dog_path.
 */
#include "content/dogs/dog_model.h"

#include <algorithm>
#include <string>

#include "content/dogs/dog_detail.h"
#include "content/dogs/dog_pose.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace dogpark::content {
using engine::MeshRenderer;
using engine::SceneObject;

namespace {

// Children keep the order of these calls, and the props and the body rely on being children 0 and
// 1 of the root.
SceneObject& Joint(SceneObject& parent, std::string_view name, glm::vec3 at) {
  SceneObject& o = SceneObject::Create(std::string(name), &parent);
  o.GetTransform().SetLocalPosition(at);
  return o;
}

SceneObject& Part(SceneObject& parent, std::string_view name, glm::vec3 at,
                  std::shared_ptr<const engine::Mesh> mesh, bool castShadow = true) {
  SceneObject& o = Joint(parent, name, at);
  o.Add<MeshRenderer>(std::move(mesh)).castShadow = castShadow;
  return o;
}

}  // namespace

// Each leg mesh is drawn twice, left and right, hence the doubling. All the meshes must be set, as
// none is checked for null.
size_t DogMeshes::Triangles() const {
  return torso->TriangleCount() + head->TriangleCount() + eyes->TriangleCount() + earL->TriangleCount() +
         earR->TriangleCount() + tail->TriangleCount() + 2 * legFront->TriangleCount() +
         2 * legBack->TriangleCount();
}

int DetailSides(DogDetail detail, int near, int far) {
  switch (detail) {
    case DogDetail::Near:
      return near;
    case DogDetail::Far:
      return far;
    case DogDetail::Distant:
    case DogDetail::Faint:
      // Integer division rounds down, so the floor matters for small counts: 7 gives 4, 4 gives 3
      // rather than 2, and 2 stays 2.
      return std::max(std::min(far, 3), far * 2 / 3);
  }
  return far;
}

DogMeshes MakeDogMeshes(const DogLook& look, DogDetail detail) {
  DogMeshes m;
  m.torso = BuildTorsoMesh(look, detail);
  m.head = BuildHeadMesh(look, detail);
  m.eyes = BuildEyesMesh(look, detail);
  m.earL = BuildEarMesh(look, true, detail);
  m.earR = BuildEarMesh(look, false, detail);
  m.tail = BuildTailMesh(look, detail);
  m.legFront = BuildLegMesh(look, true, detail);
  m.legBack = BuildLegMesh(look, false, detail);
  return m;
}

DogParts MakeDogParts(const DogLook& look) {
  DogParts parts;
  parts.look = look;
  parts.rig = MakeDogRig(look);
  parts.near = MakeDogMeshes(look, DogDetail::Near);
  parts.far = MakeDogMeshes(look, DogDetail::Far);
  parts.distant = MakeDogMeshes(look, DogDetail::Distant);
  // DogLevelOfDetail::Use sets these two as shadow meshes once the dog is distant; no other part
  // has a faint version.
  parts.faintTorso = BuildTorsoMesh(look, DogDetail::Faint);
  parts.faintHead = BuildHeadMesh(look, DogDetail::Faint);
  parts.bowl = BuildBowlMesh(look);
  parts.ripple = BuildRippleMesh(look);
  return parts;
}

void BuildDogModel(SceneObject& root, std::shared_ptr<const DogParts> shared) {
  const DogParts& parts = *shared;
  const DogMeshes& near = parts.near;
  const DogRig& rig = parts.rig;
  const float halfSpan = rig.shoulderToHip / 2;

  // Child 0: the props, which stay where the dog stands.
  SceneObject& props = Joint(root, "Props", {0, 0, 0});
  // The eating angles come from the size class's rig but the mouth from the breed's own, so the
  // bowl lands under this dog's mouth at the class's pose.
  EatingAngles eating = EatingPose(MakeDogClassRig(parts.look.size));
  glm::vec3 bowlAt(MouthAt(rig, eating.pitch, eating.nod).x, 0, 0);
  Part(props, "Bowl", bowlAt, parts.bowl).SetActive(false);

  // Child 1: the body, which the timer ring hangs from.
  SceneObject& body = Joint(root, "Body", {0, 0, 0});
  // Just above the water line, so the water's own surface does not hide it.
  Part(body, "Ripple", {0, 0.04f * parts.look.scale, 0}, parts.ripple, false).SetActive(false);
  SceneObject& motion = Joint(body, "Motion", {0, 0, 0});
  // Knee and Level each rise half the hip height, so at rest the leg joints stand at rig.hip: 0.36
  // + 0.36 for a hip of 0.72.
  SceneObject& knee = Joint(motion, "Knee", {0, rig.hip / 2, 0});
  SceneObject& level = Joint(knee, "Level", {0, rig.hip / 2, 0});
  // Hips sits half a span back and Torso the same distance forward: the two cancel at rest, while
  // a turn of Hips swings the torso about the hind leg joints instead of its middle.
  SceneObject& hips = Joint(level, "Hips", {-halfSpan, 0, 0});
  SceneObject& torso = Part(hips, "Torso", {halfSpan, 0, 0}, near.torso);

  SceneObject& head = Part(torso, "Head", rig.neck, near.head);
  // Only the body and head cast shadows: the small parts' shadows are a pixel or two wide
  // in the park, and a crowd of dogs would pay for them twice over.
  Part(head, "Eyes", rig.eyes, near.eyes, false);
  Part(head, "EarL", rig.earL, near.earL, false);
  Part(head, "EarR", {rig.earL.x, rig.earL.y, -rig.earL.z}, near.earR, false);

  Part(torso, "Tail", rig.tailBase, near.tail, false);
  Part(torso, "LegFL", {halfSpan, 0, rig.legSide}, near.legFront, false);
  Part(torso, "LegFR", {halfSpan, 0, -rig.legSide}, near.legFront, false);
  Part(torso, "LegBL", {-halfSpan, 0, rig.legSide}, near.legBack, false);
  Part(torso, "LegBR", {-halfSpan, 0, -rig.legSide}, near.legBack, false);

  // Must stay last: parts, near and rig refer into what shared owns, and the component's Awake
  // looks up the objects created above.
  root.Add<DogLevelOfDetail>(std::move(shared));
}

// Builds every mesh anew on each call, so dogs made this way share none; for a crowd, make the
// DogParts once and pass them to the other overload.
void BuildDogModel(SceneObject& root, const DogLook& look) {
  BuildDogModel(root, std::make_shared<const DogParts>(MakeDogParts(look)));
}

}  // namespace dogpark::content
