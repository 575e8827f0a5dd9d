#pragma once
// PoolSystem: the park's objects that come and go all the time (dogs and their models, food
// trucks, flying gems, coin texts, particle bursts) are never destroyed. A fetch hands out
// the object of that name that has been idle longest, moved under the given parent and
// activated, or a new instance of the group's template when none is idle; a return parks
// the object inactive under the pool's own object. Names alone key the pool: the group only
// says where a new instance comes from, and templates always load as ".prefab".
//
// With the template cached a fetch is finished within the call.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/core/task.h"
#include "engine/scene/scene_object.h"
#include "foundation/assets/bundle.h"
#include "foundation/singleton.h"

namespace dogpark {

class PoolSystem : public SingletonMono<PoolSystem> {
 public:
  // The fetched object's component T (null when it has none).
  template <typename T>
  engine::Task<T*> Get(eBundle bundle, std::string objName, std::string extension,
                       engine::SceneObject* parent);
  // The same, with exactly this local position and scale under parent, new or reused.
  template <typename T>
  engine::Task<T*> Get(eBundle bundle, std::string objName, glm::vec3 localposition, glm::vec3 scale,
                       std::string extension, engine::SceneObject* parent);
  // An idle object keeps its world placement when it moves under parent.
  engine::Task<engine::SceneObject*> GetSceneObject(eBundle bundle, std::string objName,
                                                    std::string extension, engine::SceneObject* parent);
  engine::Task<engine::SceneObject*> GetSceneObject(eBundle bundle, std::string objName,
                                                    glm::vec3 localposition, glm::vec3 scale,
                                                    std::string extension, engine::SceneObject* parent);
  // Parks a handed-out object. An empty or destroyed one logs "revover is not exist!!!";
  // one that is not handed out logs "{0} does not belong pool object" and is only
  // deactivated where it is.
  void Recover(engine::Ref<engine::SceneObject> revover);

  // Idle objects of that name, oldest return first.
  size_t IdleCount(const std::string& objName) const;
  bool IsHandedOut(const engine::SceneObject* object) const;

 private:
  struct Placement {
    glm::vec3 localPosition;
    glm::vec3 scale;
  };
  struct HandedOut {
    std::weak_ptr<char> life;  // tells a live object from a new one at a reused address
    std::string name;
  };

  static engine::Task<engine::SceneObject*> Fetch(engine::Ref<PoolSystem> self, eBundle bundle,
                                                  std::string objName, std::optional<Placement> placement,
                                                  engine::Ref<engine::SceneObject> parent);
  static engine::Task<engine::SceneObject*> NewLoad(engine::Ref<PoolSystem> self, eBundle bundle,
                                                    std::string objName,
                                                    engine::Ref<engine::SceneObject> parent);
  engine::SceneObject* TakeOut(const std::string& objName, std::optional<Placement> placement,
                               engine::SceneObject* parent);
  void Record(engine::SceneObject& object, const std::string& objName);
  static void Place(engine::SceneObject& object, const std::optional<Placement>& placement);

  std::map<std::string, std::deque<engine::Ref<engine::SceneObject>>> pools;
  std::unordered_map<const engine::SceneObject*, HandedOut> outer;
};

template <typename T>
engine::Task<T*> PoolSystem::Get(eBundle bundle, std::string objName, std::string extension,
                                 engine::SceneObject* parent) {
  engine::Task<engine::SceneObject*> fetch = GetSceneObject(bundle, objName, extension, parent);
  engine::SceneObject* object = co_await fetch;
  co_return object->template Get<T>();
}

template <typename T>
engine::Task<T*> PoolSystem::Get(eBundle bundle, std::string objName, glm::vec3 localposition,
                                 glm::vec3 scale, std::string extension, engine::SceneObject* parent) {
  engine::Task<engine::SceneObject*> fetch =
      GetSceneObject(bundle, objName, localposition, scale, extension, parent);
  engine::SceneObject* object = co_await fetch;
  co_return object->template Get<T>();
}

}  // namespace dogpark
