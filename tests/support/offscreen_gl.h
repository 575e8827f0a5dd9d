#pragma once
// A GLES 3.0 context on SDL's offscreen driver for tests that draw, made once per test
// process, and a PNG writer for the pictures they take.
#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

// True when a context is current; false (with the reason) when this machine has none.
bool MakeOffscreenGl(std::string& error);
// Rows from the top, RGBA.
bool SavePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace test_support

namespace engine {
struct Image;
}
namespace test_support {
// Decodes ".svg" at a size, or ".png", as the platform's decoder does; throws on failure.
engine::Image DecodeImage(const std::string& bytes, const std::string& extension, int width, int height);
}  // namespace test_support
