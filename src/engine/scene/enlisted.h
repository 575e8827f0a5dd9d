#pragma once
// Enlisted<T>: the components of one kind that enlisted themselves when they were made, so
// that a look-up made many times a frame (the main camera, the colliders) need not walk the
// whole scene. Found() gives exactly what Runtime::FindAll<T>() would, in the same order.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"

namespace engine {

class Component;

class EnlistedBase {
 public:
  void Add(Component* c, std::weak_ptr<char> token) { items_.emplace_back(c, std::move(token)); }

 protected:
  // Forgets the components that are gone; the live ones in active objects of the loaded
  // scenes, in scene order.
  std::vector<Component*> Live();

 private:
  std::vector<std::pair<Component*, std::weak_ptr<char>>> items_;
};

template <typename T>
class Enlisted : public EnlistedBase {
 public:
  // Call from the constructor of T.
  static void Enlist(T* c) { Runtime::Current().Service<Enlisted<T>>().Add(c, c->Token()); }
  static std::vector<T*> Found() {
    std::vector<T*> out;
    for (Component* c : Runtime::Current().Service<Enlisted<T>>().Live()) out.push_back(static_cast<T*>(c));
    return out;
  }
};

}  // namespace engine
