#pragma once
// What the game may ask of the device, served by the platform (or by the play-test driver).
#include <string>

#include <glm/glm.hpp>

namespace engine {

struct ScreenInfo {
  int width = 540;  // pixels
  int height = 960;
  glm::vec4 safeArea{0, 0, 540, 960};  // x, y (from the bottom left), width, height
  float dpi = 160;
};

class IDevice {
 public:
  virtual ~IDevice() = default;
  // "English", "ChineseTraditional", "ChineseSimplified", "Japanese", or another language name.
  virtual std::string Language() const = 0;
  // Random per install, kept in the data folder.
  virtual std::string DeviceId() const = 0;
  virtual std::string AppVersion() const = 0;
  virtual std::string AppIdentifier() const = 0;
  virtual ScreenInfo Screen() const = 0;
  // The persistent data folder, ending without a slash.
  virtual std::string DataFolder() const = 0;
  virtual void Vibrate(int milliseconds) = 0;
  // Opens a link with the desktop's handler, never through a shell. False when it could not.
  virtual bool OpenLink(const std::string& url) = 0;
  // Development editor behaviours (file save store): the --editor option.
  virtual bool IsEditor() const = 0;
};

}  // namespace engine
