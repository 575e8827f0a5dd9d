#pragma once
// The one rich-text tag the game writes: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>,
// nested. Anything else that looks like a tag (an unknown name, a bad colour, a closing tag
// with nothing open) is shown as typed, so a stray "<" in a player's text stays visible.
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct StyledChar {
  char32_t code = 0;
  glm::u8vec4 color{255};
};

// Strips the colour tags from text and colours each remaining character: by the innermost
// open tag, else baseColor. With tags off every character is kept as it is.
std::vector<StyledChar> ParseRichText(const std::u32string& text, glm::u8vec4 baseColor, bool tags = true);

// "#RRGGBB" (opaque) or "#RRGGBBAA", either case; false for anything else.
bool ParseHexColor(const std::u32string& text, glm::u8vec4& color);

}  // namespace engine
