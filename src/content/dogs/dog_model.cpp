#include "content/dogs/dog_model.h"

#include <string>

#include "content/dogs/dog_pose.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace dogpark::content {
using engine::MeshRenderer;
using engine::SceneObject;

namespace {

SceneObject& Joint(SceneObject& parent, std::string_view name, glm::vec3 at) {
  SceneObject& o = SceneObject::Create(std::string(name), &parent);
  o.GetTransform().SetLocalPosition(at);
  return o;
}

SceneObject& Part(SceneObject& parent, std::string_view name, glm::vec3 at, std::shared_ptr<const engine::Mesh> mesh,
                  bool castShadow = true) {
  SceneObject& o = Joint(parent, name, at);
  o.Add<MeshRenderer>(std::move(mesh)).castShadow = castShadow;
  return o;
}

}  // namespace

size_t DogParts::Triangles() const {
  return torso->TriangleCount() + head->TriangleCount() + eyes->TriangleCount() + earL->TriangleCount() +
         earR->TriangleCount() + tail->TriangleCount() + 2 * legFront->TriangleCount() +
         2 * legBack->TriangleCount();
}

DogParts MakeDogParts(const DogLook& look) {
  DogParts parts;
  parts.look = look;
  parts.rig = MakeDogRig(look);
  parts.torso = BuildTorsoMesh(look);
  parts.head = BuildHeadMesh(look);
  parts.eyes = BuildEyesMesh(look);
  parts.earL = BuildEarMesh(look, true);
  parts.earR = BuildEarMesh(look, false);
  parts.tail = BuildTailMesh(look);
  parts.legFront = BuildLegMesh(look, true);
  parts.legBack = BuildLegMesh(look, false);
  parts.bowl = BuildBowlMesh(look);
  parts.ripple = BuildRippleMesh(look);
  return parts;
}

void BuildDogModel(SceneObject& root, const DogParts& parts) {
  const DogRig& rig = parts.rig;
  const float halfSpan = rig.shoulderToHip / 2;

  // Child 0: the props, which stay where the dog stands.
  SceneObject& props = Joint(root, "Props", {0, 0, 0});
  EatingAngles eating = EatingPose(MakeDogClassRig(parts.look.size));
  glm::vec3 bowlAt(MouthAt(rig, eating.pitch, eating.nod).x, 0, 0);
  Part(props, "Bowl", bowlAt, parts.bowl).SetActive(false);

  // Child 1: the body, which the timer ring hangs from.
  SceneObject& body = Joint(root, "Body", {0, 0, 0});
  // Just above the water line, so the water's own surface does not hide it.
  Part(body, "Ripple", {0, 0.04f * parts.look.scale, 0}, parts.ripple, false).SetActive(false);
  SceneObject& motion = Joint(body, "Motion", {0, 0, 0});
  SceneObject& knee = Joint(motion, "Knee", {0, rig.hip / 2, 0});
  SceneObject& level = Joint(knee, "Level", {0, rig.hip / 2, 0});
  SceneObject& hips = Joint(level, "Hips", {-halfSpan, 0, 0});
  SceneObject& torso = Part(hips, "Torso", {halfSpan, 0, 0}, parts.torso);

  SceneObject& head = Part(torso, "Head", rig.neck, parts.head);
  Part(head, "Eyes", rig.eyes, parts.eyes, false);
  Part(head, "EarL", rig.earL, parts.earL);
  Part(head, "EarR", {rig.earL.x, rig.earL.y, -rig.earL.z}, parts.earR);

  Part(torso, "Tail", rig.tailBase, parts.tail);
  Part(torso, "LegFL", {halfSpan, 0, rig.legSide}, parts.legFront);
  Part(torso, "LegFR", {halfSpan, 0, -rig.legSide}, parts.legFront);
  Part(torso, "LegBL", {-halfSpan, 0, rig.legSide}, parts.legBack);
  Part(torso, "LegBR", {-halfSpan, 0, -rig.legSide}, parts.legBack);
}

void BuildDogModel(SceneObject& root, const DogLook& look) { BuildDogModel(root, MakeDogParts(look)); }

}  // namespace dogpark::content
