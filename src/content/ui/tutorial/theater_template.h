#pragma once
// The tutorial's dialogue overlay "Theater" (group Tutorial): a full-screen root that the
// step actions lift buttons and the pointing hand onto, the curtain, and at the bottom the
// park keeper standing behind her subtitle box with its name tag, text and tap arrow.
namespace engine {
class AssetStore;
}

namespace dogpark::content {

void RegisterTutorialTemplates(engine::AssetStore& store);

}  // namespace dogpark::content
