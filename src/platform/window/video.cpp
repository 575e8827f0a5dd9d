/*
 * Brings up SDL's video, then a window, then its GLES context, and wraps the last two in an object
 * that answers size and density questions and presents frames. For a visible run, Open looks for a
 * display twice: in the environment before SDL starts, and again in the name of the driver SDL
 * chose. Each failure ends in a null result and a sentence for the player.
 */
#include "platform/window/video.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"

namespace platform {
namespace {

// A variable set to an empty text counts as unset, so DISPLAY="" gives false.
bool EnvSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// SDL reads these attributes when it creates a window and its context, so this must run before
// SDL_CreateWindow. The colour, depth and stencil sizes are minimums; the driver may give more.
void SetContextAttributes(bool multisample) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisample ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisample ? 4 : 0);
}

}  // namespace

std::string MissingDisplayReason() {
  // A driver named on purpose is the user's choice; SDL reports if it cannot open it.
  if (EnvSet("SDL_VIDEODRIVER")) return {};
  // One of the two variables is enough: with only WAYLAND_DISPLAY set the reason stays empty and
  // Open goes on to start SDL.
  if (!EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY")) return "DISPLAY is not set";
  return {};
}

std::string NoDisplaySentence(const std::string& reason) {
  return "Dog Park needs a graphical display: no X11 or Wayland display was found (" + reason +
         "). Run it from a desktop session, or under xvfb-run for a virtual display.";
}

std::unique_ptr<Video> Video::Open(const VideoRequest& request, std::string& error) {
  if (request.offscreen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  } else {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // an earlier offscreen run in this process set it
    if (std::string why = MissingDisplayReason(); !why.empty()) {
      error = NoDisplaySentence(why);
      return nullptr;
    }
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = "Dog Park could not open the display (" + std::string(SDL_GetError()) +
            "). Run it from a desktop session, or under xvfb-run for a virtual display.";
    return nullptr;
  }
  // SDL returns null when no driver is running, and a std::string must not be built from null.
  const char* driver = SDL_GetCurrentVideoDriver();
  std::string driverName = driver ? driver : "";
  // SDL_VIDEODRIVER skips the environment check above but not this one: a visible run on "dummy"
  // or "offscreen" is refused here.
  if (!request.offscreen && (driverName == "offscreen" || driverName == "dummy")) {
    // Every real driver failed, so SDL took one that shows nothing.
    const char* display = std::getenv("DISPLAY");
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    error = NoDisplaySentence(display && *display ? std::string("DISPLAY=") + display + " could not be opened"
                                                  : "none could be opened");
    return nullptr;
  }

  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<Video> video(new Video());
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (request.offscreen) flags |= SDL_WINDOW_HIDDEN;
  std::string lastError;
  // The renderer smooths edges in its own multisampled framebuffer, so the window's own
  // buffer stays single-sampled: asking for both would pay for multisampling twice.
  for (bool multisample : {false}) {
    SetContextAttributes(multisample);
    SDL_Window* window = SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, request.width, request.height, flags);
    if (!window) {
      lastError = SDL_GetError();
      continue;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
      // The message is copied before the window is destroyed, since later SDL calls may replace
      // it.
      lastError = SDL_GetError();
      SDL_DestroyWindow(window);
      continue;
    }
    // Both members are set together once the context exists, so the test of window_ after the loop
    // also covers a context that failed.
    video->window_ = window;
    video->context_ = context;
    int samples = 0;
    SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples);
    video->multisampled_ = multisample && samples > 1;
    break;
  }
  if (!video->window_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    error = "Dog Park needs OpenGL ES 3.0, which could not be started (" + lastError +
            "). Install Mesa's graphics drivers (libgl1-mesa-dri, libegl1) or update your graphics driver.";
    return nullptr;
  }
  // The offscreen driver has nothing to wait for; a real window follows the display.
  SDL_GL_SetSwapInterval(request.offscreen ? 0 : 1);
  // glGetString needs a current context; SDL_GL_CreateContext has already made the new one
  // current.
  engine::Log::Info("video: {0} driver, {1}, {2}", driverName,
                    reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                    video->multisampled_ ? "4x multisampling" : "no multisampling");
  return video;
}

// The context goes before the window it draws to, and both go before the video subsystem that made
// them.
Video::~Video() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 Video::WindowPoints() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

// High-DPI windows can have more pixels than points: at a scale of 2, a window of 540 by 960
// points has a drawable of 1080 by 1920 pixels. Viewports need this size, window coordinates the
// other.
glm::ivec2 Video::DrawablePixels() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

// Gives the display's diagonal density, or 96 when the window's display is unknown, the query
// fails or the answer is not above zero, so callers can divide by it.
float Video::Dpi() const {
  float dpi = 0;
  int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0) return dpi;
  return 96;
}

void Video::Swap() { SDL_GL_SwapWindow(window_); }
void Video::Finish() { glFinish(); }

}  // namespace platform
