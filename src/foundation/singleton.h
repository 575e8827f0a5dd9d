#pragma once
// The game's two kinds of single instance, both owned by the running Runtime so that a
// test can start, quit and start the whole game again in one process.
//   Singleton<T>      a plain object made on first access, kept until the run ends.
//   SingletonMono<T>  a component found in the loaded scenes or, when there is none, made
//                     on a new scene object named after the type.
#include <string>

#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"

namespace dogpark {

// "dogpark::UpdateSystem" -> "UpdateSystem".
std::string ShortTypeName(const std::type_info& type);

template <typename T>
class Singleton {
 public:
  static T& Instance() { return engine::Runtime::Current().Service<T>(); }
};

template <typename T>
class SingletonMono : public engine::Component {
 public:
  static T& Instance() {
    engine::Runtime& rt = engine::Runtime::Current();
    Slot& slot = rt.Service<Slot>();
    if (T* t = slot.instance.Get()) return *t;
    std::vector<T*> found;
    for (T* t : rt.FindAll<T>())
      if (t->IsActiveAndEnabled()) found.push_back(t);
    if (!found.empty()) {
      slot.instance = found.front();
      return *found.front();
    }
    engine::SceneObject& obj = engine::SceneObject::Create(ShortTypeName(typeid(T)));
    T& made = obj.Add<T>();
    slot.instance = &made;
    return made;
  }
  // The instance if one is stored and alive, without creating one.
  static T* InstanceOrNull() {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    if (!rt) return nullptr;
    Slot* slot = rt->FindService<Slot>();
    return slot ? slot->instance.Get() : nullptr;
  }

 private:
  struct Slot {
    engine::Ref<T> instance;
  };
};

}  // namespace dogpark
