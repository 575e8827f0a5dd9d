#pragma once
namespace engine {
class AssetStore;
}

namespace dogpark::content {

// The tutorial's pointing hand, "Finger" of the asset group Tutorial, and a plain overlay
// under "Theater" for as long as the dialogue's own template is not registered.
void RegisterTutorialTemplates(engine::AssetStore& store);

}  // namespace dogpark::content
