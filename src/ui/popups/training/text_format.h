#pragma once
// The small text rules the training and gate panels share: a localized format filled by
// position ("{0}/{1}"), and a float written as its shortest exact text ("2.5", "30").
#include <fmt/format.h>

#include <string>

#include "engine/core/log.h"

namespace dogpark::popup_text {

// A broken translation shows as it stands instead of throwing out of a refresh.
template <typename... Args>
std::string Fill(const std::string& format, const Args&... args) {
  try {
    return fmt::format(fmt::runtime(format), args...);
  } catch (const fmt::format_error& e) {
    engine::Log::Error("Text format \"{0}\": {1}", format, e.what());
    return format;
  }
}

inline std::string FloatText(float value) { return fmt::format("{}", value); }

}  // namespace dogpark::popup_text
