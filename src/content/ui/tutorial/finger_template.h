#pragma once
namespace engine {
class AssetStore;
}

namespace dogpark::content {

// The tutorial's pointing hand, "Finger" of the asset group Tutorial.
void RegisterFingerTemplate(engine::AssetStore& store);

}  // namespace dogpark::content
