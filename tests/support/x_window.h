#pragma once
// Does to a program's window on an X display what a window manager does for the player:
// minimising (unmapping), restoring, resizing, and the close button.
#include <string>

namespace testing_support {

class XWindow {
 public:
  // The top window of the process on the display; false when it has none yet.
  bool Find(const std::string& display, int pid);
  ~XWindow();

  void Minimise();
  void Restore();
  void Resize(int width, int height);
  // The close button: asks the program to close, as a window manager does.
  void Close();

 private:
  void* display_ = nullptr;
  unsigned long window_ = 0;
};

}  // namespace testing_support
