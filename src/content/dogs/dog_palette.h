/*
 * Compile-time colour constants, each built by engine::Rgb from a 0xRRGGBB literal. They are
 * inline, so every source file that includes them shares one definition.
 */
#pragma once
// The dogs' own colours beyond their coats: the bits every breed shares.
#include "engine/graphics/color.h"

namespace dogpark::content::palette {

inline constexpr glm::u8vec4 kInk = engine::Rgb(0x3D3450);
inline constexpr glm::u8vec4 kHighlight = engine::Rgb(0xFFFFFF);
inline constexpr glm::u8vec4 kTongue = engine::Rgb(0xF27E93);
inline constexpr glm::u8vec4 kInnerEar = engine::Rgb(0xF2A9A6);
inline constexpr glm::u8vec4 kTagGold = engine::Rgb(0xFFC93C);
inline constexpr glm::u8vec4 kBowl = engine::Rgb(0x5B9BE6);
inline constexpr glm::u8vec4 kKibble = engine::Rgb(0xA8683A);
inline constexpr glm::u8vec4 kFoam = engine::Rgb(0xE8FAFF);

// Collars, from the park's palette.
inline constexpr glm::u8vec4 kCollarRed = engine::Rgb(0xF2705E);
// The same value as kBowl, but a separate constant: recolouring the bowl leaves blue collars as
// they are, and a change meant for both has to be made twice.
inline constexpr glm::u8vec4 kCollarBlue = engine::Rgb(0x5B9BE6);
inline constexpr glm::u8vec4 kCollarYellow = engine::Rgb(0xF7C948);
inline constexpr glm::u8vec4 kCollarGreen = engine::Rgb(0x56C15B);
inline constexpr glm::u8vec4 kCollarPurple = engine::Rgb(0xC45CF0);
inline constexpr glm::u8vec4 kCollarPink = engine::Rgb(0xFF8FB8);
inline constexpr glm::u8vec4 kCollarTeal = engine::Rgb(0x3FC1B0);

}  // namespace dogpark::content::palette
