#pragma once
// PopupRenovateDo: the full-screen card that stands while a renovation is carried out,
// with the renovation's name and multiplier. The renovation shows and hides it directly,
// outside the popup queue; it counts as an open popup while it shows.
//
//   PopupRenovateDo* overlay = co_await UIStation::Canvas<PopupRenovateDo>();
//   overlay->Show(id);   // ... and overlay->Hide() at the end
//
// The back key hides it early; the renovation goes on and hides it again at its end.
#include <memory>
#include <string>

#include "ui/station/gui_base.h"

namespace engine {
class Animator;
class Canvas;
class Text;
}  // namespace engine

namespace dogpark {

class LocalizationTable;
class RenovateTable;

class PopupRenovateDo : public GUIBase {
 public:
  // The animator's entry, played from its start at every showing.
  static constexpr const char* InState = "In";

  // ---- template ----
  engine::Canvas* CanvasThis = nullptr;
  engine::Text* TextName = nullptr;
  engine::Text* TextRate = nullptr;
  engine::Animator* AnimatorRenovate = nullptr;

  // ---- state ----
  std::shared_ptr<dogpark::RenovateTable> RenovateTable;
  std::shared_ptr<dogpark::LocalizationTable> LocalizationTable;

  void Awake() override;
  // No slide: the card's own animation brings it in.
  void Show(const std::string& id);
  void Hide() override;

 private:
  static engine::Task<void> LoadTables(engine::Ref<PopupRenovateDo> self);
};

}  // namespace dogpark
