#pragma once
// Enlisted<T>: the components of one kind that enlisted themselves when they were made, so
// that a look-up made many times a frame (the main camera, the colliders) need not walk the
// whole scene. Found() gives exactly what Runtime::FindAll<T>() would, in the same order.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"

namespace engine {

class Component;

class EnlistedBase {
 public:
  void Add(Component* c, std::weak_ptr<char> token) {
    items_.emplace_back(c, std::move(token));
    ordered_ = false;
  }

 protected:
  // Forgets the components that are gone; the live ones in active objects of the loaded
  // scenes, in scene order.
  const std::vector<Component*>& Live();

 private:
  std::vector<std::pair<Component*, std::weak_ptr<char>>> items_;
  // The last answer, kept while no component went and the tree kept its order and activity:
  // the triggers ask for it every step.
  std::vector<Component*> live_;
  uint64_t treeAt_ = 0;
  bool ordered_ = false;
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
