#pragma once
// The VIP-dog list, its rows and the training sheet.
namespace engine {
class AssetStore;
}

namespace dogpark::content {

void RegisterVipPopups(engine::AssetStore& store);

}  // namespace dogpark::content
