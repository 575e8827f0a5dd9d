#include "foundation/pool/pool_system.h"

#include "engine/core/log.h"
#include "foundation/assets/resource_station.h"

namespace dogpark {

engine::Task<engine::SceneObject*> PoolSystem::GetSceneObject(eBundle bundle, std::string objName,
                                                              std::string /*extension*/,
                                                              engine::SceneObject* parent) {
  return Fetch(this, bundle, std::move(objName), std::nullopt, parent);
}

engine::Task<engine::SceneObject*> PoolSystem::GetSceneObject(eBundle bundle, std::string objName,
                                                              glm::vec3 localposition, glm::vec3 scale,
                                                              std::string /*extension*/,
                                                              engine::SceneObject* parent) {
  return Fetch(this, bundle, std::move(objName), Placement{localposition, scale}, parent);
}

engine::Task<engine::SceneObject*> PoolSystem::Fetch(engine::Ref<PoolSystem> self, eBundle bundle,
                                                     std::string objName, std::optional<Placement> placement,
                                                     engine::Ref<engine::SceneObject> parent) {
  auto& idle = self->pools[objName];  // a name's list is made by its first fetch and kept
  // An idle object that someone else destroyed is forgotten, never handed out.
  while (!idle.empty() && !idle.front()) idle.pop_front();
  if (!idle.empty()) co_return self->TakeOut(objName, placement, parent.Get());
  engine::Task<engine::SceneObject*> load = NewLoad(self, bundle, objName, parent);
  engine::SceneObject* made = co_await load;
  Place(*made, placement);
  co_return made;
}

engine::Task<engine::SceneObject*> PoolSystem::NewLoad(engine::Ref<PoolSystem> self, eBundle bundle,
                                                       std::string objName,
                                                       engine::Ref<engine::SceneObject> parent) {
  engine::Task<engine::SceneObject*> load = ResourceStation::LoadInstance(bundle, objName, parent.Get());
  engine::SceneObject* made = co_await load;
  if (self) self->Record(*made, objName);
  co_return made;
}

engine::SceneObject* PoolSystem::TakeOut(const std::string& objName, std::optional<Placement> placement,
                                         engine::SceneObject* parent) {
  auto& idle = pools[objName];
  engine::SceneObject* object = idle.front().Get();
  // Off the list and recorded before it wakes: a component that fetches again from its
  // OnEnable must not be handed the same object.
  idle.pop_front();
  Record(*object, objName);
  object->SetParent(parent, true);
  Place(*object, placement);
  object->SetActive(true);
  return object;
}

void PoolSystem::Place(engine::SceneObject& object, const std::optional<Placement>& placement) {
  if (!placement) return;
  object.GetTransform().SetLocalPosition(placement->localPosition);
  object.GetTransform().SetLocalScale(placement->scale);
}

void PoolSystem::Record(engine::SceneObject& object, const std::string& objName) {
  outer[&object] = HandedOut{object.Token(), objName};
}

bool PoolSystem::IsHandedOut(const engine::SceneObject* object) const {
  auto it = outer.find(object);
  if (it == outer.end() || it->second.life.expired()) return false;
  auto life = object->Token();
  return !it->second.life.owner_before(life) && !life.owner_before(it->second.life);
}

size_t PoolSystem::IdleCount(const std::string& objName) const {
  auto it = pools.find(objName);
  if (it == pools.end()) return 0;
  size_t count = 0;
  for (auto& ref : it->second) count += ref ? 1 : 0;
  return count;
}

void PoolSystem::Recover(engine::Ref<engine::SceneObject> revover) {
  engine::SceneObject* object = revover.Get();
  if (!object) {
    engine::Log::Error("revover is not exist!!!");
    return;
  }
  if (IsHandedOut(object)) {
    std::string name = outer[object].name;
    outer.erase(object);
    object->SetParent(&Owner(), true);
    pools[name].push_back(revover);
  } else {
    engine::Log::Error("{0} does not belong pool object", object->Name());
  }
  object->SetActive(false);
}

}  // namespace dogpark
