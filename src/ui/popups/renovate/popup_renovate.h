#pragma once
// PopupRenovate: the renovations done so far and the next one, one page each, turned by
// dragging or by the arrows at the sides. The next one's page carries the button that
// starts it.
//
//   UIStation::AddToLine(eUI::Renovate, {PopupRenovate::PopShow, std::nullopt});
//
// It opens on the next renovation when that is offered and affordable, otherwise on the
// one done last. After a renovation the renovation system calls RefreshElement: the pages
// catch up, the following renovation gets its page, and the popup closes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "ui/station/gui_base.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace dogpark {

class ElementRenovate;
class RenovateTable;
class ScrollSnap;

class PopupRenovate : public GUIBase {
 public:
  // ---- template ----
  engine::RectTransform* PopupGroup = nullptr;
  dogpark::ScrollSnap* ScrollSnapRenovate = nullptr;
  engine::Button* ButtonNext = nullptr;
  engine::Button* ButtonPref = nullptr;
  engine::Button* ButtonX = nullptr;

  // ---- state ----
  std::shared_ptr<dogpark::RenovateTable> RenovateTable;
  std::vector<std::string> ListRenovateID;
  std::vector<ElementRenovate*> ElementRenovates;  // in page order

  // The queue's opener; the list is not read.
  static void PopShow(PopupArgList parameters);

  void Awake() override;
  void Start() override;
  void Show() override;
  void Hide() override;

  // After a renovation: rows up to date, the following renovation's row added, closed.
  void RefreshElement();
  void MoveToPage();
  void ShowArrowButton();
  void DoNext();
  void DoPref();
  void DoClose();

 private:
  static engine::Task<void> Init(engine::Ref<PopupRenovate> self);
  static engine::Task<void> Open();
  void CloneElement(const std::string& id);
  void AddElementRenovate();
};

}  // namespace dogpark
