#pragma once
// The dog model templates: each breed's model registered in the asset store under
// "Prefab/Game/Dog/<Asset>.prefab" (the dog table's `Asset` names), built by the dog
// builder with an Animator on its root that plays its size class's controller.
//
// Every instance of a breed shares that breed's meshes, and every dog of a size class its
// controller and clips.
#include <string>
#include <string_view>

#include "content/dogs/dog_animations.h"

namespace engine {
class AssetStore;
}

namespace dogpark::content {

std::string DogTemplateAddress(std::string_view asset);

// courses: the clips that facilities make to carry dogs around their courses.
void RegisterDogTemplates(engine::AssetStore& store, const DogCourses& courses = {});

}  // namespace dogpark::content
