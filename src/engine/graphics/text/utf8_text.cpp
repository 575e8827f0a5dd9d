/*
 * Works in two passes: broken sequences are replaced in a copy first, because the unchecked
 * converter of the second pass does no validation itself.
 */
#include "engine/graphics/text/utf8_text.h"

#include <iterator>

#include <utf8.h>

namespace engine {

std::u32string DecodeUtf8(std::string_view utf8) {
  std::string valid;
  valid.reserve(utf8.size());
  utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(valid), kReplacementCharacter);
  std::u32string out;
  out.reserve(valid.size());
  utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(out));
  return out;
}

}  // namespace engine
