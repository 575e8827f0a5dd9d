#pragma once
// The interface's colours, from the park's palette: paper panels, ink text, a green that
// buys, the coin's gold and the gem's violet. Straight RGBA.
#include <glm/vec4.hpp>

namespace dogpark::content::kit::col {

constexpr glm::vec4 Hex(unsigned rgb, float alpha = 1) {
  return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f,
          alpha};
}

inline constexpr glm::vec4 Ink = Hex(0x3D3450);
inline constexpr glm::vec4 InkSoft = Hex(0x6E6585);
inline constexpr glm::vec4 Paper = Hex(0xFFF8EA);
inline constexpr glm::vec4 PaperDeep = Hex(0xF3E6CB);  // wells and tracks on a panel
inline constexpr glm::vec4 Card = Hex(0xFFFFFF);       // rows on a panel
inline constexpr glm::vec4 Buy = Hex(0x56C15B);
inline constexpr glm::vec4 Gem = Hex(0xC45CF0);
inline constexpr glm::vec4 Coin = Hex(0xFFC93C);
inline constexpr glm::vec4 Sky = Hex(0x5B9BE6);    // neutral actions, tabs
inline constexpr glm::vec4 Coral = Hex(0xF2705E);  // close, warnings
inline constexpr glm::vec4 Sun = Hex(0xF7C948);    // highlights
inline constexpr glm::vec4 Gold = Hex(0xE8A92A);   // bands of rewards: white reads on it
inline constexpr glm::vec4 Grass = Hex(0x8FD16A);
inline constexpr glm::vec4 Water = Hex(0x5CC8E8);
inline constexpr glm::vec4 Wood = Hex(0xC98F56);
inline constexpr glm::vec4 Disabled = Hex(0xB9B3C4);
inline constexpr glm::vec4 White = Hex(0xFFFFFF);
// The dark veil behind a popup, at the veil's own opacity.
inline constexpr glm::vec4 Veil = Hex(0x241C33, 0.55f);

}  // namespace dogpark::content::kit::col
