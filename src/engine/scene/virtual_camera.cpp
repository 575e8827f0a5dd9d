/*
 * Places the main camera from the first virtual camera that is active and enabled, copying its
 * angle, distance and lens size; without a main camera or a live candidate, nothing changes.
 */
#include "engine/scene/virtual_camera.h"

#include "engine/core/runtime.h"
#include "engine/scene/camera.h"
#include "engine/scene/enlisted.h"
#include "engine/scene/scene_object.h"

namespace engine {

VirtualCamera::VirtualCamera() { Enlisted<VirtualCamera>::Enlist(this); }

void VirtualCamera::ApplyAll() {
  Camera* cam = Camera::Main();
  if (!cam) return;
  for (VirtualCamera* v : Enlisted<VirtualCamera>::Found()) {
    if (!v->IsActiveAndEnabled()) continue;
    glm::vec3 target = v->follow ? v->follow->GetTransform().Position() : v->GetTransform().Position();
    glm::quat rot = Transform::FromEuler(v->euler);
    Transform& t = cam->GetTransform();
    t.SetRotation(rot);
    // With euler zero the view runs along +z, so a target at z = 0 and distance 400 puts the
    // camera at z = -400.
    t.SetPosition(target - rot * glm::vec3(0, 0, 1) * v->distance);
    cam->orthographicSize = v->orthographicSize;
    return;  // the first live one wins
  }
}

}  // namespace engine
