#pragma once
// A small renderer of the draw list's overlay for interface tests: an OpenGL ES 3.0
// context on SDL's offscreen driver, one shader per overlay kind, premultiplied blending,
// scissor clips, and PNG output. World items are not drawn.
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace testsupport {

class GlOverlayRenderer : public engine::IRenderer {
 public:
  // Null (with the reason) when no context can be made here.
  static std::unique_ptr<GlOverlayRenderer> Create(int width, int height, std::string& error);
  ~GlOverlayRenderer() override;

  engine::DrawStats Render(const engine::DrawList& list) override;
  bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) override;
  // Writes the last frame as a PNG.
  bool SavePng(const std::string& path);

 private:
  GlOverlayRenderer() = default;
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace testsupport
