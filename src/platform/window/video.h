#pragma once
// The window and its OpenGL ES 3.0 context. The real game needs a display: with none SDL
// quietly falls back to its offscreen driver and the game would run unseen, so that case
// is refused with a sentence for the player. The play-test driver asks for the offscreen
// driver on purpose and still gets a GLES context (through EGL).
#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace platform {

struct VideoRequest {
  int width = 540, height = 960;  // window points
  bool offscreen = false;
  std::string title;
};

// Why a display was not found; empty when one may be there. Reads only the environment, so
// it can be checked before SDL starts.
std::string MissingDisplayReason();
// The sentence shown to the player for a reason from MissingDisplayReason.
std::string NoDisplaySentence(const std::string& reason);

class Video {
 public:
  // Starts SDL's video, opens the window and makes its context current. Null, with the
  // sentence, when that cannot be done.
  static std::unique_ptr<Video> Open(const VideoRequest& request, std::string& error);
  ~Video();
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;

  SDL_Window* Window() const { return window_; }
  glm::ivec2 WindowPoints() const;
  glm::ivec2 DrawablePixels() const;
  float Dpi() const;
  bool Multisampled() const { return multisampled_; }
  void Swap();
  void Finish();

 private:
  Video() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool multisampled_ = false;
};

}  // namespace platform
