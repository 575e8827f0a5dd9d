#pragma once
// Each of the six training facilities wears one accent colour: on its roofs, mats, coaches'
// caps and the picture on its locked plot's sign, so that a player learns to find it by
// colour as well as by shape.
#include <string_view>

#include "engine/graphics/color.h"

namespace dogpark::content::facility_palette {

inline constexpr glm::u8vec4 kObedience = engine::Rgb(0x4F86E8);   // school blue
inline constexpr glm::u8vec4 kObstacle = engine::Rgb(0xF59A3B);    // traffic-cone orange
inline constexpr glm::u8vec4 kFlyingDisk = engine::Rgb(0xF2607A);  // disc red
inline constexpr glm::u8vec4 kSwimming = engine::Rgb(0x2FC4C9);    // pool aqua
inline constexpr glm::u8vec4 kTalent = engine::Rgb(0xA66CF0);      // stage violet
inline constexpr glm::u8vec4 kSpa = engine::Rgb(0xF28DC4);         // towel pink

// Shared by every facility.
inline constexpr glm::u8vec4 kTurf = engine::Rgb(0xA6DE7A);
inline constexpr glm::u8vec4 kTurfStripe = engine::Rgb(0x92CF68);
inline constexpr glm::u8vec4 kGold = engine::Rgb(0xFFC93C);
inline constexpr glm::u8vec4 kGoldDeep = engine::Rgb(0xE8A92A);
inline constexpr glm::u8vec4 kWhite = engine::Rgb(0xFFFFFF);
inline constexpr glm::u8vec4 kLeaf = engine::Rgb(0x5DB24F);
inline constexpr glm::u8vec4 kLeafDark = engine::Rgb(0x46994A);
inline constexpr glm::u8vec4 kSoil = engine::Rgb(0xB98A5E);
inline constexpr glm::u8vec4 kFlowerPink = engine::Rgb(0xFF8FB8);
inline constexpr glm::u8vec4 kFlowerYellow = engine::Rgb(0xF7C948);
inline constexpr glm::u8vec4 kFlowerWhite = engine::Rgb(0xFFF3F0);

}  // namespace dogpark::content::facility_palette
