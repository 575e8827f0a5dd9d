#pragma once
// The offer popups: the bar offers' popup and the sponsor's.
namespace engine {
class AssetStore;
}

namespace dogpark::content {

void RegisterOfferPopups(engine::AssetStore& store);

}  // namespace dogpark::content
