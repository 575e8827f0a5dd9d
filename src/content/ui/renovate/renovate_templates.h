#pragma once
// The renovation screens: the popup of renovation pages, its page "ElementRenovate", and
// the celebratory card that stands while a renovation is carried out.
namespace engine {
class AssetStore;
}

namespace dogpark::content {

// "Prefab/UI/PopupRenovate.prefab", "Prefab/UI/PopupRenovateDo.prefab" and
// "Prefab/Element/ElementRenovate.prefab".
void RegisterRenovateTemplates(engine::AssetStore& store);

}  // namespace dogpark::content
