#pragma once
// The interface of the game scene: the head-up canvases and the popup canvas with its
// station, and the templates of the popups, pages and rows.
namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace dogpark {
class GameSystem;
}

namespace dogpark::content {

// Canvas sort orders: the park's head-up bars under the popups, the tutorial above both.
inline constexpr int HudSortOrder = 10;
inline constexpr int PopupSortOrder = 20;
inline constexpr int TutorialSortOrder = 30;

// The popup canvas "UIStation" (with its permanent "RawImageBlock") and its parking
// sibling "Disable", under one root "CanvasUI".
void BuildPopupCanvas(GameSystem& game);
// The popup curves, and every popup, page and row template.
void RegisterUiTemplates(engine::Runtime& runtime);

}  // namespace dogpark::content
