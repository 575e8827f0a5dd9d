#pragma once
// The visitor dog's template, "Prefab/Game/Dog.prefab":
//
//   Dog            the Dog component; TransformRoot: walks move it
//     DogRoot      TransformDogRoot: facing turns it; the breed's model is placed here, and
//                  its scale makes the models read at the park camera's lens
//     ObjectCD     the timer ring, a radial fill that always faces the camera
//
// The model itself comes from the pool when a dog spawns (content/dogs/dog_templates.h).
#include <string>

namespace engine {
class AssetStore;
class SceneObject;
}  // namespace engine

namespace dogpark::content {

inline constexpr const char* kDogTemplateAddress = "Prefab/Game/Dog.prefab";
// How much larger than the breed builder's models a visitor dog stands in the park.
inline constexpr float kDogModelScale = 1.2f;

void BuildDogTemplate(engine::SceneObject& root);
void RegisterDogTemplate(engine::AssetStore& store);

}  // namespace dogpark::content
