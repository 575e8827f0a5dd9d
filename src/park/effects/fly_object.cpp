/*
 * Moves a pooled icon by a tween while the per-frame pump corrects its scale for the camera's
 * lens. Awake must have run before Fly, which uses the transform stored there. Completion of the
 * tween leads to Arrive, which ends both the pooled use and the pump membership. A gem also enters
 * itself in a list shared through the running engine's services before its flight starts.
 */
#include "park/effects/fly_object.h"

#include "engine/core/runtime.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/pool/pool_system.h"

namespace dogpark {

// ---------------------------------------------------------------- the icon

void FlyObject::Awake() {
  thisObject = &Owner();
  thisTrans = &GetTransform();
  // Virtual, so a gem records its own scale here.
  RecordOriginal();
  // It faces the camera, which never turns.
  if (engine::Camera* camera = engine::Camera::Main())
    thisTrans->SetLocalRotation(camera->GetTransform().LocalRotation());
}

void FlyObject::RecordOriginal() {
  orthoOrg = 10;
  orthoCurr = 10;
  scaleOrg = glm::vec3(0.6f);
}

void FlyObject::Fly(glm::vec3 startPos, glm::vec3 target, const std::string& sortingName) {
  thisTrans->SetPosition(startPos);
  target_ = target;
  // The callback holds a Ref and tests it, because the icon may be gone when the tween completes.
  engine::Ref<FlyObject> self(this);
  tweenerCore = engine::Tween::Move(*thisTrans, target, duration).SetOwner(this).OnComplete([self] {
    if (self) self->Arrive();
  });
  UpdateSystem::Instance().AddToList(this);
  SetSortingLayer(sortingName);
}

void FlyObject::ChangeEndValue(glm::vec3 newEnd) {
  if (!tweenerCore.IsActive() || newEnd == target_) return;
  target_ = newEnd;
  tweenerCore.ChangeEndValue(newEnd, true);
}

void FlyObject::UpdateDo() {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  osize = camera->orthographicSize;
  if (osize == orthoCurr) return;
  // With scaleOrg 0.6 at lens 10, a lens of 15 gives a scale of 0.9.
  thisTrans->SetLocalScale(scaleOrg * osize / orthoOrg);
  orthoCurr = osize;
  // On from here to the same target, landing when it would have landed.
  if (tweenerCore.IsActive()) tweenerCore.ChangeEndValue(target_, true);
}

bool FlyObject::IsActive() { return Owner().ActiveSelf(); }

void FlyObject::SetSortingLayer(const std::string&) {}

void FlyObject::Arrive() {
  PoolSystem::Instance().Recover(thisObject);
  UpdateSystem::Instance().RemoveFormList(this);
  TweenValue();
}

void FlyObject::OnDestroy() {
  if (UpdateSystem* pump = UpdateSystem::InstanceOrNull()) pump->RemoveFormList(this);
}

// ---------------------------------------------------------------- the gem

std::vector<engine::Ref<FlyGem>>& FlyGem::Flying() {
  struct List {
    std::vector<engine::Ref<FlyGem>> gems;
  };
  return engine::Runtime::Current().Service<List>().gems;
}

void FlyGem::Fly(int addGem, glm::vec3 startPos, glm::vec3 target, const std::string& sortingName) {
  addValue = addGem;
  auto& flying = Flying();
  // Drops dead entries and this gem's own earlier one, so that a gem reused from the pool is
  // listed once.
  std::erase_if(flying, [this](const engine::Ref<FlyGem>& g) { return !g || g.Get() == this; });
  flying.push_back(this);
  FlyObject::Fly(startPos, target, sortingName);
}

void FlyGem::SetSortingLayer(const std::string& name) {
  if (spriteRenderer) spriteRenderer->SetSortingLayer(name);
}

void FlyGem::RecordOriginal() {
  FlyObject::RecordOriginal();
  scaleOrg = {0.8f, 0.8f, 1.0f};
}

}  // namespace dogpark
