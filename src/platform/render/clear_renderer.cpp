/*
 * Render clears the window's own framebuffer and remembers the viewport, which ReadPixels then
 * uses as the picture's size; before a first Render with a non-empty viewport it returns false.
 */
#include "platform/render/clear_renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace platform {

engine::DrawStats ClearRenderer::Render(const engine::DrawList& list) {
  viewport_ = list.viewport;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, viewport_.x, viewport_.y);
  glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, list.clearColor.a);
  glClearDepthf(1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  // Nothing is drawn, so the statistics keep their defaults.
  return {};
}

bool ClearRenderer::ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) {
  width = viewport_.x;
  height = viewport_.y;
  if (width <= 0 || height <= 0) return false;
  rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  if (glGetError() != GL_NO_ERROR) return false;
  // GL's rows start at the bottom; pictures start at the top.
  const size_t row = static_cast<size_t>(width) * 4;
  // Swaps each row with its mirror: with a height of 5, rows 0 and 4, then 1 and 3, change places
  // and row 2 stays.
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(rgba.begin() + static_cast<ptrdiff_t>(y * row), rgba.begin() + static_cast<ptrdiff_t>((y + 1) * row),
                     rgba.begin() + static_cast<ptrdiff_t>((height - 1 - y) * row));
  return true;
}

}  // namespace platform
