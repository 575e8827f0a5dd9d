#include "engine/scene/enlisted.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace engine {

std::vector<Component*> EnlistedBase::Live() {
  std::erase_if(items_, [](const auto& item) { return item.second.expired(); });
  return Runtime::Current().InSceneOrder(items_);
}

}  // namespace engine
