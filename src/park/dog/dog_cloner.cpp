#include "park/dog/dog_cloner.h"

#include "engine/scene/scene_object.h"

namespace dogpark {

engine::Transform& DogCloner::Transform() const { return GetTransform(); }

}  // namespace dogpark
