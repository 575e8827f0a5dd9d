#pragma once
// The loading screen's behaviour: a bar that fills as the preload's groups arrive, a line
// that says what the boot does, and, when the boot is stuck, the sentence that says why
// and what a tap will do. The picture and the layout are the boot scene's.
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/event_system.h"
#include "foundation/boot/loading_view.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace dogpark {

class LoadingScreen : public engine::Component, public ILoadingView, public engine::IPointerClickHandler {
 public:
  engine::Text* TextStatus = nullptr;
  engine::SceneObject* ObjectProgress = nullptr;  // the bar, hidden while a problem shows
  engine::UiImage* ImageProgress = nullptr;       // its fill, horizontally filled
  engine::UiImage* ImageProblem = nullptr;        // the card behind a problem's sentence

  LoadingScreen() { WantUpdate(); }

  void ShowProgress(float done) override;
  void ShowProblem(const std::string& message, std::function<void()> onTap) override;
  void ClearProblem() override;
  void OnPointerClick(engine::PointerEventData& e) override;
  // Eases the bar towards the progress and breathes the status line.
  void Update() override;

  bool HasProblem() const { return hasProblem_; }
  // A tap will answer the problem shown.
  bool CanAnswer() const { return onTap_ != nullptr; }
  const std::string& Problem() const { return problem_; }

 private:
  float target_ = 0, shown_ = 0;
  bool hasProblem_ = false;
  std::string problem_;
  std::function<void()> onTap_;
};

}  // namespace dogpark
