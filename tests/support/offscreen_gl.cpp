#include "support/offscreen_gl.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <cstring>

#include "platform/window/pin_libraries.h"

namespace test_support {

bool MakeOffscreenGl(std::string& error) {
  static bool tried = false, ok = false;
  static std::string reason;
  if (!tried) {
    tried = true;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      reason = SDL_GetError();
    } else {
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
      // The window is only a host for the context; the renderer draws into its own targets.
      SDL_Window* window = SDL_CreateWindow("tests", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
      static SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
      static SDL_Window* host = window;
      if (!context) reason = SDL_GetError();
      ok = context != nullptr;
      // The driver stays loaded after the video is closed, so the leak checker can still
      // name (and pass over) what it keeps.
      platform::PinLoadedLibraries();
      // The driver's worker threads must be gone before the leak checker stops the
      // world at exit; with dozens of them alive its tracer crashed under load.
      std::atexit([] {
        if (context) SDL_GL_DeleteContext(context);
        if (host) SDL_DestroyWindow(host);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
      });
    }
  }
  error = reason;
  return ok;
}

bool SavePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                      width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace test_support

#include <stdexcept>

#include "engine/graphics/sprite.h"

namespace test_support {

engine::Image DecodeImage(const std::string& bytes, const std::string& extension, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  SDL_Surface* s = extension == ".svg" ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  if (!s) throw std::runtime_error(std::string("cannot decode: ") + IMG_GetError());
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) throw std::runtime_error("cannot convert the picture");
  engine::Image img;
  img.width = rgba->w;
  img.height = rgba->h;
  img.rgba.resize(size_t(img.width) * img.height * 4);
  for (int y = 0; y < img.height; ++y)
    std::memcpy(&img.rgba[size_t(y) * img.width * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                size_t(img.width) * 4);
  SDL_FreeSurface(rgba);
  return img;
}

}  // namespace test_support
