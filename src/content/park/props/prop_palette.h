#pragma once
// The park's colours as the machines wear them: the shared palette, plus a few shades that
// only vehicles and gates need (tyres, glass, chrome).
#include "engine/graphics/color.h"

namespace dogpark::content::prop_palette {

inline constexpr glm::u8vec4 kWood = engine::Rgb(0xC98F56);
inline constexpr glm::u8vec4 kRoofRed = engine::Rgb(0xF2705E);
inline constexpr glm::u8vec4 kRoofBlue = engine::Rgb(0x5B9BE6);
inline constexpr glm::u8vec4 kRoofYellow = engine::Rgb(0xF7C948);
inline constexpr glm::u8vec4 kInk = engine::Rgb(0x3D3450);
inline constexpr glm::u8vec4 kPaper = engine::Rgb(0xFFF8EA);
inline constexpr glm::u8vec4 kBuy = engine::Rgb(0x56C15B);
inline constexpr glm::u8vec4 kCoin = engine::Rgb(0xFFC93C);
inline constexpr glm::u8vec4 kGem = engine::Rgb(0xC45CF0);
inline constexpr glm::u8vec4 kPath = engine::Rgb(0xF2DFB4);
inline constexpr glm::u8vec4 kRoad = engine::Rgb(0x6B7280);

inline constexpr glm::u8vec4 kTyre = engine::Rgb(0x4A4458);
inline constexpr glm::u8vec4 kHub = engine::Rgb(0xE6E2EE);
inline constexpr glm::u8vec4 kGlass = engine::Rgb(0xA9DDF2);
inline constexpr glm::u8vec4 kLamp = engine::Rgb(0xFFF3B0);
inline constexpr glm::u8vec4 kStone = engine::Rgb(0xD9CFC0);
inline constexpr glm::u8vec4 kIron = engine::Rgb(0x7B7390);

}  // namespace dogpark::content::prop_palette
