#pragma once
// PopupNewDog: the icons of the dog kinds a facility has just brought to the park.
//
//   UIStation::AddToLine(eUI::NewDog, {PopupNewDog::PopShow, PopupArgs{std::vector<std::string>{"D1"}}});
//
// Cards past the list are hidden; a list longer than the images shows its first ones.
//
// PopupLoading: a dimmed overlay with a loading picture that catches every tap. Shown and
// hidden directly (Canvas<PopupLoading>()->Show(), UIStation::Hide(eUI::Loading)), never
// queued; the back key leaves it.
#include <memory>
#include <string>
#include <vector>

#include "ui/station/gui_base.h"

namespace engine {
class Button;
class Canvas;
class UiImage;
}  // namespace engine

namespace dogpark {

class DogTable;

class PopupNewDog : public GUIBase {
 public:
  // ---- set in the template ----
  engine::RectTransform* RectTransformPopup = nullptr;
  std::vector<engine::UiImage*> ImageDogIcons;
  engine::Button* ButtonX = nullptr;
  std::shared_ptr<dogpark::DogTable> DogTable;

  // One element, the list of new dog ids; anything else withdraws the request.
  static void PopShow(PopupArgList args);

  void Awake() override;
  void Start() override;
  void Show(const std::vector<std::string>& idList);
  engine::Task<void> SetupDog(std::vector<std::string> idList);
  void Hide() override;
  void DoClose();

 private:
  static engine::Task<void> Open(std::vector<std::string> idList);
  static engine::Task<void> LoadTable(engine::Ref<PopupNewDog> self);
};

class PopupLoading : public GUIBase {
 public:
  // ---- set in the template ----
  engine::Canvas* CanvasThis = nullptr;
  engine::UiImage* RawImageBlock = nullptr;
  engine::UiImage* ImageLoading = nullptr;

  void Show() override;
  void Hide() override;
  void EscapeDo() override {}
};

}  // namespace dogpark
