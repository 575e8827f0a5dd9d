/*
 * Keeps a cached list in scene order and renews it when an entry was added or has expired, or the
 * tree's change counter moved.
 */
#include "engine/scene/enlisted.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace engine {

const std::vector<Component*>& EnlistedBase::Live() {
  if (std::erase_if(items_, [](const auto& item) { return item.second.expired(); }) > 0) ordered_ = false;
  if (!ordered_ || treeAt_ != SceneObject::TreeChanges()) {
    live_ = Runtime::Current().InSceneOrder(items_);
    treeAt_ = SceneObject::TreeChanges();
    ordered_ = true;
  }
  return live_;
}

}  // namespace engine
