#pragma once
// What the boot shows on the loading screen besides the picture: progress while it loads,
// and in place of a stuck screen a sentence that says what went wrong and what a tap does.
#include <functional>
#include <string>

namespace dogpark {

class ILoadingView {
 public:
  virtual ~ILoadingView() = default;
  // 0..1 of the preload's groups that have arrived.
  virtual void ShowProgress(float done) = 0;
  // A problem the boot cannot get past alone. With onTap set, the next tap anywhere calls
  // it (once); without, the message stays.
  virtual void ShowProblem(const std::string& message, std::function<void()> onTap) = 0;
  virtual void ClearProblem() = 0;
};

}  // namespace dogpark
