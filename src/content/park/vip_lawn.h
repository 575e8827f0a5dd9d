#pragma once
// The VIP lawn west of the park: a striped lawn inside a low hedge, a red carpet leading to
// four gold-rimmed podiums, one per VIP dog in table order, under bunting. The VIP dog
// manager sits on the lawn's root and knows the podium tops.
//
//   VipLawn
//     VipDogManager         the VipDogManager; VipDogPlace1..4 below it
//
// The VIP dog's template, "Prefab/Game/VipDog.prefab": its VipDog component and
// TransformDogRoot, where the dog's model is placed.
namespace engine {
class AssetStore;
class SceneObject;
}  // namespace engine

namespace dogpark {
class GameSystem;
}

namespace dogpark::content {

inline constexpr int kVipPodiums = 4;

void BuildVipLawn(engine::SceneObject& parent, GameSystem& game);
void RegisterVipDogTemplate(engine::AssetStore& store);

}  // namespace dogpark::content
