#pragma once
// The park manager's layouts: the tall tabbed sheet, its three pages and their rows.
namespace engine {
class AssetStore;
}

namespace dogpark::content {

void RegisterManageTemplates(engine::AssetStore& store);

}  // namespace dogpark::content
