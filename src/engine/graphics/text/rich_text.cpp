/*
 * Turns text with colour tags into characters that each carry their colour. One pass keeps a stack
 * of open colours: a valid opening tag pushes, a closing tag pops, and both vanish from the
 * output. A tag left open colours the text to its end.
 */
#include "engine/graphics/text/rich_text.h"

namespace engine {
namespace {

char32_t Lower(char32_t c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

// Does text at i start with the ASCII word, ignoring case?
bool StartsWith(const std::u32string& text, size_t i, std::string_view word) {
  // Needs i <= text.size(), or the unsigned subtraction wraps. The word must be lower case, as
  // only the text is folded.
  if (text.size() - i < word.size()) return false;
  for (size_t k = 0; k < word.size(); ++k)
    if (Lower(text[i + k]) != char32_t(word[k])) return false;
  return true;
}

int HexValue(char32_t c) {
  if (c >= '0' && c <= '9') return int(c - '0');
  c = Lower(c);
  if (c >= 'a' && c <= 'f') return int(c - 'a') + 10;
  return -1;
}

}  // namespace

bool ParseHexColor(const std::u32string& text, glm::u8vec4& color) {
  // These lengths leave whole digit pairs after the "#", so text[k + 1] below stays in range. On
  // failure color is untouched.
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  uint8_t bytes[4] = {0, 0, 0, 255};
  for (size_t k = 1; k < text.size(); k += 2) {
    int hi = HexValue(text[k]), lo = HexValue(text[k + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes[(k - 1) / 2] = uint8_t(hi * 16 + lo);
  }
  color = {bytes[0], bytes[1], bytes[2], bytes[3]};
  return true;
}

std::vector<StyledChar> ParseRichText(const std::u32string& text, glm::u8vec4 baseColor, bool tags) {
  std::vector<StyledChar> out;
  out.reserve(text.size());
  std::vector<glm::u8vec4> open;  // the colour stack, innermost last
  auto current = [&] { return open.empty() ? baseColor : open.back(); };

  for (size_t i = 0; i < text.size(); ++i) {
    if (tags && text[i] == '<') {
      size_t close = text.find(U'>', i);
      if (close != std::u32string::npos) {
        if (StartsWith(text, i, "<color=")) {
          // The match ruled out a ">" among the first seven characters, so the length cannot go
          // negative.
          std::u32string value = text.substr(i + 7, close - (i + 7));
          // Quotes around the value are common in hand-written tables.
          if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
          glm::u8vec4 color;
          if (ParseHexColor(value, color)) {
            open.push_back(color);
            // The loop's own increment then steps past the ">".
            i = close;
            continue;
          }
        } else if (close - i == 7 && StartsWith(text, i, "</color") && !open.empty()) {
          open.pop_back();
          i = close;
          continue;
        }
      }
    }
    // A rejected tag gives up only its "<" here; its other characters follow one by one.
    out.push_back({text[i], current()});
  }
  return out;
}

}  // namespace engine
