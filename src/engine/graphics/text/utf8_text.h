#pragma once
// UTF-8 to code points for text layout. Text comes from tables and players' names, so a
// broken byte must not end the label: each invalid sequence becomes one U+FFFD.
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes utf8; every invalid or truncated sequence becomes one U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace engine
