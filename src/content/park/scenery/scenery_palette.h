#pragma once
// The colours of the ground and of everything that grows or stands on it. The shared park
// colours (wood, roofs, ink, paper, path, road, stone, iron) come from the prop palette, so
// the scenery and the machines agree.
#include "content/park/props/prop_palette.h"

namespace dogpark::content::prop_palette {

// Grass in two tones: the sunny field and its mown stripes and patches.
inline constexpr glm::u8vec4 kGrass = engine::Rgb(0x8FD16A);
inline constexpr glm::u8vec4 kGrassDark = engine::Rgb(0x7CC25C);
inline constexpr glm::u8vec4 kMeadow = engine::Rgb(0x9DD86F);  // the wild plots, a touch paler

// Paths and their edging, roads and their paint.
inline constexpr glm::u8vec4 kKerb = engine::Rgb(0xE3CFA0);
inline constexpr glm::u8vec4 kPaving = engine::Rgb(0xE9E1D3);  // squares and sidewalks
inline constexpr glm::u8vec4 kPavingDark = engine::Rgb(0xD3C8B6);
inline constexpr glm::u8vec4 kMarking = engine::Rgb(0xFFF8EA);
inline constexpr glm::u8vec4 kMarkingYellow = engine::Rgb(0xF7C948);

// Water and its banks.
inline constexpr glm::u8vec4 kWater = engine::Rgb(0x5CC8E8);
inline constexpr glm::u8vec4 kWaterDeep = engine::Rgb(0x45B2DC);
inline constexpr glm::u8vec4 kFoam = engine::Rgb(0xBFEFFA);
inline constexpr glm::u8vec4 kSand = engine::Rgb(0xF3DDA6);
inline constexpr glm::u8vec4 kBank = engine::Rgb(0xC7B79C);

// Leaves, blossom and flowers.
inline constexpr glm::u8vec4 kLeaf = engine::Rgb(0x5FB548);
inline constexpr glm::u8vec4 kLeafDark = engine::Rgb(0x3F9A3E);
inline constexpr glm::u8vec4 kLeafLight = engine::Rgb(0x86D166);
inline constexpr glm::u8vec4 kPine = engine::Rgb(0x3C8F4F);
inline constexpr glm::u8vec4 kPineDark = engine::Rgb(0x2E7443);
inline constexpr glm::u8vec4 kBlossom = engine::Rgb(0xF7A8C4);
inline constexpr glm::u8vec4 kBlossomLight = engine::Rgb(0xFDD3E1);
inline constexpr glm::u8vec4 kAutumn = engine::Rgb(0xF2A541);
inline constexpr glm::u8vec4 kBark = engine::Rgb(0x9A6B4A);
inline constexpr glm::u8vec4 kBirch = engine::Rgb(0xF4F0E6);
inline constexpr glm::u8vec4 kSoil = engine::Rgb(0xA87552);
inline constexpr glm::u8vec4 kFlowerPink = engine::Rgb(0xF57FA6);
inline constexpr glm::u8vec4 kFlowerViolet = engine::Rgb(0xA98BEF);
inline constexpr glm::u8vec4 kFlowerWhite = engine::Rgb(0xFFFFFF);
inline constexpr glm::u8vec4 kCrop = engine::Rgb(0xE8CF6A);  // ripe wheat
inline constexpr glm::u8vec4 kHay = engine::Rgb(0xF0D27A);

// Houses: walls and trims; the roofs are the park's three roof colours and a green.
inline constexpr glm::u8vec4 kWallCream = engine::Rgb(0xFFF1D6);
inline constexpr glm::u8vec4 kWallPeach = engine::Rgb(0xFFD9B8);
inline constexpr glm::u8vec4 kWallMint = engine::Rgb(0xD5F0E0);
inline constexpr glm::u8vec4 kWallSky = engine::Rgb(0xD8E8FA);
inline constexpr glm::u8vec4 kRoofGreen = engine::Rgb(0x6CC18A);
inline constexpr glm::u8vec4 kBarnRed = engine::Rgb(0xD9584A);
inline constexpr glm::u8vec4 kDoor = engine::Rgb(0x8E5A3C);

}  // namespace dogpark::content::prop_palette
