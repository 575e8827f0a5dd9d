#pragma once
// The offline earnings popup, the new-dog popup and the loading overlay.
namespace engine {
class AssetStore;
}

namespace dogpark::content {

void RegisterOfflineTemplates(engine::AssetStore& store);

}  // namespace dogpark::content
