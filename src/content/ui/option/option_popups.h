#pragma once
// The option and rate-us popups' templates.
namespace engine {
class AssetStore;
}

namespace dogpark::content {

void RegisterOptionPopups(engine::AssetStore& store);

}  // namespace dogpark::content
