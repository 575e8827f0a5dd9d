#pragma once
// The screen as the platform reports it, held by the runtime.
#include "engine/device/device.h"

namespace engine {

class Screen {
 public:
  const ScreenInfo& Info() const { return info_; }
  void Set(const ScreenInfo& info) {
    info_ = info;
    ++version_;
  }
  int Width() const { return info_.width; }
  int Height() const { return info_.height; }
  float Aspect() const { return info_.height > 0 ? float(info_.width) / float(info_.height) : 1.0f; }
  unsigned Version() const { return version_; }

 private:
  ScreenInfo info_;
  unsigned version_ = 0;
};

}  // namespace engine
