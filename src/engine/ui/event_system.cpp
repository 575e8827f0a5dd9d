// A minimal event system: hit testing of world colliders through the main camera only. The
// full pointer processing with canvases takes this file's place.
#include "engine/ui/event_system.h"

#include "engine/core/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene_object.h"

namespace engine {

std::vector<HitResult> EventSystem::RaycastAll(glm::vec2 screen) {
  std::vector<HitResult> out;
  Camera* camera = Camera::Main();
  if (!camera) return out;
  for (const RaycastHit& hit : Physics::RaycastAll(camera->ScreenPointToRay(screen), worldEventMask)) {
    if (hit.collider->isTrigger) continue;
    out.push_back({&hit.collider->Owner(), false, hit.point});
  }
  return out;
}

HitResult EventSystem::Raycast(glm::vec2 screen) {
  auto all = RaycastAll(screen);
  return all.empty() ? HitResult{} : all.front();
}

void EventSystem::Process(Input&) {}

bool EventSystem::IsPointerOverInterface(int) const { return false; }

const PointerEventData* EventSystem::Pointer(int) const { return nullptr; }

}  // namespace engine
