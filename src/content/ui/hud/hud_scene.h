#pragma once
// The head-up canvases around the park view, and the popups that open from them.
namespace engine {
class AssetStore;
}

namespace dogpark {
class GameSystem;
}

namespace dogpark::content {

// "CanvasMain" with the top bar, the four corner columns and the bottom buttons; the game
// root learns of it.
void BuildHud(GameSystem& game);
// The doubled-profit popup, the exchange popup and its page.
void RegisterHudTemplates(engine::AssetStore& store);

}  // namespace dogpark::content
