#pragma once
// The VIP dogs' models: a breed look of their own plus what marks a star (a crown and a
// cape, sunglasses, a bow, a top hat), registered like the visitors' models under
// "Prefab/Game/Dog/<Asset>.prefab" with the VIP dog table's `Asset` names.
#include <span>
#include <string>

#include "content/dogs/dog_look.h"

namespace engine {
class AssetStore;
}

namespace dogpark::content {

enum class VipHat { Crown, Sunglasses, Bow, TopHat };

struct VipDogLook {
  std::string asset;
  DogLook look;
  VipHat hat = VipHat::Crown;
  glm::u8vec4 cape{0, 0, 0, 0};  // alpha 0: no cape
};

std::span<const VipDogLook> VipDogLooks();
void RegisterVipDogTemplates(engine::AssetStore& store);

}  // namespace dogpark::content
