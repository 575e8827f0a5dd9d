/*
 * Builds each size class's controller and each breed's parts once, at registration, and stores a
 * builder per breed that assembles a dog from them on a given root.
 */
#include "content/dogs/dog_templates.h"

#include <array>
#include <memory>

#include "content/dogs/dog_breeds.h"
#include "content/dogs/dog_model.h"
#include "engine/assets/asset_store.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/animation_clip.h"
#include "engine/scene/scene_object.h"

namespace dogpark::content {

std::string DogTemplateAddress(std::string_view asset) {
  return "Prefab/Game/Dog/" + std::string(asset) + ".prefab";
}

void RegisterDogTemplates(engine::AssetStore& store, const DogCourses& courses) {
  // Indexed by the size's enum value, so S, M and L must stay within 0 to 2. It is filled before
  // the breed loop reads it.
  std::array<std::shared_ptr<const engine::AnimatorController>, 3> controllers;
  for (eDogSize size : {eDogSize::S, eDogSize::M, eDogSize::L})
    controllers[static_cast<int>(size)] = BuildDogController(size, courses);
  for (const DogBreed& breed : DogBreeds()) {
    auto parts = std::make_shared<const DogParts>(MakeDogParts(breed.look));
    auto controller = controllers[static_cast<int>(breed.look.size)];
    // Captured by value: the shared pointers keep parts and controller alive after this function
    // returns.
    store.RegisterPrefab(DogTemplateAddress(breed.asset), [parts, controller](engine::SceneObject& root) {
      BuildDogModel(root, parts);
      engine::Animator& animator = root.Add<engine::Animator>();
      animator.poseWhenDrawn = true;  // its curves move the rig only
      animator.SetController(controller);
    });
  }
}

}  // namespace dogpark::content
