#pragma once
// The showcase's colours, all in one place: the park's palette, as the art is written.
#include <glm/glm.hpp>

#include "engine/graphics/color.h"

namespace showcase::palette {

using engine::Rgb;

// The park.
inline constexpr glm::u8vec4 kGrass = Rgb(0x8FD16A), kGrassDark = Rgb(0x7CC25C), kPath = Rgb(0xF2DFB4);
inline constexpr glm::u8vec4 kWater = Rgb(0x5CC8E8), kWood = Rgb(0xC98F56), kStone = Rgb(0xE9E1D3);
inline constexpr glm::u8vec4 kLeaf = Rgb(0x5FB548), kLeafDark = Rgb(0x3F9A3E), kLeafLight = Rgb(0x86D166);
inline constexpr glm::u8vec4 kRoofRed = Rgb(0xF2705E), kRoofBlue = Rgb(0x5B9BE6), kRoofYellow = Rgb(0xF7C948);
inline constexpr glm::u8vec4 kIron = Rgb(0x4A4A5C);

// The dog.
inline constexpr glm::u8vec4 kCoat = Rgb(0xE8A45E), kCoatLight = Rgb(0xFFF1DC), kCoatDark = Rgb(0x9C5A2E);
inline constexpr glm::u8vec4 kCollar = Rgb(0xF2705E), kTag = Rgb(0xFFC93C), kBlush = Rgb(0xF7A1A1);

// The interface, and what both share.
inline constexpr glm::u8vec4 kInk = Rgb(0x3D3450), kPaper = Rgb(0xFFF8EA), kCard = Rgb(0xF6EBD3);
inline constexpr glm::u8vec4 kBuy = Rgb(0x56C15B), kGem = Rgb(0xC45CF0), kCoin = Rgb(0xFFC93C);
inline constexpr glm::u8vec4 kTrack = Rgb(0xE6D8BC), kWhite = Rgb(0xFFFFFF);

}  // namespace showcase::palette
