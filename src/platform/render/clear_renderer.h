#pragma once
// The smallest renderer: clears the frame to the draw list's colour and reads it back. It
// stands in until the full renderer is plugged in, and keeps the window alive meanwhile.
#include "engine/graphics/draw_list.h"

namespace platform {

class ClearRenderer : public engine::IRenderer {
 public:
  engine::DrawStats Render(const engine::DrawList& list) override;
  bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) override;

 private:
  glm::ivec2 viewport_{0};
};

}  // namespace platform
